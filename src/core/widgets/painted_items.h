#pragma once
// What screen readers see of a view that paints many items itself (the rooms tape, the bookings
// list): the view as a group with a child for every item it lists, each with its role and name,
// and a press for those that take a tap.

#include <QAccessible>
#include <QList>
#include <QRect>
#include <QString>

// One thing such a view draws, as screen readers and tests see it.
struct PaintedItem {
    QString key;
    // In the view's own coordinates.
    QRect rect;
    QAccessible::Role role = QAccessible::StaticText;
    QString name;
    bool pressable = false;
    // An item that can be picked, and is, as screen readers hear it.
    bool selectable = false;
    bool selected = false;
    // An item that opens something beneath it, and has.
    bool expandable = false;
    bool expanded = false;
};

// Mixed into the QWidget that paints the items.
class PaintedItems {
public:
    virtual ~PaintedItems() = default;
    // Rises whenever the items may have changed; the language is watched besides.
    virtual int itemsStamp() const = 0;
    virtual QList<PaintedItem> paintedItems() const = 0;
    virtual void pressItem(const QString &key) = 0;
    // The group's own name.
    virtual QString itemsName() const = 0;
    // The item the keyboard is on while the view has focus; none in views the keyboard passes.
    virtual QString focusedItem() const { return {}; }
};

// Once for the program, before the first such view is shown.
void installPaintedItemsAccessible();
