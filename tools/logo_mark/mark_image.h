#pragma once
// The complete brand mark as a square picture with alpha, for the tools that write it to files.

#include "core/widgets/mark_painter.h"

#include <QImage>
#include <QPainter>

inline QImage markImage(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    MarkPainter(1, 1, 0, false).paint(painter, QSizeF(side, side));
    return image;
}
