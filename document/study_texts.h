#pragma once
// The words and numbers of the design study that the results window's "Estudo" tab and the command
// line's study both show: the criteria's names, the table's headings and cells, each row's verdict, the
// recommendation in words, the default range of values and the defaults of the criteria.

#include <QString>
#include <QStringList>

#include <optional>

#include "engine/sweep.h"
#include "engine/sweep_range.h"

// The safety factor a design must reach when nothing else is asked for.
inline constexpr Extended kDefaultMinSafetyFactor = 1.5L;
// The count of intervals between the default range's ends.
inline constexpr int kDefaultStudySteps = 50;

QString QuantitySymbol(SweepQuantity quantity);  // "L", "Df", "Db"
// The quantity a symbol names (exactly "L", "Df" or "Db").
std::optional<SweepQuantity> QuantityFromSymbol(const QString& symbol);

QString CriterionName(Criterion criterion);
// Why a value could not be studied.
QString RowFailureText(SweepFailure failure);
// Why a typed range gives no values.
QString SweepRangeErrorText(SweepRangeError error);

// "OK", the failing criteria's names joined by ", ", or the failure of a value that did not solve.
QString VerdictText(const SweepRow& row);

struct StudyRange {
    Extended from = 0, to = 0, step = 0;
};
// 50 % to 150 % of the current value in kDefaultStudySteps steps.
StudyRange DefaultStudyRange(Extended current);
// A number as a user would type it in a field of the current locale: its decimal point, no thousands
// separator, no exponent, at most ten decimals and no trailing zeros ("2,5", "0,1", "12").
QString TypedNumber(Extended value);

// ---- The table: one row per value, these columns.
enum StudyColumn {
    kStudyValue,
    kStudyZ,
    kStudySafetyFactor,
    kStudyStressA,
    kStudyStressB,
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
// The cells of one row with the results tables' number pattern, trimmed of its padding: stresses in
// kgf/cm², the top displacement in mm, the rotation in degrees. A value that did not solve shows only
// its value and its failure; a long caisson has no moment scan, and no price gives no cost.
QStringList StudyRowTexts(const SweepRow& row);
// One cell of that row.
QString StudyCellText(const SweepRow& row, StudyColumn column);

// The recommendation in words: "Menor comprimento que atende: L = 4,75 m — volume 6,02 m³" (with the
// cost when priced), or why nothing passes. Empty for a study of no values.
QString RecommendationText(const SweepResult& result, SweepQuantity quantity);

// The chart's readout of one row: "L = 4,75 m — Coef. Seg. 2,10 — Tensão a 2,30 kgf/cm² — Desl. Topo
// 3,20 mm — OK", or the value and its failure.
QString StudyReadoutText(const SweepRow& row, SweepQuantity quantity);
