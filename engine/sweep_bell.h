#pragma once
// The bell a study of Db or Df keeps buildable: its height s follows the varied diameter so that the cone
// keeps the typed steepness, or the least angle the project allows when the typed bell is flatter than
// that or has no cone. Without it a wider base on the same s is a flatter cone nobody may dig.

#include <cstddef>
#include <optional>

#include "engine/caisson.h"

// Index of s among the eighteen typed texts (CaissonInput order).
inline constexpr std::size_t kBellHeightField = 14;

struct KeptBell {
    Extended slope = 0;     // s per metre of (Db − Df)
    unsigned decimals = 2;  // s is rounded up to these decimals, so it is a number a person types
};

// From the typed Db, Df and s (absent when a text does not read) and the least angle with the horizontal
// in degrees. The decimals are the typed s's, at least centimetres.
KeptBell KeptBellFor(std::optional<Extended> Db, std::optional<Extended> Df, std::optional<Extended> s,
                     Extended minAngleDegrees);

// The bell height for these diameters: the kept slope times (Db − Df), rounded up (a steeper cone, never a
// flatter one) to the kept decimals, held as the number typing it gives; 0 when Db ≤ Df.
Extended KeptBellHeight(const KeptBell& bell, Extended Db, Extended Df);
