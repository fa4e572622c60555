#pragma once
// The "Quadro de tubulões" sheet on screen, fitted to its width: the tables share the sheet's columns,
// each column as wide as its figures and its headings' least widths (the headings broken into lines over
// it); a text that is no figure gives up room, the widest first, cut with "…" and whole in its tip; a
// table of a label and a value runs its labels over as many columns as they need; the notes break into
// lines across the sheet. Below the figures' widths the sheet scrolls sideways.

#include <vector>

#include "building_window/schedule_sheet.h"

class QTableWidget;

void ShowScheduleSheet(QTableWidget& sheet, const std::vector<SheetRow>& rows);
// Again after the sheet's width changed.
void FitScheduleSheet(QTableWidget& sheet);
