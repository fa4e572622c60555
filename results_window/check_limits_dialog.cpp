/*
 * Edits a copy of the design-check limits, one text field per entry of CheckLimitFields(), whose
 * member pointers say which limit each field reads and writes. showLimits fills the fields and
 * remembers both the texts and the limits behind them; the OK handler compares against that
 * memory, parses only what was changed and stores the result in m_limits before accepting.
 * m_edits, m_shownTexts and the field table share one index, so they must keep the same order and
 * length.
 */
#include "results_window/check_limits_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/project/check_limits_block.h"
#include "platform/dialogs.h"

CheckLimitsDialog::CheckLimitsDialog(const CheckLimits& limits, QWidget* parent)
    : QDialog(parent), m_limits(limits) {
    setObjectName(QStringLiteral("DialogLimites"));
    setWindowTitle(QStringLiteral("Limites das verificações"));
    auto* form = new QFormLayout;
    for (const CheckLimitField& field : CheckLimitFields()) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("EditLimite_") + QLatin1String(field.key));
        form->addRow(QString::fromUtf8(field.caption), edit);
        m_edits.append(edit);
    }
    auto* note =
        new QLabel(QStringLiteral("Os limites são do engenheiro: confirme-os para cada obra."), this);
    note->setWordWrap(true);

    auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        // Qt makes buttons in a dialog auto-default, which lets a focused one take Enter; switched
        // off so that Enter goes to OK, the default button.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* ok = button("BtnLimitesOk", QStringLiteral("OK"));
    ok->setDefault(true);
    QPushButton* cancel = button("BtnLimitesCancelar", QStringLiteral("Cancelar"));
    QPushButton* defaults = button("BtnLimitesPadrao", QStringLiteral("Padrões"));
    connect(ok, &QPushButton::clicked, this, &CheckLimitsDialog::BtnLimitesOkClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(defaults, &QPushButton::clicked, this, &CheckLimitsDialog::BtnLimitesPadraoClick);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(defaults);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addLayout(buttons);
    // Needs m_edits complete, since it writes to one edit per field of the table.
    showLimits(limits);
}

void CheckLimitsDialog::showLimits(const CheckLimits& limits) {
    const std::span<const CheckLimitField> fields = CheckLimitFields();
    // The reference for unedited fields changes with the texts: after "Padrões" an untouched field
    // yields the default, not the limit the dialog was opened with.
    m_shown = limits;
    m_shownTexts.clear();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        m_shownTexts.append(LimitText(limits.*fields[i].member));
        m_edits[qsizetype(i)]->setText(m_shownTexts.back());
    }
}

void CheckLimitsDialog::BtnLimitesPadraoClick() {
    // Only the fields change here; m_limits keeps its values until OK, so "Cancelar" still
    // discards the defaults.
    showLimits(CheckLimits{});
}

void CheckLimitsDialog::BtnLimitesOkClick() {
    // Collected in a local copy, so a bad third field cannot leave m_limits with the first two
    // already replaced.
    CheckLimits read = m_limits;
    const std::span<const CheckLimitField> fields = CheckLimitFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        QLineEdit* edit = m_edits[qsizetype(i)];
        if (edit->text() == m_shownTexts[qsizetype(i)]) {
            // "OK" without an edit gives back the same limits, every digit of them.
            read.*fields[i].member = m_shown.*fields[i].member;
            continue;
        }
        const std::optional<Extended> value = ReadLimitValue(edit->text());
        if (!value) {
            CurrentDialogs().message(QStringLiteral("\"%1\" não é um número: %2.")
                                         .arg(edit->text(), QString::fromUtf8(fields[i].caption)));
            // The dialog stays open with the rejected text selected, ready to be typed over; later
            // fields are not looked at until the next OK.
            edit->setFocus();
            edit->selectAll();
            return;
        }
        read.*fields[i].member = *value;
    }
    m_limits = read;
    accept();
}
