// Entry of every window test: a headless QApplication with the program's style and fonts, then the
// test cases. Windows are created once per process by the tests that need them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "platform/look.h"
#include "results_window/study_chart/study_chart.h"
#include "results_window/study_chart_loading.h"

int main(int argc, char** argv) {
    // Offscreen always; a test may hand its child processes a screen description of their own.
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen"))) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    UseLayoutDensity();
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    InstallProgramLook();
    // The chart linked in, as the tests are not beside the chart module; its loading has a test of its own.
    UseStudyChartMaker(NewStudyChart);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
