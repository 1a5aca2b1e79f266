/*
 * Draws a green button whose mark is a child widget rendered by hand; its colours ignore both
 * theme and enabled state.
 */
#include "whatsapp_button.h"

#include "core/whatsapp/whatsapp_icon.h"

#include <QPainter>

WhatsAppButton::WhatsAppButton(const QString &label, std::function<void()> onPressed, qreal minimumHeight, QWidget *parent)
    : BusyButton(label, std::move(onPressed), false, BusyButtonStyle { .minimum = { 64, minimumHeight } }, parent)
    , bubble(new WhatsAppIcon(iconSize, true, this))
{
    // Hidden explicitly, so showing the button does not show the child as well.
    bubble->hide();
}

BusyButtonColors WhatsAppButton::colorsFor(const TolloraColors &, bool) const
{
    return { QColor::fromRgba(green), Qt::white };
}

void WhatsAppButton::paintMark(QPainter &painter, const QRectF &box, const QColor &) const
{
    // The bubble is a little larger than the mark's room and stays centred on it.
    const QPointF corner = box.center() - QPointF(iconSize / 2, iconSize / 2);
    painter.save();
    painter.translate(corner);
    // Drawing children only leaves out the widget's background, which would cover the green.
    bubble->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.restore();
}
