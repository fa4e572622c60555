// Load cases: each case's results against a single solve of the same texts, the envelope against the
// single solves of a table of cases in which every quantity is governed by a different case, failing
// cases left out, ties, long caissons, and the independence of the results from the number of threads.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/load_cases.h"
#include "engine_test_inputs.h"
#include "same_bits.h"

namespace {

// What the windows compute for one case today: a solve of the texts with the case's loads, the rotation
// in degrees and the three scans.
struct SingleSolve {
    CaissonState state{};
    Extended rotationDegrees = 0;
    ScanResult moment{}, shear{}, stress{};
};

SingleSolve SolveSingle(const CaseLoads& loads) {
    std::array<std::string, 18> texts = BelledCaissonTexts();
    texts[kH] = loads.H;
    texts[kM] = loads.M;
    texts[kN] = loads.N;
    SingleSolve single;
    EXPECT_TRUE(SolveCaisson(texts, ',', single.state));
    single.rotationDegrees = RotationDegrees(single.state);
    single.moment = ScanMaxAbs(single.state, Profile::Moment);
    single.shear = ScanMaxAbs(single.state, Profile::Shear);
    single.stress = ScanMaxAbs(single.state, Profile::Stress);
    return single;
}

// Every notable quantity is governed by a different case (the comments name which), some by negative
// values, so the envelope can take no quantity from the wrong case or drop a sign unnoticed.
const std::vector<CaseLoads> kGoverningTable = {
    {"5390", "8970", "379600"},     // 0: StressA
    {"-6180", "11440", "40100"},    // 1: StressB (the smallest)
    {"11090", "-10420", "324800"},  // 2: shear
    {"-8220", "-7240", "38000"},    // 3: rotation (negative)
    {"10840", "-4710", "189100"},   // 4: safety factor (the smallest)
    {"-10120", "1200", "203400"},   // 5: top displacement (negative)
    {"6100", "15480", "254300"},    // 6: lateral stress
    {"-1600", "30180", "160600"},   // 7: moment
    {"-1520", "-7470", "384300"},   // 8: settlement
    {"-2720", "17080", "286500"},   // 9: zero-stress depth (the smallest)
};

struct EnvelopeRow {
    const char* quantity;
    std::optional<EnvelopeValue> LoadEnvelope::*entry;
    std::size_t governing;
    Extended (*value)(const SingleSolve&);
    Extended (*depth)(const SingleSolve&);  // null: the quantity has no depth
};

const EnvelopeRow kEnvelopeRows[] = {
    {"rotation", &LoadEnvelope::rotationDegrees, 3, [](const SingleSolve& s) { return s.rotationDegrees; },
     nullptr},
    {"top displacement", &LoadEnvelope::topDisplacement, 5,
     [](const SingleSolve& s) { return s.state.solution.TopDisplacement; }, nullptr},
    {"settlement", &LoadEnvelope::settlement, 8,
     [](const SingleSolve& s) { return s.state.solution.Settlement; }, nullptr},
    {"moment", &LoadEnvelope::maxMoment, 7, [](const SingleSolve& s) { return s.moment.value; },
     [](const SingleSolve& s) { return s.moment.depth; }},
    {"shear", &LoadEnvelope::maxShear, 2, [](const SingleSolve& s) { return s.shear.value; },
     [](const SingleSolve& s) { return s.shear.depth; }},
    {"lateral stress", &LoadEnvelope::maxStress, 6, [](const SingleSolve& s) { return s.stress.value; },
     [](const SingleSolve& s) { return s.stress.depth; }},
    {"safety factor", &LoadEnvelope::safetyFactor, 4,
     [](const SingleSolve& s) { return s.state.solution.SafetyFactor; }, nullptr},
    {"zero-stress depth", &LoadEnvelope::zeroStressDepth, 9,
     [](const SingleSolve& s) { return s.state.solution.ZeroStressDepth; }, nullptr},
};

void ExpectEnvelopeOfTable(const LoadEnvelope& envelope, std::size_t offset) {
    for (const EnvelopeRow& row : kEnvelopeRows) {
        SCOPED_TRACE(row.quantity);
        const std::optional<EnvelopeValue>& entry = envelope.*row.entry;
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(entry->caseIndex, row.governing + offset);
        const SingleSolve single = SolveSingle(kGoverningTable[row.governing]);
        EXPECT_SAME(entry->value, row.value(single));
        if (row.depth != nullptr) {
            EXPECT_SAME(entry->depth, row.depth(single));
        }
    }
}

TEST(LoadCases, EachCaseEqualsItsSingleSolve) {
    const std::vector<CaseResult> results = SolveLoadCases(BelledCaissonTexts(), kGoverningTable, ',');
    ASSERT_EQ(results.size(), kGoverningTable.size());
    for (std::size_t i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(i);
        const SingleSolve single = SolveSingle(kGoverningTable[i]);
        const CaseResult& r = results[i];
        ASSERT_EQ(r.failure, CaseFailure::None);
        EXPECT_EQ(std::memcmp(&r.state, &single.state, sizeof single.state), 0);
        EXPECT_SAME(r.rotationDegrees, single.rotationDegrees);
        ASSERT_TRUE(r.maxMoment && r.maxShear && r.maxStress);
        EXPECT_SAME(r.maxMoment->value, single.moment.value);
        EXPECT_SAME(r.maxMoment->depth, single.moment.depth);
        EXPECT_SAME(r.maxShear->value, single.shear.value);
        EXPECT_SAME(r.maxShear->depth, single.shear.depth);
        EXPECT_SAME(r.maxStress->value, single.stress.value);
        EXPECT_SAME(r.maxStress->depth, single.stress.depth);
    }
}

TEST(LoadCases, EnvelopeTakesEachQuantityFromTheCaseThatGovernsIt) {
    const std::vector<CaseResult> results = SolveLoadCases(BelledCaissonTexts(), kGoverningTable, ',');
    ExpectEnvelopeOfTable(EnvelopeOf(results), 0);
}

TEST(LoadCases, FailedCasesKeepTheirFailureAndTakeNoPartInTheEnvelope) {
    // Each failing case would govern settlement, StressA and more if it solved: a huge N.
    std::vector<CaseLoads> cases = {
        {"abc", "0", "9000000"},     // H is no number
        {"1e4000", "0", "9000000"},  // a displacement whose square leaves the extended range
    };
    cases.insert(cases.end(), kGoverningTable.begin(), kGoverningTable.end());
    const std::vector<CaseResult> results = SolveLoadCases(BelledCaissonTexts(), cases, ',');
    EXPECT_EQ(results[0].failure, CaseFailure::Solve);
    EXPECT_EQ(results[1].failure, CaseFailure::Solve);
    EXPECT_FALSE(results[1].maxMoment.has_value());
    for (std::size_t i = 2; i < results.size(); ++i) {
        EXPECT_EQ(results[i].failure, CaseFailure::None) << i;
    }
    ExpectEnvelopeOfTable(EnvelopeOf(results), 2);
}

TEST(LoadCases, LongCaissonIsLongForEveryCaseAndGivesNoEnvelope) {
    std::array<std::string, 18> texts = BelledCaissonTexts();
    texts[kL] = "40";
    const std::vector<CaseResult> results = SolveLoadCases(texts, kGoverningTable, ',');
    for (const CaseResult& r : results) {
        EXPECT_EQ(r.failure, CaseFailure::Long);
        EXPECT_GT(r.state.solution.Z, 4);
        EXPECT_FALSE(r.maxMoment.has_value());
    }
    const LoadEnvelope envelope = EnvelopeOf(results);
    for (const EnvelopeRow& row : kEnvelopeRows) {
        EXPECT_FALSE((envelope.*row.entry).has_value()) << row.quantity;
    }
}

TEST(LoadCases, AmongEqualMagnitudesTheFirstCaseGoverns) {
    // Loads of opposite signs give results of exactly opposite signs and equal magnitudes.
    const CaseLoads positive{"5000", "2000", "100000"}, negative{"-5000", "-2000", "100000"};
    struct Case {
        std::vector<CaseLoads> cases;
        bool positiveFirst;
    };
    for (const Case& c : {Case{{positive, negative}, true}, Case{{negative, positive}, false}}) {
        const LoadEnvelope envelope = EnvelopeOf(SolveLoadCases(BelledCaissonTexts(), c.cases, ','));
        for (const auto& entry : {envelope.rotationDegrees, envelope.topDisplacement, envelope.maxMoment,
                                  envelope.maxShear, envelope.maxStress, envelope.settlement}) {
            ASSERT_TRUE(entry.has_value());
            EXPECT_EQ(entry->caseIndex, 0u);
        }
        EXPECT_EQ(envelope.rotationDegrees->value > 0, c.positiveFirst);
        EXPECT_EQ(envelope.topDisplacement->value > 0, c.positiveFirst);
    }
}

TEST(LoadCases, ResultsDoNotDependOnTheNumberOfThreads) {
    std::vector<CaseLoads> cases;
    for (int i = 0; i < 40; ++i) {
        cases.push_back(kGoverningTable[std::size_t(i) % kGoverningTable.size()]);
        cases.back().H += std::to_string(i);
    }
    const std::vector<CaseResult> one =
        SolveLoadCases(BelledCaissonTexts(), cases, ',', {1, {CheckLimits{}, std::nullopt, 1000}});
    for (const unsigned threads : {2u, 3u, 8u}) {
        const std::vector<CaseResult> many =
            SolveLoadCases(BelledCaissonTexts(), cases, ',', {threads, {CheckLimits{}, std::nullopt, 1000}});
        ASSERT_EQ(many.size(), one.size());
        for (std::size_t i = 0; i < one.size(); ++i) {
            EXPECT_EQ(std::memcmp(&many[i].state, &one[i].state, sizeof one[i].state), 0)
                << threads << " " << i;
            EXPECT_SAME(many[i].maxStress->value, one[i].maxStress->value);
        }
    }
}

TEST(LoadCases, NoCasesGiveNoResultsAndNoEnvelope) {
    const std::vector<CaseResult> results = SolveLoadCases(BelledCaissonTexts(), {}, ',');
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(EnvelopeOf(results).safetyFactor.has_value());
}

}  // namespace
