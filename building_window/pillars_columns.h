#pragma once
// The "Pilares" table's columns fitted to its width.

class QTableView;

// Each column as wide as its texts (the headings on two lines); where that is wider than the table, the
// texts at the right (the governing case, the verdict and the shaft's tension) give up room, the widest
// first, cut with "…" and whole in their tips, down to their headings' widths. Below that, the table
// scrolls sideways.
void FitPillarColumns(QTableView& table);
