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
    return 4;
}

QFont magnified(QFont font, qreal pixelSize, int times)
{
    font.setPixelSize(std::max(1, int(std::lround(pixelSize * times))));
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
    return m_metrics.elidedText(text, Qt::ElideRight, width / m_scale);
}

InFontPixels::InFontPixels(QPainter &painter, const ScaledFont &font, const QPointF &origin)
    : painter(painter)
{
    painter.save();
    painter.translate(origin);
    if (font.scale() != 1)
        painter.scale(font.scale(), font.scale());
    painter.setFont(font.font());
}

InFontPixels::~InFontPixels() { painter.restore(); }

} // namespace Paint
