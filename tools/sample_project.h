#pragma once
// A realistic belled caisson typed into the data window, and a Dialogs that answers every box at once:
// what the tests, the benchmarks and the screenshot tool share to drive the windows without a person.

#include "platform/dialogs.h"

// Types the eighteen values (comma decimals) and, when asked, the three identity texts.
void TypeSampleProject(bool withIdentity = false);

// Every message taken as read, every question answered "Não", every file or print dialog cancelled.
class AnswerEveryDialog : public Dialogs {
public:
    void message(const QString&) override {}
    QMessageBox::StandardButton confirm(const QString&, QMessageBox::StandardButtons) override {
        return QMessageBox::No;
    }
    QString openFileName(QWidget*) override { return {}; }
    QString saveFileName(QWidget*) override { return {}; }
    QString saveCsvFileName(QWidget*, const QString&) override { return {}; }
    bool choosePrinter(QPrinter&, QWidget*) override { return false; }
    void error(const QString&) override {}
};
