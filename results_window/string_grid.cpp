/*
 * Keeps a table's texts in one row-major vector and serves them to Qt's views through the table
 * model interface. An edit in a view passes through setData to setCell, which stores the text and
 * announces the change. A new size goes through a model reset instead, because a cell's place in
 * the vector depends on the column count. The batch class writes into the same vector but holds
 * its notice back until it is destroyed, so the model must outlive it.
 */
#include "results_window/string_grid.h"

#include <algorithm>
#include <utility>

StringGridModel::StringGridModel(int columns, int rows, QObject* parent)
    : QAbstractTableModel(parent), m_columns(columns), m_rows(rows), m_cells(columns * rows) {}

int StringGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

int StringGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columns;
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            // index() makes valid indexes only for cells that exist, so the bounds are not checked
            // again here. An index kept from before a setSize that shrinks the grid must not be
            // passed in.
            return m_cells[index.row() * m_columns + index.column()];
        case Qt::ToolTipRole: {
            const QString& text = m_cells[index.row() * m_columns + index.column()];
            return m_textTips && !text.isEmpty() ? QVariant(text) : QVariant();
        }
        case Qt::BackgroundRole: {
            const bool fixed = index.row() == 0 || index.column() == 0;
            const QColor& colour = fixed ? m_fixedColour : m_cellColour;
            // A colour that was not set is invalid, and the empty answer leaves the view its own
            // background.
            return colour.isValid() ? QVariant(colour) : QVariant();
        }
        default:
            return {};
    }
}

bool StringGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) {
        return false;
    }
    setCell(index.column(), index.row(), value.toString());
    return true;
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // The initial m_editableColumn of -1 matches no valid index, so this adds no editable cell
    // until a column is chosen, and even then row 0 is left out.
    if (index.isValid() && index.column() == m_editableColumn && index.row() > 0) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

QString StringGridModel::cell(int column, int row) const {
    if (column < 0 || row < 0 || column >= m_columns || row >= m_rows) {
        return {};
    }
    return m_cells[row * m_columns + column];
}

void StringGridModel::setCell(int column, int row, const QString& text) {
    if (column < 0 || row < 0 || column >= m_columns || row >= m_rows) {
        return;
    }
    QString& stored = m_cells[row * m_columns + column];
    if (stored != text) {
        stored = text;
        const QModelIndex at = index(row, column);
        emit dataChanged(at, at, {Qt::DisplayRole, Qt::EditRole});
    }
}

void StringGridModel::setRow(int row, const QStringList& texts) {
    if (row < 0 || row >= m_rows) {
        return;
    }
    // Surplus texts are dropped, and a short list leaves the rest of the row as it was: 3 texts in
    // a grid of 5 columns change columns 0 to 2.
    const int n = std::min<int>(texts.size(), m_columns);
    for (int c = 0; c < n; ++c) {
        m_cells[row * m_columns + c] = texts[c];
    }
    if (n > 0) {
        emit dataChanged(index(row, 0), index(row, n - 1), {Qt::DisplayRole, Qt::EditRole});
    }
}

void StringGridModel::setSize(int columns, int rows) {
    if (columns == m_columns && rows == m_rows) {
        return;
    }
    beginResetModel();
    QVector<QString> cells(columns * rows);
    for (int r = 0; r < std::min(rows, m_rows); ++r) {
        for (int c = 0; c < std::min(columns, m_columns); ++c) {
            // The stride changes with the column count, so texts move one by one: from 3 columns
            // to 4, cell (1, 0) goes from index 3 to index 4.
            cells[r * columns + c] = std::move(m_cells[r * m_columns + c]);
        }
    }
    m_cells = std::move(cells);
    m_columns = columns;
    m_rows = rows;
    endResetModel();
}

void StringGridModel::clearAll() {
    for (QString& text : m_cells) {
        text.clear();
    }
    if (m_rows > 0 && m_columns > 0) {
        emit dataChanged(index(0, 0), index(m_rows - 1, m_columns - 1));
    }
}

void StringGridModel::clearOutsideFixed() {
    for (int r = 1; r < m_rows; ++r) {
        for (int c = 1; c < m_columns; ++c) {
            m_cells[r * m_columns + c].clear();
        }
    }
    if (m_rows > 1 && m_columns > 1) {
        emit dataChanged(index(1, 1), index(m_rows - 1, m_columns - 1));
    }
}

void StringGridModel::setColours(const QColor& cells, const QColor& fixedCells) {
    m_cellColour = cells;
    m_fixedColour = fixedCells;
}

void StringGridBatch::setCell(int column, int row, QString text) {
    if (column < 0 || row < 0 || column >= m_model.m_columns || row >= m_model.m_rows) {
        return;
    }
    m_model.m_cells[row * m_model.m_columns + column] = std::move(text);
    // A first row of -1 means nothing was written yet. Writes to rows 7, 3 and 5 leave 3 and 7
    // here, and the destructor announces that whole span.
    m_firstRow = m_firstRow < 0 ? row : std::min(m_firstRow, row);
    m_lastRow = std::max(m_lastRow, row);
}

StringGridBatch::~StringGridBatch() {
    if (m_firstRow >= 0) {
        emit m_model.dataChanged(m_model.index(m_firstRow, 0),
                                 m_model.index(m_lastRow, m_model.m_columns - 1),
                                 {Qt::DisplayRole, Qt::EditRole});
    }
}
