#include "document/report/report_texts.h"

#include <algorithm>
#include <limits>
#include <map>

#include "document/project/project_fields.h"
#include "document/report/label_captions.h"
#include "document/report/report_layout_cases.h"
#include "document/report/result_cells.h"

ReportTexts ComputeReportTexts(const QStringList& projectTexts, const CaissonState& state,
                               std::uint16_t sectionCount, Extended tadm, unsigned scanSteps, CaseKind kind) {
    ReportTexts texts;
    texts.header = ReportHeaderLines([&projectTexts](const QString& name) -> QString {
        if (name.startsWith(QLatin1String("Label"))) {
            return DataLabelCaption(name);
        }
        for (std::size_t i = 0; i < kProjectFieldNames.size(); ++i) {
            if (name == QLatin1String(kProjectFieldNames[i])) {
                return projectTexts.value(int(i));
            }
        }
        return {};
    });

    const QStringList headings = NotableHeadings();
    for (int column = 0; column < kNotableColumns; ++column) {
        texts.notable[0][column] = headings[column];
    }
    for (int row = 1; row < kNotableRows; ++row) {
        const NotableRow cells = NotableValuesRow(state, row, tadm, scanSteps, kind);
        for (int column = 0; column < kNotableColumns; ++column) {
            texts.notable[row][column] = cells[column].value_or(QString());
        }
    }

    texts.sections.resize(std::size_t(sectionCount) + 1);
    for (unsigned i = 0; i <= sectionCount; ++i) {
        ReportSectionRow& row = texts.sections[i];
        row[0] = SectionIndexText(i);
        std::array<QString, 4> values = SectionValueTexts(state, i, sectionCount);
        std::move(values.begin(), values.end(), row.begin() + 1);
    }
    texts.volume = ReportVolumeLine(state.solution.Volume);
    return texts;
}

namespace {

// Lines laid out on one endless page with "W" one character wide and high, as text: x counts characters
// from the left margin.
QStringList AlignedTextLines(const std::vector<ReportLine>& printed, const ReportMetrics& metrics) {
    if (printed.empty()) {
        return {};
    }

    // Where each paper column starts in characters: no earlier than on paper, and after the longest text
    // that precedes it in any row, plus one blank.
    std::map<int, qsizetype> column;
    for (const ReportLine& line : printed) {
        column.emplace(line.x, line.x - metrics.LeftMargin);
    }
    for (auto& [x, start] : column) {  // in increasing x: every predecessor is already placed
        for (std::size_t i = 1; i < printed.size(); ++i) {
            const ReportLine& previous = printed[i - 1];
            if (printed[i].x == x && printed[i].y == previous.y) {
                start = std::max(start, column[previous.x] + previous.text.size() + 1);
            }
        }
    }

    QStringList lines;
    const int firstY = printed.front().y;
    for (const ReportLine& line : printed) {
        const int index = (line.y - firstY) / metrics.LineHeight;
        while (lines.size() <= index) {
            lines.append(QString());
        }
        QString& text = lines[index];
        const qsizetype start = column[line.x];
        text += QString(std::max<qsizetype>(start - text.size(), text.isEmpty() ? 0 : 1), QLatin1Char(' '));
        text += line.text;
    }
    return lines;
}

}  // namespace

QStringList ReportTextLines(const ReportTexts& texts) {
    // No page ends; the cases' page, which paper starts on a page of its own, follows after a blank line
    // with its columns lined up among themselves, so the report above keeps its own.
    const ReportMetrics metrics = SetReportMetrics(QSize(1, 1));
    const int endless = std::numeric_limits<int>::max() / 2;
    ReportTexts report = texts;
    report.casesPage.rows.clear();
    const ReportLayout layout = LayOutReport(metrics, endless, report);
    // The checks' columns are their own: they line up among themselves, in the lines the tables around
    // them leave blank, and the tables keep the columns they have without them.
    const auto checksBegin = layout.lines.begin() + std::ptrdiff_t(layout.checksBegin);
    const auto checksEnd = layout.lines.begin() + std::ptrdiff_t(layout.checksEnd);
    std::vector<ReportLine> others(layout.lines.begin(), checksBegin);
    others.insert(others.end(), checksEnd, layout.lines.end());
    QStringList lines = AlignedTextLines(others, metrics);
    if (checksBegin != checksEnd) {
        const QStringList checks = AlignedTextLines({checksBegin, checksEnd}, metrics);
        const qsizetype first = (checksBegin->y - others.front().y) / metrics.LineHeight;
        while (lines.size() < first + checks.size()) {
            lines.append(QString());
        }
        for (qsizetype k = 0; k < checks.size(); ++k) {
            lines[first + k] = checks[k];
        }
    }

    std::vector<ReportLine> cases;
    LayOutCasesPage(metrics, endless, texts.casesPage, 0, cases);
    if (cases.empty()) {
        return lines;
    }
    // The cases' table and the envelope line up each on its own: their columns differ.
    auto envelope = cases.end();
    for (auto it = cases.begin(); it != cases.end(); ++it) {
        if (it->x == metrics.LeftMargin && it->text == texts.casesPage.envelopeTitle) {
            envelope = it;  // the last one: a case's name cannot come after it
        }
    }
    lines.append(QString());
    lines += AlignedTextLines({cases.begin(), envelope}, metrics);
    if (envelope != cases.end()) {
        lines.append(QString());
        lines += AlignedTextLines({envelope, cases.end()}, metrics);
    }
    return lines;
}
