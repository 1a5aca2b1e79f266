#pragma once
// The logo picture: the complete brand mark as a square image, the same drawing the shipped
// "assets/brand/logo-mark-256.png" is made from, rendered at the size and pixel ratio it is
// shown at instead of scaled from 256 pixels.

#include <QPixmap>

namespace LogoImage {

// A square of `side` logical pixels at `pixelRatio`; kept in the pixmap cache.
QPixmap pixmap(qreal side, qreal pixelRatio);

} // namespace LogoImage
