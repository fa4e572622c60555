#include "document/report/report_layout_cases.h"

#include <array>
#include <cstddef>
#include <functional>

namespace {

// Widths in "W" (a twelfth of a report column): the page has room for about 75 of them. The cases' table
// gives the name 10, each load and value 5 (a number of the report's pattern takes about 4.5) and the
// verdict what is left from 55 on; the envelope keeps the notable values' wide first column, then 10 for
// the depth, the value and the case each, and the observation from 60 on.
constexpr int kCaseNameColumn = 0;  // of a case's row
constexpr int kVerdictColumn = 10;  // of a case's row: from 55 W to the page's 75
constexpr int kVerdictWidths = 20;
constexpr int kGoverningCaseColumn = 3;  // of a governing line: label, depth, value, case, observation

int Widths(const ReportMetrics& m, int count) {
    return m.ColumnWidth * count / 12;
}

int CaseColumnX(const ReportMetrics& m, int column) {
    return m.LeftMargin + (column == 0 ? 0 : Widths(m, 10 + 5 * (column - 1)));
}

int GoverningColumnX(const ReportMetrics& m, int column) {
    return m.LeftMargin + (column == 0 ? 0 : m.FirstColumnWidth + Widths(m, 10 * (column - 1)));
}

// The text, shortened with "…" when it is wider than `room` as the paper prints it.
QString FitToColumn(const QString& text, int room, const std::function<int(const QString&)>& width) {
    if (!width || width(text) <= room) {
        return text;
    }
    const QString ellipsis = QStringLiteral("…");
    QString shortened = text;
    while (!shortened.isEmpty() && width(shortened + ellipsis) > room) {
        shortened.chop(1);
    }
    return shortened.trimmed() + ellipsis;
}

// A verdict that lists several checks, broken after its commas and semicolons into lines no wider than
// `room`, so every check it names stays on the paper; a part wider than the room alone is kept whole.
QStringList WrapVerdict(const QString& verdict, int room, const std::function<int(const QString&)>& width) {
    if (!width || width(verdict) <= room) {
        return {verdict};
    }
    QStringList lines;
    QString line;
    qsizetype start = 0;
    while (start < verdict.size()) {
        qsizetype end = start;
        while (end < verdict.size() && verdict[end] != QLatin1Char(',') && verdict[end] != QLatin1Char(';')) {
            ++end;
        }
        const QString part = verdict.mid(start, end < verdict.size() ? end - start + 1 : end - start);
        const QString joined = line.isEmpty() ? part.trimmed() : line + QLatin1Char(' ') + part.trimmed();
        if (!line.isEmpty() && width(joined) > room) {
            lines.append(line);
            line = part.trimmed();
        } else {
            line = joined;
        }
        start = end + 1;
    }
    if (!line.isEmpty()) {
        lines.append(line);
    }
    return lines;
}

struct Position {
    const ReportMetrics& metrics;
    int pageHeight;
    int page;
    std::vector<ReportLine>& lines;
    int y = 0;

    void startPage() {
        ++page;
        y = metrics.TopMargin + metrics.LineHeight;
    }
    // `nameColumn` holds a case's name, the one text of the row that may be longer than its column:
    // the numbers' leading blanks may reach into the column before them, a name may not.
    template <typename Row, typename ColumnX>
    void printRow(const Row& row, ColumnX columnX, int nameColumn = -1) {
        // A blank the width of a twelfth of a column between a name and the next column.
        const int gap = metrics.ColumnWidth / 12;
        for (int column = 0; column < int(row.size()); ++column) {
            if (row[column].isEmpty()) {
                continue;
            }
            const int x = columnX(metrics, column);
            QString text = row[column];
            if (column == nameColumn && column + 1 < int(row.size())) {
                text = FitToColumn(text, columnX(metrics, column + 1) - x - gap, metrics.textWidth);
            }
            lines.push_back({page, x, y, text});
        }
        y += metrics.LineHeight;
    }
    void printLine(const QString& text) {
        printRow(std::array<QString, 1>{text}, [](const ReportMetrics& m, int) { return m.LeftMargin; });
    }
    // The report's rule: tested after every row, strict, so a row ending on the bottom margin stays.
    bool pastBottom() const { return y > pageHeight - metrics.BottomMargin; }
};

}  // namespace

int LayOutCasesPage(const ReportMetrics& metrics, int pageHeight, const CasesPageTexts& texts, int page,
                    std::vector<ReportLine>& lines) {
    if (texts.rows.empty()) {
        return page;
    }
    Position at{metrics, pageHeight, page, lines};
    auto caseHeader = [&] {
        for (const CaseRowTexts& row : texts.header) {
            at.printRow(row, CaseColumnX);
        }
    };

    at.startPage();
    at.printLine(texts.title);
    at.printLine(texts.reportCase);
    at.y += metrics.LineHeight;
    caseHeader();
    // A page is turned only for a row that follows: no page ends up holding a header alone.
    for (std::size_t i = 0; i < texts.rows.size(); ++i) {
        CaseRowTexts row = texts.rows[i];
        const QStringList verdict =
            WrapVerdict(row[kVerdictColumn], Widths(metrics, kVerdictWidths), metrics.textWidth);
        row[kVerdictColumn] = verdict.value(0);
        at.printRow(row, CaseColumnX, kCaseNameColumn);
        for (qsizetype k = 1; k < verdict.size(); ++k) {
            CaseRowTexts more;
            more[kVerdictColumn] = verdict[k];
            at.printRow(more, CaseColumnX);
        }
        if (at.pastBottom() && i + 1 < texts.rows.size()) {
            at.startPage();
            caseHeader();
        }
    }

    at.y += metrics.LineHeight;
    // The title, the header and the first row go together: a title at the foot of a page with its values
    // overleaf is easily missed.
    if (at.y + 2 * metrics.LineHeight > pageHeight - metrics.BottomMargin) {
        at.startPage();
    }
    at.printLine(texts.envelopeTitle);
    at.printRow(texts.envelopeHeader, GoverningColumnX);
    for (std::size_t i = 0; i < texts.governing.size(); ++i) {
        at.printRow(texts.governing[i], GoverningColumnX, kGoverningCaseColumn);
        if (at.pastBottom() && i + 1 < texts.governing.size()) {
            at.startPage();
            at.printRow(texts.envelopeHeader, GoverningColumnX);
        }
    }
    return at.page;
}
