/*
 * Keeps running tops, one more than there are rows, so a height is the difference of two
 * neighbours and a lookup by height is a binary search. Row indexes are valid only up to the count
 * last measured.
 */
#include "row_stack.h"

#include <algorithm>

void RowStack::measure(int count, const std::function<int(int)> &heightOf, const std::function<bool(int)> &tappableAt)
{
    count = std::max(0, count);
    tops.assign(1, 0);
    tops.reserve(size_t(count) + 1);
    taps.clear();
    pressIndex.assign(size_t(count), -1);
    for (int i = 0; i < count; ++i) {
        tops.push_back(tops.back() + heightOf(i));
        if (tappableAt(i)) {
            pressIndex[size_t(i)] = int(taps.size());
            taps.push_back(i);
        }
    }
}

QRect RowStack::rect(int row, int width) const
{
    return { 0, tops[size_t(row)], width, tops[size_t(row) + 1] - tops[size_t(row)] };
}

int RowStack::rowAt(int y) const
{
    // With tops 0, 40, 84, a `y` of 40 finds 84 as the first greater, index 2, so row 1; heights
    // outside the list give the first or last row.
    const auto after = std::upper_bound(tops.begin(), tops.end(), y);
    return std::clamp(int(after - tops.begin()) - 1, 0, std::max(0, count() - 1));
}
