#include "document/diagrams/diagram_geometry.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "document/number_format.h"
#include "engine/constants.h"

namespace {

const char* ValuePrefix(Profile profile, bool maximum) {
    switch (profile) {
        case Profile::Moment:
            return maximum ? "Mmáx=" : "Mmín=";
        case Profile::Shear:
            return maximum ? "Vmáx=" : "Vmín=";
        case Profile::Stress:
            break;
    }
    return maximum ? "Tmáx=" : "Tmín=";
}

// Stresses are computed in kgf/m² and read in kgf/cm².
Extended Displayed(Profile profile, Extended value) {
    return profile == Profile::Stress ? value / kSquareCentimetresPerSquareMetre : value;
}

// The value label and the depth label of one extreme: the maximum's value along the top edge, the
// minimum's along the bottom one, each depth at its own row down the left edge.
void PlaceLabels(const CaissonState& state, Profile profile, bool maximum, const ScanResult& extreme,
                 const DiagramGeometry& g, const LabelSizes& sizes, DiagramLabel& value,
                 DiagramLabel& depth) {
    value.text =
        QString::fromUtf8(ValuePrefix(profile, maximum)) + FormatDiagram(Displayed(profile, extreme.value));
    const int valueRow = maximum ? sizes.inset : g.box.height() - sizes.lineHeight;
    value.topLeft = {LabelLeft(ValueColumn(g.axis, extreme.value, g.scale), g.box.width(), value.text.size(),
                               sizes.perCharacter),
                     valueRow};
    depth.text = (maximum ? QStringLiteral("Ymáx=") : QStringLiteral("Ymín=")) + FormatDiagram(extreme.depth);
    depth.topLeft = {sizes.inset,
                     LabelDepthRow(g.box.height(), extreme.depth, state.input.L, sizes.lineHeight)};
}

// The first place beside `obstacle` where `cell` is clear of every cell in `placed` and inside the box.
std::optional<QPoint> PlaceBeside(QRect cell, const QRect& obstacle, const std::vector<QRect>& placed,
                                  const QSize& box, int gap, bool sidewaysFirst) {
    QRect right = cell, left = cell, up = cell, down = cell;
    right.moveLeft(obstacle.right() + 1 + gap);
    left.moveRight(obstacle.left() - 1 - gap);
    up.moveBottom(obstacle.top() - 1);
    down.moveTop(obstacle.bottom() + 1);
    const QRect sideways[] = {right, left, up, down};
    const QRect vertical[] = {up, down, right, left};
    const QRect inside(QPoint(0, 0), box);
    for (const QRect& candidate : sidewaysFirst ? sideways : vertical) {
        const bool clear = std::none_of(placed.begin(), placed.end(), [&candidate](const QRect& other) {
            return other.intersects(candidate);
        });
        if (clear && inside.contains(candidate)) {
            return candidate.topLeft();
        }
    }
    return std::nullopt;
}

}  // namespace

int AxisColumn(int momentBoxWidth) {
    return momentBoxWidth / 2;
}

int ValueColumn(int axis, Extended value, Extended scale) {
    if (scale == 0) {
        return axis;
    }
    const Extended offset = 0.8L * value * axis / scale;
    // Only a value far beyond the scale could leave the int range; such a pixel is off the box anyway.
    const Extended limit = 1e6L;
    // The conversion to an integer truncates toward zero.
    return axis + static_cast<int>(offset > limit ? limit : offset < -limit ? -limit : offset);
}

int LabelSizes::widthOf(const QString& text) const {
    return width ? width(text) : int(text.size()) * perCharacter;
}

LabelSizes ScaledLabelSizes(int numerator, int denominator) {
    auto scaled = [numerator, denominator](int length) {
        return std::max(1, static_cast<int>(static_cast<long long>(length) * numerator / denominator));
    };
    LabelSizes sizes;
    sizes.fontPixels = scaled(kLabelFontPixels);
    sizes.perCharacter = scaled(kLabelPixelsPerCharacter);
    sizes.lineHeight = scaled(kLabelLineHeight);
    sizes.inset = scaled(5);
    sizes.textHeight = sizes.lineHeight;
    return sizes;
}

void SeparateLabels(DiagramGeometry& g, const LabelSizes& sizes) {
    // In drawing order: a later label is the one that would hide an earlier one.
    DiagramLabel* labels[] = {&g.maxValue, &g.maxDepth, &g.minValue, &g.minDepth};
    const bool isValue[] = {true, false, true, false};
    std::vector<QRect> placed;
    for (int i = 0; i < 4; ++i) {
        DiagramLabel& label = *labels[i];
        const QRect cell = sizes.cell(label);
        for (const QRect& obstacle : placed) {
            if (!obstacle.intersects(cell)) {
                continue;
            }
            if (const auto place =
                    PlaceBeside(cell, obstacle, placed, g.box, sizes.perCharacter / 2, isValue[i])) {
                label.topLeft = *place;
            }
            break;
        }
        placed.push_back(sizes.cell(label));
    }
}

int LabelDepthRow(int height, Extended depth, Extended length, int lineHeight) {
    const Extended row = std::trunc(Extended(height) * depth / length);
    const int lowest = height - lineHeight;
    return row > lowest ? lowest : static_cast<int>(row);
}

int LabelLeft(int x, int width, qsizetype characters, int pixelsPerCharacter) {
    const int fitting = width - static_cast<int>(characters) * pixelsPerCharacter;
    return x > fitting ? fitting : x;
}

DiagramGeometry ComputeDiagram(const CaissonState& state, Profile profile, QSize box, QSize momentBox,
                               unsigned scanSteps, const LabelSizes& labels) {
    DiagramGeometry g;
    g.box = box;
    g.axis = AxisColumn(momentBox.width());
    g.midRow = box.height() / 2;
    const ProfileScans scans = ScanProfileAll(state, profile, scanSteps);
    g.scale = scans.maxAbs.value;

    // Every box takes its rows from the moment box, so the three curves share their depths.
    const int rows = momentBox.height();
    g.columns.resize(static_cast<std::size_t>(rows) + 1);
    for (int r = 0; r <= rows; ++r) {
        const Extended y = RowDepth(state, r, rows);
        g.columns[static_cast<std::size_t>(r)] = ValueColumn(g.axis, ProfileAt(state, profile, y), g.scale);
    }

    g.labelPixels = labels.fontPixels;
    PlaceLabels(state, profile, true, scans.max, g, labels, g.maxValue, g.maxDepth);
    PlaceLabels(state, profile, false, scans.min, g, labels, g.minValue, g.minDepth);
    SeparateLabels(g, labels);
    return g;
}

QString BuriedLengthHeading(Extended length) {
    return QStringLiteral("Comprimento Enterrado do Tubulão =") + FormatDiagram(length) + QStringLiteral("m");
}
