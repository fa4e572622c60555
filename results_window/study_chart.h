#pragma once
// The chart of the "Estudo" tab: safety factor ÷ its minimum, base stress at edge a ÷ (1,3 × Tadm) and
// top displacement ÷ its limit against the varied value, the limit line at 1, the passing ranges shaded,
// the recommended value marked and a readout of the row under the mouse.

#include <QWidget>

class QPainter;
class QPointF;
class QRectF;

#include <QStringList>
#include <QVector>

struct StudyOutcome;
class QLabel;
class QChart;
class QChartView;

class StudyChart : public QWidget {
    Q_OBJECT
public:
    explicit StudyChart(QWidget* parent = nullptr);

    void setOutcome(const StudyOutcome& outcome);
    // The chart alone, drawn into `target` (for printing).
    void render(QPainter& painter, const QRectF& target);
    QChartView* view() const { return m_view; }
    QChart* chart() const;
    QLabel* readout() const { return m_readout; }
    // The readout for the chart point at `position` (in the chart view's coordinates).
    void showReadoutAt(const QPointF& position);

private:
    QChartView* m_view;
    QLabel* m_readout;
    QVector<double> m_values;  // the varied value of each row, for the readout
    QStringList m_readouts;
};
