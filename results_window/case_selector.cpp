/*
 * Keeps a combo box in step with the load cases and turns its rows into choices and back. Rows
 * below m_caseCount are the cases; the envelope, listed only for two or more, is the row right
 * after them, so choice and choose depend on that count matching the list. Only a pick by the user
 * emits chosen.
 */
#include "results_window/case_selector.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include "document/report/load_case_texts.h"

CaseSelector::CaseSelector(QWidget* parent) : QWidget(parent), m_combo(new QComboBox(this)) {
    setObjectName(QStringLiteral("PanelCaso"));
    auto* caption = new QLabel(CaseSelectorCaption(), this);
    caption->setObjectName(QStringLiteral("LabelCaso"));
    caption->setBuddy(m_combo);
    m_combo->setObjectName(QStringLiteral("ComboCaso"));
    // As wide as the longest item, so a failure beside a name shows, up to what the tab row leaves.
    m_combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addWidget(caption);
    layout->addWidget(m_combo);
    connect(m_combo, &QComboBox::activated, this, [this] { emit chosen(choice()); });
    setVisible(false);
}

void CaseSelector::setItems(const QStringList& caseItems) {
    // Read while m_caseCount still fits the old list: with 3 cases the envelope is row 3, which a
    // new count of 5 would turn into a plain case.
    const int before = choice();
    m_caseCount = static_cast<int>(caseItems.size());
    const QSignalBlocker quiet(m_combo);
    m_combo->clear();
    m_combo->addItems(caseItems);
    if (m_caseCount > 1) {
        m_combo->addItem(EnvelopeItemText());
    }
    choose(before);
    m_combo->setMaximumWidth(m_combo->fontMetrics().averageCharWidth() * 72);
    setVisible(m_caseCount > 1);
}

int CaseSelector::choice() const {
    const int index = m_combo->currentIndex();
    if (index < 0) {
        return 0;  // nothing listed yet: the first case, when there is one
    }
    return index >= m_caseCount ? kEnvelope : index;
}

void CaseSelector::choose(int choice) {
    const QSignalBlocker quiet(m_combo);
    if (choice == kEnvelope) {
        // With fewer than two cases there is no envelope row, so the first row stands in.
        m_combo->setCurrentIndex(m_caseCount > 1 ? m_caseCount : 0);
    } else {
        m_combo->setCurrentIndex(choice >= 0 && choice < m_caseCount ? choice : 0);
    }
}
