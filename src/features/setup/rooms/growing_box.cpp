/*
 * Animates its height when its single child is swapped. setContent notes the old height and runs
 * growth from 0 to 1, sizeHint blends the two heights by that value, and each frame has the parent
 * layout ask again.
 */
#include "growing_box.h"

#include "core/theme/ctx.h"

#include <QEvent>

#include <cmath>

GrowingBox::GrowingBox(std::chrono::milliseconds duration, QWidget *parent)
    : QWidget(parent)
    , duration(duration)
    , growth(this, 1)
{
    // A fixed vertical policy makes the layout follow sizeHint, which carries the moving height.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    growth.onFrame([this] {
        updateGeometry();
        place();
    });
}

void GrowingBox::setContent(QWidget *content, Motion how)
{
    // Read before the old view goes; during a run this is the height reached so far, so a new swap
    // continues from there.
    fromHeight = view ? height() : 0;
    delete view;
    view = content;
    view->setParent(this);
    view->show();
    const bool animate = how == Motion::Animated && isVisible() && !Ctx::of(this).reduceMotion;
    growth.start(animate ? 0 : 1, 1, duration, Easing::standard, animate ? Motion::Animated : Motion::Instant);
    updateGeometry();
    place();
}

int GrowingBox::contentHeight() const
{
    if (!view)
        return 0;
    return view->hasHeightForWidth() ? view->heightForWidth(width()) : view->sizeHint().height();
}

QSize GrowingBox::sizeHint() const
{
    const int to = contentHeight();
    // From 40 to 120 with growth at 0.25 this gives 60.
    const int shown = int(std::lround(fromHeight + (to - fromHeight) * growth.value()));
    return { view ? view->sizeHint().width() : 0, shown };
}

QSize GrowingBox::minimumSizeHint() const { return { view ? view->minimumSizeHint().width() : 0, sizeHint().height() }; }

bool GrowingBox::event(QEvent *event)
{
    // The view asks for another size.
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        place();
    }
    return QWidget::event(event);
}

void GrowingBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

// The view at its own full height, cut by the box while it grows or shrinks.
void GrowingBox::place()
{
    if (view)
        view->setGeometry(0, 0, width(), contentHeight());
}
