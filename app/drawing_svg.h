#pragma once
// A drawing as an SVG file through Qt's SVG generator, painted as the PDF's drawing page is: at 1:50 on
// paper (a metre of the drawing is 2 cm of the file). Needs a QGuiApplication (its fonts).

#include <QByteArray>
#include <QString>

#include "document/drawing/drawing.h"

QByteArray DrawingSvg(const Drawing& drawing, const QString& title);
