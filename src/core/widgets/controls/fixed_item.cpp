/*
 * Places a box of fixed size in the room a layout gives it and keeps the result for geometry().
 */
#include "fixed_item.h"

FixedItem::FixedItem(QSize size, Qt::Alignment align)
    : QLayoutItem(align)
    , side(size)
{ }

void FixedItem::setGeometry(const QRect &room)
{
    const Qt::Alignment align = alignment();
    // Room from x 10, 100 wide, and a side of 20: centred gives 50. QRect::right() is the last
    // pixel inside, 109, so right-aligned gives 109 + 1 - 20 = 90.
    int x = room.x() + (room.width() - side.width()) / 2;
    if (align & Qt::AlignLeft)
        x = room.x();
    else if (align & Qt::AlignRight)
        x = room.right() + 1 - side.width();
    int y = room.y() + (room.height() - side.height()) / 2;
    if (align & Qt::AlignTop)
        y = room.y();
    else if (align & Qt::AlignBottom)
        y = room.bottom() + 1 - side.height();
    area = QRect(QPoint(x, y), side);
}
