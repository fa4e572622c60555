// The data entry window: keyboard traversal, what counts as an edit, the analysis command and its
// effects on the results window, and the fitting of the layout to the screen.

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cstdio>

#include "data_window/document_state.h"
#include "engine/caisson.h"
#include "platform/screen_fit.h"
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
        FormDados->showMaximized();
        QCoreApplication::processEvents();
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
    // Maximised on an 800 × 600 screen: the designed layout.
    EXPECT_EQ(Find<QWidget>(FormDados, "BtnImpFig")->geometry(), QRect(702, 520, 92, 25));
    // Restored: the designed window, with the whole layout scaled into it.
    FormDados->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(FormDados->size(), QSize(492, 363));  // on an 800-wide screen
    const FitScale scale = CurrentFitScale(*FormDados);
    EXPECT_EQ(scale, (FitScale{492, 794, 0}));  // its width decides: 492 ÷ 794 < 363 ÷ 570
    EXPECT_EQ(
        Find<QWidget>(FormDados, "BtnImpFig")->geometry(),
        QRect(scale.offsetX + scale.scaled(702), scale.scaled(520), scale.scaled(92), scale.scaled(25)));
    FormDados->showMaximized();
    QCoreApplication::processEvents();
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
    DataField("EditKn")->setText(QStringLiteral("abc"));
    DataField("EditTub")->setFocus();
    dialogs->expectMessage(kFailure + QStringLiteral("\",\""));
    FormDados->BitBtnAvancarClick();
    // The focus shows the first field, in the analysis' order, that it could not read.
    EXPECT_EQ(QApplication::focusWidget(), DataField("EditKa"));
    DataField("EditKa")->setText(QStringLiteral("0,333"));
    dialogs->expectMessage(kFailure + QStringLiteral("\",\""));
    FormDados->BitBtnAvancarClick();
    EXPECT_EQ(QApplication::focusWidget(), DataField("EditKn"));
    // An arithmetic failure too (Kh = 0: the top's displacement divides by it); every field was read,
    // the focus stays.
    TypeBelledCaisson();
    DataField("EditKh")->setText(QStringLiteral("0"));
    DataField("EditTub")->setFocus();
    dialogs->expectMessage(kFailure + QStringLiteral("\",\""));
    FormDados->BitBtnAvancarClick();
    EXPECT_FALSE(SolutionValid);
    EXPECT_EQ(QApplication::focusWidget(), DataField("EditTub"));
}

// Every button of both windows answers an Alt key of its own (per window and tab), the caption shown
// unchanged but for the underlined letter.
TEST_F(DataWindowTest, EveryButtonHasItsOwnAltKey) {
    const struct {
        QWidget* container;
        QStringList captions;
    } groups[] = {
        {FormDados,
         {"Valores", "Abrir...", "Novo", "Salvar...", "Avançar", "Fechar", "Imprime Figura",
          "Casos de carga...", "Nova obra..."}},
        {Find<QWidget>(FormRes, "TabSheetRes"),
         {"Exibir Valores", "RECALCULE", "CALCULE", "Volta", "Fechar", "Imprimir"}},
        {Find<QWidget>(FormRes, "TabSheetGraf"), {"Volta", "Fim"}},
    };
    for (const auto& group : groups) {
        QStringList shown;
        QSet<int> keys;
        for (QPushButton* button : group.container->findChildren<QPushButton*>()) {
            const QKeySequence key = QKeySequence::mnemonic(button->text());
            EXPECT_FALSE(key.isEmpty()) << button->objectName().toStdString();
            EXPECT_FALSE(keys.contains(key[0].toCombined())) << button->objectName().toStdString();
            keys.insert(key[0].toCombined());
            shown.append(QString(button->text()).remove(QLatin1Char('&')));
        }
        std::sort(shown.begin(), shown.end());
        QStringList expected = group.captions;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected);
    }
    // Alt+V shows the reference tables, Alt+G brings the figure back.
    QWidget* panel = Find<QWidget>(FormDados, "RichEditVal");
    QTest::keyClick(FormDados, Qt::Key_V, Qt::AltModifier);
    QTest::qWait(300);  // a mnemonic clicks the button the way a mouse would, after a short press
    EXPECT_TRUE(panel->isVisible());
    QTest::keyClick(FormDados, Qt::Key_G, Qt::AltModifier);
    QTest::qWait(300);
    EXPECT_FALSE(panel->isVisible());
}

// The badge's circle shape is a circle, centred in its 65 × 57 control.
TEST_F(DataWindowTest, BadgeCircleIsRound) {
    QWidget* shape = Find<QWidget>(FormDados, "Shape1");
    const QImage image = shape->grab().toImage();
    const QColor navy(0, 0, 128);
    auto isNavy = [&](int x, int y) { return image.pixelColor(x, y) == navy; };
    const int cx = image.width() / 2;
    const int cy = image.height() / 2;
    EXPECT_TRUE(isNavy(cx, cy));
    int left = cx;
    while (left > 0 && isNavy(left - 1, cy)) {
        --left;
    }
    int right = cx;
    while (right + 1 < image.width() && isNavy(right + 1, cy)) {
        ++right;
    }
    int top = cy;
    while (top > 0 && isNavy(cx, top - 1)) {
        --top;
    }
    int bottom = cy;
    while (bottom + 1 < image.height() && isNavy(cx, bottom + 1)) {
        ++bottom;
    }
    EXPECT_NEAR(right - left, bottom - top, 2);       // as wide as high
    EXPECT_NEAR(left + right, image.width() - 1, 2);  // centred
    EXPECT_FALSE(isNavy(1, cy));                      // the corners of the wider control are not filled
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
    EXPECT_EQ(button->text(), QStringLiteral("Fi&gura"));  // "Figura", Alt+G
    EXPECT_TRUE(DataField("EditKa")->toolTip().isEmpty());
    EXPECT_TRUE(DataField("EditL")->toolTip().isEmpty());  // only the physical fields ever have the hint
    button->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(button->text(), QStringLiteral("&Valores"));
    EXPECT_EQ(DataField("EditKa")->toolTip(), hint);
    EXPECT_TRUE(Find<QGroupBox>(FormDados, "GroupBoxFis")->toolTip().isEmpty());
}

}  // namespace

namespace {

// The bars and the data panel: a raised outer bevel, then a lowered inner one.
TEST_F(DataWindowTest, PanelsHaveARaisedOuterAndALoweredInnerBevel) {
    for (const char* name : {"PanelVeruso", "PanelVerAutor", "Paneldados"}) {
        QWidget* panel = Find<QWidget>(FormDados, name);
        const QImage image = panel->grab().toImage();
        const QRgb light = panel->palette().color(QPalette::Light).rgb();
        const QRgb dark = panel->palette().color(QPalette::Dark).rgb();
        const int x = image.width() / 2;
        const int y = image.height() / 2;
        const int w = image.width();
        const int h = image.height();
        EXPECT_EQ(image.pixel(x, 0), light) << name;      // outer top
        EXPECT_EQ(image.pixel(x, 1), dark) << name;       // inner top
        EXPECT_EQ(image.pixel(0, y), light) << name;      // outer left
        EXPECT_EQ(image.pixel(1, y), dark) << name;       // inner left
        EXPECT_EQ(image.pixel(x, h - 1), dark) << name;   // outer bottom
        EXPECT_EQ(image.pixel(x, h - 2), light) << name;  // inner bottom
        EXPECT_EQ(image.pixel(w - 1, y), dark) << name;   // outer right
        EXPECT_EQ(image.pixel(w - 2, y), light) << name;  // inner right
    }
}

}  // namespace
