#include "box_shadow.h"

#include "core/paint/sliced_box.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace Paint {

namespace {

qreal sigmaOf(qreal blur) { return blur > 0 ? blur * 0.57735 + 0.5 : 0; }

struct ShadowKey {
    QSizeF size;
    qreal radius;
    qreal blur;
    qreal spread;
    QRgb color;
    qreal ratio;
};

// What a shadow's blurred core is made from, in device pixels: boxes of any length whose cores
// come out alike share one picture.
struct CoreKey {
    QSizeF core;
    qreal corner;
    qreal sigma;
    int margin;
    QRgb color;
    bool operator==(const CoreKey &) const = default;
};

size_t qHash(const CoreKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.core.width(), key.core.height(), key.corner, key.sigma, key.margin, key.color);
}

// Three box blurs in a row come within a few percent of a Gaussian, at a cost that does not grow
// with the blur.
std::array<int, 3> boxRadiiFor(qreal sigma)
{
    constexpr int passes = 3;
    const qreal ideal = std::sqrt(12 * sigma * sigma / passes + 1);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const qreal lowerCount
        = (12 * sigma * sigma - passes * lower * lower - 4 * passes * lower - 3 * passes) / (-4 * lower - 4);
    const int m = int(std::round(lowerCount));
    std::array<int, 3> radii {};
    for (int i = 0; i < passes; ++i)
        radii[i] = ((i < m ? lower : upper) - 1) / 2;
    return radii;
}

// One box blur of a line of `count` values `stride` apart, from `in` into `out`.
void boxBlurLine(const float *in, float *out, int count, int stride, int radius)
{
    const float scale = 1.0f / float(2 * radius + 1);
    float sum = 0;
    for (int i = -radius; i <= radius; ++i)
        sum += (i >= 0 && i < count) ? in[i * stride] : 0;
    for (int i = 0; i < count; ++i) {
        out[i * stride] = sum * scale;
        const int enter = i + radius + 1;
        const int leave = i - radius;
        sum += (enter < count ? in[enter * stride] : 0) - (leave >= 0 ? in[leave * stride] : 0);
    }
}

void blurCoverage(std::vector<float> &coverage, int width, int height, qreal sigma)
{
    std::vector<float> scratch(coverage.size());
    for (const int radius : boxRadiiFor(sigma)) {
        if (radius <= 0)
            continue;
        for (int y = 0; y < height; ++y)
            boxBlurLine(&coverage[size_t(y) * width], &scratch[size_t(y) * width], width, 1, radius);
        for (int x = 0; x < width; ++x)
            boxBlurLine(&scratch[x], &coverage[x], height, width, radius);
    }
}

// The blurred picture of a box of `grown` device pixels with corners of `corner`, with room for
// the blur (`margin`) on every side.
QImage renderBlurred(const QSizeF &grown, qreal corner, qreal sigma, int margin, QRgb rgba)
{
    const int width = int(std::ceil(grown.width())) + 2 * margin;
    const int height = int(std::ceil(grown.height())) + 2 * margin;

    QImage mask(width, height, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(QRectF(QPointF(margin, margin), grown), corner, corner);
    }
    std::vector<float> coverage(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        const uchar *line = mask.constScanLine(y);
        for (int x = 0; x < width; ++x)
            coverage[size_t(y) * width + x] = line[x] / 255.0f;
    }
    if (sigma > 0)
        blurCoverage(coverage, width, height, sigma);

    QImage shadow(width, height, QImage::Format_ARGB32_Premultiplied);
    const QColor color = QColor::fromRgba(rgba);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(shadow.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int alpha = qBound(0, int(std::lround(coverage[size_t(y) * width + x] * color.alpha())), 255);
            line[x] = qPremultiply(qRgba(color.red(), color.green(), color.blue(), alpha));
        }
    }
    return shadow;
}

// The shadow's picture: the blurred core of the shortest box with the same corners (keeping the
// fraction of a pixel of its edges), kept, and the size of the whole shadow in device pixels; a
// tall card's shadow costs no more to keep than a small one's.
struct ShadowPicture {
    SlicedBox slices;
    QSize full;
};

int cutOf(qreal corner, int margin) { return int(std::ceil(corner)) + 2 * margin; }

// Shadow cores of a few hundred boxes fit; the cost of an entry is its pixel count.
constexpr int cachePixels = 8 * 1024 * 1024;

SlicedBox cachedCore(const CoreKey &key)
{
    return keptSlicedBox(key, cachePixels, [&] {
        return slicedBoxOf(renderBlurred(key.core, key.corner, key.sigma, key.margin, key.color), cutOf(key.corner, key.margin));
    });
}

ShadowPicture shadowOf(const ShadowKey &key)
{
    const qreal sigma = sigmaOf(key.blur) * key.ratio;
    const int margin = int(std::ceil(3 * sigma));
    const QSizeF grown = (key.size + QSizeF(2 * key.spread, 2 * key.spread)) * key.ratio;
    const qreal corner = std::max<qreal>(key.radius + key.spread, 0) * key.ratio;
    const qreal shortest = 2 * (std::ceil(corner) + margin) + 1;
    const auto coreLength = [shortest](qreal length) {
        return length > shortest + 1 ? shortest + (length - std::floor(length)) : length;
    };
    const QSizeF core(coreLength(grown.width()), coreLength(grown.height()));
    return { cachedCore({ core, corner, sigma, margin, key.color }),
        QSize(int(std::ceil(grown.width())) + 2 * margin, int(std::ceil(grown.height())) + 2 * margin) };
}

// What the rounded box's fill surely hides: its rectangle cut in from its corners, a pixel in
// from its edge, where the fill may be blended.
std::array<QRectF, 2> hiddenBy(const QRectF &box, qreal radius)
{
    const QRectF filled = box.adjusted(1, 1, -1, -1);
    return { filled.adjusted(radius, 0, -radius, 0), filled.adjusted(0, radius, 0, -radius) };
}

bool covers(const QRectF &box, qreal radius, const QRectF &area)
{
    const std::array<QRectF, 2> hidden = hiddenBy(box, radius);
    return hidden[0].contains(area) || hidden[1].contains(area);
}

// The whole pixels of `area`.
QRect pixelsWithin(const QRectF &area)
{
    return QRect(QPoint(int(std::ceil(area.left())), int(std::ceil(area.top()))),
        QPoint(int(std::floor(area.right())) - 1, int(std::floor(area.bottom())) - 1));
}

// Clipping by whole pixels needs a painter that only moves.
void clipAwayOpaqueBox(QPainter &painter, const QRectF &box, qreal radius, const QRectF &reach)
{
    if (painter.transform().type() <= QTransform::TxTranslate)
        painter.setClipRegion(shownAroundOpaqueBox(box, radius, reach), Qt::IntersectClip);
}

} // namespace

void paintBoxShadow(QPainter &painter, const QRectF &box, qreal radius, const BoxShadow &shadow, OverShadow over)
{
    const QSizeF grown = box.size() + QSizeF(2 * shadow.spread, 2 * shadow.spread);
    if (grown.width() <= 0 || grown.height() <= 0 || shadow.color.alpha() == 0)
        return;
    const ShadowKey key { box.size(), radius, shadow.blur, shadow.spread, shadow.color.rgba(),
        painter.device()->devicePixelRatioF() };
    const ShadowPicture picture = shadowOf(key);
    const qreal margin = std::ceil(3 * sigmaOf(shadow.blur) * key.ratio) / key.ratio;
    // The slices meet on whole device pixels: from a fraction of one, each would be rounded on its
    // own and leave a seam between them.
    const QPointF exact = (box.topLeft() + shadow.offset - QPointF(shadow.spread + margin, shadow.spread + margin)) * key.ratio;
    const QPointF origin = QPointF(std::round(exact.x()), std::round(exact.y())) / key.ratio;
    if (picture.full == picture.slices.core.size()) {
        QImage whole = picture.slices.core;
        whole.setDevicePixelRatio(key.ratio);
        painter.drawImage(origin, whole);
        return;
    }
    painter.save();
    if (over == OverShadow::OpaqueBox)
        // A box's shadow mostly lies under the box: under an opaque one only the ring around it
        // is blended.
        clipAwayOpaqueBox(painter, box, radius, boxShadowReach(box, shadow));
    drawSlicedBox(painter, picture.slices, picture.full, origin, key.ratio, [&](const QRectF &target) {
        return over == OverShadow::OpaqueBox && covers(box, radius, target);
    });
    painter.restore();
}

QRegion shownAroundOpaqueBox(const QRectF &box, qreal radius, const QRectF &reach)
{
    QRegion shown(reach.toAlignedRect());
    for (const QRectF &hidden : hiddenBy(box, radius))
        shown -= QRegion(pixelsWithin(hidden));
    return shown;
}

QRectF boxShadowReach(const QRectF &box, const BoxShadow &shadow)
{
    const qreal reach = shadow.spread + std::ceil(3 * sigmaOf(shadow.blur));
    return box.adjusted(-reach, -reach, reach, reach).translated(shadow.offset);
}

} // namespace Paint
