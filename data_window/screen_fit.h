#pragma once
// Scales a window laid out for an 800 × 600 screen to the given screen: nothing at 800 wide; otherwise
// the restored outer size in proportion to the screen, then every control and font by width ÷ 800.

#include <QSize>

class QWidget;

void ScreenFit(QWidget& window, const QSize& screen);
