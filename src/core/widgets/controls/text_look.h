#pragma once
// A text's look as the screens give it, and the drawing every painted control uses: one line or
// a paragraph. Text is shaped by QPainter as a whole, so Bengali conjuncts and vowel signs stay
// intact, and drawn at its size exactly, a fraction (12.5) included.

#include "core/paint/scaled_font.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

struct TextLook {
    qreal size = 14;
    int weight = QFont::Normal;
    // A factor of the size; 0 takes the font's own line height.
    qreal lineHeight = 0;
    qreal letterSpacing = 0;
    // Figures of one width ("Outfit Tabular"), so the digits of a column stand under each other.
    bool tabular = false;

    // The font as painted; every measure below is taken with it.
    const Paint::ScaledFont &font() const;
    // The nearest whole-pixel font, for a stock widget that draws its own text.
    QFont wholeFont() const;
    // The height of one line.
    qreal lineBox() const;
    // The advance of `text` on one line.
    qreal width(const QString &text) const;
    // From the top of a line box to the baseline: the leading is shared in proportion to the
    // font's ascent and descent.
    qreal baseline() const;
    // `text` broken at blanks into lines no wider than `width`; a word wider than that keeps a
    // line of its own.
    QStringList wrap(const QString &text, qreal width) const;
    // The height of `text` as a paragraph `width` wide: wrapped at blanks, a line feed starting
    // a new line, each line in its own line box.
    qreal paragraphHeight(const QString &text, qreal width) const;
    // The width of the paragraph's widest line, unwrapped.
    qreal paragraphWidth(const QString &text) const;
};

// What a line too wide for its box does.
enum class TextOverflow { Elide, ScaleDown };

// Draws `text` on one line in `box`, its line box centred vertically, placed by `align`
// (left, centre or right).
void drawTextLine(QPainter &painter, const QRectF &box, const TextLook &look, const QString &text, const QColor &color,
    Qt::Alignment align = Qt::AlignLeft, TextOverflow overflow = TextOverflow::Elide);
// Draws `text` as a paragraph as wide as `box`, each line placed by `align` (left, centre or
// right), the block at the top of `box` unless `align` puts it in the middle or at the bottom.
void drawParagraph(QPainter &painter, const QRectF &box, const TextLook &look, const QString &text,
    const QColor &color, Qt::Alignment align = Qt::AlignLeft);

// A stretch of a paragraph in a colour of its own, semibold or in the look's weight.
struct TextRun {
    QString text;
    QColor color;
    bool bold = false;
};

// The runs one after another as one paragraph in `look`, wrapped as drawParagraph wraps; a line
// feed starts a new line. Colours do not change the height.
qreal runsHeight(const TextLook &look, const QList<TextRun> &runs, qreal width);
void drawRuns(QPainter &painter, const QRectF &box, const TextLook &look, const QList<TextRun> &runs);
