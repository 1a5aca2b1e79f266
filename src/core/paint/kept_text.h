#pragma once
// Lines of text shaped once and kept. A screen draws the same words frame after frame, and
// shaping them (Bengali above all) costs more than drawing the glyphs.

#include "scaled_font.h"

#include <QPointF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace Paint {

// Draws `text` on one line in `font` and the painter's pen, the left end of its baseline at
// `baseline`.
void drawKeptLine(QPainter &painter, const QPointF &baseline, const ScaledFont &font, const QString &text);
// Draws `text` on one line in `font`, centred in `box` as QPainter::drawText would centre it.
void drawKeptLineCentred(QPainter &painter, const QRectF &box, const ScaledFont &font, const QString &text);

} // namespace Paint
