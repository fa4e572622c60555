// What the program loads only when it is asked for: the study's chart comes in a module of its own (the
// window module starts without Qt Charts; the chart module loads and makes a chart that draws; without
// it the study says the program is incomplete), and the spreadsheets' library is linked by neither the
// program nor its window module.

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QSet>

#include <memory>

#include "results_window/study_chart/study_chart.h"
#include "results_window/study_chart_loading.h"
#include "results_window/study_tab.h"

namespace {

// The shared objects a built file asks the loader for.
QStringList Needed(const QString& file) {
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), file});
    EXPECT_TRUE(readelf.waitForFinished(30000));
    QStringList needed;
    for (const QString& line : QString::fromUtf8(readelf.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String("(NEEDED)"))) {
            needed << line.section(QLatin1Char('['), 1).section(QLatin1Char(']'), 0, 0);
        }
    }
    EXPECT_FALSE(needed.isEmpty()) << file.toStdString();
    return needed;
}

bool Needs(const QString& file, const QString& library) {
    return Needed(file).filter(library).size() == 1;
}

// How many colours a picture of the chart holds: a blank one has one.
int Colours(const QImage& picture) {
    QSet<QRgb> seen;
    for (int y = 0; y < picture.height(); y += 2) {
        for (int x = 0; x < picture.width(); x += 2) {
            seen.insert(picture.pixel(x, y));
        }
    }
    return int(seen.size());
}

QImage Rendered(StudyChartView& chart) {
    chart.resize(600, 400);
    QImage picture(600, 400, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    chart.render(painter, QRectF(0, 0, 600, 400));
    return picture;
}

}  // namespace

TEST(StudyChartModule, OnlyTheChartModuleNeedsQtCharts) {
    EXPECT_FALSE(Needs(QStringLiteral(TUBULAO_WINDOW_MODULE), QStringLiteral("libQt6Charts")));
    EXPECT_TRUE(Needs(QStringLiteral(TUBULAO_STUDY_CHART_MODULE), QStringLiteral("libQt6Charts")));
}

TEST(SpreadsheetLibrary, NeitherTheProgramNorTheWindowsLinkIt) {
    EXPECT_FALSE(Needs(QStringLiteral(TUBULAO_PROGRAM), QStringLiteral("libxlsxwriter")));
    EXPECT_FALSE(Needs(QStringLiteral(TUBULAO_WINDOW_MODULE), QStringLiteral("libxlsxwriter")));
    EXPECT_TRUE(Needs(QStringLiteral(TUBULAO_PROGRAM), QStringLiteral("libQt6Core")));  // the reading works
}

TEST(StudyChartModule, LoadsAndMakesAChartThatDraws) {
    QString error;
    const StudyChartMaker maker = LoadStudyChartModule(QStringLiteral(TUBULAO_STUDY_CHART_MODULE), &error);
    ASSERT_NE(maker, nullptr) << error.toStdString();
    const std::unique_ptr<StudyChartView> chart(maker());
    ASSERT_NE(chart, nullptr);
    EXPECT_NE(chart->objectName(), QStringLiteral("missingStudyChart"));
    chart->setOutcome(StudyOutcome{});
    EXPECT_GT(Colours(Rendered(*chart)), 2);  // the axes, their numbers and titles
}

TEST(StudyChartModule, WithoutTheModuleTheStudySaysTheProgramIsIncomplete) {
    QString error;
    EXPECT_EQ(LoadStudyChartModule(QStringLiteral("/nonexistent/tubulao-study-chart.so"), &error), nullptr);
    EXPECT_FALSE(error.isEmpty());

    // This test program is not beside the module: with no maker given, the chart is the stand-in.
    UseStudyChartMaker(nullptr);
    const std::unique_ptr<StudyChartView> chart(MakeStudyChart());
    UseStudyChartMaker(NewStudyChart);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->objectName(), QStringLiteral("missingStudyChart"));
    const auto* text = chart->findChild<QLabel*>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("O programa está incompleto: falta o módulo do gráfico do estudo "
                                           "(tubulao-study-chart.so). Reinstale o Tubulão Curto."));
    chart->setOutcome(StudyOutcome{});
    EXPECT_GT(Colours(Rendered(*chart)), 1);  // the same words on paper
}
