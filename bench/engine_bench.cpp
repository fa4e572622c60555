// The solver and the scans against the same formulas in plain long double with no checks.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <string>
#include <tuple>

#include "bench/ratio_reporter.h"
#include "engine/caisson.h"
#include "engine/constants.h"
#include "engine/profiles.h"

namespace {

// Written with a decimal comma, hence the ',' given to the parser. The order matters:
// SolveUnchecked stores text i in the i-th field counting from Ka.
const std::array<std::string, 18> kTexts = {"0,333",  "3",       "1800",    "1000", "2500", "2100000000",
                                            "770000", "6000000", "1740000", "2",    "6",    "2",
                                            "1",      "0,2",     "0,8",     "5000", "2000", "100000"};

void Solve(benchmark::State& st) {
    CaissonState state{};
    for (auto _ : st) {
        benchmark::DoNotOptimize(SolveCaisson(kTexts, ',', state));
    }
}
BENCHMARK(Solve);

// The same work without checks: parse with the same parser, then the nineteen steps unchecked.
void SolveUnchecked(benchmark::State& st) {
    CaissonState state{};
    for (auto _ : st) {
        CaissonInput& in = state.input;
        Extended* fields = &in.Ka;
        for (std::size_t i = 0; i < kTexts.size(); ++i) {
            // Dereferenced without a test, so every text in kTexts must parse as a number.
            fields[i] = *ParseNumber(kTexts[i], ',');
        }
        CaissonSolution& o = state.solution;
        const Extended L = in.L, Db = in.Db, Df = in.Df, s = in.s, d = in.d, H = in.H, M = in.M;
        o.Inertia = (Df * Df * Df * Df * kPi) / 64;
        // The exponential of a fifth of the logarithm is the fifth root of E * Inertia / Nh, which
        // must be positive.
        o.StiffnessFactor = std::exp(0.2L * std::log((in.E * o.Inertia) / in.Nh));
        o.Z = L / o.StiffnessFactor;
        o.BaseArea = (Db * Db * kPi) / 4;
        // A shaft of diameter Df, a cone frustum of height s widening to Db, and a base cylinder
        // of height d, with the common factor pi/4 taken out. With Db equal to Df it reduces to Df
        // * Df * L * pi/4, a plain cylinder.
        o.Volume =
            (Df * Df * ((L - d) - kTwoThirds * s) + Db * Db * (s / 3 + d) + (s * Db * Df) / 3) * kPiOver4;
        o.CaissonWeight = in.Pv * o.Volume;
        // The volume around the caisson times a mean of Pn and Ps, weighted by Ys and L - Ys.
        o.SoilWeight = ((o.BaseArea * L - o.Volume) * (in.Pn * in.Ys + (L - in.Ys) * in.Ps)) / L;
        o.Rotation = (M * 3 + H * 2 * L) /
                     (Db * Db * ((in.Kn * 0.1875L) * o.BaseArea) + L * L * L * ((kOneTwelfth * in.Kh) * Df));
        o.TopDisplacement = kTwoThirds * o.Rotation * L + ((H * 2 / in.Kh) / L) / Df;
        const Extended q = (in.N + o.CaissonWeight) + o.SoilWeight;
        o.Settlement = (q / in.Kn) / o.BaseArea;
        o.StressA = q / o.BaseArea + (in.Kn * Db * o.Rotation) / 2;
        o.StressB = q / o.BaseArea - (in.Kn * Db * o.Rotation) / 2;
        // The stress profile y * y * Rotation - y * TopDisplacement vanishes at this depth and has
        // its extreme at half of it; MaxShaftStress is that extreme times Kh / L.
        o.ZeroStressDepth = o.TopDisplacement / o.Rotation;
        o.MaxStressDepth = (o.TopDisplacement / 2) / o.Rotation;
        o.MaxShaftStress = (((o.TopDisplacement * o.TopDisplacement * (-in.Kh)) / 4) / o.Rotation) / L;
        const Extended z = o.ZeroStressDepth;
        // The integral of the stress profile from the top down to z. It is negative for a positive
        // TopDisplacement, so the safety factor takes the absolute value.
        o.ActingForce = ((z * z * in.Kh) / L) * ((o.Rotation * z) / 3 - o.TopDisplacement / 2);
        o.ResistingForce =
            ((z * z * 0.75L) * in.Ps + in.Ys * in.Ys * (in.Pn - in.Ps)) * ((in.Kp - in.Ka) / 2);
        o.SafetyFactor = std::fabs(o.ResistingForce / o.ActingForce);
        benchmark::DoNotOptimize(state);
    }
}
BENCHMARK(SolveUnchecked);

void ThreeMaxAbsScans(benchmark::State& st) {
    CaissonState state{};
    // Solved once outside the timed loop, so only the scans are measured.
    SolveCaisson(kTexts, ',', state);
    for (auto _ : st) {
        benchmark::DoNotOptimize(ScanMaxAbs(state, Profile::Moment));
        benchmark::DoNotOptimize(ScanMaxAbs(state, Profile::Shear));
        benchmark::DoNotOptimize(ScanMaxAbs(state, Profile::Stress));
    }
}
BENCHMARK(ThreeMaxAbsScans);

// The physical limit: the three polynomials at the same 1001 depths, plain long double, no checks.
void BareProfileLoop(benchmark::State& st) {
    CaissonState state{};
    SolveCaisson(kTexts, ',', state);
    const Extended L = state.input.L, Kh = state.input.Kh, Df = state.input.Df, H = state.input.H,
                   M = state.input.M, w = state.solution.Rotation, B = state.solution.TopDisplacement;
    for (auto _ : st) {
        Extended m = 0, v = 0, t = 0;
        const Extended kl = Kh / L, shaft = ((Kh * Df) / 6) / L;
        // Both ends are included: with L = 10, i = 250 gives y = 2.5 and i = 1000 gives y = 10. At
        // y = 0 the three values are |M|, |H| and 0.
        for (unsigned i = 0; i <= 1000; ++i) {
            const Extended y = (i * L) / 1000;
            const Extended mi = std::fabs((y * y * y * y * (w / 2) - y * y * y * B) * shaft + (H * y + M));
            // The derivative of the moment expression above, so a change to one polynomial must be
            // carried to the other.
            const Extended vi = std::fabs((y * y * y * (w * 2) - y * y * (B * 3)) * shaft + H);
            const Extended ti = std::fabs((y * y * w - B * y) * kl);
            m = mi > m ? mi : m;
            v = vi > v ? vi : v;
            t = ti > t ? ti : t;
        }
        benchmark::DoNotOptimize(m);
        benchmark::DoNotOptimize(v);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BareProfileLoop);

}  // namespace

int main(int argc, char** argv) {
    // The quoted names are those BENCHMARK registers from the functions above; renaming a function
    // means changing its text here too.
    return RunWithRatios(argc, argv,
                         {{"three ScanMaxAbs scans / bare loop", "ThreeMaxAbsScans", "BareProfileLoop", 1.5},
                          {"checked solve / unchecked formulas", "Solve", "SolveUnchecked", 2.0}});
}
