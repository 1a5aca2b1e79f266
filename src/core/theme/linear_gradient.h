#pragma once
// A linear gradient in box coordinates: (-1, -1) is a box's top-left corner, (1, 1) its
// bottom-right; the colours clamp beyond both ends. Resolved against a box when painted.

#include <QColor>
#include <QLinearGradient>
#include <QList>
#include <QPointF>
#include <QRectF>

struct LinearGradient {
    QList<QColor> colors;
    // One stop per colour from 0 to 1; empty means evenly spaced.
    QList<qreal> stops;
    QPointF begin{-1, 0};
    QPointF end{1, 0};

    QLinearGradient toQt(const QRectF &box) const;
    // The colour at position s (0 to 1) along the gradient.
    QColor at(qreal s) const;
    // Colours sampled at the stops of both and blended; ends blended.
    LinearGradient lerp(const LinearGradient &other, qreal t) const;

    bool operator==(const LinearGradient &) const = default;
};

QColor lerpColor(const QColor &a, const QColor &b, qreal t);
