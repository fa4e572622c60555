#include "data_window/bevel_panel.h"

#include <QPainter>

namespace {

// One bevel: light along the top and left edges and dark along the bottom and right (raised), or the
// other way round (lowered).
void DrawBevel(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

BevelPanel::BevelPanel(QWidget* parent) : QLabel(parent) {
    setFrameShape(QFrame::NoFrame);
    setContentsMargins(2, 2, 2, 2);  // the caption stays inside the two bevels
}

void BevelPanel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    QPainter painter(this);
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    const QRect outer = rect();
    DrawBevel(painter, outer, light, dark);
    DrawBevel(painter, outer.adjusted(1, 1, -1, -1), dark, light);
}
