#pragma once
// The printed report made without the windows: its texts computed from a project and its solution as
// the results window would show them after "Exibir Valores", and its lines as plain text.

#include <QStringList>

#include <cstdint>

#include "document/report/report_layout.h"
#include "engine/caisson.h"

// Lines 1 to 25 name the inputs by the data window's label captions and show the project's texts as
// typed (line 22 and 23 of the project: the section count and the allowable stress). Throws
// ArithmeticFailure when a cell cannot be computed, as the results window would fail to fill it. `kind`
// is the printed case's.
ReportTexts ComputeReportTexts(const QStringList& projectTexts, const CaissonState& state,
                               std::uint16_t sectionCount, Extended tadm, unsigned scanSteps,
                               CaseKind kind = CaseKind::Service);

// The report as text: the lines of the paper layout in order, one text line per printed line, blank
// lines where the paper leaves one, on a single endless page. Each printed column starts where the paper
// puts it (in widths of "W") or further right, just far enough that every text is followed by a blank,
// so the columns line up in a fixed-width font.
QStringList ReportTextLines(const ReportTexts& texts);
