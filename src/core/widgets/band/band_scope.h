#pragma once
// How the band's views find each other: the nearest view of a kind above a view, looked up again
// whenever it is needed, so a page moved under another band finds the new one.

#include <QWidget>

template <typename View>
View *nearestAbove(const QWidget *view)
{
    for (QWidget *above = view ? view->parentWidget() : nullptr; above; above = above->parentWidget())
        if (auto *found = qobject_cast<View *>(above))
            return found;
    return nullptr;
}
