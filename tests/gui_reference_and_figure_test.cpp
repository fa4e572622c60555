// The reference tables shown in place of the figure, and the figure itself.

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "data_window/document_state.h"
#include "data_window/figure_view.h"
#include "reference_values_expected.h"
#include "support/forms_fixture.h"

namespace {

// Checks a read-only text panel and a figure on one form by driving the real widgets: text is
// compared with a table of expected lines, and colours are read from a grab of the whole form. One
// button toggles the panel, so tests that need it on screen click that button, and the tear-down
// closes it again if it is still open. Pixel checks let pending events run before they grab.
class ReferenceAndFigureTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        FormDados->resize(800, 600);
        FormDados->showMaximized();
    }
    void TearDown() override {
        // The click toggles, so it is made only while the panel is showing; an unconditional one
        // would open a closed panel.
        if (panel()->isVisible()) {
            Find<QPushButton>(FormDados, "BitBtnVal")->click();
        }
        FormDados->hide();
        FormsTest::TearDown();
    }
    static QPlainTextEdit* panel() { return Find<QPlainTextEdit>(FormDados, "RichEditVal"); }
};

TEST_F(ReferenceAndFigureTest, PanelHoldsTheReferenceTablesLineByLine) {
    const QStringList lines = panel()->toPlainText().split(QLatin1Char('\n'));
    const int expected = int(std::size(kExpectedReferenceLines));
    ASSERT_EQ(expected, 102);
    // Fatal on purpose: the loop and the fixed indexes below, up to 101, rely on exactly 102
    // lines.
    ASSERT_EQ(lines.size(), expected);
    qsizetype longest = 0;
    for (int i = 0; i < expected; ++i) {
        EXPECT_EQ(lines[i].toStdString(), kExpectedReferenceLines[i]) << "line " << i + 1;
        // size() counts UTF-16 units, so a degree sign is one column here, though it takes two
        // bytes in the UTF-8 comparison above.
        longest = std::max(longest, lines[i].size());
    }
    EXPECT_EQ(longest, 140);
    EXPECT_TRUE(lines[34].startsWith(QStringLiteral("        Argila rija.")));
    EXPECT_EQ(lines[34].size(), 140);
    EXPECT_EQ(lines[101], QString(82, QLatin1Char('=')));
    // Table V: the wall friction angle ends in column 10 in part a and in column 9 in part b.
    EXPECT_EQ(lines[76].left(10), QStringLiteral("        0°"));
    EXPECT_EQ(lines[85].left(10), QStringLiteral("       45°"));
    EXPECT_EQ(lines[90].left(9), QStringLiteral("       0°"));
    EXPECT_EQ(lines[99].left(9), QStringLiteral("    - 45°"));
}

TEST_F(ReferenceAndFigureTest, PanelLooksAndBehavesAsAReadOnlyTable) {
    QPlainTextEdit* p = panel();
    EXPECT_TRUE(p->isReadOnly());
    EXPECT_EQ(p->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(p->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(p->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(p->toolTip(), QStringLiteral("CLIQUE NO BOTÃO FIGURA PARA FECHAR A TABELA"));
    EXPECT_FALSE(p->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(p->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_TRUE(p->font().bold());

    Find<QPushButton>(FormDados, "BitBtnVal")->click();
    QApplication::processEvents();
    // The panel's paper is the group boxes' colour; sample an empty stretch right of the title.
    const QImage shot = FormDados->grab().toImage();
    // The grab covers the whole form, so the point, 20 pixels in from the viewport's right edge
    // and 5 down, is mapped from viewport to form coordinates.
    const QPoint paper = p->viewport()->mapTo(FormDados, QPoint(p->viewport()->width() - 20, 5));
    EXPECT_EQ(shot.pixelColor(paper), QColor(163, 170, 159));
    const QString before = p->toPlainText();
    p->setFocus();
    QTest::keyClicks(p, QStringLiteral("abc"));
    QTest::keyClick(p, Qt::Key_Backspace);
    QTest::keyClick(p, Qt::Key_Return);
    EXPECT_EQ(p->toPlainText(), before);
    EXPECT_FALSE(DataChanged);
}

TEST_F(ReferenceAndFigureTest, ScrollPositionSurvivesHideAndShow) {
    QPushButton* button = Find<QPushButton>(FormDados, "BitBtnVal");
    button->click();
    QApplication::processEvents();
    QScrollBar* bar = panel()->verticalScrollBar();
    // Without a real scroll range the final comparison would hold trivially, with value and
    // maximum both 0.
    ASSERT_GT(bar->maximum(), 40);
    bar->setValue(bar->maximum());  // Table V
    // The first click hides the panel and the second shows it again.
    button->click();
    button->click();
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(ReferenceAndFigureTest, FigureComesFromTheResourcesAndLetsTheWindowShowThrough) {
    auto* figure = Find<FigureView>(FormDados, "ImageTub");
    ASSERT_TRUE(figure->isLoaded());
    EXPECT_EQ(figure->designedSize(), QSize(450, 415));
    EXPECT_EQ(figure->geometry(), QRect(344, 34, 450, 415));
    QApplication::processEvents();
    const QImage shot = FormDados->grab().toImage();
    const QColor window = FormDados->palette().color(QPalette::Window);
    EXPECT_EQ(window, QColor(180, 186, 177));
    // Paper of the figure, right of the title and in the legend's margin: the window colour.
    for (const QPoint& paper :
         {QPoint(344 + 420, 34 + 60), QPoint(344 + 300, 34 + 380), QPoint(344 + 20, 34 + 30)}) {
        EXPECT_EQ(shot.pixelColor(paper), window) << paper.x() << "," << paper.y();
    }
    // The black frame and the grey shaft stay.
    EXPECT_EQ(shot.pixelColor(344 + 1, 34 + 200), QColor(Qt::black));
    const QColor shaft = shot.pixelColor(344 + 127, 34 + 200);
    EXPECT_NE(shaft, window);
    // The window colour has red 180 and green 186, so equal channels also set the shaft apart from
    // the backdrop.
    EXPECT_EQ(shaft.red(), shaft.green());  // grey
}

}  // namespace
