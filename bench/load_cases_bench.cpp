// Solving and scanning 100 load cases against the bare engine work they wrap: the same 100 solves and
// three scans each in a plain loop, and the cases on one thread and on two.

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "engine/caisson.h"
#include "engine/load_cases.h"
#include "engine/profiles.h"

namespace {

const std::array<std::string, 18> kTexts = {"0,333",  "3",       "1800",    "1000", "2500", "2100000000",
                                            "770000", "6000000", "1740000", "2",    "6",    "2",
                                            "1",      "0,2",     "0,8",     "5000", "2000", "100000"};

// 100 combinations of a load report: horizontal forces both ways, moments and vertical loads varied, every
// one a case that solves, so every case runs its three scans.
const std::vector<CaseLoads>& Cases() {
    static const std::vector<CaseLoads> cases = [] {
        std::vector<CaseLoads> loads;
        for (int k = 0; k < 100; ++k) {
            loads.push_back({std::to_string((k % 2 ? -1 : 1) * (2000 + 60 * k)),
                             std::to_string((k % 3 ? 1 : -1) * (1000 + 45 * k)),
                             std::to_string(60000 + 1500 * k)});
        }
        return loads;
    }();
    return cases;
}

// The limit: each case's loads put in the texts, solved in a fresh state and scanned, keeping nothing.
void BareSolvesAndScans(benchmark::State& st) {
    for (auto _ : st) {
        for (const CaseLoads& loads : Cases()) {
            std::array<std::string, 18> texts = kTexts;
            texts[15] = loads.H;
            texts[16] = loads.M;
            texts[17] = loads.N;
            CaissonState state{};
            benchmark::DoNotOptimize(SolveCaisson(texts, ',', state));
            benchmark::DoNotOptimize(ScanMaxAbs(state, Profile::Moment));
            benchmark::DoNotOptimize(ScanMaxAbs(state, Profile::Shear));
            benchmark::DoNotOptimize(ScanMaxAbs(state, Profile::Stress));
        }
    }
}
BENCHMARK(BareSolvesAndScans)->UseRealTime()->Unit(benchmark::kMillisecond);

void LoadCases(benchmark::State& st) {
    LoadCaseOptions options;
    options.threads = static_cast<unsigned>(st.range(0));
    for (auto _ : st) {
        const std::vector<CaseResult> results = SolveLoadCases(kTexts, Cases(), ',', options);
        benchmark::DoNotOptimize(results.data());
        if (results.size() != Cases().size() || results.back().failure != CaseFailure::None) {
            st.SkipWithError("a case did not solve and scan");
        }
    }
}
BENCHMARK(LoadCases)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const std::string oneThread = "100 load cases on one thread / 100 bare solves and scans";
    return RunWithRatios(
        argc, argv, {{oneThread, "LoadCases/1/real_time", "BareSolvesAndScans/real_time", 1.2}},
        {{"100 load cases: one thread / two threads", "LoadCases/1/real_time", "LoadCases/2/real_time", 1.6}},
        {{oneThread, "LoadCases/1/real_time", "BareSolvesAndScans/real_time", 1.2}});
}
