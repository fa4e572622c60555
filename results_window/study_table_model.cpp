#include "results_window/study_table_model.h"

#include <QBrush>
#include <QColor>

#include "document/study_texts.h"

void StudyTableModel::setRows(QStringList headings, QVector<QStringList> rows) {
    beginResetModel();
    m_headings = std::move(headings);
    m_rows = std::move(rows);
    endResetModel();
}

int StudyTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int StudyTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_headings.size());
}

QVariant StudyTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_rows[index.row()].size()) {
        return {};
    }
    const QStringList& row = m_rows[index.row()];
    if (role == Qt::DisplayRole) {
        return row[index.column()];
    }
    if (role == Qt::TextAlignmentRole) {
        return int((index.column() == kStudyVerdict ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    }
    if (role == Qt::ForegroundRole && index.column() == kStudyVerdict) {
        return QBrush(row[kStudyVerdict] == QLatin1String("OK") ? QColor(0, 110, 0) : QColor(170, 0, 0));
    }
    return {};
}

QVariant StudyTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Horizontal) {
        return section < m_headings.size() ? QVariant(m_headings[section]) : QVariant();
    }
    return section + 1;
}
