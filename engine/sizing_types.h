#pragma once
// The caisson types of a building: pillars whose caissons have the same Df, Db, s and d share a type (L may
// differ from pillar to pillar), named T1, T2, … in increasing volume; and the uniformising that brings a
// building down to a few types by moving pillars to larger caissons, each move re-checked in every case.

#include <cstddef>
#include <span>
#include <vector>

#include "engine/sizing.h"

struct CaissonType {
    CaissonGeometry geometry;
    Extended d = 0;                    // m
    std::vector<std::size_t> pillars;  // indices into the building's pillars, in their order
    Extended volume = 0;               // m³, of all its caissons
    Extended shaftVolume = 0;          // m³, of all its shafts; the rest is the bells, dug by hand
    Extended oneVolume() const { return volume / Extended(pillars.size()); }
};

// The types of the pillars that have a caisson (sized or fixed; a pillar with no solution has none), in
// increasing volume of one caisson (ties: smaller Df, Db, s, d).
std::vector<CaissonType> GroupTypes(std::span<const SizingPillar> pillars,
                                    std::span<const PillarSizing> sizings);

// Whether `larger` may take the pillars of `smaller`: a different caisson on the same foot whose shaft and
// base are both at least as wide.
bool IsLargerType(const CaissonType& larger, const CaissonType& smaller);

struct Uniformising {
    std::vector<PillarSizing> sizings;  // every pillar's sizing after the moves
    std::vector<std::size_t> moved;     // the pillars moved to a larger type, in their order
    Extended addedVolume = 0;           // m³ the moves added
    std::size_t typeCount = 0;          // types left: more than asked when no further type could go
};

// At most `maxTypes` types: again and again the type whose pillars move to larger remaining types for the
// least added volume is removed, each pillar to the larger type that adds least and still passes every
// case (a type whose pillars cannot all move, or holding a fixed pillar, stays).
Uniformising UniformiseTypes(std::span<const SizingPillar> pillars, std::span<const PillarSizing> sizings,
                             std::size_t maxTypes, const SizingSettings& settings);
