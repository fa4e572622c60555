#pragma once
// Dragging the width of a grid's columns with the mouse, for grids whose header is hidden: near the
// border at the right of a column the pointer becomes a sizing arrow, and pressing there and dragging
// sets that column's width, as in a spreadsheet.

#include <QObject>
#include <QPoint>
#include <vector>

class QTableView;
class QWidget;

inline constexpr int kBorderReach = 3;  // pixels either side of a border that still grab it

// The column whose right edge (exclusive, in viewport pixels, one per column in order) is within reach
// of x, the nearest one when two are; -1 when none is.
int ColumnBorderAt(const std::vector<int>& rightEdges, int x);

class ColumnSizer : public QObject {
    Q_OBJECT
public:
    explicit ColumnSizer(QTableView& view);  // owned by the view

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int borderUnder(QPoint position) const;

    QTableView& m_view;
    QWidget* m_viewport;
    int m_dragColumn = -1;
    int m_pressX = 0;
    int m_startWidth = 0;
};
