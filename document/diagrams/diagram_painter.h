#pragma once
// Draws one diagram from its geometry on any QPainter: a box on screen, a printer page or an image in
// a test all get the same frame, axis, curve and labels.

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <vector>

#include "document/diagrams/diagram_geometry.h"

class QFontMetrics;
class QPainter;

// "Small Fonts" at `pixels` (9, its 7 points, in the designed layout; more as the window's fit grows),
// drawn without smoothing like the bitmap face it names, and unshaped.
QFont DiagramLabelFont(int pixels = kLabelFontPixels);
// The labels' sizes for a window fitted at numerator / denominator, with widths measured in that font.
LabelSizes MeasuredLabelSizes(int numerator, int denominator);
QColor CurveColour(Profile profile);            // blue, red, black
inline const QColor kMaximumColour(0, 128, 0);  // green
inline const QColor kMinimumColour(128, 0, 0);  // maroon

// The opaque cell a label covers: its top-left corner, the text's advance and the font's line height.
QRect LabelRect(const DiagramLabel& label, const QFontMetrics& metrics);

// What every diagram draws under its curves: the box filled in `background` (erasing any earlier
// drawing), the frame and the mid-depth line at `midRow` 1 pixel wide, the axis 2 pixels wide on `axis`.
void PaintDiagramFrame(QPainter& painter, QSize box, int midRow, int axis, const QColor& background);
// A curve's pixels: column `columns[r]` on row r, only those inside `box`.
std::vector<QPoint> CurvePoints(const std::vector<int>& columns, QSize box);

// Paints over the whole box in `background`, so it also erases any earlier drawing.
void PaintDiagram(QPainter& painter, const DiagramGeometry& geometry, Profile profile,
                  const QColor& background);
