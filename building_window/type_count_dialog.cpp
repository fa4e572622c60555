/*
 * Builds a small form on the stack, runs it through the current dialogs and turns the spin box
 * into an optional number.
 */
#include "building_window/type_count_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

#include <algorithm>

#include "platform/dialogs.h"

std::optional<int> AskMaximumTypes(QWidget* parent, int types) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("DialogUniformizar"));
    dialog.setWindowTitle(QStringLiteral("Uniformizar"));
    auto* form = new QFormLayout(&dialog);
    auto* spin = new QSpinBox;
    spin->setObjectName(QStringLiteral("SpinTipos"));
    // With 0 types, max gives the range 1 to 1. Starting at the top means that OK alone asks for
    // no reduction.
    spin->setRange(1, std::max(1, types));
    spin->setValue(std::max(1, types));
    form->addRow(QStringLiteral("Número máximo de tipos:"), spin);
    auto* answer = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(answer, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(answer, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(answer);
    if (!CurrentDialogs().runDialog(dialog)) {
        return std::nullopt;
    }
    return spin->value();
}
