#pragma once
// The badge's filled navy circle, drawn to the control's size so it stays round when the layout scales.

#include <QPainter>
#include <QWidget>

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
        painter.drawEllipse(rect());
    }
};
