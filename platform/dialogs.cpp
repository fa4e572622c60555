#include "platform/dialogs.h"

#include <QPointer>
#include <QWidget>

#include "platform/qt_dialogs.h"

namespace {

Dialogs* g_dialogs = nullptr;
QPointer<QWidget> g_workingWindow;

}  // namespace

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
