#include "building_window/pillars_columns.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <iterator>

#include "building_window/pillar_rows.h"

namespace {

// The heading's lines and the header's margins; the column sorted by keeps room for its arrow too, the
// others need none.
int HeadingWidth(const QHeaderView& header, int column) {
    if (header.isSortIndicatorShown() && header.sortIndicatorSection() == column) {
        return header.sectionSizeHint(column);
    }
    const QString heading = header.model()->headerData(column, Qt::Horizontal).toString();
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    return header.fontMetrics().size(0, heading).width() + 2 * margin + 2;
}

}  // namespace

void FitPillarColumns(QTableView& table) {
    QHeaderView& header = *table.horizontalHeader();
    if (table.model() == nullptr) {
        return;
    }
    for (int column = 0; column < table.model()->columnCount(); ++column) {
        header.resizeSection(column,
                             std::max(static_cast<const QAbstractItemView&>(table).sizeHintForColumn(column),
                                      HeadingWidth(header, column)));
    }
    // The widest of the three gives up room first, a pixel at a time, so none is cut far more than the rest.
    const int texts[] = {kPillarVerdict, kPillarGoverning, kPillarTension};
    int least[std::size(texts)];
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        least[i] = HeadingWidth(header, texts[i]);
    }
    for (int excess = header.length() - table.viewport()->width(); excess > 0; --excess) {
        int widest = -1;
        for (int i = 0; i < int(std::size(texts)); ++i) {
            const int width = header.sectionSize(texts[i]);
            if (width > least[i] && (widest < 0 || width > header.sectionSize(texts[widest]))) {
                widest = i;
            }
        }
        if (widest < 0) {
            return;  // below this the table scrolls sideways
        }
        header.resizeSection(texts[widest], header.sectionSize(texts[widest]) - 1);
    }
}
