/*
 * Strokes a rounded rectangle with dashes along a path set in by half the pen, so the ink stays
 * inside the area.
 */
#include "dashed_border.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

qreal DashedBorder::radiusIn(const QRectF &area) const
{
    const QRectF outline = area.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    // For an area 20 high the outline is 18.5 high, so a radius of 12 becomes 9.25.
    return std::clamp(radius, 0.0, outline.height() / 2);
}

void DashedBorder::paint(QPainter &painter, const QRectF &area) const
{
    const QRectF outline = area.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    const qreal r = radiusIn(area);
    QPainterPath path;
    path.addRoundedRect(outline, r, r);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(color, stroke, Qt::CustomDashLine, Qt::FlatCap);
    // Dash pattern lengths are in stroke widths.
    pen.setDashPattern({ dash / stroke, (period - dash) / stroke });
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}
