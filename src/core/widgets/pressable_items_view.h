#pragma once
// The pointer and the keyboard over a view that paints many pressable items itself (a floor of
// room tiles, the rooms to clean, a month's days): hover and press item by item, the keyboard
// walking the items (Tab through a floor's tiles before it goes on past the view; the arrows
// inside a list or a month, which is one Tab stop), Space or Enter pressing the one the keyboard
// is on, and screen readers told where the focus went.

#include "core/layout/focus_order.h"
#include "core/widgets/controls/painted_control.h"

#include <QWidget>

#include <optional>

class PressableItemsView : public QWidget, public ItemFocus {
public:
    enum class ItemKeys { Tab, Arrows };

    bool tabWalksItems() const override { return keys == ItemKeys::Tab; }
    bool stepFocus(bool next) override;
    QRect focusedRect() const override;

protected:
    explicit PressableItemsView(QWidget *parent, ItemKeys keys = ItemKeys::Tab);

    virtual int pressableCount() const = 0;
    // In the view's own coordinates.
    virtual QRect pressablePlace(int index) const = 0;
    // A click, Space or Enter on the item.
    virtual void pressPressable(int index) = 0;
    // The pointer went down on the item, or came up.
    virtual void pressableDown(int index, bool down);
    // The item as screen readers count the view's children.
    virtual int accessibleIndexOf(int index) const { return index; }
    virtual Qt::CursorShape cursorOver(int) const { return Qt::PointingHandCursor; }
    // The item under `point`; a view whose items stand in a known order may find it without
    // walking them all.
    virtual std::optional<int> pressableAt(const QPoint &point) const;

    PressLook pressLook(int index) const;
    // The item the keyboard is on, while the view has focus.
    std::optional<int> keyboardItem() const;
    // Moves the keyboard to the item at `index` without a word to screen readers: the items changed
    // under it, and what it was on now stands there.
    void keepKeyboardOn(int index);

    bool event(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void hover(std::optional<int> index);
    void focusItem(int index);
    void tellFocusedItem();

    ItemKeys keys;
    std::optional<int> hovered;
    std::optional<int> down;
    int focused = 0;
    bool keyboardFocus = false;
};
