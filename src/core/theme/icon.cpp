/*
 * Sets the pen and draws an icon name as one centred line of text, restoring the caller's painter
 * afterwards.
 */
#include "icon.h"

#include "app_fonts.h"
#include "core/paint/kept_text.h"

#include <QPainter>

namespace Icon {

void paint(QPainter &painter, const QRectF &box, const QString &name, const QColor &color, qreal pixelSize)
{
    painter.save();
    painter.setPen(color);
    Paint::drawKeptLineCentred(painter, box, AppFonts::icons(pixelSize), name);
    painter.restore();
}

} // namespace Icon
