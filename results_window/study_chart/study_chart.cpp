#include "results_window/study_chart/study_chart.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "document/report/study_texts.h"
#include "engine/constants.h"
#include "results_window/study_tab.h"

namespace {

// Ratios far above the limit would squash the interesting part near 1 flat.
constexpr double kHighestRatioShown = 4;

// A chart view that reports where the mouse is.
class ReadoutView : public QChartView {
public:
    ReadoutView(QChart* chart, StudyChart& owner) : QChartView(chart), m_owner(owner) {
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

QLineSeries* Line(const QString& name, const QPen& pen) {
    auto* series = new QLineSeries;
    series->setName(name);
    series->setPen(pen);
    return series;
}

QPen CurvePen(const QColor& colour) {
    QPen pen(colour);
    pen.setWidthF(2);
    return pen;
}

// One legend entry: a square of the series' colour and its name, kept on one line.
QString LegendEntry(const QColor& colour, const QString& name) {
    QString text = name.toHtmlEscaped();
    text.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    return QStringLiteral("<span style=\"color:%1\">&#9632;</span>&nbsp;%2").arg(colour.name(), text);
}

}  // namespace

StudyChart::StudyChart(QWidget* parent) : StudyChartView(parent) {
    auto* chart = new QChart;
    // Axis numbers as the tables write them: the program's decimal separator, no thousands separator.
    QLocale numbers;
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    chart->setLocale(numbers);
    chart->setLocalizeNumbers(true);
    chart->legend()->hide();  // the label under the chart wraps its entries instead
    chart->setMargins(QMargins(4, 4, 4, 4));

    // The passing ranges: one area under a step line that stands at the top of the chart over every
    // run of passing values and falls to 0 between them. Added first, so the curves lie above it.
    m_passingEdge = new QLineSeries;
    m_passing = new QAreaSeries(m_passingEdge);
    m_passingEdge->setParent(m_passing);  // the area does not own its edge; it goes with it
    m_passing->setName(QStringLiteral("Atende"));
    m_passing->setColor(QColor(60, 180, 60, 50));
    m_passing->setBorderColor(QColor(60, 180, 60, 0));
    m_limit = Line(QStringLiteral("Limite"), QPen(QColor(200, 0, 0), 1.5, Qt::DashLine));
    m_safety = Line(QStringLiteral("Coef. Seg. ÷ mínimo"), CurvePen(QColor(0, 90, 200)));
    m_stress = Line(QStringLiteral("Tensão ÷ (1,3 × Tadm)"), CurvePen(QColor(200, 90, 0)));
    m_displacement = Line(QStringLiteral("Desl. Topo ÷ limite"), CurvePen(QColor(120, 0, 160)));
    m_recommended = new QScatterSeries;
    m_recommended->setName(QStringLiteral("Recomendado"));
    m_recommended->setMarkerSize(12);
    m_recommended->setColor(QColor(0, 150, 0));

    m_x = new QValueAxis;
    m_x->setLabelFormat(QStringLiteral("%.2f"));
    m_y = new QValueAxis;
    m_y->setTitleText(QStringLiteral("Razão ao limite"));
    chart->addAxis(m_x, Qt::AlignBottom);
    chart->addAxis(m_y, Qt::AlignLeft);
    for (QAbstractSeries* series : std::initializer_list<QAbstractSeries*>{
             m_passing, m_limit, m_safety, m_stress, m_displacement, m_recommended}) {
        chart->addSeries(series);
        series->attachAxis(m_x);
        series->attachAxis(m_y);
    }

    connect(chart, &QChart::plotAreaChanged, this, &StudyChart::fitRatioTitleToPlot);
    m_view = new ReadoutView(chart, *this);
    m_view->setObjectName(QStringLiteral("ChartStudy"));
    m_view->installEventFilter(this);
    // The splitter shares the height out; the chart's own wish, which its axes' titles change, must not
    // make the page taller than the window (the page's wrapped labels would have it take that wish). Its
    // least height is its own, set with the axes' fit.
    m_view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    m_legend = new QLabel(this);
    m_legend->setObjectName(QStringLiteral("LabelStudyLegend"));
    m_legend->setTextFormat(Qt::RichText);
    m_legend->setWordWrap(true);
    m_legend->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_readout = new QLabel(this);
    m_readout->setObjectName(QStringLiteral("LabelStudyReadout"));
    m_readout->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_legend);
    layout->addWidget(m_readout);
}

QChart* StudyChart::chart() const {
    return m_view->chart();
}

void StudyChart::setOutcome(const StudyOutcome& outcome) {
    m_rows = outcome.result.rows;
    m_quantity = outcome.quantity;
    m_valueDecimals = outcome.result.valueDecimals;
    m_caseNames = outcome.caseNames;
    m_readout->clear();

    const SweepCriteria& criteria = outcome.criteria;
    const std::vector<SweepRow>& rows = m_rows;
    const bool safetyRatio = criteria.minSafetyFactor && *criteria.minSafetyFactor > 0;
    const bool stressShown = criteria.allowableStress && *criteria.allowableStress > 0;
    const bool displacementShown = criteria.maxTopDisplacementMm && *criteria.maxTopDisplacementMm > 0;

    QList<QPointF> safety, stress, displacement;
    double top = 2;
    auto add = [&top](QList<QPointF>& points, double x, double y) {
        if (std::isfinite(y)) {
            const double shown = std::clamp(y, -kHighestRatioShown, kHighestRatioShown);
            points.append({x, shown});
            top = std::max(top, shown);
        }
    };
    for (const SweepRow& row : rows) {
        if (row.failure != SweepFailure::None) {
            continue;
        }
        const double x = double(row.value);
        add(safety, x, double(row.SafetyFactor) / (safetyRatio ? double(*criteria.minSafetyFactor) : 1.0));
        if (stressShown) {
            add(stress, x,
                double(row.MaxBaseStress.value / kSquareCentimetresPerSquareMetre) /
                    (double(criteria.checkLimits.edgeStressFactor) * double(*criteria.allowableStress)));
        }
        if (displacementShown) {
            add(displacement, x,
                std::fabs(double(row.TopDisplacement)) * 1000 / double(*criteria.maxTopDisplacementMm));
        }
    }
    top = std::min(std::ceil(top), kHighestRatioShown);
    const double low = rows.empty() ? 0 : double(rows.front().value);
    const double high = rows.empty() ? 1 : std::max(double(rows.back().value), low + 1e-9);

    QList<QPointF> passing;
    for (std::size_t i = 0; i < rows.size();) {
        if (!rows[i].passes) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end + 1 < rows.size() && rows[end + 1].passes) {
            ++end;
        }
        const double from = double(rows[i].value), to = double(rows[end].value);
        passing.append({{from, 0}, {from, top}, {to, top}, {to, 0}});
        i = end + 1;
    }
    QList<QPointF> recommended;
    if (outcome.result.recommended) {
        recommended.append({double(rows[*outcome.result.recommended].value), 1});
    }

    // Emptied first, so the new ranges do not lay the old curves out once more.
    for (QXYSeries* series : std::initializer_list<QXYSeries*>{m_passingEdge, m_limit, m_safety, m_stress,
                                                               m_displacement, m_recommended}) {
        series->clear();
    }
    m_x->setRange(low, high);
    m_x->setTitleText(QuantitySymbol(outcome.quantity) + QStringLiteral(" (m)"));
    m_y->setRange(0, top);
    m_top = std::max(1, int(top));
    fitAxesToHeight();
    m_passingEdge->replace(passing);
    m_limit->replace(QList<QPointF>{{low, 1}, {high, 1}});
    m_safety->setName(safetyRatio ? QStringLiteral("Coef. Seg. ÷ mínimo") : QStringLiteral("Coef. Seg."));
    m_safety->replace(safety);
    m_stress->replace(stress);
    m_displacement->replace(displacement);
    m_recommended->replace(recommended);

    m_passing->setVisible(!passing.isEmpty());
    m_stress->setVisible(stressShown);
    m_displacement->setVisible(displacementShown);
    m_recommended->setVisible(!recommended.isEmpty());
    QStringList entries;
    entries.reserve(6);
    if (m_passing->isVisible()) {
        entries.append(LegendEntry(QColor(60, 180, 60), m_passing->name()));
    }
    for (QXYSeries* series :
         std::initializer_list<QXYSeries*>{m_limit, m_safety, m_stress, m_displacement, m_recommended}) {
        if (series->isVisible()) {
            entries.append(LegendEntry(series->color(), series->name()));
        }
    }
    // Between entries an ordinary space, where the line may break.
    m_legend->setText(entries.join(QStringLiteral("&nbsp;&nbsp; ")));
}

void StudyChart::showReadoutAt(const QPointF& position) {
    if (m_rows.empty()) {
        return;
    }
    const double x = chart()->mapToValue(m_view->mapToScene(position.toPoint())).x();
    const auto nearest =
        std::min_element(m_rows.begin(), m_rows.end(), [x](const SweepRow& a, const SweepRow& b) {
            return std::fabs(double(a.value) - x) < std::fabs(double(b.value) - x);
        });
    m_readout->setText(StudyReadoutText(*nearest, m_quantity, m_valueDecimals, m_caseNames));
}

bool StudyChart::eventFilter(QObject* watched, QEvent* event) {
    // The view's own height, which the legend's lines change too, not only this widget's.
    if (watched == m_view && event->type() == QEvent::Resize) {
        fitAxesToHeight();
    }
    return QWidget::eventFilter(watched, event);
}

void StudyChart::fitAxesToHeight() {
    const QFontMetrics labels(m_y->labelsFont());
    const QFontMetrics titles(m_y->titleFont());
    // Qt Charts gives the axis under the plot at most 2/5 of the chart's height and shortens to "..."
    // every text of an axis squeezed below its size: the value's title gives way to its numbers. Each
    // text there takes 4 pixels of margin above and below it, and the axis' ticks and paddings 12.
    const QMargins margins = chart()->margins();
    const int frames = 2 * m_view->frameWidth() + margins.top() + margins.bottom();
    const int underPlot = labels.height() + titles.height() + 28;
    // However the splitter shares the height, the numbers keep theirs.
    m_view->setMinimumHeight(frames + (labels.height() + 16) * 5 / 2 + 2);
    m_x->setTitleVisible(underPlot * 5 / 2 + 2 <= m_view->height() - frames);
    // The view less the chart's margins and the value axis' numbers and title under the plot.
    const int plot = m_view->height() - 8 - labels.height() - titles.height() - labels.height();
    // Numbers a line and a half apart at the least, on whole steps of the axis' whole top.
    const int most = std::max(2, plot * 2 / (3 * labels.height()) + 1);
    int ticks = 2;
    for (int step = 1; step <= m_top; ++step) {
        if (m_top % step == 0 && m_top / step + 1 <= most) {
            ticks = m_top / step + 1;
            break;
        }
    }
    m_y->setTickCount(ticks);
}

void StudyChart::fitRatioTitleToPlot(const QRectF& plot) {
    // The ratio's title runs up the plot's side: shown only whole. Its place is beside the plot, so
    // showing or hiding it leaves the plot's height, and this choice, as they are.
    const QFontMetrics titles(m_y->titleFont());
    m_y->setTitleVisible(titles.horizontalAdvance(m_y->titleText()) + 4 <= plot.height());
}

void StudyChart::render(QPainter& painter, const QRectF& target) {
    // The chart and its legend as the tab shows them, scaled together into the target.
    const double width = std::max(1, m_view->width());
    const double scale = target.width() / width;
    const double legendHeight = m_legend->height() * scale;
    const QRectF chartArea(target.left(), target.top(), target.width(),
                           std::max(0.0, target.height() - legendHeight));
    m_view->render(&painter, chartArea);
    painter.save();
    painter.translate(target.left(), chartArea.bottom());
    painter.scale(scale, scale);
    m_legend->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.restore();
}

StudyChartView* NewStudyChart() {
    return new StudyChart;
}
