#pragma once
// The diagonal stripes over a room under repair: 45° lines rising to the right, 14 apart along
// the width, clipped to the area's rounded rectangle.

#include <QColor>
#include <QLineF>
#include <QList>
#include <QRectF>

class QPainter;

class RepairStripes {
public:
    static constexpr qreal spacing = 14;
    static constexpr qreal strokeWidth = 7;
    static constexpr qreal clipRadius = 10;

    explicit RepairStripes(const QColor &color)
        : color(color)
    { }

    void paint(QPainter &painter, const QRectF &area) const;
    // The lines over an area of `size` with its top left at the origin: from (x, h) to (x + h, 0)
    // for x = −h, −h + 14, … while x < w + h.
    static QList<QLineF> lines(const QSizeF &size);

private:
    QColor color;
};
