/*
 * Builds a menu of checkable actions, one per offered check, and keeps each in m_actions at its
 * CheckKey's index. The ticks live only in those actions: ticked() reads them back as an array,
 * and the count on the button is taken from that array. A toggle first rewrites the count and then
 * emits tickedChanged, so listeners find both up to date.
 */
#include "results_window/study_checks_button.h"

#include <algorithm>

#include <QAction>
#include <QMenu>
#include <QMouseEvent>

#include "document/report/check_texts.h"
#include "engine/sweep_criteria.h"

namespace {

bool Offered(CheckKey key) {
    return key != CheckKey::ShortCaisson && key != CheckKey::SafetyFactor;
}

}  // namespace

StudyChecksButton::StudyChecksButton(QWidget* parent) : QToolButton(parent) {
    setObjectName(QStringLiteral("BtnStudyChecks"));
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setToolTip(
        QStringLiteral("Verificações de projeto que cada valor precisa atender, com os limites do "
                       "projeto (aba Verificações, \"Limites...\")"));
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("MenuStudyChecks"));
    const std::array<bool, kCheckCount> geometric = GeometricDesignChecks();
    for (std::size_t i = 0; i < kCheckCount; ++i) {
        const CheckKey key = CheckKey(i);
        // A skipped check leaves its slot null, so the other actions keep their CheckKey
        // positions.
        if (!Offered(key)) {
            continue;
        }
        QAction* action = menu->addAction(CheckShortName(key));
        action->setObjectName(QStringLiteral("CheckStudy_") + CheckKeyName(key));
        action->setCheckable(true);
        // Set before the connection below, so the starting ticks emit no tickedChanged.
        action->setChecked(geometric[i]);
        connect(action, &QAction::toggled, this, [this] {
            showCount();
            emit tickedChanged();
        });
        m_actions[i] = action;
    }
    menu->installEventFilter(this);
    setMenu(menu);
    showCount();
}

bool StudyChecksButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched == menu() && event->type() == QEvent::MouseButtonRelease) {
        const auto* release = static_cast<QMouseEvent*>(event);
        QAction* action = menu()->actionAt(release->position().toPoint());
        if (action != nullptr && action->isCheckable() && action->isEnabled()) {
            // Triggering flips the tick and so runs the toggled handler; returning true keeps the
            // release from QMenu, which would close on it.
            action->trigger();
            return true;
        }
    }
    return QToolButton::eventFilter(watched, event);
}

std::array<bool, kCheckCount> StudyChecksButton::ticked() const {
    std::array<bool, kCheckCount> ticked{};
    for (std::size_t i = 0; i < kCheckCount; ++i) {
        // The null test must come first: skipped slots have no action to ask.
        ticked[i] = m_actions[i] != nullptr && m_actions[i]->isChecked();
    }
    return ticked;
}

void StudyChecksButton::showCount() {
    const std::array<bool, kCheckCount> on = ticked();
    setText(QStringLiteral("Verificações (%1)").arg(std::count(on.begin(), on.end(), true)));
}
