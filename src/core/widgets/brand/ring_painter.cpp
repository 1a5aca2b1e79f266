/*
 * Strokes a full track circle, then lays the progress arc over it on the same rectangle and with
 * the same width, so the arc covers the track exactly. The painter's state is saved and restored
 * around both.
 */
#include "ring_painter.h"

#include "core/paint/sweep_gradient.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>

namespace {

// Clear of the box's edges by half the stroke and one pixel more.
constexpr qreal edgeGap = 1;
// First and last stops match, so a full circle closes without a colour jump.
const QGradientStops sweepStops { { 0, QColor::fromRgba(0xFFFD6616) }, { 0.5, QColor::fromRgba(0xFFFDC330) },
    { 1, QColor::fromRgba(0xFFFD6616) } };

} // namespace

RingPainter::RingPainter(const QColor &color, double progress, double width)
    : color(color)
    , progress(progress)
    , width(width)
{ }

bool RingPainter::shouldRepaint(const RingPainter &old) const
{
    return old.color != color || old.progress != progress || old.width != width;
}

void RingPainter::paint(QPainter &painter, const QSizeF &size) const
{
    // A stroke of 4 gives an inset of 3: its outer edge lies 1 inside the box.
    const qreal inset = width / 2 + edgeGap;
    const QRectF ring = QRectF(QPointF(0, 0), size).adjusted(inset, inset, -inset, -inset);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawEllipse(ring);
    // At zero the round caps could still leave a dot, so no arc is drawn.
    if (progress > 0) {
        const QConicalGradient sweep = Paint::sweepGradient(ring.center(), -M_PI / 2, sweepStops);
        QPainterPath arc;
        arc.arcMoveTo(ring, 90);
        // Qt's angles run counter-clockwise from 3 o'clock, hence the minus: progress 0.25 sweeps
        // -90 degrees, from 12 to 3 o'clock.
        arc.arcTo(ring, 90, -360 * std::clamp(progress, 0.0, 1.0));
        painter.strokePath(arc, QPen(QBrush(sweep), width, Qt::SolidLine, Qt::RoundCap));
    }
    painter.restore();
}
