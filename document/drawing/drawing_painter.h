#pragma once
// A drawing painted on any QPainter, fitted into a rectangle with its proportions kept: the one painting
// behind the SVG file and the drawing's page of the building's PDF.

#include <QPainter>
#include <QRectF>

#include "document/drawing/drawing.h"

// The scale (device units per metre) at which the drawing fits `target`.
double DrawingScale(const Drawing& drawing, const QRectF& target);
void PaintDrawing(QPainter& painter, const Drawing& drawing, const QRectF& target);
