/*
 * Fills a widget's rounded shape in one theme colour and centres a square icon over it; the tile
 * holds member pointers, so both colours are looked up in the widget's context on each call.
 */
#include "icon_tile.h"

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
