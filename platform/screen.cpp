/*
 * Gives the primary screen's full size, or 800 × 600 without one.
 */
#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>

QSize ScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(800, 600);
}
