/*
 * Lays out and draws text at fractional pixel sizes by using a larger font of whole size under a
 * smaller painter scale. Widths and boxes are divided by that scale on the way into the font's
 * metrics, and results are multiplied by it on the way out.
 */
#include "scaled_font.h"

#include <QPainter>

#include <cmath>

namespace Paint {

namespace {

// How many times larger than painted the font is matched: the least that makes its size whole.
// Sizes come in halves; a finer fraction is drawn to the nearest quarter.
int magnificationOf(qreal pixelSize)
{
    for (const int times : { 1, 2 }) {
        const qreal matched = pixelSize * times;
        if (std::abs(matched - std::round(matched)) < 1e-6)
            return times;
    }
    // For 13.3, neither 13.3 nor 26.6 is whole, so four times gives 53.2, matched at 53 and
    // painted at 13.25.
    return 4;
}

QFont magnified(QFont font, qreal pixelSize, int times)
{
    font.setPixelSize(std::max(1, int(std::lround(pixelSize * times))));
    // Absolute spacing must grow with the font to survive the scaling down; percentage spacing
    // already follows the font's size.
    if (times != 1 && font.letterSpacing() != 0 && font.letterSpacingType() == QFont::AbsoluteSpacing)
        font.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing() * times);
    if (times != 1 && font.wordSpacing() != 0)
        font.setWordSpacing(font.wordSpacing() * times);
    return font;
}

} // namespace

ScaledFont::ScaledFont()
    : m_metrics(m_font)
{
}

ScaledFont::ScaledFont(QFont font, qreal pixelSize)
    : m_font(magnified(std::move(font), pixelSize, magnificationOf(pixelSize)))
    , m_metrics(m_font)
    , m_scale(1.0 / magnificationOf(pixelSize))
{
}

QString ScaledFont::elided(const QString &text, qreal width) const
{
    // At a scale of 0.5, a painted width of 100 is 200 of the font's pixels.
    return m_metrics.elidedText(text, Qt::ElideRight, width / m_scale);
}

QRectF ScaledFont::boundingRect(const QRectF &box, int flags, const QString &text) const
{
    const QRectF own(box.topLeft() / m_scale, box.size() / m_scale);
    const QRectF taken = m_metrics.boundingRect(own, flags, text);
    return { taken.topLeft() * m_scale, taken.size() * m_scale };
}

InFontPixels::InFontPixels(QPainter &painter, const ScaledFont &font, const QPointF &origin)
    : painter(painter)
{
    painter.save();
    // Moving before scaling keeps the origin in the caller's coordinates.
    painter.translate(origin);
    if (font.scale() != 1)
        painter.scale(font.scale(), font.scale());
    painter.setFont(font.font());
}

InFontPixels::~InFontPixels() { painter.restore(); }

void drawTextInBox(QPainter &painter, const QRectF &box, int flags, const QString &text, const ScaledFont &font)
{
    const InFontPixels inFont(painter, font, box.topLeft());
    painter.drawText(QRectF(QPointF(0, 0), box.size() / font.scale()), flags, text);
}

} // namespace Paint
