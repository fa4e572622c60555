#pragma once
// What a benchmark of the windows needs before it measures: the program's two windows created on the
// offscreen platform at the designed density and look, numbers in Brazilian Portuguese, every box
// answered at once. `prepare` then brings the window to the state the benchmarks measure.

#include <QApplication>
#include <QLocale>

#include <functional>

#include "app/forms.h"
#include "bench/ratio_reporter.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/look.h"
#include "results_window/study_chart/study_chart.h"
#include "results_window/study_chart_loading.h"
#include "tools/sample_project.h"

inline int RunWindowBenchmarks(int argc, char** argv, const std::function<void()>& prepare,
                               const RatioTargets& ratios) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    UseLayoutDensity();
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    InstallProgramLook();
    UseStudyChartMaker(NewStudyChart);
    AnswerEveryDialog dialogs;
    SetDialogs(&dialogs);
    CreateForms();
    prepare();
    const int result = RunWithRatios(argc, argv, ratios);
    SetDialogs(nullptr);
    return result;
}
