#include "box_shadow.h"

#include <QCache>
#include <QImage>
#include <QMutex>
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

// The shadow's picture: the blurred core (kept) and how it stands for the whole shadow, in
// device pixels. Away from the corners a blurred edge looks the same all along, so a long box is
// blurred as the shortest box with the same corners (keeping the fraction of a pixel of its
// edges); painting repeats the core's line at `cut` across the rest, so a tall card's shadow
// costs no more to keep than a small one's. The line is kept repeated in strips, drawn copy by
// copy: a stretched picture is drawn pixel by pixel through a transform, many times slower.
struct CorePictures {
    QImage core;
    // The column at `cut`, repeated `stripLength` times across; the row at `cut`, repeated down.
    QImage across;
    QImage down;
};

struct ShadowPicture {
    CorePictures pictures;
    int cut = 0;
    QSize full;
};

constexpr int stripLength = 128;

int cutOf(qreal corner, int margin) { return int(std::ceil(corner)) + 2 * margin; }

CorePictures picturesOf(QImage core, int cut)
{
    CorePictures pictures { std::move(core), {}, {} };
    const QImage &made = pictures.core;
    if (made.width() > cut)
        pictures.across = made.copy(cut, 0, 1, made.height()).scaled(stripLength, made.height());
    if (made.height() > cut)
        pictures.down = made.copy(0, cut, made.width(), 1).scaled(made.width(), stripLength);
    return pictures;
}

// Shadow cores of a few hundred boxes fit; the cost of an entry is its pixel count.
constexpr int cachePixels = 8 * 1024 * 1024;

CorePictures cachedCore(const CoreKey &key)
{
    static QMutex mutex;
    static QCache<CoreKey, CorePictures> cache(cachePixels);
    const QMutexLocker lock(&mutex);
    if (const CorePictures *found = cache.object(key))
        return *found;
    auto *made = new CorePictures(picturesOf(renderBlurred(key.core, key.corner, key.sigma, key.margin, key.color),
        cutOf(key.corner, key.margin)));
    const CorePictures result = *made;
    const auto pixels = [](const QImage &image) { return qsizetype(image.width()) * image.height(); };
    cache.insert(key, made, qMax<qsizetype>(1, pixels(made->core) + pixels(made->across) + pixels(made->down)));
    return result;
}

ShadowPicture shadowOf(const ShadowKey &key)
{
    const qreal sigma = sigmaOf(key.blur) * key.ratio;
    const int margin = int(std::ceil(3 * sigma));
    const QSizeF grown = (key.size + QSizeF(2 * key.spread, 2 * key.spread)) * key.ratio;
    const qreal corner = std::max<qreal>(key.radius + key.spread, 0) * key.ratio;
    // Lines from this far in, on either side, are the same all along the edge.
    const int cut = cutOf(corner, margin);
    const qreal shortest = 2 * (std::ceil(corner) + margin) + 1;
    const auto coreLength = [shortest](qreal length) {
        return length > shortest + 1 ? shortest + (length - std::floor(length)) : length;
    };
    const QSizeF core(coreLength(grown.width()), coreLength(grown.height()));
    return { cachedCore({ core, corner, sigma, margin, key.color }), cut,
        QSize(int(std::ceil(grown.width())) + 2 * margin, int(std::ceil(grown.height())) + 2 * margin) };
}

// One axis of a stretched shadow: where each of its three runs stands in the whole picture and
// where it is taken from in the core, in device pixels.
struct Run {
    int at;
    int length;
    int from;
    int taken;
};

std::array<Run, 3> runsOf(int full, int core, int cut)
{
    if (full == core)
        return { Run { 0, full, 0, full }, Run { full, 0, full, 0 }, Run { full, 0, full, 0 } };
    const int longer = full - core;
    return { Run { 0, cut, 0, cut }, Run { cut, longer + 1, cut, 1 },
        Run { cut + longer + 1, core - cut - 1, cut + 1, core - cut - 1 } };
}

// What the painter can still reach, in its own coordinates: the paint event's region and any
// clip; none when that is not known.
std::optional<QRectF> visibleArea(QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    const QRegion system = engine ? engine->systemClip() : QRegion();
    if (system.isEmpty())
        return painter.hasClipping() ? std::optional(painter.clipBoundingRect()) : std::nullopt;
    bool invertible = false;
    const QTransform toPainter = painter.deviceTransform().inverted(&invertible);
    if (!invertible)
        return std::nullopt;
    QRectF area = toPainter.mapRect(QRectF(system.boundingRect()));
    if (painter.hasClipping())
        area &= painter.clipBoundingRect();
    return area;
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
    // The pieces meet on whole device pixels: from a fraction of one, each would be rounded on its
    // own and leave a seam between them.
    const QPointF exact = (box.topLeft() + shadow.offset - QPointF(shadow.spread + margin, shadow.spread + margin)) * key.ratio;
    const QPointF origin = QPointF(std::round(exact.x()), std::round(exact.y())) / key.ratio;
    if (picture.full == picture.pictures.core.size()) {
        QImage whole = picture.pictures.core;
        whole.setDevicePixelRatio(key.ratio);
        painter.drawImage(origin, whole);
        return;
    }
    painter.save();
    // The repeated line is drawn as it is, never blended with its neighbours.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const qreal ratio = key.ratio;
    const std::optional<QRectF> visible = visibleArea(painter);
    if (over == OverShadow::OpaqueBox)
        // A box's shadow mostly lies under the box: under an opaque one only the ring around it
        // is blended.
        clipAwayOpaqueBox(painter, box, radius, boxShadowReach(box, shadow));
    const CorePictures &pictures = picture.pictures;
    const auto targetOf = [&](const QRect &pixels) {
        return QRectF(origin + QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio);
    };
    const auto reachable = [&](const QRectF &target) {
        return !(visible && !visible->intersects(target)) && !(over == OverShadow::OpaqueBox && covers(box, radius, target));
    };
    for (const Run &across : runsOf(picture.full.width(), pictures.core.width(), picture.cut)) {
        for (const Run &down : runsOf(picture.full.height(), pictures.core.height(), picture.cut)) {
            if (across.length <= 0 || down.length <= 0)
                continue;
            const QRect at(across.at, down.at, across.length, down.length);
            if (!reachable(targetOf(at)))
                continue;
            // The middle of a long box is one pixel of the core over and over: a fill.
            if (across.taken == 1 && down.taken == 1) {
                painter.fillRect(targetOf(at), pictures.core.pixelColor(across.from, down.from));
                continue;
            }
            if (across.taken > 1 && down.taken > 1) {
                painter.drawImage(targetOf(at), pictures.core, QRectF(across.from, down.from, across.taken, down.taken));
                continue;
            }
            // An edge: copies of its strip, side by side.
            const bool alongX = across.taken == 1;
            const QImage &strip = alongX ? pictures.across : pictures.down;
            const int length = alongX ? at.width() : at.height();
            for (int step = 0; step < length; step += stripLength) {
                const int piece = std::min(stripLength, length - step);
                const QRect part = alongX ? QRect(at.left() + step, at.top(), piece, at.height())
                                          : QRect(at.left(), at.top() + step, at.width(), piece);
                const QRect source = alongX ? QRect(0, down.from, piece, down.taken) : QRect(across.from, 0, across.taken, piece);
                if (reachable(targetOf(part)))
                    painter.drawImage(targetOf(part), strip, source);
            }
        }
    }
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
