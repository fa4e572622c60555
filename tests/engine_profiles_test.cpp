// Lateral stress, shear and moment along the shaft, the depth rules and the scans.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/profiles.h"
#include "engine_test_inputs.h"

namespace {

// The tolerance is 1e-16 of a scale the caller gives, not of the expected value, because an
// expected 0, such as the shear at the base, would leave no tolerance at all.
void ExpectClose(Extended got, long double expected, long double scale, const char* what) {
    EXPECT_NEAR(got, expected, 1e-16L * scale) << what;
}

TEST(Profiles, MatchIndependentValuesAlongTheShaft) {
    const CaissonState state = SolvedBelledCaisson();
    // Python decimal, 50 digits.
    struct Row {
        Extended y;
        long double stress, shear, moment;
    } rows[] = {
        {1.5L, -1.995625603833061302818414e+3L, 3.266436956550244827463427e+3L,
         8.574007518131382614876023e+3L},
        {3.0L, -2.096500483066449042254731e+3L, -3.950144919934712676419351e+1L,
         1.101312318850081609154476e+4L},
        {6.0L, 3.386001932265796169018925e+3L, 0.0L, 6.841994203202611492943226e+3L},
    };
    // Each scale is a round figure above the largest magnitude its profile reaches on this
    // caisson: stress about 3386, shear 5000 at ground level, moment about 11013.
    for (const Row& r : rows) {
        ExpectClose(StressAt(state, r.y), r.stress, 4000, "stress");
        ExpectClose(ShearAt(state, r.y), r.shear, 5000, "shear");
        ExpectClose(MomentAt(state, r.y), r.moment, 12000, "moment");
    }
}

// Equality is exact here, with no tolerance: at depth 0 the profiles must give back the stored
// loads themselves.
TEST(Profiles, GroundLevelIsExactlyTheLoads) {
    const CaissonState state = SolvedBelledCaisson();
    EXPECT_EQ(MomentAt(state, 0), state.input.M);
    EXPECT_EQ(ShearAt(state, 0), state.input.H);
    EXPECT_EQ(StressAt(state, 0), 0);
}

TEST(Profiles, AreConsistentWithTheSolution) {
    const CaissonState state = SolvedBelledCaisson();
    const CaissonInput& in = state.input;
    const CaissonSolution& s = state.solution;
    EXPECT_NEAR(ShearAt(state, in.L), 0, 1e-12L * in.H);
    // For a circular base, area · Db² / 16 is the second moment of area, since π·Db²/4 · Db²/16 =
    // π·Db⁴/64. Times Kn and the rotation it is the moment the base takes, about 6842 here, which
    // the profile must reach at y = L.
    const Extended baseMoment = in.Kn * s.BaseArea * in.Db * in.Db * s.Rotation / 16;
    EXPECT_NEAR(MomentAt(state, in.L), baseMoment, 1e-15L * baseMoment);
    EXPECT_NEAR(StressAt(state, s.ZeroStressDepth), 0, 1e-15L * std::fabs(s.MaxShaftStress));
    // MaxShaftStress is negative for this caisson (about -2285.6), so the tolerance needs its
    // absolute value.
    EXPECT_NEAR(StressAt(state, s.MaxStressDepth), s.MaxShaftStress, 1e-15L * std::fabs(s.MaxShaftStress));
    // Shear is H plus Df times the integral of the stress: at the zero-stress depth, H + Df·ActingForce.
    EXPECT_NEAR(ShearAt(state, s.ZeroStressDepth), in.H + in.Df * s.ActingForce, 1e-12L * in.H);
}

// Both rules spread L = 6 evenly over a count: step 5 of 10 and row 205 of 410 both fall at 3. A
// zero count throws, even for index 0.
TEST(Profiles, DepthRules) {
    const CaissonState state = SolvedBelledCaisson();
    EXPECT_EQ(SectionDepth(state, 0, 10), 0);
    EXPECT_EQ(SectionDepth(state, 5, 10), 3);
    EXPECT_EQ(SectionDepth(state, 10, 10), 6);
    EXPECT_EQ(RowDepth(state, 205, 410), 3);
    EXPECT_EQ(RowDepth(state, 410, 410), 6);
    EXPECT_THROW(SectionDepth(state, 0, 0), ArithmeticFailure);
    EXPECT_THROW(RowDepth(state, 3, 0), ArithmeticFailure);
}

TEST(Profiles, FailWithoutABuriedLength) {
    const CaissonState empty{};
    EXPECT_THROW(MomentAt(empty, 1), ArithmeticFailure);
    EXPECT_THROW(ScanMaxAbs(empty, Profile::Stress), ArithmeticFailure);
}

struct ScanCase {
    Profile profile;
    ScanResult maxAbs, max, min;
};

TEST(Scans, MatchIndependentValues) {
    const CaissonState state = SolvedBelledCaisson();
    // Each result is a value, then its depth. The scans sample the shaft, so the depths lie near
    // the true extremes, not on them: the least stress is found at 2.328, while the solved
    // MaxStressDepth is about 2.3299.
    const ScanCase cases[] = {
        {Profile::Moment,
         {1.101349403665922995664445e+4L, 2.982L},
         {1.101349403665922995664445e+4L, 2.982L},
         {2000, 0}},
        {Profile::Shear, {5000, 0}, {5000, 0}, {-2.100137146035831992425688e+3L, 4.662L}},
        {Profile::Stress,
         {3.386001932265796169018925e+3L, 6},
         {3.386001932265796169018925e+3L, 6},
         {-2.285590674765191771752331e+3L, 2.328L}},
    };
    const AllScans all = ScanAll(state);
    for (const ScanCase& c : cases) {
        const ScanResult got[3] = {ScanMaxAbs(state, c.profile), ScanMax(state, c.profile),
                                   ScanMin(state, c.profile)};
        const ScanResult want[3] = {c.maxAbs, c.max, c.min};
        const ProfileScans& pass = all.of(c.profile);
        const ScanResult onePass[3] = {pass.maxAbs, pass.max, pass.min};
        const ProfileScans own = ScanProfileAll(state, c.profile);
        const ScanResult ownPass[3] = {own.maxAbs, own.max, own.min};
        // The separate scans, the single-profile pass and the pass over all profiles must agree
        // exactly; only the comparison with the independent values has a tolerance. Index 0 is
        // maxAbs, 1 max and 2 min.
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(ownPass[k].value, got[k].value);
            EXPECT_EQ(ownPass[k].depth, got[k].depth);
            EXPECT_NEAR(got[k].value, want[k].value, 1e-15L * std::fabs(want[k].value)) << k;
            EXPECT_NEAR(got[k].depth, want[k].depth, 1e-17L) << k;
            EXPECT_EQ(onePass[k].value, got[k].value);
            EXPECT_EQ(onePass[k].depth, got[k].depth);
        }
    }
}

TEST(Scans, ShallowestDepthWinsATie) {
    // Without lateral stiffness the moment is M + H·y; with H = 0 it is M at every depth, so all
    // samples tie and the ground level must win.
    CaissonState state{};
    // The state is filled by hand, not solved. L must be nonzero or the scan throws, and the
    // nonzero rotation and displacement leave Kh = 0 as what removes the soil's reaction.
    state.input.L = 6;
    state.input.Kh = 0;
    state.input.Df = 1;
    state.input.M = -250;
    state.solution.Rotation = 1e-3L;
    state.solution.TopDisplacement = 5e-3L;
    // M is negative, so maxAbs must report the magnitude 250. A later equal sample must not
    // replace the first, or the depth would end at 6.
    const ScanResult maxAbs = ScanMaxAbs(state, Profile::Moment);
    EXPECT_EQ(maxAbs.value, 250);
    EXPECT_EQ(maxAbs.depth, 0);  // the first sample above 0 sets the depth
    EXPECT_EQ(ScanMax(state, Profile::Moment).depth, 0);
    EXPECT_EQ(ScanMin(state, Profile::Moment).depth, 0);
}

}  // namespace
