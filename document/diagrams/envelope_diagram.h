#pragma once
// The diagrams of the envelope: every solved case's curve on one scale, and over them the upper and the
// lower envelope (the largest and the smallest value at each depth over the cases), drawn bold. A curve
// of the largest magnitude would jump across the axis where two cases of opposite sign cross; the two
// bounds never do. Plain functions of the cases' results and the boxes' sizes, so the screen, the
// printed page and the tests draw from the same numbers.

#include <QColor>
#include <QSize>

#include <optional>
#include <span>
#include <vector>

#include "engine/load_cases.h"

class QPainter;

// One bound at a depth: its value and the case that gives it (the first among equals).
struct EnvelopePoint {
    Extended value = 0;
    std::size_t caseIndex = 0;
};
struct EnvelopeBounds {
    EnvelopePoint upper;  // the largest value over the solved cases
    EnvelopePoint lower;  // the smallest
};
// Both bounds at depth y; empty when no case solved. Throws ArithmeticFailure as ProfileAt does.
std::optional<EnvelopeBounds> EnvelopeAt(std::span<const CaseResult> results, Profile profile, Extended y);

// The depth of pixel row r of a box of height h, for the cases' common length; empty when no case
// solved. Throws ArithmeticFailure for h = 0.
std::optional<Extended> EnvelopeRowDepth(std::span<const CaseResult> results, int r, int h);

// The largest magnitude of the profile over every solved case's scan: the scale of every curve, so a
// case drawn alone and in the envelope keeps its shape. Zero when no case solved.
Extended EnvelopeScale(std::span<const CaseResult> results, Profile profile);

struct EnvelopeDiagramGeometry {
    QSize box;
    int axis = 0;                               // a: half the moment box's width, as the case diagrams
    int midRow = 0;                             // H / 2
    Extended scale = 0;                         // EnvelopeScale
    std::vector<std::vector<int>> caseColumns;  // per solved case, the x at rows 0 … H of the moment box
    std::vector<int> upperColumns;              // the upper envelope's x at the same rows
    std::vector<int> lowerColumns;              // the lower envelope's
    std::vector<std::size_t> upperCase;         // the case that gives the upper envelope at each row
    std::vector<std::size_t> lowerCase;         // and the lower
};

// Empty geometry (no columns) when no case solved. Throws ArithmeticFailure like ComputeDiagram.
EnvelopeDiagramGeometry ComputeEnvelopeDiagram(std::span<const CaseResult> results, Profile profile,
                                               QSize box, QSize momentBox);

// What the pointer at column x of row r (of a box of height h) reads: the depth, and the bound whose
// curve lies nearer the pointer (the upper on a tie), with its case. Empty when no case solved.
struct EnvelopeReading {
    Extended depth = 0;
    EnvelopePoint point;
};
std::optional<EnvelopeReading> ReadEnvelope(std::span<const CaseResult> results, Profile profile, int x,
                                            int r, int h, int momentBoxWidth);

// The frame, the mid-depth line and the axis as a case's diagram draws them, each case's curve thin and
// light in the profile's colour, the two envelopes two pixels wide in the full colour.
void PaintEnvelopeDiagram(QPainter& painter, const EnvelopeDiagramGeometry& geometry, Profile profile,
                          const QColor& background);
