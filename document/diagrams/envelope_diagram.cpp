/*
 * Turns a span of case results into an upper and a lower envelope, as bounds at one depth, as
 * pixel columns for a whole diagram, or as the reading under a pointer. Failed cases are skipped
 * throughout, yet the case indices reported count positions in the full span. The scale must be
 * known before a value can become a column, and ComputeEnvelopeDiagram and ReadEnvelope both take
 * it from EnvelopeScale, so a reading matches the drawn curves when results, profile and width are
 * the same. Painting then works from the computed geometry alone, without the results.
 */
#include "document/diagrams/envelope_diagram.h"

#include <QPainter>
#include <QPoint>

#include <cmath>
#include <cstdlib>

#include "document/diagrams/diagram_geometry.h"
#include "document/diagrams/diagram_painter.h"

namespace {

// Stress leaves the switch and is returned at the end, so the function also has a return after the
// last case. The reference points into `result` and lives no longer than it does.
const std::optional<ScanResult>& ScanOf(const CaseResult& result, Profile profile) {
    switch (profile) {
        case Profile::Moment:
            return result.maxMoment;
        case Profile::Shear:
            return result.maxShear;
        case Profile::Stress:
            break;
    }
    return result.maxStress;
}

bool Solved(const CaseResult& result) {
    return result.failure == CaseFailure::None;
}

const CaseResult* FirstSolved(std::span<const CaseResult> results) {
    for (const CaseResult& r : results) {
        if (Solved(r)) {
            return &r;
        }
    }
    return nullptr;
}

// Takes case i's value into the bounds; the first case among equals keeps a bound.
void Include(EnvelopeBounds& bounds, bool first, Extended value, std::size_t i) {
    // `first` is needed because fresh bounds hold zero: with values 5 and 8 only, the lower bound
    // would otherwise stay at 0, which no case gives.
    if (first || value > bounds.upper.value) {
        bounds.upper = EnvelopePoint{value, i};
    }
    if (first || value < bounds.lower.value) {
        bounds.lower = EnvelopePoint{value, i};
    }
}

// The case's own colour, faded toward the background, for the thin curves under the envelope.
QColor Faded(const QColor& colour, const QColor& background) {
    // One part colour to two parts background in integer arithmetic: a channel of 200 over 255
    // gives (200 + 510) / 3 = 236.
    auto mix = [](int a, int b) { return (a + 2 * b) / 3; };
    return QColor(mix(colour.red(), background.red()), mix(colour.green(), background.green()),
                  mix(colour.blue(), background.blue()));
}

// A curve drawn two pixels wide: its column and the one to its left, as the axis is drawn.
void AddBold(std::vector<QPoint>& points, const std::vector<int>& columns, QSize box) {
    for (const QPoint& p : CurvePoints(columns, box)) {
        points.push_back(p);
        points.emplace_back(p.x() - 1, p.y());
    }
}

}  // namespace

std::optional<EnvelopeBounds> EnvelopeAt(std::span<const CaseResult> results, Profile profile, Extended y) {
    std::optional<EnvelopeBounds> bounds;
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (!Solved(results[i])) {
            continue;
        }
        // Read before emplace(), which makes the optional engaged and would turn this false for
        // the first solved case.
        const bool first = !bounds;
        if (first) {
            bounds.emplace();
        }
        Include(*bounds, first, ProfileAt(results[i].state, profile, y), i);
    }
    return bounds;
}

std::optional<Extended> EnvelopeRowDepth(std::span<const CaseResult> results, int r, int h) {
    const CaseResult* first = FirstSolved(results);
    if (first == nullptr) {
        return std::nullopt;
    }
    // The loads do not change the caisson's length: every case has the same depth at each row.
    return RowDepth(first->state, r, h);
}

Extended EnvelopeScale(std::span<const CaseResult> results, Profile profile) {
    Extended scale = 0;
    for (const CaseResult& r : results) {
        if (Solved(r)) {
            // The scan is dereferenced unchecked, so a case with no failure must carry the scan of
            // the profile asked for. Magnitudes are compared, so -9 outweighs 7.
            scale = std::max(scale, std::fabs(ScanOf(r, profile)->value));
        }
    }
    return scale;
}

EnvelopeDiagramGeometry ComputeEnvelopeDiagram(std::span<const CaseResult> results, Profile profile,
                                               QSize box, QSize momentBox) {
    EnvelopeDiagramGeometry g;
    g.box = box;
    g.axis = AxisColumn(momentBox.width());
    g.midRow = box.height() / 2;
    // Leaves the scale at zero and the column vectors empty; the box, axis and middle row are
    // already set, so the frame can still be painted.
    if (FirstSolved(results) == nullptr) {
        return g;
    }
    g.scale = EnvelopeScale(results, profile);
    const int rows = momentBox.height();
    // Both ends of the length get a row, so a moment box 200 pixels high yields 201 entries.
    const auto count = static_cast<std::size_t>(rows) + 1;
    std::vector<EnvelopeBounds> bounds(count);
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (!Solved(results[i])) {
            continue;
        }
        // Added per solved case, so positions here drift from indices in `results`: if case 0
        // failed, caseColumns[0] belongs to case 1, while upperCase and lowerCase would name it 1.
        std::vector<int>& columns = g.caseColumns.emplace_back(count);
        const bool first = g.caseColumns.size() == 1;
        for (std::size_t r = 0; r < count; ++r) {
            const Extended y = RowDepth(results[i].state, static_cast<int>(r), rows);
            const Extended value = ProfileAt(results[i].state, profile, y);
            columns[r] = ValueColumn(g.axis, value, g.scale);
            Include(bounds[r], first, value, i);
        }
    }
    g.upperColumns.resize(count);
    g.lowerColumns.resize(count);
    g.upperCase.resize(count);
    g.lowerCase.resize(count);
    for (std::size_t r = 0; r < count; ++r) {
        g.upperColumns[r] = ValueColumn(g.axis, bounds[r].upper.value, g.scale);
        g.lowerColumns[r] = ValueColumn(g.axis, bounds[r].lower.value, g.scale);
        g.upperCase[r] = bounds[r].upper.caseIndex;
        g.lowerCase[r] = bounds[r].lower.caseIndex;
    }
    return g;
}

std::optional<EnvelopeReading> ReadEnvelope(std::span<const CaseResult> results, Profile profile, int x,
                                            int r, int h, int momentBoxWidth) {
    const std::optional<Extended> y = EnvelopeRowDepth(results, r, h);
    if (!y) {
        return std::nullopt;
    }
    // Safe to dereference: a depth exists only if some case solved, and then the bounds exist too.
    const EnvelopeBounds bounds = *EnvelopeAt(results, profile, *y);
    const int axis = AxisColumn(momentBoxWidth);
    const Extended scale = EnvelopeScale(results, profile);
    const int upper = ValueColumn(axis, bounds.upper.value, scale);
    const int lower = ValueColumn(axis, bounds.lower.value, scale);
    // The strict comparison gives ties to the upper bound: with curves at 120 and 100, x = 110
    // reads the upper and x = 109 the lower.
    const bool nearerLower = std::abs(x - lower) < std::abs(x - upper);
    return EnvelopeReading{*y, nearerLower ? bounds.lower : bounds.upper};
}

void PaintEnvelopeDiagram(QPainter& painter, const EnvelopeDiagramGeometry& g, Profile profile,
                          const QColor& background) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    PaintDiagramFrame(painter, g.box, g.midRow, g.axis, background);

    const QColor colour = CurveColour(profile);
    painter.setPen(QPen(Faded(colour, background), 1));
    for (const std::vector<int>& columns : g.caseColumns) {
        const std::vector<QPoint> shown = CurvePoints(columns, g.box);
        painter.drawPoints(shown.data(), int(shown.size()));
    }
    // Collected and drawn after the thin curves, so the envelope covers them where they share
    // pixels.
    std::vector<QPoint> bold;
    AddBold(bold, g.upperColumns, g.box);
    AddBold(bold, g.lowerColumns, g.box);
    painter.setPen(QPen(colour, 1));
    painter.drawPoints(bold.data(), int(bold.size()));
    painter.restore();
}
