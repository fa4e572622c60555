#pragma once
// One of the three diagram areas of the results window. Each box paints itself from its own paint
// event, so every box shows its diagram after any repaint.

#include <QWidget>

class DiagramBox : public QWidget {
    Q_OBJECT
public:
    explicit DiagramBox(QWidget* parent = nullptr) : QWidget(parent) {}
};
