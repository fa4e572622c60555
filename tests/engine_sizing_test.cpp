// Sizing a building's caissons: the grid of candidates, the search against an exhaustive one over the same
// grid, fixed and unsolvable pillars, the types and their uniformising.

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <optional>

#include "engine/constants.h"
#include "engine/sizing.h"
#include "engine/sizing_types.h"
#include "engine_test_inputs.h"

namespace {

Extended Read(const char* text) {
    return ParseNumber(text, '.').value();
}

CaissonInput Site() {
    CaissonInput input{};
    for (std::size_t i = 0; i < 18; ++i) {
        input.*kCaissonInputFields[i] = ParseNumber(BelledCaissonTexts()[i], ',').value();
    }
    return input;
}

SizingPillar Pillar(std::vector<PillarLoads> cases, std::optional<Extended> tadm = 4) {
    SizingPillar pillar;
    pillar.base = Site();
    pillar.cases = std::move(cases);
    pillar.tadm = tadm;
    return pillar;
}

// A small grid keeps the exhaustive search quick; coarse scans likewise (both searches use the same).
SizingSettings SmallGrid() {
    SizingSettings settings;
    settings.grid.maxDf = 1.3L;
    settings.grid.maxDb = 3;
    settings.scanSteps = 100;
    return settings;
}

// Every candidate of the grid checked in full, the least volume that passes (ties: Df, then Db).
std::optional<SizingCandidate> ExhaustiveSearch(const SizingPillar& pillar, const SizingSettings& settings) {
    std::optional<SizingCandidate> best;
    for (const SizingCandidate& c :
         SizingCandidates(settings.grid, settings.limits, pillar.base.d, pillar.base.L)) {
        if (!CheckPillarAt(pillar, c.geometry, settings).passes()) {
            continue;
        }
        const auto key = [](const SizingCandidate& x) {
            return std::tuple(x.volume, x.geometry.Df, x.geometry.Db);
        };
        if (!best || key(c) < key(*best)) {
            best = c;
        }
    }
    return best;
}

TEST(SizingGrid, CandidatesAreDecimalsWithTheSteepestBellRoundedUp) {
    SizingSettings settings;
    const std::vector<SizingCandidate> candidates = SizingCandidates(settings.grid, settings.limits, 0.2L, 6);
    ASSERT_FALSE(candidates.empty());
    bool sawTypedDecimal = false;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const CaissonGeometry& g = candidates[i].geometry;
        EXPECT_GE(g.Df, 0.9L);
        EXPECT_LE(g.Df, 3);
        EXPECT_GE(g.Db, g.Df);
        EXPECT_LE(g.Db, 6);
        EXPECT_LE(g.s, 1.8L);
        EXPECT_LT(g.s + 0.2L, 6);
        if (i > 0) {
            EXPECT_LE(candidates[i - 1].volume, candidates[i].volume);
        }
        if (g.Df == Read("1.35") && g.Db == Read("2.45")) {
            sawTypedDecimal = true;
            // (2,45 − 1,35)/2 · tan 60° = 0,9526 → 0,96, the number "0.96" reads as.
            EXPECT_EQ(g.s, Read("0.96"));
        }
    }
    EXPECT_TRUE(sawTypedDecimal);
    EXPECT_EQ(BellHeightFor(1, 1, 60, 0.01L), 0);
    EXPECT_EQ(BellHeightFor(1, 1.1L, 60, 0.01L), Read("0.09"));  // 0,0866
    EXPECT_EQ(BellHeightFor(1, 1.1L, 60, 0.05L), Read("0.1"));   // to 5 cm
    EXPECT_EQ(BellHeightFor(0.9L, 3, 60, 0.01L), Read("1.82"));  // 1,8187: beyond the 1,80 m limit
    const std::vector<SizingCandidate> shortShaft = SizingCandidates(settings.grid, settings.limits, 0.2L, 1);
    for (const SizingCandidate& c : shortShaft) {
        EXPECT_LT(c.geometry.s + 0.2L, 1);
    }
}

TEST(Sizing, FindsTheLeastPassingCaissonAnExhaustiveSearchFinds) {
    const SizingSettings settings = SmallGrid();
    const std::vector<SizingPillar> pillars = {
        // Service and ultimate cases, H and M of opposite senses and negative, and gravity alone.
        Pillar({{5000, -2000, 100000, CaseKind::Service},
                {-4000, 6000, 90000, CaseKind::Service},
                {9000, -8000, 150000, CaseKind::Ultimate},
                {0, 0, 120000, CaseKind::Service}}),
        Pillar({{2000, 1000, 40000, CaseKind::Service}}, 3),
        Pillar({{12000, 15000, 180000, CaseKind::Service}, {-3000, 0, 60000, CaseKind::Service}}),
    };
    for (std::size_t i = 0; i < pillars.size(); ++i) {
        SCOPED_TRACE(i);
        const PillarSizing sized = SizePillar(pillars[i], settings);
        const std::optional<SizingCandidate> expected = ExhaustiveSearch(pillars[i], settings);
        ASSERT_TRUE(expected.has_value());
        EXPECT_EQ(sized.status, SizingStatus::Sized);
        EXPECT_EQ(sized.geometry, expected->geometry);
        EXPECT_EQ(sized.volume, expected->volume);
        EXPECT_TRUE(sized.passes());
        const std::vector<SizingCandidate> grid =
            SizingCandidates(settings.grid, settings.limits, pillars[i].base.d, pillars[i].base.L);
        EXPECT_GT(sized.volume, grid.front().volume);  // the loads, not the grid's start, chose it
        EXPECT_EQ(sized.cases.size(), pillars[i].cases.size());
        ASSERT_TRUE(sized.governingCase.has_value());
    }
}

// The search rejects a base too small for the heaviest service load before solving any case, by its mean
// base stress worked out from the caisson's shape, with concrete as heavy as the soil, heavier or
// lighter (the soil's weight over the bell counts one way or the other). Each pillar is sized
// with Tadm at the edge of the caisson an exhaustive search chooses: the least Tadm whose limit reaches
// that caisson's mean base stress (the caisson passes, the limit itself passing), and the one just below
// (it fails, and a larger caisson is chosen).
TEST(Sizing, AgreesWithTheExhaustiveSearchWhereTheBaseStressIsAtItsLimit) {
    struct Row {
        const char* name;
        std::array<Extended, 3> weights;  // Pn, Ps, Pv (kgf/m³)
        std::vector<PillarLoads> cases;
    };
    const std::vector<Row> rows = {
        {"concrete as heavy as the soil",
         {2000, 2000, 2000},
         {{0, 0, 110000, CaseKind::Service}, {0, 0, 150000, CaseKind::Ultimate}}},
        {"as heavy, lateral loads",
         {2000, 2000, 2000},
         {{1500, -1000, 90000, CaseKind::Service},
          {-800, 600, 95000, CaseKind::Service},
          {2500, 1500, 130000, CaseKind::Ultimate}}},
        {"concrete heavier than the soil",
         {1800, 1000, 2500},
         {{1000, 500, 120000, CaseKind::Service}, {0, 0, 80000, CaseKind::Service}}},
        {"concrete lighter than the soil", {1900, 1900, 1500}, {{500, 500, 70000, CaseKind::Service}}},
    };
    const SizingSettings settings = SmallGrid();
    const auto meanStress = [&](const SizingPillar& pillar, const CaissonGeometry& at) {
        return CheckPillarAt(pillar, at, settings).envelope[std::size_t(CheckKey::MeanBaseStress)].result;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SizingPillar pillar = Pillar(row.cases);
        pillar.base.Pn = row.weights[0];
        pillar.base.Ps = row.weights[1];
        pillar.base.Pv = row.weights[2];
        const std::optional<SizingCandidate> atFour = ExhaustiveSearch(pillar, settings);
        ASSERT_TRUE(atFour.has_value());
        const Extended stress = *meanStress(pillar, atFour->geometry).value;
        // The least Tadm whose limit reaches that stress, stepping by the last digit.
        Extended tadm = stress / kSquareCentimetresPerSquareMetre;
        for (int step = 0; step < 4; ++step) {
            tadm = std::nextafter(tadm, Extended(0));
        }
        for (int step = 0; step < 16; ++step) {
            pillar.tadm = tadm;
            if (*meanStress(pillar, atFour->geometry).limit >= stress) {
                break;
            }
            tadm = std::nextafter(tadm, Extended(10));
        }
        pillar.tadm = tadm;
        ASSERT_GE(*meanStress(pillar, atFour->geometry).limit, stress);
        for (const Extended edge : {tadm, std::nextafter(tadm, Extended(0))}) {
            pillar.tadm = edge;
            const std::optional<SizingCandidate> expected = ExhaustiveSearch(pillar, settings);
            ASSERT_TRUE(expected.has_value());
            const PillarSizing sized = SizePillar(pillar, settings);
            EXPECT_EQ(sized.status, SizingStatus::Sized);
            EXPECT_EQ(sized.geometry, expected->geometry);
            EXPECT_EQ(sized.volume, expected->volume);
            // At the edge the caisson of Tadm 4 is still the answer; a step below, a larger one.
            EXPECT_EQ(expected->geometry == atFour->geometry, edge == tadm);
        }
    }
}

TEST(Sizing, FixedCaissonsAreCheckedAndHopelessOnesNameWhatFails) {
    SizingSettings settings = SmallGrid();
    SizingPillar fixed = Pillar({{5000, 2000, 100000, CaseKind::Service}});
    fixed.fixed = CaissonGeometry{1, 1.2L, 0.2L};
    const PillarSizing checked = SizePillar(fixed, settings);
    EXPECT_EQ(checked.status, SizingStatus::Fixed);
    EXPECT_EQ(checked.geometry, *fixed.fixed);
    ASSERT_FALSE(checked.passes());  // 100 tf on a 1,20 m base exceeds 4 kgf/cm²
    EXPECT_EQ(checked.failing.front().key, CheckKey::MeanBaseStress);

    // Ultimate cases alone never judge the soil: no caisson passes, and the soil checks say so.
    const PillarSizing ultimateOnly =
        SizePillar(Pillar({{5000, 2000, 100000, CaseKind::Ultimate}}), settings);
    EXPECT_EQ(ultimateOnly.status, SizingStatus::NoSolution);
    ASSERT_FALSE(ultimateOnly.failing.empty());
    EXPECT_EQ(ultimateOnly.failing.front(), (FailingCheck{CheckKey::MeanBaseStress, std::nullopt}));
    EXPECT_EQ(ultimateOnly.envelope[std::size_t(CheckKey::MeanBaseStress)].result.note,
              CheckNote::NoServiceCase);
    // Unless the soil's checks are not asked.
    settings.checks[std::size_t(CheckKey::MeanBaseStress)] = false;
    settings.checks[std::size_t(CheckKey::EdgeBaseStress)] = false;
    settings.checks[std::size_t(CheckKey::CompressedBase)] = false;
    settings.checks[std::size_t(CheckKey::SafetyFactor)] = false;
    EXPECT_EQ(SizePillar(Pillar({{5000, 2000, 100000, CaseKind::Ultimate}}), settings).status,
              SizingStatus::Sized);

    // Too heavy for the largest caisson of the grid: checked there, the base stress named with its case.
    const PillarSizing tooHeavy = SizePillar(
        Pillar({{1000, 0, 10000, CaseKind::Service}, {1000, 0, 900000, CaseKind::Service}}), SmallGrid());
    EXPECT_EQ(tooHeavy.status, SizingStatus::NoSolution);
    EXPECT_EQ(tooHeavy.geometry.Db, 3);
    ASSERT_FALSE(tooHeavy.failing.empty());
    EXPECT_EQ(tooHeavy.failing.front(), (FailingCheck{CheckKey::MeanBaseStress, 1}));

    SizingPillar tooShort = Pillar({{1000, 0, 10000, CaseKind::Service}});
    tooShort.base.L = 0.2L;  // no shaft above the foot
    EXPECT_EQ(SizePillar(tooShort, SmallGrid()).status, SizingStatus::NoCandidate);
}

TEST(Sizing, PillarsOnSeveralCoresMatchOneAtATimeAndCancellingKeepsNone) {
    const SizingSettings settings = SmallGrid();
    std::vector<SizingPillar> pillars;
    for (int i = 0; i < 6; ++i) {
        pillars.push_back(Pillar({{Extended(1000 * i), Extended(-500 * i), Extended(50000 + 20000 * i)}}));
    }
    std::atomic<int> finished{0};
    const std::vector<PillarSizing> spread = SizePillars(
        pillars, settings, {.threads = 2, .cancel = nullptr, .finished = [&](std::size_t) { ++finished; }});
    EXPECT_EQ(finished.load(), 6);
    for (std::size_t i = 0; i < pillars.size(); ++i) {
        EXPECT_EQ(spread[i].geometry, SizePillar(pillars[i], settings).geometry);
    }
    const std::atomic<bool> cancelled{true};
    for (const PillarSizing& none :
         SizePillars(pillars, settings, {.threads = 2, .cancel = &cancelled, .finished = {}})) {
        EXPECT_EQ(none.status, SizingStatus::Cancelled);
    }
}

TEST(SizingTypes, EqualCaissonsShareATypeAndUniformisingMovesToLargerOnesThatPass) {
    const SizingSettings settings = SmallGrid();
    std::vector<SizingPillar> pillars = {Pillar({{2000, 1000, 40000}}), Pillar({{2000, 1000, 40000}}),
                                         Pillar({{2000, 1000, 80000}}), Pillar({{2000, 1000, 120000}})};
    std::vector<PillarSizing> sizings = SizePillars(pillars, settings);
    ASSERT_EQ(sizings[0].geometry, sizings[1].geometry);
    const std::vector<CaissonType> types = GroupTypes(pillars, sizings);
    ASSERT_EQ(types.size(), 3U);
    EXPECT_EQ(types[0].pillars, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(types[1].pillars, (std::vector<std::size_t>{2}));
    EXPECT_EQ(types[2].pillars, (std::vector<std::size_t>{3}));
    EXPECT_EQ(types[0].volume, sizings[0].volume + sizings[1].volume);
    EXPECT_LT(types[0].oneVolume(), types[1].oneVolume());

    const Uniformising one = UniformiseTypes(pillars, sizings, 1, settings);
    EXPECT_EQ(one.typeCount, 1U);
    EXPECT_EQ(one.moved, (std::vector<std::size_t>{0, 1, 2}));
    Extended added = 0;
    for (std::size_t p = 0; p < 3; ++p) {
        EXPECT_EQ(one.sizings[p].geometry, sizings[3].geometry);
        EXPECT_TRUE(one.sizings[p].passes());
        added += one.sizings[p].volume - sizings[p].volume;
    }
    EXPECT_NEAR(double(one.addedVolume), double(added), 1e-12);

    // A fixed pillar holds its type; two types are then the least.
    pillars[2].fixed = sizings[2].geometry;
    sizings[2].status = SizingStatus::Fixed;
    const Uniformising held = UniformiseTypes(pillars, sizings, 1, settings);
    EXPECT_EQ(held.typeCount, 2U);
    EXPECT_EQ(held.sizings[2].geometry, sizings[2].geometry);
}

}  // namespace
