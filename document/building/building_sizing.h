#pragma once
// The building as the sizing takes it, and the sizing's answer written back: each pillar's numbers read
// from its project (the site's texts with its own over them), its cases and, when the engineer fixed it,
// its caisson; the grid, the checks and the schedule's settings from the building's texts.

#include <QString>

#include <optional>
#include <vector>

#include "document/building/building.h"
#include "engine/sizing.h"
#include "engine/sizing_types.h"

struct BuildingSizingInputs {
    std::vector<SizingPillar> pillars;  // in the building's order
    SizingSettings settings;
    std::optional<Extended> price;        // per m³
    std::optional<std::size_t> maxTypes;  // the types the schedule keeps; absent: every type
    Extended clearDistance = 0.3L;        // m between two bases
    QString error;                        // a value that does not read, naming the pillar and the key
    bool ok() const { return error.isEmpty(); }
};

// A caisson only counts as the pillar's own when all of Df, Db and s read; a pillar with none is unsized.
std::optional<CaissonGeometry> PillarCaisson(const Pillar& pillar);

// `checks`, when given, replaces the building's set (the command line's --checks).
BuildingSizingInputs SizingInputsOf(const Building& building,
                                    const std::optional<SizingChecks>& checks = std::nullopt);

// A geometry as a building keeps it: "." decimals, at least centimetres ("1.00", "0.96").
PillarGeometry GeometryTexts(const CaissonGeometry& geometry, bool fixed);

// The building with the sizing's caissons: each sized pillar's geometry (not fixed), each pillar with no
// solution left unsized; with a uniformising, the moved pillars take the larger caisson and keep the one
// the sizing found. Fixed pillars and pillars not in `sizings` (Cancelled) are left as they were.
Building WithSizedCaissons(Building building, const std::vector<PillarSizing>& sizings,
                           const Uniformising* uniformising = nullptr);
