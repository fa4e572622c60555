#pragma once
// Results grids out to a spreadsheet: Ctrl+C and the context menu "Copiar" put the selected cells (the
// whole table when none is selected) on the clipboard as tab-separated text and as an HTML table; the
// section table's menu also has "Exportar CSV...", which saves the whole table through the Dialogs seam.

#include <QObject>

#include "document/output/table_copy.h"

class QAction;
class QTableView;

class GridCopy : public QObject {
    Q_OBJECT
public:
    // Owned by the grid. Install after the grid's fixed cells are frozen, so their parts get the menu too.
    GridCopy(QTableView& grid, bool csvExport);

    // The selected cells' bounding block (cells inside it that are not selected are empty), or the
    // whole table; as shown, an open editor's text included.
    CellRows copiedCells() const;
    CellRows allCells() const;

    void copy() const;
    void exportCsv() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QObject& target);

    QTableView& m_grid;
    QAction* m_copy;
};
