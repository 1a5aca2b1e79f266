#include "nav_parts.h"

#include "core/widgets/brand/logo_image.h"

#include <QPainter>

using namespace Qt::StringLiterals;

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

QScrollArea *clearScroll(QWidget *content)
{
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(u"QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"_s);
    scroll->setWidget(content);
    return scroll;
}
