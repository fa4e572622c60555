// "Avançar" of a project with 100 load cases up to the painted results window, against the same for a
// project with its one case: solving every case must not make the click feel slower than a few single
// analyses.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

#include <vector>

#include "bench/window_benchmarks.h"
#include "data_window/form_dados.h"
#include "document/project/load_cases_block.h"
#include "results_window/form_res.h"

namespace {

constexpr int kManyCases = 100;

// Loads around the sample's (5000, 2000, 100000), each case its own, all of them short and stable.
std::vector<LoadCase> Cases(int count) {
    std::vector<LoadCase> cases;
    for (int i = 0; i < count; ++i) {
        cases.push_back({QStringLiteral("Caso %1").arg(i + 1), QString::number(4000 + 20 * i),
                         QString::number(1500 + 10 * i), QString::number(90000 + 200 * i)});
    }
    return cases;
}

void Prepare() {
    TypeSampleProject();
    FormRes->findChild<QLineEdit*>(QStringLiteral("EditNumSec"))->setText(QStringLiteral("10"));
    FormRes->findChild<QLineEdit*>(QStringLiteral("EditTadm"))->setText(QStringLiteral("4"));
    FormDados->BitBtnAvancarClick();  // the window shown once, as it is after a first analysis
    QCoreApplication::processEvents();
}

// What the user waits for: the click, then the results window drawn with the chosen case. The window
// is drawn whole each time, as it is after an edit changed the results: the same results again would
// leave Qt nothing to repaint.
void Advance(benchmark::State& st, int count) {
    FormDados->setLoadCases(Cases(count));
    for (auto _ : st) {
        FormDados->BitBtnAvancarClick();
        QCoreApplication::processEvents();
        FormRes->repaint();
    }
}

void AdvanceOneCase(benchmark::State& st) {
    Advance(st, 1);
}
BENCHMARK(AdvanceOneCase)->Unit(benchmark::kMillisecond);

void AdvanceManyCases(benchmark::State& st) {
    Advance(st, kManyCases);
}
BENCHMARK(AdvanceManyCases)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, Prepare,
                               {{"Avançar of 100 load cases up to the painted window / of one case",
                                 "AdvanceManyCases", "AdvanceOneCase", 3.0}});
}
