#pragma once
// A paragraph of one style, wrapped to its box's width. Text is shaped (Bengali conjuncts and vowel
// signs too) and laid out in a font ten times its size without hinting, then drawn under a scale of
// one tenth: sizes keep their tenths (9.8), and where the lines break and how wide they are never
// depend on the pixel ratio it is painted at.

#include "doc_box.h"

#include <QColor>
#include <QFont>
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
};

// A piece of a paragraph drawn in a colour or weight of its own (a wordmark in its brand colours).
struct TextRun {
    QString text;
    std::optional<QColor> color;
    std::optional<int> weight;
};

class Text final : public Box {
public:
    Text(const QString &text, TextStyle style);
    Text(const QList<TextRun> &runs, TextStyle style);

    qreal naturalWidth() const override;
    int lineCount() const { return m_layout.lineCount(); }

protected:
    qreal layoutContent(qreal width, std::optional<qreal> height) override;
    void paintContent(QPainter &painter) const override;

private:
    TextStyle m_style;
    QTextLayout m_layout;
    QList<QTextLayout::FormatRange> m_runs;
    mutable std::optional<qreal> m_naturalWidth;
};

BoxPtr text(const QString &text, const TextStyle &style);
BoxPtr text(const QList<TextRun> &runs, const TextStyle &style);

} // namespace Doc
