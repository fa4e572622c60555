#include "document/diagram_geometry.h"

#include <cmath>

#include "document/number_format.h"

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
    return profile == Profile::Stress ? value / 10000 : value;
}

// The value label and the depth label of one extreme: the maximum's value along the top edge, the
// minimum's along the bottom one, each depth at its own row down the left edge.
void PlaceLabels(const CaissonState& state, Profile profile, bool maximum, const ScanResult& extreme,
                 const DiagramGeometry& g, DiagramLabel& value, DiagramLabel& depth) {
    value.text =
        QString::fromUtf8(ValuePrefix(profile, maximum)) + FormatDiagram(Displayed(profile, extreme.value));
    const int valueRow = maximum ? 5 : g.box.height() - kLabelLineHeight;
    value.topLeft = {LabelLeft(ValueColumn(g.axis, extreme.value, g.scale), g.box.width(), value.text.size()),
                     valueRow};
    depth.text = (maximum ? QStringLiteral("Ymáx=") : QStringLiteral("Ymín=")) + FormatDiagram(extreme.depth);
    depth.topLeft = {5, LabelDepthRow(g.box.height(), extreme.depth, state.input.L)};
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

int LabelDepthRow(int height, Extended depth, Extended length) {
    const Extended row = std::trunc(Extended(height) * depth / length);
    const int lowest = height - kLabelLineHeight;
    return row > lowest ? lowest : static_cast<int>(row);
}

int LabelLeft(int x, int width, qsizetype characters) {
    const int fitting = width - static_cast<int>(characters) * kLabelPixelsPerCharacter;
    return x > fitting ? fitting : x;
}

DiagramGeometry ComputeDiagram(const CaissonState& state, Profile profile, QSize box, QSize momentBox,
                               unsigned scanSteps) {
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

    PlaceLabels(state, profile, true, scans.max, g, g.maxValue, g.maxDepth);
    PlaceLabels(state, profile, false, scans.min, g, g.minValue, g.minDepth);
    return g;
}

QString BuriedLengthHeading(Extended length) {
    return QStringLiteral("Comprimento Enterrado do Tubulão =") + FormatDiagram(length) + QStringLiteral("m");
}
