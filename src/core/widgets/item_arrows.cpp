#include "item_arrows.h"

#include <QKeyEvent>

#include <cstdlib>
#include <limits>

namespace {

// Of the items standing above (or below) `from`, the nearest row's item nearest across, or the
// item nearest `reach` away when a page is asked. Rows laid edge to edge may share a pixel, so an
// item is beyond when its middle is.
std::optional<int> itemVertically(int current, const ItemPlaces &items, bool down, int reach)
{
    const QRect from = items.place(current);
    const int aimY = down ? from.center().y() + reach : from.center().y() - reach;
    std::optional<int> best;
    long long bestRow = std::numeric_limits<long long>::max();
    int bestAcross = std::numeric_limits<int>::max();
    for (int i = 0; i < items.count; ++i) {
        const QRect at = items.place(i);
        const bool beyond = down ? at.center().y() > from.bottom() : at.center().y() < from.top();
        if (!beyond)
            continue;
        const long long row = reach > 0 ? std::abs(at.center().y() - aimY) : std::abs(at.center().y() - from.center().y());
        const int across = std::abs(at.center().x() - from.center().x());
        if (row < bestRow || (row == bestRow && across < bestAcross)) {
            best = i;
            bestRow = row;
            bestAcross = across;
        }
    }
    return best;
}

} // namespace

std::optional<int> itemAfterKey(const QKeyEvent &key, int current, const ItemPlaces &items, int pageHeight)
{
    if (items.count == 0 || key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    const int last = items.count - 1;
    const int from = std::clamp(current, 0, last);
    std::optional<int> to;
    switch (key.key()) {
    case Qt::Key_Left:
        to = from - 1;
        break;
    case Qt::Key_Right:
        to = from + 1;
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        to = itemVertically(from, items, key.key() == Qt::Key_Down, 0);
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        to = itemVertically(from, items, key.key() == Qt::Key_PageDown, pageHeight);
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = last;
        break;
    default:
        break;
    }
    if (!to || *to < 0 || *to > last || *to == current)
        return std::nullopt;
    return to;
}
