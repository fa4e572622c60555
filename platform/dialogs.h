#pragma once
// The one seam for every modal interaction, so both windows can be driven in tests without a person:
// the real implementation shows Qt's dialogs, tests install a scripted one.

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QDialog;
class QPrinter;
class QWidget;

// What a file dialog shows and adds: "obras (*.obra)" and "obra".
struct FileKind {
    QString filter;
    QString suffix;
};
inline const FileKind kBuildingFileKind{QStringLiteral("obras .obra (*.obra)"), QStringLiteral("obra")};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void message(const QString& text) = 0;  // simple OK box: every fixed message
    virtual QMessageBox::StandardButton confirm(const QString& text,
                                                QMessageBox::StandardButtons buttons) = 0;  // ConfirmDialog
    // The file dialogs of a project and of a load report start in `folder`, the open project's (see
    // CurrentProjectFolder); an empty one leaves the choice to the dialog.
    virtual QString openFileName(QWidget* parent, const QString& folder) = 0;  // empty when cancelled
    // Empty when cancelled; ".vrd" appended.
    virtual QString saveFileName(QWidget* parent, const QString& folder) = 0;
    // A table saved as CSV: empty when cancelled; ".csv" appended; `proposed` is the name first shown.
    virtual QString saveCsvFileName(QWidget* parent, const QString& proposed) = 0;
    virtual bool choosePrinter(QPrinter& printer, QWidget* parent) = 0;  // print dialog; false when cancelled
    // The print dialog for a document of the project: should the user print to a file, `pdfFile` is the
    // file first proposed (Qt would propose "print.pdf" in the home folder). By default the proposal goes
    // into a printer that prints to a file, where every print dialog shows it; then choosePrinter.
    virtual bool choosePrinterProposing(QPrinter& printer, QWidget* parent, const QString& pdfFile);
    virtual void error(const QString& text) = 0;  // the error box of file and printer failures
    // A file of loads to import (CSV or text): empty when cancelled.
    virtual QString openImportFileName(QWidget* parent, const QString& folder) = 0;
    // A dialog of the program's own run modally: true when the user accepted it.
    virtual bool runDialog(QDialog& dialog) = 0;
    // A building file (.obra) to open, starting in `folder`: empty when cancelled.
    virtual QString openBuildingFileName(QWidget* parent, const QString& folder) = 0;
    // Projects (.vrd) to take in at once, starting in `folder`: empty when cancelled.
    virtual QStringList openProjectFileNames(QWidget* parent, const QString& folder) = 0;
    // A file of `kind` to write (a building, a PDF, CSV or JSON): empty when cancelled; the kind's suffix
    // appended to a name typed without one; `proposed` is the name first shown, in its folder when it
    // has one.
    virtual QString saveFileNameOfKind(QWidget* parent, const FileKind& kind, const QString& proposed) = 0;
};

void SetDialogs(Dialogs* dialogs);  // nullptr restores the real Qt dialogs
Dialogs& CurrentDialogs();

// The window the user is working in, which the real boxes belong to: closing a box then leaves that
// window in front. Set by the program whenever it brings one of its windows forward.
void SetWorkingWindow(QWidget* window);
QWidget* WorkingWindow();  // null when none was set or it is gone
