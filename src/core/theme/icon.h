#pragma once
// Icons from the shipped Material Icons font, named as the font names them ("home", "bed").

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace Icon {

// Draws the icon `name` at `pixelSize`, centred in `box`, in `color`. The font's ligatures turn
// the name into its glyph, so the name is shaped as a whole, never letter by letter.
void paint(QPainter &painter, const QRectF &box, const QString &name, const QColor &color, qreal pixelSize);

} // namespace Icon
