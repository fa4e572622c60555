// One full repaint of the three diagram boxes, through their own paint events on the offscreen
// platform, against the bare evaluation of the same scans and row points.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <array>
#include <string>
#include <tuple>

#include "bench/window_benchmarks.h"
#include "data_window/form_dados.h"
#include "engine/profiles.h"
#include "results_window/diagram_box.h"
#include "results_window/form_res.h"
#include "results_window/results_state.h"

namespace {

// The belled caisson of the tests, analysed through the data window, with the diagrams tab in front.
std::array<DiagramBox*, 3> ShowDiagramsOfTheBelledCaisson() {
    TypeSampleProject();
    FormDados->BitBtnAvancarClick();
    auto* pages = FormRes->findChild<QTabWidget*>(QStringLiteral("PageControlRes"));
    pages->setCurrentWidget(FormRes->findChild<QWidget*>(QStringLiteral("TabSheetGraf")));
    QApplication::processEvents();
    return {FormRes->findChild<DiagramBox*>(QStringLiteral("PaintBoxM")),
            FormRes->findChild<DiagramBox*>(QStringLiteral("PaintBoxV")),
            FormRes->findChild<DiagramBox*>(QStringLiteral("PaintBoxT"))};
}

std::array<DiagramBox*, 3> g_boxes;

// Counts the paint events, to show that the repaint really went through the boxes.
class PaintCounter : public QObject {
public:
    long count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

void RepaintThreeBoxes(benchmark::State& st) {
    PaintCounter counter;
    for (DiagramBox* box : g_boxes) {
        box->installEventFilter(&counter);
    }
    for (auto _ : st) {
        for (DiagramBox* box : g_boxes) {
            box->repaint();
        }
    }
    for (DiagramBox* box : g_boxes) {
        box->removeEventFilter(&counter);
    }
    st.counters["paints_per_repaint"] = double(counter.count) / double(st.iterations());
}
BENCHMARK(RepaintThreeBoxes);

// What the three drawings must evaluate, and nothing else: three scans of each profile for its scale
// and labels, and each profile at every row of the moment box.
void BareEvaluation(benchmark::State& st) {
    const CaissonState& state = CurrentCaisson();
    const int rows = g_boxes[0]->height();
    for (auto _ : st) {
        for (Profile profile : {Profile::Moment, Profile::Shear, Profile::Stress}) {
            benchmark::DoNotOptimize(ScanMaxAbs(state, profile, ScanSteps));
            benchmark::DoNotOptimize(ScanMax(state, profile, ScanSteps));
            benchmark::DoNotOptimize(ScanMin(state, profile, ScanSteps));
            for (int r = 0; r <= rows; ++r) {
                benchmark::DoNotOptimize(ProfileAt(state, profile, RowDepth(state, r, rows)));
            }
        }
    }
}
BENCHMARK(BareEvaluation);

}  // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(
        argc, argv, [] { g_boxes = ShowDiagramsOfTheBelledCaisson(); },
        {{"diagrams repaint / bare evaluation", "RepaintThreeBoxes", "BareEvaluation", 3.0}});
}
