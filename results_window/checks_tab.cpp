#include "results_window/checks_tab.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "data_window/form_dados.h"
#include "document/number_format.h"
#include "document/report/check_texts.h"
#include "results_window/check_limits_dialog.h"
#include "results_window/column_widths.h"
#include "results_window/results_state.h"

namespace {

const QColor kFailRed(192, 0, 0);
constexpr int kCaseColumn = 5;  // shown before the hint, and only for the envelope

int WidestWord(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    return widest;
}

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
    // The columns share the table's width (shareWidth), not each as wide as its longest text.
    header.setSectionResizeMode(QHeaderView::Fixed);
    header.moveSection(kCaseColumn, 4);
    m_table->setColumnHidden(kCaseColumn, true);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->viewport()->installEventFilter(this);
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

void ChecksTab::shareWidth() {
    // What a cell needs beyond its text: the item's margins on both sides.
    constexpr int kCellMargins = 12;
    const QHeaderView& header = *m_table->horizontalHeader();
    std::vector<int> columns, needed, least;
    for (int c = 0; c < m_table->columnCount(); ++c) {
        if (m_table->isColumnHidden(c)) {
            continue;
        }
        // The numbers stay whole; what is checked, the verdict, the hint and the case wrap at a blank.
        const bool wraps = c != 1 && c != 2;
        int whole = header.sectionSizeHint(c);
        int word = whole;
        if (wraps) {
            word = WidestWord(header.fontMetrics(), m_table->horizontalHeaderItem(c)->text()) + kCellMargins;
        }
        for (int r = 0; r < m_table->rowCount(); ++r) {
            const QTableWidgetItem& item = *m_table->item(r, c);
            const QFontMetrics metrics(item.data(Qt::FontRole).isValid() ? item.font() : m_table->font());
            whole = std::max(whole, metrics.horizontalAdvance(item.text()) + kCellMargins);
            if (wraps) {
                word = std::max(word, WidestWord(metrics, item.text()) + kCellMargins);
            }
        }
        columns.push_back(c);
        needed.push_back(whole);
        least.push_back(wraps ? std::min(word, whole) : whole);
    }
    const auto spare = std::find(columns.begin(), columns.end(), 4);
    const std::vector<int> widths =
        ShareColumnWidths(needed, least, m_table->viewport()->width(), int(spare - columns.begin()));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        m_table->setColumnWidth(columns[i], widths[i]);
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
                // The table's own font, as the window's fit scales it, in bold for a failure.
                QFont font = m_table->font();
                font.setBold(row.fails);
                item.setFont(font);
            }
        }
    }
    shareWidth();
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

bool ChecksTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table->viewport() && event->type() == QEvent::Resize) {
        shareWidth();  // the room the table has now, its scroll bar taken
    }
    return QWidget::eventFilter(watched, event);
}

void ChecksTab::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The window's fit scaled the texts: the verdicts, which carry a font of their own for the bold of
        // a failure, take the new size now, keeping their weight.
        for (int r = 0; r < m_table->rowCount(); ++r) {
            if (QTableWidgetItem* verdict = m_table->item(r, 3)) {
                QFont font = m_table->font();
                font.setBold(verdict->font().bold());
                verdict->setFont(font);
            }
        }
        shareWidth();
    }
}

void ChecksTab::showEvent(QShowEvent* event) {
    refresh();  // the limits or the allowable stress may have come with a project opened since
    QWidget::showEvent(event);
}
