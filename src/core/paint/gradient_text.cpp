/*
 * Lays text out at the font's unscaled size, gathers its glyphs into one path, and scales path and
 * metrics together so that paint() only has to move and fill it.
 */
#include "gradient_text.h"

#include <QGlyphRun>
#include <QLinearGradient>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

namespace Paint {

GradientText::GradientText(const QString &text, const ScaledFont &font)
{
    QTextLayout layout(text, font.font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    const qreal scale = font.scale();
    m_size = QSizeF(line.naturalTextWidth(), line.height()) * scale;
    m_ascent = line.ascent() * scale;
    // Glyph positions are relative to the line's top left.
    QPainterPath outline;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        // Glyph indexes mean something only in their own run's font, and a line may have several
        // runs when fallback fonts step in.
        const QRawFont rawFont = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            outline.addPath(rawFont.pathForGlyph(glyphs[i]).translated(positions[i]));
    }
    m_outline = QTransform::fromScale(scale, scale).map(outline);
}

void GradientText::paint(
    QPainter &painter, const QPointF &topLeft, const QGradientStops &stops, Qt::Orientation direction) const
{
    const QRectF box(topLeft, m_size);
    // The gradient is placed in the same coordinates as the translated outline, so the colours
    // move with the text.
    QLinearGradient gradient(box.topLeft(), direction == Qt::Vertical ? box.bottomLeft() : box.topRight());
    gradient.setStops(stops);
    painter.fillPath(m_outline.translated(topLeft), gradient);
}

} // namespace Paint
