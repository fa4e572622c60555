// The solver: parses the eighteen texts and computes the nineteen steps of the rigid-caisson model in
// their fixed order and grouping, storing every value the moment it exists.

#include "engine/caisson.h"

#include "engine/checked.h"
#include "engine/constants.h"

#include <optional>

CaissonState& CurrentCaisson() {
    static CaissonState state{};
    return state;
}

namespace {

// Stores a result and hands it on as a checked operand for the later steps.
Checked Store(Extended& field, Checked value) {
    field = value.value();
    return value;
}

// The earth's resistance over the shaft down to `depth`: y0 when the shaft turns about a point inside it,
// else its whole length.
Checked EarthResistance(const CaissonInput& in, Checked depth) {
    const Checked Ka = in.Ka, Kp = in.Kp, Pn = in.Pn, Ps = in.Ps, Ys = in.Ys;
    return ((Square(depth) * 0.75L) * Ps + Square(Ys) * (Pn - Ps)) * ((Kp - Ka) / 2);
}

// The lateral stress changes sign at y0 = B/R. Only a y0 inside the shaft splits it into a part pushing
// forward and a part pushing back; otherwise (y0 beyond the base or above the top, or a pure translation
// with R = 0) the whole shaft pushes one way and the earth forces act over its whole length L. Without
// any lateral load (R = B = 0) nothing pushes: the depths and the safety factor do not exist.
void ComputeShaftForces(const CaissonInput& in, Checked rotation, Checked top, CaissonSolution& out) {
    const Checked Kh = in.Kh, L = in.L;
    const bool turns = rotation.value() != 0;
    if (!turns && top.value() == 0) {
        out.ZeroStressDepth = kNotApplicable;
        out.MaxStressDepth = kNotApplicable;
        out.MaxShaftStress = 0;
        out.ActingForce = 0;
        Store(out.ResistingForce, EarthResistance(in, L));
        out.SafetyFactor = kNotApplicable;
        return;
    }
    const auto withinShaft = [&](Checked depth) { return depth.value() > 0 && depth.value() <= in.L; };
    std::optional<Checked> zeroDepth;
    if (turns) {
        if (const Checked y0 = top / rotation; withinShaft(y0)) {
            zeroDepth = y0;
        }
    }
    if (zeroDepth) {
        Store(out.ZeroStressDepth, *zeroDepth);
    } else {
        out.ZeroStressDepth = kNotApplicable;
    }
    std::optional<Checked> peakDepth;
    if (turns) {
        if (const Checked y = (top / 2) / rotation; withinShaft(y)) {
            peakDepth = y;
        }
    }
    if (peakDepth) {
        Store(out.MaxStressDepth, *peakDepth);
        Store(out.MaxShaftStress, (((Square(top) * (-Kh)) / 4) / rotation) / L);
    } else {
        // Monotonic over the shaft, zero at the top: the greatest stress is at the base, grouped as the
        // stress profile groups it so the profile gives the same value there.
        Store(out.MaxStressDepth, L);
        Store(out.MaxShaftStress, (Square(L) * rotation - top * L) * (Kh / L));
    }
    const Checked depth = zeroDepth ? *zeroDepth : L;
    const Checked acting =
        Store(out.ActingForce, ((Square(depth) * Kh) / L) * ((rotation * depth) / 3 - top / 2));
    const Checked resisting = Store(out.ResistingForce, EarthResistance(in, depth));
    Store(out.SafetyFactor, Abs(resisting / acting));
}

// The shaft above the bell, the bell's cone and the foot's cylinder of height d, grouped as the solver
// always has so the volume is the same to the last bit wherever it is asked for.
Checked VolumeOf(const CaissonInput& in) {
    const Checked L = in.L, Db = in.Db, Df = in.Df, d = in.d, s = in.s;
    return (Square(Df) * ((L - d) - Checked(kTwoThirds) * s) + Square(Db) * (s / 3 + d) + (s * Db * Df) / 3) *
           Checked(kPiOver4);
}

// The weights on the base, each stored as soon as it is computed, so a step that fails leaves the ones
// before it as the solver always has.
void StoreWeightsOnBase(const CaissonInput& in, CaissonSolution& out) {
    const Checked Pn = in.Pn, Ps = in.Ps, Pv = in.Pv, Ys = in.Ys, L = in.L, Db = in.Db;
    const Checked baseArea = Store(out.BaseArea, (Square(Db) * Checked(kPi)) / 4);
    const Checked volume = Store(out.Volume, VolumeOf(in));
    Store(out.CaissonWeight, Pv * volume);
    Store(out.SoilWeight, ((baseArea * L - volume) * (Pn * Ys + (L - Ys) * Ps)) / L);
}

}  // namespace

BaseWeights WeightsOnBase(const CaissonInput& in) {
    CaissonSolution weighed{};
    StoreWeightsOnBase(in, weighed);
    return {weighed.BaseArea, weighed.Volume, weighed.CaissonWeight, weighed.SoilWeight};
}

namespace {

void Compute(const CaissonInput& in, CaissonSolution& out) {
    const Checked E = in.E, Nh = in.Nh, Kn = in.Kn, Kh = in.Kh, L = in.L, Db = in.Db, Df = in.Df, H = in.H,
                  M = in.M, N = in.N;
    const Checked pi = kPi, twoThirds = kTwoThirds, oneTwelfth = kOneTwelfth;

    const Checked inertia = Store(out.Inertia, (Fourth(Df) * pi) / 64);
    const Checked stiffness = Store(out.StiffnessFactor, FifthRoot((E * inertia) / Nh));
    Store(out.Z, L / stiffness);
    StoreWeightsOnBase(in, out);
    const Checked baseArea = out.BaseArea, caissonWeight = out.CaissonWeight, soilWeight = out.SoilWeight;
    const Checked rotation =
        Store(out.Rotation, (M * 3 + H * 2 * L) / (Square(Db) * ((Kn * 0.1875L) * baseArea) +
                                                   Cube(L) * ((oneTwelfth * Kh) * Df)));
    const Checked top = Store(out.TopDisplacement, twoThirds * rotation * L + ((H * 2 / Kh) / L) / Df);
    const Checked baseLoad = (N + caissonWeight) + soilWeight;
    Store(out.Settlement, (baseLoad / Kn) / baseArea);
    Store(out.StressA, baseLoad / baseArea + (Kn * Db * rotation) / 2);
    Store(out.StressB, baseLoad / baseArea - (Kn * Db * rotation) / 2);
    ComputeShaftForces(in, rotation, top, out);
}

// Both solves end here, so parsed and typed inputs go through exactly the same steps.
bool ComputeSolution(CaissonState& state) {
    try {
        Compute(state.input, state.solution);
    } catch (const ArithmeticFailure&) {
        return false;
    }
    return true;
}

}  // namespace

bool SolveCaisson(const std::array<std::string, 18>& texts, char decimalSeparator, CaissonState& state) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::optional<Extended> value = ParseNumber(texts[i], decimalSeparator);
        if (!value) {
            return false;
        }
        state.input.*kCaissonInputFields[i] = *value;
    }
    return ComputeSolution(state);
}

bool SolveParsedCaisson(const CaissonInput& input, CaissonState& state) {
    state.input = input;
    return ComputeSolution(state);
}

bool IsShortCaisson(const CaissonState& state) {
    return state.solution.Z <= 4;
}

Extended RotationDegrees(const CaissonState& state) {
    return (Checked(state.solution.Rotation) * 180 / kPi).value();
}

Extended ConcreteVolume(const CaissonInput& input) {
    return VolumeOf(input).value();
}

Extended ShaftVolume(const CaissonInput& input) {
    return (Square(input.Df) * ((Checked(input.L) - input.d) - input.s) * kPiOver4).value();
}
