// Sizing a generated building of 60 pillars × 20 cases on the default grid, against checking every pillar
// once at the caisson the sizing chose (all its cases, all the checks), and the sizing on one core and two.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench/ratio_reporter.h"
#include "engine/sizing.h"

namespace {

CaissonInput Site() {
    CaissonInput input{};
    input.Ka = 0.333L;
    input.Kp = 3;
    input.Pn = 1800;
    input.Ps = 1000;
    input.Pv = 2500;
    input.E = 2100000000;
    input.Nh = 770000;
    input.Kn = 6000000;
    input.Kh = 1740000;
    input.Ys = 2;
    input.L = 6;
    input.d = 0.2L;
    return input;
}

// Seeded, so every run sizes the same building: pillars from 40 to 250 tf, wind both ways, service and
// ultimate combinations.
const std::vector<SizingPillar>& Building() {
    static const std::vector<SizingPillar> pillars = [] {
        std::mt19937 random(20261217);
        std::uniform_real_distribution<double> load(40000, 250000), share(-0.08, 0.08), moment(-0.15, 0.15);
        std::vector<SizingPillar> building;
        for (int p = 0; p < 60; ++p) {
            SizingPillar pillar;
            pillar.base = Site();
            pillar.tadm = 4;
            const double N = load(random);
            for (int k = 0; k < 20; ++k) {
                const bool ultimate = k % 2 == 1;
                const double factor = ultimate ? 1.4 : 1.0;
                pillar.cases.push_back({Extended(N * share(random) * factor),
                                        Extended(N * moment(random) * factor),
                                        Extended(N * (0.8 + 0.01 * k) * factor),
                                        ultimate ? CaseKind::Ultimate : CaseKind::Service});
            }
            building.push_back(std::move(pillar));
        }
        return building;
    }();
    return pillars;
}

const std::vector<PillarSizing>& Chosen() {
    static const std::vector<PillarSizing> chosen =
        SizePillars(Building(), SizingSettings{}, {.threads = 0, .cancel = nullptr, .finished = {}});
    return chosen;
}

void CheckAtChosen(benchmark::State& st) {
    const SizingSettings settings;
    for (auto _ : st) {
        for (std::size_t p = 0; p < Building().size(); ++p) {
            benchmark::DoNotOptimize(
                CheckPillarAt(Building()[p], Chosen()[p].geometry, settings).failing.size());
        }
    }
}
BENCHMARK(CheckAtChosen)->UseRealTime()->Unit(benchmark::kMillisecond);

void SizeBuilding(benchmark::State& st) {
    const SizingSettings settings;
    for (auto _ : st) {
        const std::vector<PillarSizing> sized = SizePillars(
            Building(), settings, {.threads = unsigned(st.range(0)), .cancel = nullptr, .finished = {}});
        for (std::size_t p = 0; p < sized.size(); ++p) {
            if (!(sized[p].geometry == Chosen()[p].geometry)) {
                st.SkipWithError("the sizing changed its answer");
            }
        }
    }
}
BENCHMARK(SizeBuilding)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(
        argc, argv,
        {{"sizing 60 pillars × 20 cases on one core / checking each once at its caisson",
          "SizeBuilding/1/real_time", "CheckAtChosen/real_time", 5}},
        {{"sizing: one core / two cores", "SizeBuilding/1/real_time", "SizeBuilding/2/real_time", 1.6}},
        // The same ratio by CPU time, which the other work of a shared machine disturbs far less.
        {{"sizing 60 pillars × 20 cases on one core / checking each once at its caisson",
          "SizeBuilding/1/real_time", "CheckAtChosen/real_time", 5}});
}
