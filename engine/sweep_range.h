#pragma once
// The values of a design study typed as from, to and step: evenly spaced decimals, the end included when
// it lies on the grid, and refused when the step cannot walk from one end to the other. Each value is the
// decimal the study shows for it, so a value written back into a field reads as the value checked.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/caisson.h"

// More values than any study needs; a typing slip in the step (0,0001 for 0,1) must not start a sweep
// of millions of solves.
inline constexpr std::size_t kMaxSweepValues = 10000;

// The most decimals a study value is written with: beyond these the extended format holds no more digits
// of a value of a few metres.
inline constexpr unsigned kMaxSweepDecimals = 18;

enum class SweepRangeError {
    None,
    NotFinite,        // from, to or step is an infinity or not a number
    StepNotPositive,  // step ≤ 0
    EndBeforeStart,   // to < from
    TooManyValues,    // more than the allowed count
    StepTooSmall,     // from + step rounds back to a value already in the list
};

struct SweepRange {
    std::vector<Extended> values;  // empty when error is set
    SweepRangeError error = SweepRangeError::None;
    unsigned decimals = 0;  // every value is a decimal with at most this many decimals
};

// from, from + step, from + 2·step, … up to to, each the decimal from + i·step with as many decimals as
// from and step need, held as the extended number that typing that decimal gives (no running sum that
// drifts, no binary residue: 0,4 + 1 · 0,05 is exactly what "0,45" reads as). The end is included when a
// value lands on it; from = to gives one value.
SweepRange SweepValues(Extended from, Extended to, Extended step, std::size_t maxCount = kMaxSweepValues);

// The value rounded to `decimals` decimals, as the extended number that typing that decimal gives.
Extended RoundedDecimal(Extended value, unsigned decimals);
// The fewest decimals, at most `most`, whose rounded text reads back as the value: 0 for 3, 2 for what
// "0,45" reads as, 3 for "0,333"; `most` when none does. 0 for a value that is not finite.
unsigned DecimalsNeeded(Extended value, unsigned most = kMaxSweepDecimals);
// The value with `decimals` decimals, correctly rounded, '.' as the decimal point and ASCII digits
// whatever the process locale, no grouping: "0.45", "-3", "12.500".
std::string DecimalText(Extended value, unsigned decimals);
