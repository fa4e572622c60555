#pragma once
// The diagrams of the envelope: every solved case's curve on one scale, and at each row the case whose
// value has the largest magnitude there, the envelope drawn bold over the thin curves. Plain functions
// of the cases' results and the boxes' sizes, so the screen and the tests draw from the same numbers.

#include <QColor>
#include <QSize>

#include <optional>
#include <span>
#include <vector>

#include "engine/load_cases.h"

class QPainter;

// The value of largest magnitude among the solved cases at depth y and the case that gives it (the
// first among equals); empty when no case solved. Throws ArithmeticFailure as ProfileAt does.
struct EnvelopePoint {
    Extended value = 0;
    std::size_t caseIndex = 0;
};
std::optional<EnvelopePoint> EnvelopeAt(std::span<const CaseResult> results, Profile profile, Extended y);

// The depth of pixel row r of a box of height h, for the cases' common length; empty when no case
// solved. Throws ArithmeticFailure for h = 0.
std::optional<Extended> EnvelopeRowDepth(std::span<const CaseResult> results, int r, int h);

struct EnvelopeDiagramGeometry {
    QSize box;
    int axis = 0;                               // a: half the moment box's width, as the case diagrams
    int midRow = 0;                             // H / 2
    Extended scale = 0;                         // the largest magnitude of the profile over every case
    std::vector<std::vector<int>> caseColumns;  // per solved case, the x at rows 0 … H of the moment box
    std::vector<int> columns;                   // the envelope's x at the same rows
    std::vector<std::size_t> governing;         // the case that gives the envelope at each row
};

// Empty geometry (no columns) when no case solved. The scale is the largest of the cases' scans, so a
// case drawn alone and in the envelope keeps its shape. Throws ArithmeticFailure like ComputeDiagram.
EnvelopeDiagramGeometry ComputeEnvelopeDiagram(std::span<const CaseResult> results, Profile profile,
                                               QSize box, QSize momentBox);

// The frame, the mid-depth line and the axis as a case's diagram draws them, each case's curve thin and
// light in the profile's colour, the envelope two pixels wide in the full colour.
void PaintEnvelopeDiagram(QPainter& painter, const EnvelopeDiagramGeometry& geometry, Profile profile,
                          const QColor& background);
