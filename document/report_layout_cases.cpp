#include "document/report_layout_cases.h"

#include <array>
#include <cstddef>

namespace {

// The cases' table is wide: the name takes a column of the report, each number half of one (a number of
// the report's pattern is nine characters, well within), and the verdict starts where the envelope's
// observations do, so the page is no wider than the notable values.
int CaseColumnX(const ReportMetrics& m, int column) {
    return m.LeftMargin + (column == 0 ? 0 : m.ColumnWidth + (column - 1) * (m.ColumnWidth / 2));
}

// The envelope's columns are the notable values' with the case between the value and the observation.
int GoverningColumnX(const ReportMetrics& m, int column) {
    return m.LeftMargin + (column == 0 ? 0 : m.FirstColumnWidth + (column - 1) * m.ColumnWidth);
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
    template <typename Row, typename ColumnX>
    void printRow(const Row& row, ColumnX columnX) {
        for (int column = 0; column < int(row.size()); ++column) {
            if (!row[column].isEmpty()) {
                lines.push_back({page, columnX(metrics, column), y, row[column]});
            }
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
        at.printRow(texts.rows[i], CaseColumnX);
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
        at.printRow(texts.governing[i], GoverningColumnX);
        if (at.pastBottom() && i + 1 < texts.governing.size()) {
            at.startPage();
            at.printRow(texts.envelopeHeader, GoverningColumnX);
        }
    }
    return at.page;
}
