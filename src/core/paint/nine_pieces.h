#pragma once
// A box's picture at any size, drawn from the picture of a small box with the same corners: away
// from its corners a box's edges look the same all along, so painting repeats the line at `cut`
// across the rest. The line is kept repeated in strips, drawn copy by copy: a stretched picture is
// drawn pixel by pixel through a transform, many times slower.

#include <QImage>
#include <QPointF>
#include <QSize>

#include <functional>

class QPainter;
class QRectF;

namespace Paint {

struct NinePieces {
    QImage core;
    // The column at `cut`, repeated across; the row at `cut`, repeated down.
    QImage across;
    QImage down;
    int cut = 0;
};

NinePieces ninePiecesOf(QImage core, int cut);
// What the pieces cost to keep.
qsizetype pixelCount(const NinePieces &pieces);

// Draws the picture `full` device pixels large with its top left at `origin`, a whole device
// pixel. Pieces the paint cannot reach, or that `hidden` says are covered, are left out.
void drawNinePieces(QPainter &painter, const NinePieces &pieces, QSize full, QPointF origin, qreal ratio,
    const std::function<bool(const QRectF &)> &hidden = {});

} // namespace Paint
