/*
 * Moves one child up and down inside a taller column by setting its geometry directly, without a
 * layout. Show and reparent events look for the nearest scroll area above and follow its vertical
 * scroll bar. Scrolling, resizing and layout requests then lead to the same placing step.
 */
#include "stay_in_view.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QScrollBar>

#include <algorithm>

StayInView::StayInView(QWidget *child, QWidget *parent)
    : QWidget(parent)
    , held(child)
{
    held->setParent(this);
    // As tall as the row gives: the child moves inside that room.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

QSize StayInView::sizeHint() const { return held->sizeHint(); }

QSize StayInView::minimumSizeHint() const
{
    const QSize least = held->minimumSizeHint();
    return { least.width(), held->hasHeightForWidth() ? held->heightForWidth(width()) : held->sizeHint().height() };
}

bool StayInView::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::ParentChange:
        followScrolling();
        place();
        break;
    case QEvent::Resize:
        place();
        break;
    case QEvent::LayoutRequest:
        // The child asked for another size: the row lays this column out again, then it is placed.
        updateGeometry();
        place();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void StayInView::followScrolling()
{
    QAbstractScrollArea *area = nullptr;
    for (QWidget *up = parentWidget(); up && !area; up = up->parentWidget())
        area = qobject_cast<QAbstractScrollArea *>(up);
    // Each Show comes through here, so an unchanged area must return early or the slot would be
    // connected again.
    if (area == followed)
        return;
    if (followed)
        disconnect(followed->verticalScrollBar(), nullptr, this, nullptr);
    followed = area;
    if (area)
        connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, &StayInView::place);
}

void StayInView::place()
{
    const int tall = held->hasHeightForWidth() ? held->heightForWidth(width()) : held->sizeHint().height();
    int top = 0;
    if (followed) {
        // The view's top in the column's coordinates, negative while the column starts below it.
        // With a column of 1000 and a child of 300, a view top of 200 gives 216, and 900 is held
        // at 700.
        const int viewTop = mapFrom(followed->viewport(), QPoint()).y();
        top = std::clamp(viewTop + gap, 0, std::max(0, height() - tall));
    }
    held->setGeometry(0, top, width(), tall);
}
