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
    kPillarLevel,
    kPillarCases,
    kPillarLargestN,
    kPillarL,
    kPillarTadm,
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
    QStringList typed;           // what an editable column's editor starts with, "." decimals; else empty
    PillarStanding standing = PillarStanding::NotSized;
};

QStringList PillarHeadings();
// L, Tadm, the cut-off level and the caisson are typed in place; the rest follow from them.
bool IsEditablePillarColumn(int column);
// The rows in the building's order; a schedule whose values do not read gives none.
std::vector<PillarRow> PillarRows(const Building& building, const Schedule& schedule);
// The building with one editable cell of pillar `pillar` typed over (`text` with "." decimals): L and
// Tadm become the pillar's own (or follow the site again when typed as the site has them), a Df, Db or s
// typed is the engineer's caisson, fixed.
Building WithPillarCell(Building building, std::size_t pillar, int column, const QString& text);
