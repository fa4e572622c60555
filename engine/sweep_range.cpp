// Building the evenly spaced values of a design study, and the decimals that write them exactly.

#include "engine/sweep_range.h"

#include <locale.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// How close, in steps, the end must be to the grid to count as on it. Typed decimals such as 0,1 are not
// exact in binary, so (to − from) / step lands a few units in the last place off a whole number; a
// billionth of a step is far above that error and far below any step a user means.
constexpr Extended kOnGrid = 1e-9L;

locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

SweepRange Refused(SweepRangeError error) {
    return {{}, error, 0};
}

}  // namespace

std::string DecimalText(Extended value, unsigned decimals) {
    // printf follows LC_NUMERIC, which Qt sets from the environment: write in the "C" locale, on this
    // thread only, so the point is '.' and the digits ASCII whoever calls.
    const locale_t previous = uselocale(CLocale());
    char buffer[5000];  // the largest extended value's 4933 integer digits and the decimals
    const int length = std::snprintf(buffer, sizeof buffer, "%.*Lf", int(decimals), value);
    uselocale(previous);
    std::string text(buffer, std::size_t(std::max(0, length)));
    if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos) {
        text.erase(0, 1);  // a value that rounds to zero is written without a sign
    }
    return text;
}

Extended RoundedDecimal(Extended value, unsigned decimals) {
    if (!std::isfinite(value)) {
        return value;
    }
    return strtold_l(DecimalText(value, decimals).c_str(), nullptr, CLocale());
}

unsigned DecimalsNeeded(Extended value, unsigned most) {
    if (!std::isfinite(value)) {
        return 0;
    }
    for (unsigned decimals = 0; decimals < most; ++decimals) {
        if (RoundedDecimal(value, decimals) == value) {
            return decimals;
        }
    }
    return most;
}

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
    range.decimals = std::max(DecimalsNeeded(from), DecimalsNeeded(step));
    range.values.reserve(lastIndex + 1);
    for (std::size_t i = 0; i <= lastIndex; ++i) {
        // from + i·step is off the decimal by a few units in its last place; rounding to the decimals
        // of from and step gives the decimal itself.
        const Extended value = RoundedDecimal(from + static_cast<Extended>(i) * step, range.decimals);
        if (i > 0 && !(value > range.values.back())) {
            return Refused(SweepRangeError::StepTooSmall);
        }
        if (value > to) {
            break;  // `to` lies a hair below the grid: the study stays inside the typed range
        }
        range.values.push_back(value);
    }
    return range;
}
