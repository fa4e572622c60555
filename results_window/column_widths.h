#pragma once
// How the columns of a table share the table's width, so that no column is pushed out of sight: every
// column as wide as its texts need while they all fit; when they do not, the columns that may narrow
// (wrapping or shortening their texts, down to their least) give up what is missing in proportion to
// what each can give. Room to spare goes to one column.

#include <span>
#include <vector>

// `needed` and `least` hold one width per column (least ≤ needed where a column may narrow, equal where
// it may not); `room` is the table's width; `spare` the column that takes what is left over. When even
// the least widths do not fit, the table gets them and scrolls.
std::vector<int> ShareColumnWidths(std::span<const int> needed, std::span<const int> least, int room,
                                   int spare);
