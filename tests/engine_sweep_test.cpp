// The design study: its rows against single solves of the same typed inputs, the criteria on their
// boundaries, long caissons and failing values inside a sweep, the recommendation, the value ranges,
// and the independence of the result from the number of threads.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/sweep.h"
#include "engine/sweep_range.h"
#include "engine_test_inputs.h"
#include "same_bits.h"

namespace {

using C = Criterion;
constexpr Extended kInf = std::numeric_limits<Extended>::infinity();

std::vector<Extended> Range(Extended from, Extended to, Extended step) {
    return SweepValues(from, to, step).values;
}

SweepResult Sweep(const std::array<std::string, 18>& texts, SweepQuantity quantity,
                  const std::vector<Extended>& values, const SweepCriteria& criteria,
                  const SweepOptions& options = {}) {
    const SweepBase base = ParseSweepBase(texts, ',', quantity);
    EXPECT_TRUE(base.ok());
    return RunSweep(base.input, quantity, values, criteria, options);
}

SweepCriteria AllCriteria() {
    SweepCriteria c;
    c.shortCaisson = true;
    c.minSafetyFactor = 3;
    c.allowableStress = 4;
    c.maxTopDisplacementMm = 7;
    c.noUplift = true;
    return c;
}

// ---------------------------------------------------------------------------------------------------
// A row is the single solve of the same typed inputs, bit for bit.

struct EqualityCase {
    const char* name;
    std::vector<std::pair<int, const char*>> changes;  // typed texts that differ from the belled caisson
    SweepQuantity quantity;
    std::vector<Extended> values;
};

void PrintTo(const EqualityCase& c, std::ostream* os) {
    *os << c.name;
}

// What each criterion means, written out from its definition rather than taken from the engine.
std::vector<Criterion> ExpectedFailing(const CaissonState& st, const SweepCriteria& c) {
    const CaissonSolution& s = st.solution;
    std::vector<Criterion> failing;
    if (c.shortCaisson && s.Z > 4) {
        failing.push_back(C::ShortCaisson);
    }
    if (c.minSafetyFactor && s.SafetyFactor < *c.minSafetyFactor) {
        failing.push_back(C::SafetyFactor);
    }
    // The base stresses are two edges: the larger one is judged against Tadm, the smaller for uplift.
    if (c.allowableStress && std::max(s.StressA, s.StressB) / 10000 > 1.3L * *c.allowableStress) {
        failing.push_back(C::BaseStress);
    }
    if (c.maxTopDisplacementMm && std::fabs(s.TopDisplacement) * 1000 > *c.maxTopDisplacementMm) {
        failing.push_back(C::TopDisplacement);
    }
    if (c.noUplift && std::min(s.StressA, s.StressB) < 0) {
        failing.push_back(C::NoUplift);
    }
    return failing;
}

void ExpectSameScan(const std::optional<ScanResult>& row, const ScanResult& single, const char* what) {
    ASSERT_TRUE(row.has_value()) << what;
    EXPECT_SAME(row->value, single.value) << what;
    EXPECT_SAME(row->depth, single.depth) << what;
}

class SweepEqualsSingleSolves : public ::testing::TestWithParam<EqualityCase> {};

TEST_P(SweepEqualsSingleSolves, RowByRow) {
    const EqualityCase& c = GetParam();
    auto texts = BelledCaissonTexts();
    for (const auto& [field, text] : c.changes) {
        texts[field] = text;
    }
    const SweepCriteria criteria = AllCriteria();
    SweepOptions options;
    options.concretePrice = 487.35L;
    options.threads = 2;
    const SweepResult result = Sweep(texts, c.quantity, c.values, criteria, options);
    ASSERT_EQ(result.rows.size(), c.values.size());

    int solved = 0;
    for (std::size_t i = 0; i < c.values.size(); ++i) {
        const SweepRow& row = result.rows[i];
        SCOPED_TRACE("value " + Show(c.values[i]));
        EXPECT_SAME(row.value, c.values[i]);

        auto typed = texts;
        typed[SweepFieldIndex(c.quantity)] = TypedText(c.values[i]);
        ASSERT_TRUE(SameBits(*ParseNumber(typed[SweepFieldIndex(c.quantity)], ','), c.values[i]));
        CaissonState single{};
        if (!SolveCaisson(typed, ',', single)) {
            EXPECT_EQ(row.failure, SweepFailure::Solve);
            continue;
        }
        // What the results window would show for this solution, failing where it would fail.
        std::optional<ScanResult> moment, shear, stress;
        Extended degrees = 0;
        try {
            degrees = RotationDegrees(single);
            if (IsShortCaisson(single)) {
                moment = ScanMaxAbs(single, Profile::Moment);
                shear = ScanMaxAbs(single, Profile::Shear);
                stress = ScanMaxAbs(single, Profile::Stress);
            }
        } catch (const ArithmeticFailure&) {
            EXPECT_EQ(row.failure, SweepFailure::Results);
            continue;
        }
        ASSERT_EQ(row.failure, SweepFailure::None);
        ++solved;
        const CaissonSolution& s = single.solution;
        EXPECT_SAME(row.Z, s.Z);
        EXPECT_SAME(row.SafetyFactor, s.SafetyFactor);
        EXPECT_SAME(row.MaxBaseStress.value, LargerEdgeStress(s).value);
        EXPECT_SAME(row.MinBaseStress.value, SmallerEdgeStress(s).value);
        EXPECT_SAME(row.TopDisplacement, s.TopDisplacement);
        EXPECT_SAME(row.RotationDegrees, degrees);
        EXPECT_SAME(row.Volume, s.Volume);
        ASSERT_TRUE(row.cost.has_value());
        EXPECT_SAME(*row.cost, s.Volume * 487.35L);
        if (IsShortCaisson(single)) {
            ExpectSameScan(row.maxMoment, *moment, "moment");
            ExpectSameScan(row.maxShear, *shear, "shear");
            ExpectSameScan(row.maxStress, *stress, "stress");
        } else {
            EXPECT_FALSE(row.maxMoment || row.maxShear || row.maxStress) << "profiles of a long caisson";
        }
        EXPECT_EQ(row.failing, ExpectedFailing(single, criteria));
        EXPECT_EQ(row.passes, row.failing.empty());
    }
    EXPECT_GT(solved, 0) << "a case that solves nothing compares nothing";
}

const EqualityCase kEqualityCases[] = {
    {"L across Z = 4", {}, SweepQuantity::L, Range(3, 12, 0.25L)},
    {"Df from narrow to wide", {}, SweepQuantity::Df, Range(0.5L, 3, 0.125L)},
    {"Db from below the shaft to wide", {}, SweepQuantity::Db, Range(0.5L, 3, 0.1L)},
    {"Db through zero and negative", {}, SweepQuantity::Db, Range(-1, 1, 0.5L)},
    {"reversed loads, deep water table, clay",
     {{kH, "-8000"}, {kM, "-15000"}, {kN, "40000"}, {kYs, "8"}, {kKa, "0,5"}, {kKp, "2"}},
     SweepQuantity::L,
     Range(2, 9, 0.5L)},
    {"uplift at the base edge until the base is wide",
     {{kN, "0"}, {kPv, "0"}, {kM, "30000"}},
     SweepQuantity::Db,
     Range(1, 4.5L, 0.25L)},
    {"values out of order and repeated", {}, SweepQuantity::L, {7.3L, 4.1L, 7.3L, 0, 5.55L, -2}},
    // Kh so large that Kh / L leaves the extended range for a tiny L: the solve succeeds, the scans fail.
    {"scans fail inside the sweep", {{kKh, "1e4900"}}, SweepQuantity::L, {6, 1e-100L, 0, 5}},
};

INSTANTIATE_TEST_SUITE_P(Inputs, SweepEqualsSingleSolves, ::testing::ValuesIn(kEqualityCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) {
                                     ch = '_';
                                 }
                             }
                             return name;
                         });

// ---------------------------------------------------------------------------------------------------
// Each criterion on its boundary: exactly equal passes, one unit in the last place worse fails.

// The largest StressA whose value in kgf/cm² does not exceed 1,3 × tadm.
Extended StressAOnBoundary(Extended tadm) {
    const Extended limit = 1.3L * tadm;
    Extended s = limit * 10000;
    while (s / 10000 > limit) {
        s = std::nextafter(s, Extended(0));
    }
    while (std::nextafter(s, kInf) / 10000 <= limit) {
        s = std::nextafter(s, kInf);
    }
    return s;
}

struct BoundaryCase {
    const char* name;
    Criterion criterion;
    std::function<void(SweepCriteria&)> ask;
    std::function<void(CaissonSolution&, bool worse)> set;
};

TEST(SweepCriteria, EachOnItsBoundary) {
    const Extended tadm = 4.25L;
    const Extended stressA = StressAOnBoundary(tadm);
    ASSERT_EQ(stressA / 10000, 1.3L * tadm) << "the boundary must be reachable exactly";
    const BoundaryCase cases[] = {
        {"Z = 4", C::ShortCaisson, [](SweepCriteria& c) { c.shortCaisson = true; },
         [](CaissonSolution& s, bool worse) { s.Z = worse ? std::nextafter(4.0L, kInf) : 4.0L; }},
        {"safety factor = minimum", C::SafetyFactor, [](SweepCriteria& c) { c.minSafetyFactor = 1.5L; },
         [](CaissonSolution& s, bool worse) {
             s.SafetyFactor = worse ? std::nextafter(1.5L, Extended(0)) : 1.5L;
         }},
        {"base stress = 1,3 Tadm", C::BaseStress, [&](SweepCriteria& c) { c.allowableStress = tadm; },
         [&](CaissonSolution& s, bool worse) {
             s.StressA = worse ? std::nextafter(stressA, kInf) : stressA;
         }},
        // 3/128 m is exact, and so is 23,4375 mm.
        {"displacement = limit", C::TopDisplacement,
         [](SweepCriteria& c) { c.maxTopDisplacementMm = 23.4375L; },
         [](CaissonSolution& s, bool worse) {
             s.TopDisplacement = worse ? std::nextafter(0.0234375L, kInf) : 0.0234375L;
         }},
        {"displacement against the load = limit", C::TopDisplacement,
         [](SweepCriteria& c) { c.maxTopDisplacementMm = 23.4375L; },
         [](CaissonSolution& s, bool worse) {
             s.TopDisplacement = worse ? std::nextafter(-0.0234375L, -kInf) : -0.0234375L;
         }},
        {"stress at b = 0", C::NoUplift, [](SweepCriteria& c) { c.noUplift = true; },
         [](CaissonSolution& s, bool worse) { s.StressB = worse ? std::nextafter(0.0L, -kInf) : 0.0L; }},
    };
    for (const BoundaryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A solution that passes every criterion with room to spare, then one quantity moved to its limit.
        CaissonState state = SolvedBelledCaisson();
        SweepCriteria criteria;
        c.ask(criteria);
        ASSERT_TRUE(FailingCriteria(state, criteria).empty());
        c.set(state.solution, false);
        EXPECT_TRUE(FailingCriteria(state, criteria).empty()) << "exactly on the limit";
        c.set(state.solution, true);
        EXPECT_EQ(FailingCriteria(state, criteria), std::vector<Criterion>{c.criterion}) << "one ulp beyond";
    }
}

TEST(SweepCriteria, BaseStressAgreesWithTheNotableValuesTest) {
    // The table says "Aumente Base" only when StressA / 10000 > 1,3 × Tadm.
    CaissonState state = SolvedBelledCaisson();
    const Extended tadm = 4.25L;
    state.solution.StressA = StressAOnBoundary(tadm);
    EXPECT_TRUE(BaseStressWithinAllowable(state, tadm));
    state.solution.StressA = std::nextafter(state.solution.StressA, kInf);
    EXPECT_FALSE(BaseStressWithinAllowable(state, tadm));
    // An allowable stress whose 1,3-fold leaves the extended range fails like the table's test does.
    EXPECT_THROW(BaseStressWithinAllowable(state, std::numeric_limits<Extended>::max()), ArithmeticFailure);
}

// The same boundaries reached by real rows: limits set to a row's own values.
TEST(SweepCriteria, BoundariesOfRealRows) {
    const auto texts = BelledCaissonTexts();
    const std::vector<Extended> values = {4.5L, 6, 7.25L};
    const SweepResult plain = Sweep(texts, SweepQuantity::L, values, {});
    for (std::size_t i = 0; i < values.size(); ++i) {
        const SweepRow& r = plain.rows[i];
        ASSERT_EQ(r.failure, SweepFailure::None);
        SCOPED_TRACE("L = " + Show(r.value));
        auto failingWith = [&](const SweepCriteria& criteria) {
            return Sweep(texts, SweepQuantity::L, {values[i]}, criteria).rows[0].failing;
        };
        SweepCriteria c;
        c.minSafetyFactor = r.SafetyFactor;
        EXPECT_TRUE(failingWith(c).empty());
        c.minSafetyFactor = std::nextafter(r.SafetyFactor, kInf);
        EXPECT_EQ(failingWith(c), std::vector<Criterion>{C::SafetyFactor});

        c = {};
        c.maxTopDisplacementMm = std::fabs(r.TopDisplacement) * 1000;
        EXPECT_TRUE(failingWith(c).empty());
        c.maxTopDisplacementMm = std::nextafter(*c.maxTopDisplacementMm, Extended(0));
        EXPECT_EQ(failingWith(c), std::vector<Criterion>{C::TopDisplacement});

        // The smallest Tadm the row's stress allows, and the one below it.
        c = {};
        const Extended larger = r.MaxBaseStress.value;
        Extended tadm = (larger / 10000) / 1.3L;
        while (1.3L * tadm < larger / 10000) {
            tadm = std::nextafter(tadm, kInf);
        }
        while (1.3L * std::nextafter(tadm, Extended(0)) >= larger / 10000) {
            tadm = std::nextafter(tadm, Extended(0));
        }
        c.allowableStress = tadm;
        EXPECT_TRUE(failingWith(c).empty());
        c.allowableStress = std::nextafter(tadm, Extended(0));
        EXPECT_EQ(failingWith(c), std::vector<Criterion>{C::BaseStress});
    }
}

// ---------------------------------------------------------------------------------------------------
// Long caissons, failing values, nothing passing.

TEST(Sweep, CrossingZFour) {
    const auto texts = BelledCaissonTexts();
    const Extended fourT = 4 * SolvedBelledCaisson().solution.StiffnessFactor;  // exact: L / T is exactly 4
    const Extended up = std::nextafter(fourT, kInf);
    // Longest first: the rows keep the order of the values.
    const std::vector<Extended> values = {12, up, fourT, std::nextafter(fourT, Extended(0)), 9};
    SweepCriteria criteria;
    criteria.shortCaisson = true;
    const SweepResult result = Sweep(texts, SweepQuantity::L, values, criteria);
    ASSERT_EQ(result.rows.size(), values.size());
    const bool longCaisson[] = {true, true, false, false, false};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const SweepRow& row = result.rows[i];
        SCOPED_TRACE("L = " + Show(row.value));
        EXPECT_SAME(row.value, values[i]);
        ASSERT_EQ(row.failure, SweepFailure::None);
        EXPECT_EQ(row.Z > 4, longCaisson[i]);
        EXPECT_GT(row.SafetyFactor, 0);  // the solution's values are there either way
        EXPECT_GT(row.Volume, 0);
        if (longCaisson[i]) {
            EXPECT_EQ(row.failing, std::vector<Criterion>{C::ShortCaisson});
            EXPECT_FALSE(row.passes);
            EXPECT_FALSE(row.maxMoment || row.maxShear || row.maxStress);
        } else {
            EXPECT_TRUE(row.passes);
            ASSERT_TRUE(row.maxMoment.has_value());
            EXPECT_GT(row.maxMoment->value, 0);
            EXPECT_GT(row.maxMoment->depth, 0);
            EXPECT_LE(row.maxMoment->depth, row.value);
        }
    }
    EXPECT_EQ(result.rows[2].Z, 4.0L);
    EXPECT_EQ(result.recommended, std::optional<std::size_t>(4));  // L = 9, the shortest that passes
    EXPECT_TRUE(result.failingEverywhere.empty());

    // Without the short-caisson test a long caisson passes on its other criteria.
    const SweepResult unchecked = Sweep(texts, SweepQuantity::L, values, {});
    EXPECT_TRUE(unchecked.rows[0].passes);
    EXPECT_FALSE(unchecked.rows[0].maxMoment.has_value());
}

TEST(Sweep, FailingValuesInsideASweep) {
    auto texts = BelledCaissonTexts();
    texts[kKh] = "1e4900";
    SweepOptions options;
    options.concretePrice = 500;
    const std::vector<Extended> values = {6, 0, 1e-100L, std::numeric_limits<Extended>::quiet_NaN(), 5};
    const SweepResult result = Sweep(texts, SweepQuantity::L, values, AllCriteria(), options);
    const SweepFailure expected[] = {SweepFailure::None, SweepFailure::Solve, SweepFailure::Results,
                                     SweepFailure::Solve, SweepFailure::None};
    ASSERT_EQ(result.rows.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const SweepRow& row = result.rows[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(row.failure, expected[i]);
        if (row.failure != SweepFailure::None) {
            EXPECT_FALSE(row.passes);
            EXPECT_TRUE(row.failing.empty());
            EXPECT_EQ(row.Volume, 0);
            EXPECT_EQ(row.SafetyFactor, 0);
            EXPECT_FALSE(row.cost || row.maxMoment);
        } else {
            EXPECT_TRUE(row.cost.has_value());
            EXPECT_TRUE(row.maxMoment.has_value());
        }
    }
}

TEST(Sweep, NothingPassesSaysWhichCriterionFailsEverywhere) {
    const auto texts = BelledCaissonTexts();
    std::vector<Extended> values = Range(3, 10, 0.5L);
    values.push_back(0);  // a value that does not solve does not hide a criterion failing everywhere
    SweepCriteria criteria;
    criteria.shortCaisson = true;       // every value is short
    criteria.minSafetyFactor = 20;      // no value comes near
    criteria.maxTopDisplacementMm = 6;  // met by the longer shafts only
    criteria.noUplift = true;           // met everywhere
    const SweepResult result = Sweep(texts, SweepQuantity::L, values, criteria);
    EXPECT_FALSE(result.recommended.has_value());
    EXPECT_EQ(result.failingEverywhere, std::vector<Criterion>{C::SafetyFactor});
    const auto failsDisplacement = [](const SweepRow& row) {
        return std::find(row.failing.begin(), row.failing.end(), C::TopDisplacement) != row.failing.end();
    };
    EXPECT_TRUE(std::any_of(result.rows.begin(), result.rows.end(), failsDisplacement));
    EXPECT_FALSE(std::all_of(result.rows.begin(), result.rows.end() - 1, failsDisplacement));

    // Two criteria failing everywhere are both named, in their fixed order.
    criteria.allowableStress = 1;
    EXPECT_EQ(Sweep(texts, SweepQuantity::L, values, criteria).failingEverywhere,
              (std::vector<Criterion>{C::SafetyFactor, C::BaseStress}));

    // When no value solves there is nothing to blame on a criterion.
    const SweepResult none = Sweep(texts, SweepQuantity::Db, {0, 0}, criteria);
    EXPECT_FALSE(none.recommended.has_value());
    EXPECT_TRUE(none.failingEverywhere.empty());
}

// ---------------------------------------------------------------------------------------------------
// The recommendation.

TEST(Sweep, RecommendsThePassingValueWithTheSmallestVolume) {
    const auto texts = BelledCaissonTexts();
    SweepCriteria criteria;
    criteria.minSafetyFactor = 3.5L;  // L = 5 gives 3,15, L = 6 gives 3,66
    const SweepResult result = Sweep(texts, SweepQuantity::L, {9, 5, 7, 6, 4}, criteria);
    ASSERT_EQ(result.recommended, std::optional<std::size_t>(3));
    EXPECT_EQ(result.rows[3].value, 6);
    EXPECT_FALSE(result.rows[1].passes);
    EXPECT_LT(result.rows[1].Volume, result.rows[3].Volume);  // smaller, but failing

    // Varying Db the volume still decides, not the value's position.
    criteria = {};
    criteria.allowableStress = 3.5L;  // 4,55 kgf/cm² at edge a: Db = 2 gives 5,05, Db = 2,5 gives 3,72
    const SweepResult base = Sweep(texts, SweepQuantity::Db, {3, 2.5L, 2, 2.75L}, criteria);
    ASSERT_EQ(base.recommended, std::optional<std::size_t>(1));
    EXPECT_FALSE(base.rows[2].passes);
}

TEST(Sweep, EqualVolumesRecommendTheSmallerValue) {
    // Two lengths one unit in the last place apart whose volumes round to the same extended value.
    auto texts = BelledCaissonTexts();
    const SweepBase base = ParseSweepBase(texts, ',', SweepQuantity::L);
    ASSERT_TRUE(base.ok());
    Extended shorter = 6;
    CaissonState a{}, b{};
    bool found = false;
    for (int k = 0; k < 256 && !found; ++k) {
        CaissonInput in = base.input;
        in.L = shorter;
        ASSERT_TRUE(SolveParsedCaisson(in, a));
        in.L = std::nextafter(shorter, kInf);
        ASSERT_TRUE(SolveParsedCaisson(in, b));
        found = a.solution.Volume == b.solution.Volume;
        if (!found) {
            shorter = std::nextafter(shorter, kInf);
        }
    }
    ASSERT_TRUE(found);
    const Extended longer = std::nextafter(shorter, kInf);
    SweepCriteria criteria;
    criteria.minSafetyFactor = 3.5L;
    // The longer first; a smaller volume that fails; a larger one that passes.
    const SweepResult result = Sweep(texts, SweepQuantity::L, {longer, 5, shorter, 8}, criteria);
    EXPECT_SAME(result.rows[0].Volume, result.rows[2].Volume);
    EXPECT_TRUE(result.rows[0].passes && result.rows[2].passes);
    EXPECT_EQ(result.recommended, std::optional<std::size_t>(2));
}

// ---------------------------------------------------------------------------------------------------
// Threads and the program's own solution.

using Figure = std::function<Extended(const SweepRow&)>;
Extended MaxBase(const SweepRow& r) {
    return r.MaxBaseStress.value;
}
Extended MinBase(const SweepRow& r) {
    return r.MinBaseStress.value;
}

void ExpectSameRows(const SweepResult& a, const SweepResult& b) {
    ASSERT_EQ(a.rows.size(), b.rows.size());
    for (std::size_t i = 0; i < a.rows.size(); ++i) {
        const SweepRow& x = a.rows[i];
        const SweepRow& y = b.rows[i];
        SCOPED_TRACE(i);
        EXPECT_SAME(x.value, y.value);
        EXPECT_EQ(x.failure, y.failure);
        for (auto field : {&SweepRow::Z, &SweepRow::SafetyFactor, &SweepRow::TopDisplacement,
                           &SweepRow::RotationDegrees, &SweepRow::Volume}) {
            EXPECT_SAME(x.*field, y.*field);
        }
        EXPECT_SAME(MaxBase(x), MaxBase(y));
        EXPECT_SAME(MinBase(x), MinBase(y));
        for (auto scan : {&SweepRow::maxMoment, &SweepRow::maxShear, &SweepRow::maxStress}) {
            ASSERT_EQ((x.*scan).has_value(), (y.*scan).has_value());
            if ((x.*scan).has_value()) {
                EXPECT_SAME((x.*scan)->value, (y.*scan)->value);
                EXPECT_SAME((x.*scan)->depth, (y.*scan)->depth);
            }
        }
        ASSERT_EQ(x.cost.has_value(), y.cost.has_value());
        if (x.cost) {
            EXPECT_SAME(*x.cost, *y.cost);
        }
        EXPECT_EQ(x.passes, y.passes);
        EXPECT_EQ(x.failing, y.failing);
    }
    EXPECT_EQ(a.recommended, b.recommended);
    EXPECT_EQ(a.failingEverywhere, b.failingEverywhere);
}

TEST(Sweep, ThreadCountChangesNothing) {
    const auto texts = BelledCaissonTexts();
    // Short and long caissons (uneven work) and values that fail, in a count no chunk size divides.
    std::vector<Extended> values = Range(0.5L, 14, 0.375L);
    values.insert(values.begin() + 5, 0);
    values.push_back(-3);
    SweepOptions options;
    options.concretePrice = 612.5L;
    options.threads = 1;
    const SweepResult one = Sweep(texts, SweepQuantity::L, values, AllCriteria(), options);
    for (unsigned threads : {2u, 3u, 0u, 64u}) {
        SCOPED_TRACE(threads);
        options.threads = threads;
        ExpectSameRows(one, Sweep(texts, SweepQuantity::L, values, AllCriteria(), options));
    }
    EXPECT_TRUE(Sweep(texts, SweepQuantity::L, {}, AllCriteria(), options).rows.empty());
}

// A sweep whose answer is no longer wanted stops between values instead of running to its end.
TEST(Sweep, StopsWhenCancelled) {
    const auto texts = BelledCaissonTexts();
    const std::vector<Extended> values = Range(3, 9, 0.25L);
    std::atomic<bool> cancel{false};
    SweepOptions options;
    options.cancel = &cancel;
    const SweepResult whole = Sweep(texts, SweepQuantity::L, values, AllCriteria(), options);
    EXPECT_FALSE(whole.cancelled);
    ASSERT_TRUE(whole.recommended);
    cancel = true;
    for (unsigned threads : {1u, 2u}) {
        options.threads = threads;
        const SweepResult stopped = Sweep(texts, SweepQuantity::L, values, AllCriteria(), options);
        EXPECT_TRUE(stopped.cancelled);
        EXPECT_FALSE(stopped.recommended);
        EXPECT_TRUE(std::none_of(stopped.rows.begin(), stopped.rows.end(),
                                 [](const SweepRow& row) { return row.Volume != 0; }));
    }
}

// The decimals that write every value of a sweep exactly, for the study to show them with.
TEST(Sweep, KnowsTheDecimalsOfItsValues) {
    const auto texts = BelledCaissonTexts();
    const struct {
        std::vector<Extended> values;
        unsigned decimals;
    } cases[] = {
        {{3, 4, 5}, 0},
        {Range(0.4L, 1.2L, 0.05L), 2},
        {{*ParseNumber("1", ','), *ParseNumber("1,333", ','), *ParseNumber("1,5", ',')}, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sweep(texts, SweepQuantity::Df, c.values, AllCriteria()).valueDecimals, c.decimals);
    }
}

TEST(Sweep, LeavesTheProgramsSolutionAlone) {
    auto texts = BelledCaissonTexts();
    texts[kL] = "5,5";
    ASSERT_TRUE(SolveCaisson(texts, ','));  // into CurrentCaisson()
    const CaissonState before = CurrentCaisson();
    SweepOptions options;
    options.threads = 2;
    Sweep(BelledCaissonTexts(), SweepQuantity::Df, Range(0.5L, 2, 0.25L), AllCriteria(), options);
    const Extended* now = &CurrentCaisson().input.Ka;
    const Extended* then = &before.input.Ka;
    for (std::size_t i = 0; i < sizeof(CaissonState) / sizeof(Extended); ++i) {
        EXPECT_SAME(now[i], then[i]) << "field " << i;
    }
}

// ---------------------------------------------------------------------------------------------------
// Load cases: a value passes only when every case passes it, and each figure is the governing case's.

struct StudiedCase {
    const char* name;
    Extended H, M, N;
    std::vector<Extended> fails;  // the values this case alone fails, pinned so the table keeps its point
};

// The belled caisson with L from 3 to 7 m: each case fails values no other case fails.
const StudiedCase kStudiedCases[] = {
    {"ELU-1: the top moves too far at 5 m", 5000, 2000, 100000, {5}},
    {"ELU-2: uplift at 3 m", 0, 14000, 20000, {3}},
    {"ELU-3: the base is overloaded from 4 to 5,5 m", 5000, 2000, 186000, {4, 4.5L, 5, 5.5L}},
    {"W: reversed, passes everywhere", -3000, -2000, 100000, {}},
};

SweepCriteria CaseCriteria() {
    SweepCriteria c;
    c.shortCaisson = true;
    c.minSafetyFactor = 1.5L;
    c.allowableStress = 6;
    c.maxTopDisplacementMm = 6.9L;
    c.noUplift = true;
    return c;
}

// The worst of the single-case rows, written out from what each column means: the first case wins ties.
template <typename Worse>
std::size_t Governing(const std::vector<SweepRow>& singles, Figure figure, Worse worse) {
    std::size_t governing = 0;
    for (std::size_t i = 1; i < singles.size(); ++i) {
        if (worse(figure(singles[i]), figure(singles[governing]))) {
            governing = i;
        }
    }
    return governing;
}

TEST(SweepOverLoadCases, PassesOnlyWhatEveryCasePassesAndShowsTheGoverningCasesFigures) {
    const SweepBase base = ParseSweepBase(BelledCaissonTexts(), ',', SweepQuantity::L);
    const std::vector<Extended> values = Range(3, 7, 0.5L);
    SweepOptions options;
    options.concretePrice = 450;
    std::vector<SweepLoads> loads;
    std::vector<SweepResult> singles;
    for (const StudiedCase& c : kStudiedCases) {
        SCOPED_TRACE(c.name);
        loads.push_back({c.H, c.M, c.N});
        CaissonInput input = base.input;
        input.H = c.H;
        input.M = c.M;
        input.N = c.N;
        singles.push_back(RunSweep(input, SweepQuantity::L, values, CaseCriteria(), options));
        std::vector<Extended> fails;
        for (const SweepRow& row : singles.back().rows) {
            ASSERT_EQ(row.failure, SweepFailure::None);
            if (!row.passes) {
                fails.push_back(row.value);
            }
        }
        EXPECT_EQ(fails, c.fails);
    }

    for (unsigned threads : {1u, 3u}) {
        SCOPED_TRACE(threads);
        options.threads = threads;
        const SweepResult result =
            RunSweep(base.input, loads, SweepQuantity::L, values, CaseCriteria(), options);
        ASSERT_EQ(result.rows.size(), values.size());
        for (std::size_t v = 0; v < values.size(); ++v) {
            SCOPED_TRACE("L = " + Show(values[v]));
            const SweepRow& row = result.rows[v];
            std::vector<SweepRow> single;
            std::vector<Criterion> failing;
            for (const SweepResult& s : singles) {
                single.push_back(s.rows[v]);
                failing.insert(failing.end(), s.rows[v].failing.begin(), s.rows[v].failing.end());
            }
            std::sort(failing.begin(), failing.end());
            failing.erase(std::unique(failing.begin(), failing.end()), failing.end());
            ASSERT_EQ(row.failure, SweepFailure::None);
            EXPECT_SAME(row.value, values[v]);
            EXPECT_EQ(row.failing, failing);
            EXPECT_EQ(row.passes,
                      std::all_of(single.begin(), single.end(), [](const SweepRow& r) { return r.passes; }));

            const auto less = [](Extended a, Extended b) { return a < b; };
            const auto more = [](Extended a, Extended b) { return a > b; };
            const auto larger = [](Extended a, Extended b) { return std::fabs(a) > std::fabs(b); };
            const struct {
                const char* what;
                Figure figure;
                std::size_t governing, expected;
            } figures[] = {
                {"safety factor", &SweepRow::SafetyFactor, row.governing.SafetyFactor,
                 Governing(single, &SweepRow::SafetyFactor, less)},
                {"larger edge stress", MaxBase, row.governing.MaxBaseStress,
                 Governing(single, MaxBase, more)},
                {"smaller edge stress", MinBase, row.governing.MinBaseStress,
                 Governing(single, MinBase, less)},
                {"top displacement", &SweepRow::TopDisplacement, row.governing.TopDisplacement,
                 Governing(single, &SweepRow::TopDisplacement, larger)},
                {"rotation", &SweepRow::RotationDegrees, row.governing.RotationDegrees,
                 Governing(single, &SweepRow::RotationDegrees, larger)},
                {"Z", &SweepRow::Z, row.governing.Z, 0},
                {"volume", &SweepRow::Volume, 0, 0},
            };
            for (const auto& f : figures) {
                SCOPED_TRACE(f.what);
                EXPECT_EQ(f.governing, f.expected);
                EXPECT_SAME(f.figure(row), f.figure(single[f.expected]));
            }
            std::size_t moment = 0;
            for (std::size_t i = 1; i < single.size(); ++i) {
                if (std::fabs(single[i].maxMoment->value) > std::fabs(single[moment].maxMoment->value)) {
                    moment = i;
                }
            }
            EXPECT_EQ(row.governing.maxMoment, moment);
            ExpectSameScan(row.maxMoment, *single[moment].maxMoment, "moment");
            ASSERT_TRUE(row.cost);
            EXPECT_SAME(*row.cost, *single[0].cost);
            // The case a verdict names fails the criterion itself.
            for (const Criterion c : row.failing) {
                const auto& named = single[FailingCase(row, c)].failing;
                EXPECT_NE(std::find(named.begin(), named.end(), c), named.end()) << int(c);
            }
        }
        // 3 m fails ELU-2 and 4 to 5,5 m fail ELU-3: the smallest value every case passes is 3,5 m, where
        // ELU-1 alone would have taken 3 m.
        ASSERT_TRUE(result.recommended);
        EXPECT_SAME(result.rows[*result.recommended].value, 3.5L);
        ASSERT_TRUE(singles[0].recommended);
        EXPECT_SAME(singles[0].rows[*singles[0].recommended].value, 3);
        EXPECT_EQ(FailingCase(result.rows[0], Criterion::NoUplift), 1u);
        EXPECT_EQ(FailingCase(result.rows[2], Criterion::BaseStress), 2u);
    }
}

// A case that does not solve fails the value and is the one named; the cases before it do not hide it.
TEST(SweepOverLoadCases, AFailingCaseFailsTheValueAndIsNamed) {
    const SweepBase base = ParseSweepBase(BelledCaissonTexts(), ',', SweepQuantity::L);
    const std::vector<SweepLoads> loads = {{5000, 2000, 100000}, {5000, 2000, 100000}, {1e4930L, 0, 0}};
    const std::vector<Extended> values = {4, 6};
    const SweepResult result = RunSweep(base.input, loads, SweepQuantity::L, values, CaseCriteria());
    for (const SweepRow& row : result.rows) {
        EXPECT_EQ(row.failure, SweepFailure::Solve);
        EXPECT_EQ(row.failureCase, 2u);
        EXPECT_FALSE(row.passes);
    }
    EXPECT_FALSE(result.recommended);
}

// Cases with equal figures: the first governs, so a study of one case repeated is that case's study.
TEST(SweepOverLoadCases, RepeatedCasesAreTheOneCase) {
    const SweepBase base = ParseSweepBase(BelledCaissonTexts(), ',', SweepQuantity::L);
    const SweepLoads own{base.input.H, base.input.M, base.input.N};
    const std::vector<Extended> values = Range(3, 12, 0.75L);
    const SweepResult one = RunSweep(base.input, SweepQuantity::L, values, AllCriteria());
    const SweepResult three =
        RunSweep(base.input, std::vector<SweepLoads>(3, own), SweepQuantity::L, values, AllCriteria());
    ExpectSameRows(one, three);
    for (const SweepRow& row : three.rows) {
        EXPECT_EQ(row.governing, SweepGoverning{});
    }
}

TEST(SweepOverLoadCases, ParsesEveryCasesLoadsOrNamesTheFirstThatDoesNot) {
    const std::vector<CaseLoads> good = {{"5000", "2000", "100000"}, {"-1,5", "0", "2e3"}};
    const SweepCases parsed = ParseSweepCases(good, ',');
    ASSERT_TRUE(parsed.ok());
    ASSERT_EQ(parsed.loads.size(), 2u);
    EXPECT_SAME(parsed.loads[1].H, -1.5L);
    EXPECT_SAME(parsed.loads[1].N, 2000);
    const std::vector<CaseLoads> bad = {{"1", "2", "3"}, {"1", "x", "3"}, {"", "2", "3"}};
    EXPECT_EQ(ParseSweepCases(bad, ',').badCase, 1u);
}

// ---------------------------------------------------------------------------------------------------
// The typed inputs a study starts from.

TEST(SweepBase, ParsesEveryTextButTheVariedOne) {
    const struct {
        SweepQuantity quantity;
        std::size_t index;
    } quantities[] = {{SweepQuantity::L, kL}, {SweepQuantity::Db, kDb}, {SweepQuantity::Df, kDf}};
    for (const auto& q : quantities) {
        EXPECT_EQ(SweepFieldIndex(q.quantity), q.index);
        auto texts = BelledCaissonTexts();
        texts[q.index] = "";  // the sweep supplies it
        const SweepBase base = ParseSweepBase(texts, ',', q.quantity);
        ASSERT_TRUE(base.ok());
        const Extended* got = &base.input.Ka;
        for (std::size_t i = 0; i < 18; ++i) {
            EXPECT_SAME(got[i], i == q.index ? Extended(0) : *ParseNumber(texts[i], ','));
        }
        texts[kE] = "2.1e9";  // a point where the separator is a comma
        texts[kN] = "x";
        EXPECT_EQ(ParseSweepBase(texts, ',', q.quantity).badField, std::optional<std::size_t>(kE));
    }
}

// ---------------------------------------------------------------------------------------------------
// The values of a from, to, step range.

TEST(SweepValues, IncludeTheEndWithinRounding) {
    const struct {
        Extended from, to, step;
        std::size_t count;
        Extended last;
    } cases[] = {
        {0.1L, 0.3L, 0.1L, 3, 0.3L},               // (0,3 − 0,1) / 0,1 is just under 2
        {0.1L, 0.2L, 0.01L, 11, 0.2L},             // 0,1 + 10 · 0,01 falls one unit short of 0,2
        {0.1L, 0.21L, 0.01L, 12, 0.21L},           // 0,1 + 11 · 0,01 lands one unit beyond 0,21
        {3, 12, 0.5L, 19, 12},                     // exact
        {1, 2, 0.3L, 4, 1.9L},                     // 2 is off the grid: the last value below it
        {2, 2, 0.1L, 1, 2},                        // one value
        {2.375L, 7.125L, 4.75L / 50, 51, 7.125L},  // 50 % to 150 % of 4,75 in 50 steps
        {-1.2L, 1.2L, 0.4L, 7, 1.2L},
        {0, 9999, 1, kMaxSweepValues, 9999},  // the most values allowed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Show(c.from) + " to " + Show(c.to) + " by " + Show(c.step));
        const SweepRange range = SweepValues(c.from, c.to, c.step);
        ASSERT_EQ(range.error, SweepRangeError::None);
        ASSERT_EQ(range.values.size(), c.count);
        EXPECT_SAME(range.values.front(), c.from);
        EXPECT_SAME(range.values.back(), c.last);
        for (std::size_t i = 1; i < range.values.size(); ++i) {
            // No drifting running sum: each value a step above the one before, to within rounding.
            EXPECT_NEAR(double(range.values[i] - range.values[i - 1]), double(c.step),
                        1e-12 * double(c.step));
        }
    }
}

// The decimal from + i·step in exact integer arithmetic: `text` scaled by 10^decimals.
long long Scaled(const std::string& text, unsigned decimals) {
    const std::size_t comma = text.find(',');
    std::string digits = text.substr(0, comma);
    std::string fraction = comma == std::string::npos ? std::string() : text.substr(comma + 1);
    fraction.resize(decimals, '0');
    return std::stoll(digits + fraction);
}

std::string Decimal(long long scaled, unsigned decimals) {
    std::string text = std::to_string(scaled < 0 ? -scaled : scaled);
    if (text.size() <= decimals) {
        text.insert(0, decimals + 1 - text.size(), '0');
    }
    if (decimals > 0) {
        text.insert(text.size() - decimals, ",");
    }
    return (scaled < 0 ? "-" : "") + text;
}

// Every value is the decimal that from and step make, as typing it would give: what the study shows
// for a value is then exactly the value it checked.
TEST(SweepValues, EachValueIsTheDecimalFromAndStepMake) {
    const struct {
        const char *from, *to, *step;
        unsigned decimals;
        std::size_t count;
    } cases[] = {
        {"0,4", "1,2", "0,05", 2, 17},   // the default range of a shaft of 0,8 m
        {"1", "2", "0,333", 3, 4},       // 1,999: the typed step needs three decimals
        {"0,1", "0,3", "0,1", 1, 3},     //
        {"3", "9", "0,25", 2, 25},       // the default range of a length of 6 m
        {"-1,2", "1,2", "0,4", 1, 7},    //
        {"2,5", "7,5", "0,125", 3, 41},  //
        {"0,35", "1,95", "0,05", 2, 33},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to + " by " + c.step);
        const SweepRange range =
            SweepValues(*ParseNumber(c.from, ','), *ParseNumber(c.to, ','), *ParseNumber(c.step, ','));
        ASSERT_EQ(range.error, SweepRangeError::None);
        EXPECT_EQ(range.decimals, c.decimals);
        ASSERT_EQ(range.values.size(), c.count);
        const long long from = Scaled(c.from, c.decimals), step = Scaled(c.step, c.decimals);
        for (std::size_t i = 0; i < range.values.size(); ++i) {
            const std::string expected = Decimal(from + (long long)i * step, c.decimals);
            EXPECT_SAME(range.values[i], *ParseNumber(expected, ',')) << expected;
            std::string shown = DecimalText(range.values[i], c.decimals);
            std::replace(shown.begin(), shown.end(), '.', ',');
            EXPECT_EQ(shown, expected);
        }
    }
}

TEST(SweepValues, DecimalsNeededToReadBackExactly) {
    const struct {
        const char* typed;
        unsigned decimals;
    } cases[] = {{"3", 0}, {"0,45", 2}, {"0,333", 3}, {"-2,5", 1}, {"1e-12", 12}, {"12345,125", 3}, {"0", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(DecimalsNeeded(*ParseNumber(c.typed, ',')), c.decimals);
    }
    EXPECT_EQ(DecimalsNeeded(1.0L / 3), kMaxSweepDecimals);  // no decimal reads back as a third
    EXPECT_EQ(DecimalText(-0.0001L, 2), "0.00");             // no sign on a value that rounds to zero
    EXPECT_EQ(DecimalText(1234.5L, 3), "1234.500");
}

TEST(SweepValues, RefuseRangesThatCannotBeWalked) {
    constexpr Extended kMax = std::numeric_limits<Extended>::max();
    const struct {
        Extended from, to, step;
        SweepRangeError error;
    } cases[] = {
        {1, 2, 0, SweepRangeError::StepNotPositive},
        {1, 2, -0.1L, SweepRangeError::StepNotPositive},
        {1, 2, std::numeric_limits<Extended>::quiet_NaN(), SweepRangeError::NotFinite},
        {1, kInf, 1, SweepRangeError::NotFinite},
        {2, 1, 0.1L, SweepRangeError::EndBeforeStart},
        {0, 10000, 1, SweepRangeError::TooManyValues},           // one more than allowed
        {0, 1, 1e-5L, SweepRangeError::TooManyValues},           // a slip of the step
        {-kMax, kMax, 1, SweepRangeError::TooManyValues},        // to − from overflows
        {1e20L, 1e20L + 100, 1, SweepRangeError::StepTooSmall},  // from + step rounds back to from
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Show(c.from) + " to " + Show(c.to) + " by " + Show(c.step));
        const SweepRange range = SweepValues(c.from, c.to, c.step);
        EXPECT_EQ(range.error, c.error);
        EXPECT_TRUE(range.values.empty());
    }
    EXPECT_EQ(SweepValues(0, 20, 1, 20).error, SweepRangeError::TooManyValues);
    EXPECT_EQ(SweepValues(0, 19, 1, 20).values.size(), 20u);
}

}  // namespace
