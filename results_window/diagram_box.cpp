#include "results_window/diagram_box.h"

#include <QMouseEvent>
#include <QPainter>

DiagramBox::DiagramBox(QWidget* parent) : QWidget(parent) {
    // The readout follows the pointer, not only a drag.
    setMouseTracking(true);
    // Every paint covers the whole box, so the panel beneath need not be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DiagramBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!m_paintHandler || !m_paintHandler(*this, painter)) {
        painter.fillRect(rect(), palette().color(QPalette::Window));
    }
}

void DiagramBox::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event->position().toPoint());
    event->accept();
}
