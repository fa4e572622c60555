#pragma once
// The short-caisson model: the eighteen typed inputs, the derived quantities, and the one solver that
// turns the first into the second. Pure C++, no Qt; every view reads the one process-wide state.

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

using Extended = long double;  // 80-bit, 64-bit significand

struct CaissonInput {
    Extended Ka, Kp, Pn, Ps, Pv, E, Nh, Kn, Kh, Ys, L, Db, Df, d, s, H, M, N;
};

// The input fields in the order of the eighteen typed texts.
inline constexpr Extended CaissonInput::*kCaissonInputFields[18] = {
    &CaissonInput::Ka, &CaissonInput::Kp, &CaissonInput::Pn, &CaissonInput::Ps, &CaissonInput::Pv,
    &CaissonInput::E,  &CaissonInput::Nh, &CaissonInput::Kn, &CaissonInput::Kh, &CaissonInput::Ys,
    &CaissonInput::L,  &CaissonInput::Db, &CaissonInput::Df, &CaissonInput::d,  &CaissonInput::s,
    &CaissonInput::H,  &CaissonInput::M,  &CaissonInput::N,
};

// ZeroStressDepth, MaxStressDepth and SafetyFactor hold kNotApplicable where the model gives them no
// meaning: no depth of zero lateral stress inside the shaft, or no lateral load at all (H = M = 0).
struct CaissonSolution {
    Extended Inertia, StiffnessFactor, Z, BaseArea, Volume, CaissonWeight, SoilWeight, Rotation,
        TopDisplacement, Settlement, StressA, StressB, ZeroStressDepth, MaxStressDepth, MaxShaftStress,
        ActingForce, ResistingForce, SafetyFactor;
};

inline constexpr Extended kNotApplicable = std::numeric_limits<Extended>::quiet_NaN();
inline bool IsApplicable(Extended value) {
    return value == value;  // false only for kNotApplicable
}

struct CaissonState {
    CaissonInput input;
    CaissonSolution solution;
};  // zero-initialised

// The one process-wide state the windows read; only SolveCaisson writes it.
CaissonState& CurrentCaisson();

// The one rule by which a typed text becomes a number: blanks, sign, digits with the given decimal
// separator, optional exponent, blanks. Independent of the C library's process locale.
std::optional<Extended> ParseNumber(std::string_view text, char decimalSeparator);

// Parses the texts in CaissonInput order and computes the solution, storing each value as soon as it
// is known, so that a failure leaves the inputs and results before it updated and the rest as they were.
bool SolveCaisson(const std::array<std::string, 18>& texts, char decimalSeparator,
                  CaissonState& state = CurrentCaisson());  // texts in CaissonInput order, UTF-8

// The same solve from inputs already parsed: the state's inputs become `input`, then the same steps run
// in the same order, so a solve of parsed values equals the solve of texts that parse to them, bit for
// bit. For work that varies one input without a round trip through text (the design study).
bool SolveParsedCaisson(const CaissonInput& input, CaissonState& state);

bool IsShortCaisson(const CaissonState& state = CurrentCaisson());
Extended RotationDegrees(const CaissonState& state = CurrentCaisson());

// The concrete of a caisson (m³), the solver's Volume, from its geometry alone: what a sizing orders its
// candidates by before solving any. ShaftVolume is the cylinder above the bell; the rest, the bell's cone
// and foot, is dug by hand. Both throw ArithmeticFailure where the solver would fail.
Extended ConcreteVolume(const CaissonInput& input);
Extended ShaftVolume(const CaissonInput& input);

// What the base carries besides N, from the geometry alone, exactly as the solver works it out: the base's
// area (m²), the caisson's weight and the weight of the soil over the bell (kgf). The mean base stress
// is ((N + caissonWeight) + soilWeight) / baseArea. Throws ArithmeticFailure where the solver would fail.
struct BaseWeights {
    Extended baseArea = 0, volume = 0, caissonWeight = 0, soilWeight = 0;
};
BaseWeights WeightsOnBase(const CaissonInput& input);
