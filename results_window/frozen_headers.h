#pragma once
// Keeps a grid's fixed row 0 and fixed column 0 in place while the rest of the table scrolls, as the
// fixed cells of a string grid stay put: three views of the grid's own model are laid over its first
// row, its first column and their corner. They share the grid's selection, its cell drawing (and so its
// column growth), its column widths and row heights; the grid stays the one view with focus and keys.

#include <QObject>
#include <QTableView>
#include <array>

enum class FixedPart {
    Row,     // row 0: follows the grid's horizontal scrolling, never scrolls down
    Column,  // column 0: follows the grid's vertical scrolling, never scrolls right
    Corner,  // cell (0, 0): never scrolls
};

// One part laid over the grid. A click on it selects its cell as the grid would, without scrolling the
// grid along the axis the part keeps fixed; a wheel turned over it scrolls the grid.
class FixedCellsView : public QTableView {
    Q_OBJECT
public:
    FixedCellsView(QTableView& grid, FixedPart part);  // a child of the grid

    FixedPart part() const { return m_part; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    template <typename Handle>
    void keepingGridScroll(Handle handle);

    QTableView& m_grid;
    FixedPart m_part;
};

class FrozenHeaders : public QObject {
    Q_OBJECT
public:
    // The grid must already have its model and its cell drawing.
    explicit FrozenHeaders(QTableView& grid);  // owned by the grid

    FixedCellsView& fixedRow() const { return *m_parts[0]; }
    FixedCellsView& fixedColumn() const { return *m_parts[1]; }
    FixedCellsView& corner() const { return *m_parts[2]; }
    const std::array<FixedCellsView*, 3>& parts() const { return m_parts; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void copySizes();
    void layOut();
    void followScroll();
    void keepInSight(const QModelIndex& current);

    QTableView& m_grid;
    QWidget* m_viewport;
    std::array<FixedCellsView*, 3> m_parts;
};

// Freezes the grid's fixed row and column; one call per grid.
FrozenHeaders& FreezeFixedCells(QTableView& grid);
