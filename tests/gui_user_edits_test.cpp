// Edits that arrive without a typed key: a paste, an input method, a drop, undo. Each one counts as the
// user's change (the close prompt asks, the dimension grid invalidates the results), and no line break
// ever reaches a project text, so a saved project always has exactly 23 lines.

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTableView>
#include <QTest>

#include "data_window/document_state.h"
#include "platform/one_line_edit.h"
#include "results_window/string_grid.h"
#include "support/forms_fixture.h"

namespace {

// The close prompt's text, given to expectConfirm together with the scripted answer before the
// click that raises the prompt.
const QString kAskClose = QStringLiteral("Deseja Salvar Modificações?...");

// Reads without QIODevice::Text, so a "\r\n" in the file arrives as two bytes and the callers can
// check the "\r" at the end of a line. The open is checked with EXPECT, not ASSERT, because ASSERT
// needs a function that returns void; a failed open records the failure and yields an empty array.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// A commit string with no key press around it, as a dead key or an input panel delivers text.
// sendEvent delivers synchronously, so the event can live on the stack and the field has its new
// text on return.
void CommitThroughInputMethod(QWidget* field, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(field, &event);
}

// Plays a whole drag in the order Qt delivers it: enter, move, drop. The three events share one
// QMimeData on the stack, which is enough because each sendEvent returns only after the field has
// handled its event.
void DropText(QWidget* field, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPoint at = field->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &drop);
}

class UserEditsTest : public FormsTest {
protected:
    // The window is shown and made active before any test body runs: QApplication::focusWidget()
    // and the key clicks depend on an active window, and processEvents lets the pending show and
    // activation events arrive first.
    void SetUp() override {
        FormsTest::SetUp();
        FormDados->showMaximized();
        QApplication::setActiveWindow(FormDados);
        QCoreApplication::processEvents();
    }
    // Undoes SetUp in reverse: the windows are hidden while the base fixture is still standing,
    // and only then is it torn down.
    void TearDown() override {
        FormDados->hide();
        FormRes->hide();
        FormsTest::TearDown();
    }

    // Saves the project under a new name and returns its lines.
    QList<QByteArray> SavedLines() {
        const QString path = folder.filePath(QStringLiteral("edits.vrd"));
        // The answer to the save dialog has to be queued before the click, which runs the dialog
        // within the call.
        dialogs->expectSave(path);
        EXPECT_TRUE(FormDados->BitBtnSaveClick());
        // Splitting at '\n' leaves the '\r' on each line and gives one empty piece after the final
        // line end. Taking that piece off makes the list's size the number of lines; an empty file
        // also gives one piece, so takeLast has something to take.
        QList<QByteArray> lines = ReadBytes(path).split('\n');
        EXPECT_TRUE(lines.takeLast().isEmpty());  // the last line ends too
        return lines;
    }
};

TEST(OneLine, EveryLineBreakBecomesOneSpace) {
    // "\r\n" is one break and gives one space, while a lone '\r' or '\n' gives one of its own. So
    // "\r\n\r\n" becomes two spaces, not four and not one: neighbouring breaks are not merged, and
    // a break at the end is not trimmed.
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {{"Linha1\r\nLinha2", "Linha1 Linha2"},
                 {"a\nb\rc", "a b c"},
                 {"\r\n\r\n", "  "},
                 {"sem quebra", "sem quebra"},
                 {"fim\r", "fim "}};
    for (const auto& c : cases) {
        EXPECT_EQ(WithoutLineBreaks(QString::fromLatin1(c.typed)), QString::fromLatin1(c.kept)) << c.typed;
    }
}

TEST_F(UserEditsTest, PastedLineBreakSavesAsASpaceInTwentyThreeLines) {
    QLineEdit* company = DataField("EditEmp");
    company->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("Linha1\r\nLinha2"));
    QTest::keyClick(company, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(company->text(), QStringLiteral("Linha1 Linha2"));
    // 6 + 1 + 6 characters: the cursor stands after the cleaned text, not at 14, where the pasted
    // text with its two-character break would have ended.
    EXPECT_EQ(company->cursorPosition(), 13);
    EXPECT_TRUE(DataChanged);
    // A known value in the field saved right after the company: a break that got through would
    // push "Obra" from index 19 to 20, besides making a 24th line.
    DataField("EditObra")->setText(QStringLiteral("Obra"));
    const QList<QByteArray> lines = SavedLines();
    ASSERT_EQ(lines.size(), 23);
    EXPECT_EQ(lines[18], QByteArray("Linha1 Linha2\r"));
    EXPECT_EQ(lines[19], QByteArray("Obra\r"));
}

// Each way in, then "Fechar": the close prompt asks (and is cancelled).
TEST_F(UserEditsTest, EditsWithoutAKeyAskBeforeClosing) {
    struct Way {
        const char* name;
        std::function<void(QLineEdit*)> edit;
        QString expected;
    };
    // Each entry edits an empty field and gives the text expected afterwards; the name goes into
    // the failure message, since all the entries run in one test.
    const Way ways[] = {
        {"input method", [](QLineEdit* f) { CommitThroughInputMethod(f, QStringLiteral("ã")); }, "ã"},
        {"input method line break", [](QLineEdit* f) { CommitThroughInputMethod(f, QStringLiteral("a\nb")); },
         "a b"},
        {"drop", [](QLineEdit* f) { DropText(f, QStringLiteral("Obra\r\nNova")); }, "Obra Nova"},
        {"middle-button paste",
         [](QLineEdit* f) {
             if (QApplication::clipboard()->supportsSelection()) {
                 QApplication::clipboard()->setText(QStringLiteral("sel"), QClipboard::Selection);
                 QTest::mouseClick(f, Qt::MiddleButton);
             } else {
                 f->insert(QStringLiteral("sel"));  // a platform without a selection: the same edit path
             }
         },
         "sel"},
        {"undo",
         [](QLineEdit* f) {
             // The insertion raises the flag itself, so it is lowered again before undo(): only
             // the undo can then account for DataChanged.
             f->insert(QStringLiteral("x"));
             DataChanged = false;
             f->undo();
         },
         ""},
    };
    for (const Way& way : ways) {
        QLineEdit* field = DataField("EditTub");
        field->clear();
        field->setFocus();
        // Reset after the clearing and the focus change, so that the flag checked below comes from
        // the edit alone.
        DataChanged = false;
        way.edit(field);
        EXPECT_EQ(field->text(), way.expected) << way.name;
        EXPECT_TRUE(DataChanged) << way.name;
        // Cancel keeps the data window open, which both shows that the prompt was obeyed and
        // leaves the form usable for the next entry.
        dialogs->expectConfirm(kAskClose, QMessageBox::Cancel);
        FormDados->BitBtnFimClick();
        EXPECT_TRUE(FormDados->isVisible()) << way.name;
    }
}

// A text set by the program goes through the same replacement of breaks, "1,2\r\n" becoming "1,2
// ", but leaves DataChanged down: cleaning the text must not itself count as the user's edit.
TEST_F(UserEditsTest, ProgramWritesNeitherCountNorKeepLineBreaks) {
    FormDados->setDimensionTexts(QStringLiteral("1,2\r\n"), QStringLiteral("2"), QStringLiteral("6\n"));
    EXPECT_EQ(DataField("EditDf")->text(), QStringLiteral("1,2 "));
    EXPECT_EQ(DataField("EditL")->text(), QStringLiteral("6 "));
    EXPECT_FALSE(DataChanged);
}

TEST_F(UserEditsTest, SaveRefusesAFieldThatStillHoldsALineBreak) {
    QLineEdit* work = DataField("EditObra");
    {
        // With the field's signals blocked, nothing connected to them can react to setText and
        // replace the break. The inner scope ends the blocking before the save is tried.
        const QSignalBlocker unguarded(work);  // past every guard of the field
        work->setText(QStringLiteral("a\nb"));
    }
    const QString path = folder.filePath(QStringLiteral("never.vrd"));
    dialogs->expectSave(path);
    dialogs->expectError();
    EXPECT_FALSE(FormDados->BitBtnSaveClick());
    ASSERT_EQ(dialogs->errors().size(), 1);
    // The message has to name the field at fault, and the refusal must come before anything is
    // written: the file does not exist afterwards.
    EXPECT_TRUE(dialogs->errors()[0].contains(QStringLiteral("\"OBRA\"")))
        << dialogs->errors()[0].toStdString();
    EXPECT_FALSE(QFile::exists(path));
    // Takes the break out again, so that it does not stay in the form after the test.
    work->clear();
}

// With Ctrl held, Return keeps the focus where it is and counts as an edit, although the break
// leaves no text behind. Alone, it moves from EditKp to EditPn and counts as nothing. The flag is
// lowered between the two, since the first click raised it.
TEST_F(UserEditsTest, CtrlEnterIsACharacterNotTheEnterThatMovesOn) {
    QLineEdit* field = DataField("EditKp");
    field->setFocus();
    DataChanged = false;
    QTest::keyClick(field, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_TRUE(DataChanged);
    EXPECT_TRUE(field->text().isEmpty());
    DataChanged = false;
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), DataField("EditPn"));
    EXPECT_FALSE(DataChanged);
}

// The dimension grid: an edit without a key makes the results stale, and a line break never reaches
// the data window through "RECALCULE".
TEST_F(UserEditsTest, DimensionCellEditsInvalidateAndStayOnOneLine) {
    auto* grid = Find<QTableView>(FormRes, "StringGridRecal");
    // The dimension cells are line edits placed over the table as index widgets, so the edit goes
    // to the widget while gridRecal() holds the value; both are compared below.
    auto* cell = qobject_cast<QLineEdit*>(grid->indexWidget(FormRes->gridRecal().index(1, 1)));
    ASSERT_NE(cell, nullptr);
    // A marker in the results table and a validity flag set by hand stand in for a solved project,
    // so the test needs no calculation. The edit must empty the marker as well as lower the flag.
    FormRes->gridEsf().setCell(0, 0, QStringLiteral("Seção"));
    SolutionValid = true;
    cell->clear();
    CommitThroughInputMethod(cell, QStringLiteral("1,5\r\n"));
    EXPECT_EQ(cell->text(), QStringLiteral("1,5 "));
    EXPECT_EQ(FormRes->gridRecal().cell(1, 1), QStringLiteral("1,5 "));
    EXPECT_FALSE(SolutionValid);
    EXPECT_TRUE(DataChanged);
    EXPECT_TRUE(FormRes->gridEsf().cell(0, 0).isEmpty());

    // Both flags are put back to the state an edit would change, so a program write that counted
    // as one would show in either.
    DataChanged = false;
    SolutionValid = true;
    cell->setText(QStringLiteral("2"));  // the program writing the cell is no user edit
    EXPECT_FALSE(DataChanged);
    EXPECT_TRUE(SolutionValid);
}

}  // namespace
