#pragma once
// A box's picture at any size, drawn from the picture of a small box with the same corners: away
// from its corners a box's edges look the same all along, so painting repeats the line at `cut`
// across the rest. The line is kept repeated in strips, drawn copy by copy: a stretched picture is
// drawn pixel by pixel through a transform, many times slower.

#include <QCache>
#include <QImage>
#include <QMutex>
#include <QPointF>
#include <QSize>

#include <functional>

class QPainter;
class QRectF;

namespace Paint {

struct SlicedBox {
    QImage core;
    // The column at `cut`, repeated across; the row at `cut`, repeated down.
    QImage across;
    QImage down;
    int cut = 0;
};

SlicedBox slicedBoxOf(QImage core, int cut);
// What the slices cost to keep.
qsizetype pixelCount(const SlicedBox &slices);

// The sliced box kept for `key`, made by `make` the first time; of the boxes kept for keys of
// this type, those least used lately go once their pixels pass `keptPixels`.
template <typename Key>
SlicedBox keptSlicedBox(const Key &key, qsizetype keptPixels, const std::function<SlicedBox()> &make)
{
    static QMutex mutex;
    static QCache<Key, SlicedBox> cache(keptPixels);
    const QMutexLocker lock(&mutex);
    if (const SlicedBox *found = cache.object(key))
        return *found;
    auto *made = new SlicedBox(make());
    const SlicedBox result = *made;
    cache.insert(key, made, pixelCount(*made));
    return result;
}

// Draws the picture `full` device pixels large with its top left at `origin`, a whole device
// pixel. Slices the paint cannot reach, or that `hidden` says are covered, are left out.
void drawSlicedBox(QPainter &painter, const SlicedBox &slices, QSize full, QPointF origin, qreal ratio,
    const std::function<bool(const QRectF &)> &hidden = {});

} // namespace Paint
