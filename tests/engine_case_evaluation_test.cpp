// One evaluation of a load case: the loads the rigid model used to refuse or misjudge (no lateral load,
// a zero-stress depth outside the shaft, a pure translation, a negative rotation), the checks by the
// case's kind, and the envelope's edges.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/case_evaluation.h"
#include "engine/load_cases.h"
#include "engine/sweep_criteria.h"
#include "engine_test_inputs.h"

namespace {

// Takes the fixture's eighteen input texts and replaces only the three loads. N is overwritten
// even when the caller leaves it out, so the fixture's own axial load never reaches these tests.
std::array<std::string, 18> WithLoads(const char* h, const char* m, const char* n = "100000") {
    std::array<std::string, 18> texts = BelledCaissonTexts();
    texts[kH] = h;
    texts[kM] = m;
    texts[kN] = n;
    return texts;
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. When a solve fails
// the test is marked failed but goes on with whatever the state holds, so later mismatches may
// only be consequences.
CaissonState Solved(const std::array<std::string, 18>& texts) {
    CaissonState state{};
    EXPECT_TRUE(SolveCaisson(texts, ',', state));
    return state;
}

// The acting and resisting forces over a depth y, written out from their formulas.
Extended Acting(const CaissonState& s, Extended y) {
    const CaissonInput& in = s.input;
    // The bracket changes sign at y = 1.5 · TopDisplacement / Rotation, so the result is signed
    // and callers take the magnitude of the ratio. With Rotation = 0 only the displacement term is
    // left, which lets the same formula serve the pure translation.
    return ((y * y * in.Kh) / in.L) * ((s.solution.Rotation * y) / 3 - s.solution.TopDisplacement / 2);
}
Extended Resisting(const CaissonState& s, Extended y) {
    const CaissonInput& in = s.input;
    // The surcharge term in Ys does not depend on y, so this force does not vanish at y = 0 unless
    // Ys is zero or Pn equals Ps.
    return ((y * y * 0.75L) * in.Ps + in.Ys * in.Ys * (in.Pn - in.Ps)) * ((in.Kp - in.Ka) / 2);
}

void ExpectNear(Extended actual, Extended expected, const char* what) {
    // The tolerance is relative above a magnitude of 1 and absolute below it: 2e-9 for an expected
    // 2 000 000, 1e-15 for an expected 0. A NaN on either side fails, since the comparison is then
    // false.
    EXPECT_LE(std::fabs(actual - expected), 1e-15L * std::max<Extended>(1, std::fabs(expected)))
        << what << ": " << double(actual) << " vs " << double(expected);
}

}  // namespace

TEST(CaseLoads, NoLateralLoadIsSolvedWithNothingToOverturn) {
    const CaissonState s = Solved(WithLoads("0", "0"));
    const CaissonSolution& out = s.solution;
    EXPECT_EQ(out.Rotation, 0);
    EXPECT_EQ(out.TopDisplacement, 0);
    // Exact equality is meant: with no rotation neither edge may carry even a rounding difference.
    EXPECT_EQ(out.StressA, out.StressB);
    ExpectNear(out.StressA, ((s.input.N + out.CaissonWeight) + out.SoilWeight) / out.BaseArea, "Q/A");
    EXPECT_FALSE(IsApplicable(out.ZeroStressDepth));
    EXPECT_FALSE(IsApplicable(out.MaxStressDepth));
    EXPECT_FALSE(IsApplicable(out.SafetyFactor));
    EXPECT_EQ(out.MaxShaftStress, 0);
    EXPECT_EQ(out.ActingForce, 0);
    for (const Profile p : {Profile::Moment, Profile::Shear, Profile::Stress}) {
        const ScanResult scan = ScanMaxAbs(s, p);
        EXPECT_EQ(scan.value, 0);
    }

    // The same loads again through the full evaluation. An allowable stress has to be given, or
    // the two base-stress checks would be NotComputable and the loop below would fail.
    const CaseEvaluation e =
        EvaluateCase(WithLoads("0", "0"), ',', CaseKind::Service, {CheckLimits{}, 10, 1000});
    ASSERT_TRUE(e.solved());
    const CheckResult& safety = e.checks[std::size_t(CheckKey::SafetyFactor)];
    EXPECT_EQ(safety.status, CheckStatus::NotApplicable);
    EXPECT_EQ(safety.note, CheckNote::NoLateralLoad);
    // Every other check is judged.
    for (const CheckResult& r : e.checks) {
        if (r.key != CheckKey::SafetyFactor) {
            EXPECT_NE(r.status, CheckStatus::NotComputable) << int(r.key);
        }
    }
}

TEST(CaseLoads, ZeroStressDepthOutsideTheShaftTakesTheWholeShaft) {
    // H and M of opposite senses: the shaft does not turn about a point inside it.
    struct Case {
        const char *h, *m;
    };
    // With the fixture's L of 6, 3M + 2HL is 18 000, −18 000 and 3 000 for these pairs. None is
    // zero, so the shaft does turn, in both senses, and the division by Rotation below is defined.
    for (const Case c : {Case{"5000", "-14000"}, Case{"-5000", "14000"}, Case{"5000", "-19000"}}) {
        SCOPED_TRACE(std::string(c.h) + " " + c.m);
        const CaissonState s = Solved(WithLoads(c.h, c.m));
        const CaissonSolution& out = s.solution;
        const Extended L = s.input.L;
        const Extended y0 = out.TopDisplacement / out.Rotation;
        // Checks the premise of the test rather than the engine's answer: if the fixture's
        // geometry or soil changes and the depth falls inside the shaft, these loads no longer
        // exercise this branch and must be chosen anew.
        ASSERT_FALSE(y0 > 0 && y0 <= L) << double(y0);
        EXPECT_FALSE(IsApplicable(out.ZeroStressDepth));
        ExpectNear(out.ActingForce, Acting(s, L), "acting force over L");
        ExpectNear(out.ResistingForce, Resisting(s, L), "resisting force over L");
        ExpectNear(out.SafetyFactor, std::fabs(Resisting(s, L) / Acting(s, L)), "safety factor");
        // The greatest lateral stress is the shaft's own, wherever it lies.
        ASSERT_TRUE(IsApplicable(out.MaxStressDepth));
        EXPECT_GT(out.MaxStressDepth, 0);
        EXPECT_LE(out.MaxStressDepth, L);
        // Ties the reported depth to the reported stress, so that the two cannot come from
        // different points of the profile.
        ExpectNear(StressAt(s, out.MaxStressDepth), out.MaxShaftStress, "stress at its depth");
        const ScanResult scan = ScanMaxAbs(s, Profile::Stress);
        EXPECT_LE(scan.value, std::fabs(out.MaxShaftStress) * (1 + 1e-15L));
    }
}

TEST(CaseLoads, PureTranslationIsSolved) {
    // 3M + 2HL = 0: the caisson shifts without turning.
    const CaissonState s = Solved(WithLoads("3000", "-12000"));
    const CaissonSolution& out = s.solution;
    EXPECT_EQ(out.Rotation, 0);
    EXPECT_NE(out.TopDisplacement, 0);
    EXPECT_FALSE(IsApplicable(out.ZeroStressDepth));
    // Without rotation the lateral stress grows in proportion to depth, so its greatest magnitude
    // is at the base.
    EXPECT_EQ(out.MaxStressDepth, s.input.L);
    ExpectNear(out.MaxShaftStress, StressAt(s, s.input.L), "stress at the base");
    ExpectNear(out.SafetyFactor, std::fabs(Resisting(s, s.input.L) / Acting(s, s.input.L)), "safety factor");
}

TEST(CaseLoads, EdgesFollowTheSenseOfTheRotation) {
    const CaissonState forward = Solved(WithLoads("5000", "2000"));
    const CaissonState backward = Solved(WithLoads("-5000", "-2000"));
    EXPECT_EQ(LargerEdgeStress(forward.solution).edge, BaseEdge::A);
    EXPECT_EQ(LargerEdgeStress(backward.solution).edge, BaseEdge::B);
    EXPECT_EQ(SmallerEdgeStress(backward.solution).edge, BaseEdge::A);
    EXPECT_EQ(LargerEdgeStress(backward.solution).value, backward.solution.StressB);

    // The base-stress criterion reads the larger edge whichever it is: a Tadm that the stress at b
    // exceeds fails the backward case though its stress at a would pass.
    const Extended tadm = (backward.solution.StressA + backward.solution.StressB) / 2 / 10000 / 1.3L;
    SweepCriteria criteria;
    criteria.allowableStress = tadm;
    EXPECT_EQ(FailingCriteria(backward, criteria), std::vector<Criterion>{Criterion::BaseStress});
    // Clears the allowable stress, so that uplift is the only criterion left that can fail.
    criteria = {};
    criteria.noUplift = true;
    const CaissonState uplift = Solved(WithLoads("-60000", "-200000", "1000"));
    ASSERT_LT(uplift.solution.StressA, 0);
    ASSERT_GT(uplift.solution.StressB, 0);
    EXPECT_EQ(FailingCriteria(uplift, criteria), std::vector<Criterion>{Criterion::NoUplift});
}

TEST(CaseKinds, UltimateCasesJudgeTheConcreteNotTheSoil) {
    const CheckLimits limits;
    const EvaluationSettings settings{limits, 10, 1000};
    const CaseEvaluation service = EvaluateCase(WithLoads("5000", "2000"), ',', CaseKind::Service, settings);
    const CaseEvaluation ultimate =
        EvaluateCase(WithLoads("5000", "2000"), ',', CaseKind::Ultimate, settings);
    ASSERT_TRUE(service.solved());
    ASSERT_TRUE(ultimate.solved());
    for (std::size_t i = 0; i < kCheckCount; ++i) {
        const CheckKey key = CheckKey(i);
        if (JudgesSoil(key)) {
            EXPECT_EQ(ultimate.checks[i].status, CheckStatus::NotApplicable) << i;
            EXPECT_EQ(ultimate.checks[i].note, CheckNote::UltimateCase) << i;
            // Without this line, a soil check that was not applicable in either kind would go
            // unnoticed.
            EXPECT_NE(service.checks[i].status, CheckStatus::NotApplicable) << i;
        } else {
            EXPECT_NE(ultimate.checks[i].status, CheckStatus::NotApplicable) << i;
        }
    }
    // 0,85 · fck / (γf · γc) under service loads, 0,85 · fck / γc under design loads, in kgf/m².
    const auto& sc = service.checks[std::size_t(CheckKey::ShaftCompression)];
    const auto& uc = ultimate.checks[std::size_t(CheckKey::ShaftCompression)];
    // 1 700 000 / 2.52 ≈ 674 603 here, against 1 700 000 / 1.8 ≈ 944 444 for the ultimate case.
    ExpectNear(*sc.limit, 0.85L * 200 * 10000 / (1.4L * 1.8L), "service limit");
    ExpectNear(*uc.limit, 0.85L * 200 * 10000 / 1.8L, "ultimate limit");
    // The shaft's own weight takes γf under design loads: the difference is 0,4 of its weight stress.
    const CaissonState& s = service.state;
    const Extended depth = service.maxMoment->depth;
    // Both cases have the same loads, so the axial and bending stresses cancel and only the weight
    // term differs. With Pv = 2 500 at a depth of 2 it would be 5 000 against 7 000, a difference
    // of 2 000.
    ExpectNear(*uc.value - *sc.value, (1.4L - 1) * s.input.Pv * depth, "factored weight");
}

TEST(CaseKinds, SoilChecksWithoutAServiceCaseFail) {
    const EvaluationSettings settings{CheckLimits{}, 10, 1000};
    const std::vector<CaseLoads> loads = {{"5000", "2000", "100000", CaseKind::Ultimate},
                                          {"-3000", "1000", "90000", CaseKind::Ultimate}};
    LoadCaseOptions options;
    options.evaluation = settings;
    const std::vector<CaseResult> results = SolveLoadCases(BelledCaissonTexts(), loads, ',', options);
    std::vector<std::array<CheckResult, kCheckCount>> perCase;
    std::vector<CaseKind> kinds;
    for (const CaseResult& r : results) {
        perCase.push_back(r.checks);
        kinds.push_back(r.kind);
    }
    // The two vectors are parallel: kinds[i] tells how perCase[i] was judged, so they must be
    // filled in the same order.
    const auto rows = CheckEnvelope(perCase, kinds);
    for (std::size_t i = 0; i < kCheckCount; ++i) {
        if (JudgesSoil(CheckKey(i))) {
            // Each ultimate case marks its soil checks NotApplicable, yet the envelope must report
            // a failure: otherwise a table with no service case would leave the soil unjudged
            // without saying so.
            EXPECT_EQ(rows[i].result.status, CheckStatus::Fails) << i;
            EXPECT_EQ(rows[i].result.note, CheckNote::NoServiceCase) << i;
            EXPECT_FALSE(rows[i].passesEvery()) << i;
        }
    }
    // With one service case among them, that case alone judges the soil.
    kinds[1] = CaseKind::Service;
    // The checks are replaced together with the kind, because those computed for the ultimate case
    // hold no soil verdict to take.
    perCase[1] = EvaluateCase(WithLoads("-3000", "1000", "90000"), ',', CaseKind::Service, settings).checks;
    const auto mixed = CheckEnvelope(perCase, kinds);
    EXPECT_EQ(mixed[std::size_t(CheckKey::EdgeBaseStress)].caseIndex, std::optional<std::size_t>(1));
}

TEST(CaseEnvelope, BaseStressesAreTheLargestAndSmallestEdgeOverTheCases) {
    const std::vector<CaseLoads> loads = {
        {"5000", "2000", "100000"}, {"-6000", "-9000", "100000"}, {"0", "0", "120000"}};
    const std::vector<CaseResult> results = SolveLoadCases(BelledCaissonTexts(), loads, ',', {});
    for (const CaseResult& r : results) {
        ASSERT_TRUE(r.solved());
    }
    const LoadEnvelope e = EnvelopeOf(results);
    ASSERT_TRUE(e.maxBaseStress && e.minBaseStress);
    // The starting values only have to lose to the first stress compared, which holds while some
    // edge is in compression.
    Extended largest = -1, smallest = 1e30L;
    std::size_t largestCase = 0, smallestCase = 0;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const CaissonSolution& s = results[i].state.solution;
        for (const Extended v : {s.StressA, s.StressB}) {
            // The strict comparison keeps the first case on a tie, the rule the envelope follows
            // too.
            if (v > largest) {
                largest = v;
                largestCase = i;
            }
            if (v < smallest) {
                smallest = v;
                smallestCase = i;
            }
        }
    }
    EXPECT_EQ(e.maxBaseStress->value, largest);
    EXPECT_EQ(e.maxBaseStress->caseIndex, largestCase);
    EXPECT_EQ(e.minBaseStress->value, smallest);
    EXPECT_EQ(e.minBaseStress->caseIndex, smallestCase);
    EXPECT_EQ(e.maxBaseStress->edge, LargerEdgeStress(results[largestCase].state.solution).edge);
    // The gravity-only case has no safety factor, so it never governs the least one.
    ASSERT_TRUE(e.safetyFactor);
    EXPECT_NE(e.safetyFactor->caseIndex, 2u);
    EXPECT_TRUE(IsApplicable(e.safetyFactor->value));
}
