// The results grids out to a spreadsheet: Ctrl+C and "Copiar" put the selected block (or the whole
// table) on the clipboard as tabs and as HTML, numbers without padding or grouping; an editor with
// selected text copies its text; "Exportar CSV..." saves the section table with the export's separator
// rule, through the Dialogs seam, and reports a failed write.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QTableView>
#include <QTest>

#include "data_window/document_state.h"
#include "results_window/frozen_headers.h"
#include "results_window/string_grid.h"
#include "support/forms_fixture.h"

namespace {

// Runs the results window's copy and CSV actions on one calculated caisson and compares the
// clipboard or the saved file with literal texts. The fixture fills the project and calculates it
// before each test, so the expected numbers all depend on that input. Copy tests set a selection
// or a focus, send the key or trigger the action, then read the clipboard as text and as HTML.
// Export tests tell the fake dialogs what to answer before the action runs, then read the file or
// the recorded errors. The default locale, the clipboard and CurrentFileName outlive a single
// test, so they are reset around the tests that use them.
class GridCopyTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        TypeBelledCaisson();
        // The inputs go in before BitBtnAvancarClick, as the tests read its results without
        // calculating again. Ten sections over the 6 m length give 11 rows 0,60 m apart: section 5
        // falls at 3,00 m.
        FormRes->sectionCountEdit()->setText(QStringLiteral("10"));
        FormRes->allowableStressEdit()->setText(QStringLiteral("4"));
        FormDados->BitBtnAvancarClick();
        // The clipboard belongs to the whole application; emptied here, it cannot satisfy a test
        // with text copied by an earlier one.
        QApplication::clipboard()->clear();
    }
    void TearDown() override {
        // One export test switches the default locale to English; without this the decimal commas
        // expected by later tests would become points.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        FormRes->hide();
        FormsTest::TearDown();
    }

    static QTableView* Grid(const char* name) { return Find<QTableView>(FormRes, name); }
    static QAction* Action(QTableView* grid, const char* name) {
        auto* action = grid->findChild<QAction*>(QString::fromLatin1(name));
        // A non-fatal check, because GoogleTest's ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_NE(action, nullptr) << name;
        return action;
    }
    static QString ClipboardText() { return QApplication::clipboard()->mimeData()->text(); }
    static QString ClipboardHtml() { return QApplication::clipboard()->mimeData()->html(); }
};

TEST_F(GridCopyTest, CtrlCCopiesTheWholeSectionTableWhenNothingIsSelected) {
    QTableView* grid = Grid("StringGridEsf");
    grid->clearSelection();
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);

    const QStringList lines = ClipboardText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 13);  // the headings, sections 0 to 10, and the end of the last line
    EXPECT_EQ(lines[0], QStringLiteral("Seção\tY (m)\tTensão Fuste (kgf/cm²)(daN/cm²)\t"
                                       "Esf. Cort. Fuste (kgf)(daN)\tMom. Flet. Fuste (kgm)(daNm)"));
    EXPECT_EQ(lines[1], QStringLiteral("0\t0,00\t0,00\t5000,00\t2000,00"));
    // Section n is on line n + 1, after the headings. The shear of 5000,00 above and the moment of
    // 11013,12 here show that thousands carry no separator.
    EXPECT_EQ(lines[6], QStringLiteral("5\t3,00\t-0,21\t-39,50\t11013,12"));
    EXPECT_EQ(lines[7], QStringLiteral("6\t3,60\t-0,16\t-1165,51\t10636,92"));
    EXPECT_EQ(lines[11], QStringLiteral("10\t6,00\t0,34\t0,00\t6841,99"));
    EXPECT_EQ(lines[12], QString());
    const QString html = ClipboardHtml();
    EXPECT_TRUE(
        html.contains(QStringLiteral("<tr><td>6</td><td>3,60</td><td>-0,16</td><td>-1165,51</td>"
                                     "<td>10636,92</td></tr>")))
        << html.toStdString();
    // Eleven sections and the headings make 12 rows; the HTML has no counterpart to the empty
    // piece that splitting the text leaves at its end.
    EXPECT_EQ(html.count(QStringLiteral("<tr>")), 12);
}

TEST_F(GridCopyTest, CopiarCopiesTheSelectedBlock) {
    QTableView* grid = Grid("StringGridEsf");
    const StringGridModel& model = FormRes->gridEsf();
    QItemSelectionModel* selection = grid->selectionModel();
    selection->clearSelection();
    selection->select(QItemSelection(model.index(2, 1), model.index(3, 2)), QItemSelectionModel::Select);
    // This lone cell stretches the block from columns 1-2 to columns 1-4, so both lines have four
    // fields. Column 3 has no selected cell and is empty in both; column 4 is filled only in the
    // second line.
    selection->select(model.index(3, 4), QItemSelectionModel::Select);
    Action(grid, "ActionCopiar")->trigger();
    // Sections 1 and 2 (rows 2 and 3): the block that holds every selected cell; the cells in it that
    // are not selected stay empty.
    EXPECT_EQ(ClipboardText().toStdString(), "0,60\t-0,10\t\t\n1,20\t-0,17\t\t7507,70\n");
    EXPECT_EQ(ClipboardHtml(), QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>"
                                              "<tr><td>0,60</td><td>-0,10</td><td></td><td></td></tr>"
                                              "<tr><td>1,20</td><td>-0,17</td><td></td><td>7507,70</td></tr>"
                                              "</table></body></html>"));
}

TEST_F(GridCopyTest, NotableValuesKeepTheirTextsAndLoseOnlyPadding) {
    QTableView* grid = Grid("StringGridValNot");
    grid->clearSelection();
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = ClipboardText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[0], QStringLiteral("DISCRIMINAÇÂO\tY(m)\tVALOR\tOBSERVAÇÔES"));
    EXPECT_EQ(lines[1], QStringLiteral("Rigidez do Tubulão-Z\t\t2,25\tZ<=4:Tubulão Curto"));
    // Only the padding around a cell's text goes: the run of spaces between the two depths is part
    // of the text and stays.
    EXPECT_EQ(lines[8], QStringLiteral("Pontos Tensão Nula Fuste( m )\t0,00 e     4,66\t\t"));
    EXPECT_EQ(lines[10], QStringLiteral("Esforço Atuante Total(kgf)(daN)\t\t-7100,14\t"));
    // The plain text keeps "Z<=4" as it is, while in the HTML the "<" has to be escaped or it
    // could be read as the start of a tag.
    EXPECT_TRUE(ClipboardHtml().contains(QStringLiteral("<td>Z&lt;=4:Tubulão Curto</td>")));
}

TEST_F(GridCopyTest, DimensionGridCopiesFromItsEditorsUnlessTextIsSelected) {
    QTableView* grid = Grid("StringGridRecal");
    // The values of this grid are edited in line edits placed over the cells, so the key reaches
    // an editor and not the table. Row 3 is L( m ), whose value is 6.
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(FormRes->gridRecal().index(3, 1)));
    ASSERT_NE(editor, nullptr);
    grid->clearSelection();
    FormRes->show();
    QApplication::setActiveWindow(FormRes);
    editor->setFocus();
    // With no text selected the editor has nothing of its own to copy, and the same key must give
    // the whole table.
    editor->deselect();
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ClipboardText(), QStringLiteral("ÍTEM\tVALOR\nDf( m )\t1\nDb( m )\t2\nL( m )\t6\n"));
    // Text selected in the editor is the editor's to copy, as in any field.
    editor->setText(QStringLiteral("6,5"));
    // Selects only the "6" of "6,5", so the result differs both from the whole field and from the
    // table.
    editor->setSelection(0, 1);
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ClipboardText(), QStringLiteral("6"));
}

TEST_F(GridCopyTest, EveryPartOfTheGridsHasTheMenu) {
    const struct {
        const char* grid;
        QStringList actions;
    } cases[] = {{"StringGridEsf",
                  {QStringLiteral("Copiar"), QStringLiteral("Exportar CSV..."),
                   QStringLiteral("Exportar &planilha...")}},
                 {"StringGridValNot", {QStringLiteral("Copiar"), QStringLiteral("Exportar &planilha...")}},
                 {"StringGridRecal", {QStringLiteral("Copiar"), QStringLiteral("Exportar &planilha...")}}};
    for (const auto& c : cases) {
        QTableView* grid = Grid(c.grid);
        QList<QTableView*> views = {grid};
        // The fixed cells are separate views laid over the grid. Qt::ActionsContextMenu shows a
        // widget's own actions, so each view must carry the full list itself, in the same order.
        for (FixedCellsView* part : grid->findChildren<FixedCellsView*>()) {
            views.append(part);
        }
        for (QTableView* view : views) {
            EXPECT_EQ(view->contextMenuPolicy(), Qt::ActionsContextMenu) << c.grid;
            QStringList texts;
            for (const QAction* action : view->actions()) {
                texts.append(action->text());
            }
            EXPECT_EQ(texts, c.actions) << c.grid;
        }
    }
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // The marker makes a file that was not written differ visibly from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

TEST_F(GridCopyTest, ExportCsvSavesTheWholeSectionTable) {
    QTableView* grid = Grid("StringGridEsf");
    // A selection does not narrow the export.
    grid->selectionModel()->select(FormRes->gridEsf().index(2, 2), QItemSelectionModel::ClearAndSelect);
    const QString path = folder.filePath(QStringLiteral("secoes.csv"));
    dialogs->expectSaveCsv(path);
    Action(grid, "ActionExportarCsv")->trigger();
    EXPECT_EQ(dialogs->proposedCsvNames(), QStringList{QStringLiteral("SemNome.csv")});
    // Splitting at the line feed leaves the carriage return at the end of each line, which is why
    // the expected lines end in "\r".
    const QList<QByteArray> lines = ReadAll(path).split('\n');
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(QString::fromUtf8(lines[0]), QStringLiteral("Seção;Y (m);Tensão Fuste (kgf/cm²)(daN/cm²);"
                                                          "Esf. Cort. Fuste (kgf)(daN);"
                                                          "Mom. Flet. Fuste (kgm)(daNm)\r"));
    EXPECT_EQ(lines[7], QByteArray("6;3,60;-0,16;-1165,51;10636,92\r"));

    // In a point locale the fields are separated by commas.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The table is calculated again under the new locale before the second export, which then
    // gives 3.60 where the first gave 3,60.
    FormRes->BtnCalcClick();
    dialogs->expectSaveCsv(path);
    Action(grid, "ActionExportarCsv")->trigger();
    // value(7) gives an empty array when the file has fewer lines, so a short file fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(ReadAll(path).split('\n').value(7), QByteArray("6,3.60,-0.16,-1165.51,10636.92\r"));
}

TEST_F(GridCopyTest, ExportCsvCancelledOrFailed) {
    QAction* exportCsv = Action(Grid("StringGridEsf"), "ActionExportarCsv");
    CurrentFileName = folder.filePath(QStringLiteral("obra.vrd"));
    // An empty path stands for a cancelled dialog. The proposed name still comes from the
    // project's, obra.vrd giving obra.csv, and the folder must stay empty.
    dialogs->expectSaveCsv(QString());
    exportCsv->trigger();
    EXPECT_EQ(dialogs->proposedCsvNames(), QStringList{QStringLiteral("obra.csv")});
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    // The parent folders do not exist, so opening the file fails whatever the user's permissions
    // are.
    const QString unwritable = folder.filePath(QStringLiteral("no/such/folder/secoes.csv"));
    dialogs->expectSaveCsv(unwritable);
    dialogs->expectError();
    exportCsv->trigger();
    // Fatal, since the next check reads the first error.
    ASSERT_EQ(dialogs->errors().size(), 1);
    EXPECT_TRUE(dialogs->errors()[0].startsWith(QStringLiteral("Não foi possível gravar \"") + unwritable))
        << dialogs->errors()[0].toStdString();
    // The name is global, so it is cleared for tests that expect an unnamed project and its
    // "SemNome.csv".
    CurrentFileName.clear();
}

}  // namespace
