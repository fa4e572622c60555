/*
 * Words a parameter study for its user: headings and cells of the table, the verdict on a row, the
 * recommendation, the error messages, and a default range to sweep. Most texts are built from a
 * SweepRow or SweepResult solved beforehand. Case names travel as a list made by StudyCaseNames,
 * empty for a single case, and the size of that list decides in VerdictText, CheckNames and
 * StudyCellCase whether cases are mentioned. A row's failure is tested before its solved figures
 * are shown, so a failed row keeps its value, bell height and verdict but leaves the other cells
 * blank.
 */
#include "document/report/study_texts.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "document/messages.h"
#include "document/number_format.h"
#include "document/report/check_texts.h"
#include "engine/constants.h"
#include "engine/sweep_range.h"

namespace {

// Trims the blanks around FormatTable's text, which would otherwise show as gaps inside a
// sentence.
QString Number(Extended value) {
    return FormatTable(value).trimmed();
}

QString QuantityNoun(SweepQuantity quantity) {
    switch (quantity) {
        case SweepQuantity::Df:
            return QStringLiteral("diâmetro do fuste");
        case SweepQuantity::Db:
            return QStringLiteral("diâmetro da base");
        case SweepQuantity::L:
            // Leaves the switch for the return below, which also gives the function a result for a
            // value outside the enumeration.
            break;
    }
    return QStringLiteral("comprimento");
}

// The figures a case can govern, as the table heads them without their units.
struct GovernedColumn {
    StudyColumn column;
    const char* label;
};
// The order here is the order in which GoverningCasesText lists the figures of a case. The depth
// of the largest moment is left out because StudyCellCase gives it the same case as the moment,
// and the case would be credited twice.
constexpr GovernedColumn kGovernedColumns[] = {
    {kStudySafetyFactor, "Coef. Seg."},    {kStudyMaxBaseStress, "σ máx."}, {kStudyMinBaseStress, "σ mín."},
    {kStudyTopDisplacement, "Desl. Topo"}, {kStudyRotation, "Rotação"},     {kStudyMaxMoment, "|M| Máx."},
};

// The study's own criterion that makes the same test as a design check, when there is one: the verdict
// names a test once, however it was asked for.
std::optional<Criterion> SameCriterion(CheckKey key) {
    switch (key) {
        case CheckKey::ShortCaisson:
            return Criterion::ShortCaisson;
        case CheckKey::SafetyFactor:
            return Criterion::SafetyFactor;
        default:
            // The check has no twin among the criteria, so CheckNames keeps its name whatever else
            // failed.
            return std::nullopt;
    }
}

// The failing checks' names, leaving out those whose test the failing criteria already name.
// The failing checks the criteria do not name already; with several cases, a check the loads change
// names the first case that fails it (the bell's shape fails under every load alike).
// "Tensão na base em ELS2"; a soil criterion that fails for want of a service case names no case.
QString FailedIn(const QString& what, std::size_t failingCase, const QStringList& caseNames) {
    return failingCase == kNoGoverningCase
               ? QStringLiteral("%1 (sem caso de serviço)").arg(what)
               : QStringLiteral("%1 em %2").arg(what, StudyCaseName(caseNames, failingCase));
}

// `checkCases` runs parallel to `checks`. Both defaults serve a caller with no cases to name,
// which gets plain names.
QStringList CheckNames(const std::vector<CheckKey>& checks, const std::vector<Criterion>& criteria,
                       const std::vector<std::size_t>& checkCases = {}, const QStringList& caseNames = {}) {
    QStringList names;
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const CheckKey key = checks[i];
        const std::optional<Criterion> same = SameCriterion(key);
        // Example: with the checks SafetyFactor and one without a twin, and SafetyFactor among the
        // criteria, only the second check is named here; the caller names the criterion itself.
        if (same && std::find(criteria.begin(), criteria.end(), *same) != criteria.end()) {
            continue;
        }
        // The index follows `checks`, not `names`, so a skipped check does not shift the cases of
        // those after it. A list too short falls back to the first case.
        const std::size_t failingCase = i < checkCases.size() ? checkCases[i] : 0;
        names.append(caseNames.size() > 1 && DependsOnLoads(key)
                         ? FailedIn(CheckShortName(key), failingCase, caseNames)
                         : CheckShortName(key));
    }
    return names;
}

QString NameList(const std::vector<Criterion>& criteria) {
    QStringList names;
    for (const Criterion c : criteria) {
        names.append(CriterionName(c));
    }
    return names.join(QStringLiteral(", "));
}

}  // namespace

// An index past the end gives an empty text instead of reading out of bounds; GoverningCasesText
// takes an empty name to mean that no case is to be credited.
QString StudyCaseName(const QStringList& names, std::size_t index) {
    return index < std::size_t(names.size()) ? names[qsizetype(index)] : QString();
}

QString QuantitySymbol(SweepQuantity quantity) {
    switch (quantity) {
        case SweepQuantity::Df:
            return QStringLiteral("Df");
        case SweepQuantity::Db:
            return QStringLiteral("Db");
        case SweepQuantity::L:
            break;
    }
    return QStringLiteral("L");
}

// Finds the quantity by trying QuantitySymbol on each one, so the two functions cannot drift
// apart. The comparison is exact: "Df" is found, "df" is not.
std::optional<SweepQuantity> QuantityFromSymbol(const QString& symbol) {
    for (const SweepQuantity q : {SweepQuantity::L, SweepQuantity::Df, SweepQuantity::Db}) {
        if (symbol == QuantitySymbol(q)) {
            return q;
        }
    }
    return std::nullopt;
}

QString CriterionName(Criterion criterion) {
    switch (criterion) {
        case Criterion::ShortCaisson:
            return QStringLiteral("Tubulão curto");
        case Criterion::SafetyFactor:
            return QStringLiteral("Coef. de segurança");
        case Criterion::BaseStress:
            return QStringLiteral("Tensão na base");
        case Criterion::TopDisplacement:
            return QStringLiteral("Deslocamento do topo");
        case Criterion::NoUplift:
            return QStringLiteral("Sem tração na base");
    }
    return {};
}

QString RowFailureText(SweepFailure failure) {
    switch (failure) {
        case SweepFailure::Solve:
            return QStringLiteral("Não calcula: dados inconsistentes para este valor");
        case SweepFailure::Results:
            return CheckValuesMessage();
        case SweepFailure::None:
            // A row that did not fail has no failure text; callers test for this value before they
            // ask.
            break;
    }
    return {};
}

QString SweepRangeErrorText(SweepRangeError error) {
    switch (error) {
        case SweepRangeError::NotFinite:
            return QStringLiteral("Os limites e o passo precisam ser números.");
        case SweepRangeError::StepNotPositive:
            return QStringLiteral("O passo precisa ser maior que zero.");
        case SweepRangeError::EndBeforeStart:
            return QStringLiteral("O valor final precisa ser maior ou igual ao inicial.");
        case SweepRangeError::TooManyValues:
            return QStringLiteral("Valores demais: aumente o passo (no máximo %1 valores).")
                .arg(kMaxSweepValues);
        case SweepRangeError::StepTooSmall:
            return QStringLiteral("O passo é pequeno demais para estes valores.");
        case SweepRangeError::None:
            break;
    }
    return {};
}

QString StudyProblemText(StudyProblem problem) {
    switch (problem) {
        case StudyProblem::DataNotNumber:
            return QStringLiteral("Um dado da janela de dados não é número.");
        case StudyProblem::MinSafetyMissing:
            return QStringLiteral("Informe o coeficiente de segurança mínimo.");
        case StudyProblem::AllowableStressMissing:
            return QStringLiteral(
                "Informe a tensão admissível (Tadm) na aba Resultados ou desmarque a tensão na base.");
        case StudyProblem::CheckStressWithoutTadm:
            return QStringLiteral(
                "Informe a tensão admissível (Tadm) na aba Resultados ou desmarque as verificações de "
                "tensão na base.");
        case StudyProblem::DisplacementNotNumber:
            return QStringLiteral("O deslocamento máximo precisa ser um número (ou vazio).");
        case StudyProblem::PriceNotNumber:
            return QStringLiteral("O preço do concreto precisa ser um número (ou vazio).");
    }
    return {};
}

QString StudyFailedText(const std::exception& failure) {
    // Running out of memory is recognised by type and gets a text in the user's language, since
    // the library's own what() is not written for a user. Other exceptions are quoted, their bytes
    // read in the system's local encoding.
    const QString reason = dynamic_cast<const std::bad_alloc*>(&failure)
                               ? QStringLiteral("memória insuficiente")
                               : QString::fromLocal8Bit(failure.what());
    return QStringLiteral("O estudo não pôde ser concluído: %1.").arg(reason);
}

QStringList StudyCaseNames(const std::vector<LoadCase>& cases) {
    QStringList names;
    // The size test sits in the loop condition, so a single case yields an empty list. Functions
    // taking these names rely on that: fewer than two names means that no case is mentioned.
    for (std::size_t i = 0; cases.size() > 1 && i < cases.size(); ++i) {
        names.append(CaseDisplayName(cases, i));
    }
    return names;
}

QString CaseLoadsNotNumberText(const QString& caseName) {
    return QStringLiteral("%1: as cargas não são números.").arg(caseName);
}

// Decides in order: a failure to compute, then a pass, then the list of what failed, criteria
// before checks. With several cases each item carries its own case; with one, the criteria go in
// as a single joined item.
QString VerdictText(const SweepRow& row, const QStringList& caseNames) {
    const bool named = caseNames.size() > 1;
    if (row.failure != SweepFailure::None) {
        const QString failure = RowFailureText(row.failure);
        // Both arguments are passed to one arg() call, which replaces the markers in one go; a
        // case name that itself contains "%1" is therefore left as typed.
        return named ? QStringLiteral("%1 (%2)").arg(failure, StudyCaseName(caseNames, row.failureCase))
                     : failure;
    }
    if (row.passes) {
        return QStringLiteral("OK");
    }
    QStringList items;
    if (!named) {
        items.append(NameList(row.failing));
    }
    // The loop runs over an empty vector when there are no cases to name, since the criteria were
    // already added above. The conditional yields a temporary, which lives until the loop ends.
    for (const Criterion c : named ? row.failing : std::vector<Criterion>{}) {
        // A long caisson is long under every load: no case to blame.
        items.append(c == Criterion::ShortCaisson
                         ? CriterionName(c)
                         : FailedIn(CriterionName(c), FailingCase(row, c), caseNames));
    }
    // Passing row.failing keeps a test from appearing twice, once as criterion and once as check.
    items.append(CheckNames(row.failingChecks, row.failing, row.failingCheckCases, caseNames));
    // Drops the empty item that NameList gives when only checks failed; otherwise the join would
    // begin with a stray ", ".
    items.removeAll(QString());
    return items.join(QStringLiteral(", "));
}

// Proposes a sweep from about half to one and a half times the current value, on a round step that
// divides that value into 10 to 100 parts where possible. Example: a shaft diameter of 0.83 m
// keeps the step 0.05 (16.6 parts); 8.3 steps round down to 0.40 m and 24.9 round up to 1.25 m.
StudyRange DefaultStudyRange(SweepQuantity quantity, Extended current) {
    // Steps along 1, 2,5, 5 × 10ᵏ; both defaults are on that scale.
    constexpr int kFewestSteps = 10, kMostSteps = 100;
    constexpr Extended kScale[] = {1, 2.5L, 5};
    constexpr int kSmallestExponent = -6;  // 0,000001 m: finer than any caisson is built
    // Starting steps: 2.5 × 10⁻¹ = 0.25 m for the length, 5 × 10⁻² = 0.05 m for the diameters.
    int exponent = quantity == SweepQuantity::L ? -1 : -2;
    int index = quantity == SweepQuantity::L ? 1 : 2;
    // Reads index and exponent afresh at each call, so the loops below just move those two.
    // Rounding removes the binary residue of the power; one decimal more than the exponent asks
    // for is needed by the 2.5, as in 0.25 with exponent -1.
    auto step = [&] {
        return RoundedDecimal(kScale[index] * std::pow(10.0L, exponent),
                              unsigned(std::max(0, -exponent) + 1));
    };
    // Written as !(current > 0) so that a NaN is caught too. Zero, negative, infinite or huge
    // values have no sensible scale to search for, so the range collapses to the value itself with
    // the starting step.
    if (!(current > 0) || !std::isfinite(current) || current > 1e15L) {
        return {current, current, step()};
    }
    auto steps = [&] { return current / step(); };
    // Coarsens the step, passing from 5 × 10ᵏ to 1 × 10ᵏ⁺¹ at the end of the scale. Example: a
    // length of 30 m makes 120 steps of 0.25, so the step becomes 0.5 and makes 60. One move
    // divides the count by at most 2.5, which leaves more than 40, so the next loop does not undo
    // it.
    while (steps() > kMostSteps) {
        if (++index == 3) {
            index = 0;
            ++exponent;
        }
    }
    // Refines the step the same way. Example: a length of 2 m makes 8 steps of 0.25, so the step
    // becomes 0.1 and makes 20. The exponent test ends the loop for tiny values, with 5 × 10⁻⁶ as
    // the finest step reached.
    while (steps() < kFewestSteps && exponent > kSmallestExponent) {
        if (--index < 0) {
            index = 2;
            --exponent;
        }
    }
    const Extended s = step();
    const unsigned decimals = DecimalsNeeded(s);
    // A half or one and a half that is already on the grid (0,4 of 0,8) must not slip a step outwards
    // through its binary residue.
    constexpr Extended kOnGrid = 1e-9L;
    const Extended from = RoundedDecimal(std::floor(current / 2 / s + kOnGrid) * s, decimals);
    const Extended to = RoundedDecimal(std::ceil(current * 3 / 2 / s - kOnGrid) * s, decimals);
    // Keeps the sweep from starting at zero. That can happen once the step can shrink no further:
    // 0.000006 m with a step of 0.000005 has its half at 0.6 steps, which rounds down to 0.
    return {std::max(from, s), to, s};
}

// The titles must stay in the order of StudyColumn, because StudyRowTexts fills its cells by
// counting through those values.
QStringList StudyHeadings(SweepQuantity quantity) {
    return {QuantitySymbol(quantity) + QStringLiteral(" (m)"),
            QStringLiteral("s (m)"),
            QStringLiteral("Z"),
            QStringLiteral("Coef. Seg."),
            QStringLiteral("σ máx. (kgf/cm²)"),
            QStringLiteral("σ mín. (kgf/cm²)"),
            QStringLiteral("Desl. Topo (mm)"),
            QStringLiteral("Rotação (°)"),
            QStringLiteral("|M| Máx. (kgm)"),
            QStringLiteral("Y de |M| Máx. (m)"),
            QStringLiteral("Volume (m³)"),
            QStringLiteral("Custo"),
            QStringLiteral("Verificação")};
}

// Shows two decimals at least and more when the step needs them: 1 reads with two decimals, a
// sweep in steps of 0.025 with three.
QString StudyValueText(Extended value, unsigned valueDecimals) {
    return FormatDecimals(value, std::max(2u, valueDecimals));
}

QString StudyCellText(const SweepRow& row, StudyColumn column, unsigned valueDecimals,
                      const QStringList& caseNames) {
    // The value, verdict and bell height are answered before the failure test, so a row that could
    // not be solved still says which value it is and why it has no figures.
    if (column == kStudyValue) {
        return StudyValueText(row.value, valueDecimals);
    }
    if (column == kStudyVerdict) {
        return VerdictText(row, caseNames);
    }
    // The decimals come from the height itself and not from the sweep's step, because rounding to
    // the step could change the height.
    if (column == kStudyBellHeight) {  // what "Usar este valor" types, so exactly the height solved
        return StudyValueText(row.s, DecimalsNeeded(row.s));
    }
    if (row.failure != SweepFailure::None) {
        return {};
    }
    switch (column) {
        case kStudyZ:
            return Number(row.Z);
        case kStudySafetyFactor:
            return Number(row.SafetyFactor);
        case kStudyMaxBaseStress:
            // The row keeps stresses in kgf/m² and displacements in metres; they are converted
            // here to the units the headings announce.
            return Number(row.MaxBaseStress.value / kSquareCentimetresPerSquareMetre);
        case kStudyMinBaseStress:
            return Number(row.MinBaseStress.value / kSquareCentimetresPerSquareMetre);
        case kStudyTopDisplacement:
            return Number(row.TopDisplacement * 1000);
        case kStudyRotation:
            return Number(row.RotationDegrees);
        case kStudyMaxMoment:
            // The moment may be absent from a row that solved; its cell and that of its depth then
            // stay blank. The cost does the same.
            return row.maxMoment ? Number(row.maxMoment->value) : QString();
        case kStudyMaxMomentDepth:
            return row.maxMoment ? Number(row.maxMoment->depth) : QString();
        case kStudyVolume:
            return Number(row.Volume);
        case kStudyCost:
            return row.cost ? Number(*row.cost) : QString();
        default:
            return {};
    }
}

QStringList StudyRowTexts(const SweepRow& row, unsigned valueDecimals, const QStringList& caseNames) {
    QStringList cells;
    cells.reserve(kStudyColumns);
    for (int column = 0; column < kStudyColumns; ++column) {
        cells.append(StudyCellText(row, StudyColumn(column), valueDecimals, caseNames));
    }
    return cells;
}

// Names the case behind a figure, or nothing when there are fewer than two cases, the row failed,
// or the column is not one that a case governs here, such as the volume.
QString StudyCellCase(const SweepRow& row, StudyColumn column, const QStringList& caseNames) {
    if (caseNames.size() < 2 || row.failure != SweepFailure::None) {
        return {};
    }
    const SweepGoverning& g = row.governing;
    switch (column) {
        case kStudySafetyFactor:
            return StudyCaseName(caseNames, g.SafetyFactor);
        case kStudyMaxBaseStress:
            return StudyCaseName(caseNames, g.MaxBaseStress);
        case kStudyMinBaseStress:
            return StudyCaseName(caseNames, g.MinBaseStress);
        case kStudyTopDisplacement:
            return StudyCaseName(caseNames, g.TopDisplacement);
        case kStudyRotation:
            return StudyCaseName(caseNames, g.RotationDegrees);
        case kStudyMaxMoment:
        case kStudyMaxMomentDepth:
            return row.maxMoment ? StudyCaseName(caseNames, g.maxMoment) : QString();
        default:
            return {};
    }
}

// Builds one sentence that groups the figures by case. Example: if case A governs the safety
// factor and the largest base stress and case B the rotation, the list reads "A (Coef. Seg., σ
// máx.); B (Rotação)".
QString GoverningCasesText(const SweepRow& row, SweepQuantity quantity, unsigned valueDecimals,
                           const QStringList& caseNames) {
    // Each case named once, with the figures it governs: case names are long in an imported report.
    QStringList names;
    // Runs parallel to `names`: entry k holds the figures of names[k], so both must grow together.
    // Cases appear in the order in which they first govern a figure.
    std::vector<QStringList> figures;
    for (const GovernedColumn& g : kGovernedColumns) {
        const QString name = StudyCellCase(row, g.column, caseNames);
        if (name.isEmpty()) {
            continue;
        }
        const qsizetype at = names.indexOf(name);
        if (at < 0) {
            names.append(name);
            figures.push_back({QString::fromUtf8(g.label)});
        } else {
            figures[std::size_t(at)].append(QString::fromUtf8(g.label));
        }
    }
    // Nothing was credited, as for a single case or a failed row, so there is no sentence, not
    // even its opening words.
    if (names.isEmpty()) {
        return {};
    }
    QStringList entries;
    for (qsizetype k = 0; k < names.size(); ++k) {
        entries.append(
            QStringLiteral("%1 (%2)").arg(names[k], figures[std::size_t(k)].join(QStringLiteral(", "))));
    }
    return QStringLiteral("Casos que governam em %1 = %2 m: %3")
        .arg(QuantitySymbol(quantity), StudyValueText(row.value, valueDecimals),
             entries.join(QStringLiteral("; ")));
}

bool RecommendedAtRangeEnd(const SweepResult& result) {
    // Adding 1 on the left avoids subtracting from an unsigned size. In a study of one row that
    // row is both ends, so it counts as being at the limit.
    return result.recommended && (*result.recommended == 0 || *result.recommended + 1 == result.rows.size());
}

// Answers in order: nothing for an empty study; the recommended value; what fails in all rows; and
// last, whether any row could be computed. The recommended index must be valid for `rows`, as it
// is used unchecked.
QString RecommendationText(const SweepResult& result, SweepQuantity quantity) {
    if (result.rows.empty()) {
        return {};
    }
    if (result.recommended) {
        const SweepRow& row = result.rows[*result.recommended];
        QString text = QStringLiteral("Menor %1 que atende: %2 = %3 m — volume %4 m³")
                           .arg(QuantityNoun(quantity), QuantitySymbol(quantity),
                                StudyValueText(row.value, result.valueDecimals), Number(row.Volume));
        if (row.cost) {
            text += QStringLiteral(" — custo %1").arg(Number(*row.cost));
        }
        if (RecommendedAtRangeEnd(result)) {
            text += QStringLiteral(" — no limite do intervalo: amplie-o");
        }
        return text;
    }
    // Called without cases, so the names are plain: this sentence speaks of the whole range, and
    // the case to blame may differ from row to row.
    QStringList everywhere = CheckNames(result.checksFailingEverywhere, result.failingEverywhere);
    // The test matters: prepending the empty text of an empty list would make `everywhere` look
    // filled, and the message would begin its list with nothing.
    if (!result.failingEverywhere.empty()) {
        everywhere.prepend(NameList(result.failingEverywhere));
    }
    if (!everywhere.isEmpty()) {
        return QStringLiteral("Nenhum valor atende: em todos falha %1.")
            .arg(everywhere.join(QStringLiteral(", ")));
    }
    // No single test fails throughout, so the rows either fail for differing reasons or gave no
    // results at all; one solved row is enough to choose the first message.
    const bool anySolved = std::any_of(result.rows.begin(), result.rows.end(),
                                       [](const SweepRow& row) { return row.failure == SweepFailure::None; });
    return anySolved ? QStringLiteral("Nenhum valor atende a todos os critérios ao mesmo tempo.")
                     : QStringLiteral("Nenhum valor pôde ser calculado.");
}

// Condenses one row into a line. A failed row shows its value and the reason alone, since its
// figures would be meaningless; the other rows end with the same verdict as the table's last
// column.
QString StudyReadoutText(const SweepRow& row, SweepQuantity quantity, unsigned valueDecimals,
                         const QStringList& caseNames) {
    const QString value =
        QStringLiteral("%1 = %2 m").arg(QuantitySymbol(quantity), StudyValueText(row.value, valueDecimals));
    if (row.failure != SweepFailure::None) {
        return value + QStringLiteral(" — ") + VerdictText(row, caseNames);
    }
    return QStringLiteral("%1 — Coef. Seg. %2 — Tensão máx. %3 kgf/cm² — Desl. Topo %4 mm — %5")
        .arg(value, Number(row.SafetyFactor),
             Number(row.MaxBaseStress.value / kSquareCentimetresPerSquareMetre),
             Number(row.TopDisplacement * 1000), VerdictText(row, caseNames));
}
