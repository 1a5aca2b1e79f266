#include "icon.h"

#include "app_fonts.h"

#include <QPainter>

namespace Icon {

void paint(QPainter &painter, const QRectF &box, const QString &name, const QColor &color, qreal pixelSize)
{
    painter.save();
    painter.setFont(AppFonts::icons(pixelSize));
    painter.setPen(color);
    painter.drawText(box, Qt::AlignCenter, name);
    painter.restore();
}

} // namespace Icon
