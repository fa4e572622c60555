#pragma once
// The chart of the "Estudo" tab: safety factor ÷ its minimum, base stress at edge a ÷ (1,3 × Tadm) and
// top displacement ÷ its limit against the varied value, the limit line at 1, the passing ranges shaded,
// the recommended value marked and a readout of the row under the mouse.

#include <QStringList>

#include <vector>

#include "engine/sweep.h"
#include "results_window/study_chart_view.h"

class QAreaSeries;
class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QPainter;
class QPointF;
class QRectF;
class QScatterSeries;
class QValueAxis;
struct StudyOutcome;

class StudyChart : public StudyChartView {
    Q_OBJECT
public:
    explicit StudyChart(QWidget* parent = nullptr);

    void setOutcome(const StudyOutcome& outcome) override;
    void render(QPainter& painter, const QRectF& target) override;
    QChartView* view() const { return m_view; }
    QChart* chart() const;
    QLabel* readout() const { return m_readout; }
    // The names and colours of the curves shown, wrapped between entries, never cut within one: a
    // chart's own legend keeps to one line and elides what does not fit.
    QLabel* legend() const { return m_legend; }
    // The readout for the chart point at `position` (in the chart view's coordinates).
    void showReadoutAt(const QPointF& position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Every number and title of the axes whole, as Qt Charts would elide them to "…" in a chart below
    // the table on a small screen: as many numbers on the ratio axis as its height shows, the value
    // axis' title only where it leaves its numbers room.
    void fitAxesToHeight();
    // The ratio axis' title only where the plot's side holds it whole.
    void fitRatioTitleToPlot(const QRectF& plot);

    QChartView* m_view;
    QLabel* m_readout;
    QLabel* m_legend;
    // The series and axes live as long as the chart; a new sweep replaces their points, so the chart
    // lays out each curve once per sweep rather than once per series added and axis attached.
    QLineSeries* m_passingEdge;  // the top of the shaded passing ranges
    QAreaSeries* m_passing;
    QLineSeries* m_limit;
    QLineSeries* m_safety;
    QLineSeries* m_stress;
    QLineSeries* m_displacement;
    QScatterSeries* m_recommended;
    QValueAxis* m_x;
    QValueAxis* m_y;
    int m_top = 1;                 // the ratio axis' whole top
    std::vector<SweepRow> m_rows;  // for the readout, made when the mouse asks for it
    SweepQuantity m_quantity = SweepQuantity::L;
    unsigned m_valueDecimals = 0;
    QStringList m_caseNames;  // the verdict of the readout names the failing cases
};

// A new chart, for the module's entry and for programs that link the chart in (UseStudyChartMaker).
StudyChartView* NewStudyChart();
