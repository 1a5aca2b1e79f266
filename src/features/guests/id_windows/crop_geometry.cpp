/*
 * Maps points between the screen and the image's pixels, and works out rectangles in those pixels.
 * ImageFit::of gives the scale and offset that the conversions share; handleAt picks what a press
 * holds, and dragged moves that part within the image. Nothing here keeps state, so the caller
 * carries the crop, handle and grab point from one step to the next.
 */
#include "crop_geometry.h"

#include <QLineF>

#include <algorithm>

ImageFit ImageFit::of(const QSizeF &canvas, const QSizeF &image)
{
    // The default fit has scale 1, so toImage never divides by zero before there is a picture or a
    // laid-out canvas.
    if (image.isEmpty() || canvas.isEmpty())
        return {};
    // The tighter side decides: a 1000 x 500 image in a 700 x 500 canvas gets min(0.7, 1) = 0.7,
    // is drawn 700 x 350, and sits 75 px down.
    const qreal scale = std::min(canvas.width() / image.width(), canvas.height() / image.height());
    return { scale, QPointF((canvas.width() - image.width() * scale) / 2, (canvas.height() - image.height() * scale) / 2) };
}

QRectF ImageFit::toScreen(const QRectF &imageRect) const
{
    return QRectF(toScreen(imageRect.topLeft()), toScreen(imageRect.bottomRight()));
}

QPointF ImageFit::toImage(const QPointF &screenPoint) const { return (screenPoint - offset) / scale; }

namespace CropGeometry {

namespace {

constexpr qreal startInset = 0.05;
constexpr qreal minimumShare = 0.08;
constexpr qreal minimumFloor = 40;

} // namespace

QRectF startCrop(const QSizeF &image)
{
    return QRectF(startInset * image.width(), startInset * image.height(), (1 - 2 * startInset) * image.width(),
        (1 - 2 * startInset) * image.height());
}

qreal minimumSide(const QSizeF &image)
{
    return std::max(minimumFloor, minimumShare * std::min(image.width(), image.height()));
}

CropHandle handleAt(const QRectF &crop, const QPointF &point, qreal scale)
{
    // The reach is fixed on the screen, so it grows in image pixels as the photo shrinks: at scale
    // 0.25 it is 120.
    const qreal reach = cornerReach / scale;
    const std::pair<QPointF, CropHandle> corners[] = {
        { crop.topLeft(), CropHandle::topLeft },
        { crop.topRight(), CropHandle::topRight },
        { crop.bottomLeft(), CropHandle::bottomLeft },
        { crop.bottomRight(), CropHandle::bottomRight },
    };
    for (const auto &[corner, handle] : corners)
        if (QLineF(corner, point).length() < reach)
            return handle;
    return crop.contains(point) ? CropHandle::move : CropHandle::none;
}

QRectF dragged(const QRectF &crop, CropHandle handle, const QPointF &point, const QPointF &grab, const QSizeF &image)
{
    const qreal w = image.width();
    const qreal h = image.height();
    if (handle == CropHandle::none)
        return crop;
    if (handle == CropHandle::move) {
        // A crop wider than the image (never made here) would turn the range over: it stays at 0.
        const qreal left = std::clamp(point.x() - grab.x(), 0.0, std::max(0.0, w - crop.width()));
        const qreal top = std::clamp(point.y() - grab.y(), 0.0, std::max(0.0, h - crop.height()));
        return QRectF(QPointF(left, top), crop.size());
    }
    // On an image smaller than the smallest side, the side is the image's own.
    const qreal sideX = std::min(minimumSide(image), w);
    const qreal sideY = std::min(minimumSide(image), h);
    const qreal x = std::clamp(point.x(), 0.0, w);
    const qreal y = std::clamp(point.y(), 0.0, h);
    qreal left = crop.left();
    qreal top = crop.top();
    qreal right = crop.right();
    qreal bottom = crop.bottom();
    const bool leftSide = handle == CropHandle::topLeft || handle == CropHandle::bottomLeft;
    const bool topSide = handle == CropHandle::topLeft || handle == CropHandle::topRight;
    if (leftSide)
        left = std::max(0.0, std::min(x, right - sideX));
    else
        right = std::min(w, std::max(x, left + sideX));
    if (topSide)
        top = std::max(0.0, std::min(y, bottom - sideY));
    else
        bottom = std::min(h, std::max(y, top + sideY));
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

} // namespace CropGeometry

namespace CoverGeometry {

QRectF spanned(const QPointF &start, const QPointF &end) { return QRectF(start, end).normalized(); }

QRectF firstEight(const QSizeF &image)
{
    // Fractions of the whole image, so the place is right when the card fills the photo: 1000 x
    // 600 gives 380 x 78 at (200, 444).
    return QRectF(0.20 * image.width(), 0.74 * image.height(), 0.38 * image.width(), 0.13 * image.height());
}

} // namespace CoverGeometry
