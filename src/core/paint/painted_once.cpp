#include "painted_once.h"

#include <QCache>
#include <QImage>

#include <cmath>

namespace Paint {

namespace {

// Enough for the boxes of every state at every size a screen shows, in both themes.
constexpr qsizetype keptKilobytes = 8 * 1024;

QCache<QString, QImage> &keptPictures()
{
    static QCache<QString, QImage> pictures(keptKilobytes);
    return pictures;
}

// A fraction of a device pixel, to a 64th: closer starts draw alike.
int sixtyFourths(qreal fraction) { return int(std::lround(fraction * 64)); }

} // namespace

void paintOnce(QPainter &painter, const QRectF &bounds, const QString &key, const Drawing &draw)
{
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale || bounds.isEmpty()) {
        draw(painter);
        return;
    }
    const QRectF pixels = device.mapRect(bounds);
    const QPoint origin(int(std::floor(pixels.left())), int(std::floor(pixels.top())));
    const QPointF offset = pixels.topLeft() - origin;
    const QSize size(int(std::ceil(offset.x() + pixels.width())), int(std::ceil(offset.y() + pixels.height())));
    const QString fullKey = key + u'|' + QString::number(size.width()) + u'x' + QString::number(size.height())
        + u'+' + QString::number(sixtyFourths(offset.x())) + u',' + QString::number(sixtyFourths(offset.y())) + u'@'
        + QString::number(device.m11()) + u',' + QString::number(device.m22());

    if (const QImage *kept = keptPictures().object(fullKey)) {
        drawDevicePixels(painter, origin, *kept);
        return;
    }
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter into(&picture);
        into.setRenderHints(painter.renderHints());
        into.setFont(painter.font());
        // Device pixels of the target, moved to the picture's origin, in the painter's own units.
        into.setWorldTransform(device * QTransform::fromTranslate(-origin.x(), -origin.y()));
        draw(into);
    }
    drawDevicePixels(painter, origin, picture);
    // A picture larger than the whole store is not kept (the cache drops it at once).
    keptPictures().insert(fullKey, new QImage(picture), std::max<qsizetype>(1, picture.sizeInBytes() / 1024));
}

} // namespace Paint
