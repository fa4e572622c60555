#pragma once
// The values of a design study typed as from, to and step: evenly spaced, the end included when it lies
// on the grid within rounding, and refused when the step cannot walk from one end to the other.

#include <cstddef>
#include <vector>

#include "engine/caisson.h"

// More values than any study needs; a typing slip in the step (0,0001 for 0,1) must not start a sweep
// of millions of solves.
inline constexpr std::size_t kMaxSweepValues = 10000;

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
};

// from, from + step, from + 2·step, … up to to. Each value is from + i·step computed afresh (no running
// sum that drifts); when the last one lands within a billionth of a step of `to`, it is `to` itself, so
// 0,1 to 0,3 by 0,1 gives three values ending exactly at the typed 0,3. from = to gives one value.
SweepRange SweepValues(Extended from, Extended to, Extended step, std::size_t maxCount = kMaxSweepValues);
