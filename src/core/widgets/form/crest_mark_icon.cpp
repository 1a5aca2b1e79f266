/*
 * Paints a square mark of fixed size in a single colour; setting a different colour schedules a
 * repaint, setting the same one does nothing.
 */
#include "crest_mark_icon.h"

#include "core/widgets/brand/crest_mark.h"

#include <QPainter>

CrestMarkIcon::CrestMarkIcon(const QColor &color, QWidget *parent)
    : QWidget(parent)
    , color(color)
{
    setFixedSize(side, side);
}

void CrestMarkIcon::setColor(const QColor &value)
{
    if (value == color)
        return;
    color = value;
    update();
}

void CrestMarkIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    CrestPainter(color).paint(painter, QSizeF(side, side));
}
