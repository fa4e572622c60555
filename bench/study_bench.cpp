// The design study against the bare engine work it wraps: a sweep of 1 000 lengths with the three scans
// each, on one thread and on two, beside the same solves and scans in a plain loop.

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "bench/ratio_reporter.h"
#include "engine/profiles.h"
#include "engine/sweep.h"
#include "engine/sweep_range.h"

namespace {

const std::array<std::string, 18> kTexts = {"0,333",  "3",       "1800",    "1000", "2500", "2100000000",
                                            "770000", "6000000", "1740000", "2",    "6",    "2",
                                            "1",      "0,2",     "0,8",     "5000", "2000", "100000"};

// 1 000 lengths from 3 m to 10 m: every one a short caisson, so every row runs its three scans.
const std::vector<Extended>& Values() {
    static const std::vector<Extended> values = SweepValues(3, 10, 7.0L / 999).values;
    return values;
}

const CaissonInput& Base() {
    static const CaissonInput base = ParseSweepBase(kTexts, ',', SweepQuantity::L).input;
    return base;
}

SweepCriteria Criteria() {
    SweepCriteria c;
    c.shortCaisson = true;
    c.minSafetyFactor = 1.5L;
    c.allowableStress = 4;
    c.maxTopDisplacementMm = 6.5L;
    c.noUplift = true;
    return c;
}

// The limit: the same solves and scans one after another, keeping nothing.
void BareSolvesAndScans(benchmark::State& st) {
    for (auto _ : st) {
        for (const Extended value : Values()) {
            CaissonInput input = Base();
            input.L = value;
            CaissonState state{};
            benchmark::DoNotOptimize(SolveParsedCaisson(input, state));
            benchmark::DoNotOptimize(ScanMaxAbs(state, Profile::Moment));
            benchmark::DoNotOptimize(ScanMaxAbs(state, Profile::Shear));
            benchmark::DoNotOptimize(ScanMaxAbs(state, Profile::Stress));
        }
    }
}
BENCHMARK(BareSolvesAndScans)->UseRealTime()->Unit(benchmark::kMillisecond);

void Sweep(benchmark::State& st) {
    SweepOptions options;
    options.concretePrice = 450;
    options.threads = static_cast<unsigned>(st.range(0));
    for (auto _ : st) {
        const SweepResult result = RunSweep(Base(), SweepQuantity::L, Values(), Criteria(), options);
        benchmark::DoNotOptimize(result.rows.data());
        if (result.rows.size() != Values().size() || !result.rows.back().maxMoment) {
            st.SkipWithError("the sweep did not scan every value");
        }
    }
}
BENCHMARK(Sweep)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(
        argc, argv,
        {{"sweep of 1000 on one thread / bare solves and scans", "Sweep/1/real_time",
          "BareSolvesAndScans/real_time", 1.5}},
        {{"sweep of 1000: one thread / two threads", "Sweep/1/real_time", "Sweep/2/real_time", 1.6}});
}
