#pragma once
// The printed report laid out on paper, without a printer: from the size of "W" in the canvas font, the
// page height and the texts the two windows show, every text that goes on paper with its page and the
// top-left corner where it starts, in printer dots. The printing code only draws what this returns.

#include <QSize>
#include <QString>

#include <array>
#include <functional>
#include <vector>

#include "document/report/check_texts.h"
#include "document/report/report_texts_cases.h"
#include "document/report/result_cells.h"  // the sizes of the two tables
#include "engine/caisson.h"

constexpr int kReportHeaderLines = 25;  // identification, inputs, the notable-values title

// Lengths of the report, in printer dots.
struct ReportMetrics {
    int TopMargin = 40;
    int LeftMargin = 40;
    int BottomMargin = 40;
    int LineHeight = 0;
    int ColumnWidth = 0;
    int FirstColumnWidth = 0;  // first column of the notable-values table only
    // The width of a text as the paper prints it. When known, the cases' page shortens a text longer
    // than its column (a case's name) with "…", so it never runs into the column beside it.
    std::function<int(const QString&)> textWidth;
};

// The margins, and the line height and column widths derived from the width and height of "W" as the
// printer's canvas measures it in the font it holds when the report starts.
ReportMetrics SetReportMetrics(QSize sizeOfW);

// One row of each table as the report prints it: every cell a text, an empty one printing nothing.
using ReportNotableRow = std::array<QString, kNotableColumns>;
using ReportSectionRow = std::array<QString, kSectionColumns>;

struct ReportTexts {
    std::array<QString, kReportHeaderLines> header;      // lines 1 to 25
    std::array<ReportNotableRow, kNotableRows> notable;  // grid rows 0 to 14
    std::vector<CheckRowTexts> checks;                   // the printed case's; none prints no block
    std::vector<ReportSectionRow> sections;              // grid rows 1 to SectionCount + 1
    QString volume;                                      // the closing line
    CasesPageTexts casesPage;                            // with more than one load case, the page after
};

struct ReportLine {
    int page;  // from 1
    int x;
    int y;  // top of the text
    QString text;
    bool operator==(const ReportLine&) const = default;
};

struct ReportLayout {
    std::vector<ReportLine> lines;  // in printing order; empty texts print nothing and are left out
    int pages = 1;
    std::size_t checksBegin = 0, checksEnd = 0;  // the checks' lines among them
};

ReportLayout LayOutReport(const ReportMetrics& metrics, int pageHeight, const ReportTexts& texts);

// Lines 1 to 25. textOf(name) gives a control's text: the caption of a label ("LabelKa") or the text of a
// field ("EditKa"); "EditNumSec" and "EditTadm" are the results window's fields, the rest the data window's.
std::array<QString, kReportHeaderLines> ReportHeaderLines(
    const std::function<QString(const QString&)>& textOf);

QString ReportVolumeLine(Extended volume);
