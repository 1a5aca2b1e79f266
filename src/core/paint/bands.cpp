/*
 * Splits tall fills and image draws into successive strips that together cover the same area,
 * cutting fills by device rows and images by source rows.
 */
#include "bands.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Paint {

void fillInBands(QPainter &painter, const QRectF &area, const QBrush &brush)
{
    const QTransform toDevice = painter.deviceTransform();
    // The cuts below need device rows that depend on y alone and grow with it; m22 is also the
    // divisor in toPainter.
    if (toDevice.type() > QTransform::TxScale || toDevice.m22() <= 0) {
        painter.fillRect(area, brush);
        return;
    }
    const auto toPainter = [&](qreal deviceY) { return (deviceY - toDevice.dy()) / toDevice.m22(); };
    const qreal deviceTop = area.top() * toDevice.m22() + toDevice.dy();
    const qreal deviceBottom = area.bottom() * toDevice.m22() + toDevice.dy();
    qreal top = area.top();
    // From device row 10.5 to 200 the cuts fall at 74 and 138, and the last fill takes 138 to 200.
    for (qreal cut = std::floor(deviceTop) + bandRows; cut < deviceBottom; cut += bandRows) {
        const qreal bottom = toPainter(cut);
        painter.fillRect(QRectF(area.left(), top, area.width(), bottom - top), brush);
        top = bottom;
    }
    painter.fillRect(QRectF(area.left(), top, area.width(), area.bottom() - top), brush);
}

void drawImageInBands(QPainter &painter, const QRectF &target, const QImage &image, const QRect &source)
{
    if (source.height() <= 0)
        return;
    const qreal rowHeight = target.height() / source.height();
    // A source of 150 rows is drawn as 64, 64 and 22.
    for (int row = 0; row < source.height(); row += bandRows) {
        const int rows = std::min(bandRows, source.height() - row);
        painter.drawImage(QRectF(target.left(), target.top() + row * rowHeight, target.width(), rows * rowHeight), image,
            QRect(source.left(), source.top() + row, source.width(), rows));
    }
}

} // namespace Paint
