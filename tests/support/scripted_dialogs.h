#pragma once
// A strict Dialogs for window tests: it records every message and answers every question, file and
// printer dialog from queues the test fills. Anything it was not told to expect fails the test.

#include <QMessageBox>
#include <QStringList>
#include <deque>
#include <functional>

#include "platform/dialogs.h"

class ScriptedDialogs : public Dialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // What the test expects next, in order.
    void expectMessage(const QString& text);
    void expectConfirm(const QString& text, QMessageBox::StandardButton answer);
    void expectOpen(const QString& path);     // empty: the user cancels
    void expectSave(const QString& path);     // empty: the user cancels
    void expectSaveCsv(const QString& path);  // empty: the user cancels
    void expectPrinter(std::function<bool(QPrinter&)> choose);
    void expectError();                          // any text; it is kept in errors()
    void expectOpenImport(const QString& path);  // empty: the user cancels
    // The program's own modal dialog: `answer` does what the user would in it and says whether the user
    // accepted it.
    void expectDialog(std::function<bool(QDialog&)> answer);
    void expectOpenBuilding(const QString& path);       // empty: the user cancels
    void expectOpenProjects(const QStringList& paths);  // empty: the user cancels
    void expectSaveOfKind(const QString& path);         // empty: the user cancels
    // The suffixes and proposed names the save dialogs of a kind were asked with, in order.
    const QStringList& savedSuffixes() const { return m_savedSuffixes; }
    const QStringList& proposedNames() const { return m_proposedNames; }

    // Every message and error shown, in order.
    const QStringList& messages() const { return m_messages; }
    const QStringList& errors() const { return m_errors; }
    QStringList confirmTexts() const { return m_confirms; }
    QList<QMessageBox::StandardButtons> confirmButtons() const { return m_confirmButtons; }
    // Fails the test when something expected was not asked for.
    void verifyDone();

    void message(const QString& text) override;
    QMessageBox::StandardButton confirm(const QString& text, QMessageBox::StandardButtons buttons) override;
    QString openFileName(QWidget* parent, const QString& folder) override;
    QString saveFileName(QWidget* parent, const QString& folder) override;
    QString saveCsvFileName(QWidget* parent, const QString& proposed) override;
    // The names the CSV save dialogs proposed, in order.
    const QStringList& proposedCsvNames() const { return m_proposedCsvNames; }
    bool choosePrinter(QPrinter& printer, QWidget* parent) override;
    void error(const QString& text) override;
    QString openImportFileName(QWidget* parent, const QString& folder) override;
    // The folders the open, save and import dialogs were asked to start in, in order.
    const QStringList& startFolders() const { return m_startFolders; }
    bool runDialog(QDialog& dialog) override;
    QString openBuildingFileName(QWidget* parent, const QString& folder) override;
    QStringList openProjectFileNames(QWidget* parent, const QString& folder) override;
    QString saveFileNameOfKind(QWidget* parent, const FileKind& kind, const QString& proposed) override;

private:
    enum class Kind {
        Message,
        Confirm,
        Open,
        Save,
        Printer,
        Error,
        SaveCsv,
        OpenImport,
        Dialog,
        OpenBuilding,
        OpenProjects,
        SaveOfKind
    };
    struct Step {
        Kind kind;
        QString text;
        QMessageBox::StandardButton answer = QMessageBox::NoButton;
        std::function<bool(QPrinter&)> choosePrinter;
        std::function<bool(QDialog&)> answerDialog;
        QStringList paths;
    };
    Step next(Kind kind, const char* what);

    std::deque<Step> m_steps;
    QStringList m_messages;
    QStringList m_errors;
    QStringList m_confirms;
    QStringList m_proposedCsvNames;
    QStringList m_savedSuffixes;
    QStringList m_proposedNames;
    QStringList m_startFolders;
    QList<QMessageBox::StandardButtons> m_confirmButtons;
};
