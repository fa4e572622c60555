// The design checks as criteria of the study: a ticked check keeps out exactly the values the
// checks themselves fail, for every load case, and an unticked one changes nothing.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/design_checks.h"
#include "engine/sweep.h"
#include "engine/sweep_range.h"
#include "engine_test_inputs.h"

namespace {

SweepCriteria Ticked(std::initializer_list<CheckKey> keys) {
    SweepCriteria criteria;
    for (const CheckKey key : keys) {
        criteria.designChecks[std::size_t(key)] = true;
    }
    return criteria;
}

TEST(SweepDesignChecks, TickedChecksKeepOutTheValuesTheyFail) {
    // Db from 1 to 3 with s 0,8 and Df 1: the angle passes 60° up to Db 1,92 and the shaft 0,90 m always.
    const SweepBase base = ParseSweepBase(BelledCaissonTexts(), ',', SweepQuantity::Db);
    ASSERT_TRUE(base.ok());
    const std::vector<Extended> values = SweepValues(1, 3, 0.25L).values;
    const SweepCriteria criteria = Ticked({CheckKey::ShaftDiameter, CheckKey::BellAngle});
    const SweepResult result = RunSweep(base.input, SweepQuantity::Db, values, criteria);
    bool someFail = false, somePass = false;
    for (const SweepRow& row : result.rows) {
        SCOPED_TRACE(static_cast<double>(row.value));
        CaissonInput in = base.input;
        in.Db = row.value;
        const bool steep = *BellAngleDegrees(in) >= 60;
        EXPECT_EQ(row.failingChecks,
                  steep ? std::vector<CheckKey>{} : std::vector<CheckKey>{CheckKey::BellAngle});
        EXPECT_EQ(row.passes, steep);
        someFail |= !steep;
        somePass |= steep;
    }
    EXPECT_TRUE(someFail && somePass);

    // Unticked, nothing is checked; a stress check with no Tadm cannot be judged and keeps every value out.
    const SweepResult none = RunSweep(base.input, SweepQuantity::Db, values, SweepCriteria{});
    EXPECT_TRUE(std::all_of(none.rows.begin(), none.rows.end(), [](const SweepRow& r) { return r.passes; }));
    const SweepResult noTadm =
        RunSweep(base.input, SweepQuantity::Db, values, Ticked({CheckKey::MeanBaseStress}));
    for (const SweepRow& row : noTadm.rows) {
        EXPECT_EQ(row.failingChecks, std::vector<CheckKey>{CheckKey::MeanBaseStress});
    }
}

// The stress checks take their own Tadm: the base stress criterion may be off while they are asked for,
// and its Tadm alone does not judge them.
TEST(SweepDesignChecks, StressChecksAreJudgedAgainstTheirOwnTadm) {
    const SweepBase base = ParseSweepBase(BelledCaissonTexts(), ',', SweepQuantity::L);
    const std::vector<Extended> values = {6};
    const CaissonState solved = SolvedBelledCaisson();
    const Extended mean = *RunDesignChecks({&solved, std::nullopt, 1}, CheckLimits{})[4].value / 10000;
    struct Case {
        std::optional<Extended> allowable, checks;
        std::vector<CheckKey> failing;
    };
    for (const Case& c : {Case{mean, std::nullopt, {CheckKey::MeanBaseStress}}, Case{std::nullopt, mean, {}},
                          Case{std::nullopt, mean * 0.99L, {CheckKey::MeanBaseStress}}}) {
        SweepCriteria criteria = Ticked({CheckKey::MeanBaseStress});
        criteria.allowableStress = c.allowable;
        criteria.checksTadm = c.checks;
        const SweepResult result = RunSweep(base.input, SweepQuantity::L, values, criteria);
        EXPECT_EQ(result.rows[0].failingChecks, c.failing);
        EXPECT_EQ(result.rows[0].passes, c.failing.empty());
    }
}

// The checks a study asks for by default are the shaft's and the bell's shape. The typed bell is 58°
// (s 0,8 over a step of 0,5 m): a study of L never moves it, so no length passes and the angle is why.
TEST(SweepDesignChecks, GeometricChecksKeepAFlatBellOutOfEveryLength) {
    const std::array<bool, kCheckCount> geometric = GeometricDesignChecks();
    for (std::size_t i = 0; i < kCheckCount; ++i) {
        const CheckKey key = CheckKey(i);
        EXPECT_EQ(geometric[i], !DependsOnLoads(key) && key != CheckKey::ShortCaisson) << i;
    }
    const SweepBase base = ParseSweepBase(BelledCaissonTexts(), ',', SweepQuantity::L);
    const std::vector<Extended> values = SweepValues(3, 9, 0.5L).values;
    SweepCriteria criteria;
    criteria.designChecks = geometric;
    const SweepResult flat = RunSweep(base.input, SweepQuantity::L, values, criteria);
    EXPECT_FALSE(flat.recommended);
    EXPECT_TRUE(flat.failingEverywhere.empty());
    EXPECT_EQ(flat.checksFailingEverywhere, std::vector<CheckKey>{CheckKey::BellAngle});
    for (const SweepRow& row : flat.rows) {
        EXPECT_EQ(row.failingChecks, std::vector<CheckKey>{CheckKey::BellAngle});
    }

    // s 0,9 is 60,9°: every length passes the shape, and nothing fails everywhere.
    CaissonInput steep = base.input;
    steep.s = 0.9L;
    const SweepResult built = RunSweep(steep, SweepQuantity::L, values, criteria);
    EXPECT_TRUE(built.recommended);
    EXPECT_TRUE(built.checksFailingEverywhere.empty());

    // A check some values pass is not among those failing everywhere.
    const SweepBase db = ParseSweepBase(BelledCaissonTexts(), ',', SweepQuantity::Db);
    const SweepResult some = RunSweep(db.input, SweepQuantity::Db, SweepValues(1, 3, 0.25L).values, criteria);
    EXPECT_TRUE(some.checksFailingEverywhere.empty());
    EXPECT_TRUE(some.recommended);
}

TEST(SweepDesignChecks, AValueFailingACheckUnderOneCaseFailsIt) {
    const SweepBase base = ParseSweepBase(BelledCaissonTexts(), ',', SweepQuantity::L);
    SweepCriteria criteria = Ticked({CheckKey::SafetyFactor});
    const SweepLoads cases[] = {{5000, 2000, 100000}, {50000, 20000, 100000}};
    const std::vector<Extended> values = {6};
    const SweepResult one = RunSweep(base.input, std::span(cases, 1), SweepQuantity::L, values, criteria);
    const SweepResult both = RunSweep(base.input, cases, SweepQuantity::L, values, criteria);
    ASSERT_TRUE(one.rows[0].passes);
    EXPECT_EQ(both.rows[0].failingChecks, std::vector<CheckKey>{CheckKey::SafetyFactor});
    EXPECT_EQ(both.rows[0].failingCheckCases, std::vector<std::size_t>{1});  // the case that fails it
    EXPECT_FALSE(both.rows[0].passes);
    // Failed by the first case already: that one is named, also when a later case fails it too.
    const SweepLoads heavyFirst[] = {cases[1], cases[0], cases[1]};
    const SweepResult first = RunSweep(base.input, heavyFirst, SweepQuantity::L, values, criteria);
    EXPECT_EQ(first.rows[0].failingCheckCases, std::vector<std::size_t>{0});
}

}  // namespace
