// The study that keeps the bell buildable: the height each diameter gets, and a sweep of Db whose rows
// are single solves with that height.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/design_checks.h"
#include "engine/sweep.h"
#include "engine/sweep_range.h"
#include "engine_test_inputs.h"
#include "same_bits.h"

namespace {

Extended Typed(const char* text) {
    return *ParseNumber(text, '.');
}

TEST(KeptBellHeight, FollowsTheTypedAngleOrTheLimit) {
    struct Case {
        const char *Db, *Df, *s, *newDb, *expected;
    };
    const Case cases[] = {
        {"2", "1", "1", "2", "1"},           // steep enough: the typed s at the typed Db
        {"2", "1", "1", "2.5", "1.5"},       // the typed slope, 1 m of s per metre of Db − Df
        {"2", "1", "1", "1", "0"},           // no cone
        {"2", "1", "1", "0.8", "0"},         // a base smaller than the shaft gets no cone either
        {"2", "1", "1.125", "2.2", "1.35"},  // the typed s's three decimals are kept
        {"2", "1", "0.8", "2", "0.87"},      // 58° is flatter than 60°: tan 60° / 2 = 0,866… up to cm
        {"2", "1", "0.8", "2.25", "1.09"},   // 1,0825… rounded up, never down
        {"1", "1", "0.5", "2", "0.87"},      // no typed cone: the limit angle
        {"1", "1.2", "0.5", "2", "0.7"},     // a typed base smaller than the shaft: the limit angle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Db) + " " + c.Df + " " + c.s + " -> " + c.newDb);
        const KeptBell bell = KeptBellFor(Typed(c.Db), Typed(c.Df), Typed(c.s), 60);
        EXPECT_SAME(KeptBellHeight(bell, Typed(c.newDb), Typed(c.Df)), Typed(c.expected));
    }
}

TEST(KeptBellHeight, NeverFlatterThanTheLimitAndUnreadableTextsTakeTheLimit) {
    const KeptBell bell = KeptBellFor(std::nullopt, Typed("1.1"), std::nullopt, 60);
    for (const Extended Db : SweepValues(1.2L, 4, 0.05L).values) {
        CaissonInput in{};
        in.Db = Db;
        in.Df = Typed("1.1");
        in.s = KeptBellHeight(bell, in.Db, in.Df);
        EXPECT_GE(*BellAngleDegrees(in), 60) << static_cast<double>(Db);
        EXPECT_SAME(in.s, RoundedDecimal(in.s, 2));
    }
}

TEST(KeptBellSweep, RowsAreSingleSolvesWithTheirHeight) {
    const auto texts = BelledCaissonTexts();  // Db 2, Df 1, s 0,8: 58°, so the limit's 60° is kept
    const SweepBase base = ParseSweepBase(texts, ',', SweepQuantity::Db);
    ASSERT_TRUE(base.ok());
    const std::vector<Extended> values = SweepValues(1.5L, 3, 0.25L).values;
    SweepOptions options;
    options.keptBell = KeptBellFor(Typed("2"), Typed("1"), Typed("0.8"), 60);
    const SweepResult result = RunSweep(base.input, SweepQuantity::Db, values, SweepCriteria{}, options);
    ASSERT_EQ(result.rows.size(), values.size());
    EXPECT_TRUE(result.bellFollows);
    EXPECT_SAME(result.rows[2].s, Typed("0.87"));  // Db 2
    EXPECT_SAME(result.rows[3].s, Typed("1.09"));  // Db 2,25
    for (const SweepRow& row : result.rows) {
        SCOPED_TRACE(static_cast<double>(row.value));
        EXPECT_SAME(row.s, KeptBellHeight(*options.keptBell, row.value, Typed("1")));
        auto single = texts;
        single[kDb] = TypedText(row.value);
        single[ks] = TypedText(row.s);
        CaissonState state{};
        ASSERT_TRUE(SolveCaisson(single, ',', state));
        EXPECT_SAME(row.Volume, state.solution.Volume);
        EXPECT_SAME(row.SafetyFactor, state.solution.SafetyFactor);
        EXPECT_SAME(row.MaxBaseStress.value, LargerEdgeStress(state.solution).value);
    }
}

TEST(KeptBellSweep, LengthAndFixedHeightLeaveTheTypedHeight) {
    const auto texts = BelledCaissonTexts();
    struct Case {
        SweepQuantity quantity;
        bool keep;
    };
    for (const Case c :
         {Case{SweepQuantity::L, true}, Case{SweepQuantity::Db, false}, Case{SweepQuantity::Df, false}}) {
        const SweepBase base = ParseSweepBase(texts, ',', c.quantity);
        SweepOptions options;
        if (c.keep) {
            options.keptBell = KeptBellFor(Typed("2"), Typed("1"), Typed("0.8"), 60);
        }
        const std::vector<Extended> values = SweepValues(1.5L, 3, 0.5L).values;
        const SweepResult result = RunSweep(base.input, c.quantity, values, SweepCriteria{}, options);
        EXPECT_FALSE(result.bellFollows);
        for (const SweepRow& row : result.rows) {
            EXPECT_SAME(row.s, Typed("0.8"));
        }
    }
}

}  // namespace
