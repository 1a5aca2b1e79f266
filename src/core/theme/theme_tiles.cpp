/*
 * Paints a whole widget as a rounded shape, either an icon tile or a box with optional fill and
 * edge, in colours read on each call from the theme of the widget's context.
 */
#include "theme_tiles.h"

#include "core/theme/ctx.h"
#include "core/theme/icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

void paintIconTile(QWidget *widget, const IconTile &tile)
{
    const TolloraColors &c = Ctx::of(widget).colors;
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(widget->rect());
    QPainterPath shape;
    shape.addRoundedRect(box, tile.radius, tile.radius);
    painter.fillPath(shape, c.*tile.fill);
    const qreal side = tile.iconSide;
    Icon::paint(painter, QRectF((box.width() - side) / 2, (box.height() - side) / 2, side, side), tile.icon, c.*tile.ink,
        side);
}

void paintLinedBox(QWidget *widget, qreal radius, QColor TolloraColors::*fill, bool edged)
{
    const TolloraColors &c = Ctx::of(widget).colors;
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // A 1px pen straddles its path, so the half-pixel inset keeps the full line inside the widget;
    // boxes without an edge are inset as well.
    shape.addRoundedRect(QRectF(widget->rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    if (fill)
        painter.fillPath(shape, c.*fill);
    if (edged) {
        painter.setPen(QPen(c.line, 1));
        painter.drawPath(shape);
    }
}
