/*
 * Draws the cells of a results grid, widens columns to the texts drawn in them, and passes edits
 * in a line editor on to the model as they are made. InstallCellDrawing sets the delegate on a
 * view; paint then chooses centred or default drawing by grid kind and cell, and may widen the
 * column in the view itself. An edit travels from createEditor's handler through commitData to the
 * model, and setEditorData ends the round when the same text comes back.
 */
#include "results_window/grid_cell_delegate.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTableView>

#include <algorithm>

#include "platform/one_line_edit.h"

namespace {

constexpr int kRowHeight = 24;

bool IsFixedCell(const QModelIndex& index) {
    return index.row() == 0 || index.column() == 0;
}

}  // namespace

// Both divisions truncate on their own: a cell from 10 to 85 with a text of 61 pixels gives 47 -
// 30 = 17. A text wider than its cell starts left of it, and paintCentred's clip cuts it.
int CentredTextLeft(int cellLeft, int cellRight, int textWidth) {
    return (cellLeft + cellRight) / 2 - textWidth / 2;
}

// A text of 70 pixels widens a column of 64 to 75; drawn again, it gives 75 once more, so growth
// settles after one step.
int GrownColumnWidth(int columnWidth, int textWidth) {
    return std::max(columnWidth, textWidth + kColumnTextSlack);
}

GridCellDelegate::GridCellDelegate(QTableView& view, GridKind kind)
    : QStyledItemDelegate(&view), m_view(view), m_kind(kind) {}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QString text = index.data(Qt::DisplayRole).toString();
    int textWidth = option.fontMetrics.horizontalAdvance(text);
    if (m_kind == GridKind::Fitted) {
        // With a column of 50, a text of 60 needs 65 and is shortened to fit 45, which keeps the
        // slack at the sides.
        if (textWidth + kColumnTextSlack > option.rect.width()) {
            // Cut where the reader sees it is cut; the cell's tip holds the whole text.
            text = option.fontMetrics.elidedText(text, Qt::ElideRight,
                                                 std::max(0, option.rect.width() - kColumnTextSlack));
            // The shortened text has to be measured again, or it would be centred by the width of
            // the full one.
            textWidth = option.fontMetrics.horizontalAdvance(text);
        }
        paintCentred(painter, option, index, text, textWidth);
        return;
    }
    const bool fixed = IsFixedCell(index);
    if (m_kind == GridKind::Editable && !fixed) {
        QStyledItemDelegate::paint(painter, option, index);
    } else {
        paintCentred(painter, option, index, text, textWidth);
    }
    // Fitted grids have returned by now, so their widths are never changed from here. In an
    // editable grid a long heading in row 0 or column 0 is cut rather than widening its column.
    if (m_kind == GridKind::ReadOnly || !fixed) {
        growColumn(index.column(), textWidth);
    }
}

// The hint is the same sum that paint compares with the cell, so a column given its full hint
// shows the text uncut.
QSize GridCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (m_kind != GridKind::Fitted) {
        return QStyledItemDelegate::sizeHint(option, index);
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    return {option.fontMetrics.horizontalAdvance(text) + kColumnTextSlack,
            m_view.verticalHeader()->defaultSectionSize()};
}

void GridCellDelegate::paintCentred(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index, const QString& text, int textWidth) const {
    const QRect& cell = option.rect;
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QVariant background = index.data(Qt::BackgroundRole);
    // Selection wins over the model's own background, and a cell for which the model gives no
    // colour takes the palette's base.
    const QColor fill = selected                          ? option.palette.color(QPalette::Highlight)
                        : background.canConvert<QColor>() ? background.value<QColor>()
                                                          : option.palette.color(QPalette::Base);
    painter->save();
    painter->setClipRect(cell);
    painter->fillRect(cell, fill);
    painter->setFont(option.font);
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    // QRect::right() is one pixel short of the edge, so the exclusive right edge is taken as left
    // plus width.
    const int left = CentredTextLeft(cell.left(), cell.left() + cell.width(), textWidth);
    const int top = cell.top() + kCellTextTop;
    // A row of 24 pixels leaves 22 for the text; in a row under 2 pixels high the difference turns
    // negative, hence the floor of 0.
    painter->drawText(QRect(left, top, textWidth + 1, std::max(cell.bottom() - top + 1, 0)),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter->restore();
}

void GridCellDelegate::growColumn(int column, int textWidth) const {
    const int width = m_view.columnWidth(column);
    const int grown = GrownColumnWidth(width, textWidth);
    // Setting the width only when it differs keeps a paint from asking for the next one without
    // end.
    if (grown != width) {
        m_view.setColumnWidth(column, grown);
    }
}

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        auto* self = const_cast<GridCellDelegate*>(this);
        KeepOnOneLine(*line);
        // Every change of the editor's text, also the one that takes a pasted line break out, reaches
        // the cell at once; the cell's own text coming back changes nothing.
        connect(line, &QLineEdit::textChanged, self, [self, line, cell = QPersistentModelIndex(index)] {
            // The persistent index still finds the cell if rows or columns move while the editor
            // is open.
            if (line->text() != cell.data(Qt::EditRole).toString()) {
                emit self->commitData(line);
            }
        });
    }
    return editor;
}

void GridCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    // Writing the same text back would move the cursor of a user typing in the middle of it.
    if (auto* line = qobject_cast<QLineEdit*>(editor);
        line && line->text() == index.data(Qt::EditRole).toString()) {
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

bool GridCellDelegate::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            // The base class would take Tab as a request to commit and open the neighbouring
            // cell's editor.
            return false;  // the editor's own handling moves the focus along the window's chain
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

void InstallCellDrawing(QTableView& view, GridKind kind) {
    // A view does not take ownership of its delegate; the delegate's constructor makes it a child
    // of the view, which deletes it.
    view.setItemDelegate(new GridCellDelegate(view, kind));
    view.verticalHeader()->setMinimumSectionSize(1);
    view.verticalHeader()->setDefaultSectionSize(kRowHeight);
}
