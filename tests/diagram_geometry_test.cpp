// Where the diagrams put their pixels and labels, computed without any window.

#include <gtest/gtest.h>

#include <QLocale>
#include <algorithm>

#include "document/diagrams/diagram_geometry.h"
#include "engine_test_inputs.h"

namespace {

const QSize kDesignedBox(223, 410);

class DiagramGeometryTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(DiagramGeometryTest, AxisAndValueColumnsOfTheDesignedBoxes) {
    EXPECT_EQ(AxisColumn(223), 111);
    EXPECT_EQ(AxisColumn(224), 112);

    struct Case {
        Extended value, scale;
        int column;
    } cases[] = {
        {1, 1, 199},  // the largest magnitude: 0.8 · 111 = 88.8, truncated to 88
        {-1, 1, 23},  // and to the left
        {11013.494L, 11013.494L, 199},
        {-1, 24, 108},  // an offset of −3.7 pixels truncates toward zero: a − 3, not a − 4
        {1, 24, 114},   // +3.7 → a + 3
        {0, 5000, 111},
        {7, 0, 111},                     // no scale (a profile zero along the whole shaft): on the axis
        {1e30L, 1e-30L, 111 + 1000000},  // far beyond the scale stays a number, off every box
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValueColumn(111, c.value, c.scale), c.column)
            << double(c.value) << " / " << double(c.scale);
    }
}

TEST_F(DiagramGeometryTest, LabelRowsStopTwelveAboveTheBottom) {
    struct Case {
        Extended depth;
        int row;
    } cases[] = {{0, 0}, {2.982L, 203}, {4.662L, 318}, {5.8L, 396}, {5.9L, 398}, {6, 398}};
    for (const Case& c : cases) {
        EXPECT_EQ(LabelDepthRow(410, c.depth, 6), c.row) << double(c.depth);
    }
}

TEST_F(DiagramGeometryTest, LongValueLabelsMoveLeftToFitSevenPixelsACharacter) {
    EXPECT_EQ(LabelLeft(199, 223, 13), 223 - 91);
    EXPECT_EQ(LabelLeft(139, 223, 12), 139);  // exactly fitting stays
    EXPECT_EQ(LabelLeft(140, 223, 12), 139);
    EXPECT_EQ(LabelLeft(23, 223, 14), 23);
}

struct LabelCase {
    Profile profile;
    int firstColumn;  // the curve at ground level
    const char *maxValue, *maxDepth, *minValue, *minDepth;
    QPoint maxValueAt, maxDepthAt, minValueAt, minDepthAt;
};

void ExpectLabels(const CaissonState& state, const LabelCase& c) {
    SCOPED_TRACE(c.maxValue);
    const DiagramGeometry g = ComputeDiagram(state, c.profile, kDesignedBox, kDesignedBox, 1000);
    EXPECT_EQ(g.axis, 111);
    EXPECT_EQ(g.midRow, 205);
    EXPECT_EQ(g.scale, ScanMaxAbs(state, c.profile).value);
    ASSERT_EQ(g.columns.size(), 411u);
    EXPECT_EQ(g.columns.front(), c.firstColumn);
    for (int x : g.columns) {
        EXPECT_GE(x, 111 - 89);  // rows between scan depths may pass the scale by a hair, never more
        EXPECT_LE(x, 111 + 89);
    }
    const DiagramLabel* labels[] = {&g.maxValue, &g.maxDepth, &g.minValue, &g.minDepth};
    const char* texts[] = {c.maxValue, c.maxDepth, c.minValue, c.minDepth};
    const QPoint places[] = {c.maxValueAt, c.maxDepthAt, c.minValueAt, c.minDepthAt};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(labels[i]->text.toStdString(), texts[i]);
        EXPECT_EQ(labels[i]->topLeft, places[i]) << texts[i];
    }
}

TEST_F(DiagramGeometryTest, LabelsOfTheBelledCaisson) {
    // Extremes of the engine tests: moment 11013.494 at 2.982 and 2000 at 0; shear 5000 at 0 and
    // −2100.137 at 4.662; stress 3386.0019 kgf/m² at the base and −2285.5907 at 2.328.
    const LabelCase cases[] = {
        // The long maximum (x = 199) moves left to 223 − 13·7; the minimum at ground level is written at the
        // top.
        {Profile::Moment,
         127,
         "Mmáx=11013,49",
         "Ymáx=2,98",
         "Mmín=2000,00",
         "Ymín=0,00",
         {132, 5},
         {5, 203},
         {127, 398},
         {5, 0}},
        // The maximum is the top force H: its depth at the top.
        {Profile::Shear,
         199,
         "Vmáx=5000,00",
         "Ymáx=0,00",
         "Vmín=-2100,14",
         "Ymín=4,66",
         {139, 5},
         {5, 0},
         {74, 398},
         {5, 318}},
        // The maximum at the base is written at H − 12; stresses read in kgf/cm². The minimum's value
        // would start at x(−0,23) = 52, inside "Ymáx=6,00" (5 to 67): it moves aside along the bottom edge.
        {Profile::Stress,
         111,
         "Tmáx=0,34",
         "Ymáx=6,00",
         "Tmín=-0,23",
         "Ymín=2,33",
         {160, 5},
         {5, 398},
         {67 + 1 + 3, 398},
         {5, 159}},
    };
    const CaissonState state = SolvedBelledCaisson();
    for (const LabelCase& c : cases) {
        ExpectLabels(state, c);
    }
}

TEST_F(DiagramGeometryTest, LabelsOfTheMirroredCaisson) {
    // Reversed loads mirror every profile: the largest moment is now at ground level and the smallest
    // stress at the base, labelled at H − 12.
    auto texts = BelledCaissonTexts();
    texts[kH] = "-5000";
    texts[kM] = "-2000";
    CaissonState state{};
    ASSERT_TRUE(SolveCaisson(texts, ',', state));
    const LabelCase cases[] = {
        {Profile::Moment,
         95,
         "Mmáx=-2000,00",
         "Ymáx=0,00",
         "Mmín=-11013,49",
         "Ymín=2,98",
         {95, 5},
         {5, 0},
         {23, 398},
         {5, 203}},
        // The minimum's depth at the base would cover its value: the depth moves up one label.
        {Profile::Stress,
         111,
         "Tmáx=0,23",
         "Ymáx=2,33",
         "Tmín=-0,34",
         "Ymín=6,00",
         {160, 5},
         {5, 159},
         {23, 398},
         {5, 398 - 12}},
    };
    for (const LabelCase& c : cases) {
        ExpectLabels(state, c);
    }
}

// Four labels of a 223 × 410 box, in drawing order, and where they end up.
struct SeparationCase {
    const char* what;
    QPoint maxValue, maxDepth, minValue, minDepth;
    QPoint wantMinValue, wantMinDepth;
};

TEST_F(DiagramGeometryTest, ALabelOverAnEarlierOneMovesAsideMeasured) {
    // Widths measured in a font of 5 pixels a character (not the estimate of 8), cells 10 high.
    LabelSizes sizes;
    sizes.perCharacter = 8;
    sizes.textHeight = 10;
    sizes.width = [](const QString& text) { return int(text.size()) * 5; };
    // "Ymáx=5,50" is 45 wide, "Tmín=-0,28" 50.
    const SeparationCase cases[] = {
        {"apart: nothing moves", {150, 5}, {5, 100}, {120, 398}, {5, 200}, {120, 398}, {5, 200}},
        {"a value over a depth moves right along its edge",
         {150, 5},
         {5, 398},
         {40, 398},
         {5, 200},
         {5 + 45 + 4, 398},
         {5, 200}},
        {"a depth over a value moves up", {150, 5}, {5, 100}, {23, 398}, {5, 398}, {23, 398}, {5, 388}},
        {"a depth at the top over another moves down",
         {150, 5},
         {5, 0},
         {120, 398},
         {5, 3},
         {120, 398},
         {5, 10}},
        {"a value with no room to the right moves left",
         {150, 5},
         {150, 398},
         {160, 398},
         {5, 200},
         {150 - 4 - 50, 398},
         {5, 200}},
    };
    for (const SeparationCase& c : cases) {
        SCOPED_TRACE(c.what);
        DiagramGeometry g;
        g.box = kDesignedBox;
        g.maxValue = {QStringLiteral("Tmáx=0,34"), c.maxValue};
        g.maxDepth = {QStringLiteral("Ymáx=5,50"), c.maxDepth};
        g.minValue = {QStringLiteral("Tmín=-0,28"), c.minValue};
        g.minDepth = {QStringLiteral("Ymín=2,33"), c.minDepth};
        SeparateLabels(g, sizes);
        EXPECT_EQ(g.maxValue.topLeft, c.maxValue);
        EXPECT_EQ(g.maxDepth.topLeft, c.maxDepth);
        EXPECT_EQ(g.minValue.topLeft, c.wantMinValue);
        EXPECT_EQ(g.minDepth.topLeft, c.wantMinDepth);
        const QRect cells[] = {sizes.cell(g.maxValue), sizes.cell(g.maxDepth), sizes.cell(g.minValue),
                               sizes.cell(g.minDepth)};
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(QRect(QPoint(0, 0), g.box).contains(cells[i])) << i;
            for (int j = 0; j < i; ++j) {
                EXPECT_FALSE(cells[i].intersects(cells[j])) << i << " over " << j;
            }
        }
    }
}

TEST_F(DiagramGeometryTest, LabelSizesGrowWithTheWindowsFit) {
    struct Case {
        int numerator, denominator;
        int fontPixels, perCharacter, lineHeight, inset;
    } cases[] = {
        {1, 1, 9, 7, 12, 5},
        {768, 570, 12, 9, 16, 6},  // the results window on a 1366 × 768 screen, where the height decides
        {1080, 600, 16, 12, 21, 9},
    };
    for (const Case& c : cases) {
        const LabelSizes sizes = ScaledLabelSizes(c.numerator, c.denominator);
        EXPECT_EQ(sizes.fontPixels, c.fontPixels) << c.numerator;
        EXPECT_EQ(sizes.perCharacter, c.perCharacter) << c.numerator;
        EXPECT_EQ(sizes.lineHeight, c.lineHeight) << c.numerator;
        EXPECT_EQ(sizes.inset, c.inset) << c.numerator;
    }
    // The bottom row and the right edge keep a grown label inside its box.
    const CaissonState state = SolvedBelledCaisson();
    const LabelSizes grown = ScaledLabelSizes(1080, 600);
    const DiagramGeometry g =
        ComputeDiagram(state, Profile::Moment, QSize(401, 738), QSize(401, 738), 1000, grown);
    EXPECT_EQ(g.labelPixels, 16);
    EXPECT_EQ(g.maxValue.topLeft, QPoint(401 - 13 * 12, 9));
    EXPECT_EQ(g.minValue.topLeft.y(), 738 - 21);
}

TEST_F(DiagramGeometryTest, AProfileZeroAlongTheShaftLiesOnTheAxis) {
    // Without lateral stiffness and loads the three profiles are 0 at every depth.
    CaissonState state{};
    state.input.L = 6;
    state.input.Df = 1;
    state.solution.Rotation = 1e-3L;
    state.solution.TopDisplacement = 5e-3L;
    for (Profile profile : {Profile::Moment, Profile::Shear, Profile::Stress}) {
        const DiagramGeometry g = ComputeDiagram(state, profile, kDesignedBox, kDesignedBox, 1000);
        EXPECT_EQ(g.scale, 0);
        EXPECT_EQ(std::count(g.columns.begin(), g.columns.end(), 111), 411);
        EXPECT_EQ(g.maxValue.topLeft, QPoint(111, 5));
        EXPECT_EQ(g.minValue.topLeft, QPoint(111, 398));
        EXPECT_EQ(g.maxDepth.text, QStringLiteral("Ymáx=0,00"));
    }
}

TEST_F(DiagramGeometryTest, RowsAndAxisFollowTheMomentBoxLabelsTheirOwnBox) {
    const CaissonState state = SolvedBelledCaisson();
    const DiagramGeometry g = ComputeDiagram(state, Profile::Shear, QSize(300, 200), kDesignedBox, 1000);
    EXPECT_EQ(g.axis, 111);
    EXPECT_EQ(g.columns.size(), 411u);
    EXPECT_EQ(g.midRow, 100);
    EXPECT_EQ(g.maxValue.topLeft, QPoint(199, 5));  // 300 wide: room enough at x(5000)
    EXPECT_EQ(g.minValue.topLeft, QPoint(74, 188));
    EXPECT_EQ(g.minDepth.topLeft, QPoint(5, 155));  // trunc(200 · 4.662 / 6)
}

TEST_F(DiagramGeometryTest, FailsWithoutRowsOrLength) {
    const CaissonState state = SolvedBelledCaisson();
    EXPECT_THROW(ComputeDiagram(state, Profile::Moment, kDesignedBox, QSize(223, 0), 1000),
                 ArithmeticFailure);
    EXPECT_THROW(ComputeDiagram(CaissonState{}, Profile::Moment, kDesignedBox, kDesignedBox, 1000),
                 ArithmeticFailure);
}

TEST_F(DiagramGeometryTest, HeadingShowsTheLengthWithTwoDecimalsAndNoGrouping) {
    struct Case {
        QLocale locale;
        Extended length;
        const char* text;
    } cases[] = {
        {QLocale(QLocale::Portuguese, QLocale::Brazil), 6, "Comprimento Enterrado do Tubulão =6,00m"},
        {QLocale(QLocale::Portuguese, QLocale::Brazil), 1234.5L,
         "Comprimento Enterrado do Tubulão =1234,50m"},
        {QLocale::c(), 10, "Comprimento Enterrado do Tubulão =10.00m"},
    };
    for (const Case& c : cases) {
        QLocale::setDefault(c.locale);
        EXPECT_EQ(BuriedLengthHeading(c.length).toStdString(), c.text);
    }
}

}  // namespace
