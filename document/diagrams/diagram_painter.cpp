#include "document/diagrams/diagram_painter.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <vector>

QFont DiagramLabelFont(int pixels) {
    QFont font(QStringLiteral("Small Fonts"));
    font.setPixelSize(pixels);
    // Plain Latin labels need no shaping; skipping it makes the labels a small part of a repaint.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferNoShaping));
    return font;
}

LabelSizes MeasuredLabelSizes(int numerator, int denominator) {
    LabelSizes sizes = ScaledLabelSizes(numerator, denominator);
    const QFontMetrics metrics(DiagramLabelFont(sizes.fontPixels));
    sizes.textHeight = metrics.height();
    sizes.width = [metrics](const QString& text) { return metrics.horizontalAdvance(text); };
    return sizes;
}

QColor CurveColour(Profile profile) {
    switch (profile) {
        case Profile::Moment:
            return Qt::blue;
        case Profile::Shear:
            return Qt::red;
        case Profile::Stress:
            break;
    }
    return Qt::black;
}

QRect LabelRect(const DiagramLabel& label, const QFontMetrics& metrics) {
    return {label.topLeft, QSize(metrics.horizontalAdvance(label.text), metrics.height())};
}

namespace {

// The glyph layout of a label's text. Laying a text out costs more than drawing it, and the same dozen
// texts are drawn on every repaint of a solution: the layout of each text is kept (a few dozen at most),
// never a value; the texts and their places are computed afresh by every drawing.
const QStaticText& LaidOut(const QString& text) {
    static thread_local QHash<QString, QStaticText> layouts;
    if (layouts.size() >= 48) {
        layouts.clear();
    }
    auto it = layouts.find(text);
    if (it == layouts.end()) {
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        it = layouts.insert(text, laidOut);
    }
    return *it;
}

void DrawLabel(QPainter& painter, const QFontMetrics& metrics, const DiagramLabel& label,
               const QColor& colour, const QColor& background) {
    painter.fillRect(LabelRect(label, metrics), background);
    painter.setPen(colour);
    painter.drawStaticText(label.topLeft, LaidOut(label.text));
}

}  // namespace

void PaintDiagramFrame(QPainter& painter, QSize box, int midRow, int axis, const QColor& background) {
    const int width = box.width();
    const int height = box.height();
    // Frame and mid-depth line, 1 pixel, black; the fill erases the previous drawing. Filled as thin
    // rectangles: the same pixels as a stroked outline, at a fraction of the cost.
    painter.fillRect(QRect(QPoint(0, 0), box), background);
    const QColor black(Qt::black);
    painter.fillRect(QRect(0, 0, width, 1), black);
    painter.fillRect(QRect(0, height - 1, width, 1), black);
    painter.fillRect(QRect(0, 0, 1, height), black);
    painter.fillRect(QRect(width - 1, 0, 1, height), black);
    painter.fillRect(QRect(0, midRow, width, 1), black);
    // The axis, 2 pixels wide, centred on a the way a wide pen covers a column: a − 1 and a.
    painter.fillRect(QRect(axis - 1, 0, 2, height), black);
}

std::vector<QPoint> CurvePoints(const std::vector<int>& columns, QSize box) {
    // Rows past the box (the moment box's last row, or a shorter box) and columns beyond it are not
    // part of the drawing.
    std::vector<QPoint> points;
    points.reserve(columns.size());
    for (std::size_t r = 0; r < columns.size() && int(r) < box.height(); ++r) {
        if (columns[r] >= 0 && columns[r] < box.width()) {
            points.emplace_back(columns[r], int(r));
        }
    }
    return points;
}

void PaintDiagram(QPainter& painter, const DiagramGeometry& g, Profile profile, const QColor& background) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    PaintDiagramFrame(painter, g.box, g.midRow, g.axis, background);

    // One pixel per row, not joined: steep parts of the curve show as separate dots.
    const std::vector<QPoint> points = CurvePoints(g.columns, g.box);
    painter.setPen(QPen(CurveColour(profile), 1));
    painter.drawPoints(points.data(), int(points.size()));

    // Maxima, then minima: a minimum label hides a maximum label it overlaps.
    painter.setFont(DiagramLabelFont(g.labelPixels));
    const QFontMetrics metrics = painter.fontMetrics();
    DrawLabel(painter, metrics, g.maxValue, kMaximumColour, background);
    DrawLabel(painter, metrics, g.maxDepth, kMaximumColour, background);
    DrawLabel(painter, metrics, g.minValue, kMinimumColour, background);
    DrawLabel(painter, metrics, g.minDepth, kMinimumColour, background);
    painter.restore();
}
