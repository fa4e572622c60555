// The envelope's diagrams: every solved case on one scale, the envelope at each row taken from the case
// of largest magnitude there (checked against the profiles themselves), a case drawn as alone when it
// sets the scale, and the envelope painted bold in the profile's colour over the faded curves.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "document/diagrams/diagram_geometry.h"
#include "document/diagrams/diagram_painter.h"
#include "document/diagrams/envelope_diagram.h"
#include "engine_test_inputs.h"

namespace {

// Three cases whose moment curves cross: each governs part of the shaft. A failing case sits between
// them and must take no part.
const std::vector<CaseLoads> kCases = {
    {"5000", "2000", "100000"},
    {"abc", "0", "100000"},
    {"-1600", "30180", "160600"},
    {"11090", "-10420", "324800"},
};

const QSize kBox(223, 410);

TEST(EnvelopeDiagram, EveryRowTakesTheCaseOfLargestMagnitude) {
    const std::vector<CaseResult> results = SolveLoadCases(BelledCaissonTexts(), kCases, ',');
    ASSERT_EQ(results[1].failure, CaseFailure::Solve);
    for (Profile profile : {Profile::Moment, Profile::Shear, Profile::Stress}) {
        SCOPED_TRACE(int(profile));
        const EnvelopeDiagramGeometry g = ComputeEnvelopeDiagram(results, profile, kBox, kBox);
        ASSERT_EQ(g.caseColumns.size(), 3u);
        ASSERT_EQ(g.columns.size(), std::size_t(kBox.height()) + 1);
        std::set<std::size_t> governors;
        for (int r = 0; r <= kBox.height(); ++r) {
            const Extended y = RowDepth(results[0].state, r, kBox.height());
            const std::size_t governing = g.governing[std::size_t(r)];
            governors.insert(governing);
            ASSERT_NE(governing, 1u);
            const Extended largest = std::fabs(ProfileAt(results[governing].state, profile, y));
            for (std::size_t i : {0u, 2u, 3u}) {
                EXPECT_LE(std::fabs(ProfileAt(results[i].state, profile, y)), largest) << r;
            }
            const std::size_t drawn = governing == 0 ? 0 : governing - 1;  // the failed case is not drawn
            EXPECT_EQ(g.columns[std::size_t(r)], g.caseColumns[drawn][std::size_t(r)]);
            const std::optional<EnvelopePoint> point = EnvelopeAt(results, profile, y);
            ASSERT_TRUE(point);
            EXPECT_EQ(point->caseIndex, governing);
            EXPECT_EQ(EnvelopeRowDepth(results, r, kBox.height()), y);
        }
        if (profile == Profile::Moment) {
            EXPECT_GE(governors.size(), 2u);  // the curves cross: not one case along the whole shaft
        }
    }
}

TEST(EnvelopeDiagram, TheCaseThatSetsTheScaleIsDrawnAsAlone) {
    const std::vector<CaseResult> results = SolveLoadCases(BelledCaissonTexts(), kCases, ',');
    // The third case has the largest moment of all; its curve is the one its own diagram draws.
    const EnvelopeDiagramGeometry g = ComputeEnvelopeDiagram(results, Profile::Moment, kBox, kBox);
    const DiagramGeometry alone = ComputeDiagram(results[2].state, Profile::Moment, kBox, kBox, 1000);
    EXPECT_EQ(g.scale, alone.scale);
    EXPECT_EQ(g.caseColumns[1], alone.columns);
    EXPECT_EQ(g.axis, alone.axis);
}

TEST(EnvelopeDiagram, NoCaseSolvedDrawsNothing) {
    const std::vector<CaseLoads> failing = {{"x", "1", "1"}};
    const std::vector<CaseResult> results = SolveLoadCases(BelledCaissonTexts(), failing, ',');
    EXPECT_TRUE(ComputeEnvelopeDiagram(results, Profile::Shear, kBox, kBox).columns.empty());
    EXPECT_FALSE(EnvelopeAt(results, Profile::Shear, 1).has_value());
    EXPECT_FALSE(EnvelopeRowDepth(results, 1, kBox.height()).has_value());
}

TEST(EnvelopeDiagram, EnvelopeIsBoldAndTheCasesFaded) {
    const std::vector<CaseResult> results = SolveLoadCases(BelledCaissonTexts(), kCases, ',');
    const EnvelopeDiagramGeometry g = ComputeEnvelopeDiagram(results, Profile::Moment, kBox, kBox);
    QImage image(kBox, QImage::Format_RGB32);
    const QColor background(Qt::white);
    {
        QPainter painter(&image);
        PaintEnvelopeDiagram(painter, g, Profile::Moment, background);
    }
    const QColor full = CurveColour(Profile::Moment);
    int faded = 0;
    for (int r = 2; r < kBox.height() - 2; ++r) {
        if (r == g.midRow) {
            continue;
        }
        const int x = g.columns[std::size_t(r)];
        if (std::abs(x - g.axis) > 2) {
            EXPECT_EQ(image.pixelColor(x, r), full) << r;
            EXPECT_EQ(image.pixelColor(x - 1, r), full) << r;
        }
        for (const std::vector<int>& columns : g.caseColumns) {
            const int c = columns[std::size_t(r)];
            if (std::abs(c - x) > 2 && std::abs(c - g.axis) > 2) {
                const QColor pixel = image.pixelColor(c, r);
                EXPECT_NE(pixel, full) << r;
                EXPECT_NE(pixel, background) << r;
                ++faded;
            }
        }
    }
    EXPECT_GT(faded, 100);  // the thin curves show apart from the envelope over a good part of the shaft
}

}  // namespace
