#pragma once
// The schedule's cells as the building window, the PDF and CSV show them: the types' table, the pillars'
// table, the totals and the notes, numbers in the program's patterns (locale separators).

#include <QString>
#include <QStringList>

#include <vector>

#include "document/building/building.h"
#include "document/building/schedule.h"

// The decimals the schedule shows: lengths and levels in m, stresses, loads and settlements, and volumes.
inline constexpr unsigned kScheduleFigureDecimals = 2;
inline constexpr unsigned kScheduleVolumeDecimals = 3;

struct ScheduleTable {
    QStringList headings;
    std::vector<QStringList> rows;
};

ScheduleTable TypesTable(const Schedule& schedule, const Building& building);
ScheduleTable PillarsTable(const Schedule& schedule, const Building& building);
// "Pilares", "Volume de concreto dos fustes (m³)", … with their values.
ScheduleTable TotalsTable(const Schedule& schedule);

// A pillar's verdict: "Atende", "Não atende: …", "Sem solução: …" or "Não dimensionado", each failing
// check named with the case that fails it worst, then bases too close and uplift.
QString PillarVerdictText(const SchedulePillar& row, const Building& building);
// "fuste tracionado: armar em y = 2,35 m (M = …, N = …) (CASO)", or empty.
QString PillarTensionText(const SchedulePillar& row, const Building& building);
// The title above every page and sheet: "Quadro de tubulões — OBRA".
QString ScheduleTitle(const Building& building);
