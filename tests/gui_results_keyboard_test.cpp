// The keyboard in the results window: Tab passes through every field, grid and button without getting
// stuck, only the dimension grid's value cells take typed characters, Enter in the depth runs "CALCULE",
// and after an analysis the window stays in front of the data window, also past its messages.

#include <QApplication>
#include <QTableView>
#include <QTest>

#include "data_window/document_state.h"
#include "platform/dialogs.h"
#include "results_window/string_grid.h"
#include "support/forms_fixture.h"

namespace {

class ResultsKeyboardTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        FormRes->show();
        QApplication::setActiveWindow(FormRes);
    }
    void TearDown() override {
        FormRes->hide();
        FormsTest::TearDown();
    }
};

// From a field and from the dimension grid's own cell editor alike.
TEST_F(ResultsKeyboardTest, TabVisitsEveryStopAndComesBack) {
    auto* dimensionGrid = Find<QTableView>(FormRes, "StringGridRecal");
    for (QWidget* start : {dimensionGrid->indexWidget(FormRes->gridRecal().index(1, 1)),
                           static_cast<QWidget*>(ResultsField("EditNumSec"))}) {
        ASSERT_NE(start, nullptr);
        start->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), start);
        QSet<QString> visited;
        bool cameBack = false;
        for (int press = 0; press < 40 && !cameBack; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr) << "focus lost after " << visited.size() << " stops from "
                                      << start->objectName().toStdString();
            visited.insert(focus->objectName().isEmpty() ? focus->parentWidget()->parentWidget()->objectName()
                                                         : focus->objectName());
            cameBack = focus == start;
        }
        EXPECT_TRUE(cameBack) << "Tab got stuck";
        for (const char* stop :
             {"EditTadm", "BtnCalc", "StringGridEsf", "StringGridValNot", "StringGridRecal", "BtnRecal",
              "EditY", "BtnCalcInd", "BitBtnVolta", "BitBtnFim", "BitBtnImpress"}) {
            EXPECT_TRUE(visited.contains(QString::fromLatin1(stop))) << stop;
        }
    }
}

TEST_F(ResultsKeyboardTest, DimensionGridTypesOnlyIntoItsValueCells) {
    auto* grid = Find<QTableView>(FormRes, "StringGridRecal");
    EXPECT_EQ(grid->focusPolicy(), Qt::NoFocus);
    // A click on a fixed cell gives it no focus, so no key can be swallowed by it.
    ResultsField("EditY")->setFocus();
    const QRect fixedCell = grid->visualRect(FormRes->gridRecal().index(1, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, fixedCell.center());
    EXPECT_EQ(QApplication::focusWidget(), ResultsField("EditY"));
    // A key typed into a value cell reaches it and invalidates the shown results.
    QWidget* editor = grid->indexWidget(FormRes->gridRecal().index(1, 1));
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    QTest::keyClicks(editor, QStringLiteral("7"));
    EXPECT_TRUE(FormRes->gridRecal().cell(1, 1).endsWith(QLatin1Char('7')));
    EXPECT_TRUE(DataChanged);
    EXPECT_FALSE(SolutionValid);
}

TEST_F(ResultsKeyboardTest, EnterInTheDepthRunsCalcule) {
    TypeBelledCaisson();
    FormRes->sectionCountEdit()->clear();
    FormDados->BitBtnAvancarClick();
    QLineEdit* depth = ResultsField("EditY");
    depth->setText(QStringLiteral("2"));
    depth->setFocus();
    QTest::keyClick(depth, Qt::Key_Return);
    EXPECT_FALSE(ResultsField("EditM")->text().isEmpty());
    EXPECT_FALSE(ResultsField("EditT")->text().isEmpty());
    depth->clear();
}

TEST_F(ResultsKeyboardTest, ResultsStayInFrontPastTheirMessages) {
    FormDados->showMaximized();
    QApplication::setActiveWindow(FormDados);
    TypeBelledCaisson();
    FormRes->sectionCountEdit()->setText(QStringLiteral("4"));
    FormRes->allowableStressEdit()->setText(QStringLiteral("0,01"));  // the base is far too small
    dialogs->expectMessage(QStringLiteral("Sugerimos Aumentar a Base do Tubulão"));
    FormDados->BitBtnAvancarClick();
    QApplication::processEvents();
    EXPECT_EQ(WorkingWindow(), FormRes);  // the window the boxes belong to
    EXPECT_EQ(QApplication::activeWindow(), FormRes);
    // "Volta" makes the data window the one the user works in.
    FormRes->BitBtnVoltaClick();
    QApplication::processEvents();
    EXPECT_EQ(WorkingWindow(), FormDados);
    EXPECT_EQ(QApplication::activeWindow(), FormDados);
    FormDados->hide();
    FormRes->sectionCountEdit()->clear();
    FormRes->allowableStressEdit()->clear();
}

}  // namespace
