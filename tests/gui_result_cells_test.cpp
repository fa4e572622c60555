// The texts of the results tab computed without a window: the count rule, which cells each notable row
// writes, grouping and padding in two locales, the fixed text of row 8, and the failures that stop a fill.

#include <gtest/gtest.h>

#include <QLocale>

#include <limits>

#include "document/report/result_cells.h"
#include "engine/checked.h"
#include "engine_test_inputs.h"

namespace {

// The default locale is process-wide state, so it is set before each test and put back afterwards.
// The expected texts in these tests are in the Brazilian form, such as "1.234,50".
class ResultCellsTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    // The locale test ends with English as the default and does not restore it itself; without
    // this the setting would leak into whatever test runs next.
    void TearDown() override { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
};

struct CountCase {
    const char* text;
    // -1 lies outside what a 16-bit unsigned count can hold, so the marker cannot be mistaken for
    // an accepted value.
    int count;  // -1: refused
};

// The accepted form is leading spaces, one optional sign, then decimal digits or hexadecimal ones
// after $, x or 0x in either case, with a result from 0 to 65535. A minus passes for zero alone. A
// tab in front, or anything after the digits, even a space, is refused. 65536 and 4294967297 (2^32
// + 1) matter because cutting them to 16 bits would give 0 and 1.
TEST_F(ResultCellsTest, SectionCountRule) {
    const CountCase cases[] = {
        {"10", 10},         {"0", 0},          {"   7", 7},      {"+7", 7},        {"-0", 0},
        {"65535", 65535},   {"065535", 65535}, {"$FFFF", 65535}, {"$ffff", 65535}, {"x1A", 26},
        {"X1a", 26},        {"0x10", 16},      {"0X10", 16},     {"-$0", 0},       {"+0x2", 2},
        {"65536", -1},      {"$10000", -1},    {"-1", -1},       {"-$1", -1},      {"2147483648", -1},
        {"4294967297", -1}, {"7 ", -1},        {"\t7", -1},      {"7a", -1},       {"1e2", -1},
        {"1,0", -1},        {"", -1},          {" ", -1},        {"+", -1},        {"$", -1},
        {"0x", -1},         {"x", -1},         {"$ 1", -1},      {"--1", -1},      {"$G", -1},
        {"٣", -1},
    };
    for (const CountCase& c : cases) {
        // Decoding as UTF-8 matters for the last case, a digit that is not ASCII and must be
        // refused.
        const std::optional<std::uint16_t> count = SectionCountFromText(QString::fromUtf8(c.text));
        if (c.count < 0) {
            EXPECT_FALSE(count.has_value()) << '"' << c.text << '"';
        } else {
            // The expected count is wrapped in an optional, so a wrongly refused text shows up as
            // a mismatch instead of reading a value that is not there.
            EXPECT_EQ(count, std::optional<std::uint16_t>(c.count)) << '"' << c.text << '"';
        }
    }
}

// The patterns are indexed by row and column, and any character except '-' means that the cell is
// written. Entry 0 is a placeholder for the heading row, which the loop skips by starting at 1.
TEST_F(ResultCellsTest, EachNotableRowWritesOnlyItsCells) {
    const CaissonState state = SolvedBelledCaisson();
    // Which of label, depth, value and observation each row writes; the others are never touched.
    const char* written[] = {"",     "L-VO", "L-V-", "L-V-", "L-V-", "L-VO", "L-V-", "LDV-",
                             "LD--", "L-V-", "L-V-", "L-VO", "LDV-", "LDV-", "LDV-"};
    for (int row = 1; row < kNotableRows; ++row) {
        const NotableRow cells = NotableValuesRow(state, row, 4, 1000);
        for (int column = 0; column < kNotableColumns; ++column) {
            // A cell that is not written is an empty optional, which is different from an empty
            // text; a written cell must also contain something.
            EXPECT_EQ(cells[column].has_value(), written[row][column] != '-') << row << "," << column;
            if (cells[column]) {
                EXPECT_FALSE(cells[column]->isEmpty()) << row << "," << column;
            }
        }
    }
    EXPECT_EQ(NotableHeadings().size(), kNotableColumns);
    EXPECT_EQ(SectionHeadings().size(), kSectionColumns);
}

// Under a design (ELU) case the soil's observations are left out; the values stay.
TEST_F(ResultCellsTest, ADesignCaseGivesNoVerdictOnTheSoil) {
    // The allowable stress of 0.01 puts the base stress far over the limit, so there is an
    // observation to lose. The ordinary call proves that it exists before the design case is
    // expected to drop it.
    const CaissonState state = SolvedBelledCaisson();
    for (const int row : {5, kSafetyFactorRow}) {
        EXPECT_TRUE(NotableValuesRow(state, row, 0.01L, 1000)[kObservationColumn].has_value()) << row;
        const NotableRow design = NotableValuesRow(state, row, 0.01L, 1000, CaseKind::Ultimate);
        EXPECT_FALSE(design[kObservationColumn].has_value()) << row;
        EXPECT_EQ(design[2], NotableValuesRow(state, row, 0.01L, 1000)[2]) << row;
    }
}

struct LocaleCase {
    QLocale locale;
    const char* resisting;
    const char* acting;
    const char* zeroStress;
    const char* volume;
    const char* depth;
};

// The solution is overwritten with values that need one and two group separators and a minus sign.
// Short numbers are padded on the left to nine characters, as in "     3,25", while "1.234.567,89"
// is longer and stays whole.
TEST_F(ResultCellsTest, GroupingPaddingAndTheFixedZeroInEachLocale) {
    CaissonState state = SolvedBelledCaisson();
    state.solution.ResistingForce = 1234567.891L;
    state.solution.ActingForce = -1234.5L;
    state.solution.ZeroStressDepth = 3.25L;
    state.solution.Volume = 2.57L;
    const LocaleCase cases[] = {
        {QLocale(QLocale::Portuguese, QLocale::Brazil), "1.234.567,89", "-1.234,50", "0,00 e     3,25",
         "Volume Enterrado do Tubulão =     2,57m³", "     1,20"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "1,234,567.89", "-1,234.50", "0,00 e     3.25",
         "Volume Enterrado do Tubulão =     2.57m³", "     1.20"},
    };
    for (const LocaleCase& c : cases) {
        // The texts follow the default locale at the time of the call, so the same state can be
        // formatted again without solving anew.
        QLocale::setDefault(c.locale);
        EXPECT_EQ(NotableValuesRow(state, 9, 4, 1000)[2], QString::fromUtf8(c.resisting));
        EXPECT_EQ(NotableValuesRow(state, 10, 4, 1000)[2], QString::fromUtf8(c.acting));
        EXPECT_EQ(NotableValuesRow(state, 8, 4, 1000)[1], QString::fromUtf8(c.zeroStress));
        EXPECT_EQ(VolumeLine(state), QString::fromUtf8(c.volume));
        // Section 1 of 5 in a 6 m shaft lies at 6 × 1 / 5 = 1.20 m.
        EXPECT_EQ(SectionValueTexts(state, 1, 5)[0], QString::fromUtf8(c.depth));
    }
}

TEST_F(ResultCellsTest, GroundLevelShowsTheLoads) {
    const CaissonState state = SolvedBelledCaisson();
    EXPECT_EQ(ProfileText(state, Profile::Moment, 0), QStringLiteral(" 2.000,00"));
    EXPECT_EQ(ProfileText(state, Profile::Shear, 0), QStringLiteral(" 5.000,00"));
    EXPECT_EQ(ProfileText(state, Profile::Stress, 0), QStringLiteral("     0,00"));
    EXPECT_EQ(SectionIndexText(65535), QStringLiteral("65535"));
}

// The limits are compared without a tolerance: the next representable number above 6 and the
// smallest negative one are both refused, while -0.0 equals 0 and passes.
TEST_F(ResultCellsTest, DepthsWithinTheShaftIncludeBothEnds) {
    const CaissonState state = SolvedBelledCaisson();
    const struct {
        Extended y;
        bool within;
    } cases[] = {{0, true},
                 {6, true},
                 {3, true},
                 {-0.0L, true},
                 {6.01L, false},
                 {-0.01L, false},
                 {std::nextafter(6.0L, 7.0L), false},
                 {-std::numeric_limits<Extended>::denorm_min(), false}};
    for (const auto& c : cases) {
        EXPECT_EQ(DepthWithinShaft(state, c.y), c.within) << static_cast<double>(c.y);
    }
}

TEST_F(ResultCellsTest, ArithmeticFailuresStopTheFill) {
    CaissonState state = SolvedBelledCaisson();
    // With zero sections the depth of section 0 has no defined value, so the row must fail instead
    // of showing a number.
    EXPECT_THROW(SectionValueTexts(state, 0, 0), ArithmeticFailure);
    const Extended huge = std::numeric_limits<Extended>::max();
    EXPECT_THROW(BaseStressTooHigh(state, huge), ArithmeticFailure);  // 1.3 × Tadm leaves the range
    EXPECT_THROW(NotableValuesRow(state, 5, huge, 1000), ArithmeticFailure);
    // Written cell by cell: the label and the value went in before the observation failed.
    QStringList written;
    // NotableValuesRow loses the whole row when it throws, whereas this form hands over each cell
    // as soon as it is computed. The callback records column and text, which reveals how far the
    // row got.
    EXPECT_THROW(WriteNotableRow(state, 5, huge, 1000,
                                 [&written](int column, const QString& text) {
                                     written.append(QString::number(column) + QLatin1Char(':') + text);
                                 }),
                 ArithmeticFailure);
    // Row 5 has no depth cell, so the two entries are columns 0 and 2.
    ASSERT_EQ(written.size(), 2);
    EXPECT_EQ(written[0], QStringLiteral("0:Tensão Extremo a Base(kgf/cm²)(daN/cm²)"));
    EXPECT_TRUE(written[1].startsWith(QStringLiteral("2:")));
    state.solution.TopDisplacement = huge;
    EXPECT_THROW(NotableValuesRow(state, 3, 4, 1000), ArithmeticFailure);  // shown in mm
    CaissonState noLength = state;
    noLength.input.L = 0;
    // A zero length is a failure in its own right, even for the profile at depth 0 in the next
    // check.
    EXPECT_THROW(NotableValuesRow(noLength, 12, 4, 1000), ArithmeticFailure);
    EXPECT_THROW(ProfileText(noLength, Profile::Moment, 0), ArithmeticFailure);
}

// The warning needs both a factor strictly below 1 and an observation text. At exactly 1 the row
// already reads "Sistema Instável" but no warning follows, and a factor of 0.5 stays silent when
// the observation is empty.
TEST_F(ResultCellsTest, UnstableWarningNeedsTheObservation) {
    CaissonState state = SolvedBelledCaisson();
    const struct {
        Extended factor;
        const char* observation;
        bool warns;
    } cases[] = {{0.99L, "Sistema Instável", true},
                 {1, "Sistema Instável", false},
                 {1.01L, "Sistema Estável", false},
                 {0.5L, "", false}};
    for (const auto& c : cases) {
        state.solution.SafetyFactor = c.factor;
        EXPECT_EQ(WarnsUnstable(state, QString::fromUtf8(c.observation)), c.warns)
            << static_cast<double>(c.factor);
        // An empty observation stands for a table that was not filled; the row itself would not
        // produce it, so that case has no row text to compare.
        if (*c.observation) {
            EXPECT_EQ(NotableValuesRow(state, kSafetyFactorRow, 4, 1000)[3],
                      QString::fromUtf8(c.observation));
        }
    }
}

}  // namespace
