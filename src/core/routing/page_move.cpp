/*
 * Draws a page change from two pictures while a linear value runs from 0 to 1. Each frame repaints
 * the still picture, then the moving one over it, shifted and faded by the transition's curve; at
 * the end the widget hides and hands control back through the stored callback.
 */
#include "page_move.h"

#include <QPainter>

#include <algorithm>

PageMove::PageMove(QWidget *parent)
    : QWidget(parent)
    , progress(this, 0)
{
    hide();
    progress.onFrame([this] { update(); });
    progress.onDone([this] { end(); });
}

void PageMove::start(
    QPixmap still, QPixmap moving, Direction towards, const PageTransition &how, std::function<void()> whenDone)
{
    stillPicture = std::move(still);
    movingPicture = std::move(moving);
    direction = towards;
    transition = how;
    done = std::move(whenDone);
    setGeometry(parentWidget()->rect());
    raise();
    show();
    progress.start(0, 1, direction == Direction::In ? transition.in : transition.out, Easing::linear, Motion::Animated);
}

double PageMove::presence() const
{
    const double t = progress.value();
    // Leaving retraces the arrival: a quarter of the way out gives ease(0.75).
    return transition.ease(direction == Direction::In ? t : 1 - t);
}

void PageMove::paintEvent(QPaintEvent *)
{
    if (!isRunning())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, stillPicture);
    const double shown = presence();
    painter.setOpacity(std::clamp(shown, 0.0, 1.0));
    // With a shift of (0, 0.025) and a height of 800, a presence of 0 puts the picture 20 pixels
    // low, and 0.5 puts it 10 low.
    const QPointF offset(transition.shift.x() * width() * (1 - shown), transition.shift.y() * height() * (1 - shown));
    painter.drawPixmap(offset, movingPicture);
}

void PageMove::end()
{
    hide();
    stillPicture = QPixmap();
    movingPicture = QPixmap();
    // The callback shows the real pages; it may start the next move.
    if (auto callback = std::exchange(done, {}))
        callback();
}
