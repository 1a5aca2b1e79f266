#pragma once
// The dashed rounded outline: 1.5 wide, dashes of 5 every 9 along each contour, inset by 0.75,
// the radius limited to half the height.

#include <QColor>
#include <QRectF>

class QPainter;

class DashedBorder {
public:
    static constexpr qreal stroke = 1.5;
    static constexpr qreal dash = 5;
    static constexpr qreal period = 9;

    DashedBorder(const QColor &color, qreal radius)
        : color(color)
        , radius(radius)
    { }

    void paint(QPainter &painter, const QRectF &area) const;
    // The corner radius drawn in `area`.
    qreal radiusIn(const QRectF &area) const;
    bool shouldRepaint(const DashedBorder &old) const { return old.color != color || old.radius != radius; }

private:
    QColor color;
    qreal radius;
};
