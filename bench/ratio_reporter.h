#pragma once
// A console reporter that also remembers each benchmark's time per iteration, so a benchmark program
// can print the ratios between a measured path and its bare physical limit from the same run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.iterations > 0 && run.run_type == Run::RT_Iteration) {
                // With --benchmark_repetitions the fastest repetition counts: on a shared machine the
                // slower ones measure the neighbours' load, not the code.
                const auto [it, added] = m_seconds.emplace(run.benchmark_name(), run.GetAdjustedRealTime());
                if (!added && run.GetAdjustedRealTime() < it->second) {
                    it->second = run.GetAdjustedRealTime();
                }
                m_cpuSeconds[run.benchmark_name()] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints "label: measured / limit = ratio (target ≤ target)" for each pair that ran; by the main
    // thread's CPU time when asked, which other work on a shared machine disturbs far less.
    void PrintRatio(const std::string& label, const std::string& measured, const std::string& limit,
                    double target, bool cpu = false) const {
        const std::map<std::string, double>& seconds = cpu ? m_cpuSeconds : m_seconds;
        const auto m = seconds.find(measured);
        const auto l = seconds.find(limit);
        if (m == seconds.end() || l == seconds.end() || l->second <= 0) {
            return;
        }
        const double ratio = m->second / l->second;
        std::printf("RATIO %s: %.2f (target at most %.1f) %s\n", label.c_str(), ratio, target,
                    ratio <= target ? "ok" : "ABOVE TARGET");
    }

    // Prints "label: slow / fast = speed-up (target ≥ target)" for a pair that ran.
    void PrintSpeedup(const std::string& label, const std::string& slow, const std::string& fast,
                      double target) const {
        const auto s = m_seconds.find(slow);
        const auto f = m_seconds.find(fast);
        if (s == m_seconds.end() || f == m_seconds.end() || f->second <= 0) {
            return;
        }
        const double speedup = s->second / f->second;
        std::printf("SPEEDUP %s: %.2f (target at least %.1f) %s\n", label.c_str(), speedup, target,
                    speedup >= target ? "ok" : "BELOW TARGET");
    }

private:
    std::map<std::string, double> m_seconds;
    std::map<std::string, double> m_cpuSeconds;
};

using RatioTargets = std::vector<std::tuple<std::string, std::string, std::string, double>>;

// Runs every registered benchmark with the reporter, then prints the given ratios (label, measured,
// limit, largest ratio allowed), speed-ups (label, slow, fast, smallest speed-up wanted) and ratios of
// the main thread's CPU time (for single-threaded work measured on a busy machine).
inline int RunWithRatios(int argc, char** argv, const RatioTargets& ratios, const RatioTargets& speedups = {},
                         const RatioTargets& cpuRatios = {}) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& [label, measured, limit, target] : ratios) {
        reporter.PrintRatio(label, measured, limit, target);
    }
    for (const auto& [label, slow, fast, target] : speedups) {
        reporter.PrintSpeedup(label, slow, fast, target);
    }
    for (const auto& [label, measured, limit, target] : cpuRatios) {
        reporter.PrintRatio(label + " (CPU time)", measured, limit, target, true);
    }
    benchmark::Shutdown();
    return 0;
}
