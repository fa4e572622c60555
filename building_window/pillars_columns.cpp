#include "building_window/pillars_columns.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <vector>

#include "building_window/column_widths.h"
#include "building_window/heading_lines.h"
#include "building_window/pillar_rows.h"
#include "building_window/pillars_model.h"

namespace {

// What a heading's section takes beside its text: the header's margins and, on the column sorted by,
// room for its arrow.
int HeadingRoom(const QHeaderView& header, int column) {
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    int room = 2 * margin + 2;
    if (header.isSortIndicatorShown() && header.sortIndicatorSection() == column) {
        room += header.style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, &header) + margin;
    }
    return room;
}

}  // namespace

void FitPillarColumns(QTableView& table, PillarsModel& model) {
    QHeaderView& header = *table.horizontalHeader();
    if (table.model() == nullptr) {
        return;
    }
    const QStringList headings = PillarHeadings();
    std::vector<int> least, widths;
    for (int column = 0; column < kPillarColumnCount; ++column) {
        const int room = HeadingRoom(header, column);
        const int cells = static_cast<const QAbstractItemView&>(table).sizeHintForColumn(column);
        // Only the texts at the right may be cut; the heading's lines may break over any column.
        const bool cut = column == kPillarGoverning || column == kPillarVerdict || column == kPillarTension;
        least.push_back(
            std::max(HeadingLeastWidth(headings[column], header.fontMetrics()) + room, cut ? 0 : cells));
        // The heading on one line where there is room.
        widths.push_back(
            std::max({cells, least.back(), TextWidth(header.fontMetrics(), headings[column]) + room}));
    }
    ShrinkWidestFirst(widths, least, table.viewport()->width());
    QStringList shown;
    for (int column = 0; column < kPillarColumnCount; ++column) {
        const int width = widths[std::size_t(column)];
        shown << BrokenLines(headings[column], header.fontMetrics(), width - HeadingRoom(header, column),
                             true);
        header.resizeSection(column, width);
    }
    model.setShownHeadings(shown);
}
