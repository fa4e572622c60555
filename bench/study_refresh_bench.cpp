// The "Estudo" tab after a keystroke: showing a sweep of 1 000 values (table, recommendation, chart,
// drawn on the offscreen platform) against computing that sweep as the tab does.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTabWidget>

#include "bench/window_benchmarks.h"
#include "data_window/form_dados.h"
#include "results_window/form_res.h"
#include "results_window/study_tab.h"

namespace {

StudyTab* g_tab = nullptr;

// The sample caisson analysed with an allowable stress of 6 kgf/cm², the study tab in front, its length
// swept from 3 m to 10 m in 1 000 values.
StudyTab* ShowStudyOfTheSampleCaisson() {
    TypeSampleProject();
    FormDados->BitBtnAvancarClick();
    FormRes->findChild<QLineEdit*>(QStringLiteral("EditTadm"))->setText(QStringLiteral("6"));
    auto* tab = FormRes->findChild<StudyTab*>(QStringLiteral("TabSheetEstudo"));
    auto* pages = FormRes->findChild<QTabWidget*>(QStringLiteral("PageControlRes"));
    pages->setCurrentWidget(tab);
    tab->findChild<QLineEdit*>(QStringLiteral("EditStudyFrom"))->setText(QStringLiteral("3"));
    tab->findChild<QLineEdit*>(QStringLiteral("EditStudyTo"))->setText(QStringLiteral("10"));
    tab->findChild<QLineEdit*>(QStringLiteral("EditStudyStep"))
        ->setText(QLocale().toString(7.0 / 999, 'g', 17));
    tab->refreshNow();
    QApplication::processEvents();
    return tab;
}

// What the tab's worker does after a keystroke.
void ComputeSweep(benchmark::State& st) {
    const StudyRequest request = g_tab->request();
    for (auto _ : st) {
        const StudyOutcome outcome = RunStudy(request);
        benchmark::DoNotOptimize(outcome.result.rows.data());
        if (outcome.result.rows.size() != 1000) {
            st.SkipWithError("the sweep does not have 1 000 rows");
        }
    }
}
BENCHMARK(ComputeSweep)->UseRealTime()->Unit(benchmark::kMillisecond);

// What the GUI thread does with the result: the table's texts, the recommendation and the chart rebuilt,
// the pending layout done and the tab drawn.
void RefreshTableAndChart(benchmark::State& st) {
    const StudyOutcome outcome = RunStudy(g_tab->request());
    if (outcome.result.rows.size() != 1000) {
        st.SkipWithError("the sweep does not have 1 000 rows");
    }
    for (auto _ : st) {
        g_tab->showOutcome(outcome);
        QApplication::processEvents();
        g_tab->repaint();
    }
}
BENCHMARK(RefreshTableAndChart)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, [] { g_tab = ShowStudyOfTheSampleCaisson(); },
                               {{"study of 1000 values: refresh of table and chart / the sweep's compute",
                                 "RefreshTableAndChart/real_time", "ComputeSweep/real_time", 2.0}});
}
