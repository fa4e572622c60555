// The envelope's diagrams: every solved case on one scale, the upper and the lower envelope at each row
// the largest and the smallest value there (checked against the profiles themselves), never jumping the
// axis where cases of opposite sign cross, the pointer reading the nearer of the two, a case drawn as
// alone when it sets the scale, and both envelopes painted bold over the faded curves.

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

TEST(EnvelopeDiagram, EveryRowTakesTheLargestAndTheSmallestValueOverTheCases) {
    const std::vector<CaseResult> results = SolveLoadCases(BelledCaissonTexts(), kCases, ',');
    ASSERT_EQ(results[1].failure, CaseFailure::Solve);
    for (Profile profile : {Profile::Moment, Profile::Shear, Profile::Stress}) {
        SCOPED_TRACE(int(profile));
        const EnvelopeDiagramGeometry g = ComputeEnvelopeDiagram(results, profile, kBox, kBox);
        ASSERT_EQ(g.caseColumns.size(), 3u);
        ASSERT_EQ(g.upperColumns.size(), std::size_t(kBox.height()) + 1);
        ASSERT_EQ(g.lowerColumns.size(), g.upperColumns.size());
        std::set<std::size_t> uppers;
        for (int r = 0; r <= kBox.height(); ++r) {
            const auto row = std::size_t(r);
            const Extended y = RowDepth(results[0].state, r, kBox.height());
            Extended largest = -INFINITY;
            Extended smallest = INFINITY;
            std::size_t upperCase = 0;
            std::size_t lowerCase = 0;
            for (std::size_t i : {0u, 2u, 3u}) {  // the failed case takes no part
                const Extended value = ProfileAt(results[i].state, profile, y);
                if (value > largest) {
                    largest = value;
                    upperCase = i;
                }
                if (value < smallest) {
                    smallest = value;
                    lowerCase = i;
                }
            }
            EXPECT_EQ(g.upperCase[row], upperCase) << r;
            EXPECT_EQ(g.lowerCase[row], lowerCase) << r;
            EXPECT_EQ(g.upperColumns[row], ValueColumn(g.axis, largest, g.scale)) << r;
            EXPECT_EQ(g.lowerColumns[row], ValueColumn(g.axis, smallest, g.scale)) << r;
            uppers.insert(upperCase);
            const std::optional<EnvelopeBounds> bounds = EnvelopeAt(results, profile, y);
            ASSERT_TRUE(bounds);
            EXPECT_EQ(bounds->upper.value, largest);
            EXPECT_EQ(bounds->upper.caseIndex, upperCase);
            EXPECT_EQ(bounds->lower.value, smallest);
            EXPECT_EQ(bounds->lower.caseIndex, lowerCase);
            EXPECT_EQ(EnvelopeRowDepth(results, r, kBox.height()), y);
        }
        if (profile == Profile::Moment) {
            EXPECT_GE(uppers.size(), 2u);  // the curves cross: not one case along the whole shaft
        }
    }
}

TEST(EnvelopeDiagram, OppositeCasesGiveTwoMirroredEnvelopesThatNeverJumpTheAxis) {
    // The same loads in both senses: at every depth one case is the other's negative, so the largest
    // magnitude would hop from one side of the axis to the other wherever the curve crosses zero. The
    // upper envelope is the magnitude, the lower its negative, mirrored pixel for pixel about the axis.
    const std::vector<CaseLoads> opposite = {{"5000", "-4000", "100000"}, {"-5000", "4000", "100000"}};
    const std::vector<CaseResult> results = SolveLoadCases(BelledCaissonTexts(), opposite, ',');
    for (Profile profile : {Profile::Moment, Profile::Shear, Profile::Stress}) {
        SCOPED_TRACE(int(profile));
        const EnvelopeDiagramGeometry g = ComputeEnvelopeDiagram(results, profile, kBox, kBox);
        bool bothSenses = false;
        for (int r = 0; r <= kBox.height(); ++r) {
            const auto row = std::size_t(r);
            const Extended y = RowDepth(results[0].state, r, kBox.height());
            const Extended value = ProfileAt(results[0].state, profile, y);
            ASSERT_EQ(ProfileAt(results[1].state, profile, y), -value) << r;
            EXPECT_EQ(g.upperColumns[row], ValueColumn(g.axis, std::fabs(value), g.scale)) << r;
            EXPECT_EQ(g.upperColumns[row] - g.axis, g.axis - g.lowerColumns[row]) << r;
            EXPECT_GE(g.upperColumns[row], g.axis) << r;
            EXPECT_EQ(g.upperCase[row], value < 0 ? 1u : 0u) << r;
            EXPECT_EQ(g.lowerCase[row], value > 0 ? 1u : 0u) << r;
            bothSenses = bothSenses || (value != 0 && g.upperCase[row] != g.upperCase[0]);
        }
        EXPECT_TRUE(bothSenses);  // each case gives the upper envelope somewhere
    }
}

TEST(EnvelopeDiagram, ThePointerReadsTheNearerEnvelope) {
    const std::vector<CaseResult> results = SolveLoadCases(BelledCaissonTexts(), kCases, ',');
    const EnvelopeDiagramGeometry g = ComputeEnvelopeDiagram(results, Profile::Moment, kBox, kBox);
    const int row = kBox.height() / 4;
    const auto at = std::size_t(row);
    const Extended y = RowDepth(results[0].state, row, kBox.height());
    const EnvelopeBounds bounds = *EnvelopeAt(results, Profile::Moment, y);
    ASSERT_LT(g.lowerColumns[at] + 4, g.upperColumns[at]);
    const int middle = (g.lowerColumns[at] + g.upperColumns[at]) / 2;
    const struct {
        int x;
        bool upper;
    } pointers[] = {{0, false},
                    {g.lowerColumns[at], false},
                    {middle - 1, false},
                    {g.upperColumns[at], true},
                    {kBox.width() - 1, true}};
    for (const auto& p : pointers) {
        const std::optional<EnvelopeReading> reading =
            ReadEnvelope(results, Profile::Moment, p.x, row, kBox.height(), kBox.width());
        ASSERT_TRUE(reading);
        EXPECT_EQ(reading->depth, y);
        const EnvelopePoint& expected = p.upper ? bounds.upper : bounds.lower;
        EXPECT_EQ(reading->point.value, expected.value) << p.x;
        EXPECT_EQ(reading->point.caseIndex, expected.caseIndex) << p.x;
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
    EXPECT_TRUE(ComputeEnvelopeDiagram(results, Profile::Shear, kBox, kBox).upperColumns.empty());
    EXPECT_FALSE(EnvelopeAt(results, Profile::Shear, 1).has_value());
    EXPECT_FALSE(ReadEnvelope(results, Profile::Shear, 1, 1, kBox.height(), kBox.width()).has_value());
    EXPECT_FALSE(EnvelopeRowDepth(results, 1, kBox.height()).has_value());
}

TEST(EnvelopeDiagram, BothEnvelopesAreBoldAndTheCasesFaded) {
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
        const auto row = std::size_t(r);
        for (int x : {g.upperColumns[row], g.lowerColumns[row]}) {
            if (std::abs(x - g.axis) > 2) {
                EXPECT_EQ(image.pixelColor(x, r), full) << r;
                EXPECT_EQ(image.pixelColor(x - 1, r), full) << r;
            }
        }
        for (const std::vector<int>& columns : g.caseColumns) {
            const int c = columns[row];
            if (std::abs(c - g.upperColumns[row]) > 2 && std::abs(c - g.lowerColumns[row]) > 2 &&
                std::abs(c - g.axis) > 2) {
                const QColor pixel = image.pixelColor(c, r);
                EXPECT_NE(pixel, full) << r;
                EXPECT_NE(pixel, background) << r;
                ++faded;
            }
        }
    }
    EXPECT_GT(faded, 20);  // the middle case shows apart from both envelopes over part of the shaft
}

}  // namespace
