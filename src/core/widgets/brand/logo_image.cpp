/*
 * Renders the finished mark once per pixel size and serves later requests from Qt's pixmap cache.
 */
#include "logo_image.h"

#include "core/widgets/mark_painter.h"

#include <QPainter>
#include <QPixmapCache>

#include <cmath>

namespace LogoImage {

QPixmap pixmap(qreal side, qreal pixelRatio)
{
    if (side <= 0 || pixelRatio <= 0)
        return {};
    const int pixels = std::max(1, int(std::ceil(side * pixelRatio)));
    // The ratio is not in the key: side 20 at 2 and side 40 at 1 share one 40-pixel entry.
    const QString key = QStringLiteral("tollora-logo-%1").arg(pixels);
    QPixmap image;
    if (!QPixmapCache::find(key, &image)) {
        image = QPixmap(pixels, pixels);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        MarkPainter(1, 1, 0, false).paint(painter, QSizeF(pixels, pixels));
        painter.end();
        QPixmapCache::insert(key, image);
    }
    // Undoes the rounding up: side 18.5 at 1.5 gives 28 pixels, and 28 / 18.5 makes the picture
    // 18.5 wide again.
    image.setDevicePixelRatio(pixels / side);
    return image;
}

} // namespace LogoImage
