#pragma once
// The "Estudo" tab's choice of design checks as criteria: one compact button, "Verificações (4)", whose
// menu ticks each check the tab offers. The short caisson and the safety factor are the tab's own
// criteria, so they are not offered twice.

#include <QToolButton>

#include <array>

#include "engine/design_checks.h"

class QAction;

class StudyChecksButton : public QToolButton {
    Q_OBJECT
public:
    // Ticked as a fresh study asks: the shaft's and the bell's shape.
    explicit StudyChecksButton(QWidget* parent = nullptr);

    // By CheckKey; the checks not offered are never ticked.
    std::array<bool, kCheckCount> ticked() const;

signals:
    void tickedChanged();

protected:
    // A click on a check in the menu ticks it and leaves the menu open for the next one; Enter, Esc or a
    // click outside closes it as any menu.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCount();

    std::array<QAction*, kCheckCount> m_actions{};  // null for the checks not offered
};
