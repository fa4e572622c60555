// The project file: its bytes, reading it back, and the new/open/save/close commands with their prompts.

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTableView>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "data_window/document_state.h"
#include "document/messages.h"
#include "document/output/file_writing.h"
#include "document/project/project_file.h"
#include "results_window/string_grid.h"
#include "support/forms_fixture.h"

namespace {

// Checks the project file from its bytes up to the commands that use it. The first tests call
// EncodeProject and DecodeProject directly; the next ones save and load through the data window,
// comparing raw bytes on disk with field texts, captions, tables and the change flag. The prompt
// tests run one table of answers through open, new and close. Each dialog's answer is queued
// before the command that shows it. CurrentFileName and DataChanged are shared program state, so
// tests set them where the outcome depends on them. The last test writes under tight folder
// permissions and a file size limit.
const QString kAsk = QStringLiteral("Deseja Salvar As Modificações?...");
// Closing asks in slightly different words from opening and starting anew, so the two texts are
// not interchangeable.
const QString kAskClose = QStringLiteral("Deseja Salvar Modificações?...");

// A file that does not open is recorded as a failure and then read as empty bytes, so the caller
// goes on.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Replaces what the file held. The ASSERT needs a void function and leaves only this helper, not
// the calling test; the bytes reach the disk when the QFile goes out of scope.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The texts of both windows' project fields by their place in the file, so index 0 is the first
// line and index 22 the last.
QStringList Texts() {
    QStringList texts;
    for (const QLineEdit* field : FormDados->ProjectFields()) {
        texts.append(field->text());
    }
    return texts;
}

// ---- The bytes, without windows.

TEST(ProjectBytes, EmptyProjectIsTwentyThreeLineEnds) {
    const EncodedProject encoded = EncodeProject(QStringList(kProjectFieldCount, QString()));
    EXPECT_EQ(encoded.bytes, QByteArray("\r\n").repeated(23));
    // Each empty field still costs its CR and LF: 23 × 2 = 46.
    EXPECT_EQ(encoded.bytes.size(), 46);
}

TEST(ProjectBytes, Windows1252OneBytePerCharacter) {
    const EncodedProject encoded = EncodeProject({QStringLiteral("TUBULÃO Ç €"), QStringLiteral("  2,5 ")});
    // In Windows-1252 Ã is C3, Ç is C7 and € is 80, one byte each where UTF-8 takes two or three.
    // The blanks around 2,5 are kept. Two texts give two lines: the encoder does not pad to 23.
    EXPECT_EQ(encoded.bytes, QByteArray("TUBUL\xC3O \xC7 \x80\r\n  2,5 \r\n"));
    // Only the first two texts are compared, because decoding fills the list up to 23.
    EXPECT_EQ(DecodeProject(encoded.bytes).mid(0, 2),
              QStringList({QStringLiteral("TUBULÃO Ç €"), QStringLiteral("  2,5 ")}));
}

TEST(ProjectBytes, RefusesACharacterItCannotStore) {
    // ≤ has no place in Windows-1252. The index counts from 0, so 1 is the second text, and the
    // bytes stay empty even though the first text could be stored.
    const EncodedProject encoded = EncodeProject({QStringLiteral("ok"), QStringLiteral("a≤b")});
    EXPECT_EQ(encoded.unencodableField, 1);
    EXPECT_EQ(encoded.unencodableChar, QChar(0x2264));
    EXPECT_TRUE(encoded.bytes.isEmpty());
}

TEST(ProjectBytes, ReadsLineEndsShortAndLongFiles) {
    // firstTexts holds just the leading texts expected; the loop below wants each later one, up to
    // 23, to be empty.
    struct Case {
        QByteArray bytes;
        QStringList firstTexts;
    } cases[] = {
        {"a\nb\r\nc", {"a", "b", "c"}},
        {"a\rb\r\r\nc\n", {"ab", "c"}},  // lone CRs are dropped, the one before LF ends the line
        {"", {}},
        {QByteArray("x\r\n").repeated(30), QStringList(23, "x")},
        {QByteArray(100000, 'z') + "\r\n", {QString(100000, 'z')}},
    };
    for (const Case& c : cases) {
        const QStringList texts = DecodeProject(c.bytes);
        // The count is fixed whatever the input: no bytes give 23 empty texts, and 30 lines are
        // cut to the first 23.
        ASSERT_EQ(texts.size(), 23);
        for (int i = 0; i < 23; ++i) {
            EXPECT_EQ(texts[i], i < c.firstTexts.size() ? c.firstTexts[i] : QString()) << i;
        }
    }
}

// ---- Saving and loading through the windows.

class ProjectFileTest : public FormsTest {};

TEST_F(ProjectFileTest, SavesTheFieldsInFileOrder) {
    const QList<QLineEdit*> fields = FormDados->ProjectFields();
    ASSERT_EQ(fields.size(), 23);
    // This order is the file format: moving a field would make existing files load into the wrong
    // places. Names differ by case alone in places, such as EditN and Editd beside EditDb, so the
    // comparison is exact.
    const char* expectedOrder[] = {"EditKa",  "EditKp",   "EditPn",  "EditPs",     "EditE",   "EditNh",
                                   "EditKn",  "EditKh",   "EditPv",  "EditYs",     "EditL",   "EditDb",
                                   "EditDf",  "EditH",    "EditM",   "EditN",      "Editd",   "Edits",
                                   "EditEmp", "EditObra", "EditTub", "EditNumSec", "EditTadm"};
    for (int i = 0; i < 23; ++i) {
        EXPECT_EQ(fields[i]->objectName().toStdString(), expectedOrder[i]);
        // Each text carries its line number counted from 1, so lines[4] must hold v5.
        fields[i]->setText(QStringLiteral("v%1").arg(i + 1));
    }
    // Replaces v21, to see a letter outside ASCII go through the window into the file as a single
    // byte.
    DataField("EditTub")->setText(QStringLiteral("TUBULÃO T1"));
    const QString path = folder.filePath(QStringLiteral("p.vrd"));
    ASSERT_TRUE(FormDados->SaveProjectFile(path));
    const QList<QByteArray> lines = ReadBytes(path).split('\n');
    ASSERT_EQ(lines.size(), 24);  // 23 lines and what follows the last line end
    EXPECT_EQ(lines[4], "v5\r");  // EditE
    EXPECT_EQ(lines[8], "v9\r");  // EditPv
    EXPECT_EQ(lines[20], "TUBUL\xC3O T1\r");
    EXPECT_EQ(lines[22], "v23\r");  // EditTadm
    EXPECT_EQ(FormDados->windowTitle(), QStringLiteral("TUBULÃO CURTO - ") + path);
    EXPECT_EQ(FormRes->windowTitle(), FormDados->windowTitle());
    EXPECT_FALSE(DataChanged);
}

TEST_F(ProjectFileTest, AllEmptyProjectIs46Bytes) {
    const QString path = folder.filePath(QStringLiteral("e.vrd"));
    ASSERT_TRUE(FormDados->SaveProjectFile(path));
    EXPECT_EQ(ReadBytes(path), QByteArray("\r\n").repeated(23));
}

TEST_F(ProjectFileTest, LoadsShortFilesAndKeepsBlanks) {
    // Fills the fields first, so that those the short file does not reach must be seen to be
    // emptied rather than left alone.
    for (QLineEdit* field : FormDados->ProjectFields()) {
        field->setText(QStringLiteral("old"));
    }
    const QString path = folder.filePath(QStringLiteral("short.vrd"));
    // Ten lines fill indexes 0 to 9, the last one holding "9"; indexes 10 to 22 have no line and
    // become empty.
    WriteBytes(path, "  0,3 \n1\n2\n3\n4\n5\n6\n7\n8\n9\n");  // ten lines, LF only
    // Raised beforehand so that the check below proves that loading lowers it.
    DataChanged = true;
    ASSERT_TRUE(FormDados->LoadProjectFile(path));
    const QStringList texts = Texts();
    EXPECT_EQ(texts[0], QStringLiteral("  0,3 "));
    EXPECT_EQ(texts[9], QStringLiteral("9"));  // Ys
    for (int i = 10; i < 23; ++i) {
        EXPECT_EQ(texts[i], QString()) << i;
    }
    EXPECT_FALSE(DataChanged);
    EXPECT_EQ(FormDados->windowTitle(), QStringLiteral("TUBULÃO CURTO - ") + path);
}

TEST_F(ProjectFileTest, LongTextsSurviveLoadAndSave) {
    // Longer than the 32767 characters a QLineEdit takes by default, so a field left at that limit
    // would cut the text and the copy would differ.
    const QByteArray longLine(40000, 'a');
    const QString path = folder.filePath(QStringLiteral("long.vrd"));
    // One long line, 21 empty ones and another long line make 23, which puts the long texts in the
    // first and last fields.
    WriteBytes(path, longLine + "\r\n" + QByteArray("\r\n").repeated(21) + longLine + "\r\n");
    ASSERT_TRUE(FormDados->LoadProjectFile(path));
    EXPECT_EQ(DataField("EditKa")->text().size(), 40000);
    EXPECT_EQ(FormRes->allowableStressEdit()->text().size(), 40000);
    const QString copy = folder.filePath(QStringLiteral("copy.vrd"));
    ASSERT_TRUE(FormDados->SaveProjectFile(copy));
    EXPECT_EQ(ReadBytes(copy), ReadBytes(path));
}

TEST_F(ProjectFileTest, ReadsNoFurtherThanTheLastField) {
    // A source that never ends must not hang the program: a pipe fed by `yes` forever.
    const QString path = folder.filePath(QStringLiteral("endless.vrd"));
    if (QProcess::execute(QStringLiteral("mkfifo"), {path}) != 0) {
        GTEST_SKIP() << "no mkfifo";
    }
    QProcess writer;
    // exec makes `yes` take the shell's place, so that kill below reaches it rather than a shell
    // that started it. Opening a pipe for writing waits for a reader, so nothing flows until the
    // load opens the other end.
    writer.start(QStringLiteral("sh"),
                 {QStringLiteral("-c"), QStringLiteral("exec yes 1,5 > '%1'").arg(path)});
    ASSERT_TRUE(writer.waitForStarted());
    ASSERT_TRUE(FormDados->LoadProjectFile(path));
    // The allowable stress is the last field, so its text shows that the load got through all 23
    // lines before it stopped.
    EXPECT_EQ(FormRes->allowableStressEdit()->text(), QStringLiteral("1,5"));
    // Ended here so that no process stays behind holding the pipe when the test folder is removed.
    writer.kill();
    writer.waitForFinished();
}

TEST_F(ProjectFileTest, LoadEmptiesATableOnlyWhenItsTextChanges) {
    FormRes->sectionCountEdit()->setText(QStringLiteral("10"));
    FormRes->allowableStressEdit()->setText(QStringLiteral("3"));
    // The cells are filled after the texts, so that setting the texts cannot empty them before the
    // load does.
    FormRes->gridEsf().setCell(1, 1, QStringLiteral("filled"));
    FormRes->gridValNot().setCell(1, 1, QStringLiteral("filled"));
    // After 21 empty lines come index 21, the section count, still 10, and index 22, the stress,
    // which goes from 3 to 4. Only the second table depends on a text that changed.
    QByteArray bytes = QByteArray("\r\n").repeated(21) + "10\r\n4\r\n";
    const QString path = folder.filePath(QStringLiteral("t.vrd"));
    WriteBytes(path, bytes);
    ASSERT_TRUE(FormDados->LoadProjectFile(path));
    EXPECT_EQ(FormRes->gridEsf().cell(1, 1), QStringLiteral("filled"));  // same count: table kept
    EXPECT_EQ(FormRes->gridValNot().cell(1, 1), QString());              // new stress: table emptied
}

TEST_F(ProjectFileTest, UnstorableCharacterRefusesTheSave) {
    const QString path = folder.filePath(QStringLiteral("x.vrd"));
    // Gives the path earlier contents, so that a refused save can be seen to leave them whole.
    WriteBytes(path, "earlier\r\n");
    DataField("EditObra")->setText(QStringLiteral("Obra ≥ 1"));
    DataChanged = true;
    dialogs->expectError();
    EXPECT_FALSE(FormDados->SaveProjectFile(path));
    ASSERT_EQ(dialogs->errors().size(), 1);
    // The message names the field by the label the user sees, not by its object name EditObra, and
    // quotes the character at fault.
    EXPECT_TRUE(dialogs->errors()[0].contains(QStringLiteral("OBRA"))) << dialogs->errors()[0].toStdString();
    EXPECT_TRUE(dialogs->errors()[0].contains(QStringLiteral("≥")));
    EXPECT_EQ(ReadBytes(path), QByteArray("earlier\r\n"));
    EXPECT_TRUE(DataChanged);
    // A results window field is named by its own label too.
    DataField("EditObra")->clear();
    FormRes->allowableStressEdit()->setText(QStringLiteral("3 Ω"));
    dialogs->expectError();
    EXPECT_FALSE(FormDados->SaveProjectFile(path));
    EXPECT_TRUE(dialogs->errors().value(1).contains(QStringLiteral("Tensão Admissível")))
        << dialogs->errors().value(1).toStdString();
}

TEST_F(ProjectFileTest, FailedSaveKeepsTheOldFileCaptionsAndFlag) {
    // The parent folder does not exist, so the file cannot be created; the flag must stay raised
    // or the user could lose the changes without being asked.
    const QString path = folder.filePath(QStringLiteral("missing-folder/p.vrd"));
    DataChanged = true;
    const QString caption = FormDados->windowTitle();
    dialogs->expectError();
    EXPECT_FALSE(FormDados->SaveProjectFile(path));
    EXPECT_TRUE(DataChanged);
    EXPECT_EQ(FormDados->windowTitle(), caption);
}

// ---- The commands and their prompts.

TEST_F(ProjectFileTest, SaveAppendsNothingItselfAndAlwaysAsks) {
    const QString path = folder.filePath(QStringLiteral("named.vrd"));
    dialogs->expectSave(path);
    EXPECT_TRUE(FormDados->BitBtnSaveClick());
    EXPECT_EQ(CurrentFileName, path);
    // An empty path stands for a cancelled dialog, which must leave the current name as it was.
    dialogs->expectSave(QString());  // a named, unchanged project still shows the dialog
    EXPECT_FALSE(FormDados->BitBtnSaveClick());
    EXPECT_EQ(CurrentFileName, path);
}

TEST_F(ProjectFileTest, LoadCasesAndKeptBlocksSurviveOpenAndSave) {
    // Line 24 opens the blocks; the first case's loads are lines 14–16 and follow the fields H, M, N.
    QByteArray bytes;
    for (int i = 1; i <= 23; ++i) {
        bytes += QByteArray::number(i) + "\r\n";
    }
    // The literal is split after F5 because the following "e" is a hex digit and would be read as
    // part of the escape. ELU-1 is written with its name alone, since its loads are the fields'
    // own, while ELU-2 carries its three.
    bytes +=
        "[verifica\xE7\xF5"
        "es]\r\nangulo_base_minimo;55\r\n[casos de carga]\r\nELU-1\r\nELU-2;1;2;3\r\n\r\n";
    const QString path = folder.filePath(QStringLiteral("cases.vrd"));
    WriteBytes(path, bytes);
    ASSERT_TRUE(FormDados->LoadProjectFile(path));
    const std::vector<LoadCase> read = FormDados->loadCases();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0], (LoadCase{QStringLiteral("ELU-1"), QStringLiteral("14"), QStringLiteral("15"),
                                 QStringLiteral("16")}));
    EXPECT_EQ(read[1], (LoadCase{QStringLiteral("ELU-2"), QStringLiteral("1"), QStringLiteral("2"),
                                 QStringLiteral("3")}));

    // Changes only the field. The saved first case must then read 140 as well, while the second
    // keeps its own loads and the minimum angle block is written back unchanged.
    DataField("EditH")->setText(QStringLiteral("140"));
    const QString copy = folder.filePath(QStringLiteral("copy.vrd"));
    ASSERT_TRUE(FormDados->SaveProjectFile(copy));
    const ProjectContentsReading back = DecodeProjectContents(ReadBytes(copy));
    ASSERT_TRUE(back.error.isEmpty()) << back.error.toStdString();
    EXPECT_EQ(back.contents.texts[13], QStringLiteral("140"));
    EXPECT_EQ(back.contents.cases[0].h, QStringLiteral("140"));
    EXPECT_EQ(back.contents.cases[1], read[1]);
    EXPECT_EQ(back.contents.checks.minBellAngle, 55);

    // "Novo" forgets the cases and the blocks: the empty project is the 23 line ends again.
    FormDados->ClearProject();
    // One case always remains, the one whose loads are the fields, so the list is never empty
    // after clearing.
    EXPECT_EQ(FormDados->loadCases().size(), 1u);
    ASSERT_TRUE(FormDados->SaveProjectFile(copy));
    EXPECT_EQ(ReadBytes(copy), QByteArray("\r\n").repeated(23));
}

TEST_F(ProjectFileTest, ABlockThatDoesNotReadRefusesTheWholeFile) {
    const QByteArray fields = QByteArray("9\r\n").repeated(23);
    // The first tail opens a block under a name that is not accepted. In the second, B has two
    // loads, where a case has either its name alone or all three.
    const QByteArray tails[] = {"[casos]\r\n", "[casos de carga]\r\nA\r\nB;1;2\r\n"};
    for (const QByteArray& tail : tails) {
        const QString path = folder.filePath(QStringLiteral("bad.vrd"));
        WriteBytes(path, fields + tail);
        // Differs from the 9 in the file, so the check below shows that even the well-formed lines
        // before the bad block were not loaded.
        DataField("EditKa")->setText(QStringLiteral("0,4"));
        dialogs->expectOpen(path);
        dialogs->expectError();
        FormDados->BitBtnOpenClick();
        EXPECT_TRUE(dialogs->errors().last().contains(QStringLiteral("não foi aberto. Linha ")))
            << dialogs->errors().last().toStdString();
        EXPECT_EQ(DataField("EditKa")->text(), QStringLiteral("0,4"));
        EXPECT_NE(CurrentFileName, path);
    }
    // Stray lines after the fields that open no block are ignored, however many they are.
    const QString stray = folder.filePath(QStringLiteral("stray.vrd"));
    // 200000 lines of 12 bytes are about 2.4 MB, so a file of that size with short lines still
    // opens.
    WriteBytes(stray, fields + QByteArray("stray line\r\n").repeated(200000));
    ASSERT_TRUE(FormDados->LoadProjectFile(stray));
    EXPECT_EQ(DataField("EditKa")->text(), QStringLiteral("9"));
}

TEST_F(ProjectFileTest, OpenMissingFileReportsAndKeepsEverything) {
    const QString named = folder.filePath(QStringLiteral("named.vrd"));
    dialogs->expectSave(named);
    // Gives the project a name first, so there is a save target that the failed open could wrongly
    // replace.
    FormDados->BitBtnSaveClick();
    DataField("EditKa")->setText(QStringLiteral("0,4"));
    DataChanged = true;
    // "Não" goes on without saving, so the typed text and the raised flag must both outlive the
    // failed open.
    dialogs->expectConfirm(kAsk, QMessageBox::No);
    dialogs->expectOpen(folder.filePath(QStringLiteral("nowhere.vrd")));
    dialogs->expectError();
    FormDados->BitBtnOpenClick();
    EXPECT_EQ(DataField("EditKa")->text(), QStringLiteral("0,4"));
    EXPECT_EQ(CurrentFileName, named);  // the unreadable file never becomes the save target
    EXPECT_EQ(FormDados->windowTitle(), QStringLiteral("TUBULÃO CURTO - ") + named);
    EXPECT_TRUE(DataChanged);
}

TEST_F(ProjectFileTest, FilesTooLargeForAProjectAreRefusedAndNothingIsLoaded) {
    // A 20 MB line and a large binary with no line end: no project is that size; neither is read whole
    // nor half-loaded.
    QByteArray binary(3 * 1024 * 1024, '\0');
    for (qsizetype i = 0; i < binary.size(); ++i) {
        // A fixed formula gives the same bytes on each run; the i / 251 term shifts the pattern so
        // that it does not simply repeat every 256 bytes.
        binary[i] = char((i * 7919 + i / 251) & 0xff);
    }
    // Takes out each LF. The CRs put in their place end no line, so the whole content counts as
    // one.
    binary.replace('\n', '\r');
    const QList<QByteArray> contents = {QByteArray(20 * 1024 * 1024, 'x'), binary};
    for (const QByteArray& bytes : contents) {
        const QString huge = folder.filePath(QStringLiteral("huge.vrd"));
        WriteBytes(huge, bytes);
        DataField("EditKa")->setText(QStringLiteral("0,4"));
        // With no change pending the question is skipped, and the open dialog is the first to
        // appear.
        DataChanged = false;
        dialogs->expectOpen(huge);
        dialogs->expectError();
        FormDados->BitBtnOpenClick();
        EXPECT_EQ(dialogs->errors().last(), TooLargeProjectMessage(huge));
        EXPECT_EQ(DataField("EditKa")->text(), QStringLiteral("0,4"));
        EXPECT_NE(CurrentFileName, huge);
    }
}

// One row of the answers table, shared by open, new and close. saveDialogCancelled matters only
// when the answer is Yes, the one answer that leads to the save dialog; proceeds tells whether the
// command goes on to do its work.
struct PromptCase {
    const char* name;
    bool changed;
    QMessageBox::StandardButton answer;  // NoButton: not asked
    bool saveDialogCancelled;
    bool proceeds;
};

class PromptTest : public FormsTest, public ::testing::WithParamInterface<PromptCase> {};

// "Abrir...": the open dialog follows unless the user cancels the question or the save.
TEST_P(PromptTest, Open) {
    const PromptCase& c = GetParam();
    const QString saved = folder.filePath(QStringLiteral("saved.vrd"));
    const QString other = folder.filePath(QStringLiteral("other.vrd"));
    // The file holds 0,5 against the typed 0,3, so EditKa alone tells whether the open went
    // through.
    WriteBytes(other, "0,5\r\n");
    DataField("EditKa")->setText(QStringLiteral("0,3"));
    DataChanged = c.changed;
    if (c.answer != QMessageBox::NoButton) {
        dialogs->expectConfirm(kAsk, c.answer);
    }
    if (c.answer == QMessageBox::Yes) {
        dialogs->expectSave(c.saveDialogCancelled ? QString() : saved);
    }
    // The open dialog is expected only when the command gets that far; after a cancel it must not
    // come up.
    if (c.proceeds) {
        dialogs->expectOpen(other);
    }
    FormDados->BitBtnOpenClick();
    EXPECT_EQ(DataField("EditKa")->text(), c.proceeds ? QStringLiteral("0,5") : QStringLiteral("0,3"));
    EXPECT_EQ(QFile::exists(saved), c.answer == QMessageBox::Yes && !c.saveDialogCancelled);
    if (c.answer == QMessageBox::Yes && !c.saveDialogCancelled) {
        // The saved file has the typed 0,3 and not the 0,5 opened afterwards: the save is over
        // before the load replaces the fields.
        EXPECT_TRUE(ReadBytes(saved).startsWith("0,3\r\n"));
    }
}

// "Novo": the fields are emptied and EditKa takes the focus unless the user cancels.
TEST_P(PromptTest, New) {
    const PromptCase& c = GetParam();
    const QString saved = folder.filePath(QStringLiteral("saved.vrd"));
    FormDados->showMaximized();
    // Puts the focus on another field, so that finding it on EditKa later proves that it was
    // moved.
    DataField("EditTub")->setFocus();
    DataField("EditKa")->setText(QStringLiteral("0,3"));
    FormRes->gridEsf().setCell(0, 0, QStringLiteral("Seção"));
    DataChanged = c.changed;
    if (c.answer != QMessageBox::NoButton) {
        dialogs->expectConfirm(kAsk, c.answer);
    }
    if (c.answer == QMessageBox::Yes) {
        dialogs->expectSave(c.saveDialogCancelled ? QString() : saved);
    }
    FormDados->BitBtnNovoClick();
    // Compares both ways: the field is emptied when the command proceeds and keeps its text when
    // it does not.
    EXPECT_EQ(DataField("EditKa")->text().isEmpty(), c.proceeds);
    if (c.proceeds) {
        EXPECT_EQ(FormDados->windowTitle(), QStringLiteral("TUBULÃO CURTO - SemNome.vrd"));
        EXPECT_EQ(FormRes->windowTitle(), FormDados->windowTitle());
        EXPECT_EQ(FormRes->gridEsf().cell(0, 0), QString());  // headers included
        EXPECT_TRUE(CurrentFileName.isEmpty());
        EXPECT_FALSE(DataChanged);
        EXPECT_EQ(FormDados->focusWidget(), DataField("EditKa"));
    }
    FormDados->hide();
}

// Closing: the window closes (and the program ends) unless the user cancels.
TEST_P(PromptTest, Close) {
    const PromptCase& c = GetParam();
    const QString saved = folder.filePath(QStringLiteral("saved.vrd"));
    // The window has to be showing first, or its being hidden afterwards would prove nothing.
    FormDados->showMaximized();
    DataChanged = c.changed;
    if (c.answer != QMessageBox::NoButton) {
        dialogs->expectConfirm(QString(kAskClose), c.answer);
    }
    if (c.answer == QMessageBox::Yes) {
        dialogs->expectSave(c.saveDialogCancelled ? QString() : saved);
    }
    FormDados->BitBtnFimClick();
    EXPECT_EQ(FormDados->isVisible(), !c.proceeds);
    // In the cancelled rows the window is still open; it is hidden so that the next test does not
    // start with it showing.
    FormDados->hide();
}

// An unchanged project is not asked about and goes on. Of the changed ones, Yes goes on only if
// the save dialog is not cancelled, No goes on without saving, and Cancel stops.
const PromptCase kPrompts[] = {
    {"Unchanged", false, QMessageBox::NoButton, false, true},
    {"Yes", true, QMessageBox::Yes, false, true},
    {"YesThenSaveCancelled", true, QMessageBox::Yes, true, false},
    {"No", true, QMessageBox::No, false, true},
    {"Cancel", true, QMessageBox::Cancel, false, false},
};

// Names each run after its row, as in Answers/PromptTest.Open/Yes. GoogleTest needs these names to
// be unique and free of blanks, which binds the name column of the table.
INSTANTIATE_TEST_SUITE_P(Answers, PromptTest, ::testing::ValuesIn(kPrompts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProjectFileTest, YesWithANamedProjectSavesUnderItsNameWithoutAsking) {
    const QString named = folder.filePath(QStringLiteral("named.vrd"));
    dialogs->expectSave(named);
    FormDados->BitBtnSaveClick();
    DataField("EditKa")->setText(QStringLiteral("0,7"));
    DataChanged = true;
    // Only the question is queued, no second save dialog: the project already has a name and is
    // saved under it.
    dialogs->expectConfirm(kAsk, QMessageBox::Yes);
    FormDados->BitBtnNovoClick();
    EXPECT_TRUE(ReadBytes(named).startsWith("0,7\r\n"));
    EXPECT_EQ(dialogs->confirmButtons().value(0), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

TEST_F(ProjectFileTest, FailedSaveAtThePromptStopsTheClose) {
    FormDados->showMaximized();
    // Set directly, so that Yes saves without a dialog and fails on the missing folder. The window
    // must then stay open, since closing would lose the changes.
    CurrentFileName = folder.filePath(QStringLiteral("missing-folder/p.vrd"));
    DataChanged = true;
    dialogs->expectConfirm(kAskClose, QMessageBox::Yes);
    dialogs->expectError();
    FormDados->BitBtnFimClick();
    EXPECT_TRUE(FormDados->isVisible());
    FormDados->hide();
}

TEST_F(ProjectFileTest, StartupCaptions) {
    // The first startup caption has no blanks around its hyphen, unlike the " - " that both
    // windows carry after "Novo"; the second names no file at all.
    EXPECT_EQ(StartupCaptions().first, QStringLiteral("TUBULÃO CURTO-SemNome.vrd"));
    EXPECT_EQ(StartupCaptions().second, QStringLiteral("TUBULÃO CURTO"));
}

}  // namespace

namespace {

// Saving where the folder takes no new file beside the project but the file itself is writable: the
// file is written in place rather than the save failing, its old bytes held and put back when the disk
// fills up part way. Root writes anywhere, so as root the check runs again as an unprivileged user.
TEST(ProjectWriting, WritesInPlaceWhereTheFolderIsReadOnly) {
    if (geteuid() == 0) {
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty()) {
            GTEST_SKIP() << "setpriv is needed to leave root";
        }
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        // Runs this same program under user and group 65534, limited to this test. The child is no
        // longer root, so it skips this branch and does the real check instead of starting another
        // child.
        child.start(setpriv, {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                              QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath(),
                              QStringLiteral("--gtest_filter=ProjectWriting.*")});
        ASSERT_TRUE(child.waitForFinished(60000));
        const QByteArray output = child.readAll();
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        // The exit code alone is not enough: GoogleTest also returns 0 when the filter matches
        // nothing or the test is skipped, so one passed test must be reported.
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
        return;
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("projeto.vrd"));
    WriteBytes(path, "0,3\r\n");
    const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // Without write permission on the folder no file can be created or renamed in it, while the
    // project inside can still be opened and written.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    // An empty string means success; on failure the returned text is the message for the user.
    EXPECT_EQ(WriteWholeFile(path, "0,5\r\n"), QString());
    EXPECT_EQ(ReadBytes(path), QByteArray("0,5\r\n"));
    {
        // A disk full after 16 bytes: the file size limit makes every write past it fail as a full disk
        // would, and the project keeps its old bytes instead of being cut.
        rlimit before{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
        // Copies the limits and lowers only the soft one. An unprivileged process cannot raise a
        // hard limit again, so lowering that would make the restore below fail.
        rlimit full = before;
        full.rlim_cur = 16;
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write return an error, which is what the code under test has to handle.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
        // 4098 bytes against a limit of 16, so the write breaks off after the old contents have
        // been overwritten. Those are 5 bytes, which fit under the limit and can be put back.
        const QString failure = WriteWholeFile(path, QByteArray(4096, '9') + "\r\n");
        // The limit and the signal handling hold for the whole process, so both are put back
        // before any check can leave this block or print.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
        EXPECT_TRUE(failure.startsWith(QStringLiteral("Não foi possível gravar"))) << failure.toStdString();
        EXPECT_EQ(ReadBytes(path), QByteArray("0,5\r\n"));
    }
    // A file that may be written but not read cannot have its old bytes held: refused, left as it was.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::WriteOwner));
    EXPECT_TRUE(WriteWholeFile(path, "0,6\r\n").startsWith(QStringLiteral("Não foi possível gravar")));
    // Reading is allowed again before the check, which could not open the file otherwise.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(ReadBytes(path), QByteArray("0,5\r\n"));
    // A file that cannot be written at all still fails, and keeps what it held.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
    EXPECT_TRUE(WriteWholeFile(path, "0,7\r\n").startsWith(QStringLiteral("Não foi possível gravar")));
    EXPECT_EQ(ReadBytes(path), QByteArray("0,5\r\n"));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    // The folder must be writable again before the QTemporaryDir goes out of scope, or its
    // contents could not be deleted.
    QFile::setPermissions(folder.path(), open);
}

}  // namespace
