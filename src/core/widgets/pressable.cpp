/*
 * Turns presses and keys on a wrapped child into one action, and animates the child while the
 * mouse holds it. A press swaps the child for a picture of it, which paintEvent() draws at the
 * animated scale; settle() brings the real child back once the release animation ends. Key presses
 * run the action directly, without the shrink.
 */
#include "pressable.h"

#include "core/paint/widget_picture.h"
#include "core/theme/ctx.h"
#include "core/widgets/accessible_role.h"
#include "core/widgets/child_frame.h"
#include "core/widgets/controls/paint_beyond.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

Pressable::Pressable(QWidget *child, std::function<void()> onTap, qreal scale, qreal radius, QWidget *parent)
    : QWidget(parent), content(child), tap(std::move(onTap)), pressedScale(scale), radius(radius), shrink(this, 1)
{
    frameChild(this, child);
    if (tap) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        setAccessibleRole(this, QAccessible::Button, [this] { tap(); });
        ring = new PaintBeyond(this, QMargins(ringReach, ringReach, ringReach, ringReach),
            [this](QPainter &painter, const QRectF &box) {
                if (!showsFocusRing())
                    return;
                // The stroke is centred 2 + 2 / 2 = 3 outside the box and so covers 2 to 4, within
                // ringReach. The corner radius grows by the same 3 to stay concentric.
                const qreal out = ringGap + ringWidth / 2;
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setPen(QPen(Ctx::of(this).colors.primary, ringWidth));
                painter.setBrush(Qt::NoBrush);
                painter.drawRoundedRect(box.adjusted(-out, -out, out, out), this->radius + out, this->radius + out);
            });
    }
    shrink.onFrame([this] { update(); });
    shrink.onDone([this] { settle(); });
}

void Pressable::mousePressEvent(QMouseEvent *event)
{
    if (!tap || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setPressed(true);
}

void Pressable::mouseReleaseEvent(QMouseEvent *event)
{
    if (!pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    setPressed(false);
    // A release outside the widget cancels the tap, though the child still grows back.
    if (rect().contains(event->position().toPoint()))
        tap(); // last: the action may close what holds this
}

void Pressable::keyPressEvent(QKeyEvent *event)
{
    if (tap && pressesByKey(event)) {
        tap();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Pressable::focusInEvent(QFocusEvent *event)
{
    keyboardFocus = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    // Updated on its own because the ring is painted outside this widget's area.
    if (ring)
        ring->update();
    QWidget::focusInEvent(event);
}

void Pressable::focusOutEvent(QFocusEvent *event)
{
    keyboardFocus = false;
    if (ring)
        ring->update();
    QWidget::focusOutEvent(event);
}

void Pressable::setPressed(bool down)
{
    pressed = down;
    // While it moves, a picture of the child is drawn in its place.
    if (down && picture.isNull()) {
        picture = widgetPicture(content);
        content->hide();
    }
    shrink.animateTo(down ? pressedScale : 1, duration, Easing::standard, Motion::Animated);
}

void Pressable::settle()
{
    // The animation also finishes at the end of the shrink, while the button is still held; the
    // picture must stay then.
    if (pressed || picture.isNull())
        return;
    picture = QPixmap();
    content->show();
    update();
}

void Pressable::paintEvent(QPaintEvent *)
{
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = content->geometry();
    // Scales about the centre: a box 200 wide at 0.965 starts 3.5 in from its left edge. The wash
    // below uses the same transform, so it shrinks with the picture.
    painter.translate(box.center());
    painter.scale(shrink.value(), shrink.value());
    painter.translate(-box.center());
    painter.drawPixmap(box.topLeft(), picture);
    if (pressed) {
        QPainterPath corners;
        corners.addRoundedRect(box, radius, radius);
        painter.fillPath(corners, Ctx::of(this).colors.barHover);
    }
}
