/*
 * Runs the frame loop and the painting shared by the looping pictures. Showing the widget, or a
 * change of reduced motion while it is visible, calls the subclass's followMotion; hiding stops
 * the loop. Each frame passes the changed area, moved to widget coordinates and widened by a pixel
 * for soft edges, to the backdrop.
 */
#include "brand_loop_view.h"

#include "core/theme/ctx_root.h"

#include <QPainter>

#include <cmath>

BrandLoopView::BrandLoopView(qreal side, QWidget *parent, std::chrono::milliseconds every)
    : QWidget(parent)
    , beneath(this)
    , loop(this, every)
    , squareSide(side)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A frame repaints only what it changes, over the kept pixels of what lies below it.
    loop.onFrame(
        [this] { beneath.frameChanged(frameArea().translated(squareOrigin()).toAlignedRect().adjusted(-1, -1, 1, 1)); });
}

QSize BrandLoopView::sizeHint() const
{
    const int whole = int(std::ceil(squareSide));
    return { whole, whole };
}

bool BrandLoopView::event(QEvent *event)
{
    // A hidden view ignores the change, since showEvent reads the setting afresh.
    if (event->type() == CtxChangeEvent::type()
        && static_cast<CtxChangeEvent *>(event)->what().testFlag(CtxChange::ReduceMotion) && isVisible())
        followMotion(Ctx::of(this).reduceMotion);
    return QWidget::event(event);
}

void BrandLoopView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    followMotion(Ctx::of(this).reduceMotion);
}

void BrandLoopView::hideEvent(QHideEvent *event)
{
    loop.stop();
    QWidget::hideEvent(event);
}

void BrandLoopView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // On false the picture is not painted in this pass.
    if (!beneath.paintBeneath(painter, event))
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    // Subclasses paint from (0, 0), wherever the square sits in the widget.
    painter.translate(squareOrigin());
    paintSquare(painter);
}

// A square given more room than it asks for stays centred in it.
QPointF BrandLoopView::squareOrigin() const { return { (width() - squareSide) / 2, (height() - squareSide) / 2 }; }
