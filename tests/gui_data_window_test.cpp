// The data entry window: keyboard traversal, what counts as an edit, the analysis command and its
// effects on the results window, and the fitting of the layout to the screen.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <cstdio>

#include "data_window/document_state.h"
#include "data_window/screen_fit.h"
#include "engine/caisson.h"
#include "results_window/string_grid.h"
#include "support/forms_fixture.h"

namespace {

const QString kFailure = QStringLiteral(
    "PODE ESTAR OCORRENDO :\r\r1 - Dados Inconsistentes Ou Imcompletos;\r2 - Separador Decimal Configurado "
    ": ");
const QString kNotShort = QStringLiteral("AUMENTE DIÂMETRO DO FUSTE, PARA SER TUBULÃO CURTO...");

class DataWindowTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        FormDados->show();
        QApplication::setActiveWindow(FormDados);
    }
    void TearDown() override {
        FormDados->hide();
        FormRes->hide();
        FormsTest::TearDown();
    }
    static void FillTables(const QString& text) {
        for (StringGridModel* grid : {&FormRes->gridEsf(), &FormRes->gridValNot()}) {
            for (int r = 0; r < grid->rowCount(); ++r) {
                for (int c = 0; c < grid->columnCount(); ++c) {
                    grid->setCell(c, r, text);
                }
            }
        }
    }
    static bool TablesEmpty(bool titlesKept) {
        for (StringGridModel* grid : {&FormRes->gridEsf(), &FormRes->gridValNot()}) {
            for (int r = 0; r < grid->rowCount(); ++r) {
                for (int c = 0; c < grid->columnCount(); ++c) {
                    const bool title = r == 0 || c == 0;
                    if (grid->cell(c, r).isEmpty() == (titlesKept && title)) {
                        return false;
                    }
                }
            }
        }
        return true;
    }
    static bool ResultControlsEnabled() {
        return Find<QPushButton>(FormRes, "BtnCalc")->isEnabled() &&
               Find<QWidget>(FormRes, "PaintBoxM")->isEnabled() &&
               Find<QWidget>(FormRes, "PaintBoxV")->isEnabled() &&
               Find<QWidget>(FormRes, "PaintBoxT")->isEnabled();
    }
};

TEST_F(DataWindowTest, EnterFollowsTheTabOrderAndWraps) {
    const struct {
        const char* from;
        const char* to;
    } moves[] = {{"EditTub", "EditKa"}, {"EditKh", "EditYs"}, {"EditN", "Editd"},
                 {"EditPs", "EditPv"},  {"EditPv", "EditE"},  {"Edits", "EditEmp"}};
    for (const auto& move : moves) {
        QLineEdit* from = DataField(move.from);
        from->setFocus();
        from->setText(QStringLiteral("1"));
        QTest::keyClick(from, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), DataField(move.to)) << move.from;
        EXPECT_EQ(from->text(), QStringLiteral("1"));  // nothing inserted
    }
    EXPECT_FALSE(DataChanged);  // Enter alone is no edit
    // Tab takes the same road.
    DataField("EditTub")->setFocus();
    QTest::keyClick(DataField("EditTub"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), DataField("EditKa"));
    EXPECT_FALSE(DataChanged);
}

TEST_F(DataWindowTest, OnlyCharacterKeysCountAsEdits) {
    struct KeyCase {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool edits;
    } cases[] = {{Qt::Key_A, Qt::NoModifier, true},       {Qt::Key_Backspace, Qt::NoModifier, true},
                 {Qt::Key_Escape, Qt::NoModifier, true},  {Qt::Key_V, Qt::ControlModifier, true},
                 {Qt::Key_Left, Qt::NoModifier, false},   {Qt::Key_Delete, Qt::NoModifier, false},
                 {Qt::Key_F2, Qt::NoModifier, false},     {Qt::Key_Tab, Qt::NoModifier, false},
                 {Qt::Key_Return, Qt::NoModifier, false}, {Qt::Key_Enter, Qt::KeypadModifier, false}};
    for (const KeyCase& c : cases) {
        DataChanged = false;
        QLineEdit* field = DataField("EditObra");  // empty: a Backspace changes nothing and still counts
        field->setFocus();
        QTest::keyClick(field, c.key, c.modifiers);
        EXPECT_EQ(DataChanged, c.edits) << QKeySequence(c.key | c.modifiers).toString().toStdString();
    }
}

TEST_F(DataWindowTest, RestoredWindowIsTheDesignedOneAndTheLayoutIsWhole) {
    EXPECT_EQ(FormDados->normalGeometry().size(), QSize(492, 363));  // on an 800-wide screen
    EXPECT_EQ(Find<QWidget>(FormDados, "BtnImpFig")->geometry(), QRect(702, 520, 92, 25));
}

TEST_F(DataWindowTest, ButtonsAndPanelAreNoTabStops) {
    for (QPushButton* button : FormDados->findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->focusPolicy() & Qt::TabFocus) << button->objectName().toStdString();
    }
    EXPECT_FALSE(Find<QWidget>(FormDados, "RichEditVal")->focusPolicy() & Qt::TabFocus);
}

TEST_F(DataWindowTest, ShortCaissonShowsTheResultsAndCopiesTheDimensionsAsTyped) {
    TypeBelledCaisson();
    DataField("EditDf")->setText(QStringLiteral("1,00"));
    FormRes->sectionCountEdit()->clear();
    FillTables(QStringLiteral("old"));
    SolutionValid = false;
    FormDados->BitBtnAvancarClick();
    EXPECT_TRUE(FormRes->isVisible());
    EXPECT_TRUE(SolutionValid);
    EXPECT_TRUE(ResultControlsEnabled());
    EXPECT_EQ(FormRes->gridRecal().cell(1, 1), QStringLiteral("1,00"));
    EXPECT_EQ(FormRes->gridRecal().cell(1, 2), QStringLiteral("2"));
    EXPECT_EQ(FormRes->gridRecal().cell(1, 3), QStringLiteral("6"));
    EXPECT_EQ(FormRes->gridEsf().cell(2, 2), QStringLiteral("old"));  // no count: tables not refilled
    EXPECT_NEAR(double(CurrentCaisson().solution.Z), 2.2532612949, 1e-9);
}

TEST_F(DataWindowTest, FailureNamesTheLocaleSeparatorAndEmptiesTheResults) {
    for (const QLocale& locale :
         {QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(locale);
        FillTables(QStringLiteral("old"));
        const QString separator = locale.decimalPoint();
        dialogs->expectMessage(kFailure + QLatin1Char('"') + separator + QLatin1Char('"'));
        FormDados->BitBtnAvancarClick();  // every field empty
        EXPECT_FALSE(SolutionValid);
        EXPECT_FALSE(ResultControlsEnabled());
        EXPECT_TRUE(TablesEmpty(false));
        EXPECT_FALSE(FormRes->isVisible());
    }
    // A number with the other separator fails the same way.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    TypeBelledCaisson();
    DataField("EditKa")->setText(QStringLiteral("0.333"));
    dialogs->expectMessage(kFailure + QStringLiteral("\",\""));
    FormDados->BitBtnAvancarClick();
    // An arithmetic failure too (H = M = 0: no rotation).
    TypeBelledCaisson();
    DataField("EditH")->setText(QStringLiteral("0"));
    DataField("EditM")->setText(QStringLiteral("0"));
    dialogs->expectMessage(kFailure + QStringLiteral("\",\""));
    FormDados->BitBtnAvancarClick();
    EXPECT_FALSE(SolutionValid);
}

TEST_F(DataWindowTest, ZAtFourIsShortAndJustAboveIsNot) {
    TypeBelledCaisson();
    FormDados->BitBtnAvancarClick();
    char text[64];
    std::snprintf(text, sizeof text, "%.21Le", 4 * CurrentCaisson().solution.StiffnessFactor);
    QString exactL = QString::fromLatin1(text).replace(QLatin1Char('.'), QLatin1Char(','));
    FormRes->hide();
    DataField("EditL")->setText(exactL);
    FormDados->BitBtnAvancarClick();
    EXPECT_EQ(CurrentCaisson().solution.Z, 4.0L);
    EXPECT_TRUE(FormRes->isVisible());

    // Just above 4: the message, the results window left as it was, tables emptied but their titles.
    FormRes->hide();
    FillTables(QStringLiteral("old"));
    Find<QLineEdit>(FormRes, "EditM")->setText(QStringLiteral("1"));
    DataField("EditL")->setText(QStringLiteral("10,6512280906889"));
    dialogs->expectMessage(kNotShort);
    FormDados->BitBtnAvancarClick();
    EXPECT_GT(CurrentCaisson().solution.Z, 4.0L);
    EXPECT_FALSE(FormRes->isVisible());
    EXPECT_TRUE(SolutionValid);  // unchanged by a caisson that is not short
    EXPECT_TRUE(ResultControlsEnabled());
    EXPECT_TRUE(TablesEmpty(true));
    EXPECT_TRUE(Find<QLineEdit>(FormRes, "EditM")->text().isEmpty());
    EXPECT_EQ(Find<QLabel>(FormRes, "StaticTextVol")->text(),
              QStringLiteral("Volume Enterrado do Tubulão ="));
}

TEST_F(DataWindowTest, ValuesButtonTogglesPanelCaptionAndHints) {
    QWidget* panel = Find<QWidget>(FormDados, "RichEditVal");
    QPushButton* button = Find<QPushButton>(FormDados, "BitBtnVal");
    const QString hint = QStringLiteral("CLIQUE NO BOTÃO VALORES");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(DataField("EditKh")->toolTip(), hint);
    button->click();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(button->text(), QStringLiteral("Figura"));
    EXPECT_TRUE(DataField("EditKa")->toolTip().isEmpty());
    EXPECT_TRUE(DataField("EditL")->toolTip().isEmpty());  // only the physical fields ever have the hint
    button->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(button->text(), QStringLiteral("Valores"));
    EXPECT_EQ(DataField("EditKa")->toolTip(), hint);
    EXPECT_TRUE(Find<QGroupBox>(FormDados, "GroupBoxFis")->toolTip().isEmpty());
}

// ---- ScreenFit on a bare window laid out like ours.

struct FitCase {
    QSize screen;
    QSize restored;   // from a 492 × 363 window
    QRect child;      // from a child at 344, 34, 450 × 415
    qreal pointSize;  // from 10 pt
};

TEST(ScreenFit, ScalesTableCellsWithTheirTable) {
    QWidget window;
    window.resize(492, 363);
    auto* table = new QTableView(&window);
    QStandardItemModel model(4, 2);
    table->setModel(&model);
    table->setColumnWidth(0, 63);
    table->verticalHeader()->setDefaultSectionSize(24);
    table->setRowHeight(1, 24);
    ScreenFit(window, {1024, 768});
    EXPECT_EQ(table->columnWidth(0), 80);  // 63 × 1.28 = 80.64
    EXPECT_EQ(table->rowHeight(1), 30);    // 24 × 1.28 = 30.72
    EXPECT_EQ(table->verticalHeader()->defaultSectionSize(), 30);
}

TEST(ScreenFit, ScalesToTheScreenWidth) {
    const FitCase cases[] = {
        {{800, 480}, {492, 363}, {344, 34, 450, 415}, 10},
        {{800, 600}, {492, 363}, {344, 34, 450, 415}, 10},
        {{1024, 768}, {629, 464}, {440, 43, 576, 531}, 12.8},
        {{640, 480}, {393, 290}, {275, 27, 360, 332}, 8},
    };
    for (const FitCase& c : cases) {
        QWidget window;
        window.resize(492, 363);
        auto* child = new QLabel(QStringLiteral("x"), &window);
        child->setGeometry(344, 34, 450, 415);
        QFont font = child->font();
        font.setPointSize(10);
        child->setFont(font);
        auto* inherits = new QLabel(QStringLiteral("y"), child);  // follows its parent's scaled font
        ScreenFit(window, c.screen);
        EXPECT_EQ(window.size(), c.restored) << c.screen.width();
        EXPECT_EQ(child->geometry(), c.child) << c.screen.width();
        EXPECT_DOUBLE_EQ(child->font().pointSizeF(), c.pointSize) << c.screen.width();
        EXPECT_DOUBLE_EQ(inherits->font().pointSizeF(), c.pointSize) << c.screen.width();
    }
}

}  // namespace
