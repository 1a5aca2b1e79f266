/*
 * Paints a widget off screen into a transparent pixmap of device pixels.
 */
#include "widget_picture.h"

#include <QPixmap>
#include <QRect>
#include <QRegion>
#include <QWidget>

QPixmap widgetPicture(QWidget *widget) { return widgetPicture(widget, widget->rect()); }

QPixmap widgetPicture(QWidget *widget, const QRect &part)
{
    const qreal ratio = widget->devicePixelRatioF();
    QPixmap picture(part.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    // Leaving out DrawWindowBackground keeps the fill transparent; DrawChildren alone still paints
    // the child widgets.
    widget->render(&picture, QPoint(), QRegion(part), QWidget::DrawChildren);
    return picture;
}
