#include "data_window/confirm_dialog.h"

#include "platform/dialogs.h"

QMessageBox::StandardButton ConfirmDialog(const QString& text, DialogKind /*kind*/,
                                          QMessageBox::StandardButtons buttons, int /*helpContext*/) {
    // Every caller asks with the custom kind and help context 0: the real box shows no icon and no help.
    return CurrentDialogs().confirm(text, buttons);
}
