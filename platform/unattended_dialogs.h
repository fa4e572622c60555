#pragma once
// A Dialogs for runs with nobody to answer (the pdf form, the screenshot tool, benchmarks): every message
// taken as read, every question answered "Não", every file or print dialog cancelled, and the error
// boxes kept so the caller can tell them.

#include <QStringList>

#include "platform/dialogs.h"

class UnattendedDialogs : public Dialogs {
public:
    void message(const QString&) override {}
    QMessageBox::StandardButton confirm(const QString&, QMessageBox::StandardButtons) override {
        return QMessageBox::No;
    }
    QString openFileName(QWidget*, const QString&) override { return {}; }
    QString saveFileName(QWidget*, const QString&) override { return {}; }
    QString saveCsvFileName(QWidget*, const QString&) override { return {}; }
    bool choosePrinter(QPrinter&, QWidget*) override { return false; }
    void error(const QString& text) override { errors.append(text); }
    QString openImportFileName(QWidget*, const QString&) override { return {}; }
    bool runDialog(QDialog&) override { return false; }
    QString openBuildingFileName(QWidget*, const QString&) override { return {}; }
    QStringList openProjectFileNames(QWidget*, const QString&) override { return {}; }
    QString saveFileNameOfKind(QWidget*, const FileKind&, const QString&) override { return {}; }

    QStringList errors;
};
