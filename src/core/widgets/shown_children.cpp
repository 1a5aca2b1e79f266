#include "shown_children.h"

#include <QWidget>

namespace {

QList<QWidget *> shownChildren(const QWidget *widget)
{
    QList<QWidget *> shown;
    for (QObject *child : widget->children())
        if (auto *each = qobject_cast<QWidget *>(child); each && !each->isWindow() && !each->isHidden())
            shown.append(each);
    return shown;
}

QAccessibleInterface *plainContainer(const QString &className, QObject *object)
{
    if (className != QLatin1String("QWidget") || !object->isWidgetType())
        return nullptr;
    return new ShownChildrenAccessible(static_cast<QWidget *>(object));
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
