// Painting a drawing: y turned downwards, texts in the drawing's style (Arial) at their heights.

#include "document/drawing/drawing_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

namespace {

// A text's height is its capitals'; Arial's capitals are this part of its size.
constexpr double kCapitalsOfSize = 0.716;

// A layer's stored rgb value as an opaque colour: this QColor constructor ignores any alpha in the
// QRgb.
QColor Colour(DrawingLayer layer) {
    return QColor(QRgb(LayerStyle(layer).rgb));
}

}  // namespace

// The tighter of the two ratios wins, so neither side overflows: a 10 by 5 m drawing in a 200 by
// 200 target gives min(20, 40) = 20. A box without width or height, such as that of a single
// horizontal line, gets 1 instead of a division by zero.
double DrawingScale(const Drawing& drawing, const QRectF& target) {
    const DrawingBox box = drawing.extent();
    if (box.empty || box.width() <= 0 || box.height() <= 0) {
        return 1;
    }
    return std::min(target.width() / box.width(), target.height() / box.height());
}

void PaintDrawing(QPainter& painter, const Drawing& drawing, const QRectF& target) {
    const DrawingBox box = drawing.extent();
    if (box.empty) {
        return;
    }
    const double scale = DrawingScale(drawing, target);
    // Centred in the target.
    const double left = target.left() + (target.width() - box.width() * scale) / 2;
    const double top = target.top() + (target.height() - box.height() * scale) / 2;
    // The box's top edge lands on `top` and a smaller y goes further down: with box.top 8 and
    // scale 20, y = 5 is painted 60 units below it.
    const auto map = [&](DrawingPoint p) {
        return QPointF(left + (p.x - box.left) * scale, top + (box.top - p.y) * scale);
    };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const auto pen = [&](DrawingLayer layer) {
        QPen p(Colour(layer));
        p.setWidthF(0);  // the device's finest line, at any scale
        p.setCosmetic(true);
        painter.setPen(p);
    };
    for (const DrawingLine& l : drawing.lines) {
        pen(l.layer);
        painter.drawLine(map(l.a), map(l.b));
    }
    for (const DrawingCircle& c : drawing.circles) {
        pen(c.layer);
        painter.drawEllipse(map(c.centre), c.radius * scale, c.radius * scale);
    }
    for (const DrawingPolyline& p : drawing.polylines) {
        pen(p.layer);
        QPolygonF points;
        for (const DrawingPoint& point : p.points) {
            points << map(point);
        }
        if (p.closed) {
            painter.drawPolygon(points);
        } else {
            painter.drawPolyline(points);
        }
    }
    // A point is 1/72 inch, so pixels become points through the device's dpi; without a device, 72
    // makes them equal.
    const double dpi = painter.device() != nullptr ? painter.device()->logicalDpiY() : 72;
    for (const DrawingText& t : drawing.texts) {
        // A 0.2 m text at scale 50 has capitals 10 units high, so a size of 13.97 pixels, or about
        // 10.5 points at 96 dpi.
        const double pixels = t.height * scale / kCapitalsOfSize;
        if (pixels < 0.5) {
            continue;  // smaller than a dot at this scale
        }
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(pixels * 72 / dpi);
        painter.setFont(font);
        painter.setPen(Colour(t.layer));
        // Measured for the device being painted on, so that the shift of centred and right-aligned
        // texts matches the width drawn.
        const double width = QFontMetricsF(font, painter.device()).horizontalAdvance(t.text);
        QPointF at = map(t.at);
        if (t.align == TextAlign::Centre) {
            at.rx() -= width / 2;
        } else if (t.align == TextAlign::Right) {
            at.rx() -= width;
        }
        painter.drawText(at, t.text);
    }
    painter.restore();
}
