#include "document/report/report_layout_checks.h"

#include <array>

const QString kChecksTitle = QStringLiteral("VERIFICAÇÕES");

namespace {

// Column starts in widths of "W" (a twelfth of a report column): the longest "what" takes about 23 and
// the longest verdict about 26 of the page's 75 or so; the hint starts under the value.
constexpr std::array<int, 4> kColumnW = {0, 26, 35, 44};

int ColumnX(const ReportMetrics& m, std::size_t column) {
    return m.LeftMargin + m.ColumnWidth * kColumnW[column] / 12;
}

}  // namespace

void LayOutChecks(const ReportMetrics& metrics, int pageHeight, const std::vector<CheckRowTexts>& rows,
                  int& page, int& y, std::vector<ReportLine>& lines) {
    if (rows.empty()) {
        return;
    }
    const int bottom = pageHeight - metrics.BottomMargin;
    auto printRow = [&](const std::array<QString, 4>& cells) {
        for (std::size_t c = 0; c < cells.size(); ++c) {
            if (!cells[c].isEmpty()) {
                lines.push_back({page, ColumnX(metrics, c), y, cells[c]});
            }
        }
        y += metrics.LineHeight;
    };
    const QStringList headings = CheckHeadings();
    auto printHeader = [&] { printRow({headings[0], headings[1], headings[2], headings[3]}); };

    y += metrics.LineHeight;  // a blank line after the notable values
    // The title, the header and the first row go together: a title at the foot of a page with its values
    // overleaf is easily missed.
    if (y + 2 * metrics.LineHeight > bottom) {
        ++page;
        y = metrics.TopMargin + metrics.LineHeight;
    }
    printRow({kChecksTitle, {}, {}, {}});
    printHeader();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CheckRowTexts& row = rows[i];
        printRow({row.what, row.value, row.limit, row.verdict});
        if (!row.hint.isEmpty()) {
            // Kept with its row: the break is looked for only after both.
            lines.push_back({page, ColumnX(metrics, 1), y, headings[4] + QStringLiteral(": ") + row.hint});
            y += metrics.LineHeight;
        }
        if (y > bottom) {
            ++page;
            if (i + 1 < rows.size()) {
                y = metrics.TopMargin + metrics.LineHeight;
                printHeader();
            } else {
                y = metrics.TopMargin;  // what follows starts with a blank line, as after the notable values
            }
        }
    }
}
