// The longest section table (65535 sections, 65536 rows of five cells) filled through "Exibir Valores"
// and drawn, against the bare cost of computing and formatting the same texts.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QLocale>

#include <tuple>
#include <vector>

#include "bench/window_benchmarks.h"
#include "data_window/form_dados.h"
#include "document/report/result_cells.h"
#include "engine/caisson.h"
#include "results_window/form_res.h"
#include "results_window/string_grid.h"

namespace {

constexpr unsigned kSections = 65535;

// The belled caisson of the tests, solved through "Avançar" with no count yet, so no table is filled.
void SolveBelledCaisson() {
    TypeSampleProject();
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
    return RunWindowBenchmarks(argc, argv, SolveBelledCaisson,
                               {{"section table of 65535 sections, filled and drawn / texts alone",
                                 "FillSectionTable", "FormatSectionTexts", 2.0}});
}
