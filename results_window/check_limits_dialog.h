#pragma once
// "Limites...": every limit of the design checks in one field each (objectName "EditLimite_" and the
// limit's key), "OK", "Cancelar" and "Padrões". It is opened without blocking, so tests fill it and click
// its buttons by name; "OK" with a field that is no number says which and keeps the dialog open. A limit
// shows as a person types it.

#include <QDialog>
#include <QList>

#include "engine/design_checks.h"

class QLineEdit;

class CheckLimitsDialog : public QDialog {
    Q_OBJECT
public:
    CheckLimitsDialog(const CheckLimits& limits, QWidget* parent);

    // The limits as accepted; the ones given until "OK" succeeds.
    const CheckLimits& limits() const { return m_limits; }

public slots:
    void BtnLimitesOkClick();
    void BtnLimitesPadraoClick();

private:
    void showLimits(const CheckLimits& limits);

    CheckLimits m_limits;
    QList<QLineEdit*> m_edits;  // in the order of CheckLimitFields()
    // What each field was given, and the limit behind it: a field left as it was keeps its limit exactly,
    // also one shown rounded (2/3 as 0,667).
    QStringList m_shownTexts;
    CheckLimits m_shown;
};
