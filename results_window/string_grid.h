#pragma once
// A grid of texts with one fixed row and one fixed column, as the results window shows its tables:
// model cell (r, c) is the grid's cell (r, c), row 0 and column 0 included.

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <QVector>

class StringGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    StringGridModel(int columns, int rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString& text);
    void setSize(int columns, int rows);             // keeps what fits, empties what is new
    void setRow(int row, const QStringList& texts);  // one change notice for a whole row
    void clearAll();                                 // every cell, fixed ones included
    void clearOutsideFixed();                        // rows ≥ 1 and columns ≥ 1 only

    void setEditableColumn(int column) { m_editableColumn = column; }
    // A cell's whole text as its tip, for a grid whose fixed widths may cut a text.
    void setTextTips(bool on) { m_textTips = on; }
    void setColours(const QColor& cells, const QColor& fixedCells);

private:
    friend class StringGridBatch;

    int m_columns;
    int m_rows;
    QVector<QString> m_cells;  // row-major
    int m_editableColumn = -1;
    bool m_textTips = false;
    QColor m_cellColour;
    QColor m_fixedColour;
};

// Writes many cells of one grid with a single change notice, sent when the batch ends, also when the
// writer stops early on a failure: a table of tens of thousands of rows fills without a notice per cell,
// and every cell written before a failure is shown.
class StringGridBatch {
public:
    explicit StringGridBatch(StringGridModel& model) : m_model(model) {}
    ~StringGridBatch();
    StringGridBatch(const StringGridBatch&) = delete;
    StringGridBatch& operator=(const StringGridBatch&) = delete;

    void setCell(int column, int row, QString text);

private:
    StringGridModel& m_model;
    int m_firstRow = -1;
    int m_lastRow = -1;
};
