#pragma once
// The real dialogs: message boxes centred on the screen with no icon, the question box with the
// Portuguese answers, the project file dialogs and the print dialog.

#include "platform/dialogs.h"

class QtDialogs : public Dialogs {
public:
    void message(const QString& text) override;
    QMessageBox::StandardButton confirm(const QString& text, QMessageBox::StandardButtons buttons) override;
    QString openFileName(QWidget* parent, const QString& folder) override;
    QString saveFileName(QWidget* parent, const QString& folder) override;
    QString saveCsvFileName(QWidget* parent, const QString& proposed) override;
    bool choosePrinter(QPrinter& printer, QWidget* parent) override;
    bool choosePrinterProposing(QPrinter& printer, QWidget* parent, const QString& pdfFile) override;
    void error(const QString& text) override;
    QString openImportFileName(QWidget* parent, const QString& folder) override;
    bool runDialog(QDialog& dialog) override;
    QString openBuildingFileName(QWidget* parent, const QString& folder) override;
    QStringList openProjectFileNames(QWidget* parent, const QString& folder) override;
    QString saveFileNameOfKind(QWidget* parent, const FileKind& kind, const QString& proposed) override;
};

// Message texts separate their lines with a lone carriage return; Qt's boxes break lines on "\n".
QString ForDisplay(const QString& text);
