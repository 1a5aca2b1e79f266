#include "coach_ring.h"

#include "core/theme/ctx_root.h"
#include "core/widgets/child_frame.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor ringColor = QColor::fromRgba(0xFFFDC330);
constexpr qreal ringWidth = 2;
constexpr qreal pulseGap = 4;
constexpr qreal pulseGrowth = 0.08;
constexpr qreal pulseStartScale = 0.97;
constexpr qreal pulseOpacity = 0.9;

void strokeRounded(QPainter &painter, const QRectF &box, qreal radius)
{
    QPainterPath path;
    // The stroke sits inside the box, as a border does.
    const qreal inset = ringWidth / 2;
    path.addRoundedRect(box.adjusted(inset, inset, -inset, -inset), radius, radius);
    painter.strokePath(path, QPen(ringColor, ringWidth));
}

} // namespace

// Drawn over the child; pointers pass through to it.
class CoachRing::Rings final : public QWidget {
public:
    explicit Rings(CoachRing *ring) : QWidget(ring), owner(ring) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        owner->paintRings(painter);
    }

private:
    CoachRing *owner;
};

CoachRing::CoachRing(QWidget *child, qreal radius, QWidget *parent)
    // A slow frame grows the pulse half a pixel on a wide control and fades it a few levels.
    : QWidget(parent), content(child), radius(radius), rings(new Rings(this)), pulse(this, AnimationClock::slowFrame)
{
    frameChild(this, child, margin);
    rings->raise();
    pulse.onFrame([this] { rings->update(pulseBand()); });
}

bool CoachRing::event(QEvent *event)
{
    if (event->type() == CtxChangeEvent::type())
        followMotionSetting();
    return QWidget::event(event);
}

void CoachRing::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    followMotionSetting();
}

void CoachRing::hideEvent(QHideEvent *event)
{
    pulse.stop();
    QWidget::hideEvent(event);
}

void CoachRing::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    rings->setGeometry(rect());
    rings->raise();
}

void CoachRing::followMotionSetting()
{
    if (Ctx::of(this).reduceMotion)
        pulse.stop();
    else if (isVisible())
        pulse.start(period);
}

QRectF CoachRing::pulseBox(double scale) const
{
    const QRectF outer = content->geometry().adjusted(-pulseGap, -pulseGap, pulseGap, pulseGap);
    QRectF scaled(QPointF(), outer.size() * scale);
    scaled.moveCenter(outer.center());
    return scaled;
}

QRegion CoachRing::pulseBand() const
{
    // From the pulse at its widest to the inner edge of its stroke at its narrowest, its rounded
    // corners reaching in, a pixel more each way for antialiasing: the control's middle is left alone.
    const qreal edge = 1;
    const QRect widest = pulseBox(pulseStartScale + pulseGrowth).adjusted(-edge, -edge, edge, edge).toAlignedRect();
    const qreal in = ringWidth + edge;
    const qreal corner = (radius + pulseGap) * pulseStartScale + in;
    const QRectF narrowest = pulseBox(pulseStartScale);
    QRegion inside;
    for (const QRectF &cross : {narrowest.adjusted(corner, in, -corner, -in), narrowest.adjusted(in, corner, -in, -corner)})
        if (cross.isValid())
            inside += cross.toRect();
    return QRegion(widest).subtracted(inside);
}

void CoachRing::paintRings(QPainter &painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = content->geometry();
    strokeRounded(painter, box, radius);
    if (!pulse.isRunning())
        return;
    const double v = pulse.phase();
    const QRectF outer = pulseBox(1);
    painter.save();
    painter.setOpacity((1 - v) * pulseOpacity);
    painter.translate(outer.center());
    painter.scale(pulseStartScale + pulseGrowth * v, pulseStartScale + pulseGrowth * v);
    painter.translate(-outer.center());
    strokeRounded(painter, outer, radius + pulseGap);
    painter.restore();
}
