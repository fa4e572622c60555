#pragma once
// Fits a window laid out for an 800 × 600 screen to the screen it is on and to the client area it really
// gets. The scale is the screen width ÷ 800 while the content so scaled (its lowest control plus the
// docked bars) fits the client area; otherwise the largest scale that makes it fit, with the content
// centred in the spare width. Every control, font (in whole pixels), icon and table cell is scaled from
// the designed layout each time, so fitting again after a resize or a move to another screen never
// accumulates rounding.

#include <QSize>

class QWidget;

// The designed size of both windows' layouts.
inline constexpr int kDesignWidth = 800;
inline constexpr int kDesignHeight = 600;

// A scale as a fraction, lengths truncated as the layout has always been scaled, and where the content
// starts in the width the scaled layout leaves over.
struct FitScale {
    int numerator = 1;
    int denominator = 1;
    int offsetX = 0;

    int scaled(int length) const {
        return static_cast<int>(static_cast<long long>(length) * numerator / denominator);
    }
    bool operator==(const FitScale&) const = default;
};

// The scale for a layout whose controls reach `content` (their rightmost and lowest edges, the bottom
// bar included, in design pixels) in a client area of `client` on a screen of `screen`.
FitScale ChooseFitScale(const QSize& screen, const QSize& client, const QSize& content);

// The bars docked along a window's top and bottom edges: they keep the full width of the client area.
struct DockedBars {
    QWidget* top = nullptr;
    QWidget* bottom = nullptr;
};

// Applied once by each window's creation: remembers the designed layout, gives the window its restored
// size (the screen's share of the designed outer size, unchanged on a screen 800 pixels wide) and lays
// the content out as it will be seen maximised on that screen.
void ScreenFit(QWidget& window, const QSize& screen, DockedBars bars = {});

// Lays the content out again for the client area the window has now, on the screen it is on now.
// Windows call it whenever they are resized; a change of screen and showing the window call it too.
// Nothing happens before ScreenFit, nor while the window is hidden.
void FitToClientArea(QWidget& window);

// The scale the window's layout has now (1/1 before ScreenFit).
FitScale CurrentFitScale(const QWidget& window);
