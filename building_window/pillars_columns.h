#pragma once
// The "Pilares" table's columns fitted to its width.

class PillarsModel;
class QTableView;

// Each column as wide as its texts and its heading on one line; where that is wider than the table, the
// widest columns give up room first: a heading breaks into lines over its column (at blanks, after a "/",
// inside a long word with its hyphen), and the texts at the right (the governing case, the verdict and
// the shaft's tension) are cut with "…" and whole in their tips, down to their headings' least widths; a
// number is never cut. Below that, the table scrolls sideways.
void FitPillarColumns(QTableView& table, PillarsModel& model);
