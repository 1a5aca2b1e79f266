#include "kept_text.h"

#include "kept_values.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStaticText>
#include <QTextLayout>

namespace Paint {

namespace {

// Lines drawn lately; forgotten all at once when too many are kept.
constexpr qsizetype keptLines = 4096;

struct LineKey {
    QFont font;
    QString text;
    bool operator==(const LineKey &) const = default;
};

size_t qHash(const LineKey &key, size_t seed = 0) { return qHashMulti(seed, key.font, key.text); }

struct KeptLine {
    QStaticText text;
    qreal baseline;
};

// How far below its top a kept line's baseline lies. The line is as tall as the tallest font its
// words fall back to (Bengali's), and starts below the main font's leading, as QStaticText lays it out.
qreal baselineOf(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return QFontMetricsF(font).leading() + (line.isValid() ? line.ascent() : QFontMetricsF(font).ascent());
}

const KeptLine &keptLine(const QFont &font, const QString &text)
{
    thread_local KeptValues<LineKey, KeptLine> lines(keptLines);
    return lines(LineKey { font, text }, [&] {
        QStaticText shaped(text);
        shaped.setTextFormat(Qt::PlainText);
        shaped.prepare(QTransform(), font);
        return KeptLine { shaped, baselineOf(font, text) };
    });
}

// The painter's opacity sends every glyph down a slower path than a translucent pen does; for a
// solid pen the two draw alike.
void drawShaped(QPainter &painter, const QPointF &topLeft, const QStaticText &text)
{
    const qreal opacity = painter.opacity();
    if (opacity >= 1 || painter.pen().brush().style() != Qt::SolidPattern) {
        painter.drawStaticText(topLeft, text);
        return;
    }
    QColor color = painter.pen().color();
    color.setAlphaF(color.alphaF() * opacity);
    painter.save();
    painter.setOpacity(1);
    painter.setPen(color);
    painter.drawStaticText(topLeft, text);
    painter.restore();
}

// A whole size draws straight; another under its font's scale.
void drawInFont(QPainter &painter, const QPointF &topLeft, const ScaledFont &font, const QStaticText &text)
{
    if (font.scale() == 1) {
        painter.setFont(font.font());
        drawShaped(painter, topLeft, text);
        return;
    }
    const InFontPixels inFont(painter, font, topLeft);
    drawShaped(painter, QPointF(0, 0), text);
}

} // namespace

void drawKeptLine(QPainter &painter, const QPointF &baseline, const ScaledFont &font, const QString &text)
{
    if (text.isEmpty())
        return;
    const KeptLine &line = keptLine(font.font(), text);
    drawInFont(painter, baseline - QPointF(0, line.baseline * font.scale()), font, line.text);
}

void drawKeptLineCentred(QPainter &painter, const QRectF &box, const ScaledFont &font, const QString &text)
{
    if (text.isEmpty())
        return;
    const KeptLine &line = keptLine(font.font(), text);
    const QSizeF size = line.text.size() * font.scale();
    drawInFont(painter, box.center() - QPointF(size.width() / 2, size.height() / 2), font, line.text);
}

} // namespace Paint
