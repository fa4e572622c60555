#include "document/diagrams/envelope_diagram.h"

#include <QPainter>
#include <QPoint>

#include <cmath>

#include "document/diagrams/diagram_geometry.h"
#include "document/diagrams/diagram_painter.h"

namespace {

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

const CaseResult* FirstSolved(std::span<const CaseResult> results) {
    for (const CaseResult& r : results) {
        if (r.failure == CaseFailure::None) {
            return &r;
        }
    }
    return nullptr;
}

// The case's own colour, faded toward the background, for the thin curves under the envelope.
QColor Faded(const QColor& colour, const QColor& background) {
    auto mix = [](int a, int b) { return (a + 2 * b) / 3; };
    return QColor(mix(colour.red(), background.red()), mix(colour.green(), background.green()),
                  mix(colour.blue(), background.blue()));
}

}  // namespace

std::optional<EnvelopePoint> EnvelopeAt(std::span<const CaseResult> results, Profile profile, Extended y) {
    std::optional<EnvelopePoint> point;
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (results[i].failure != CaseFailure::None) {
            continue;
        }
        const Extended value = ProfileAt(results[i].state, profile, y);
        if (!point || std::fabs(value) > std::fabs(point->value)) {
            point = EnvelopePoint{value, i};
        }
    }
    return point;
}

std::optional<Extended> EnvelopeRowDepth(std::span<const CaseResult> results, int r, int h) {
    const CaseResult* first = FirstSolved(results);
    if (first == nullptr) {
        return std::nullopt;
    }
    // The loads do not change the caisson's length: every case has the same depth at each row.
    return RowDepth(first->state, r, h);
}

EnvelopeDiagramGeometry ComputeEnvelopeDiagram(std::span<const CaseResult> results, Profile profile,
                                               QSize box, QSize momentBox) {
    EnvelopeDiagramGeometry g;
    g.box = box;
    g.axis = AxisColumn(momentBox.width());
    g.midRow = box.height() / 2;
    if (FirstSolved(results) == nullptr) {
        return g;
    }
    for (const CaseResult& r : results) {
        if (r.failure == CaseFailure::None) {
            g.scale = std::max(g.scale, std::fabs(ScanOf(r, profile)->value));
        }
    }
    const int rows = momentBox.height();
    const auto count = static_cast<std::size_t>(rows) + 1;
    g.columns.resize(count);
    g.governing.resize(count);
    std::vector<Extended> largest(count);
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (results[i].failure != CaseFailure::None) {
            continue;
        }
        std::vector<int>& columns = g.caseColumns.emplace_back(count);
        const bool firstCase = g.caseColumns.size() == 1;
        for (std::size_t r = 0; r < count; ++r) {
            const Extended y = RowDepth(results[i].state, static_cast<int>(r), rows);
            const Extended value = ProfileAt(results[i].state, profile, y);
            columns[r] = ValueColumn(g.axis, value, g.scale);
            if (firstCase || std::fabs(value) > std::fabs(largest[r])) {
                largest[r] = value;
                g.columns[r] = columns[r];
                g.governing[r] = i;
            }
        }
    }
    return g;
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
    // The envelope: the governing column and the one beside it, as the axis is drawn two pixels wide.
    std::vector<QPoint> bold = CurvePoints(g.columns, g.box);
    const std::size_t thin = bold.size();
    for (std::size_t i = 0; i < thin; ++i) {
        bold.emplace_back(bold[i].x() - 1, bold[i].y());
    }
    painter.setPen(QPen(colour, 1));
    painter.drawPoints(bold.data(), int(bold.size()));
    painter.restore();
}
