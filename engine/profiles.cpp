// The profiles are short polynomials in the depth. Their only divisors are L and constants, so an
// overflow in any partial result can only end as an infinity or NaN: checking L once and the final
// value once fails on exactly the events a check of every operation would, at a fraction of the cost.

#include "engine/profiles.h"

#include <cmath>
#include <limits>

namespace {

// Evaluates the three profiles of a solved caisson at a depth and finds their extremes over evenly
// spaced depths. Coefficients takes the input and solution from the state once, refuses L = 0 and
// holds the depth-free factors; its polynomials then run unchecked, and Finite tests each final
// value. The single-kind scans go through ScanOne, while the combined ones feed a Running per
// profile from VisitScanDepths. Both routes must keep the same seeds, depths and strict tests to
// agree with each other.
Extended Finite(Extended value) {
    // The test is negated because a NaN fails every comparison: written as a plain "greater than
    // max", it would let NaN through.
    if (!(std::fabs(value) <= std::numeric_limits<Extended>::max())) {
        throw ArithmeticFailure("result beyond the extended range");
    }
    return value;
}

// The factors that do not depend on the depth, grouped exactly as the formulas group them.
struct Coefficients {
    Extended rotation, top, H, M;
    Extended stressFactor;   // Kh / L
    Extended shaftFactor;    // ((Kh · Df) / 6) / L
    Extended rotationTwice;  // ω · 2
    Extended topThrice;      // B · 3
    Extended rotationHalf;   // ω / 2

    explicit Coefficients(const CaissonState& state) {
        const CaissonInput& in = state.input;
        const CaissonSolution& sol = state.solution;
        // Must precede the two divisions by L below, since the polynomials rely on this one check.
        if (in.L == 0) {
            throw ArithmeticFailure("division by zero");
        }
        rotation = sol.Rotation;
        top = sol.TopDisplacement;
        H = in.H;
        M = in.M;
        stressFactor = in.Kh / in.L;
        shaftFactor = ((in.Kh * in.Df) / 6) / in.L;
        rotationTwice = rotation * 2;
        topThrice = top * 3;
        rotationHalf = rotation / 2;
    }

    // Zero at y = 0 and again at y = top / rotation: with rotation 0.002 and top 0.01, y = 5 gives
    // 0.05 - 0.05 = 0.
    Extended stress(Extended y) const { return (y * y * rotation - top * y) * stressFactor; }
    Extended shear(Extended y) const {
        return (y * y * y * rotationTwice - y * y * topThrice) * shaftFactor + H;
    }
    // The shear is this polynomial's derivative in y, which is where its factors 2 and 3 come
    // from, and the shear's own slope is Df times the stress. A change to one formula must be
    // carried to the others.
    Extended moment(Extended y) const {
        return (y * y * y * y * rotationHalf - y * y * y * top) * shaftFactor + (H * y + M);
    }
    Extended at(Profile profile, Extended y) const {
        switch (profile) {
            case Profile::Moment:
                return moment(y);
            case Profile::Shear:
                return shear(y);
            case Profile::Stress:
                break;
        }
        return stress(y);
    }
    // The values the polynomials take at y = 0, where every term with a power of y vanishes; they
    // seed the signed scans.
    Extended atTop(Profile profile) const {
        return profile == Profile::Moment ? M : profile == Profile::Shear ? H : 0;
    }
};

Extended ScanDepth(Extended L, unsigned i, unsigned steps) {
    return (i * L) / steps;
}

struct Running {
    ScanResult maxAbs{0, 0}, max, min;

    // The seeds are not checked here, but depth 0 is visited first and passes the same value
    // through Finite.
    explicit Running(Extended atTop) : max{atTop, 0}, min{atTop, 0} {}

    void take(Extended v, Extended y) {
        // Called only for its throw, and before the tests: a NaN would fail all three and go
        // unnoticed. From a top value of 5, taking -8 and then 3 leaves maxAbs 8, max 5 at depth 0
        // and min -8.
        Finite(v);
        if (std::fabs(v) > maxAbs.value) {
            maxAbs = {std::fabs(v), y};
        }
        if (v > max.value) {
            max = {v, y};
        }
        if (v < min.value) {
            min = {v, y};
        }
    }
};

}  // namespace

Extended StressAt(const CaissonState& state, Extended y) {
    return Finite(Coefficients(state).stress(y));
}
Extended ShearAt(const CaissonState& state, Extended y) {
    return Finite(Coefficients(state).shear(y));
}
Extended MomentAt(const CaissonState& state, Extended y) {
    return Finite(Coefficients(state).moment(y));
}
Extended ProfileAt(const CaissonState& state, Profile profile, Extended y) {
    return Finite(Coefficients(state).at(profile, y));
}

// Multiplies before dividing: L = 12, i = 3, n = 4 gives 36 / 4 = 9. L = 0 is accepted here and
// gives depth 0.
Extended SectionDepth(const CaissonState& state, unsigned i, unsigned n) {
    if (n == 0) {
        throw ArithmeticFailure("division by zero");
    }
    return Finite((i * state.input.L) / n);
}

Extended RowDepth(const CaissonState& state, int r, int h) {
    if (h == 0) {
        throw ArithmeticFailure("division by zero");
    }
    return Finite((r * state.input.L) / h);
}

namespace {

template <typename Take>
void VisitScanDepths(const CaissonState& state, unsigned steps, Take take) {
    const Extended L = state.input.L;
    // Both ends are included, so there are steps + 1 depths, in rising order; the shallowest-wins
    // rule for ties depends on that order.
    for (unsigned i = 0; i <= steps; ++i) {
        take(ScanDepth(L, i, steps));
    }
}

enum class ScanKind { MaxAbs, Max, Min };

// One profile, one kind of scan: the profile and the test are fixed at compile time so the loop does
// only the work of that scan.
template <Profile P, ScanKind K>
ScanResult ScanOne(const CaissonState& state, unsigned steps) {
    const Coefficients c(state);
    // A signed scan starts from the top value, so a profile that never passes it reports depth 0.
    // Starting Max from 0 instead would report 0 for a profile that is negative throughout.
    ScanResult best{K == ScanKind::MaxAbs ? Extended(0) : c.atTop(P), 0};
    const Extended L = state.input.L;
    for (unsigned i = 0; i <= steps; ++i) {
        const Extended y = ScanDepth(L, i, steps);
        const Extended v = Finite(P == Profile::Moment  ? c.moment(y)
                                  : P == Profile::Shear ? c.shear(y)
                                                        : c.stress(y));
        if constexpr (K == ScanKind::MaxAbs) {
            if (std::fabs(v) > best.value) {
                best = {std::fabs(v), y};
            }
        } else if constexpr (K == ScanKind::Max) {
            if (v > best.value) {
                best = {v, y};
            }
        } else {
            if (v < best.value) {
                best = {v, y};
            }
        }
    }
    return best;
}

template <ScanKind K>
ScanResult ScanProfile(const CaissonState& state, Profile profile, unsigned steps) {
    // Turns the run-time profile into a template argument; any value other than Moment or Shear
    // ends up as Stress.
    switch (profile) {
        case Profile::Moment:
            return ScanOne<Profile::Moment, K>(state, steps);
        case Profile::Shear:
            return ScanOne<Profile::Shear, K>(state, steps);
        case Profile::Stress:
            break;
    }
    return ScanOne<Profile::Stress, K>(state, steps);
}

}  // namespace

ScanResult ScanMaxAbs(const CaissonState& state, Profile profile, unsigned steps) {
    return ScanProfile<ScanKind::MaxAbs>(state, profile, steps);
}
ScanResult ScanMax(const CaissonState& state, Profile profile, unsigned steps) {
    return ScanProfile<ScanKind::Max>(state, profile, steps);
}
ScanResult ScanMin(const CaissonState& state, Profile profile, unsigned steps) {
    return ScanProfile<ScanKind::Min>(state, profile, steps);
}

// One value out of range in any profile throws for all three, whereas a separate scan fails only
// on its own profile.
AllScans ScanAll(const CaissonState& state, unsigned steps) {
    const Coefficients c(state);
    Running moment(c.M), shear(c.H), stress(0);
    VisitScanDepths(state, steps, [&](Extended y) {
        moment.take(c.moment(y), y);
        shear.take(c.shear(y), y);
        stress.take(c.stress(y), y);
    });
    // Filled by position, and the members share a type, so a swapped pair would still compile;
    // keep the order of ProfileScans and AllScans.
    return {{moment.maxAbs, moment.max, moment.min},
            {shear.maxAbs, shear.max, shear.min},
            {stress.maxAbs, stress.max, stress.min}};
}

namespace {

template <Profile P>
ProfileScans ScanProfileAllOf(const CaissonState& state, unsigned steps) {
    const Coefficients c(state);
    Running running(c.atTop(P));
    VisitScanDepths(state, steps, [&](Extended y) {
        running.take(P == Profile::Moment ? c.moment(y) : P == Profile::Shear ? c.shear(y) : c.stress(y), y);
    });
    return {running.maxAbs, running.max, running.min};
}

}  // namespace

ProfileScans ScanProfileAll(const CaissonState& state, Profile profile, unsigned steps) {
    switch (profile) {
        case Profile::Moment:
            return ScanProfileAllOf<Profile::Moment>(state, steps);
        case Profile::Shear:
            return ScanProfileAllOf<Profile::Shear>(state, steps);
        case Profile::Stress:
            break;
    }
    return ScanProfileAllOf<Profile::Stress>(state, steps);
}
