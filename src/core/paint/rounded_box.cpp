#include "rounded_box.h"

#include "core/paint/sliced_box.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <optional>

namespace Paint {

namespace {

// Each of the fill and the edge is kept in a picture of its own and drawn in turn, as the path
// is: one picture of both would blend the edge into the fill before the fill meets what lies
// under it, a rounding apart.
enum class Layer { fill, edge };

struct BoxKey {
    qreal radius;
    qreal width;
    quint64 color;
    Layer layer;
    qreal ratio;
    bool operator==(const BoxKey &) const = default;
};

size_t qHash(const BoxKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.radius, key.width, key.color, int(key.layer), key.ratio);
}

QPainterPath outlineOf(const QRectF &outline, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(outline, radius, radius);
    return path;
}

void drawLayer(QPainter &painter, const QPainterPath &path, Layer layer, const QColor &color, qreal width)
{
    if (layer == Layer::fill)
        painter.fillPath(path, color);
    else
        painter.strokePath(path, QPen(color, width));
}

// Device pixels from each side of the box within which its corners differ from its edges. A thin
// edge is drawn line by line, each line's ends softened: the room past the corner keeps the
// middle of the edge out of their reach.
int cornerReach(qreal radius, qreal width, qreal ratio) { return int(std::ceil((radius + width) * ratio)) + 4; }

// The shortest box with these corners: its corners, and one pixel of edge between them.
SlicedBox renderSlices(const BoxKey &key)
{
    const int cut = cornerReach(key.radius, key.width, key.ratio);
    const int side = 2 * cut + 1;
    QImage core(side, side, QImage::Format_ARGB32_Premultiplied);
    core.setDevicePixelRatio(key.ratio);
    core.fill(Qt::transparent);
    {
        QPainter painter(&core);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal logical = side / key.ratio;
        const qreal half = key.width / 2;
        drawLayer(painter, outlineOf(QRectF(half, half, logical - key.width, logical - key.width), key.radius), key.layer,
            QColor::fromRgba64(QRgba64::fromRgba64(key.color)), key.width);
    }
    // The slices are taken by device pixels.
    core.setDevicePixelRatio(1);
    return slicedBoxOf(std::move(core), cut);
}

// A few thousand looks fit; the cost of an entry is its pixel count.
constexpr int keptPixels = 4 * 1024 * 1024;

bool whole(qreal value) { return std::abs(value - std::round(value)) < 1e-6; }

// The box in device pixels, when slices can draw it: a painter that only moves and scales evenly,
// blending plainly at full opacity with antialiasing, and a box on whole device pixels, longer
// than its two corners.
std::optional<QRect> slicedArea(QPainter &painter, const QRectF &frame, qreal radius, qreal width)
{
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale || device.m11() != device.m22() || device.m11() <= 0
        || !painter.testRenderHint(QPainter::Antialiasing) || painter.opacity() != 1
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    const QRectF area = device.mapRect(frame);
    if (!whole(area.left()) || !whole(area.top()) || !whole(area.right()) || !whole(area.bottom()))
        return std::nullopt;
    const QRect pixels = area.toRect();
    const int shortest = 2 * cornerReach(radius, width, device.m11()) + 2;
    if (pixels.width() < shortest || pixels.height() < shortest)
        return std::nullopt;
    return pixels;
}

} // namespace

void drawRoundedBox(QPainter &painter, const QRectF &outline, qreal radius, const QColor &fill, const QColor &edge, qreal width)
{
    const bool edged = width > 0 && edge.alpha() > 0;
    const QRectF frame = outline.adjusted(-width / 2, -width / 2, width / 2, width / 2);
    const std::optional<QRect> pixels = slicedArea(painter, frame, radius, width);
    for (const Layer layer : { Layer::fill, Layer::edge }) {
        const QColor &color = layer == Layer::fill ? fill : edge;
        if (color.alpha() == 0 || (layer == Layer::edge && !edged))
            continue;
        if (!pixels) {
            drawLayer(painter, outlineOf(outline, radius), layer, color, width);
            continue;
        }
        const qreal ratio = painter.deviceTransform().m11();
        const BoxKey key { radius, width, color.rgba64(), layer, ratio };
        drawSlicedBox(painter, keptSlicedBox(key, keptPixels, [&] { return renderSlices(key); }), pixels->size(), frame.topLeft(), ratio);
    }
}

} // namespace Paint
