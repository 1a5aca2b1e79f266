#pragma once
// A progress ring for any box: a full track circle, and from 12 o'clock clockwise an arc over
// the share done, in an orange-amber-orange sweep. Made anew for each paint with the values of
// that moment.

#include <QColor>
#include <QSizeF>

class QPainter;

class RingPainter {
public:
    // `color`: the track's. `progress`: the share done, clamped to 0..1. `width`: the stroke's.
    RingPainter(const QColor &color, double progress, double width);

    // Paints into the box (0, 0) to `size`.
    void paint(QPainter &painter, const QSizeF &size) const;
    bool shouldRepaint(const RingPainter &old) const;

private:
    QColor color;
    double progress;
    double width;
};
