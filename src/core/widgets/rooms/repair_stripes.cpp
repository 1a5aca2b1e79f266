/*
 * Draws slanted stripes clipped to a rounded rectangle, with the painter moved so that lines can
 * work from the origin.
 */
#include "repair_stripes.h"

#include <QPainter>
#include <QPainterPath>

QList<QLineF> RepairStripes::lines(const QSizeF &size)
{
    const qreal w = size.width(), h = size.height();
    QList<QLineF> result;
    // A line moves right by h as it rises, so only a start at -h covers the top left corner.
    for (qreal x = -h; x < w + h; x += spacing)
        result << QLineF(x, h, x + h, 0);
    return result;
}

void RepairStripes::paint(QPainter &painter, const QRectF &area) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(area, clipRadius, clipRadius);
    painter.setClipPath(clip, Qt::IntersectClip);
    painter.translate(area.topLeft());
    painter.setPen(QPen(color, strokeWidth));
    painter.drawLines(lines(area.size()));
    painter.restore();
}
