#pragma once
// Whether a building is one its file keeps: the one set of rules the file's reader applies after the
// JSON's shape and every writer of a building (the file's saving, the command line's forms) applies
// before it writes, so nothing is saved that opening would refuse.

#include <QString>

#include "document/building/building.h"

inline constexpr int kLargestPillarCount = 10000;
// A pillar holds at most kLargestCaseCount (1 000) cases, as a project does.

// The first fault, said whole and naming the key and the pillar (and case); empty when there is none.
// Refused: a site key missing or unknown; a number that does not read with "." (empty only for Tadm,
// a pillar's x, y and level, an unsized geometry and the price and types of the sizing); a sizing step
// or s rounding not above zero, types not a whole number from 1, a check key unknown or repeated; more
// than kLargestPillarCount pillars or kLargestCaseCount cases in one; a pillar without a name or with
// another's; a geometry with some of Df, Db and s but not all, or fixed without them; a case name the
// case-name rule refuses.
QString BuildingFault(const Building& building);

// A text as a building holds a number: "." as the decimal separator, as the solver reads it.
bool IsBuildingNumber(const QString& text);
