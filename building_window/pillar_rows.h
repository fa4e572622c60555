#pragma once
// The "Pilares" tab's rows: one a pillar, its place, cases, caisson, type, governing case and verdict,
// with the numbers behind the cells so a column sorts by value rather than by text.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

#include "document/building/building.h"
#include "document/building/schedule.h"

enum PillarColumn : int {
    kPillarName,
    kPillarX,
    kPillarY,
    kPillarCases,
    kPillarLargestN,
    kPillarL,
    kPillarDf,
    kPillarDb,
    kPillarS,
    kPillarD,
    kPillarVolume,
    kPillarType,
    kPillarGoverning,
    kPillarVerdict,
    kPillarTension,
    kPillarColumnCount
};

struct PillarRow {
    QStringList cells;           // kPillarColumnCount texts, numbers in the program's patterns
    std::vector<QVariant> keys;  // what each column sorts by: a number, or the text
    PillarStanding standing = PillarStanding::NotSized;
};

QStringList PillarHeadings();
// The rows in the building's order; a schedule whose values do not read gives none.
std::vector<PillarRow> PillarRows(const Building& building, const Schedule& schedule);
