#include "rise_in.h"

#include "core/async/clock.h"
#include "core/paint/widget_picture.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/child_frame.h"

#include <QLayout>
#include <QPainter>

#include <algorithm>

RiseIn::RiseIn(QWidget *child, int index, std::chrono::milliseconds delay, QWidget *parent)
    : QWidget(parent), content(child), index(index), delay(delay), motion(this, 0)
{
    frameChild(this, child);
    motion.onFrame([this] { update(); });
    motion.onDone([this] { reveal(); });
}

RiseIn::~RiseIn() = default;

std::chrono::milliseconds RiseIn::startDelay() const
{
    return step * std::clamp(index, 0, lastStaggered) + delay;
}

bool RiseIn::event(QEvent *event)
{
    if (event->type() == CtxChangeEvent::type() && Ctx::of(this).reduceMotion)
        land();
    // Read before handling: a deferred delete ends this object inside QWidget::event.
    const bool placed = event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest ||
                        event->type() == QEvent::Polish;
    const bool handled = QWidget::event(event);
    // The layout has just placed the block (it does so before this runs): keep it out of sight.
    if (placed && pictured)
        keepOutOfSight();
    return handled;
}

void RiseIn::keepOutOfSight()
{
    // Still shown, so a field inside keeps the focus it is given and takes typing at once.
    content->move(-content->width() - 1, content->y());
}

void RiseIn::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (scheduled)
        return;
    scheduled = true;
    if (Ctx::of(this).reduceMotion) {
        land();
        return;
    }
    startTimer = std::make_unique<Timer>();
    startTimer->setSingleShot(true);
    connect(startTimer.get(), &Timer::timeout, this, &RiseIn::begin);
    startTimer->start(startDelay());
}

void RiseIn::begin()
{
    // A block that left the screen meanwhile does not animate; it is simply there when it returns.
    if (!isVisible() || Ctx::of(this).reduceMotion) {
        land();
        return;
    }
    motion.start(0, 1, duration, Easing::standard, Motion::Animated);
}

void RiseIn::land()
{
    if (startTimer)
        startTimer->stop();
    scheduled = true;
    motion.start(motion.value(), 1, duration, Easing::standard, Motion::Instant);
}

void RiseIn::reveal()
{
    picture = QPixmap();
    if (!pictured)
        return;
    pictured = false;
    layout()->invalidate();
    layout()->activate();
    update();
}

void RiseIn::paintEvent(QPaintEvent *)
{
    if (!motion.isRunning())
        return;
    // The picture is taken at the first frame, when the page has laid the block out.
    if (picture.isNull())
        picture = widgetPicture(content);
    const double t = motion.value();
    QPainter painter(this);
    painter.setOpacity(std::clamp(t, 0.0, 1.0));
    painter.drawPixmap(layout()->contentsRect().topLeft() + QPointF(0, (1 - t) * rise), picture);
}
