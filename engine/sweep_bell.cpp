// The bell height a study of Db or Df gives each value.

#include "engine/sweep_bell.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/design_checks.h"
#include "engine/sweep_range.h"

KeptBell KeptBellFor(std::optional<Extended> Db, std::optional<Extended> Df, std::optional<Extended> s,
                     Extended minAngleDegrees) {
    KeptBell bell;
    bell.slope = std::tan(minAngleDegrees * std::numbers::pi_v<Extended> / 180) / 2;
    if (s) {
        bell.decimals = std::max(2U, DecimalsNeeded(*s));
    }
    if (Db && Df && s && *Db > *Df) {
        CaissonInput typed{};
        typed.Db = *Db;
        typed.Df = *Df;
        typed.s = *s;
        const std::optional<Extended> angle = BellAngleDegrees(typed);
        if (angle && *angle >= minAngleDegrees) {
            bell.slope = *s / (*Db - *Df);
        }
    }
    return bell;
}

Extended KeptBellHeight(const KeptBell& bell, Extended Db, Extended Df) {
    if (!(Db > Df)) {
        return 0;
    }
    const Extended scale = std::pow(Extended(10), Extended(bell.decimals));
    // The product's last bit of rounding must not push a height that is exactly a typed decimal (the
    // typed s at the typed Db) up by one step.
    constexpr Extended kSlack = 1e-9L;
    const Extended steps = std::ceil(bell.slope * (Db - Df) * scale - kSlack);
    return RoundedDecimal(steps / scale, bell.decimals);
}
