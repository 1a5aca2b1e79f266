/*
 * Keeps the hovered, pressed and keyboard item as indices into items that a subclass counts,
 * places and acts on. Mouse and key events are turned into an index, the affected places are
 * repainted, and the subclass reads the result through pressLook() when it paints. The item count
 * may change between events, so a stored index is checked or clamped against it before its place
 * is asked for.
 */
#include "pressable_items_view.h"

#include "core/widgets/accessible_role.h"
#include "core/widgets/item_arrows.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

PressableItemsView::PressableItemsView(QWidget *parent, ItemKeys keys)
    : QWidget(parent)
    , keys(keys)
{
    // Makes Qt send the hover events that event() handles, even with no button held.
    setAttribute(Qt::WA_Hover);
}

// The direction can be ignored: `down` is set or reset before this call, and pressLook() reads it
// at the repaint.
void PressableItemsView::pressableDown(int index, bool) { update(pressablePlace(index)); }

PressLook PressableItemsView::pressLook(int index) const
{
    return { .hovered = hovered == index, .down = down == index, .focusRing = keyboardFocus && keyboardItem() == index };
}

std::optional<int> PressableItemsView::keyboardItem() const
{
    if (!hasFocus() || pressableCount() == 0)
        return std::nullopt;
    // The items may have become fewer: with focused at 9 and 5 items left, this gives 4. The
    // stored index is left as it is.
    return std::min(focused, pressableCount() - 1);
}

void PressableItemsView::keepKeyboardOn(int index)
{
    focused = index;
    // The whole view is repainted because the items may have moved, not just the marked one.
    update();
}

bool PressableItemsView::stepFocus(bool next)
{
    const int to = focused + (next ? 1 : -1);
    // False hands the step back to the caller. With 5 tiles and the keyboard on index 4, a forward
    // step would reach 5, so focusNextPrevChild() lets Qt move on to the next widget.
    if (keys == ItemKeys::Arrows || !hasFocus() || to < 0 || to >= pressableCount())
        return false;
    keyboardFocus = true;
    focusItem(to);
    return true;
}

QRect PressableItemsView::focusedRect() const
{
    return pressableCount() == 0 ? QRect() : pressablePlace(std::min(focused, pressableCount() - 1));
}

bool PressableItemsView::focusNextPrevChild(bool next) { return stepFocus(next) || QWidget::focusNextPrevChild(next); }

std::optional<int> PressableItemsView::pressableAt(const QPoint &point) const
{
    for (int i = 0; i < pressableCount(); ++i)
        if (pressablePlace(i).contains(point))
            return i;
    return std::nullopt;
}

void PressableItemsView::hover(std::optional<int> index)
{
    if (index == hovered)
        return;
    // The item hovered before may be gone by now, while the new index comes fresh from
    // pressableAt().
    if (hovered && *hovered < pressableCount())
        update(pressablePlace(*hovered));
    hovered = index;
    if (hovered)
        update(pressablePlace(*hovered));
    setCursor(hovered ? cursorOver(*hovered) : Qt::ArrowCursor);
}

void PressableItemsView::focusItem(int index)
{
    // The old place is repainted before `focused` changes, or its ring would stay on screen. The
    // index passed in must be a valid one.
    if (focused < pressableCount())
        update(pressablePlace(focused));
    focused = index;
    update(pressablePlace(focused));
    tellFocusedItem();
}

void PressableItemsView::tellFocusedItem()
{
    QAccessibleEvent notice(this, QAccessible::Focus);
    notice.setChild(accessibleIndexOf(focused));
    QAccessible::updateAccessibility(&notice);
}

bool PressableItemsView::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverMove:
        hover(pressableAt(static_cast<QHoverEvent *>(event)->position().toPoint()));
        break;
    case QEvent::HoverLeave:
        hover(std::nullopt);
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void PressableItemsView::mousePressEvent(QMouseEvent *event)
{
    const std::optional<int> index = pressableAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !index) {
        QWidget::mousePressEvent(event);
        return;
    }
    down = index;
    pressableDown(*index, true);
}

void PressableItemsView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!down) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const int pressed = *down;
    // Cleared before the subclass is called, so the item is no longer drawn as held and a rebuilt
    // view starts without a stale press.
    down.reset();
    if (pressed >= pressableCount())
        return;
    pressableDown(pressed, false);
    // Letting go outside the item cancels the press, but the subclass has still been told that the
    // pointer came up.
    if (pressablePlace(pressed).contains(event->position().toPoint()))
        pressPressable(pressed); // last: a press may build the view again
}

void PressableItemsView::keyPressEvent(QKeyEvent *event)
{
    if (pressesByKey(event) && keyboardItem()) {
        pressPressable(*keyboardItem());
        return;
    }
    if (keys == ItemKeys::Arrows && keyboardItem()) {
        const ItemPlaces items { pressableCount(), [this](int index) { return pressablePlace(index); } };
        if (const std::optional<int> to = itemAfterKey(*event, *keyboardItem(), items, height())) {
            // Set here too, since the view may have got its focus by a click, which shows no ring;
            // walking by key brings it out.
            keyboardFocus = true;
            focusItem(*to);
            bringIntoSight(this);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void PressableItemsView::focusInEvent(QFocusEvent *event)
{
    keyboardFocus = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (pressableCount() > 0) {
        // Tab through a floor comes in at its first tile, Shift+Tab at its last; a list or a
        // month keeps the item the keyboard was on.
        int item = std::min(focused, pressableCount() - 1);
        if (keys == ItemKeys::Tab && event->reason() == Qt::TabFocusReason)
            item = 0;
        else if (keys == ItemKeys::Tab && event->reason() == Qt::BacktabFocusReason)
            item = pressableCount() - 1;
        focusItem(item);
        // Told again after the view's own focus news, which Qt sends once this event is handled.
        QMetaObject::invokeMethod(this, [this] {
            // The focus or the items may have changed before the queued call runs. With the view
            // as its context, the call is dropped if the view is destroyed.
            if (hasFocus() && focused < pressableCount())
                tellFocusedItem();
        }, Qt::QueuedConnection);
    }
    QWidget::focusInEvent(event);
}

void PressableItemsView::focusOutEvent(QFocusEvent *event)
{
    keyboardFocus = false;
    // Takes the ring away; `focused` itself is kept, so an Arrows view can come back to the same
    // item.
    if (focused < pressableCount())
        update(pressablePlace(focused));
    QWidget::focusOutEvent(event);
}
