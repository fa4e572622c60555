/*
 * Copies a grid's cells to the clipboard as text and HTML, and saves the whole table as CSV. The
 * constructor puts the actions on the grid and the views laid over it, and watches the grid and
 * its open editors for the copy key. Menu and key both lead to copy, which takes its cells from
 * copiedCells, while exportCsv goes straight to allCells. The fixed views and the open editors
 * must exist before construction, since they are looked up only there.
 */
#include "results_window/grid_copy.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QTableView>

#include <algorithm>

#include "data_window/document_state.h"
#include "document/output/file_writing.h"
#include "platform/dialogs.h"
#include "results_window/frozen_headers.h"

namespace {

// Read afresh for each copy or export, from the application's default locale.
NumberSeparators LocaleSeparators() {
    const QLocale locale;
    return {locale.groupSeparator(), locale.decimalPoint()};
}

// The cell as the user sees it: an open editor shows what is being typed.
QString ShownText(const QTableView& grid, int row, int column) {
    const QModelIndex index = grid.model()->index(row, column);
    if (const auto* editor = qobject_cast<const QLineEdit*>(grid.indexWidget(index))) {
        return editor->text();
    }
    return index.data(Qt::DisplayRole).toString();
}

}  // namespace

GridCopy::GridCopy(QTableView& grid, bool csvExport)
    : QObject(&grid), m_grid(grid), m_copy(new QAction(QStringLiteral("Copiar"), this)) {
    m_copy->setObjectName(QStringLiteral("ActionCopiar"));
    connect(m_copy, &QAction::triggered, this, &GridCopy::copy);
    QList<QAction*> actions = {m_copy};
    if (csvExport) {
        auto* csv = new QAction(QStringLiteral("Exportar CSV..."), this);
        csv->setObjectName(QStringLiteral("ActionExportarCsv"));
        connect(csv, &QAction::triggered, this, &GridCopy::exportCsv);
        actions.append(csv);
    }
    // The grid and the parts that keep its fixed cells in place show the same menu and share the
    // selection; a grid of several cells selects a block, as a spreadsheet does.
    QList<QTableView*> views = {&grid};
    // Finds only the parts that are already children of the grid; one added later would have
    // neither the menu nor the block selection.
    for (FixedCellsView* part : grid.findChildren<FixedCellsView*>()) {
        views.append(part);
    }
    for (QTableView* view : views) {
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        view->setContextMenuPolicy(Qt::ActionsContextMenu);
        // The views only refer to the actions; this object owns them, so one set serves every
        // view.
        view->addActions(actions);
    }
    watch(grid);
    // The dimension grid's values are always-open editors that hold the focus instead of the grid.
    for (int row = 0; row < grid.model()->rowCount(); ++row) {
        for (int column = 0; column < grid.model()->columnCount(); ++column) {
            // Cells without a widget give null here, so a table with no open editors has only the
            // grid watched.
            if (QWidget* editor = grid.indexWidget(grid.model()->index(row, column))) {
                watch(*editor);
            }
        }
    }
}

void GridCopy::watch(QObject& target) {
    target.installEventFilter(this);
}

// Qt sends ShortcutOverride before the key press. Accepting it makes the key arrive as an ordinary
// press, and that second event does the copying.
bool GridCopy::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (!key->matches(QKeySequence::Copy)) {
        return false;
    }
    // Text selected in an editor is copied by the editor, as in any field.
    if (const auto* editor = qobject_cast<QLineEdit*>(watched); editor && editor->hasSelectedText()) {
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();  // the key is ours, not a shortcut's elsewhere in the window
        // For the grid the event ends here; an editor still receives it after the filter.
        return watched == &m_grid;
    }
    copy();
    // Passed on, the press would reach the grid's own copy handling, which puts just the current
    // cell's text on the clipboard in place of the block.
    return true;
}

CellRows GridCopy::allCells() const {
    CellRows rows;
    const int columns = m_grid.model()->columnCount();
    for (int row = 0; row < m_grid.model()->rowCount(); ++row) {
        QStringList cells;
        cells.reserve(columns);
        for (int column = 0; column < columns; ++column) {
            cells.append(ShownText(m_grid, row, column));
        }
        rows.append(cells);
    }
    return rows;
}

CellRows GridCopy::copiedCells() const {
    const QItemSelection selection = m_grid.selectionModel()->selection();
    if (selection.isEmpty()) {
        return allCells();
    }
    // The bounds start inverted, so the first range replaces all four of them. With cells (1, 1)
    // and (3, 2) selected they end as rows 1 to 3 and columns 1 to 2: six cells, four of them
    // empty.
    int top = m_grid.model()->rowCount(), bottom = -1, left = m_grid.model()->columnCount(), right = -1;
    for (const QItemSelectionRange& range : selection) {
        top = std::min(top, range.top());
        bottom = std::max(bottom, range.bottom());
        left = std::min(left, range.left());
        right = std::max(right, range.right());
    }
    CellRows rows;
    for (int row = top; row <= bottom; ++row) {
        QStringList cells;
        for (int column = left; column <= right; ++column) {
            // Unselected cells get an empty string rather than being left out, so that the others
            // keep their columns.
            cells.append(selection.contains(m_grid.model()->index(row, column))
                             ? ShownText(m_grid, row, column)
                             : QString());
        }
        rows.append(cells);
    }
    return rows;
}

void GridCopy::copy() const {
    const CellRows rows = copiedCells();
    const NumberSeparators separators = LocaleSeparators();
    auto* data = new QMimeData;
    data->setText(TabSeparatedText(rows, separators));
    data->setHtml(HtmlTable(rows, separators));
    // The clipboard takes ownership of the data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(data);
}

void GridCopy::exportCsv() const {
    // Only the last extension is replaced and the folder is dropped: "obra/tubo.v2.dat" proposes
    // "tubo.v2.csv".
    const QString proposed = CurrentFileName.isEmpty()
                                 ? QStringLiteral("SemNome.csv")
                                 : QFileInfo(CurrentFileName).completeBaseName() + QStringLiteral(".csv");
    const QString path = CurrentDialogs().saveCsvFileName(m_grid.window(), proposed);
    // An empty path ends the export with nothing written and no message.
    if (path.isEmpty()) {
        return;
    }
    // The selection plays no part here, unlike in copy. The returned text is the error to show,
    // and an empty one means there is none.
    if (const QString failure = WriteWholeFile(path, CsvTable(allCells(), LocaleSeparators()));
        !failure.isEmpty()) {
        CurrentDialogs().error(failure);
    }
}
