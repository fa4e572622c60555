#pragma once
// Columns fitted to a table's width: each as wide as its texts, the widest giving up room first.

#include <vector>

// Narrows the widest column that is wider than its least, a pixel at a time, so that none is cut far more
// than the rest, until the columns take no more than `available`, or every one is at its least (then
// the table scrolls sideways).
void ShrinkWidestFirst(std::vector<int>& widths, const std::vector<int>& least, int available);
