#pragma once
// The modal question box of the save prompts and the printing question: caption "Confirme", the
// answers "Sim", "Não", "Cancela". The answer comes through the Dialogs seam.

#include <QMessageBox>
#include <QString>

enum class DialogKind { Warning, Error, Information, Confirmation, Custom };  // Custom shows no icon

QMessageBox::StandardButton ConfirmDialog(const QString& text, DialogKind kind,
                                          QMessageBox::StandardButtons buttons, int helpContext);
