#pragma once
// Where a diagram puts each of its pixels and labels: plain functions of the solution and the sizes of
// the boxes, so the screen, the printer and the tests draw from the same numbers.

#include <QPoint>
#include <QSize>
#include <QString>
#include <vector>

#include "engine/caisson.h"
#include "engine/profiles.h"

// The label estimate reserves this many pixels per character, the nominal size of the label font.
inline constexpr int kLabelPixelsPerCharacter = 7;
// Lowest row a label may start on, counted up from the bottom edge: one line of the label font.
inline constexpr int kLabelLineHeight = 12;

struct DiagramLabel {
    QString text;
    QPoint topLeft;
};

struct DiagramGeometry {
    QSize box;                 // this box's W × H
    int axis = 0;              // a: half the moment box's width, shared by the three boxes
    int midRow = 0;            // H / 2, the mid-depth line
    Extended scale = 0;        // S: the largest magnitude of the profile
    std::vector<int> columns;  // the curve's x at rows 0 … H of the moment box (one row below its edge)
    DiagramLabel maxValue, maxDepth, minValue, minDepth;
};

// a = W / 2, truncated.
int AxisColumn(int momentBoxWidth);
// x(v) = a + trunc(0.8 · v · a / S), in extended precision and in that order. A profile that is zero
// along the whole shaft has no scale; its curve lies on the axis.
int ValueColumn(int axis, Extended value, Extended scale);
// Row of a depth label: trunc(H · depth / L), but never so low that the label leaves the box.
int LabelDepthRow(int height, Extended depth, Extended length);
// A value label is moved left until its estimated width fits before the right edge.
int LabelLeft(int x, int width, qsizetype characters);

// Everything one box draws. Fails (throws ArithmeticFailure) when L or the moment box's height is 0.
DiagramGeometry ComputeDiagram(const CaissonState& state, Profile profile, QSize box, QSize momentBox,
                               unsigned scanSteps);

// The heading of the diagrams tab: "Comprimento Enterrado do Tubulão =" + L in "0.00" + "m".
QString BuriedLengthHeading(Extended length);
