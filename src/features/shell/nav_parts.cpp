/*
 * Paints the logo in a fixed square, asking at each paint for a pixmap matching the screen's
 * current pixel ratio.
 */
#include "nav_parts.h"

#include "core/widgets/brand/logo_image.h"

#include <QPainter>

LogoView::LogoView(qreal size, QWidget *parent)
    : QWidget(parent)
    , size(size)
{
    setFixedSize(int(size), int(size));
}

void LogoView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), LogoImage::pixmap(size, devicePixelRatioF()));
}
