/*
 * Notes down, while the opener still stands, which controls could get the focus back, and later
 * tries them in turn. The candidates are fixed at construction, but whether one can take focus is
 * judged only when it is given back. Guarded pointers turn null when their widget is destroyed, so
 * a candidate deleted meanwhile is passed over.
 */
#include "focus_return.h"

#include "core/layout/focus_order.h"

#include <QAbstractScrollArea>
#include <QApplication>

namespace {

bool canTake(const QWidget *control, const QWidget *leaving)
{
    // A widget is not its own ancestor, so `leaving` itself is compared separately.
    return control && control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus
        && !(leaving && (leaving == control || leaving->isAncestorOf(control)));
}

} // namespace

FocusReturn::FocusReturn(QWidget *opener)
    : opener(opener)
{
    // Without an opener the lists stay empty and giveBack returns false.
    if (!opener)
        return;
    for (QWidget *next : stopsAfter(opener))
        following.append(next);
    // A scroll view takes focus by Qt's default, yet holds no keys of its own.
    for (QWidget *up = opener->parentWidget(); up; up = up->parentWidget())
        if (up->focusPolicy() != Qt::NoFocus && !qobject_cast<QAbstractScrollArea *>(up))
            holders.append(up);
}

bool FocusReturn::giveBack(const QWidget *leaving) const
{
    QList<QPointer<QWidget>> tried { opener };
    tried += following;
    tried += holders;
    for (const QPointer<QWidget> &control : tried) {
        if (canTake(control, leaving)) {
            control->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return false;
}

FocusBackAfterWindow::FocusBackAfterWindow()
    : back(QApplication::focusWidget())
{ }

FocusBackAfterWindow::~FocusBackAfterWindow() { back.giveBack(); }
