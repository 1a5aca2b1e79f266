#pragma once
// A text's look as the screens give it, and the one-line drawing every painted control uses.
// Text is shaped by QPainter as a whole, so Bengali conjuncts and vowel signs stay intact.

#include <QFont>
#include <QRectF>
#include <QString>

class QColor;
class QPainter;

struct TextLook {
    qreal size = 14;
    int weight = QFont::Normal;
    // A factor of the size; 0 takes the font's own line height.
    qreal lineHeight = 0;
    qreal letterSpacing = 0;

    QFont font() const;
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
};

// What a line too wide for its box does.
enum class TextOverflow { Elide, ScaleDown };

// Draws `text` on one line in `box`, its line box centred vertically, placed by `align`
// (left, centre or right).
void drawTextLine(QPainter &painter, const QRectF &box, const TextLook &look, const QString &text, const QColor &color,
    Qt::Alignment align = Qt::AlignLeft, TextOverflow overflow = TextOverflow::Elide);
