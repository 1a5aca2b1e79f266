#include "sweep_gradient.h"

#include <QtMath>

namespace Paint {

QConicalGradient sweepGradient(const QPointF &center, qreal startAngle, const QGradientStops &stops)
{
    // Qt's angle grows counter-clockwise on screen, so a clockwise stop at s sits at 1 − s.
    QConicalGradient gradient(center, -qRadiansToDegrees(startAngle));
    QGradientStops mirrored;
    mirrored.reserve(stops.size());
    for (auto it = stops.crbegin(); it != stops.crend(); ++it)
        mirrored.append({ 1 - it->first, it->second });
    gradient.setStops(mirrored);
    return gradient;
}

} // namespace Paint
