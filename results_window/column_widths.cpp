/*
 * Computes the widths in up to three steps: full widths if they fit, least widths if even those
 * fill or exceed the room, otherwise a proportional cut followed by a pass for the pixels lost to
 * rounding.
 */
#include "results_window/column_widths.h"

#include <algorithm>
#include <numeric>

std::vector<int> ShareColumnWidths(std::span<const int> needed, std::span<const int> least, int room,
                                   int spare) {
    std::vector<int> widths(needed.begin(), needed.end());
    const long long total = std::accumulate(widths.begin(), widths.end(), 0LL);
    if (total <= room) {
        if (spare >= 0 && spare < int(widths.size())) {
            widths[std::size_t(spare)] += int(room - total);
        }
        return widths;
    }
    std::vector<int> give(widths.size());
    for (std::size_t i = 0; i < widths.size(); ++i) {
        // A least width above the needed one counts as nothing to give, so no column grows here.
        give[i] = std::max(0, needed[i] - std::min(least[i], needed[i]));
    }
    const long long canGive = std::accumulate(give.begin(), give.end(), 0LL);
    const long long missing = total - room;
    if (canGive <= missing) {
        for (std::size_t i = 0; i < widths.size(); ++i) {
            widths[i] -= give[i];
        }
        return widths;
    }
    long long taken = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        // Needed 100, 60, 40 and least 50, 60, 20 in a room of 170: 30 are missing, the shares are
        // 21, 0 and 8, and the loop below takes the last pixel from the first column, giving 78,
        // 60, 32.
        const int share = int(missing * give[i] / canGive);  // truncated: never more than its part
        widths[i] -= share;
        give[i] -= share;
        taken += share;
    }
    // What truncation left over, a pixel at a time from the columns that still can give.
    for (std::size_t i = 0; taken < missing; i = (i + 1) % widths.size()) {
        if (give[i] > 0) {
            --widths[i];
            --give[i];
            ++taken;
        }
    }
    return widths;
}
