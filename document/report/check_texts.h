#pragma once
// The texts of the design checks' table, for the window and the command line alike: what is checked,
// the value and the limit in the program's number patterns (stresses in kgf/cm², the compressed share in
// per cent), the verdict, and what would pass where that is one number.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include "engine/design_checks.h"

QStringList CheckHeadings();

// A check named in a few words, without its unit: a study's tick and a verdict that lists the checks a
// value fails ("Ângulo da base"). No comma inside, so a list of them reads back.
QString CheckShortName(CheckKey key);
// Its key in the command line's output and options ("bell_angle"): ASCII, fixed.
QString CheckKeyName(CheckKey key);
// The check a key names; none when the text is no key.
std::optional<CheckKey> CheckFromKeyName(
    const QString& name);  // "Verificação", "Valor", "Limite", "Resultado", "Para atender"

// A check's value and limit as its row shows them, as numbers: in the row's unit (kgf/cm², per cent) and
// with the decimals the row shows (more where a failing value would print as its limit); absent where
// the row shows none.
struct CheckFigures {
    std::optional<Extended> value, limit;
    unsigned decimals = 2;
    bool grouped = true;  // the tables' pattern groups the thousands; more decimals are shown ungrouped
};
CheckFigures CheckShownFigures(const CheckResult& result);

struct CheckRowTexts {
    QString what, value, limit, verdict, hint;
    QString caseName;    // the envelope's governing case; empty for a single case's row
    bool fails = false;  // the verdict is a "NÃO ATENDE"
};

// One row per result, in the order of the results. `input` gives the s a hint names; null when nothing
// solved.
std::array<CheckRowTexts, kCheckCount> CheckRows(const std::array<CheckResult, kCheckCount>& results,
                                                 const CaissonInput* input);

// The envelope's rows over every load case: the governing value with its case (for what does not depend
// on the loads, "Todos os casos"), "Atende" only when every case passes, and the cases where the check
// cannot be computed named in the verdict. `caseNames` in the order of the cases.
std::array<CheckRowTexts, kCheckCount> CheckEnvelopeRows(
    const std::array<CheckEnvelopeRow, kCheckCount>& rows, const QStringList& caseNames,
    const CaissonInput* input);

// The short names of the checks a case fails or cannot compute, among those that make its verdict.
QStringList FailingCheckNames(const std::array<CheckResult, kCheckCount>& checks);
// A case's verdict in a row of cases: "OK", or the checks it fails, with the shaft's tension said apart
// since it asks for reinforcement, not a larger caisson.
QString CaseVerdictText(const std::array<CheckResult, kCheckCount>& checks);
// A shaft in tension, said apart from the failures: the checks' row says "fuste tracionado: armar" and,
// for what to do, the section to reinforce ("armar em y = 2,88 m (M = 72455,15 kgm, N = 40000,00 kgf)":
// its depth, M and N; empty when not known); a case's verdict, in one line, "fuste tracionado: armar em
// y = …".
QString ShaftTensionNote();
QString ReinforcementHint(const CheckResult& tension);
QString ShaftTensionText(const CheckResult& tension);
