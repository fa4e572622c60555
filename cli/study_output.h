#pragma once
// The design study as the command line writes it: one JSON object with a row per value and the
// recommended value and the recommendation in words, or one CSV row per value (the export's number and
// separator rules in both); each value is written as the decimal that was checked. When s follows the
// varied diameter, each row gives it beside the value ("s" in JSON, a column "s" in CSV). The design
// checks a value fails are named in its verdict (CSV "failing") after the criteria, and listed by their
// keys in JSON "failing_checks" ("failing" keeps the criteria alone, one name beside each of
// "failing_cases").
//
// With several load cases (`caseNames`, one name per case) every figure is the worst case's, and the
// output says which: JSON gains "cases" (the names), and in each row "governing" (the case of each
// figure), "failing_cases" (beside "failing": the case that fails each criterion worst, null for the
// short caisson, which no load changes) and "error_case"; CSV gains, after its columns, a column
// "FIGURE_case" for each figure a case governs, and its "failing" and "error" name the cases as the
// tab's verdict does. With one case
// the output is as it always was.

#include <QByteArray>
#include <QStringList>

#include "engine/sweep.h"

QByteArray StudyJson(const SweepResult& result, SweepQuantity quantity, const QStringList& caseNames = {});
QByteArray StudyCsv(const SweepResult& result, char decimalSeparator, const QStringList& caseNames = {});
