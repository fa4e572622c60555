#pragma once
// The schedule of caissons as the command line writes it: JSON (every pillar with its caisson, verdict and
// cases with their checks, the types, the totals; numbers in m, m³, kgf and the checks' own units, with
// every digit, '.' as the decimal point) or CSV (the pillars' rows as the schedule shows them).

#include <QByteArray>

#include "document/building/building.h"
#include "document/building/schedule.h"

QByteArray ScheduleJson(const Schedule& schedule, const Building& building);
QByteArray ScheduleCsv(const Schedule& schedule, const Building& building, char decimalSeparator);
