#include "platform/dialogs.h"

#include "platform/qt_dialogs.h"

namespace {

Dialogs* g_dialogs = nullptr;

}  // namespace

void SetDialogs(Dialogs* dialogs) {
    g_dialogs = dialogs;
}

Dialogs& CurrentDialogs() {
    static QtDialogs real;
    return g_dialogs ? *g_dialogs : real;
}
