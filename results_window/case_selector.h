#pragma once
// "Caso:" and its list above the results: every load case (a failed one with its failure beside its
// name) and, when there is more than one case, "Envoltória". With a single case it stays hidden, so the
// window looks as it always did.

#include <QStringList>
#include <QWidget>

#include "document/case_choice.h"

class QComboBox;

class CaseSelector : public QWidget {
    Q_OBJECT
public:
    static constexpr int kEnvelope = kEnvelopeChoice;

    explicit CaseSelector(QWidget* parent = nullptr);

    // New items for a new analysis; the case chosen before stays chosen while it exists (and the envelope
    // while there is one), otherwise the first case is.
    void setItems(const QStringList& caseItems);
    // A case index, or kEnvelope.
    int choice() const;
    void choose(int choice);
    QComboBox& combo() const { return *m_combo; }

signals:
    // The user chose another item (never sent by setItems or choose).
    void chosen(int choice);

private:
    QComboBox* m_combo;
    int m_caseCount = 0;
};
