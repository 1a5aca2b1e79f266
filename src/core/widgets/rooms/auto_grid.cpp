/*
 * Lays children out row by row in equal columns. One pass, arrange, both measures and places, so
 * the height given by heightForWidth and the geometry set afterwards come from the same
 * arithmetic. The column count follows from the width through columnsAt, and empty items take up
 * no cell. Heights are cached per width, so a change to the items, the gap or the column count has
 * to go through invalidate, which drops them.
 */
#include "auto_grid.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

AutoGrid::AutoGrid(qreal minCellWidth, int gap, std::optional<int> columns, QWidget *parent)
    : QLayout(parent)
    , minCellWidth(minCellWidth)
    , gap(gap)
    , columns(columns)
{
    setContentsMargins(0, 0, 0, 0);
}

AutoGrid::~AutoGrid()
{
    // The layout owns its items. takeAt gives nullptr once the list is empty, which ends the loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

int AutoGrid::columnsFor(qreal width, qreal minCellWidth, qreal gap, std::optional<int> columns)
{
    if (columns)
        return std::max(1, *columns);
    // n cells take n * minCellWidth + (n - 1) * gap; one extra gap on the width makes that n equal
    // shares. Width 320 with cells of 100 and a gap of 10 gives 330 / 110 = 3.
    const int fit = int(std::floor((width + gap) / (minCellWidth + gap)));
    return std::clamp(fit, 1, maxColumns);
}

qreal AutoGrid::cellWidthFor(qreal width, int columns, qreal gap) { return (width - (columns - 1) * gap) / columns; }

std::pair<int, int> AutoGrid::columnEdges(int column, qreal cell, int gap)
{
    // Cells can differ by a pixel, so a width must be taken from the edges, not from `cell`: with
    // cell 33.4 and gap 5, column 0 runs 0 to 33 and column 1 runs 38 to 72.
    return { int(std::lround(column * (cell + gap))), int(std::lround(column * (cell + gap) + cell)) };
}

void AutoGrid::setColumns(std::optional<int> count)
{
    if (count == columns)
        return;
    columns = count;
    invalidate();
}

int AutoGrid::columnsAt(int width) const { return columnsFor(width, minCellWidth, gap, columns); }

void AutoGrid::addItem(QLayoutItem *item)
{
    items << item;
    invalidate();
}

QLayoutItem *AutoGrid::takeAt(int index)
{
    if (index < 0 || index >= items.size())
        return nullptr;
    QLayoutItem *item = items.takeAt(index);
    invalidate();
    return item;
}

void AutoGrid::setSpacing(int spacing)
{
    gap = spacing;
    invalidate();
}

int AutoGrid::arrange(const QRect &area, bool place) const
{
    const int n = columnsAt(area.width());
    const qreal cell = cellWidthFor(area.width(), n, gap);
    int top = area.top();
    int rowHeight = 0;
    int column = 0;
    for (QLayoutItem *item : items) {
        if (item->isEmpty())
            continue;
        // The row breaks only when another shown item follows, so a full last row adds no gap
        // below it.
        if (column == n) {
            top += rowHeight + gap;
            rowHeight = 0;
            column = 0;
        }
        const auto [fromLeft, toRight] = columnEdges(column, cell, gap);
        const int left = area.left() + fromLeft;
        const int width = toRight - fromLeft;
        const int height = item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
        if (place)
            item->setGeometry(QRect(left, top, width, height));
        rowHeight = std::max(rowHeight, height);
        ++column;
    }
    return top + rowHeight - area.top();
}

int AutoGrid::heightForWidth(int width) const
{
    if (const std::optional<int> known = measured.find(width))
        return *known;
    const QMargins m = contentsMargins();
    const int height = arrange(QRect(0, 0, width - m.left() - m.right(), 0), false) + m.top() + m.bottom();
    measured.keep(width, height);
    return height;
}

void AutoGrid::invalidate()
{
    measured.clear();
    QLayout::invalidate();
}

QSize AutoGrid::sizeHint() const
{
    const QMargins m = contentsMargins();
    qsizetype shown = 0;
    for (QLayoutItem *item : items)
        shown += item->isEmpty() ? 0 : 1;
    // Without a fixed count the shown items are hinted side by side in one row. At least one
    // column is kept, so an empty grid does not hint a width of minus one gap.
    const int across = std::max(1, int(std::min<qsizetype>(shown, columns.value_or(shown))));
    const int width = int(std::ceil(across * (minCellWidth + gap) - gap)) + m.left() + m.right();
    return { width, heightForWidth(width) };
}

QSize AutoGrid::minimumSize() const
{
    QSize least;
    for (QLayoutItem *item : items)
        least = least.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return least + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void AutoGrid::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect.marginsRemoved(contentsMargins()), true);
}
