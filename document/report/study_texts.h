#pragma once
// The words and numbers of the design study that the results window's "Estudo" tab and the command
// line's study both show: the criteria's names, the table's headings and cells, each row's verdict, the
// recommendation in words, why a study could not run, the default range of values and the defaults of
// the criteria.

#include <QString>
#include <QStringList>

#include <exception>
#include <optional>
#include <vector>

#include "document/project/load_cases_block.h"
#include "engine/sweep.h"
#include "engine/sweep_range.h"

// The safety factor a design must reach when nothing else is asked for.
inline constexpr Extended kDefaultMinSafetyFactor = 1.5L;
// The default range's step for a length and for a diameter, in metres: round steps a designer would
// choose, so every value of the range is a short decimal (0,45, never 0,432).
inline constexpr Extended kDefaultLengthStep = 0.25L;
inline constexpr Extended kDefaultDiameterStep = 0.05L;

QString QuantitySymbol(SweepQuantity quantity);  // "L", "Df", "Db"
// The quantity a symbol names (exactly "L", "Df" or "Db").
std::optional<SweepQuantity> QuantityFromSymbol(const QString& symbol);

QString CriterionName(Criterion criterion);
// Why a value could not be studied.
QString RowFailureText(SweepFailure failure);
// Why a typed range gives no values.
QString SweepRangeErrorText(SweepRangeError error);

// Why a study of the "Estudo" tab cannot run with what its fields say.
enum class StudyProblem {
    DataNotNumber,           // a field of the data window is no number
    MinSafetyMissing,        // the safety factor is asked for without its minimum
    AllowableStressMissing,  // the base stress is asked for without Tadm
    CheckStressWithoutTadm,  // a stress check of the base is asked for without Tadm
    DisplacementNotNumber,   // the displacement limit is neither a number nor empty
    PriceNotNumber,          // the concrete price is neither a number nor empty
};
QString StudyProblemText(StudyProblem problem);
// A sweep that failed on its way (memory ran out): the study says so instead of showing rows.
QString StudyFailedText(const std::exception& failure);

// A project's load cases as the study takes them: their loads as typed, and the names it shows
QStringList StudyCaseNames(const std::vector<LoadCase>& cases);
// The name of the case at `index`; empty when there is none (kNoGoverningCase).
QString StudyCaseName(const QStringList& names, std::size_t index);
// Why a study cannot run: the loads of this case are no numbers.
QString CaseLoadsNotNumberText(const QString& caseName);

// "OK", the failing criteria's names joined by ", ", then the failing design checks' (CheckShortName),
// or the failure of a value that did not solve. With more than one case name, each criterion names the
// case that fails it worst ("Coef. de segurança em ELU-3"), except the short caisson, which no load
// changes; a failure names its case in brackets. A check that makes the test of a criterion already
// named (the short caisson, the safety factor) is not named again.
QString VerdictText(const SweepRow& row, const QStringList& caseNames = {});

struct StudyRange {
    Extended from = 0, to = 0, step = 0;
};
// About 50 % to 150 % of the current value, both ends on the grid of a round step: 0,25 m for L and
// 0,05 m for a diameter, halved or doubled along 1, 2,5, 5, 10 … while the range would hold fewer than
// 10 or more than 100 steps. A value that is not positive gives the one value itself.
StudyRange DefaultStudyRange(SweepQuantity quantity, Extended current);

// ---- The table: one row per value, these columns.
enum StudyColumn {
    kStudyValue,
    kStudyBellHeight,  // s, which follows a varied diameter when the study keeps the bell's angle
    kStudyZ,
    kStudySafetyFactor,
    kStudyMaxBaseStress,
    kStudyMinBaseStress,
    kStudyTopDisplacement,
    kStudyRotation,
    kStudyMaxMoment,
    kStudyMaxMomentDepth,
    kStudyVolume,
    kStudyCost,
    kStudyVerdict,
    kStudyColumns
};
QStringList StudyHeadings(SweepQuantity quantity);
// A value of the varied quantity as the study shows it everywhere: with the sweep's valueDecimals (at
// least two, as the tables write numbers), not grouped, so the text is exactly the value checked.
QString StudyValueText(Extended value, unsigned valueDecimals);
// The cells of one row with the results tables' number pattern, trimmed of its padding: stresses in
// kgf/cm², the top displacement in mm, the rotation in degrees; the value itself as StudyValueText. A
// value that did not solve shows only its value and its failure; a long caisson has no moment scan, and
// no price gives no cost.
// With several cases every figure is the worst case's (see SweepGoverning) and the verdict names cases.
QStringList StudyRowTexts(const SweepRow& row, unsigned valueDecimals, const QStringList& caseNames = {});
// One cell of that row.
QString StudyCellText(const SweepRow& row, StudyColumn column, unsigned valueDecimals,
                      const QStringList& caseNames = {});
// The case whose figure a cell shows; empty with one case, for a value that did not solve and for the
// columns no load changes (the value, Z, the volume, the cost, the verdict).
QString StudyCellCase(const SweepRow& row, StudyColumn column, const QStringList& caseNames);
// "Casos que governam em L = 4,75 m: Coef. Seg. ELU-3; σ máx. ELU-1; …", one entry per figure a case
// governs; empty with one case or for a value that did not solve.
QString GoverningCasesText(const SweepRow& row, SweepQuantity quantity, unsigned valueDecimals,
                           const QStringList& caseNames);

// Whether the recommended value is the first or the last of the range: a better one may lie beyond.
bool RecommendedAtRangeEnd(const SweepResult& result);
// The recommendation in words: "Menor comprimento que atende: L = 4,75 m — volume 6,02 m³" (with the
// cost when priced, and " — no limite do intervalo: amplie-o" when it is an end of the range), or why
// nothing passes: the criteria and the design checks that every value fails. Empty for a study of no values.
QString RecommendationText(const SweepResult& result, SweepQuantity quantity);

// The chart's readout of one row: "L = 4,75 m — Coef. Seg. 2,10 — Tensão máx. 2,30 kgf/cm² — Desl. Topo
// 3,20 mm — OK", or the value and its failure.
QString StudyReadoutText(const SweepRow& row, SweepQuantity quantity, unsigned valueDecimals,
                         const QStringList& caseNames = {});
