/*
 * Serves the pillar rows to a Qt table view, one set of cells under several roles, and filters
 * them down to the failing ones. Rows come in only through setRows and setRow; data then answers
 * with the shown text, the text to edit, a sort key, the standing, a colour or an alignment.
 * FailingPillarsFilter sits on top and asks for the sort key and the standing through the two
 * custom roles, so it never reads a PillarRow itself. Typing in a cell changes no row here: it
 * leaves as the cellTyped signal.
 */
#include "building_window/pillars_model.h"

#include <QBrush>
#include <QColor>

#include "document/building/decimal_swap.h"
#include "document/number_format.h"

namespace {

// Dark enough to read in a grey copy, apart by hue on the screen.
const QColor kPassing(0x00, 0x64, 0x00);
const QColor kFailing(0xb0, 0x00, 0x00);

}  // namespace

// The reset pair must enclose the change, since the number of rows may differ. Views drop their
// selection and current cell at a reset, which setRow avoids.
void PillarsModel::setRows(std::vector<PillarRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

// An index past the end is ignored, so a result that comes after the list has shrunk does no harm.
void PillarsModel::setRow(std::size_t index, PillarRow row) {
    if (index >= m_rows.size()) {
        return;
    }
    m_rows[index] = std::move(row);
    // The whole row is announced, because one new result can change its colour, sort keys and
    // standing as well as its texts. `this->` is needed, as the parameter hides the method
    // index().
    emit dataChanged(this->index(int(index), 0), this->index(int(index), kPillarColumnCount - 1));
}

// Equal headings stop here, so fitting the columns again to the same width does not make the
// header repaint.
void PillarsModel::setShownHeadings(QStringList headings) {
    if (headings == m_shownHeadings) {
        return;
    }
    m_shownHeadings = std::move(headings);
    emit headerDataChanged(Qt::Horizontal, 0, kPillarColumnCount - 1);
}

// Zero under a valid parent: Qt asks the same question of each cell, and a table's cells have no
// children.
int PillarsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PillarsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kPillarColumnCount;
}

QVariant PillarsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || std::size_t(index.row()) >= m_rows.size()) {
        return {};
    }
    const PillarRow& row = m_rows[std::size_t(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return row.cells.value(index.column());
        case Qt::ToolTipRole:
            // The texts the table may cut to its width: their tips hold them whole.
            if (index.column() >= kPillarGoverning && !row.cells.value(index.column()).isEmpty()) {
                return row.cells.value(index.column());
            }
            return {};
        // The editor opens on the typed text with the user's decimal separator, which may differ
        // from the text shown in the cell.
        case Qt::EditRole:
            return SwappedDecimal(row.typed.value(index.column()), DecimalSeparator());
        // A row may hold fewer keys than there are columns; the columns beyond them sort by an
        // empty QVariant.
        case kSortRole:
            return std::size_t(index.column()) < row.keys.size() ? row.keys[std::size_t(index.column())]
                                                                 : QVariant();
        case kStandingRole:
            return int(row.standing);
        case Qt::ForegroundRole:
            // A pillar not yet sized keeps the view's own text colour. Each standing other than
            // Passes and NotSized gets the failing colour, NoSolution included.
            if (index.column() == kPillarVerdict && row.standing != PillarStanding::NotSized) {
                return QBrush(row.standing == PillarStanding::Passes ? kPassing : kFailing);
            }
            return {};
        case Qt::TextAlignmentRole:
            if (index.column() == kPillarName || index.column() >= kPillarType) {
                return int(Qt::AlignLeft | Qt::AlignVCenter);
            }
            return int(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
    }
}

Qt::ItemFlags PillarsModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    return IsEditablePillarColumn(index.column()) ? flags | Qt::ItemIsEditable : flags;
}

// True means the text was taken, though the row still holds the old one until setRow or setRows
// brings the new. The comparison is with the EditRole text, the one the editor opened on, so
// closing an editor unchanged emits nothing.
bool PillarsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || !IsEditablePillarColumn(index.column())) {
        return false;
    }
    if (value.toString() != data(index, Qt::EditRole).toString()) {
        emit cellTyped(std::size_t(index.row()), index.column(), value.toString());
    }
    return true;
}

QVariant PillarsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole) {
        return PillarHeadings().value(section);  // whole, however its lines break it
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation != Qt::Horizontal) {
        return section + 1;
    }
    // value() gives an empty string past the list's end, so before the first setShownHeadings each
    // heading takes the two-line form below.
    if (!m_shownHeadings.value(section).isEmpty()) {
        return m_shownHeadings.value(section);
    }
    // The unit (or the second word) on a line of its own: the columns are then as narrow as their numbers,
    // and the seventeen fit the window's width.
    QString heading = PillarHeadings().value(section);
    // The last blank becomes the line break: in "N (kN)" it is at 1, which gives "N" over "(kN)".
    // A heading without a blank gives -1 and stays on one line.
    if (const qsizetype last = heading.lastIndexOf(QLatin1Char(' ')); last > 0) {
        heading[last] = QLatin1Char('\n');
    }
    return heading;
}

FailingPillarsFilter::FailingPillarsFilter(QObject* parent) : QSortFilterProxyModel(parent) {
    // Sorting by the keys instead of the shown texts keeps numbers in numeric order, where as text
    // "10" would come before "9".
    setSortRole(PillarsModel::kSortRole);
}

void FailingPillarsFilter::setOnlyFailing(bool only) {
    m_onlyFailing = only;
    // Without this the proxy would keep the rows it accepted under the old setting.
    invalidateFilter();
}

bool FailingPillarsFilter::filterAcceptsRow(int row, const QModelIndex& parent) const {
    if (!m_onlyFailing) {
        return true;
    }
    const QModelIndex index = sourceModel()->index(row, 0, parent);
    const auto standing = PillarStanding(sourceModel()->data(index, PillarsModel::kStandingRole).toInt());
    // Pillars not yet sized are hidden along with those that pass; one appears once setRow gives
    // it a failing standing.
    return standing == PillarStanding::Fails || standing == PillarStanding::NoSolution;
}
