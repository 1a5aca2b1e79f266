#pragma once
// One line of text filled with a gradient that spans the text's own box.

#include "scaled_font.h"

#include <QGradientStops>
#include <QPainterPath>
#include <QSizeF>
#include <QString>

class QPainter;

namespace Paint {

// The line is shaped once, as a whole (conjuncts and vowel signs of Bengali stay intact), and
// kept as the outline of its glyphs; painting fills that outline.
class GradientText {
public:
    GradientText(const QString &text, const ScaledFont &font);

    // Advance width by the font's line height (ascent + descent).
    QSizeF size() const { return m_size; }
    qreal ascent() const { return m_ascent; }

    // Paints the line with its box's top left at `topLeft`; the gradient runs through `stops`
    // from the box's top edge to its bottom (vertical) or from its left edge to its right.
    void paint(QPainter &painter, const QPointF &topLeft, const QGradientStops &stops,
        Qt::Orientation direction = Qt::Vertical) const;

private:
    QPainterPath m_outline;
    QSizeF m_size;
    qreal m_ascent = 0;
};

} // namespace Paint
