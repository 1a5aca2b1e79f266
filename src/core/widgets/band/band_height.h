#pragma once
// The height the page band needs so that it ends below a page's header, worked out from where the
// header sits; a pure function of the measured boxes.

#include <QRectF>
#include <QSizeF>

struct BandMeasure {
    // The band background's whole size.
    QSizeF background;
    // The page's area, which fills the bottom of the background.
    QSizeF area;
    // The header's box in the area's coordinates.
    QRectF header;
    // How far the page holding the header is scrolled; added back so scrolling keeps the band.
    qreal scroll = 0;
    // How much higher the band's bottom edge is at the sides than in the middle.
    qreal curve = 0;
};

namespace BandHeight {

// Space between the header's bottom and the band's bottom edge.
constexpr qreal belowHeader = 14;

// How far the arc has risen at the header's left edge: none in the middle, the whole curve at
// the area's left edge.
qreal arcRise(qreal areaWidth, qreal headerLeft, qreal curve);
// The band height that ends `belowHeader` under the unscrolled header, also at its left edge.
qreal needed(const BandMeasure &measure);

} // namespace BandHeight
