/*
 * Flows child items over as many runs as the width needs. One routine, arrange, does both jobs:
 * heightForWidth calls it to measure and setGeometry calls it to place, so the height a parent
 * reserves matches what the items fill. Items that report themselves empty take neither room nor
 * gap in the sizes and in the flow.
 */
#include "wrap_flow.h"

#include <QWidget>

#include <algorithm>

WrapFlow::WrapFlow(int gap, int runGap, QWidget *parent)
    : QLayout(parent)
    , gap(gap)
    , runGap(runGap)
{
    setContentsMargins(0, 0, 0, 0);
}

WrapFlow::~WrapFlow()
{
    // The layout owns its items, so they are freed here; takeAt returning null on an empty list
    // ends the loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void WrapFlow::addItem(QLayoutItem *item)
{
    items << item;
    invalidate();
}

QLayoutItem *WrapFlow::takeAt(int index)
{
    if (index < 0 || index >= items.size())
        return nullptr;
    QLayoutItem *item = items.takeAt(index);
    invalidate();
    return item;
}

// With gap 8 and a width of 100, items 40, 50 and 30 wide give a first run of 40 + 8 + 50 = 98,
// and the third starts a new run.
int WrapFlow::arrange(const QRect &area, bool place) const
{
    int x = area.left();
    int top = area.top();
    int runHeight = 0;
    bool first = true;
    for (QLayoutItem *item : items) {
        if (item->isEmpty())
            continue;
        const QSize wanted = item->sizeHint();
        // Narrowed to the area, but not below the item's own minimum width, so such an item may
        // stick out.
        const int width = std::min(wanted.width(), std::max(area.width(), item->minimumSize().width()));
        // QRect::right() is the last pixel inside, hence the + 1. The first item never wraps,
        // which avoids an empty run on top.
        if (!first && x + gap + width > area.right() + 1) {
            x = area.left();
            top += runHeight + runGap;
            runHeight = 0;
        } else if (!first) {
            x += gap;
        }
        const int height = item->hasHeightForWidth() ? item->heightForWidth(width) : wanted.height();
        if (place)
            item->setGeometry(QRect(x, top, width, height));
        x += width;
        runHeight = std::max(runHeight, height);
        first = false;
    }
    return first ? 0 : top + runHeight - area.top();
}

int WrapFlow::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    return arrange(QRect(0, 0, width - m.left() - m.right(), 0), false) + m.top() + m.bottom();
}

QSize WrapFlow::sizeHint() const
{
    const QMargins m = contentsMargins();
    int width = 0;
    int height = 0;
    bool first = true;
    for (QLayoutItem *item : items) {
        if (item->isEmpty())
            continue;
        const QSize wanted = item->sizeHint();
        width += wanted.width() + (first ? 0 : gap);
        height = std::max(height, wanted.height());
        first = false;
    }
    return { width + m.left() + m.right(), height + m.top() + m.bottom() };
}

QSize WrapFlow::minimumSize() const
{
    // The height of one run: the height at a width comes from heightForWidth.
    QSize least;
    for (QLayoutItem *item : items)
        if (!item->isEmpty())
            least = least.expandedTo(QSize(item->minimumSize().width(), item->sizeHint().height()));
    const QMargins m = contentsMargins();
    return least + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void WrapFlow::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect.marginsRemoved(contentsMargins()), true);
}
