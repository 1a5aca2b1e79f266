#pragma once
// A widget as assistive technology sees it.

#include "core/widgets/painted_items.h"

#include <QAccessible>
#include <QWidget>

inline QAccessibleInterface *accessible(QWidget *widget) { return QAccessible::queryAccessibleInterface(widget); }

// Where the item keyed `key` stands among what a painted view lists to screen readers; -1 when
// the view has no such item.
inline qsizetype indexOf(const PaintedItems *view, const QString &key)
{
    const QList<PaintedItem> items = view->paintedItems();
    for (qsizetype index = 0; index < items.size(); ++index)
        if (items.at(index).key == key)
            return index;
    return -1;
}

// The item keyed `key`; an empty one when the view has none.
inline PaintedItem itemOf(const PaintedItems *view, const QString &key)
{
    const qsizetype index = indexOf(view, key);
    return index < 0 ? PaintedItem {} : view->paintedItems().at(index);
}
