// The longest section table (65535 sections, 65536 rows of five cells) filled through "Exibir Valores"
// and drawn, against the bare cost of computing and formatting the same texts.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QLocale>

#include <tuple>
#include <vector>

#include "app/forms.h"
#include "bench/ratio_reporter.h"
#include "data_window/form_dados.h"
#include "engine/caisson.h"
#include "platform/dialogs.h"
#include "results_window/form_res.h"
#include "results_window/result_cells.h"
#include "results_window/string_grid.h"

namespace {

constexpr unsigned kSections = 65535;

// Answers every dialog at once, so nothing waits for a person.
class SilentDialogs : public Dialogs {
public:
    void message(const QString&) override {}
    QMessageBox::StandardButton confirm(const QString&, QMessageBox::StandardButtons) override {
        return QMessageBox::No;
    }
    QString openFileName(QWidget*) override { return {}; }
    QString saveFileName(QWidget*) override { return {}; }
    bool choosePrinter(QPrinter&, QWidget*) override { return false; }
    void error(const QString&) override {}
};

// The belled caisson of the tests, solved through "Avançar" with no count yet, so no table is filled.
void SolveBelledCaisson() {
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
    FormRes->findChild<QLineEdit*>(QStringLiteral("EditNumSec"))->setText(QString::number(kSections));
    FormRes->findChild<QLineEdit*>(QStringLiteral("EditTadm"))->setText(QStringLiteral("4"));
}

// What the user waits for: the click, then the window drawn with the new table.
void FillSectionTable(benchmark::State& st) {
    for (auto _ : st) {
        st.PauseTiming();
        FormRes->gridEsf().setSize(kSectionColumns, 5);  // as before a first fill: the table must grow
        QCoreApplication::processEvents();
        st.ResumeTiming();
        FormRes->BtnCalcClick();
        QCoreApplication::processEvents();
    }
    st.counters["rows"] = FormRes->gridEsf().rowCount();
}
BENCHMARK(FillSectionTable)->Unit(benchmark::kMillisecond);

// The physical limit: every text of the table computed and formatted into memory, nothing shown.
void FormatSectionTexts(benchmark::State& st) {
    const CaissonState& state = CurrentCaisson();
    std::vector<QString> texts(std::size_t{kSections + 1} * kSectionColumns);
    for (auto _ : st) {
        QString* cell = texts.data();
        for (unsigned i = 0; i <= kSections; ++i) {
            *cell++ = SectionIndexText(i);
            for (QString& text : SectionValueTexts(state, i, kSections)) {
                *cell++ = std::move(text);
            }
        }
        benchmark::DoNotOptimize(texts.data());
    }
}
BENCHMARK(FormatSectionTexts)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    SilentDialogs dialogs;
    SetDialogs(&dialogs);
    CreateForms();
    SolveBelledCaisson();
    return RunWithRatios(argc, argv,
                         {{"section table of 65535 sections, filled and drawn / texts alone",
                           "FillSectionTable", "FormatSectionTexts", 2.0}});
}
