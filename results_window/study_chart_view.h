#pragma once
// What the "Estudo" tab asks of its chart. The chart itself draws with Qt Charts, which lives in a module
// of its own (tubulao-study-chart.so) loaded when the study is first shown: a program that never shows the
// study never loads Qt Charts and its OpenGL libraries.

#include <QWidget>

class QPainter;
class QRectF;
struct StudyOutcome;

class StudyChartView : public QWidget {
public:
    using QWidget::QWidget;
    virtual void setOutcome(const StudyOutcome& outcome) = 0;
    // The chart alone, drawn into `target` (for printing).
    virtual void render(QPainter& painter, const QRectF& target) = 0;
};

// Makes a chart; the module's entry has this type.
using StudyChartMaker = StudyChartView* (*)();
inline constexpr char kStudyChartModuleFile[] = "tubulao-study-chart.so";
inline constexpr char kStudyChartModuleEntry[] = "tubulao_make_study_chart";
