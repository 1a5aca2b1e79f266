/*
 * Draws a placeholder box whose light band is placed by the phase of a looping animation. Showing
 * the widget starts the loop and hiding it stops it. Each frame is reported to the backdrop
 * helper, and painting asks that helper first, drawing nothing more when it returns false.
 */
#include "skeleton.h"

#include "core/theme/ctx.h"
#include "core/theme/linear_gradient.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

Skeleton::Skeleton(qreal height, std::optional<qreal> width, qreal radius, QWidget *parent)
    : QWidget(parent), boxHeight(height), boxWidth(width), radius(radius), beneath(this), sweep(this)
{
    setSizePolicy(width ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Fixed);
    sweep.onFrame([this] { beneath.frameChanged(); });
}

QSize Skeleton::sizeHint() const { return {int(std::ceil(boxWidth.value_or(0))), int(std::ceil(boxHeight))}; }

void Skeleton::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    sweep.start(period);
}

void Skeleton::hideEvent(QHideEvent *event)
{
    sweep.stop();
    QWidget::hideEvent(event);
}

void Skeleton::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (!beneath.paintBeneath(painter, event))
        return;
    const TolloraColors &c = Ctx::of(this).colors;
    // At phase 0.5 the band spans -1 to 1, the whole box, with the glow in the middle.
    const double v = sweep.phase();
    // The band runs from beyond the left edge (4v - 3) to beyond the right (4v - 1).
    const LinearGradient band{{c.skeleton, c.skeletonGlow, c.skeleton}, {}, {4 * v - 3, 0}, {4 * v - 1, 0}};
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(rect(), radius, radius);
    painter.fillPath(box, band.toQt(rect()));
}
