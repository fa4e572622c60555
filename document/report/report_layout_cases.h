#pragma once
// The load cases' page on paper: it starts a page of its own after the report, repeats its table's
// header on every page the table runs onto, and never leaves the envelope's title and header alone at the
// foot of a page.

#include <vector>

#include "document/report/report_layout.h"

// Appends the page's lines from the page after `page` on, and returns the last page used; with no case
// rows, appends nothing and returns `page`.
int LayOutCasesPage(const ReportMetrics& metrics, int pageHeight, const CasesPageTexts& texts, int page,
                    std::vector<ReportLine>& lines);
