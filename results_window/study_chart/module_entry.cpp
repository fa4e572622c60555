// The chart module's one entry: the windows find it by this name and know nothing else of Qt Charts.

#include <type_traits>

#include "results_window/study_chart/study_chart.h"

extern "C" Q_DECL_EXPORT StudyChartView* tubulao_make_study_chart() {
    return NewStudyChart();
}

static_assert(std::is_same_v<decltype(&tubulao_make_study_chart), StudyChartMaker>,
              "the entry is what the windows call");
