#pragma once
// The bars docked along a window's top and bottom edges keep the full width and their own height.

#include <QWidget>

inline void DockBars(QWidget& top, QWidget& bottom, const QSize& client) {
    top.setGeometry(0, 0, client.width(), top.height());
    bottom.setGeometry(0, client.height() - bottom.height(), client.width(), bottom.height());
}
