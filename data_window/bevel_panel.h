#pragma once
// A panel with a raised outer and a lowered inner bevel, one pixel each, around its caption and its
// controls: the framed look of the data window's bars and of the panel holding the data groups.

#include <QLabel>

class BevelPanel : public QLabel {
    Q_OBJECT
public:
    explicit BevelPanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
