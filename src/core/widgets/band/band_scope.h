#pragma once
// How the band's views nest: each fills itself with one child, and finds the nearest view of a kind
// above it, looked up again whenever it is needed, so a page moved under another band finds the new one.

#include <QVBoxLayout>
#include <QWidget>

// Lays `child` over the whole of `owner`.
inline void fillWith(QWidget *owner, QWidget *child)
{
    auto *fill = new QVBoxLayout(owner);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->setSpacing(0);
    fill->addWidget(child);
}

template <typename View>
View *nearestAbove(const QWidget *view)
{
    for (QWidget *above = view ? view->parentWidget() : nullptr; above; above = above->parentWidget())
        if (auto *found = qobject_cast<View *>(above))
            return found;
    return nullptr;
}
