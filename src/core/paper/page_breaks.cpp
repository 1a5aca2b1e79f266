/*
 * Splits rows into consecutive ranges by estimated heights, then corrects those ranges against
 * real layouts and describes each as a slice.
 */
#include "page_breaks.h"

namespace Paper {

QList<RowRange> pageBreaks(double firstTop, double nextTop, const QList<double> &heights, double bottom,
    double tailHeight)
{
    const int rows = int(heights.size());
    QList<RowRange> pages;
    int start = 0;
    double y = firstTop;
    for (int i = 0; i < rows; ++i) {
        // With firstTop 20, bottom 100 and three rows of 40, two rows reach exactly 100 and stay;
        // the third starts a page. `i > start` keeps an oversized row from leaving an empty range
        // before it.
        if (y + heights[i] > bottom && i > start) {
            pages.append({ start, i });
            start = i;
            y = nextTop;
        }
        y += heights[i];
    }
    if (y + tailHeight > bottom && rows - start > 1) {
        pages.append({ start, rows - 1 });
        start = rows - 1;
    }
    pages.append({ start, rows });
    return pages;
}

QList<RowRange> settleBreaks(QList<RowRange> pages, double pageHeight,
    const std::function<double(const QList<RowRange> &, int)> &heightOf, int from)
{
    // The size is read again each round, so a page appended here is checked too.
    for (int i = from; i < pages.size(); ++i) {
        while (pages[i].to - pages[i].from > 1 && heightOf(pages, i) > pageHeight) {
            --pages[i].to;
            if (i + 1 == pages.size())
                pages.append({ pages[i].to, pages[i].to + 1 });
            else
                pages[i + 1].from = pages[i].to;
        }
    }
    return pages;
}

PaperSlice pageSlice(const QList<RowRange> &pages, int index)
{
    const int count = int(pages.size());
    return { .withHead = index == 0, .withTail = index == count - 1, .from = pages[index].from, .to = pages[index].to,
        .page = index + 1, .pages = count };
}

} // namespace Paper
