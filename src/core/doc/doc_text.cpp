/*
 * Shapes and draws paragraphs through QTextLayout in a space ten times larger than the box. Sizes,
 * widths and line heights are multiplied on the way in, and results are divided on the way out,
 * with the painter scaled to match. Layout leaves its lines in m_layout for painting, while the
 * natural width is measured on a separate layout so those lines stay untouched.
 */
#include "doc_text.h"

#include "core/paint/shown_text.h"

#include <QPainter>
#include <QTextOption>

namespace Doc {

namespace {

// How many times larger than drawn text is laid out.
constexpr qreal textMagnification = 10;

QFont fontOf(const TextStyle &style)
{
    QFont font;
    font.setFamilies(style.families);
    // Pixel sizes are whole numbers, so 9.8 is kept as 98. The lower bound of 1 is there because
    // Qt does not accept a size of 0.
    font.setPixelSize(std::max(1, qRound(style.size * textMagnification)));
    font.setWeight(QFont::Weight(style.weight));
    font.setItalic(style.italic);
    font.setStrikeOut(style.strike);
    font.setHintingPreference(QFont::PreferNoHinting);
    if (style.letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, style.letterSpacing * textMagnification);
    return font;
}

QTextOption optionOf(const TextStyle &style, QTextOption::WrapMode wrap)
{
    QTextOption option(style.align);
    option.setWrapMode(wrap);
    option.setUseDesignMetrics(true);
    option.setTextDirection(Qt::LeftToRight);
    return option;
}

// Lays every line of `layout` out `lineWidth` wide, one line box under the other; returns the height.
qreal layLines(QTextLayout &layout, qreal lineWidth, qreal lineBox)
{
    qreal y = 0;
    // Beginning again discards the lines of an earlier layout, so a paragraph can be laid out
    // repeatedly at different widths.
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        // The line is centred in its box: 140 high in a box of 168, it starts 14 down. A line
        // taller than the box gets a negative offset and reaches beyond it.
        line.setPosition(QPointF(0, y + (lineBox - line.height()) / 2));
        y += lineBox;
    }
    layout.endLayout();
    return y;
}

// A runaway text is laid out only as far as a page shows any.
QString withLineSeparators(const QString &given)
{
    QString text = Paint::shownPart(given);
    // QTextLayout does not break at a newline but does at a line separator. One character replaces
    // one, so the swap does not shift the ranges that formatsOf counts.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

QString joined(const QList<TextRun> &runs)
{
    QString text;
    for (const TextRun &run : runs)
        text += run.text;
    return text;
}

QList<QTextLayout::FormatRange> formatsOf(const QList<TextRun> &runs)
{
    QList<QTextLayout::FormatRange> formats;
    // Ranges are positions in the joined text, so runs of 2 and 3 characters start at 0 and 2. The
    // order must be the one joined() uses.
    int start = 0;
    for (const TextRun &run : runs) {
        QTextCharFormat format;
        format.setFont(fontOf(run.style));
        format.setForeground(run.style.color);
        formats.append({ start, int(run.text.size()), format });
        start += int(run.text.size());
    }
    return formats;
}

} // namespace

// m_style is declared before m_layout, so it is already filled when fontOf reads it; the parameter
// has been moved from by then.
Text::Text(const QString &text, TextStyle style)
    : m_style(std::move(style))
    , m_layout(withLineSeparators(text), fontOf(m_style))
{
    m_layout.setTextOption(optionOf(m_style, QTextOption::WrapAtWordBoundaryOrAnywhere));
    m_layout.setCacheEnabled(true);
}

Text::Text(const QList<TextRun> &runs, TextStyle paragraph)
    : Text(joined(runs), std::move(paragraph))
{
    m_layout.setFormats(formatsOf(runs));
}

qreal Text::naturalWidth() const
{
    // Measured once and kept, since nothing here changes the text or style after construction.
    if (!m_naturalWidth) {
        QTextLayout oneLine(m_layout.text(), m_layout.font());
        oneLine.setTextOption(optionOf(m_style, QTextOption::NoWrap));
        oneLine.setFormats(m_layout.formats());
        // The width is far beyond any ordinary line and wrapping is off, so only line separators
        // break. The line height of 1 is arbitrary because the returned height is ignored.
        layLines(oneLine, 1e7, 1);
        qreal widest = 0;
        for (int i = 0; i < oneLine.lineCount(); ++i)
            widest = std::max(widest, oneLine.lineAt(i).naturalTextWidth());
        // A hair more, so that the same text laid out at this width keeps to one line.
        m_naturalWidth = std::ceil(widest) / textMagnification + 0.01;
    }
    return *m_naturalWidth;
}

qreal Text::layoutContent(qreal width, std::optional<qreal>)
{
    // Size 14 with line height 1.2 gives 168 magnified, so three lines come to 504 and are
    // reported as 50.4.
    const qreal lineBox = m_style.size * m_style.lineHeight * textMagnification;
    return layLines(m_layout, width * textMagnification, lineBox) / textMagnification;
}

void Text::paintContent(QPainter &painter) const
{
    // The pen colours text that has no format of its own; runs bring their own foreground.
    painter.setPen(m_style.color);
    painter.scale(1 / textMagnification, 1 / textMagnification);
    m_layout.draw(&painter, QPointF(0, 0));
}

BoxPtr text(const QString &text, const TextStyle &style) { return std::make_shared<Text>(text, style); }

BoxPtr richText(const QList<TextRun> &runs, const TextStyle &paragraph)
{
    return std::make_shared<Text>(runs, paragraph);
}

// Uses the same magnified font as a paragraph, but sums advances without building a layout, so
// width() has to divide by the magnification as well.
LineMeasure::LineMeasure(const TextStyle &style)
    : metrics(fontOf(style))
{ }

qreal LineMeasure::width(const QString &line) const { return metrics.horizontalAdvance(line) / textMagnification; }

} // namespace Doc
