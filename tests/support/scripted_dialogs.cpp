/*
 * Stands in for the user in window tests by answering dialogs from a script. The constructor hands
 * the object to SetDialogs; the expect methods append steps to one queue, and each dialog call
 * takes the front step through next(). As the queue is shared by all kinds, the order between
 * different dialogs is checked too. A wrong or missing step is a non-fatal failure, and the call
 * still returns something so the program can go on. Leftover steps are reported only by
 * verifyDone(), which the test has to call last.
 */
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <QDialog>

namespace {

// Indexed by the position of a Kind, so the names must keep the enum's order and a new kind needs
// its name in the same place. It takes an int because Kind is private to the class.
const char* KindName(int kind) {
    static const char* names[] = {"message",
                                  "question",
                                  "open dialog",
                                  "save dialog",
                                  "print dialog",
                                  "error box",
                                  "CSV save dialog",
                                  "import open dialog",
                                  "program dialog",
                                  "building open dialog",
                                  "projects open dialog",
                                  "save dialog of a kind"};
    return names[kind];
}

}  // namespace

ScriptedDialogs::ScriptedDialogs() {
    SetDialogs(this);
}

ScriptedDialogs::~ScriptedDialogs() {
    // Null, not whatever was set before: an earlier Dialogs is not put back.
    SetDialogs(nullptr);
}

void ScriptedDialogs::expectMessage(const QString& text) {
    m_steps.push_back({Kind::Message, text});
}
void ScriptedDialogs::expectConfirm(const QString& text, QMessageBox::StandardButton answer) {
    // The answer is not checked against the buttons offered; confirmButtons() lets the test do
    // that.
    m_steps.push_back({Kind::Confirm, text, answer});
}
void ScriptedDialogs::expectOpen(const QString& path) {
    m_steps.push_back({Kind::Open, path});
}
void ScriptedDialogs::expectSave(const QString& path) {
    m_steps.push_back({Kind::Save, path});
}
void ScriptedDialogs::expectSaveCsv(const QString& path) {
    m_steps.push_back({Kind::SaveCsv, path});
}
void ScriptedDialogs::expectPrinter(std::function<bool(QPrinter&)> choose) {
    m_steps.push_back({Kind::Printer, {}, QMessageBox::NoButton, std::move(choose)});
}
void ScriptedDialogs::expectError() {
    m_steps.push_back({Kind::Error, {}});
}

void ScriptedDialogs::expectOpenImport(const QString& path) {
    m_steps.push_back({Kind::OpenImport, path});
}
void ScriptedDialogs::expectDialog(std::function<bool(QDialog&)> answer) {
    // The fourth member, the printer callback, stays empty so that the answer lands in the fifth.
    m_steps.push_back({Kind::Dialog, {}, QMessageBox::NoButton, {}, std::move(answer)});
}

void ScriptedDialogs::expectOpenBuilding(const QString& path) {
    m_steps.push_back({Kind::OpenBuilding, path});
}
void ScriptedDialogs::expectOpenProjects(const QStringList& paths) {
    // The joined text serves failure messages only; the dialog returns the list.
    m_steps.push_back(
        {Kind::OpenProjects, paths.join(QLatin1Char(' ')), QMessageBox::NoButton, {}, {}, paths});
}
void ScriptedDialogs::expectSaveOfKind(const QString& path) {
    m_steps.push_back({Kind::SaveOfKind, path});
}

void ScriptedDialogs::verifyDone() {
    for (const Step& step : m_steps) {
        ADD_FAILURE() << "expected " << KindName(int(step.kind)) << " \"" << step.text.toStdString()
                      << "\" was never shown";
    }
    // Emptied so that a second call does not report the same steps again.
    m_steps.clear();
}

ScriptedDialogs::Step ScriptedDialogs::next(Kind kind, const char* what) {
    if (m_steps.empty()) {
        ADD_FAILURE() << "unexpected " << KindName(int(kind)) << ": " << what;
        // A step with no text, paths or callbacks, which file dialogs pass on as a cancel.
        return {kind, {}};
    }
    // Copied, since pop_front destroys the element.
    Step step = m_steps.front();
    m_steps.pop_front();
    // The mismatched step is used up and still returned, with its own text.
    if (step.kind != kind) {
        ADD_FAILURE() << "expected " << KindName(int(step.kind)) << " \"" << step.text.toStdString()
                      << "\", got " << KindName(int(kind)) << ": " << what;
    }
    return step;
}

void ScriptedDialogs::message(const QString& text) {
    // Recorded before the step is checked, so an unexpected message is listed as well.
    m_messages.append(text);
    const Step step = next(Kind::Message, text.toUtf8().constData());
    EXPECT_EQ(text.toStdString(), step.text.toStdString());
}

QMessageBox::StandardButton ScriptedDialogs::confirm(const QString& text,
                                                     QMessageBox::StandardButtons buttons) {
    m_confirms.append(text);
    m_confirmButtons.append(buttons);
    const Step step = next(Kind::Confirm, text.toUtf8().constData());
    EXPECT_EQ(text.toStdString(), step.text.toStdString());
    // A step of another kind holds no real answer, so it counts as Cancel; with an empty queue the
    // result is NoButton.
    return step.kind == Kind::Confirm ? step.answer : QMessageBox::Cancel;
}

QString ScriptedDialogs::openFileName(QWidget*, const QString& folder) {
    // The open, save, import, building and projects dialogs share this list, so folders appear in
    // call order across those kinds.
    m_startFolders.append(folder);
    return next(Kind::Open, "open dialog").text;
}

QString ScriptedDialogs::saveFileName(QWidget*, const QString& folder) {
    m_startFolders.append(folder);
    return next(Kind::Save, "save dialog").text;
}

QString ScriptedDialogs::saveCsvFileName(QWidget*, const QString& proposed) {
    m_proposedCsvNames.append(proposed);
    return next(Kind::SaveCsv, "CSV save dialog").text;
}

bool ScriptedDialogs::choosePrinter(QPrinter& printer, QWidget*) {
    const Step step = next(Kind::Printer, "print dialog");
    // Calling an empty std::function throws; a missing or mismatched step therefore reads as a
    // cancelled dialog.
    return step.choosePrinter ? step.choosePrinter(printer) : false;
}

void ScriptedDialogs::error(const QString& text) {
    m_errors.append(text);
    // The returned step is ignored because any error text is accepted.
    next(Kind::Error, text.toUtf8().constData());
}

QString ScriptedDialogs::openImportFileName(QWidget*, const QString& folder) {
    m_startFolders.append(folder);
    return next(Kind::OpenImport, "import open dialog").text;
}

bool ScriptedDialogs::runDialog(QDialog& dialog) {
    const Step step = next(Kind::Dialog, dialog.objectName().toUtf8().constData());
    // The dialog is not executed here: the callback works on it directly and its result stands for
    // acceptance.
    return step.answerDialog ? step.answerDialog(dialog) : false;
}

QString ScriptedDialogs::openBuildingFileName(QWidget*, const QString& folder) {
    m_startFolders.append(folder);
    return next(Kind::OpenBuilding, "building open dialog").text;
}

QStringList ScriptedDialogs::openProjectFileNames(QWidget*, const QString& folder) {
    m_startFolders.append(folder);
    return next(Kind::OpenProjects, "projects open dialog").paths;
}

QString ScriptedDialogs::saveFileNameOfKind(QWidget*, const FileKind& kind, const QString& proposed) {
    // Both lists grow together, so the same index in each belongs to one dialog.
    m_savedSuffixes.append(kind.suffix);
    m_proposedNames.append(proposed);
    return next(Kind::SaveOfKind, kind.suffix.toUtf8().constData()).text;
}
