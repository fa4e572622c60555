#pragma once
// A command form's drawing (a PDF, an SVG) needs the fonts a GUI application brings; none is shown, so Qt's
// offscreen platform serves, which needs no display.

#include <QByteArray>

#include <functional>

// Runs `draw` with a QGuiApplication, made for the call on the offscreen platform when there is none.
QByteArray WithOffscreenGui(const std::function<QByteArray()>& draw);
