#pragma once
// Pictures painted once and kept: a part drawn the same way many times (a room's coloured box
// on a board of hundreds) is painted into a picture the first time and copied after that.

#include "core/paint/layer.h"

#include <QString>

namespace Paint {

// Paints `draw` over `bounds` (in the painter's current coordinates) through a kept picture.
// `key` must name everything `draw` depends on besides where it lands: the picture is kept per
// key, size in device pixels and the fraction of a pixel the bounds start at, so a copy matches
// painting in place. Painters that rotate or shear paint in place.
void paintOnce(QPainter &painter, const QRectF &bounds, const QString &key, const Drawing &draw);

} // namespace Paint
