// The two number patterns, one value at a time, against the bare printf of the same value with two
// decimals: what a value costs beyond its digits (separators, grouping, padding, the string).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>
#include <random>
#include <tuple>
#include <vector>

#include "bench/ratio_reporter.h"
#include "document/number_format.h"
#include "engine/caisson.h"

namespace {

// Values of the magnitudes the tables show: depths, stresses in kgf/cm², shears and moments in the
// thousands and tens of thousands, of either sign.
std::vector<Extended> TableValues() {
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> exponent(-2.0, 6.0);
    std::vector<Extended> values(4096);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Extended magnitude = std::pow(Extended(10), Extended(exponent(random)));
        values[i] = i % 3 == 0 ? -magnitude : magnitude;
    }
    return values;
}

const std::vector<Extended> kValues = TableValues();

void PlainPrintf(benchmark::State& st) {
    char buffer[64];
    std::size_t i = 0;
    for (auto _ : st) {
        std::snprintf(buffer, sizeof buffer, "%.2Lf", kValues[i++ % kValues.size()]);
        benchmark::DoNotOptimize(buffer);
    }
}
BENCHMARK(PlainPrintf);

void TablePattern(benchmark::State& st) {
    std::size_t i = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(FormatTable(kValues[i++ % kValues.size()]));
    }
}
BENCHMARK(TablePattern);

void DiagramPattern(benchmark::State& st) {
    std::size_t i = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(FormatDiagram(kValues[i++ % kValues.size()]));
    }
}
BENCHMARK(DiagramPattern);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    return RunWithRatios(
        argc, argv,
        {{"\"%9.2n\" of one value / printf \"%.2Lf\"", "TablePattern", "PlainPrintf", 2.0},
         {"\"0.00\" of one value / printf \"%.2Lf\"", "DiagramPattern", "PlainPrintf", 2.0}});
}
