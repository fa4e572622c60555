#include "results_window/frozen_headers.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace {

QString PartName(FixedPart part) {
    switch (part) {
        case FixedPart::Row:
            return QStringLiteral("FixedRow");
        case FixedPart::Column:
            return QStringLiteral("FixedColumn");
        case FixedPart::Corner:
            return QStringLiteral("FixedCorner");
    }
    return {};
}

// Scrolls back until the section starting at position() is no longer under the covered first pixels
// of the viewport.
template <typename Position>
void Uncover(QScrollBar& bar, bool perPixel, int covered, Position position) {
    while (position() < covered && bar.value() > bar.minimum()) {
        bar.setValue(bar.value() - (perPixel ? covered - position() : 1));
    }
}

}  // namespace

FixedCellsView::FixedCellsView(QTableView& grid, FixedPart part)
    : QTableView(&grid), m_grid(grid), m_part(part) {
    setObjectName(grid.objectName() + PartName(part));
    setModel(grid.model());
    // One selection for the grid and its parts, so a selected fixed cell shows wherever it is drawn.
    QItemSelectionModel* own = selectionModel();
    setSelectionModel(grid.selectionModel());
    delete own;
    // The grid's own delegate: the same drawing, and the growth it causes widens the grid's columns.
    setItemDelegate(grid.itemDelegate());
    horizontalHeader()->hide();
    verticalHeader()->hide();
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        const QHeaderView& source =
            header == horizontalHeader() ? *grid.horizontalHeader() : *grid.verticalHeader();
        header->setMinimumSectionSize(source.minimumSectionSize());
        header->setDefaultSectionSize(source.defaultSectionSize());
    }
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(grid.horizontalScrollMode());
    setVerticalScrollMode(grid.verticalScrollMode());
    // The grid keeps the focus and the keys; a part scrolls only with the grid.
    setFocusPolicy(Qt::NoFocus);
    setAutoScroll(false);
    setEditTriggers(grid.editTriggers());
    setSelectionMode(grid.selectionMode());
    setSelectionBehavior(grid.selectionBehavior());
    setShowGrid(grid.showGrid());
    setGridStyle(grid.gridStyle());
}

template <typename Handle>
void FixedCellsView::keepingGridScroll(Handle handle) {
    // Making a fixed cell current makes the grid scroll it into view, to the top or the left, where
    // the grid's own copy lies under this part: the table would jump for a cell that was in sight.
    QScrollBar& across = *m_grid.horizontalScrollBar();
    QScrollBar& down = *m_grid.verticalScrollBar();
    const int acrossBefore = across.value();
    const int downBefore = down.value();
    handle();
    if (m_part != FixedPart::Row) {
        across.setValue(acrossBefore);
    }
    if (m_part != FixedPart::Column) {
        down.setValue(downBefore);
    }
}

void FixedCellsView::mousePressEvent(QMouseEvent* event) {
    keepingGridScroll([&] { QTableView::mousePressEvent(event); });
}

void FixedCellsView::mouseMoveEvent(QMouseEvent* event) {
    keepingGridScroll([&] { QTableView::mouseMoveEvent(event); });
}

void FixedCellsView::mouseReleaseEvent(QMouseEvent* event) {
    keepingGridScroll([&] { QTableView::mouseReleaseEvent(event); });
}

void FixedCellsView::mouseDoubleClickEvent(QMouseEvent* event) {
    keepingGridScroll([&] { QTableView::mouseDoubleClickEvent(event); });
}

void FixedCellsView::wheelEvent(QWheelEvent* event) {
    QCoreApplication::sendEvent(m_grid.viewport(), event);
}

FrozenHeaders::FrozenHeaders(QTableView& grid) : QObject(&grid), m_grid(grid), m_viewport(grid.viewport()) {
    // Scrolled by whole columns, a column would slide under the fixed one by its own width, hiding a
    // sliver or a whole narrow column; by pixels every part of the table can be brought into sight.
    grid.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_parts = {new FixedCellsView(grid, FixedPart::Row), new FixedCellsView(grid, FixedPart::Column),
               new FixedCellsView(grid, FixedPart::Corner)};
    for (FixedCellsView* part : m_parts) {
        part->raise();  // the corner last, over both others
    }

    // Every part follows the grid's column widths and row heights; the first ones also move the parts.
    const auto followSections = [this](Qt::Orientation orientation) {
        return [this, orientation](int section, int, int size) {
            for (FixedCellsView* part : m_parts) {
                QHeaderView* header =
                    orientation == Qt::Horizontal ? part->horizontalHeader() : part->verticalHeader();
                if (header->sectionSize(section) != size) {
                    header->resizeSection(section, size);
                }
            }
            if (section == 0) {
                layOut();
            }
        };
    };
    connect(grid.horizontalHeader(), &QHeaderView::sectionResized, this, followSections(Qt::Horizontal));
    connect(grid.verticalHeader(), &QHeaderView::sectionResized, this, followSections(Qt::Vertical));
    for (FixedCellsView* part : m_parts) {
        // A border dragged in a part sizes the grid's column, and so every part's.
        connect(part->horizontalHeader(), &QHeaderView::sectionResized, this,
                [this](int column, int, int width) {
                    if (column < m_grid.horizontalHeader()->count() && m_grid.columnWidth(column) != width) {
                        m_grid.setColumnWidth(column, width);
                    }
                });
        for (QScrollBar* bar : {part->horizontalScrollBar(), part->verticalScrollBar()}) {
            connect(bar, &QScrollBar::valueChanged, this, &FrozenHeaders::followScroll);
            connect(bar, &QScrollBar::rangeChanged, this, &FrozenHeaders::followScroll);
        }
    }
    for (QScrollBar* bar : {grid.horizontalScrollBar(), grid.verticalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, &FrozenHeaders::followScroll);
    }
    // Connected after every view of the model, so the views have their new sections by then.
    QAbstractItemModel* model = grid.model();
    const auto resized = [this] {
        copySizes();
        layOut();
    };
    connect(model, &QAbstractItemModel::modelReset, this, resized);
    connect(model, &QAbstractItemModel::layoutChanged, this, resized);
    connect(model, &QAbstractItemModel::rowsInserted, this, resized);
    connect(model, &QAbstractItemModel::rowsRemoved, this, resized);
    connect(model, &QAbstractItemModel::columnsInserted, this, resized);
    connect(model, &QAbstractItemModel::columnsRemoved, this, resized);
    // After the grid's own scrolling to the new current cell, which does not know about the parts.
    connect(grid.selectionModel(), &QItemSelectionModel::currentChanged, this, &FrozenHeaders::keepInSight);
    m_viewport->installEventFilter(this);

    copySizes();
    layOut();
    followScroll();
}

void FrozenHeaders::copySizes() {
    const int columns = m_grid.horizontalHeader()->count();
    const int rows = m_grid.verticalHeader()->count();
    for (FixedCellsView* part : m_parts) {
        for (int column = 0; column < std::min(columns, part->horizontalHeader()->count()); ++column) {
            if (part->columnWidth(column) != m_grid.columnWidth(column)) {
                part->setColumnWidth(column, m_grid.columnWidth(column));
            }
        }
        // Only the fixed column shows rows below the first.
        const int shownRows = part->part() == FixedPart::Column ? rows : std::min(rows, 1);
        for (int row = 0; row < std::min(shownRows, part->verticalHeader()->count()); ++row) {
            if (part->rowHeight(row) != m_grid.rowHeight(row)) {
                part->setRowHeight(row, m_grid.rowHeight(row));
            }
        }
    }
}

void FrozenHeaders::layOut() {
    const QRect area = m_viewport->geometry();
    const int width = std::min(m_grid.columnWidth(0), area.width());
    const int height = std::min(m_grid.rowHeight(0), area.height());
    const bool shown = width > 0 && height > 0;
    fixedRow().setGeometry(QRect(area.topLeft(), QSize(area.width(), height)));
    fixedColumn().setGeometry(QRect(area.topLeft(), QSize(width, area.height())));
    corner().setGeometry(QRect(area.topLeft(), QSize(width, height)));
    for (FixedCellsView* part : m_parts) {
        part->setVisible(shown);
    }
}

void FrozenHeaders::followScroll() {
    const int across = m_grid.horizontalScrollBar()->value();
    const int down = m_grid.verticalScrollBar()->value();
    for (FixedCellsView* part : m_parts) {
        part->horizontalScrollBar()->setValue(part->part() == FixedPart::Row ? across : 0);
        part->verticalScrollBar()->setValue(part->part() == FixedPart::Column ? down : 0);
    }
}

void FrozenHeaders::keepInSight(const QModelIndex& current) {
    // The grid scrolled the cell into its viewport, maybe under the fixed row or column.
    if (!current.isValid() || !m_grid.isVisible()) {
        return;
    }
    if (current.row() > 0) {
        Uncover(*m_grid.verticalScrollBar(), m_grid.verticalScrollMode() == QAbstractItemView::ScrollPerPixel,
                m_grid.rowHeight(0), [&] { return m_grid.rowViewportPosition(current.row()); });
    }
    if (current.column() > 0) {
        Uncover(*m_grid.horizontalScrollBar(),
                m_grid.horizontalScrollMode() == QAbstractItemView::ScrollPerPixel, m_grid.columnWidth(0),
                [&] { return m_grid.columnViewportPosition(current.column()); });
    }
}

bool FrozenHeaders::eventFilter(QObject* watched, QEvent* event) {
    // The viewport is resized when the grid is, and when a scroll bar comes or goes.
    if (watched == m_viewport && event->type() == QEvent::Resize) {
        layOut();
    }
    return false;
}

FrozenHeaders& FreezeFixedCells(QTableView& grid) {
    return *new FrozenHeaders(grid);
}
