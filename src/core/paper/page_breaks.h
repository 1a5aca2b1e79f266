#pragma once
// Where the pages of a table-shaped document break, in logical pixels: rows fill a page while they
// stay above `bottom`, a row is never split, every page holds at least one row, and a last page
// whose rows leave no room for the tail gives its last row to a page of its own with the tail.

#include "paper_slice.h"

#include <QList>

#include <functional>

namespace Paper {

// Rows `from` to before `to`.
struct RowRange {
    int from = 0;
    int to = 0;
    bool operator==(const RowRange &) const = default;
};

// `firstTop`: where rows start on the first page; `nextTop`: on later pages; `bottom`: the lowest
// point rows and the tail may reach; `tailHeight`: what follows the last row. No rows give (0, 0).
QList<RowRange> pageBreaks(double firstTop, double nextTop, const QList<double> &heights, double bottom,
    double tailHeight);

// The pages checked as they will print, first to last: while a page holding more than one row is
// taller than `pageHeight`, its last row moves to the start of the next page (a new last page
// when it was the last) and the page is checked again. `heightOf(pages, index)` lays page `index`
// of `pages` out and gives its height; it sees the number of pages grow. The pages before `from`
// are taken as checked already.
QList<RowRange> settleBreaks(QList<RowRange> pages, double pageHeight,
    const std::function<double(const QList<RowRange> &, int)> &heightOf, int from = 0);

// Page `index` of `pages` as it prints: the head on the first, the tail on the last, its rows and
// its number of how many.
PaperSlice pageSlice(const QList<RowRange> &pages, int index);

} // namespace Paper
