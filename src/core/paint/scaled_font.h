#pragma once
// A font as it is painted. Font matching keeps whole pixel sizes only, so a size with a fraction
// (12.5) is matched at a whole multiple of it (25) and drawn under a painter scale (0.5). Every
// measure here is in painted pixels; a whole size is its own font, drawn unscaled.

#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace Paint {

class ScaledFont {
public:
    ScaledFont();
    // `font` (families, weight, letter spacing in painted pixels) drawn at `pixelSize`.
    ScaledFont(QFont font, qreal pixelSize);

    // The matched font, in its own (whole) pixels, and the scale that brings those to painted ones.
    const QFont &font() const { return m_font; }
    qreal scale() const { return m_scale; }

    qreal ascent() const { return m_metrics.ascent() * m_scale; }
    qreal height() const { return m_metrics.height() * m_scale; }
    qreal advance(const QString &text) const { return m_metrics.horizontalAdvance(text) * m_scale; }
    // `text` cut with an ellipsis at its right end to fit `width`.
    QString elided(const QString &text, qreal width) const;
    // What QPainter::drawText(box, flags, text) takes of `box`.
    QRectF boundingRect(const QRectF &box, int flags, const QString &text) const;

private:
    QFont m_font;
    QFontMetricsF m_metrics;
    qreal m_scale = 1;
};

// While it lives, `painter` draws in `font`'s own pixels with `origin` (in the painter's
// coordinates) at (0, 0), and in that font. A whole size only moves the origin.
class InFontPixels {
public:
    InFontPixels(QPainter &painter, const ScaledFont &font, const QPointF &origin);
    ~InFontPixels();
    InFontPixels(const InFontPixels &) = delete;
    InFontPixels &operator=(const InFontPixels &) = delete;

private:
    QPainter &painter;
};

// QPainter::drawText(box, flags, text) in `font` and the painter's pen: alignment, wrapping and
// line spacing as QPainter and QLabel lay text out.
void drawTextInBox(QPainter &painter, const QRectF &box, int flags, const QString &text, const ScaledFont &font);

} // namespace Paint
