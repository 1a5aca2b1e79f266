/*
 * Audits a shown widget tree in two ways. accessFaults reads the accessibility tree without
 * changing anything, while tabWalkFaults and readingOrderFaults send real Tab presses and look at
 * where the focus lands. All three start from tabStops, which lists the controls that ought to be
 * reached. The two walks then go through focusFirstStop, so they change the active window and the
 * focus. Faults are gathered as text lines, with describe naming the widget concerned.
 */
#include "access_audit.h"

#include "core/layout/focus_order.h"
#include "core/widgets/painted_items.h"

#include <QAccessible>
#include <QApplication>
#include <QLayout>
#include <QSet>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace {

// Builds the path from the object upwards, at most four levels, outermost first, such as "QWidget
// > QFrame#sheet > QPushButton#save". Accessibility nodes with no QObject behind them arrive here
// as null.
QString describe(const QObject *object)
{
    if (!object)
        return QStringLiteral("(painted item)");
    QStringList path;
    for (const QObject *at = object; at && path.size() < 4; at = at->parent())
        path.prepend(QString::fromLatin1(at->metaObject()->className())
            + (at->objectName().isEmpty() ? QString() : u'#' + at->objectName()));
    return path.join(u" > "_qs);
}

// Qt::StrongFocus contains the TabFocus bit and passes; Qt::ClickFocus does not. A widget with a
// focus proxy is left out because the focus goes to the proxy, which is judged as a widget of its
// own.
bool takesTab(const QWidget *widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() && widget->isEnabled();
}

// Appends parents before their children, in child order, which need not be the order Tab follows.
// A hidden widget or a separate window ends the descent, so nothing beneath it counts. isVisible()
// also needs shown ancestors: an unshown scope gives no stops.
void collectStops(QWidget *widget, QList<QWidget *> &stops)
{
    if (!widget->isVisible() || widget->isWindow())
        return;
    if (takesTab(widget))
        stops.append(widget);
    for (QObject *child : widget->children())
        if (auto *each = qobject_cast<QWidget *>(child))
            collectStops(each, stops);
}

// Roles a user expects to activate; audit demands a press or toggle action of them while they are
// enabled.
bool pressLike(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::MenuItem:
    case QAccessible::PageTab:
    case QAccessible::Link:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return true;
    default:
        return false;
    }
}

// Roles that tell a listener nothing about what a control does. Client is what Qt reports for a
// plain widget whose role was never set.
bool unnamedRole(QAccessible::Role role)
{
    return role == QAccessible::NoRole || role == QAccessible::Client || role == QAccessible::Pane
        || role == QAccessible::Grouping;
}

// Toggle counts as well as press, since checkable controls may offer only that. A node without an
// action interface has no press.
bool hasPress(QAccessibleInterface *node)
{
    QAccessibleActionInterface *actions = node->actionInterface();
    if (!actions)
        return false;
    const QStringList names = actions->actionNames();
    return names.contains(QAccessibleActionInterface::pressAction())
        || names.contains(QAccessibleActionInterface::toggleAction());
}

// Walks the tree depth first and appends to faults. One node can add several lines, for example a
// button with neither name nor press action. An invisible node is skipped with its whole subtree,
// and the depth limit ends the recursion on a tree that loops back on itself.
void audit(QAccessibleInterface *node, const QSet<QWidget *> &stops, QStringList &faults, int depth)
{
    if (!node || !node->isValid() || depth > 60)
        return;
    const QAccessible::State state = node->state();
    if (state.invisible)
        return;
    QObject *object = node->object();
    auto *widget = qobject_cast<QWidget *>(object);
    const QAccessible::Role role = node->role();
    const QString name = node->text(QAccessible::Name).trimmed();
    // A view walking its own items is heard through them: they are checked as its children.
    const bool focusable = widget && stops.contains(widget) && !dynamic_cast<ItemFocus *>(widget);
    const bool pressable = !state.disabled && hasPress(node);
    // The role is written in hexadecimal, so a push button ends in "[2b]".
    const QString where = describe(object) + u" ["_qs + QString::number(int(role), 16) + u']';
    if ((focusable || pressable) && unnamedRole(role))
        faults << u"no role: "_qs + where;
    // Text fields and steppers need a name even when they are disabled or outside the Tab order,
    // unlike the other roles.
    if ((focusable || pressable || role == QAccessible::EditableText || role == QAccessible::SpinBox) && name.isEmpty())
        faults << u"no name: "_qs + where;
    if (role == QAccessible::SpinBox && (!node->valueInterface() || !node->valueInterface()->currentValue().isValid()))
        faults << u"no value: "_qs + where;
    if (pressLike(role) && !state.disabled && !hasPress(node))
        faults << u"no press: "_qs + where + u' ' + name;
    for (int i = 0; i < node->childCount(); ++i)
        audit(node->child(i), stops, faults, depth + 1);
}

} // namespace

// Starts at the children, so scope itself is never listed, and a scope that is a window still
// works although collectStops turns windows away.
QList<QWidget *> tabStops(QWidget *scope)
{
    QList<QWidget *> stops;
    for (QObject *child : scope->children())
        if (auto *each = qobject_cast<QWidget *>(child))
            collectStops(each, stops);
    return stops;
}

QStringList accessFaults(QWidget *root)
{
    QStringList faults;
    const QList<QWidget *> stops = tabStops(root);
    audit(QAccessible::queryAccessibleInterface(root), QSet<QWidget *>(stops.cbegin(), stops.cend()), faults, 0);
    // A control Tab reaches must also be on the tree, or a screen reader never hears of it.
    for (QWidget *stop : stops) {
        bool onTree = false;
        // Climbs from the stop to root, asking at each step whether the parent lists the child. A
        // node can name a parent that does not list it back, and a reader going down from root
        // would then miss it.
        for (QAccessibleInterface *at = QAccessible::queryAccessibleInterface(stop); at; at = at->parent()) {
            QAccessibleInterface *up = at->parent();
            if (!up)
                break;
            if (up->indexOfChild(at) < 0)
                break;
            if (up->object() == root) {
                onTree = true;
                break;
            }
        }
        if (!onTree)
            faults << u"off the tree: "_qs + describe(stop);
    }
    // Siblings without object names share one path, so the same fault on both would otherwise show
    // as two equal lines.
    faults.removeDuplicates();
    return faults;
}

namespace {

// The stops under `scope`, the first of them focused in its active window.
QList<QWidget *> focusFirstStop(QWidget *scope)
{
    const QList<QWidget *> stops = tabStops(scope);
    if (!stops.isEmpty()) {
        // QApplication::focusWidget() answers only for the active window, so activation comes
        // before the focus is set and read.
        QApplication::setActiveWindow(scope->window());
        focusInReadingOrder(scope, nullptr, true);
    }
    return stops;
}

} // namespace

namespace {

// Where the keyboard is: a control, or an item inside a view that walks its own items.
struct TabPlace {
    QWidget *widget = nullptr;
    QString item;

    bool operator==(const TabPlace &) const = default;
};

// With no focus both casts work on null and the result is an empty place, which tabWalkFaults
// reports as lost focus.
TabPlace tabPlace()
{
    QWidget *focus = QApplication::focusWidget();
    const auto *items = dynamic_cast<const PaintedItems *>(focus);
    return { focus, items ? items->focusedItem() : QString() };
}

QString describe(const TabPlace &place)
{
    return describe(place.widget) + (place.item.isEmpty() ? QString() : u" @"_qs + place.item);
}

// The places Tab meets at a stop: each pressable item of a view that Tab walks, else one.
qsizetype placesAt(QWidget *stop)
{
    const auto *items = dynamic_cast<const PaintedItems *>(stop);
    const auto *walked = dynamic_cast<const ItemFocus *>(stop);
    if (!items || !walked || !walked->tabWalksItems())
        return 1;
    const QList<PaintedItem> painted = items->paintedItems();
    return std::count_if(painted.cbegin(), painted.cend(), [](const PaintedItem &item) { return item.pressable; });
}

} // namespace

// Presses Tab as many times as there are places. Two buttons and a walked view with three
// pressable items make 1 + 1 + 3 = 5 presses, and the sixth entry of the walk should equal the
// first.
QStringList tabWalkFaults(QWidget *scope)
{
    const QList<QWidget *> stops = focusFirstStop(scope);
    if (stops.isEmpty())
        return { u"no stops under "_qs + describe(scope) };
    qsizetype places = 0;
    for (QWidget *stop : stops)
        places += placesAt(stop);
    const TabPlace first = tabPlace();
    QStringList faults;
    QList<TabPlace> walk { first };
    for (qsizetype i = 0; i < places; ++i) {
        const TabPlace from = tabPlace();
        if (!from.widget) {
            faults << u"focus lost"_qs;
            break;
        }
        QTest::keyClick(from.widget, Qt::Key_Tab);
        const TabPlace now = tabPlace();
        if (now.widget && !scope->isAncestorOf(now.widget) && now.widget != scope) {
            faults << u"left the scope for "_qs + describe(now.widget);
            break;
        }
        // Compares widget and item together, so moving between two items of one view counts as
        // progress.
        if (now == from) {
            faults << u"stuck on "_qs + describe(now);
            break;
        }
        walk << now;
    }
    // Asked only of a walk without faults; one cut short could not have come back, and its own
    // fault already says why.
    if (faults.isEmpty() && walk.last() != first)
        faults << u"did not come back to the first, ended on "_qs + describe(walk.last());
    // Matches by widget alone: one visited item is enough for its view to count as reached.
    for (QWidget *stop : stops)
        if (std::none_of(walk.cbegin(), walk.cend(), [stop](const TabPlace &place) { return place.widget == stop; }))
            faults << u"not reached: "_qs + describe(stop);
    for (qsizetype i = 1; i < walk.size(); ++i)
        if (walk.indexOf(walk[i]) < i && walk[i] != first)
            faults << u"reached twice: "_qs + describe(walk[i]);
        else if (!stops.contains(walk[i].widget))
            faults << u"reached, yet no stop: "_qs + describe(walk[i]);
    // Adds the whole trail as a last line, so a failing test shows the route; "-" marks a moment
    // without focus.
    if (!faults.isEmpty()) {
        QStringList went;
        for (const TabPlace &at : walk)
            went << (at.widget ? at.widget->objectName() + u'(' + QString::fromLatin1(at.widget->metaObject()->className())
                           + u')' + (at.item.isEmpty() ? QString() : u'@' + at.item)
                               : u"-"_qs);
        faults << u"walked: "_qs + went.join(u", "_qs);
    }
    return faults;
}

namespace {

// Wholly inside every view between it and `scope`, scroll views' viewports included.
bool inSight(const QWidget *at, const QWidget *scope)
{
    // All boxes are mapped to scope's coordinates before comparing. A control covering rows 480 to
    // 519 in a viewport covering 0 to 499 fails, even if scope itself is taller.
    const QRect box(at->mapTo(scope, QPoint()), at->size());
    for (const QWidget *up = at->parentWidget(); up && up != scope; up = up->parentWidget())
        if (!QRect(up->mapTo(scope, QPoint()), up->size()).contains(box))
            return false;
    return scope->rect().contains(box);
}

} // namespace

QStringList readingOrderFaults(QWidget *scope)
{
    const QList<QWidget *> stops = focusFirstStop(scope);
    if (stops.isEmpty())
        return { u"no stops under "_qs + describe(scope) };
    // Where each stop shows once it has the focus, its scroll views moved to it.
    const auto box = [scope](const QWidget *at) { return QRect(at->mapTo(scope, QPoint()), at->size()); };
    QStringList faults;
    QWidget *from = QApplication::focusWidget();
    QRect before = from ? box(from) : QRect();
    // One press fewer than there are stops, so the rightful jump from the last stop back to the
    // first is not taken for a move upwards.
    for (qsizetype i = 1; from && i < stops.size(); ++i) {
        QTest::keyClick(from, Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        // Lost or unmoved focus ends the check without a fault here; tabWalkFaults is the one that
        // reports those.
        if (!now || now == from)
            break;
        // Measured after the press, because gaining focus may scroll the view. Leaving a control
        // at rows 100 to 139, columns 0 to 199, for one ending at row 79 and starting at column 10
        // is a fault; starting at column 220 it passes as the top of a column to the right.
        const QRect after = box(now);
        if (!inSight(now, scope))
            faults << u"out of sight: "_qs + describe(now);
        // Up and back to the left: the end of a row goes on to the next one, never to one above.
        else if (after.bottom() < before.top() && after.left() < before.right())
            faults << u"up from "_qs + describe(from) + u" to "_qs + describe(now);
        from = now;
        before = after;
    }
    return faults;
}
