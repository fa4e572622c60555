#include "results_window/checks_tab.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data_window/form_dados.h"
#include "document/check_texts.h"
#include "document/number_format.h"
#include "results_window/check_limits_dialog.h"
#include "results_window/results_state.h"

namespace {

const QColor kFailRed(192, 0, 0);
constexpr int kCaseColumn = 5;  // shown before the hint, and only for the envelope

}  // namespace

ChecksTab::ChecksTab(QLineEdit& tadm, TFormDados& dataWindow, QWidget* parent)
    : QWidget(parent), m_tadm(tadm), m_dataWindow(dataWindow) {
    setObjectName(QStringLiteral("TabSheetVerif"));
    const QStringList headings = CheckHeadings() + QStringList{QStringLiteral("Caso")};
    m_table = new QTableWidget(int(kCheckCount), int(headings.size()), this);
    m_table->setObjectName(QStringLiteral("StringGridVerif"));
    m_table->setHorizontalHeaderLabels(headings);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(true);
    QHeaderView& header = *m_table->horizontalHeader();
    header.setSectionResizeMode(QHeaderView::ResizeToContents);
    header.setSectionResizeMode(4, QHeaderView::Stretch);  // the hint wraps in what is left
    header.moveSection(kCaseColumn, 4);
    m_table->setColumnHidden(kCaseColumn, true);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (int r = 0; r < m_table->rowCount(); ++r) {
        for (int c = 0; c < m_table->columnCount(); ++c) {
            m_table->setItem(r, c, new QTableWidgetItem);
        }
    }

    m_limits = new QPushButton(QStringLiteral("Limites..."), this);
    m_limits->setObjectName(QStringLiteral("BtnLimites"));
    connect(m_limits, &QPushButton::clicked, this, &ChecksTab::BtnLimitesClick);
    auto* note = new QLabel(QStringLiteral("Limites usuais (NBR 6122, NR-18 e a prática corrente): cabe ao "
                                           "engenheiro ajustá-los e confirmá-los para cada obra."),
                            this);
    note->setObjectName(QStringLiteral("LabelVerifNota"));
    note->setWordWrap(true);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(note, 1);
    bottom->addWidget(m_limits);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addLayout(bottom);

    connect(&m_tadm, &QLineEdit::textChanged, this, &ChecksTab::refresh);
    connect(&m_dataWindow, &TFormDados::checkLimitsChanged, this, &ChecksTab::refresh);
    refresh();
}

void ChecksTab::setSolved(bool solved) {
    m_solved = solved;
    refresh();
}

void ChecksTab::setEnvelope(const std::vector<CaseResult>* cases, const QStringList& caseNames) {
    m_cases = cases;
    m_caseNames = caseNames;
    m_table->setColumnHidden(kCaseColumn, cases == nullptr);
    refresh();
}

void ChecksTab::setCaseKind(CaseKind kind) {
    if (kind != m_kind) {
        m_kind = kind;
        refresh();
    }
}

std::optional<Extended> ChecksTab::tadm() const {
    if (m_tadm.text().isEmpty()) {
        return std::nullopt;
    }
    return ParseNumber(m_tadm.text().toStdString(), DecimalSeparator());
}

std::array<CheckRowTexts, kCheckCount> ChecksTab::currentCaseRows() const {
    return caseRows(CurrentCaisson(), tadm());
}

void ChecksTab::refresh() {
    const std::optional<Extended> allowable = tadm();
    const CaissonState& state = CurrentCaisson();
    std::array<CheckRowTexts, kCheckCount> rows;
    if (m_solved && m_cases != nullptr) {
        // Each case as its own choice shows it: the moment scanned for a short caisson only.
        // Each case's evaluation judged under the limits and the allowable stress as they stand now.
        std::vector<std::array<CheckResult, kCheckCount>> perCase;
        std::vector<CaseKind> kinds;
        for (const CaseResult& r : *m_cases) {
            perCase.push_back(JudgeCase(r, m_dataWindow.checkLimits(), allowable));
            kinds.push_back(r.kind);
        }
        rows = CheckEnvelopeRows(CheckEnvelope(perCase, kinds), m_caseNames, &state.input);
    } else {
        rows = caseRows(state, allowable);
    }
    fill(rows);
}

std::array<CheckRowTexts, kCheckCount> ChecksTab::caseRows(const CaissonState& state,
                                                           std::optional<Extended> tadm) const {
    // The moment profile describes a short caisson only, as the other tabs show it; the evaluation
    // scans it for a short one.
    const CaseEvaluation evaluation =
        EvaluateSolved(state, m_solved, m_kind, {m_dataWindow.checkLimits(), tadm, ScanSteps});
    return CheckRows(evaluation.checks, m_solved ? &state.input : nullptr);
}

void ChecksTab::fill(const std::array<CheckRowTexts, kCheckCount>& rows) {
    for (int r = 0; r < int(rows.size()); ++r) {
        const CheckRowTexts& row = rows[std::size_t(r)];
        const QString cells[] = {row.what, row.value, row.limit, row.verdict, row.hint, row.caseName};
        for (int c = 0; c < int(std::size(cells)); ++c) {
            QTableWidgetItem& item = *m_table->item(r, c);
            item.setText(cells[c]);
            if (c == 1 || c == 2) {
                item.setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            if (c == 3) {
                item.setForeground(row.fails ? QBrush(kFailRed) : palette().text());
                QFont font = item.font();
                font.setBold(row.fails);
                item.setFont(font);
            }
        }
    }
}

void ChecksTab::BtnLimitesClick() {
    if (m_dialog != nullptr) {
        m_dialog->raise();
        return;
    }
    m_dialog = new CheckLimitsDialog(m_dataWindow.checkLimits(), this);
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_dialog, &QDialog::accepted, this, [this] {
        m_dataWindow.setCheckLimits(m_dialog->limits());  // the table follows through its signal
    });
    connect(m_dialog, &QObject::destroyed, this, [this] { m_dialog = nullptr; });
    m_dialog->open();
}

void ChecksTab::showEvent(QShowEvent* event) {
    refresh();  // the limits or the allowable stress may have come with a project opened since
    QWidget::showEvent(event);
}
