// The design checks: each on its boundary, the compressed share against a numerical integration, the
// bell's angle and its hints, and what cannot be computed.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/design_checks.h"
#include "engine_test_inputs.h"

namespace {

constexpr Extended kInf = std::numeric_limits<Extended>::infinity();

const CheckResult& Row(const std::array<CheckResult, kCheckCount>& results, CheckKey key) {
    return results[std::size_t(key)];
}

// A state whose fields are set by hand: every check's value reads plain fields, so a test can place it.
CaissonState PlainState() {
    CaissonState state{};
    state.input.Df = 1.2L;
    state.input.Db = 1.2L;
    state.input.s = 0;
    state.input.d = 0.2L;
    state.solution.BaseArea = 1;
    state.solution.Inertia = 1;
    state.solution.Z = 1;
    state.solution.SafetyFactor = 2;
    state.solution.StressA = state.solution.StressB = 1;
    return state;
}

// Each check whose value a field of the state gives: placed exactly on the limit it passes, and the next
// representable value beyond it fails.
TEST(DesignChecks, EachValueExactlyAtItsLimitPassesAndTheNextValueBeyondFails) {
    struct Case {
        CheckKey key;
        std::function<void(CaissonState&, ScanResult&, Extended)> place;  // makes the check's value v
    };
    const Case cases[] = {
        {CheckKey::ShaftDiameter, [](CaissonState& s, ScanResult&, Extended v) { s.input.Df = v; }},
        {CheckKey::BellHeight, [](CaissonState& s, ScanResult&, Extended v) { s.input.s = v; }},
        {CheckKey::FootStep, [](CaissonState& s, ScanResult&, Extended v) { s.input.d = v; }},
        {CheckKey::MeanBaseStress,
         [](CaissonState& s, ScanResult&, Extended v) {
             s.input.N = v;  // no weights on a base of 1 m²
         }},
        {CheckKey::EdgeBaseStress,
         [](CaissonState& s, ScanResult&, Extended v) {
             s.solution.StressA = v;
             s.solution.StressB = v / 2;
         }},
        {CheckKey::ShaftCompression,
         [](CaissonState& s, ScanResult& m, Extended v) {
             // No axial load: the bending stress |M| · (Df/2) / I alone, with Df = 2 and I = 1.
             s.input.Df = 2;
             m.value = -v;
         }},
        {CheckKey::ShaftTension,
         [](CaissonState& s, ScanResult& m, Extended v) {
             s.input.Df = 2;
             m.value = -v;  // the least stress is −|M|
         }},
        {CheckKey::ShortCaisson, [](CaissonState& s, ScanResult&, Extended v) { s.solution.Z = v; }},
        {CheckKey::SafetyFactor,
         [](CaissonState& s, ScanResult&, Extended v) { s.solution.SafetyFactor = v; }},
    };
    CheckLimits limits;
    limits.minShaftStress = -1.5L;  // a tension the engineer allows, so the boundary lies below zero
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.key));
        CaissonState state = PlainState();
        ScanResult moment{0, 0};
        auto run = [&](Extended v) {
            c.place(state, moment, c.key == CheckKey::ShaftTension ? -v : v);
            return Row(RunDesignChecks({&state, moment, Extended(2.5L)}, limits), c.key);
        };
        const std::optional<Extended> limit = run(1).limit;
        ASSERT_TRUE(limit.has_value());
        const CheckResult at = run(*limit);
        ASSERT_TRUE(at.value.has_value());
        EXPECT_EQ(*at.value, *limit);
        EXPECT_EQ(at.status, CheckStatus::Passes);
        const Extended beyond = std::nextafter(*limit, BoundOf(c.key) == CheckBound::AtMost ? kInf : -kInf);
        const CheckResult past = run(beyond);
        EXPECT_EQ(*past.value, beyond);
        EXPECT_EQ(past.status, CheckStatus::Fails);
    }
}

// The two checks whose value is computed (an angle, a share of a circle) have a limit a user may set to
// that very value.
TEST(DesignChecks, ComputedValuesPassAtALimitEqualToThemAndFailJustBeyond) {
    const CaissonState state = SolvedBelledCaisson();
    struct Case {
        CheckKey key;
        Extended CheckLimits::*limit;
    };
    for (const Case c : {Case{CheckKey::BellAngle, &CheckLimits::minBellAngle},
                         Case{CheckKey::CompressedBase, &CheckLimits::minCompressedShare}}) {
        CheckLimits limits;
        const Extended value = *Row(RunDesignChecks({&state, {}, {}}, limits), c.key).value;
        limits.*c.limit = value;
        EXPECT_EQ(Row(RunDesignChecks({&state, {}, {}}, limits), c.key).status, CheckStatus::Passes);
        limits.*c.limit = std::nextafter(value, kInf);
        EXPECT_EQ(Row(RunDesignChecks({&state, {}, {}}, limits), c.key).status, CheckStatus::Fails);
    }
}

TEST(DesignChecks, DefaultLimitsAreThoseOfCommonPractice) {
    const CaissonState state = SolvedBelledCaisson();
    const auto results = RunDesignChecks({&state, ScanResult{1, 1}, Extended(3)}, CheckLimits{});
    const std::pair<CheckKey, Extended> expected[] = {
        {CheckKey::ShaftDiameter, 0.90L},     {CheckKey::BellHeight, 1.80L},
        {CheckKey::FootStep, 0.20L},          {CheckKey::BellAngle, 60},
        {CheckKey::MeanBaseStress, 30000},    {CheckKey::EdgeBaseStress, 39000},
        {CheckKey::CompressedBase, 2.0L / 3}, {CheckKey::ShaftCompression, 0.85L * 2000000 / 2.52L},
        {CheckKey::ShaftTension, 0},          {CheckKey::ShortCaisson, 4},
        {CheckKey::SafetyFactor, 1.5L},
    };
    for (const auto& [key, limit] : expected) {
        SCOPED_TRACE(int(key));
        EXPECT_NEAR(double(*Row(results, key).limit), double(limit), 1e-9 * std::fabs(double(limit)));
    }
}

// The compressed share of a unit circle by the midpoint rule over thin strips across the stress gradient:
// a strip at x is compressed where the linear stress is not negative.
Extended IntegratedShare(Extended stressA, Extended stressB) {
    constexpr int kStrips = 200000;
    Extended compressed = 0, whole = 0;
    for (int i = 0; i < kStrips; ++i) {
        const Extended x = -1 + (i + 0.5L) * 2 / kStrips;  // from edge b (−1) to edge a (+1)
        const Extended width = 2 * std::sqrt(1 - x * x);
        const Extended stress = stressB + (stressA - stressB) * (x + 1) / 2;
        whole += width;
        compressed += stress >= 0 ? width : 0;
    }
    return compressed / whole;
}

TEST(DesignChecks, CompressedShareAgreesWithANumericalIntegrationOfTheCircle) {
    const std::pair<Extended, Extended> stresses[] = {
        {10, 5}, {10, 0}, {10, -2}, {10, -10}, {3, -7}, {1, -30}, {-4, 9}, {-1, -1}, {0, -5},
    };
    for (const auto& [a, b] : stresses) {
        SCOPED_TRACE(::testing::Message() << double(a) << " " << double(b));
        EXPECT_NEAR(double(CompressedShare(a, b)), double(IntegratedShare(a, b)), 1e-5);  // a strip's share
    }
    EXPECT_EQ(CompressedShare(10, -10), 0.5L);
    EXPECT_EQ(CompressedShare(10, 0), 1);
}

TEST(DesignChecks, BellAngleWithoutABellAndWithABaseSmallerThanTheShaft) {
    CaissonState state = PlainState();
    state.input.s = 0.5L;
    auto angle = [&] { return Row(RunDesignChecks({&state, {}, {}}, CheckLimits{}), CheckKey::BellAngle); };

    state.input.Db = state.input.Df;
    const CheckResult straight = angle();
    EXPECT_EQ(*straight.value, 90);
    EXPECT_EQ(straight.status, CheckStatus::Passes);

    state.input.Db = std::nextafter(state.input.Df, Extended(0));
    const CheckResult smaller = angle();
    EXPECT_EQ(smaller.status, CheckStatus::Fails);
    EXPECT_EQ(smaller.note, CheckNote::BaseSmallerThanShaft);
    EXPECT_FALSE(smaller.value.has_value());
    EXPECT_FALSE(smaller.minBellHeight.has_value());
}

TEST(DesignChecks, AFlatBellSaysWhatWouldPass) {
    CaissonState state = PlainState();
    state.input.Df = 1.1L;
    state.input.Db = 2.2L;
    state.input.s = 0.8L;
    const CheckResult flat = Row(RunDesignChecks({&state, {}, {}}, CheckLimits{}), CheckKey::BellAngle);
    EXPECT_NEAR(double(*flat.value), 55.4915, 1e-4);  // atan(0,8 / 0,55)
    EXPECT_EQ(flat.status, CheckStatus::Fails);
    EXPECT_NEAR(double(*flat.minBellHeight), 0.952628, 1e-6);    // 0,55 · tan 60°
    EXPECT_NEAR(double(*flat.maxBaseDiameter), 2.023760, 1e-6);  // 1,1 + 2 · 0,8 / tan 60°

    state.input.s = 0;  // no cone: only a taller one passes
    const CheckResult cone = Row(RunDesignChecks({&state, {}, {}}, CheckLimits{}), CheckKey::BellAngle);
    EXPECT_EQ(*cone.value, 0);
    EXPECT_NEAR(double(*cone.minBellHeight), 0.952628, 1e-6);
    EXPECT_FALSE(cone.maxBaseDiameter.has_value());

    state.input.s = 0.96L;
    const CheckResult steep = Row(RunDesignChecks({&state, {}, {}}, CheckLimits{}), CheckKey::BellAngle);
    EXPECT_EQ(steep.status, CheckStatus::Passes);
    EXPECT_FALSE(steep.minBellHeight.has_value());
}

TEST(DesignChecks, ShaftStressesAtTheLargestMoment) {
    CaissonState state = PlainState();
    state.input.Df = 1;
    state.input.N = 100000;
    state.input.Pv = 2500;
    state.solution.Inertia = 0.0490873852123405L;  // π/64
    const auto results = RunDesignChecks({&state, ScanResult{-2000, 2}, {}}, CheckLimits{});
    // N/Af = 127 323,95; Pv·y = 5 000; |M|·(Df/2)/I = 20 371,83 (kgf/m²)
    EXPECT_NEAR(double(*Row(results, CheckKey::ShaftCompression).value), 152695.78, 0.01);
    EXPECT_NEAR(double(*Row(results, CheckKey::ShaftTension).value), 106952.12, 0.01);

    const auto tensioned = RunDesignChecks({&state, ScanResult{-20000, 2}, {}}, CheckLimits{});
    EXPECT_EQ(Row(tensioned, CheckKey::ShaftTension).status, CheckStatus::Fails);
    EXPECT_EQ(Row(tensioned, CheckKey::ShaftTension).note, CheckNote::ShaftInTension);
    // The section to reinforce: the largest moment where it lies, and the normal force alone.
    EXPECT_EQ(Row(tensioned, CheckKey::ShaftTension).section, (ShaftSection{2, -20000, 100000}));
}

TEST(DesignChecks, MeanBaseStressIsTheSolversLoadOverTheBase) {
    const CaissonState state = SolvedBelledCaisson();
    const auto results = RunDesignChecks({&state, {}, Extended(3)}, CheckLimits{});
    const Extended mean = (state.solution.StressA + state.solution.StressB) / 2;
    EXPECT_NEAR(double(*Row(results, CheckKey::MeanBaseStress).value), double(mean), 1e-9 * double(mean));
}

TEST(DesignChecks, WhatCannotBeComputedSaysWhy) {
    for (const CheckResult& r : RunDesignChecks({}, CheckLimits{})) {
        EXPECT_EQ(r.status, CheckStatus::NotComputable);
        EXPECT_EQ(r.note, CheckNote::NoSolution);
    }
    const CaissonState state = SolvedBelledCaisson();
    const auto results = RunDesignChecks({&state, std::nullopt, std::nullopt}, CheckLimits{});
    for (CheckKey key : {CheckKey::MeanBaseStress, CheckKey::EdgeBaseStress}) {
        EXPECT_EQ(Row(results, key).status, CheckStatus::NotComputable);
        EXPECT_EQ(Row(results, key).note, CheckNote::NoAllowableStress);
        EXPECT_FALSE(Row(results, key).limit.has_value());
    }
    for (CheckKey key : {CheckKey::ShaftCompression, CheckKey::ShaftTension}) {
        EXPECT_EQ(Row(results, key).status, CheckStatus::NotComputable);
        EXPECT_EQ(Row(results, key).note, CheckNote::NoSolution);
    }
    EXPECT_NE(Row(results, CheckKey::SafetyFactor).status, CheckStatus::NotComputable);
}

}  // namespace

namespace {

// One case's results set by hand: every check passes with value 1 against limit 0, but those given.
struct Placed {
    CheckKey key;
    std::optional<Extended> value;
    CheckStatus status;
};
std::array<CheckResult, kCheckCount> CaseResults(std::initializer_list<Placed> placed) {
    std::array<CheckResult, kCheckCount> results;
    for (std::size_t i = 0; i < kCheckCount; ++i) {
        results[i] = {CheckKey(i), Extended(1), Extended(0), CheckStatus::Passes, CheckNote::None, {}, {}, {}};
    }
    for (const Placed& p : placed) {
        CheckResult& r = results[std::size_t(p.key)];
        r.value = p.value;
        r.status = p.status;
        r.note = p.status == CheckStatus::NotComputable ? CheckNote::NoSolution : CheckNote::None;
    }
    return results;
}

}  // namespace

// Different checks governed by different cases: the value furthest on the failing side of the limit,
// whichever way the limit bounds it, the first case on a tie, a failure without a value before any value,
// and the cases that cannot compute a check kept apart from the governing one.
TEST(DesignChecks, EnvelopeTakesTheMostUnfavourableCasePerCheck) {
    constexpr auto P = CheckStatus::Passes, F = CheckStatus::Fails, N = CheckStatus::NotComputable;
    const std::array<CheckResult, kCheckCount> perCase[] = {
        CaseResults({{CheckKey::MeanBaseStress, 10, P},
                     {CheckKey::SafetyFactor, 2, P},
                     {CheckKey::CompressedBase, 0.5L, F},
                     {CheckKey::ShaftTension, 5, P},
                     {CheckKey::EdgeBaseStress, std::nullopt, N},
                     {CheckKey::ShaftCompression, 3, P}}),
        CaseResults({{CheckKey::MeanBaseStress, 30, P},
                     {CheckKey::SafetyFactor, 1.6L, P},
                     {CheckKey::ShaftTension, std::nullopt, N},
                     {CheckKey::EdgeBaseStress, std::nullopt, N},
                     {CheckKey::BellAngle, std::nullopt, F},
                     {CheckKey::ShaftCompression, 7, F}}),
        CaseResults({{CheckKey::MeanBaseStress, 30, P},
                     {CheckKey::SafetyFactor, 1.2L, F},
                     {CheckKey::ShaftTension, 3, P},
                     {CheckKey::EdgeBaseStress, std::nullopt, N},
                     {CheckKey::BellAngle, 0.5L, F},
                     {CheckKey::ShaftCompression, 7, F}}),
    };
    const auto rows = CheckEnvelope(perCase);
    struct Expected {
        CheckKey key;
        std::optional<std::size_t> caseIndex;
        std::optional<Extended> value;
        CheckStatus status;
        std::vector<std::size_t> notComputed;
        bool passesEvery;
    } const expected[] = {
        {CheckKey::MeanBaseStress, 1, 30, P, {}, true},     // at most: the largest, first of a tie
        {CheckKey::SafetyFactor, 2, 1.2L, F, {}, false},    // at least: the least
        {CheckKey::CompressedBase, 0, 0.5L, F, {}, false},  // the only case failing
        {CheckKey::ShaftTension, 2, 3, P, {1}, false},      // one case cannot: not "Atende"
        {CheckKey::EdgeBaseStress, std::nullopt, std::nullopt, N, {}, false},  // no case can
        {CheckKey::BellAngle, 1, std::nullopt, F, {}, false},  // no value fails worse than any value
        {CheckKey::ShaftCompression, 1, 7, F, {}, false},
        {CheckKey::ShaftDiameter, 0, 1, P, {}, true},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(int(e.key));
        const CheckEnvelopeRow& row = rows[std::size_t(e.key)];
        EXPECT_EQ(row.result.key, e.key);
        EXPECT_EQ(row.caseIndex, e.caseIndex);
        EXPECT_EQ(row.result.value, e.value);
        EXPECT_EQ(row.result.status, e.status);
        EXPECT_EQ(row.notComputed, e.notComputed);
        EXPECT_EQ(row.passesEvery(), e.passesEvery);
        EXPECT_EQ(row.dependsOnLoads, e.key != CheckKey::BellAngle && e.key != CheckKey::ShaftDiameter);
    }
}
