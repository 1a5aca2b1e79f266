/*
 * Works out a band height by adding up the header's offsets, the scroll and the arc's rise.
 */
#include "band_height.h"

#include <algorithm>
#include <cmath>

namespace BandHeight {

qreal arcRise(qreal areaWidth, qreal headerLeft, qreal curve)
{
    const qreal half = areaWidth / 2;
    // With width 400, left edge 40 and curve 30, t is 0.8 and the rise is 30 * (1 - 0.6) = 12.
    const qreal t = half > 0 ? std::clamp((half - headerLeft) / half, qreal(0), qreal(1)) : 0;
    return curve * (1 - std::sqrt(1 - t * t));
}

qreal needed(const BandMeasure &m)
{
    const qreal areaTop = m.background.height() - m.area.height();
    return areaTop + m.header.y() + m.scroll + m.header.height() + arcRise(m.area.width(), m.header.x(), m.curve)
        + belowHeader;
}

} // namespace BandHeight
