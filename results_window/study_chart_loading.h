#pragma once
// Where the study's chart comes from: the chart module beside the code that asks for it (the window
// module's folder), loaded once, or a maker given by a program that links the chart in (tests, tools).

#include <QString>

#include "results_window/study_chart_view.h"

// From now on charts come from `maker` (null: from the module again).
void UseStudyChartMaker(StudyChartMaker maker);

// The module's maker, or null with `error` saying why (the loader's own words).
StudyChartMaker LoadStudyChartModule(const QString& path, QString* error);

// A new chart, never null: without the module, a stand-in that says the program is incomplete, in the
// window and on paper, so the study's table and printing still work.
StudyChartView* MakeStudyChart();
