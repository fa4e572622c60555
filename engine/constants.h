#pragma once
// Extended-precision constants of the model, each rounded once to the nearest extended value.

#include "engine/caisson.h"

inline constexpr Extended kPi = 3.14159265358979323846264338327950288L;
inline constexpr Extended kTwoThirds = 2.0L / 3.0L;
inline constexpr Extended kPiOver4 = 0.785398163397448309615660845819875721L;
inline constexpr Extended kOneTwelfth = 1.0L / 12.0L;
// A stress in kgf/cm² times this is the same stress in kgf/m², the unit the model computes in.
inline constexpr Extended kSquareCentimetresPerSquareMetre = 10000;
