/*
 * Draws the outcome of a sweep as curves of ratios to their limits, so that quantities of
 * different units share one axis and one limit line at 1. Each new outcome discards the old series
 * and axes and builds them afresh, in an order that matters: the curves settle the height of the
 * chart, the shaded bands use that height, and the axes are attached once the series are in the
 * chart. The same pass stores a value and a readout text for each row, which mouse movement over
 * the view later looks up.
 */
#include "results_window/study_chart.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "document/study_texts.h"
#include "results_window/study_tab.h"

namespace {

// Ratios far above the limit would squash the interesting part near 1 flat.
constexpr double kHighestRatioShown = 4;

// A chart view that reports where the mouse is.
class ReadoutView : public QChartView {
public:
    ReadoutView(QChart* chart, StudyChart& owner) : QChartView(chart), m_owner(owner) {
        // Without tracking, Qt sends move events only while a button is held, and the readout
        // would not follow a hovering mouse.
        setMouseTracking(true);
        setRenderHint(QPainter::Antialiasing);
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        m_owner.showReadoutAt(event->position());
        QChartView::mouseMoveEvent(event);
    }

private:
    StudyChart& m_owner;
};

// The series returned has no parent. It belongs to the caller until addSeries hands it to the
// chart.
QLineSeries* Line(const QString& name, const QColor& colour) {
    auto* series = new QLineSeries;
    series->setName(name);
    QPen pen(colour);
    pen.setWidthF(2);
    series->setPen(pen);
    return series;
}

}  // namespace

StudyChart::StudyChart(QWidget* parent) : QWidget(parent) {
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    m_view = new ReadoutView(chart, *this);
    m_view->setObjectName(QStringLiteral("ChartStudy"));
    m_readout = new QLabel(this);
    m_readout->setObjectName(QStringLiteral("LabelStudyReadout"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_readout);
}

QChart* StudyChart::chart() const {
    return m_view->chart();
}

void StudyChart::setOutcome(const StudyOutcome& outcome) {
    QChart* c = chart();
    // removeAllSeries deletes the series itself, whereas removeAxis gives the axis back to the
    // caller, which is why only the axes are deleted by hand.
    c->removeAllSeries();
    for (QAbstractAxis* axis : c->axes()) {
        c->removeAxis(axis);
        delete axis;
    }
    m_values.clear();
    m_readouts.clear();
    m_readout->clear();

    const SweepCriteria& criteria = outcome.criteria;
    const std::vector<SweepRow>& rows = outcome.result.rows;
    // A ratio needs a limit that is set and above zero, since it becomes a divisor. Without one
    // the safety curve shows the plain factor, and the other two curves are left out by a null
    // pointer.
    const bool safetyRatio = criteria.minSafetyFactor && *criteria.minSafetyFactor > 0;
    QLineSeries* safety =
        Line(safetyRatio ? QStringLiteral("Coef. Seg. ÷ mínimo") : QStringLiteral("Coef. Seg."),
             QColor(0, 90, 200));
    QLineSeries* stress = criteria.allowableStress && *criteria.allowableStress > 0
                              ? Line(QStringLiteral("Tensão a ÷ (1,3 × Tadm)"), QColor(200, 90, 0))
                              : nullptr;
    QLineSeries* displacement = criteria.maxTopDisplacementMm && *criteria.maxTopDisplacementMm > 0
                                    ? Line(QStringLiteral("Desl. Topo ÷ limite"), QColor(120, 0, 160))
                                    : nullptr;
    double low = 0, high = 1;
    // The axis reaches at least 2, which keeps the limit line at 1 no higher than the middle of
    // the chart.
    double top = 2;
    for (const SweepRow& row : rows) {
        const double x = double(row.value);
        // Both lists grow before the failure check, so they stay parallel and a failed row still
        // has a readout, though it adds no point to the curves.
        m_values.append(x);
        m_readouts.append(StudyReadoutText(row, outcome.quantity));
        if (row.failure != SweepFailure::None) {
            continue;
        }
        auto add = [&](QLineSeries* series, double y) {
            if (series && std::isfinite(y)) {
                // A ratio of 7.2 is drawn at 4, so the curve runs along the top edge instead of
                // stretching the axis. Infinite and NaN results are skipped, and the line joins
                // the points on either side.
                const double shown = std::clamp(y, -kHighestRatioShown, kHighestRatioShown);
                series->append(x, shown);
                top = std::max(top, shown);
            }
        };
        add(safety, double(row.SafetyFactor) / (safetyRatio ? double(*criteria.minSafetyFactor) : 1.0));
        if (stress) {
            // With a StressA of 260000 and an allowable stress of 20, this gives 26 / 26 = 1, a
            // point right on the limit line.
            add(stress, double(row.StressA) / 10000 / (1.3 * double(*criteria.allowableStress)));
        }
        if (displacement) {
            // The sign is dropped, so a displacement counts the same in either direction: -0.012
            // against a limit of 10 mm gives 12 / 10 = 1.2.
            add(displacement,
                std::fabs(double(row.TopDisplacement)) * 1000 / double(*criteria.maxTopDisplacementMm));
        }
    }
    if (!m_values.isEmpty()) {
        low = m_values.first();
        // The range runs from the first row to the last, which relies on rows in ascending order.
        // The tiny addition keeps the range from being empty when there is a single row.
        high = std::max(m_values.last(), low + 1e-9);
    }
    // Rounded up to a whole number, 2.3 to 3 for instance. This must come before the bands, whose
    // upper edge lies at this height.
    top = std::min(std::ceil(top), kHighestRatioShown);

    // The passing ranges: one shaded band per run of passing values.
    for (std::size_t i = 0; i < rows.size();) {
        if (!rows[i].passes) {
            ++i;
            continue;
        }
        // With rows 1, 2 and 4 passing out of 0 to 4, the first run ends at 2, the search resumes
        // at 3, and row 4 forms a run of its own.
        std::size_t end = i;
        while (end + 1 < rows.size() && rows[end + 1].passes) {
            ++end;
        }
        auto* upper = new QLineSeries;
        auto* lower = new QLineSeries;
        upper->append(double(rows[i].value), top);
        upper->append(double(rows[end].value), top);
        lower->append(double(rows[i].value), 0);
        lower->append(double(rows[end].value), 0);
        auto* band = new QAreaSeries(upper, lower);
        upper->setParent(band);  // the band does not own its edges; they go with it
        lower->setParent(band);
        band->setName(QStringLiteral("Atende"));
        band->setColor(QColor(60, 180, 60, 50));
        band->setBorderColor(QColor(60, 180, 60, 0));
        c->addSeries(band);
        i = end + 1;
    }

    // Added after the bands, so that the limit line and the curves are drawn over the shading.
    QLineSeries* limit = Line(QStringLiteral("Limite"), QColor(200, 0, 0));
    limit->setPen(QPen(QColor(200, 0, 0), 1.5, Qt::DashLine));
    limit->append(low, 1);
    limit->append(high, 1);
    c->addSeries(limit);
    for (QLineSeries* series : {safety, stress, displacement}) {
        if (series) {
            c->addSeries(series);
        }
    }
    if (outcome.result.recommended) {
        auto* mark = new QScatterSeries;
        mark->setName(QStringLiteral("Recomendado"));
        mark->setMarkerSize(12);
        mark->setColor(QColor(0, 150, 0));
        // The recommendation is an index into rows. Its mark sits on the limit line at height 1,
        // not on one of the curves.
        mark->append(double(rows[*outcome.result.recommended].value), 1);
        c->addSeries(mark);
    }

    auto* x = new QValueAxis;
    x->setRange(low, high);
    x->setTitleText(QuantitySymbol(outcome.quantity) + QStringLiteral(" (m)"));
    x->setLabelFormat(QStringLiteral("%.2f"));
    auto* y = new QValueAxis;
    y->setRange(0, top);
    y->setTitleText(QStringLiteral("Razão ao limite"));
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    // attachAxis works only between a series and an axis that are both in the chart already, so
    // this loop follows all the additions.
    for (QAbstractSeries* series : c->series()) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
    // One legend entry for the bands is enough.
    bool bandShown = false;
    for (QAbstractSeries* series : c->series()) {
        if (series->type() == QAbstractSeries::SeriesTypeArea) {
            const auto markers = c->legend()->markers(series);
            for (QLegendMarker* marker : markers) {
                marker->setVisible(!bandShown);
            }
            bandShown = true;
        }
    }
}

void StudyChart::showReadoutAt(const QPointF& position) {
    if (m_values.isEmpty()) {
        return;
    }
    const double x = chart()->mapToValue(m_view->mapToScene(position.toPoint())).x();
    qsizetype nearest = 0;
    for (qsizetype i = 1; i < m_values.size(); ++i) {
        // The strict comparison keeps the earlier row on a tie. For values 1.0, 1.5 and 2.0, a
        // mouse at 1.3 selects 1.5, and the same index finds its text.
        if (std::fabs(m_values[i] - x) < std::fabs(m_values[nearest] - x)) {
            nearest = i;
        }
    }
    m_readout->setText(m_readouts[nearest]);
}

void StudyChart::render(QPainter& painter, const QRectF& target) {
    // Only the view is drawn, so the readout label stays out of the print. QGraphicsView keeps the
    // aspect ratio by default, which can leave part of the target empty.
    m_view->render(&painter, target);
}
