#include "focus_order.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QList>
#include <QPlainTextEdit>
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

bool isStop(const QWidget *widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() && widget->isEnabled();
}

void collectStops(QWidget *widget, QList<QWidget *> &stops)
{
    if (!widget->isVisible())
        return;
    if (isStop(widget))
        stops.append(widget);
    for (QWidget *child : childrenInOrder(widget))
        collectStops(child, stops);
}

QList<QWidget *> stopsUnder(QWidget *scope)
{
    QList<QWidget *> stops;
    for (QWidget *child : childrenInOrder(scope))
        collectStops(child, stops);
    return stops;
}

QWidget *scopeOf(QWidget *focus)
{
    for (QWidget *at = focus->parentWidget(); at; at = at->parentWidget())
        if (at->property(tabScopeProperty).toBool() && at->isVisible())
            return at;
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
        return focusInReadingOrder(scopeOf(focus), focus, next);
    }
};

} // namespace

void followReadingOrder()
{
    static const bool installed = [] {
        qApp->installEventFilter(new ReadingOrderTab(qApp));
        return true;
    }();
    Q_UNUSED(installed)
}

void keepTabWithin(QWidget *scope) { scope->setProperty(tabScopeProperty, true); }

bool focusInReadingOrder(QWidget *scope, QWidget *current, bool next)
{
    const QList<QWidget *> stops = stopsUnder(scope);
    if (stops.isEmpty())
        return false;
    qsizetype at = -1;
    for (qsizetype i = 0; i < stops.size(); ++i)
        if (stops[i] == current || (current && stops[i]->isAncestorOf(current))) {
            at = i;
            break;
        }
    const qsizetype count = stops.size();
    const qsizetype to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    stops[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
