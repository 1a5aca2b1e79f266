#include "bands.h"

#include <QPainter>

#include <cmath>

namespace Paint {

void fillInBands(QPainter &painter, const QRectF &area, const QBrush &brush)
{
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale || toDevice.m22() <= 0) {
        painter.fillRect(area, brush);
        return;
    }
    const auto toPainter = [&](qreal deviceY) { return (deviceY - toDevice.dy()) / toDevice.m22(); };
    const qreal deviceTop = area.top() * toDevice.m22() + toDevice.dy();
    const qreal deviceBottom = area.bottom() * toDevice.m22() + toDevice.dy();
    qreal top = area.top();
    for (qreal cut = std::floor(deviceTop) + bandRows; cut < deviceBottom; cut += bandRows) {
        const qreal bottom = toPainter(cut);
        painter.fillRect(QRectF(area.left(), top, area.width(), bottom - top), brush);
        top = bottom;
    }
    painter.fillRect(QRectF(area.left(), top, area.width(), area.bottom() - top), brush);
}

} // namespace Paint
