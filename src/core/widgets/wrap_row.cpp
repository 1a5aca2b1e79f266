/*
 * Lays items out in runs that wrap at the available width. One routine does the wrapping both for
 * measuring and for placing, so the height reported for a width matches the geometry set later. It
 * first groups the items into runs, then walks the runs to align them across and down. Empty
 * items, such as hidden widgets, are passed over and take no gap.
 */
#include "core/widgets/wrap_row.h"

#include <QWidget>

#include <algorithm>

namespace {

struct Placed {
    QLayoutItem *item;
    int width;
    int height;
};

int heightAt(const QLayoutItem *item, int width)
{
    return item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
}

} // namespace

WrapRow::WrapRow(Align align, int gap, QWidget *parent)
    : QLayout(parent)
    , align(align)
    , gap(gap)
    , runGap(gap)
{
    setContentsMargins(0, 0, 0, 0);
}

// QLayout leaves its items to the subclass, so they are deleted here; their widgets belong to the
// parent widget.
WrapRow::~WrapRow()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void WrapRow::addItem(QLayoutItem *item)
{
    items.append(item);
    invalidate();
}

QLayoutItem *WrapRow::takeAt(int index)
{
    if (index < 0 || index >= items.size())
        return nullptr;
    QLayoutItem *item = items.takeAt(index);
    invalidate();
    return item;
}

int WrapRow::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    return arrange(QRect(0, 0, width, 0).marginsRemoved(m), false) + m.top() + m.bottom();
}

QSize WrapRow::sizeHint() const
{
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const QLayoutItem *item : items) {
        if (item->isEmpty())
            continue;
        // The gap is added before each shown item except the first.
        width += item->sizeHint().width() + (shown++ ? gap : 0);
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return QSize(width, height).grownBy(m);
}

// The widest item and the tallest one; the height at a given width comes from heightForWidth.
// The height of every item stacked would be a floor the row keeps even where it fits on one run.
QSize WrapRow::minimumSize() const
{
    QSize least;
    for (const QLayoutItem *item : items)
        if (!item->isEmpty())
            least = least.expandedTo(item->minimumSize());
    return least.grownBy(contentsMargins());
}

void WrapRow::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect.marginsRemoved(contentsMargins()), true);
}

int WrapRow::arrange(const QRect &rect, bool apply) const
{
    const int room = std::max(1, rect.width());
    QList<QList<Placed>> rows;
    int used = 0;
    for (QLayoutItem *item : items) {
        if (item->isEmpty())
            continue;
        // The lower bound is cut to the room as well, because `std::clamp` needs its bounds in
        // order. An item whose minimum is wider than the run gets the run's width.
        const int width = std::clamp(item->sizeHint().width(), std::min(item->minimumSize().width(), room), room);
        // A new run starts at minus one gap, so its first item adds only its own width. With room
        // 100 and gap 10, items of 40, 40 and 30 bring `used` to 40, then 90; the third would need
        // 130 and wraps.
        if (rows.isEmpty() || used + gap + width > room) {
            rows.append(QList<Placed>());
            used = -gap;
        }
        rows.last().append({ item, width, heightAt(item, width) });
        used += gap + width;
    }
    int y = rect.top();
    for (int r = 0; r < rows.size(); ++r) {
        const QList<Placed> &row = rows[r];
        int total = -gap;
        int tallest = 0;
        for (const Placed &p : row) {
            total += p.width + gap;
            tallest = std::max(tallest, p.height);
        }
        const int spare = std::max(0, room - total);
        int x = rect.left();
        if (align == Align::End || (align == Align::Spread && row.size() == 1 && r > 0))
            x += spare;
        const bool spread = align == Align::Spread && row.size() > 1;
        for (int i = 0; i < row.size(); ++i) {
            const Placed &p = row[i];
            const int down = vertical & Qt::AlignBottom ? tallest - p.height
                : vertical & Qt::AlignTop                ? 0
                                                         : (tallest - p.height) / 2;
            // Three items with 20 to spare shift by 0, 10 and 20. Multiplying before dividing
            // brings the last item exactly to the run's end.
            const int shift = spread ? spare * i / int(row.size() - 1) : 0;
            if (apply)
                p.item->setGeometry(QRect(x + shift, y + down, p.width, p.height));
            x += p.width + gap;
        }
        y += tallest + (r + 1 < rows.size() ? runGap : 0);
    }
    return y - rect.top();
}
