// The results tab: the texts of both tables, "Exibir Valores" with its messages and skipped steps,
// "CALCULE", the dimension grid with "RECALCULE", and "Fechar". Expected numbers are the belled caisson's
// values from an independent computation (Python decimal, 50 digits, from the model's formulas),
// rounded to two decimals; none of them lies near a rounding tie.

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "data_window/document_state.h"
#include "document/report/result_cells.h"
#include "engine/caisson.h"
#include "engine_test_inputs.h"
#include "results_window/results_state.h"
#include "results_window/string_grid.h"
#include "support/forms_fixture.h"

namespace {

const QString kNotShort = QStringLiteral("Não É Tubulão Curto...");
const QString kTypeCount = QStringLiteral("Por Favor,Digite na Caixa ao Lado,o Número de Seções...");
// The \r is a line break inside the message and belongs to the text that must match.
const QString kTypeStress = QStringLiteral(
    "Digite na Caixa da Direita, a Tensão Admissível do Solo,\rE Clique no Botão <Exibir Valores>");
const QString kCheckValues =
    QStringLiteral("Verifique A Compatibilidade Dos Valores Nas Caixas De Edição...");
const QString kEnlargeBase = QStringLiteral("Sugerimos Aumentar a Base do Tubulão");
const QString kUnstable = QStringLiteral("SISTEMA INSTÁVEL...VEJA QUADRO DE VALORES NOTÁVEIS");
const QString kInvalidDepth = QStringLiteral("Profundidade Inválida Para O Cálculo Individual...");
const QString kCheckData = QStringLiteral("Verifique A Consistência Dos Dados...");
const QString kAskClose = QStringLiteral("Deseja Salvar Modificações?...");
const QString kVolumeLine = QStringLiteral("Volume Enterrado do Tubulão =     6,02m³");

using Table = std::vector<QStringList>;

// The section table of the belled caisson in ten sections (L = 6 m), in a comma locale.
const Table kSections = {
    {"Seção", "Y (m)", "Tensão Fuste (kgf/cm²)(daN/cm²)", "Esf. Cort. Fuste (kgf)(daN)",
     "Mom. Flet. Fuste (kgm)(daNm)"},
    {"0", "     0,00", "     0,00", " 5.000,00", " 2.000,00"},
    {"1", "     0,60", "    -0,10", " 4.677,16", " 4.933,92"},
    {"2", "     1,20", "    -0,17", " 3.829,89", " 7.507,70"},
    {"3", "     1,80", "    -0,22", " 2.640,09", " 9.461,27"},
    {"4", "     2,40", "    -0,23", " 1.289,66", "10.643,69"},
    {"5", "     3,00", "    -0,21", "   -39,50", "11.013,12"},
    {"6", "     3,60", "    -0,16", "-1.165,51", "10.636,92"},
    {"7", "     4,20", "    -0,08", "-1.906,45", " 9.691,53"},
    {"8", "     4,80", "     0,03", "-2.080,45", " 8.462,56"},
    {"9", "     5,40", "     0,17", "-1.505,60", " 7.344,76"},
    // The shear at the base is zero up to rounding and shows without a sign.
    {"10", "     6,00", "     0,34", "     0,00", " 6.841,99"},
};

// Its notable values with an allowable stress of 4 kgf/cm² (5,05 ≤ 1,3 × 4).
const Table kNotable = {
    {"DISCRIMINAÇÂO", "Y(m)", "VALOR", "OBSERVAÇÔES"},
    {"Rigidez do Tubulão-Z", "", "     2,25", "Z<=4:Tubulão Curto"},
    {"Ângulo Rotação(gráus)", "", "     0,08", ""},
    {"Deslocamento Horizontal(mm)", "", "     6,77", ""},
    {"Deslocamento Vertical(mm)", "", "     6,97", ""},
    {"Tensão Extremo a Base(kgf/cm²)(daN/cm²)", "", "     5,05", "Tensão na Base:OK"},
    {"Tensão Extremo b Base(kgf/cm²)(daN/cm²)", "", "     3,31", ""},
    {"Tensão Máxima Fuste(kgf/cm²)(daN/cm²)", "     2,33", "    -0,23", ""},
    {"Pontos Tensão Nula Fuste( m )", "0,00 e     4,66", "", ""},
    {"Esforço Resistente Total(kgf)(daN)", "", "25.982,88", ""},
    {"Esforço Atuante Total(kgf)(daN)", "", "-7.100,14", ""},
    {"Coeficiente de Segurança", "", "     3,66", "Sistema Estável"},
    {"Maior Módulo Momento Fletor(kgm)(daNm)", "     2,98", "11.013,49", ""},
    {"Maior Módulo Esf. Cortante(kgf)(daN)", "     0,00", " 5.000,00", ""},
    {"Maior Módulo Tensão Fuste(kgf/cm²)(daN/cm²)", "     6,00", "     0,34", ""},
};

// A number of the tables above as a point locale shows it: the two separators trade places.
QString InPointLocale(QString text) {
    // Both separators are exchanged in one pass, so "1.165,51" becomes "1,165.51". Two
    // replacements in a row would merge them into one character. Any dot or comma is swapped, so
    // labels such as "Esf. Cort." must not be passed in.
    for (QChar& c : text) {
        c = c == u'.' ? QChar(u',') : c == u',' ? QChar(u'.') : c;
    }
    return text;
}

QStringList RowOf(const StringGridModel& grid, int r) {
    QStringList row;
    // cell() takes the column first and then the row, the reverse of the model's index().
    for (int c = 0; c < grid.columnCount(); ++c) {
        row.append(grid.cell(c, r));
    }
    return row;
}

// The result is a copy of the texts, so a test can keep it and compare it with the grid after a
// later action.
Table Cells(const StringGridModel& grid) {
    Table rows;
    for (int r = 0; r < grid.rowCount(); ++r) {
        rows.push_back(RowOf(grid, r));
    }
    return rows;
}

// Headings and labels count as content too, so a table that kept just its first row is not empty.
bool AllEmpty(const StringGridModel& grid) {
    for (const QStringList& row : Cells(grid)) {
        for (const QString& text : row) {
            if (!text.isEmpty()) {
                return false;
            }
        }
    }
    return true;
}

void ExpectTable(const StringGridModel& grid, const Table& expected) {
    // A failed ASSERT leaves this helper but not the calling test; it is here so that the loops do
    // not index past the expected rows.
    ASSERT_EQ(grid.rowCount(), static_cast<int>(expected.size()));
    for (int r = 0; r < grid.rowCount(); ++r) {
        for (int c = 0; c < grid.columnCount(); ++c) {
            // Converting to std::string makes a failed comparison print readable text.
            EXPECT_EQ(grid.cell(c, r).toStdString(), expected[r].value(c).toStdString())
                << "cell " << c << "," << r;
        }
    }
}

QPushButton* Button(const char* name) {
    return Find<QPushButton>(FormRes, name);
}
QLabel* VolumeLabel() {
    return Find<QLabel>(FormRes, "StaticTextVol");
}
QTableView* GridView(const char* name) {
    return Find<QTableView>(FormRes, name);
}

// A long double written with enough digits to read back exactly, with a comma.
QString CommaText(Extended value) {
    // 21 significant digits are enough to restore an 80-bit long double exactly, and the buffer
    // has room for them with sign, separator and exponent. The comma is what the edit fields
    // expect in the Brazilian locale.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.21Lg", value);
    return QString::fromLatin1(buffer).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Solve runs the analysis from the data window, while ShowValues presses "Exibir Valores" on a
// solution that already exists. Both fill in the result fields first, because the click reads
// them. Messages must be announced to dialogs before either call, since they appear during the
// click.
class ResultsTablesTest : public FormsTest {
protected:
    // Solves the belled caisson through "Avançar"; a count given here fills the tables at once.
    void Solve(const QString& count = {}, const QString& tadm = {}, const QString& depth = {}) {
        // These fields are set even when empty, so a text left in them by an earlier step cannot
        // make "Avançar" fill the tables.
        ResultsField("EditNumSec")->setText(count);
        ResultsField("EditTadm")->setText(tadm);
        ResultsField("EditY")->setText(depth);
        TypeBelledCaisson();
        FormDados->BitBtnAvancarClick();
        ASSERT_TRUE(FormRes->isVisible());
    }
    void ShowValues(const QString& count, const QString& tadm, const QString& depth = {}) {
        // Changing the text of a field empties the results that depend on it, before the button is
        // pressed. Setting the same text again leaves them in place, which several tests rely on.
        ResultsField("EditNumSec")->setText(count);
        ResultsField("EditTadm")->setText(tadm);
        ResultsField("EditY")->setText(depth);
        Button("BtnCalc")->click();
    }
    StringGridModel& sections() { return FormRes->gridEsf(); }
    StringGridModel& notable() { return FormRes->gridValNot(); }
    // Asks the window for its own focus child, which is known even while the window is not the
    // active one.
    QWidget* focused() { return FormRes->focusWidget(); }
};

// ---- Every cell.

class TablesInLocaleTest : public ResultsTablesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TablesInLocaleTest, EveryCellOfBothTables) {
    const bool pointLocale = GetParam();
    // The data is typed and solved while the comma is still the decimal separator, and without a
    // count, so neither table is filled before the locale changes. The "10" and "4" entered
    // afterwards read the same in both locales.
    Solve();
    if (pointLocale) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    ShowValues(QStringLiteral("10"), QStringLiteral("4"));

    Table sectionsExpected = kSections;
    Table notableExpected = kNotable;
    if (pointLocale) {
        // Row 0 and column 0 are left out because headings hold dots that are not separators, and
        // section numbers have none to swap.
        for (std::size_t r = 1; r < sectionsExpected.size(); ++r) {
            for (int c = 1; c < kSectionColumns; ++c) {
                sectionsExpected[r][c] = InPointLocale(sectionsExpected[r][c]);
            }
        }
        for (std::size_t r = 1; r < notableExpected.size(); ++r) {
            // Just the depth and value columns hold numbers; a label such as "Maior Módulo Esf.
            // Cortante" would be damaged by the swap.
            for (int c = 1; c <= 2; ++c) {
                notableExpected[r][c] = InPointLocale(notableExpected[r][c]);
            }
        }
        notableExpected[8][1] = QStringLiteral("0,00 e     4.66");  // the fixed text keeps its comma
        // Checks the conversion itself against a literal, so that an error in the helper cannot
        // pass as a correct expectation.
        EXPECT_EQ(notableExpected[9][2], QStringLiteral("25,982.88"));
    }
    ExpectTable(sections(), sectionsExpected);
    ExpectTable(notable(), notableExpected);
    EXPECT_EQ(VolumeLabel()->text(), pointLocale ? InPointLocale(kVolumeLine) : kVolumeLine);
    EXPECT_EQ(SectionCount, 10);
    EXPECT_EQ(Tadm, 4.0L);
}

// The generator names the two runs "Comma" and "Point" instead of using the bare boolean.
INSTANTIATE_TEST_SUITE_P(Locales, TablesInLocaleTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Point" : "Comma"; });

TEST_F(ResultsTablesTest, AdvanceWithACountFillsAtOnceAndATypedKeyEmptiesOnlyItsTable) {
    Solve(QStringLiteral("10"), QStringLiteral("4"));
    ExpectTable(sections(), kSections);
    ExpectTable(notable(), kNotable);
    // Cleared so that the later check proves that the Enter key set it, not the analysis.
    DataChanged = false;
    // Enter leaves the text as it was, yet counts as typing.
    QTest::keyClick(ResultsField("EditTadm"), Qt::Key_Return);
    EXPECT_TRUE(AllEmpty(notable()));  // labels and headings included
    ExpectTable(sections(), kSections);
    EXPECT_TRUE(DataChanged);
    // The field still holds "4", so one click brings back the same notable values.
    Button("BtnCalc")->click();
    ExpectTable(notable(), kNotable);
}

// A row that fails part-way keeps the cells computed before the failure.
TEST_F(ResultsTablesTest, ARowThatFailsPartWayKeepsItsEarlierCells) {
    // No count is given, so both tables start empty and any text found later comes from the
    // failing run.
    Solve();
    dialogs->expectMessage(kCheckValues);
    // 1e4932 itself still fits, as the largest extended value is about 1.19e4932, so the field is
    // accepted and the failure comes later, inside row 5. The section table is filled before that.
    ShowValues(QStringLiteral("4"), QStringLiteral("1e4932"));  // 1.3 × Tadm leaves the extended range
    EXPECT_EQ(notable().cell(0, 5), QStringLiteral("Tensão Extremo a Base(kgf/cm²)(daN/cm²)"));
    EXPECT_FALSE(notable().cell(2, 5).isEmpty());
    EXPECT_TRUE(notable().cell(3, 5).isEmpty());
    EXPECT_TRUE(notable().cell(0, 6).isEmpty());
    // The focus goes to the count field although the allowable stress caused the failure.
    EXPECT_EQ(focused(), ResultsField("EditNumSec"));
}

// ---- Observations and their messages.

struct StressCase {
    const char* name;
    // Differences this small cannot be written as literals, so the case gives a number of steps
    // and the test searches for the value itself.
    int stepsBelow;  // 0: 1.3 × Tadm equals StressA / 10000 exactly; 1: the next smaller allowable stress
    const char* observation;
    bool suggestion;
};

// Makes googletest print the case by its name in failure messages instead of dumping its bytes.
void PrintTo(const StressCase& c, std::ostream* os) {
    *os << c.name;
}

class BaseStressTest : public ResultsTablesTest, public ::testing::WithParamInterface<StressCase> {};

TEST_P(BaseStressTest, ObservationAndSuggestion) {
    const StressCase& c = GetParam();
    Solve();
    // The allowable stress whose 1.3-fold is exactly the base stress, found among the neighbours of
    // their quotient; then, when asked, the next value below it that makes the product smaller.
    const Extended stress = CurrentCaisson().solution.StressA / 10000;
    // Rounding means that the quotient times 1.3 may miss the base stress by a last digit, so the
    // loop moves to a neighbour, upward when the product is too small and downward otherwise.
    Extended tadm = stress / 1.3L;
    for (int i = 0; i < 8 && 1.3L * tadm != stress; ++i) {
        tadm = std::nextafter(tadm, 1.3L * tadm < stress ? 100.0L : 0.0L);
    }
    // Without exact equality the boundary case would prove nothing, so the test stops here.
    ASSERT_EQ(1.3L * tadm, stress);
    // Case 0 skips this loop. For case 1 a single step may not be enough: near 3.88 the numbers
    // lie half as far apart as near 5.05, so one step changes the product by about 0.65 of its own
    // spacing and can round back to the same value. The loop goes on until the product is really
    // smaller.
    for (int i = 0; i < c.stepsBelow || (c.stepsBelow > 0 && !(1.3L * tadm < stress)); ++i) {
        tadm = std::nextafter(tadm, 0.0L);
    }
    if (c.suggestion) {
        dialogs->expectMessage(kEnlargeBase);
    }
    ShowValues(QStringLiteral("2"), CommaText(tadm));
    // If the field lost the last digit, the comparison with the limit would no longer be made at
    // the boundary.
    EXPECT_EQ(Tadm, tadm);  // the typed text reads back exactly
    EXPECT_EQ(notable().cell(3, 5), QString::fromUtf8(c.observation));
    // Both cases show the same rounded value, so the observation depends on the unrounded stress.
    EXPECT_EQ(notable().cell(2, 5), QStringLiteral("     5,05"));
}

const StressCase kStressCases[] = {
    {"EqualIsOk", 0, "Tensão na Base:OK", false},
    {"AboveAsksForALargerBase", 1, "Aumente Base", true},
};
INSTANTIATE_TEST_SUITE_P(Boundary, BaseStressTest, ::testing::ValuesIn(kStressCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The passive coefficient that gives the belled caisson, with Ka = 0,3, the safety factor target. The
// resisting force grows linearly with Kp − Ka and nothing else depends on Kp; for an exact target the
// neighbours of the estimate are solved until one hits it.
QString KpTextFor(Extended target, bool exact) {
    // Ka is changed before the base solution is computed, because the slope taken from it holds
    // for this Ka alone.
    auto texts = BelledCaissonTexts();
    texts[kKa] = "0,3";
    CaissonState base{};
    EXPECT_TRUE(SolveCaisson(texts, ',', base));
    // The resisting force per unit of Kp − Ka. The safety factor is that force over the size of
    // the acting one, as in 25.982,88 / 7.100,14 = 3,66, so the Kp for a target follows directly.
    // The acting force is negative, hence the fabs.
    const Extended perUnit = base.solution.ResistingForce / (base.input.Kp - base.input.Ka);
    Extended kp = base.input.Ka + target * std::fabs(base.solution.ActingForce) / perUnit;
    // 0.99 and 1.01 are far enough from 1 that a last-digit error in Kp changes neither the shown
    // text nor the observation.
    if (!exact) {
        return CommaText(kp);
    }
    // Starts 300 representable values below the estimate; the next loop climbs up to 600, so the
    // search covers about the same distance on both sides.
    for (int i = 0; i < 300; ++i) {
        kp = std::nextafter(kp, 0.0L);
    }
    for (int i = 0; i < 600; ++i, kp = std::nextafter(kp, 10.0L)) {
        // Each candidate goes through its text form and a full solution, the same way the form
        // will treat it, so a hit here is also a hit in the window.
        texts[kKp] = CommaText(kp).toStdString();
        CaissonState state{};
        if (SolveCaisson(texts, ',', state) && state.solution.SafetyFactor == target) {
            return CommaText(kp);
        }
    }
    // Records a failure without ending the test, and the caller goes on with an empty text.
    ADD_FAILURE() << "no Kp near the estimate gives the safety factor exactly";
    return {};
}

struct SafetyCase {
    const char* name;
    Extended target;
    // When set, the solved factor must equal the target to the last bit; otherwise the rounded
    // text in value is sufficient.
    bool exact;
    const char* value;
    const char* observation;
    bool message;
};

void PrintTo(const SafetyCase& c, std::ostream* os) {
    *os << c.name;
}

class SafetyFactorTest : public ResultsTablesTest, public ::testing::WithParamInterface<SafetyCase> {};

TEST_P(SafetyFactorTest, ObservationAndMessage) {
    const SafetyCase& c = GetParam();
    const QString kp = KpTextFor(c.target, c.exact);
    ResultsField("EditNumSec")->setText(QStringLiteral("2"));
    ResultsField("EditTadm")->setText(QStringLiteral("4"));
    TypeBelledCaisson();
    // Typed after TypeBelledCaisson, so that these two entries replace the ones it made.
    DataField("EditKa")->setText(QStringLiteral("0,3"));
    DataField("EditKp")->setText(kp);
    if (c.message) {
        dialogs->expectMessage(kUnstable);
    }
    FormDados->BitBtnAvancarClick();
    // Confirms that the window arrived at the same factor as the search, without which the case
    // would not test the boundary.
    if (c.exact) {
        EXPECT_EQ(CurrentCaisson().solution.SafetyFactor, c.target);
    }
    EXPECT_EQ(notable().cell(2, kSafetyFactorRow), QString::fromUtf8(c.value));
    EXPECT_EQ(notable().cell(3, kSafetyFactorRow), QString::fromUtf8(c.observation));
}

// The observation and the message use different sides of the limit. At exactly 1 the table already
// says "Sistema Instável", but the message box needs a factor below 1.
const SafetyCase kSafetyCases[] = {
    {"Below", 0.99L, false, "     0,99", "Sistema Instável", true},
    {"ExactlyOne", 1.0L, true, "     1,00", "Sistema Instável", false},
    {"Above", 1.01L, false, "     1,01", "Sistema Estável", false},
};
INSTANTIATE_TEST_SUITE_P(Boundary, SafetyFactorTest, ::testing::ValuesIn(kSafetyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultsTablesTest, InstabilityMessageFollowsTheObservationStillShown) {
    ResultsField("EditNumSec")->setText(QStringLiteral("2"));
    ResultsField("EditTadm")->setText(QStringLiteral("4"));
    TypeBelledCaisson();
    DataField("EditKa")->setText(QStringLiteral("0,3"));
    DataField("EditKp")->setText(KpTextFor(0.99L, false));
    // The first analysis fills the notable table and gives the warning once; the steps below
    // examine what a second "Exibir Valores" does with the observation left behind.
    dialogs->expectMessage(kUnstable);
    FormDados->BitBtnAvancarClick();

    // Without a count the notable values are not refilled, but their observation is still there.
    dialogs->expectMessage(kTypeCount);
    dialogs->expectMessage(kUnstable);
    // The stress text is unchanged, so the table is not emptied, and the warning comes again after
    // the one about the missing count.
    ShowValues(QString(), QStringLiteral("4"));
    EXPECT_EQ(notable().cell(3, kSafetyFactorRow), QStringLiteral("Sistema Instável"));

    // A new allowable stress empties the table; without it the table stays empty, and so no message.
    dialogs->expectMessage(kTypeStress);
    ShowValues(QStringLiteral("2"), QString());
    EXPECT_TRUE(AllEmpty(notable()));
}

// ---- The section count.

struct CountCase {
    const char* text;
    // An accepted count gives one heading row plus sections 0 to count, so rows is count + 2: "$a"
    // is 10 and makes 12 rows. A count of 0 makes 2 rows but still ends in a message.
    int rows;           // 0: refused before the table is touched
    const char* lastY;  // depth of the last section
};

// The quotes make leading and trailing spaces visible in the output.
void PrintTo(const CountCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class SectionCountTest : public ResultsTablesTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(SectionCountTest, BuildsTheTableOrRefuses) {
    const CountCase& c = GetParam();
    // Starting from a valid table of two sections gives a refused count something to leave
    // unchanged.
    Solve(QStringLiteral("2"), QStringLiteral("4"));
    ASSERT_EQ(SectionCount, 2);
    const Table notableBefore = Cells(notable());
    // Puts the focus elsewhere, so that its move to the count field can be noticed.
    ResultsField("EditY")->setFocus();
    // Covers both kinds of refusal: a text that is no valid count, and a count of 0, which is
    // accepted as a number but fails when the first depth is computed.
    const bool refused = c.rows <= 2;
    if (refused) {
        dialogs->expectMessage(kCheckValues);
    }
    ShowValues(QString::fromUtf8(c.text), QStringLiteral("4"));
    // The stress stays "4", so the notable table reads the same whether it was refilled or left
    // alone.
    EXPECT_EQ(Cells(notable()), notableBefore);
    if (refused) {
        EXPECT_EQ(focused(), ResultsField("EditNumSec"));
    }
    if (c.rows == 0) {
        // A refused text does not replace the last accepted count.
        EXPECT_EQ(SectionCount, 2);
        EXPECT_TRUE(AllEmpty(sections()));  // emptied by the edit, not refilled
        EXPECT_EQ(VolumeLabel()->text(), kVolumeLine);
        return;
    }
    ASSERT_EQ(sections().rowCount(), c.rows);
    EXPECT_EQ(sections().columnCount(), kSectionColumns);
    EXPECT_EQ(RowOf(sections(), 0), kSections[0]);
    for (int r = 1; r < c.rows; ++r) {
        EXPECT_EQ(sections().cell(0, r), QString::number(r - 1));
    }
    // For a count of 0 this expects 0, so the new count is stored before the filling fails.
    EXPECT_EQ(SectionCount, c.rows - 2);
    if (c.rows == 2) {
        // A count of 0: the first section's number is written, its depth cannot be.
        EXPECT_EQ(RowOf(sections(), 1), QStringList({"0", "", "", "", ""}));
        return;
    }
    EXPECT_EQ(sections().cell(1, 1), QStringLiteral("     0,00"));
    EXPECT_EQ(sections().cell(1, c.rows - 1), QString::fromUtf8(c.lastY));
}

// Accepted and refused spellings follow the rule of SectionCountFromText; here they go through the
// window, where a refusal must also show its message and move the focus.
const CountCase kCounts[] = {
    {"0", 2, ""},
    {"-0", 2, ""},
    {"1", 3, "     6,00"},
    {"10", 12, "     6,00"},
    {"  +3", 5, "     6,00"},
    {"$a", 12, "     6,00"},
    {"0X0C", 14, "     6,00"},
    {"x4", 6, "     6,00"},
    {"-1", 0, ""},
    {"70000", 0, ""},
    {"65536", 0, ""},
    {"-$1", 0, ""},
    {"99999999999999999999", 0, ""},
    {"3 ", 0, ""},
    {" 1,5", 0, ""},
    {"$", 0, ""},
    {"dez", 0, ""},
};
INSTANTIATE_TEST_SUITE_P(Counts, SectionCountTest, ::testing::ValuesIn(kCounts));

TEST_F(ResultsTablesTest, LargestCountFillsEverySection) {
    Solve(QStringLiteral("65535"), QStringLiteral("4"));
    // 65535 sections need 65537 rows, more than 16 bits can number, so a row counter of the same
    // width as the count would wrap.
    ASSERT_EQ(sections().rowCount(), 65537);
    EXPECT_EQ(SectionCount, 65535);
    // The last row is the base, as in the ten-section table, with just the section number
    // differing.
    EXPECT_EQ(RowOf(sections(), 65536), QStringList({"65535"}) + kSections[11].mid(1));
    // Row 32769 holds section 32768, at 6 × 32768 / 65535 = 3.00005 m.
    EXPECT_EQ(sections().cell(1, 32769), QStringLiteral("     3,00"));
    // The last rows can be scrolled to and drawn.
    QTableView* view = GridView("StringGridEsf");
    view->scrollToBottom();
    EXPECT_FALSE(view->grab().isNull());
    // The last row must land inside the visible area, which fails if the pixel offsets of so many
    // rows go out of range.
    EXPECT_GE(view->rowViewportPosition(65536), 0);
    EXPECT_LT(view->rowViewportPosition(65536), view->viewport()->height());
}

// ---- Missing or faulty fields: which steps still run.

struct PathCase {
    const char* name;
    const char* count;
    const char* tadm;
    const char* depth;
    // The messages are listed in the order in which they must appear.
    QStringList messages;
    const char* focus;
    bool sectionsFilled, notableFilled;
    std::array<const char*, 3> depthValues;  // empty: not computed
    // The label is cleared before the click, so a text in it shows that the volume step ran.
    bool volumeWritten;
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

class StepsTest : public ResultsTablesTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(StepsTest, RunOrSkip) {
    const PathCase& c = GetParam();
    Solve();
    VolumeLabel()->clear();
    // The depth field is where the focus stays when nothing goes wrong, so a case that expects
    // another field proves that the focus was moved.
    ResultsField("EditY")->setFocus();
    for (const QString& message : c.messages) {
        dialogs->expectMessage(message);
    }
    ShowValues(QString::fromUtf8(c.count), QString::fromUtf8(c.tadm), QString::fromUtf8(c.depth));
    EXPECT_EQ(focused(), ResultsField(c.focus));
    if (c.sectionsFilled) {
        ASSERT_EQ(sections().rowCount(), 4);
        // Row 3 is section 2, the base, because two sections give a heading and three rows.
        EXPECT_EQ(sections().cell(4, 3), QStringLiteral(" 6.841,99"));
    } else {
        EXPECT_TRUE(AllEmpty(sections()));
    }
    if (c.notableFilled) {
        ExpectTable(notable(), kNotable);
    } else {
        EXPECT_TRUE(AllEmpty(notable()));
    }
    const char* fields[] = {"EditM", "EditV", "EditT"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ResultsField(fields[i])->text(), QString::fromUtf8(c.depthValues[i])) << fields[i];
    }
    EXPECT_EQ(VolumeLabel()->text(), c.volumeWritten ? kVolumeLine : QString());
}

// An empty field and an unreadable one behave differently. A missing count or stress gives its
// message, skips the tables that need it and goes on to the volume and the depth. An unreadable
// one ends the run, so later results stay empty while the tables filled before it remain. Without
// a count the notable table is skipped too, and a stress missing as well is not mentioned.
const PathCase kPaths[] = {
    {"AllGiven", "2", "4", "3", {}, "EditY", true, true, {"11.013,12", "   -39,50", "    -0,21"}, true},
    {"NoCount",
     "",
     "4",
     "3",
     {kTypeCount},
     "EditNumSec",
     false,
     false,
     {"11.013,12", "   -39,50", "    -0,21"},
     true},
    {"NoStress",
     "2",
     "",
     "6",
     {kTypeStress},
     "EditTadm",
     true,
     false,
     {" 6.841,99", "     0,00", "     0,34"},
     true},
    {"StressNotANumber", "2", "4,0,", "3", {kCheckValues}, "EditNumSec", true, false, {"", "", ""}, false},
    {"CountNotANumber", "2,", "4", "3", {kCheckValues}, "EditNumSec", false, false, {"", "", ""}, false},
    {"NoCountBadDepth", "", "", "7", {kTypeCount, kInvalidDepth}, "EditY", false, false, {"", "", ""}, true},
    {"NoCountDepthNotANumber",
     "",
     "4",
     "um",
     {kTypeCount, kCheckData},
     "EditY",
     false,
     false,
     {"", "", ""},
     true},
};
INSTANTIATE_TEST_SUITE_P(Paths, StepsTest, ::testing::ValuesIn(kPaths),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultsTablesTest, NotShortCaissonStopsAtOnce) {
    // Each result is filled first, so that the comparison below can show that the refused click
    // left them alone.
    Solve(QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("3"));
    const Table sectionsBefore = Cells(sections());
    const QString moment = ResultsField("EditM")->text();
    // Changes the current solution directly, to a stiffness just over the limit of 4, without
    // entering another caisson.
    CurrentCaisson().solution.Z = 4.0000001L;
    ResultsField("EditY")->setFocus();
    dialogs->expectMessage(kNotShort);
    Button("BtnCalc")->click();
    EXPECT_EQ(Cells(sections()), sectionsBefore);
    EXPECT_EQ(ResultsField("EditM")->text(), moment);
    EXPECT_EQ(focused(), ResultsField("EditY"));
    // "CALCULE" says nothing and changes nothing.
    ResultsField("EditY")->setText(QStringLiteral("1"));
    // The moment is already empty at this point because the new depth cleared it; the check shows
    // that the button did not fill it again.
    Button("BtnCalcInd")->click();
    EXPECT_EQ(ResultsField("EditM")->text(), QString());
    // Exactly 4 is still short.
    CurrentCaisson().solution.Z = 4;
    Button("BtnCalcInd")->click();
    EXPECT_FALSE(ResultsField("EditM")->text().isEmpty());
}

// ---- "CALCULE".

struct DepthCase {
    const char* depth;
    const char* message;  // empty: the values are written
    // Moment, shear and stress, in the order of the fields EditM, EditV and EditT.
    std::array<const char*, 3> values;
    // A readable depth outside the shaft is erased, while a text that is no number stays for the
    // user to correct.
    const char* depthAfter;
};

void PrintTo(const DepthCase& c, std::ostream* os) {
    *os << '"' << c.depth << '"';
}

class SingleDepthTest : public ResultsTablesTest, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(SingleDepthTest, ValuesOrRefusal) {
    const DepthCase& c = GetParam();
    Solve();
    // The focus starts on another control, so that a refusal has to move it to the depth field.
    Button("BtnCalc")->setFocus();
    ResultsField("EditY")->setText(QString::fromUtf8(c.depth));
    const QString message = QString::fromUtf8(c.message);
    if (!message.isEmpty()) {
        dialogs->expectMessage(message);
    }
    Button("BtnCalcInd")->click();
    const char* fields[] = {"EditM", "EditV", "EditT"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ResultsField(fields[i])->text(), QString::fromUtf8(c.values[i])) << fields[i];
    }
    EXPECT_EQ(ResultsField("EditY")->text(), QString::fromUtf8(c.depthAfter));
    if (!message.isEmpty()) {
        EXPECT_EQ(focused(), ResultsField("EditY"));
    }
}

// Both ends of the shaft are valid. Spaces around a depth are accepted on either side, unlike the
// space after a section count. "1.5" is refused because the comma is the decimal separator here.
const DepthCase kDepths[] = {
    {"0", "", {" 2.000,00", " 5.000,00", "     0,00"}, "0"},  // M and H of the loads
    {"6", "", {" 6.841,99", "     0,00", "     0,34"}, "6"},  // L itself is valid
    {" 1,5 ", "", {" 8.574,01", " 3.266,44", "    -0,20"}, " 1,5 "},
    {"6,01", "Profundidade Inválida Para O Cálculo Individual...", {"", "", ""}, ""},
    {"-0,01", "Profundidade Inválida Para O Cálculo Individual...", {"", "", ""}, ""},
    {"1.5", "Verifique A Consistência Dos Dados...", {"", "", ""}, "1.5"},
    {"", "Verifique A Consistência Dos Dados...", {"", "", ""}, ""},
};
INSTANTIATE_TEST_SUITE_P(Depths, SingleDepthTest, ::testing::ValuesIn(kDepths));

// ---- The dimension grid, "RECALCULE" and "Fechar".

TEST_F(ResultsTablesTest, KeyInTheDimensionGridInvalidatesUntilRecalculated) {
    // The depth of 3 m fills the single-depth fields, and a stress of 10 allows 13 at the base, so
    // neither analysis in this test brings up the message about enlarging it.
    Solve(QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("3"));
    QTableView* grid = GridView("StringGridRecal");
    EXPECT_EQ(FormRes->gridRecal().cell(1, 3), QStringLiteral("6"));
    // index() takes row 3, column 1, the same cell that cell(1, 3) names with the column first.
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(FormRes->gridRecal().index(3, 1)));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("6"));
    DataChanged = false;

    editor->setFocus();
    // With the old text selected, the key replaces the 6 instead of being added to it.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_5);
    EXPECT_EQ(FormRes->gridRecal().cell(1, 3), QStringLiteral("5"));  // the key reached the cell
    EXPECT_TRUE(DataChanged);
    EXPECT_FALSE(SolutionValid);
    EXPECT_TRUE(AllEmpty(sections()));
    EXPECT_TRUE(AllEmpty(notable()));
    EXPECT_EQ(VolumeLabel()->text(), QString());
    for (const char* name : {"BtnCalc", "PaintBoxM", "PaintBoxV", "PaintBoxT"}) {
        EXPECT_FALSE(Find<QWidget>(FormRes, name)->isEnabled()) << name;
    }
    EXPECT_EQ(ResultsField("EditM")->text(), QStringLiteral("11.013,12"));  // kept

    // "CALCULE" still answers from the last solution, where 6 m is the base.
    ResultsField("EditY")->setText(QStringLiteral("6"));
    // The moment at 6 m is that of the old 6 m shaft, although SolutionValid is false and the grid
    // already says 5.
    Button("BtnCalcInd")->click();
    EXPECT_EQ(ResultsField("EditM")->text(), QStringLiteral(" 6.841,99"));

    // The automatic "Exibir Valores" of the new analysis refuses the depth, now below the base.
    dialogs->expectMessage(kInvalidDepth);
    // The new length goes into the data window's fields, the caisson is solved again and, as the
    // count is still there, the tables are refilled at once.
    Button("BtnRecal")->click();
    EXPECT_EQ(DataField("EditL")->text(), QStringLiteral("5"));
    EXPECT_EQ(DataField("EditDf")->text(), QStringLiteral("1"));
    EXPECT_TRUE(SolutionValid);
    // Solving again makes the results valid but does not count as saving, so the change mark
    // stays.
    EXPECT_TRUE(DataChanged);
    EXPECT_TRUE(Button("BtnCalc")->isEnabled());
    EXPECT_EQ(CurrentCaisson().input.L, 5.0L);
    ASSERT_EQ(sections().rowCount(), 4);
    // Two sections of the new 5 m shaft lie 2.50 m apart.
    EXPECT_EQ(sections().cell(1, 2), QStringLiteral("     2,50"));
    EXPECT_EQ(sections().cell(1, 3), QStringLiteral("     5,00"));
    EXPECT_EQ(notable().cell(0, 1), kNotable[1][0]);
    // 6 m is now outside the shaft, so the depth is erased and the single-depth values stay empty.
    EXPECT_EQ(ResultsField("EditY")->text(), QString());
    EXPECT_EQ(ResultsField("EditM")->text(), QString());
}

TEST_F(ResultsTablesTest, TypingInTheMiddleOfADimensionKeepsTheCursor) {
    Solve();
    auto* editor =
        qobject_cast<QLineEdit*>(GridView("StringGridRecal")->indexWidget(FormRes->gridRecal().index(1, 1)));
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    // The cell holds "1" and the cursor stands before it. If storing the first key moved the
    // cursor to the end, the comma would follow "11" and give "11," instead of "1,1".
    editor->setCursorPosition(0);
    QTest::keyClicks(editor, QStringLiteral("1,"));
    EXPECT_EQ(editor->text(), QStringLiteral("1,1"));
    EXPECT_EQ(FormRes->gridRecal().cell(1, 1), QStringLiteral("1,1"));
    EXPECT_EQ(editor->cursorPosition(), 2);
}

struct CloseCase {
    const char* name;
    QMessageBox::StandardButton answer;
    // Whether the data window is still open after the answer; the results window is hidden in both
    // cases.
    bool dataWindowStays;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class ResultsCloseTest : public ResultsTablesTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ResultsCloseTest, FecharAsksTheDataWindowToClose) {
    const CloseCase& c = GetParam();
    Solve();
    FormDados->showMaximized();
    // Marks unsaved changes, so that closing has a reason to ask.
    DataChanged = true;
    dialogs->expectConfirm(kAskClose, c.answer);
    Find<QPushButton>(FormRes, "BitBtnFim")->click();
    EXPECT_FALSE(FormRes->isVisible());
    EXPECT_EQ(FormDados->isVisible(), c.dataWindowStays);
    // After "Cancel" the window is still open and would remain so for the next test.
    FormDados->hide();
}

const CloseCase kCloses[] = {{"Cancel", QMessageBox::Cancel, true}, {"No", QMessageBox::No, false}};
INSTANTIATE_TEST_SUITE_P(Answers, ResultsCloseTest, ::testing::ValuesIn(kCloses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultsTablesTest, VoltaBringsTheDataWindowForward) {
    Solve();
    // Hidden first, so that its being visible afterwards is due to the button.
    FormDados->hide();
    Find<QPushButton>(FormRes, "BitBtnVolta")->click();
    EXPECT_TRUE(FormDados->isVisible());
    EXPECT_TRUE(FormRes->isVisible());
    FormDados->hide();
}

TEST_F(ResultsTablesTest, ANewDepthEmptiesTheValuesOfTheOldOne) {
    Solve(QString(), QString(), QStringLiteral("3"));
    Button("BtnCalcInd")->click();
    // Proves that there was a value to lose before the key is typed.
    ASSERT_EQ(ResultsField("EditT")->text(), QStringLiteral("    -0,21"));
    QTest::keyClick(ResultsField("EditY"), Qt::Key_5);
    for (const char* name : {"EditM", "EditV", "EditT"}) {
        EXPECT_EQ(ResultsField(name)->text(), QString()) << name;
    }
}

// ---- Drawing in the window.

TEST_F(ResultsTablesTest, ColumnsGrowToLongValuesAndNeverNarrow) {
    Solve(QStringLiteral("2"), QStringLiteral("4"));
    QTableView* view = GridView("StringGridValNot");
    const int before = view->columnWidth(2);
    // Puts a very long number into the current solution, so that the next click writes it without
    // a new analysis.
    CurrentCaisson().solution.ResistingForce = 1e15L;
    Button("BtnCalc")->click();
    const QString wide = notable().cell(2, 9);
    EXPECT_EQ(wide, QStringLiteral("1.000.000.000.000.000,00"));
    // The row is brought into view before grab() paints the table, so that the long text has been
    // laid out and drawn when the width is read.
    view->scrollTo(notable().index(9, 2));
    view->grab();
    // The column must be as wide as the text in the view's font plus 5 pixels.
    const int grown = view->fontMetrics().horizontalAdvance(wide) + 5;
    // If the long text already fitted, the next check could not show any growth.
    ASSERT_GT(grown, before);
    EXPECT_EQ(view->columnWidth(2), grown);
    QTest::keyClick(ResultsField("EditTadm"), Qt::Key_Return);  // empties the table
    // Painting the emptied table must not shrink the column again.
    view->grab();
    EXPECT_EQ(view->columnWidth(2), grown);
}

TEST_F(ResultsTablesTest, NotableColumnsCanBeDraggedWider) {
    Solve(QStringLiteral("2"), QStringLiteral("4"));
    QTableView* view = GridView("StringGridValNot");
    view->grab();
    const int width = view->columnWidth(1);
    const int border = view->columnViewportPosition(1) + width;
    QWidget* viewport = view->viewport();
    // Builds the mouse events by hand. A move has no button of its own and names the held ones in
    // buttons, as Qt does for real moves. sendEvent delivers at once and does not take ownership,
    // so the local event is enough and the effect can be checked right after it.
    auto send = [viewport](QEvent::Type type, int x, Qt::MouseButtons buttons) {
        const QPointF at(x, 10);
        QMouseEvent event(type, at, viewport->mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    // Moving with no button held, one pixel inside the right edge of the column, must already show
    // the resize cursor.
    send(QEvent::MouseMove, border - 1, Qt::NoButton);
    EXPECT_EQ(viewport->cursor().shape(), Qt::SplitHCursor);
    send(QEvent::MouseButtonPress, border - 1, Qt::LeftButton);
    // From border − 1 to border + 39 is a drag of 40 pixels, the amount by which the column must
    // grow.
    send(QEvent::MouseMove, border + 39, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, border + 39, Qt::NoButton);
    EXPECT_EQ(view->columnWidth(1), width + 40);
}

}  // namespace
