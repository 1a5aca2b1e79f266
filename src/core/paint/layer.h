#pragma once
// Offscreen layers: QPainter has no saveLayer, so a part that must fade as one, or be masked
// after it is drawn, is painted into a transparent picture first and then composited.

#include <QPainter>
#include <QRectF>

#include <functional>

namespace Paint {

using Drawing = std::function<void(QPainter &)>;

// Runs `draw` on a transparent layer over `bounds` (in the painter's current coordinates), then
// composites the layer onto `painter` with `opacity` and `mode`. The layer painter has the same
// transform and render hints as `painter`, so `draw` paints in the same coordinates; inside it
// any composition mode (destination-in for a reveal) acts on the layer alone. The picture is
// made at device resolution (scaling and the device pixel ratio included) and only as large as
// the part of `bounds` the device and the clip can show.
void paintInLayer(QPainter &painter, const QRectF &bounds, qreal opacity, const Drawing &draw,
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver);

// Draws `picture` one to one onto the device's pixels with its top left at device pixel
// `origin`, with the painter's opacity, clip and composition mode.
void drawDevicePixels(QPainter &painter, QPoint origin, const QImage &picture);

} // namespace Paint
