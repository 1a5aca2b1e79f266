#include "google_g.h"

#include <QPainter>

GoogleG::GoogleG(int size, QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(size, size);
}

void GoogleG::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xFF4285F4));
}
