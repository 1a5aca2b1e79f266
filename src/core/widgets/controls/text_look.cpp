#include "text_look.h"

#include "core/paint/kept_text.h"
#include "core/theme/app_fonts.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <algorithm>

namespace {

// What a look's lines are measured with. Making a font and its metrics afresh costs a font
// lookup each time, and a board draws thousands of lines a frame: each look's set is kept.
struct LookFont {
    QFont font;
    QFontMetricsF metrics;
};

struct LookKey {
    qreal size;
    int weight;
    qreal letterSpacing;
    bool operator==(const LookKey &) const = default;
};

size_t qHash(const LookKey &key, size_t seed = 0) { return qHashMulti(seed, key.size, key.weight, key.letterSpacing); }

struct Measured {
    LookKey look;
    QString text;
    bool operator==(const Measured &) const = default;
};

size_t qHash(const Measured &key, size_t seed = 0) { return qHashMulti(seed, key.look, key.text); }

// Widths of the lines drawn lately; forgotten all at once when too many are kept.
constexpr qsizetype keptWidths = 4096;

QFont makeFont(const TextLook &look)
{
    QFont f = AppFonts::text(look.size, look.weight);
    if (look.letterSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, look.letterSpacing);
    return f;
}

LookKey keyOf(const TextLook &look) { return { look.size, look.weight, look.letterSpacing }; }

const LookFont &lookFont(const TextLook &look)
{
    thread_local QHash<LookKey, LookFont> fonts;
    const LookKey key = keyOf(look);
    auto found = fonts.constFind(key);
    if (found == fonts.constEnd()) {
        const QFont font = makeFont(look);
        found = fonts.insert(key, LookFont { font, QFontMetricsF(font) });
    }
    return *found;
}

qreal advanceOf(const TextLook &look, const QString &text)
{
    thread_local QHash<Measured, qreal> widths;
    const Measured key { keyOf(look), text };
    if (const auto found = widths.constFind(key); found != widths.constEnd())
        return *found;
    if (widths.size() >= keptWidths)
        widths.clear();
    return *widths.insert(key, lookFont(look).metrics.horizontalAdvance(text));
}

} // namespace

QFont TextLook::font() const { return lookFont(*this).font; }

qreal TextLook::lineBox() const { return lineHeight > 0 ? size * lineHeight : lookFont(*this).metrics.height(); }

qreal TextLook::width(const QString &text) const { return advanceOf(*this, text); }

qreal TextLook::baseline() const
{
    const QFontMetricsF &metrics = lookFont(*this).metrics;
    return metrics.ascent() * lineBox() / metrics.height();
}

QStringList TextLook::wrap(const QString &text, qreal width) const
{
    QStringList lines;
    QString line;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && this->width(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

void drawTextLine(QPainter &painter, const QRectF &box, const TextLook &look, const QString &text, const QColor &color,
    Qt::Alignment align, TextOverflow overflow)
{
    const LookFont &measured = lookFont(look);
    const QFont &font = measured.font;
    const QFontMetricsF &metrics = measured.metrics;
    const qreal natural = look.width(text);
    const qreal scale = overflow == TextOverflow::ScaleDown && natural > box.width() && natural > 0
        ? std::max(box.width(), qreal(0)) / natural
        : 1;
    const QString shown = overflow == TextOverflow::Elide && natural > box.width()
        ? metrics.elidedText(text, Qt::ElideRight, box.width())
        : text;
    const qreal width = look.width(shown) * scale;
    qreal x = box.left();
    if (align & Qt::AlignHCenter)
        x = box.center().x() - width / 2;
    else if (align & Qt::AlignRight)
        x = box.right() - width;
    const qreal lineTop = box.center().y() - look.lineBox() * scale / 2;

    painter.save();
    painter.setPen(color);
    painter.translate(x, lineTop + look.baseline() * scale);
    painter.scale(scale, scale);
    Paint::drawKeptLine(painter, QPointF(0, 0), font, shown);
    painter.restore();
}
