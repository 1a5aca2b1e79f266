#include "focus_order.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QList>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextEdit>
#include <QWidget>

namespace {

const char *const tabScopeProperty = "tolloraTabScope";

void layoutChildren(QLayout *layout, QList<QWidget *> &into)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QWidget *widget = item->widget())
            into.append(widget);
        else if (QLayout *inner = item->layout())
            layoutChildren(inner, into);
    }
}

// The widget's own children: those its layout places, in that order, then the rest.
QList<QWidget *> childrenInOrder(const QWidget *widget)
{
    QList<QWidget *> ordered;
    if (QLayout *layout = widget->layout())
        layoutChildren(layout, ordered);
    for (QObject *child : widget->children()) {
        auto *each = qobject_cast<QWidget *>(child);
        if (each && !each->isWindow() && !ordered.contains(each))
            ordered.append(each);
    }
    return ordered;
}

bool takesTab(const QWidget *widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() && widget->isEnabled();
}

// The stops under a scope in reading order, and where the focused widget stands among them. A
// widget that takes focus only by a click or in code (a shell or a panel holding its keys) is no
// stop, yet Tab from it goes on from where it stands.
struct Stops {
    QWidget *current = nullptr;
    QList<QWidget *> list;
    // How many stops come before `current` in reading order; -1 while it is not met.
    qsizetype currentBefore = -1;

    void collect(QWidget *widget)
    {
        if (!widget->isVisible())
            return;
        if (widget == current)
            currentBefore = list.size();
        if (takesTab(widget))
            list.append(widget);
        for (QWidget *child : childrenInOrder(widget))
            collect(child);
    }

    // The stop after (or before) `current`, round the end.
    QWidget *beside(bool next) const
    {
        const qsizetype count = list.size();
        for (QWidget *at = current; at; at = at->parentWidget()) {
            if (const qsizetype index = list.indexOf(at); index >= 0)
                return list[(index + (next ? 1 : count - 1)) % count];
        }
        if (currentBefore < 0)
            return next ? list.first() : list.last();
        return next ? list[currentBefore % count] : list[(currentBefore + count - 1) % count];
    }
};

QWidget *scopeOf(QWidget *focus)
{
    for (QWidget *at = focus->parentWidget(); at; at = at->parentWidget())
        if (at->property(tabScopeProperty).toBool() && at->isVisible())
            return at;
    // Focus left behind a panel in front still goes round that panel.
    const QList<QWidget *> marked = focus->window()->findChildren<QWidget *>();
    for (auto it = marked.rbegin(); it != marked.rend(); ++it)
        if ((*it)->property(tabScopeProperty).toBool() && (*it)->isVisible())
            return *it;
    return focus->window();
}

bool takesTabItself(const QWidget *focus)
{
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(focus))
        return !plain->tabChangesFocus() && !plain->isReadOnly();
    if (const auto *rich = qobject_cast<const QTextEdit *>(focus))
        return !rich->tabChangesFocus() && !rich->isReadOnly();
    return false;
}

constexpr int sightMargin = 16;

// Tab within a view that walks its own items, while it has one more that way.
bool steppedInside(QWidget *focus, bool next)
{
    auto *items = dynamic_cast<ItemFocus *>(focus);
    if (!items || !items->stepFocus(next))
        return false;
    bringIntoSight(focus);
    return true;
}

class ReadingOrderTab final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (!tab || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        QWidget *focus = QApplication::focusWidget();
        // The key reaches the focused control first; only that delivery moves focus.
        if (!focus || watched != focus || takesTabItself(focus) || focus->window()->windowType() == Qt::Popup)
            return false;
        const bool next = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        return steppedInside(focus, next) || focusInReadingOrder(scopeOf(focus), focus, next);
    }
};

} // namespace

// Qt's scroll views bring a control into sight only when they move the focus themselves; here
// the reading order moves it, so each scroll view around the control is asked, innermost first.
// Of a view walking its own items, the item it is on is brought into sight.
QList<QWidget *> stopsAfter(QWidget *current)
{
    Stops stops { .current = current };
    for (QWidget *child : childrenInOrder(scopeOf(current)))
        stops.collect(child);
    qsizetype from = -1;
    for (QWidget *at = current; at && from < 0; at = at->parentWidget())
        if (const qsizetype index = stops.list.indexOf(at); index >= 0)
            from = index + 1;
    if (from < 0)
        from = stops.currentBefore < 0 ? stops.list.size() : stops.currentBefore;
    return stops.list.mid(from);
}

void bringIntoSight(QWidget *target)
{
    const auto *items = dynamic_cast<const ItemFocus *>(target);
    for (QWidget *up = target->parentWidget(); up; up = up->parentWidget()) {
        auto *scroll = qobject_cast<QScrollArea *>(up);
        if (!scroll || !scroll->widget() || !scroll->widget()->isAncestorOf(target))
            continue;
        if (items) {
            const QRect item = items->focusedRect();
            const QPoint centre = target->mapTo(scroll->widget(), item.center());
            scroll->ensureVisible(centre.x(), centre.y(), item.width() / 2 + sightMargin, item.height() / 2 + sightMargin);
        } else {
            scroll->ensureWidgetVisible(target, 0, sightMargin);
        }
    }
}

void followReadingOrder()
{
    static const bool installed = [] {
        qApp->installEventFilter(new ReadingOrderTab(qApp));
        return true;
    }();
    Q_UNUSED(installed)
}

void keepTabWithin(QWidget *scope, bool keep) { scope->setProperty(tabScopeProperty, keep); }

bool focusInReadingOrder(QWidget *scope, QWidget *current, bool next)
{
    Stops stops { .current = current };
    for (QWidget *child : childrenInOrder(scope))
        stops.collect(child);
    if (stops.list.isEmpty())
        return false;
    QWidget *target = stops.beside(next);
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    bringIntoSight(target);
    return true;
}
