#include "platform/dialogs.h"

#include <QPointer>
#include <QPrinter>
#include <QWidget>

#include "platform/qt_dialogs.h"

namespace {

Dialogs* g_dialogs = nullptr;
QPointer<QWidget> g_workingWindow;

}  // namespace

bool Dialogs::choosePrinterProposing(QPrinter& printer, QWidget* parent, const QString& pdfFile) {
    // A printer that prints to a paper queue keeps it: the proposal must not turn it into a file.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        printer.setOutputFileName(pdfFile);
    }
    return choosePrinter(printer, parent);
}

void SetWorkingWindow(QWidget* window) {
    g_workingWindow = window;
}

QWidget* WorkingWindow() {
    return g_workingWindow.data();
}

void SetDialogs(Dialogs* dialogs) {
    g_dialogs = dialogs;
}

Dialogs& CurrentDialogs() {
    static QtDialogs real;
    return g_dialogs ? *g_dialogs : real;
}
