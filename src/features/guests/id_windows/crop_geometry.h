#pragma once
// The geometry of the crop and cover canvases: the photo fitted whole and centred, which handle a
// drag takes, how the crop follows it, and the covers drawn by hand. Pure: every value is in the
// image's pixels unless named a screen's.

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

// The picture fitted whole and centred in a canvas.
struct ImageFit {
    qreal scale = 1;
    QPointF offset;

    static ImageFit of(const QSizeF &canvas, const QSizeF &image);
    QPointF toScreen(const QPointF &imagePoint) const { return offset + imagePoint * scale; }
    QRectF toScreen(const QRectF &imageRect) const;
    QPointF toImage(const QPointF &screenPoint) const;
};

enum class CropHandle { none, topLeft, topRight, bottomLeft, bottomRight, move };

namespace CropGeometry {

// Screen pixels within which a corner takes a drag.
constexpr qreal cornerReach = 30;
constexpr qreal cornerRadius = 10;

// 5 % in from every side.
QRectF startCrop(const QSizeF &image);
// The smallest side a crop keeps: 8 % of the image's shorter side, at least 40 px.
qreal minimumSide(const QSizeF &image);
// The corner within reach (top-left first, then top-right, bottom-left, bottom-right), else the
// whole rectangle when the point is inside it, else none.
CropHandle handleAt(const QRectF &crop, const QPointF &point, qreal scale);
// The crop after a drag update to `point`; `grab` is where in the crop a move started. The crop
// stays in the image and no smaller than the smallest side, which an image smaller than that
// side caps at its own.
QRectF dragged(const QRectF &crop, CropHandle handle, const QPointF &point, const QPointF &grab, const QSizeF &image);

} // namespace CropGeometry

namespace CoverGeometry {

// The rectangle a drag spans, in whichever corner order; not clipped to the image.
QRectF spanned(const QPointF &start, const QPointF &end);
// Where the first eight digits stand on the front of an Aadhaar card.
QRectF firstEight(const QSizeF &image);

} // namespace CoverGeometry
