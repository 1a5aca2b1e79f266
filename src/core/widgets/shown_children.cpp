#include "shown_children.h"

#include "core/overlay/overlay_host.h"

#include <QWidget>

namespace {

// The root under the modal layer, or the layer itself: where an open panel covers children.
// Asked for every view screen readers meet, so it looks at the view's own children only.
bool underLayer(const QWidget *widget)
{
    return qobject_cast<const OverlayHost *>(widget)
        || widget->findChild<OverlayHost *>(QString(), Qt::FindDirectChildrenOnly);
}

QList<QWidget *> shownChildren(const QWidget *widget)
{
    const bool layered = underLayer(widget);
    QList<QWidget *> shown;
    for (QObject *child : widget->children())
        if (auto *each = qobject_cast<QWidget *>(child);
            each && !each->isWindow() && !each->isHidden() && !(layered && OverlayHost::covers(each)))
            shown.append(each);
    return shown;
}

// Plain views, and the root under the modal layer: what an open panel covers is off the tree.
QAccessibleInterface *plainContainer(const QString &className, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className != QLatin1String("QWidget") && !underLayer(widget))
        return nullptr;
    return new ShownChildrenAccessible(widget);
}

} // namespace

int ShownChildrenAccessible::childCount() const { return int(shownChildren(widget()).size()); }

QAccessibleInterface *ShownChildrenAccessible::child(int index) const
{
    const QList<QWidget *> shown = shownChildren(widget());
    return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index]) : nullptr;
}

int ShownChildrenAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    return int(shownChildren(widget()).indexOf(qobject_cast<QWidget *>(child->object())));
}

void installShownChildren()
{
    static const bool installed = [] {
        QAccessible::installFactory(plainContainer);
        return true;
    }();
    Q_UNUSED(installed)
}
