// The solver against values computed independently with 50-digit decimal arithmetic, its failures and
// the partial state each failure leaves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/caisson.h"
#include "engine_test_inputs.h"

namespace {

// Relative agreement expected of an 80-bit evaluation of the formulas (a few hundred ulps).
void ExpectClose(Extended got, long double expected, const char* what) {
    const long double tolerance = 1e-16L * std::fabs(expected);
    EXPECT_NEAR(got, expected, tolerance) << what;
}

TEST(SolveCaisson, BelledCaissonMatchesIndependentValues) {
    CaissonState state{};
    ASSERT_TRUE(SolveCaisson(BelledCaissonTexts(), ',', state));
    const CaissonSolution& s = state.solution;
    // Python decimal, 50 digits, π by Machin's formula, the fifth root as exp(0.2·ln P).
    ExpectClose(s.Inertia, 4.908738521234051935097880e-2L, "Inertia");
    ExpectClose(s.StiffnessFactor, 2.662807022672195468668295e+0L, "StiffnessFactor");
    ExpectClose(s.Z, 2.253261294909326691657003e+0L, "Z");
    ExpectClose(s.BaseArea, 3.141592653589793238462643e+0L, "BaseArea");
    ExpectClose(s.Volume, 6.021385919380437040386733e+0L, "Volume");
    ExpectClose(s.CaissonWeight, 1.505346479845109260096683e+4L, "CaissonWeight");
    ExpectClose(s.SoilWeight, 1.624901533606720836115956e+4L, "SoilWeight");
    ExpectClose(s.Rotation, 1.451916264061052538990112e-3L, "Rotation");
    ExpectClose(s.TopDisplacement, 6.765519462374478355194166e-3L, "TopDisplacement");
    ExpectClose(s.Settlement, 6.965812917877992673777607e-3L, "Settlement");
    ExpectClose(s.StressA, 5.050637509163427127660632e+4L, "StressA");
    ExpectClose(s.StressB, 3.308337992290164080872497e+4L, "StressB");
    ExpectClose(s.ZeroStressDepth, 4.659717388557327144622691e+0L, "ZeroStressDepth");
    ExpectClose(s.MaxStressDepth, 2.329858694278663572311345e+0L, "MaxStressDepth");
    ExpectClose(s.MaxShaftStress, -2.285592129405079774716217e+3L, "MaxShaftStress");
    ExpectClose(s.ActingForce, -7.100142259025745904683806e+3L, "ActingForce");
    ExpectClose(s.ResistingForce, 2.598288026199116945708079e+4L, "ResistingForce");
    ExpectClose(s.SafetyFactor, 3.659487277027663375787417e+0L, "SafetyFactor");
    ExpectClose(RotationDegrees(state), 8.318867413710027526458133e-2L, "RotationDegrees");
    EXPECT_TRUE(IsShortCaisson(state));
    // Inputs are stored as parsed.
    EXPECT_EQ(state.input.Ka, 0.333L);
    EXPECT_EQ(state.input.s, 0.8L);
    EXPECT_EQ(state.input.N, 100000.0L);
}

TEST(SolveCaisson, MomentWithoutHorizontalForce) {
    auto texts = BelledCaissonTexts();
    texts[kH] = "0";
    CaissonState state{};
    ASSERT_TRUE(SolveCaisson(texts, ',', state));
    ExpectClose(state.solution.ZeroStressDepth, 2 * 6.0L / 3, "ZeroStressDepth = 2L/3");
    ExpectClose(state.solution.Rotation, 1.319923876419138671809193e-4L, "Rotation");
    ExpectClose(state.solution.ResistingForce, 20269.2L, "ResistingForce");
    ExpectClose(state.solution.SafetyFactor, 4.964334095709267602320644e+1L, "SafetyFactor");
}

TEST(SolveCaisson, KaEntersOnlyTheResistingForceAndSafetyFactor) {
    CaissonState base = SolvedBelledCaisson();
    auto texts = BelledCaissonTexts();
    texts[kKa] = "0,5";
    CaissonState changed{};
    ASSERT_TRUE(SolveCaisson(texts, ',', changed));
    const Extended* a = &base.solution.Inertia;
    const Extended* b = &changed.solution.Inertia;
    const int resisting = &base.solution.ResistingForce - a;
    const int safety = &base.solution.SafetyFactor - a;
    for (int i = 0; i < int(sizeof(CaissonSolution) / sizeof(Extended)); ++i) {
        if (i == resisting || i == safety) {
            EXPECT_NE(a[i], b[i]) << "field " << i;
        } else {
            EXPECT_EQ(a[i], b[i]) << "field " << i;
        }
    }
}

TEST(SolveCaisson, ZExactlyFourIsShortAndAboveIsNotButStillSolves) {
    CaissonState state = SolvedBelledCaisson();
    // L = 4·T is exact in binary, so L / T is exactly 4; printed with 21 digits it reads back exactly.
    char text[64];
    std::snprintf(text, sizeof text, "%.21Le", 4 * state.solution.StiffnessFactor);
    std::string exactL = text;
    std::replace(exactL.begin(), exactL.end(), '.', ',');
    auto texts = BelledCaissonTexts();
    texts[kL] = exactL;
    ASSERT_TRUE(SolveCaisson(texts, ',', state)) << exactL;
    EXPECT_EQ(state.solution.Z, 4.0L);
    EXPECT_TRUE(IsShortCaisson(state));

    texts[kL] = "10,6512280906889";  // 4·T·(1 + 1e-14)
    ASSERT_TRUE(SolveCaisson(texts, ',', state));
    EXPECT_GT(state.solution.Z, 4.0L);
    EXPECT_FALSE(IsShortCaisson(state));
    EXPECT_NE(state.solution.SafetyFactor, 0.0L);  // every quantity was still computed
}

// Each failure stops the solve at once: what came before holds the new values, the rest the old.
struct FailureCase {
    const char* name;
    std::vector<std::pair<int, const char*>> changes;  // typed texts that differ from the belled caisson
    // The first solution field the failure leaves untouched; nullptr for a text that does not parse.
    Extended CaissonSolution::*firstUntouched;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr int kSolutionFields = sizeof(CaissonSolution) / sizeof(Extended);

int SolutionIndex(Extended CaissonSolution::*field) {
    CaissonSolution probe{};
    return int(&(probe.*field) - &probe.Inertia);
}

class SolveFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(SolveFailure, StopsAndLeavesThePartialState) {
    const FailureCase& c = GetParam();
    // A previous solve of another caisson, every input different, so that each field shows whether the
    // failing solve wrote it.
    const std::array<std::string, 18> previous = {
        "0,25", "2,5", "1700", "900", "2400", "2000000000", "500000", "5000000", "1500000",
        "1",    "5",   "1,8",  "0,9", "0,1",  "0,6",        "4000",   "1000",    "50000"};
    CaissonState state{};
    ASSERT_TRUE(SolveCaisson(previous, ',', state));
    const CaissonState before = state;

    auto texts = BelledCaissonTexts();
    int failingField = 18;
    for (const auto& [field, text] : c.changes) {
        texts[field] = text;
        if (!ParseNumber(text, ',')) {
            failingField = std::min(failingField, field);
        }
    }
    EXPECT_FALSE(SolveCaisson(texts, ',', state));

    const Extended* inputs = &state.input.Ka;
    for (int i = 0; i < 18; ++i) {
        if (i < failingField) {
            EXPECT_EQ(inputs[i], *ParseNumber(texts[i], ',')) << "input " << i << " not stored";
        } else {
            EXPECT_EQ(inputs[i], (&before.input.Ka)[i]) << "input " << i << " stored after the failure";
        }
    }
    const int untouched = c.firstUntouched ? SolutionIndex(c.firstUntouched) : 0;
    const Extended* results = &state.solution.Inertia;
    for (int i = 0; i < kSolutionFields; ++i) {
        if (i < untouched) {
            EXPECT_NE(results[i], (&before.solution.Inertia)[i]) << "result " << i << " not recomputed";
        } else {
            EXPECT_EQ(results[i], (&before.solution.Inertia)[i])
                << "result " << i << " written after the failure";
        }
    }
}

using S = CaissonSolution;
const FailureCase kFailures[] = {
    {"Ka not a number", {{kKa, "x"}}, nullptr},
    {"empty Kh", {{kKh, ""}}, nullptr},
    {"point in a comma locale", {{kDb, "2.5"}}, nullptr},
    {"tab after N", {{kN, "1\t"}}, nullptr},
    {"lone minus in s", {{ks, "-"}}, nullptr},
    {"Nh = 0", {{kNh, "0"}}, &S::StiffnessFactor},
    {"negative Nh", {{kNh, "-770000"}}, &S::StiffnessFactor},
    {"negative E", {{kE, "-1"}}, &S::StiffnessFactor},
    {"E = 0", {{kE, "0"}}, &S::Z},
    {"Df = 0", {{kDf, "0"}}, &S::Z},
    {"L = 0", {{kL, "0"}}, &S::SoilWeight},
    {"Kh = 0", {{kKh, "0"}}, &S::TopDisplacement},
    {"Kn = 0", {{kKn, "0"}}, &S::Settlement},
    {"Db = 0", {{kDb, "0"}}, &S::Settlement},
    // L so small that the zero-stress depth squared underflows to 0: the acting force is 0.
    {"acting force 0", {{kH, "0"}, {kL, "1e-2500"}}, &S::SafetyFactor},
    {"overflow of Df^4", {{kDf, "1e1300"}}, &S::Inertia},
    // Df^4 fits, Df^4 times pi does not: the later division by 64 must not rescue it.
    {"intermediate overflow", {{kDf, "8,7e1232"}}, &S::Inertia},
    {"overflow of the stiffness quotient", {{kE, "1e4931"}, {kNh, "1e-10"}}, &S::StiffnessFactor},
};

INSTANTIATE_TEST_SUITE_P(Events, SolveFailure, ::testing::ValuesIn(kFailures), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            ch = '_';
        }
    }
    return name;
});

TEST(SolveCaisson, UnderflowIsNoFailure) {
    auto texts = BelledCaissonTexts();
    texts[kM] = "1e-4940";  // subnormal: accepted and carried on
    CaissonState state{};
    EXPECT_TRUE(SolveCaisson(texts, ',', state));
    EXPECT_GT(state.input.M, 0.0L);
}

}  // namespace
