#pragma once
// The schedule of caissons as a workbook: "Quadro" (the types, then the totals and the notes), "Pilares"
// (every pillar with its place, type, caisson, volume, levels, stresses, governing case, verdict and
// shaft tension), "Casos" (every case of every pillar: its loads, notable results and each check's value,
// limit and verdict) and "Terreno" (the site's values and the checks' limits). The same values as the
// schedule's JSON, in the units and digits the building window shows.

#include <QByteArray>
#include <QString>

#include <vector>

#include "document/building/building.h"
#include "document/building/schedule.h"
#include "document/spreadsheet/workbook.h"

std::vector<WorkbookSheet> ScheduleSheets(const Schedule& schedule, const Building& building);
// The .xlsx bytes; empty, with `error` set, when they could not be made.
QByteArray ScheduleWorkbook(const Schedule& schedule, const Building& building, QString* error);
