#pragma once
// How the cells of the results window's grids are drawn: texts centred in the two read-only tables and
// in the fixed cells of the dimension grid, and columns that grow (never shrink) to fit the widest text
// drawn so far. Growing from the cells actually drawn keeps a table of 65536 rows as quick to fill as a
// short one: only what is on screen is ever measured.

#include <QStyledItemDelegate>

class QTableView;

enum class GridKind {
    ReadOnly,  // every cell centred; every cell widens its column
    Editable,  // fixed cells centred without widening; the others drawn as usual, widening their column
    Fitted,    // every cell centred, shortened with "…" where its column is narrower; the view sizes the
               // columns to the texts' widths given by sizeHint, so a table keeps every column in sight
};

inline constexpr int kCellTextTop = 2;      // pixels between a cell's top and its centred text
inline constexpr int kColumnTextSlack = 5;  // pixels a column keeps beyond its widest text

// Left edge of a text centred on the middle of a cell, (left + right) / 2 truncated, with the right
// edge exclusive.
int CentredTextLeft(int cellLeft, int cellRight, int textWidth);
// The width of a column once a text of textWidth pixels has been drawn in it.
int GrownColumnWidth(int columnWidth, int textWidth);

class GridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    GridCellDelegate(QTableView& view, GridKind kind);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The in-place editors hand every edit to the grid at once, so the grid always holds what is typed,
    // also when a button that takes no focus reads it.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;

protected:
    // Tab and Shift+Tab leave an in-place editor for the window's next or previous control, like any
    // other field, rather than moving on inside a grid that takes no focus of its own.
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void paintCentred(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                      const QString& text, int textWidth) const;
    void growColumn(int column, int textWidth) const;

    QTableView& m_view;
    GridKind m_kind;
};

// Gives the grid its cell drawing and the row height its cells are laid out for.
void InstallCellDrawing(QTableView& view, GridKind kind);
