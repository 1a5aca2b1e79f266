/*
 * Paints a drawing into a transparent image and then composites that image onto the target
 * painter. The image's area is worked out first in device pixels, the drawing runs through a
 * second painter set to land on the same pixels, and the result is copied back with the target's
 * transform cancelled.
 */
#include "layer.h"

#include <QImage>
#include <QPaintEngine>
#include <QPixmap>

namespace Paint {

namespace {

// The device pixels that painting can reach, or an empty rect when the device sets no limit.
QRect reachableDevicePixels(const QPainter &painter)
{
    const QRegion systemClip = painter.paintEngine() ? painter.paintEngine()->systemClip() : QRegion();
    if (!systemClip.isEmpty())
        return systemClip.boundingRect();
    const QPaintDevice *device = painter.device();
    if (const auto *image = dynamic_cast<const QImage *>(device))
        return image->rect();
    if (const auto *pixmap = dynamic_cast<const QPixmap *>(device))
        return pixmap->rect();
    return {};
}

QRect layerPixels(const QPainter &painter, const QRectF &bounds)
{
    QRect pixels = painter.deviceTransform().mapRect(bounds).toAlignedRect();
    const QRect reachable = reachableDevicePixels(painter);
    // An empty rect means no known limit, so intersecting with it would wrongly drop the whole
    // layer.
    if (!reachable.isEmpty())
        pixels &= reachable;
    if (painter.hasClipping())
        pixels &= painter.deviceTransform().mapRect(painter.clipBoundingRect()).toAlignedRect();
    return pixels;
}

} // namespace

void paintInLayer(
    QPainter &painter, const QRectF &bounds, qreal opacity, const Drawing &draw, QPainter::CompositionMode mode)
{
    const QRect pixels = layerPixels(painter, bounds);
    if (pixels.isEmpty() || opacity <= 0)
        return;
    const qreal ratio = painter.device()->devicePixelRatioF();
    QImage layer(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    {
        QPainter layerPainter(&layer);
        layerPainter.setRenderHints(painter.renderHints());
        layerPainter.setFont(painter.font());
        // Device pixels of the target, shifted to the layer's origin, back in the layer's logical units.
        layerPainter.setWorldTransform(painter.deviceTransform()
            * QTransform::fromTranslate(-pixels.left(), -pixels.top()) * QTransform::fromScale(1 / ratio, 1 / ratio));
        draw(layerPainter);
    }
    painter.save();
    painter.setOpacity(painter.opacity() * opacity);
    painter.setCompositionMode(mode);
    // At a ratio of 2 the image would otherwise be drawn at half its size.
    layer.setDevicePixelRatio(1);
    drawDevicePixels(painter, pixels.topLeft(), layer);
    painter.restore();
}

void drawDevicePixels(QPainter &painter, QPoint origin, const QImage &picture)
{
    painter.save();
    // Cancels the whole device transform, view and pixel ratio included, so one unit is one device
    // pixel.
    painter.setWorldTransform(painter.deviceTransform().inverted() * painter.worldTransform());
    painter.drawImage(origin, picture);
    painter.restore();
}

} // namespace Paint
