#pragma once
// A paragraph of one style, wrapped to its box's width. Text is shaped (Bengali conjuncts and vowel
// signs too) and laid out in a font ten times its size without hinting, then drawn under a scale of
// one tenth: sizes keep their tenths (9.8), and where the lines break and how wide they are never
// depend on the pixel ratio it is painted at.

#include "doc_box.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QStringList>
#include <QTextLayout>

namespace Doc {

struct TextStyle {
    QStringList families;
    qreal size = 14;
    int weight = QFont::Normal;
    QColor color = Qt::black;
    // Each line's height as a multiple of the size; the glyphs sit in its middle.
    qreal lineHeight = 1.2;
    Qt::Alignment align = Qt::AlignLeft;
    bool italic = false;
    bool strike = false;
    // Added between letters, in logical pixels.
    qreal letterSpacing = 0;
};

// A stretch of a paragraph in a style of its own (its size, weight, colour and spacing); the
// paragraph's style sets the lines' height and alignment.
struct TextRun {
    QString text;
    TextStyle style;
};

class Text final : public Box {
public:
    Text(const QString &text, TextStyle style);
    Text(const QList<TextRun> &runs, TextStyle paragraph);

    qreal naturalWidth() const override;
    int lineCount() const { return m_layout.lineCount(); }

protected:
    qreal layoutContent(qreal width, std::optional<qreal> height) override;
    void paintContent(QPainter &painter) const override;

private:
    TextStyle m_style;
    QTextLayout m_layout;
    mutable std::optional<qreal> m_naturalWidth;
};

BoxPtr text(const QString &text, const TextStyle &style);

// The width of one line of a style, measured quickly and about as a paragraph lays it out: for
// choosing which of many words to lay out exactly.
class LineMeasure {
public:
    explicit LineMeasure(const TextStyle &style);
    qreal width(const QString &line) const;

private:
    QFontMetricsF metrics;
};
BoxPtr richText(const QList<TextRun> &runs, const TextStyle &paragraph);

} // namespace Doc
