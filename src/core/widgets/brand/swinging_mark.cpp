#include "swinging_mark.h"

#include "core/motion/easing.h"
#include "core/widgets/mark_painter.h"

namespace {

constexpr CubicBezier easeInOut { 0.42, 0, 0.58, 1 };
// One loop is up and back down; a quarter of it is where the controller stands at 0.5 on its
// way up: the lamp straight, about to turn clockwise.
constexpr double straightOnTheWayUp = 0.25;

} // namespace

double SwingingMark::swingAt(double v) { return (easeInOut.at(v) * 2 - 1) * maxSwing; }

double SwingingMark::controllerValue() const
{
    const double loopValue = value();
    return loopValue < 0.5 ? 2 * loopValue : 2 - 2 * loopValue;
}

SwingingMark::SwingingMark(qreal size, QWidget *parent)
    // The lamp swings some 0.26 radians a second at its fastest: under a pixel a slow frame.
    : BrandLoopView(size, parent, AnimationClock::slowFrame)
{
    loop.setValue(straightOnTheWayUp);
}

void SwingingMark::followMotion(bool reduceMotion)
{
    if (reduceMotion) {
        loop.stop();
        loop.setValue(straightOnTheWayUp);
        update();
        return;
    }
    if (loop.isRunning())
        return;
    loop.setValue(straightOnTheWayUp);
    loop.start(2 * oneWay);
}

void SwingingMark::paintSquare(QPainter &painter) const
{
    MarkPainter(1, 1, swingAt(controllerValue()), false).paint(painter, QSizeF(side(), side()));
}

QRectF SwingingMark::frameArea() const { return MarkPainter::swingArea(QSizeF(side(), side()), maxSwing); }
