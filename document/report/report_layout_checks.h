#pragma once
// The design checks on paper, after the notable values: a title, the table's header, then one row per
// check (what is checked, value, limit, verdict) with what would pass on a line of its own beneath it.
// The page-break rules are the report's: tested after every row, strict; the header is repeated on a page
// the table runs onto, and the title never stands at the foot of a page without its header and first row.

#include <vector>

#include "document/report/report_layout.h"

extern const QString kChecksTitle;

// Where the block goes: the page and the top of the next line, both moved past the block. Appends
// nothing when there are no rows.
void LayOutChecks(const ReportMetrics& metrics, int pageHeight, const std::vector<CheckRowTexts>& rows,
                  int& page, int& y, std::vector<ReportLine>& lines);
