// Building the evenly spaced values of a design study.

#include "engine/sweep_range.h"

#include <cmath>

namespace {

// How close, in steps, the end must be to the grid to count as on it. Typed decimals such as 0,1 are not
// exact in binary, so (to − from) / step lands a few units in the last place off a whole number; a
// billionth of a step is far above that error and far below any step a user means.
constexpr Extended kOnGrid = 1e-9L;

SweepRange Refused(SweepRangeError error) {
    return {{}, error};
}

}  // namespace

SweepRange SweepValues(Extended from, Extended to, Extended step, std::size_t maxCount) {
    if (!std::isfinite(from) || !std::isfinite(to) || !std::isfinite(step)) {
        return Refused(SweepRangeError::NotFinite);
    }
    if (!(step > 0)) {
        return Refused(SweepRangeError::StepNotPositive);
    }
    if (to < from) {
        return Refused(SweepRangeError::EndBeforeStart);
    }
    // Infinite when to − from overflows: also too many.
    const Extended intervals = (to - from) / step;
    if (!(intervals + kOnGrid < static_cast<Extended>(maxCount))) {
        return Refused(SweepRangeError::TooManyValues);
    }
    const auto lastIndex = static_cast<std::size_t>(std::floor(intervals + kOnGrid));

    SweepRange range;
    range.values.reserve(lastIndex + 1);
    for (std::size_t i = 0; i <= lastIndex; ++i) {
        Extended value = from + static_cast<Extended>(i) * step;
        if (i == lastIndex && std::fabs(to - value) <= kOnGrid * step) {
            value = to;
        }
        if (i > 0 && !(value > range.values.back())) {
            return Refused(SweepRangeError::StepTooSmall);
        }
        range.values.push_back(value);
    }
    return range;
}
