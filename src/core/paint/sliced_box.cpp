#include "sliced_box.h"

#include "core/paint/bands.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <array>
#include <optional>

namespace Paint {

namespace {

constexpr int stripLength = 128;

// One axis of a stretched picture: where each of its three runs stands in the whole picture and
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

} // namespace

SlicedBox slicedBoxOf(QImage core, int cut)
{
    SlicedBox slices { std::move(core), {}, {}, cut };
    const QImage &made = slices.core;
    if (made.width() > cut)
        slices.across = made.copy(cut, 0, 1, made.height()).scaled(stripLength, made.height());
    if (made.height() > cut)
        slices.down = made.copy(0, cut, made.width(), 1).scaled(made.width(), stripLength);
    return slices;
}

qsizetype pixelCount(const SlicedBox &slices)
{
    const auto pixels = [](const QImage &image) { return qsizetype(image.width()) * image.height(); };
    return std::max<qsizetype>(1, pixels(slices.core) + pixels(slices.across) + pixels(slices.down));
}

void drawSlicedBox(QPainter &painter, const SlicedBox &slices, QSize full, QPointF origin, qreal ratio,
    const std::function<bool(const QRectF &)> &hidden)
{
    painter.save();
    // The repeated line is drawn as it is, never blended with its neighbours.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const std::optional<QRectF> visible = visibleArea(painter);
    const QImage &core = slices.core;
    const auto targetOf = [&](const QRect &pixels) {
        return QRectF(origin + QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio);
    };
    const auto reachable = [&](const QRectF &target) {
        return !(visible && !visible->intersects(target)) && !(hidden && hidden(target));
    };
    for (const Run &across : runsOf(full.width(), core.width(), slices.cut)) {
        for (const Run &down : runsOf(full.height(), core.height(), slices.cut)) {
            if (across.length <= 0 || down.length <= 0)
                continue;
            const QRect at(across.at, down.at, across.length, down.length);
            if (!reachable(targetOf(at)))
                continue;
            // The middle of a long box is one pixel of the core over and over: a fill.
            if (across.taken == 1 && down.taken == 1) {
                if (const QColor middle = core.pixelColor(across.from, down.from); middle.alpha() > 0)
                    fillInBands(painter, targetOf(at), middle);
                continue;
            }
            if (across.taken > 1 && down.taken > 1) {
                drawImageInBands(painter, targetOf(at), core, QRect(across.from, down.from, across.taken, down.taken));
                continue;
            }
            // An edge: copies of its strip, side by side.
            const bool alongX = across.taken == 1;
            const QImage &strip = alongX ? slices.across : slices.down;
            const int length = alongX ? at.width() : at.height();
            for (int step = 0; step < length; step += stripLength) {
                const int chunk = std::min(stripLength, length - step);
                const QRect part = alongX ? QRect(at.left() + step, at.top(), chunk, at.height())
                                          : QRect(at.left(), at.top() + step, at.width(), chunk);
                const QRect source = alongX ? QRect(0, down.from, chunk, down.taken) : QRect(across.from, 0, across.taken, chunk);
                if (reachable(targetOf(part)))
                    drawImageInBands(painter, targetOf(part), strip, source);
            }
        }
    }
    painter.restore();
}

} // namespace Paint
