#pragma once
// Rounded boxes, filled and edged, drawn from pictures kept for each look: a box on whole device
// pixels is copies of a small box's corners and edges with a plain fill between, whatever its
// size, the same to the pixel as its path drawn at that size.

#include <QColor>
#include <QRectF>

class QPainter;

namespace Paint {

// As fillPath and then strokePath draw the rounded rectangle `outline` (the middle of the edge:
// the box's rectangle in by half of `width`): filled with `fill`, edged `width` wide with `edge`.
// Either colour may be transparent; a width of 0 draws no edge. A box off whole device pixels, or
// too small to gain, is drawn as that path.
void drawRoundedBox(QPainter &painter, const QRectF &outline, qreal radius, const QColor &fill,
    const QColor &edge = Qt::transparent, qreal width = 0);

} // namespace Paint
