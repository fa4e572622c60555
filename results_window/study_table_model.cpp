/*
 * Holds one finished sweep and serves it to a Qt table view cell by cell. setRows takes over the
 * rows, the decimals and the case names inside a model reset, and formats no cell. The view then
 * calls data(), which makes a text from the stored row on request, while texts() formats the whole
 * sweep at once.
 */
#include "results_window/study_table_model.h"

#include <QBrush>
#include <QColor>

#include "document/report/study_texts.h"

void StudyTableModel::setRows(SweepQuantity quantity, std::vector<SweepRow> rows, unsigned valueDecimals,
                              QStringList caseNames) {
    // The reset brackets the change of rows and headings together, so a view never pairs new
    // headings with old rows, and it drops its indexes into the last sweep.
    beginResetModel();
    m_headings = StudyHeadings(quantity);
    m_rows = std::move(rows);
    m_valueDecimals = valueDecimals;
    m_caseNames = std::move(caseNames);
    endResetModel();
}

QVector<QStringList> StudyTableModel::texts() const {
    QVector<QStringList> texts;
    texts.reserve(qsizetype(m_rows.size()));
    for (const SweepRow& row : m_rows) {
        texts.append(StudyRowTexts(row, m_valueDecimals, m_caseNames));
    }
    return texts;
}

// A valid parent is a cell, and a table's cells have no children, so the count there is zero.
int StudyTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int StudyTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_headings.size());
}

QVariant StudyTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || std::size_t(index.row()) >= m_rows.size() || index.column() >= kStudyColumns) {
        return {};
    }
    const SweepRow& row = m_rows[std::size_t(index.row())];
    if (role == Qt::DisplayRole) {
        return StudyCellText(row, StudyColumn(index.column()), m_valueDecimals, m_caseNames);
    }
    if (role == Qt::ToolTipRole) {
        if (index.column() == kStudyVerdict) {
            // The verdict may be cut to the table's width; its tip holds it whole.
            return StudyCellText(row, StudyColumn(index.column()), m_valueDecimals, m_caseNames);
        }
        const QString name = StudyCellCase(row, StudyColumn(index.column()), m_caseNames);
        // An invalid QVariant means no tip.
        return name.isEmpty() ? QVariant() : QVariant(QStringLiteral("Caso: ") + name);
    }
    if (role == Qt::TextAlignmentRole) {
        return int((index.column() == kStudyVerdict ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    }
    if (role == Qt::ForegroundRole && index.column() == kStudyVerdict) {
        // Green needs both: a row whose calculation failed is red whatever `passes` holds.
        return QBrush(row.failure == SweepFailure::None && row.passes ? QColor(0, 110, 0)
                                                                      : QColor(170, 0, 0));
    }
    return {};
}

QVariant StudyTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Horizontal) {
        if (section >= m_headings.size()) {
            return {};
        }
        // The unit on a line of its own: the columns are then as narrow as their numbers, and the
        // table's twelve columns fit beside the chart.
        QString heading = m_headings[section];
        // The last " (" is taken, so "A (b) (m)" becomes "A (b)" above "(m)"; a heading without
        // one gives -1 and stays whole.
        const qsizetype unit = heading.lastIndexOf(QStringLiteral(" ("));
        if (unit > 0) {
            heading[unit] = QLatin1Char('\n');
        }
        return heading;
    }
    // Rows are numbered from 1.
    return section + 1;
}
