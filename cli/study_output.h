#pragma once
// The design study as the command line writes it: one JSON object with a row per value and the
// recommended value and the recommendation in words, or one CSV row per value (the export's number and
// separator rules in both); each value is written as the decimal that was checked.

#include <QByteArray>

#include "engine/sweep.h"

QByteArray StudyJson(const SweepResult& result, SweepQuantity quantity);
QByteArray StudyCsv(const SweepResult& result, char decimalSeparator);
