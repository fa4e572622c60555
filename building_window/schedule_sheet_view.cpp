#include "building_window/schedule_sheet_view.h"

#include <QFont>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>
#include <numeric>

#include "building_window/column_widths.h"
#include "building_window/heading_lines.h"

namespace {

constexpr int kWholeRole = Qt::UserRole;      // the cell's text before its lines were broken
constexpr int kKindRole = Qt::UserRole + 1;   // on a row's first cell: what the row is
constexpr int kCellsRole = Qt::UserRole + 2;  // on a row's first cell: how many cells it has

enum class Kind { Blank, Title, Heading, Row, Note };

Kind KindOf(const SheetRow& row, int columns) {
    if (row.cells.isEmpty()) {
        return Kind::Blank;
    }
    if (row.cells.size() == 1 && columns > 1) {
        return row.heading ? Kind::Title : Kind::Note;
    }
    return row.heading ? Kind::Heading : Kind::Row;
}

Kind RowKind(const QTableWidget& sheet, int row) {
    const QTableWidgetItem* first = sheet.item(row, 0);
    return first != nullptr ? Kind(first->data(kKindRole).toInt()) : Kind::Blank;
}

int CellCount(const QTableWidget& sheet, int row) {
    const QTableWidgetItem* first = sheet.item(row, 0);
    return first != nullptr ? first->data(kCellsRole).toInt() : 0;
}

// A number: never cut, so its column is at least as wide as it.
bool IsFigure(const QString& text) {
    static const QRegularExpression figure(QStringLiteral("^[-+]?[0-9][0-9.,]*$"));
    return figure.match(text).hasMatch();
}

// A table of a label and its value, such as the totals: its labels run over several columns.
bool IsLabelTable(const QTableWidget& sheet, int row) {
    return CellCount(sheet, row) == 2 && sheet.columnCount() > 2;
}

// The columns a label table's labels run over: the fewest that hold them, with a column after them wide
// enough for the values.
int LabelColumns(const QTableWidget& sheet, int first, int last, const std::vector<int>& widths,
                 const QFontMetrics& metrics, int margins) {
    int labels = 0, values = 0;
    for (int r = first; r <= last; ++r) {
        labels =
            std::max(labels, TextWidth(metrics, sheet.item(r, 0)->data(kWholeRole).toString()) + margins);
        for (int c = 1; c < sheet.columnCount(); ++c) {
            if (const QTableWidgetItem* value = sheet.item(r, c)) {
                values = std::max(values, TextWidth(metrics, value->data(kWholeRole).toString()) + margins);
            }
        }
    }
    int span = 0;
    for (int k = 1; k < int(widths.size()); ++k) {
        span += widths[std::size_t(k - 1)];
        if (span >= labels && widths[std::size_t(k)] >= values) {
            return k;
        }
    }
    return 1;  // the labels cut, whole in their tips
}

// Puts a label table's value after its label's `span` columns.
void PlaceLabelRow(QTableWidget& sheet, int row, int span) {
    for (int c = 1; c < sheet.columnCount(); ++c) {
        if (c != span && sheet.item(row, c) != nullptr) {
            sheet.setItem(row, span, sheet.takeItem(row, c));
        }
    }
    if (sheet.columnSpan(row, 0) != span) {
        sheet.setSpan(row, 0, 1, span);
    }
}

// The text a cell shows over `width` pixels: a heading or a note in lines, and a text cut with its tip.
void ShowWithin(QTableWidgetItem& item, Kind kind, int width, const QFontMetrics& metrics, int margins) {
    const QString whole = item.data(kWholeRole).toString();
    if (kind == Kind::Heading || kind == Kind::Note) {
        item.setText(BrokenLines(whole, metrics, width - margins, kind == Kind::Heading));
        return;
    }
    item.setText(whole);
    item.setToolTip(TextWidth(metrics, whole) + margins > width ? whole : QString());
}

}  // namespace

void ShowScheduleSheet(QTableWidget& sheet, const std::vector<SheetRow>& rows) {
    int columns = 1;
    for (const SheetRow& row : rows) {
        columns = std::max(columns, int(row.cells.size()));
    }
    sheet.clear();
    sheet.clearSpans();
    sheet.setRowCount(int(rows.size()));
    sheet.setColumnCount(columns);
    for (int r = 0; r < int(rows.size()); ++r) {
        const SheetRow& row = rows[std::size_t(r)];
        const Kind kind = KindOf(row, columns);
        for (int c = 0; c < row.cells.size(); ++c) {
            auto* item = new QTableWidgetItem(row.cells[c]);
            item->setData(kWholeRole, row.cells[c]);
            if (c == 0) {
                item->setData(kKindRole, int(kind));
                item->setData(kCellsRole, int(row.cells.size()));
            }
            if (kind == Kind::Title) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            if (kind == Kind::Heading) {
                // Told apart by their shade, the headings keep the plain font, which the columns fit.
                item->setBackground(sheet.palette().button());
            }
            sheet.setItem(r, c, item);
        }
        // A title or a note runs across the tables' columns instead of widening the first.
        if ((kind == Kind::Title || kind == Kind::Note) && columns > 1) {
            sheet.setSpan(r, 0, 1, columns);
        }
    }
    FitScheduleSheet(sheet);
}

void FitScheduleSheet(QTableWidget& sheet) {
    const int columns = sheet.columnCount();
    const QFontMetrics metrics(sheet.font());
    // The text's margins in its cell and the grid's line.
    const int margins =
        2 * (sheet.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &sheet) + 1) + 1;
    std::vector<int> least(std::size_t(columns), 0), widths(std::size_t(columns), 0);
    for (int r = 0; r < sheet.rowCount(); ++r) {
        const Kind kind = RowKind(sheet, r);
        if ((kind != Kind::Heading && kind != Kind::Row) || IsLabelTable(sheet, r)) {
            continue;
        }
        for (int c = 0; c < CellCount(sheet, r); ++c) {
            const QString whole = sheet.item(r, c)->data(kWholeRole).toString();
            const auto i = std::size_t(c);
            if (kind == Kind::Heading) {
                // On one line where there is room, broken into lines where there is not.
                least[i] = std::max(least[i], HeadingLeastWidth(whole, metrics) + margins);
                widths[i] = std::max(widths[i], TextWidth(metrics, whole) + margins);
                continue;
            }
            const int width = TextWidth(metrics, whole) + margins;
            widths[i] = std::max(widths[i], width);
            if (IsFigure(whole)) {
                least[i] = std::max(least[i], width);
            }
        }
    }
    for (int c = 0; c < columns; ++c) {
        widths[std::size_t(c)] = std::max(widths[std::size_t(c)], least[std::size_t(c)]);
    }
    ShrinkWidestFirst(widths, least, sheet.viewport()->width());
    for (int c = 0; c < columns; ++c) {
        sheet.setColumnWidth(c, widths[std::size_t(c)]);
    }
    const int whole = std::accumulate(widths.begin(), widths.end(), 0);
    for (int r = 0; r < sheet.rowCount(); ++r) {
        const Kind kind = RowKind(sheet, r);
        if (kind == Kind::Blank || kind == Kind::Title) {
            continue;
        }
        if (kind == Kind::Note) {
            ShowWithin(*sheet.item(r, 0), kind, whole, metrics, margins);
            continue;
        }
        if (IsLabelTable(sheet, r) && (r == 0 || RowKind(sheet, r - 1) == Kind::Blank)) {
            int last = r;
            while (last + 1 < sheet.rowCount() && RowKind(sheet, last + 1) == Kind::Row) {
                ++last;
            }
            const int span = LabelColumns(sheet, r, last, widths, metrics, margins);
            for (int row = r; row <= last; ++row) {
                PlaceLabelRow(sheet, row, span);
            }
        }
        for (int c = 0; c < columns; ++c) {
            if (QTableWidgetItem* item = sheet.item(r, c)) {
                const int span = sheet.columnSpan(r, c);
                const int width = std::accumulate(widths.begin() + c, widths.begin() + c + span, 0);
                ShowWithin(*item, kind, width, metrics, margins);
            }
        }
    }
    sheet.resizeRowsToContents();
}
