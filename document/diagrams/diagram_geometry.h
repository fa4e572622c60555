#pragma once
// Where a diagram puts each of its pixels and labels: plain functions of the solution and the sizes of
// the boxes, so the screen, the printer and the tests draw from the same numbers.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

#include "engine/caisson.h"
#include "engine/profiles.h"

// The label estimate reserves this many pixels per character, the nominal size of the label font.
inline constexpr int kLabelPixelsPerCharacter = 7;
// Lowest row a label may start on, counted up from the bottom edge: one line of the label font.
inline constexpr int kLabelLineHeight = 12;
// The label font, "Small Fonts" at 7 points, in whole pixels on the 96-dpi screen the layout is drawn
// for, as the window's fit sizes every font.
inline constexpr int kLabelFontPixels = 9;

struct DiagramLabel {
    QString text;
    QPoint topLeft;
};

// The room the labels take in a box: the designed sizes (a window at the fit of 1) grown with the
// window's fit, like every other text, and the real width of a text in the label font.
struct LabelSizes {
    int fontPixels = kLabelFontPixels;
    int perCharacter = kLabelPixelsPerCharacter;  // the estimate that keeps a value off the right edge
    int lineHeight = kLabelLineHeight;            // the lowest start row is this far above the bottom edge
    int inset = 5;                                // from the top edge (maxima) and the left edge (depths)
    int textHeight = kLabelLineHeight;            // the opaque cell a label covers
    std::function<int(const QString&)> width;     // a text's advance; unset: the estimate

    int widthOf(const QString& text) const;
    QRect cell(const DiagramLabel& label) const {
        return {label.topLeft, QSize(widthOf(label.text), textHeight)};
    }
};
// The designed sizes scaled by numerator / denominator, truncated as the window's layout is.
LabelSizes ScaledLabelSizes(int numerator, int denominator);

struct DiagramGeometry {
    QSize box;                 // this box's W × H
    int axis = 0;              // a: half the moment box's width, shared by the three boxes
    int midRow = 0;            // H / 2, the mid-depth line
    Extended scale = 0;        // S: the largest magnitude of the profile
    std::vector<int> columns;  // the curve's x at rows 0 … H of the moment box (one row below its edge)
    int labelPixels = kLabelFontPixels;  // the label font's pixel size
    DiagramLabel maxValue, maxDepth, minValue, minDepth;
};

// a = W / 2, truncated.
int AxisColumn(int momentBoxWidth);
// x(v) = a + trunc(0.8 · v · a / S), in extended precision and in that order. A profile that is zero
// along the whole shaft has no scale; its curve lies on the axis.
int ValueColumn(int axis, Extended value, Extended scale);
// Row of a depth label: trunc(H · depth / L), but never so low that the label leaves the box.
int LabelDepthRow(int height, Extended depth, Extended length, int lineHeight = kLabelLineHeight);
// A value label is moved left until its estimated width fits before the right edge.
int LabelLeft(int x, int width, qsizetype characters, int pixelsPerCharacter = kLabelPixelsPerCharacter);

// Labels are placed where their values say, which can put one over another (a maximum found at the
// base writes its depth on the row of the minimum's value). Each label that overlaps one placed before
// it moves aside, measured: a value label sideways along its edge, a depth label up or down, whichever
// first leaves it clear of the others and inside the box; one with nowhere to go stays.
void SeparateLabels(DiagramGeometry& geometry, const LabelSizes& sizes);

// Everything one box draws. Fails (throws ArithmeticFailure) when L or the moment box's height is 0.
DiagramGeometry ComputeDiagram(const CaissonState& state, Profile profile, QSize box, QSize momentBox,
                               unsigned scanSteps, const LabelSizes& labels = {});

// The heading of the diagrams tab: "Comprimento Enterrado do Tubulão =" + L in "0.00" + "m".
QString BuriedLengthHeading(Extended length);
