/*
 * Lets assistive tools read a view that paints its items by itself. The factory at the end wraps
 * such a widget in a group interface, which makes one child interface per item, and only when that
 * child is asked for. Counts, lookups and hit tests go through current(), which compares the
 * view's stamp and the context version with those of the last call and discards the old children
 * when either differs. A press goes the other way: the child hands its item's key back to the
 * view's pressItem().
 */
#include "painted_items.h"

#include "core/overlay/overlay_host.h"
#include "core/theme/ctx.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// Holds its own copy of one item, so its name, role and selection stay as they were when it was
// made; a changed item gets a new interface instead. It has no QObject behind it and is known to
// Qt by its registered id alone.
class PaintedItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PaintedItemAccessible(QWidget *view, PaintedItem item)
        : view(view)
        , item(std::move(item))
    { }

    // The QPointer turns null when the widget is destroyed, while a screen reader may still hold
    // this interface.
    bool isValid() const override { return view; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return view && view->window() ? view->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(view.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? item.name : QString(); }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override
    {
        // Mapped at each call, so the place on screen stays right when the window moves without
        // the items changing.
        return view ? QRect(view->mapToGlobal(item.rect.topLeft()), item.rect.size()) : QRect();
    }
    QAccessible::Role role() const override { return item.role; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !view || !view->isVisible();
        state.selectable = item.selectable;
        state.selected = item.selected;
        state.expandable = item.expandable;
        state.expanded = item.expanded;
        // Focus belongs to the view as a whole; the item counts as focused only while the view has
        // it and names this item's key.
        if (item.pressable && view && (view->focusPolicy() & Qt::TabFocus)) {
            state.focusable = true;
            state.focused = view && view->hasFocus() && dynamic_cast<PaintedItems *>(view.data())->focusedItem() == item.key;
        }
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface && item.pressable ? static_cast<QAccessibleActionInterface *>(this)
                                                                       : nullptr;
    }

    QStringList actionNames() const override { return item.pressable ? QStringList { pressAction() } : QStringList(); }
    void doAction(const QString &name) override
    {
        // The key is passed, not an index, since the view may have reordered its items since this
        // copy was taken. A view that an overlay covers ignores the press.
        if (view && item.pressable && name == pressAction() && !OverlayHost::covers(view))
            dynamic_cast<PaintedItems *>(view.data())->pressItem(item.key);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    const QString &key() const { return item.key; }

private:
    QPointer<QWidget> view;
    PaintedItem item;
};

class PaintedItemsAccessible final : public QAccessibleWidget {
public:
    PaintedItemsAccessible(QWidget *view, PaintedItems *items)
        : QAccessibleWidget(view, QAccessible::Grouping)
        , painted(items)
    { }

    // Qt holds the registered children by id, so they have to be deleted here or they would
    // outlive the group.
    ~PaintedItemsAccessible() override { dropChildren(); }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        return painted->itemsName();
    }

    int childCount() const override { return int(current().size()); }

    QAccessibleInterface *child(int index) const override
    {
        // Called before ids is touched, because it resizes ids to match the items.
        const QList<PaintedItem> &items = current();
        if (index < 0 || index >= items.size())
            return nullptr;
        // An id of 0 marks a child not made yet. Later calls return the same interface, so its
        // identity holds until the items change.
        QAccessible::Id &id = ids[index];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new PaintedItemAccessible(widget(), items[index]));
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Searches only children already made and does not refresh the list, so asking for an
        // index never deletes the child being asked about.
        for (qsizetype i = 0; i < ids.size(); ++i)
            if (ids[i] && QAccessible::accessibleInterface(ids[i]) == child)
                return int(i);
        return -1;
    }

    // The item the keyboard is on, which a screen reader names on the view's focus.
    QAccessibleInterface *focusChild() const override
    {
        if (!widget()->hasFocus())
            return nullptr;
        const QString key = painted->focusedItem();
        const QList<PaintedItem> &items = current();
        for (qsizetype i = 0; i < items.size(); ++i)
            if (!key.isEmpty() && items[i].key == key)
                return child(int(i));
        return nullptr;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Qt asks in screen coordinates, while the items lie in the view's own.
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        const QList<PaintedItem> &items = current();
        // Later items lie over earlier ones.
        for (qsizetype i = items.size() - 1; i >= 0; --i)
            if (items[i].rect.contains(local))
                return child(int(i));
        return nullptr;
    }

private:
    // The items of the layout and language shown now; the children made for older ones go.
    const QList<PaintedItem> &current() const
    {
        // Both halves matter: a language switch changes the names without the view's stamp having
        // to rise.
        const std::pair<int, quint64> now { painted->itemsStamp(), Ctx::of(widget()).version };
        if (now != stamp) {
            // The children go before the list is replaced, as their ids are matched to items by
            // position.
            dropChildren();
            stamp = now;
            items = painted->paintedItems();
            ids = QList<QAccessible::Id>(items.size(), 0);
        }
        return items;
    }

    void dropChildren() const
    {
        for (const QAccessible::Id id : std::as_const(ids))
            if (id)
                QAccessible::deleteAccessibleInterface(id);
        ids.clear();
    }

    PaintedItems *painted;
    mutable std::pair<int, quint64> stamp { -1, 0 };
    mutable QList<PaintedItem> items;
    mutable QList<QAccessible::Id> ids;
};

// Ignores the class name and goes by what the object is: a QWidget that also mixes in
// PaintedItems. Null lets Qt try its other factories.
QAccessibleInterface *paintedItemsAccessibleFor(const QString &, QObject *object)
{
    auto *view = qobject_cast<QWidget *>(object);
    if (auto *items = dynamic_cast<PaintedItems *>(object); view && items)
        return new PaintedItemsAccessible(view, items);
    return nullptr;
}

} // namespace

void installPaintedItemsAccessible()
{
    // A function's static is initialised once, so repeated calls install a single factory.
    static const bool installed = [] {
        QAccessible::installFactory(paintedItemsAccessibleFor);
        return true;
    }();
    Q_UNUSED(installed)
}
