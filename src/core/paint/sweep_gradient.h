#pragma once
// Sweep (conical) gradients in the screens' convention.

#include <QConicalGradient>
#include <QGradientStops>
#include <QPointF>

namespace Paint {

// A gradient whose colour follows the angle around `center`: `stops` run clockwise on screen
// from `startAngle`, in radians clockwise from 3 o'clock (−π/2 starts at 12 o'clock). Qt's
// conical gradient runs the other way and in degrees; this does the conversion.
QConicalGradient sweepGradient(const QPointF &center, qreal startAngle, const QGradientStops &stops);

} // namespace Paint
