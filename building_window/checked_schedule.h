#pragma once
// The pillars as the building window shows them after every edit: each pillar with a caisson checked at
// it, a pillar the last "Dimensionar" found no solution for kept so, the rest not sized. Nothing is
// searched, so an edit answers at once; only "Dimensionar" searches.

#include <vector>

#include "document/building/building.h"
#include "document/building/building_sizing.h"
#include "engine/sizing.h"

// `last` are the sizings shown before, in the building's order (may be shorter, or empty). Empty when
// the building's values do not read.
std::vector<PillarSizing> CheckedSizings(const Building& building, const BuildingSizingInputs& inputs,
                                         const std::vector<PillarSizing>& last);
