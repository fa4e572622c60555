/*
 * Takes the excess off one pixel at a time: widths 100 and 60 with 120 available end at 60 and 60.
 */
#include "building_window/column_widths.h"

#include <numeric>

void ShrinkWidestFirst(std::vector<int>& widths, const std::vector<int>& least, int available) {
    for (int excess = std::accumulate(widths.begin(), widths.end(), 0) - available; excess > 0; --excess) {
        int* widest = nullptr;
        for (std::size_t c = 0; c < widths.size() && c < least.size(); ++c) {
            // A strict comparison, so of equal columns the leftmost gives way first.
            if (widths[c] > least[c] && (widest == nullptr || widths[c] > *widest)) {
                widest = &widths[c];
            }
        }
        if (widest == nullptr) {
            return;
        }
        --*widest;
    }
}
