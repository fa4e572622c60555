#pragma once
// The badge's filled navy circle: a circle shape is round whatever its control's proportions, as wide as
// the control's shorter side and centred in it, so it stays round when the layout scales.

#include <QPainter>
#include <QWidget>
#include <algorithm>

class EllipseShape : public QWidget {
    Q_OBJECT
public:
    explicit EllipseShape(QWidget* parent = nullptr) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 128));
        const int side = std::min(width(), height());
        painter.drawEllipse(QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side));
    }
};
