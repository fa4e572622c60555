// One full repaint of the three diagram boxes, through their own paint events on the offscreen
// platform, against the bare evaluation of the same scans and row points.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTabWidget>
#include <array>
#include <string>
#include <tuple>

#include "app/forms.h"
#include "bench/ratio_reporter.h"
#include "data_window/form_dados.h"
#include "engine/profiles.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "results_window/diagram_box.h"
#include "results_window/form_res.h"
#include "results_window/results_state.h"

namespace {

// Nobody is there to answer: every box is taken as closed, every dialog as cancelled.
class SilentDialogs : public Dialogs {
public:
    void message(const QString&) override {}
    QMessageBox::StandardButton confirm(const QString&, QMessageBox::StandardButtons) override {
        return QMessageBox::Cancel;
    }
    QString openFileName(QWidget*) override { return {}; }
    QString saveFileName(QWidget*) override { return {}; }
    bool choosePrinter(QPrinter&, QWidget*) override { return false; }
    void error(const QString&) override {}
};

// The belled caisson of the tests, analysed through the data window, with the diagrams tab in front.
std::array<DiagramBox*, 3> ShowDiagramsOfTheBelledCaisson() {
    const char* names[] = {"EditKa", "EditKp", "EditPn", "EditPs", "EditPv", "EditE",
                           "EditNh", "EditKn", "EditKh", "EditYs", "EditL",  "EditDb",
                           "EditDf", "Editd",  "Edits",  "EditH",  "EditM",  "EditN"};
    const char* texts[] = {"0,333", "3", "1800", "1000", "2500", "2100000000", "770000", "6000000", "1740000",
                           "2",     "6", "2",    "1",    "0,2",  "0,8",        "5000",   "2000",    "100000"};
    for (int i = 0; i < 18; ++i) {
        FormDados->findChild<QLineEdit*>(QString::fromLatin1(names[i]))
            ->setText(QString::fromLatin1(texts[i]));
    }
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    InstallFontSubstitutes();
    SilentDialogs dialogs;
    SetDialogs(&dialogs);
    CreateForms();
    g_boxes = ShowDiagramsOfTheBelledCaisson();

    const int result = RunWithRatios(
        argc, argv, {{"diagrams repaint / bare evaluation", "RepaintThreeBoxes", "BareEvaluation", 3.0}});
    SetDialogs(nullptr);
    return result;
}
