#include "text_look.h"

#include "core/paint/kept_text.h"
#include "core/paint/kept_values.h"
#include "core/paint/shown_text.h"
#include "core/theme/app_fonts.h"

#include <QHash>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <memory>

namespace {

// Wider than any line; text layouts count in fixed point, so not infinity.
constexpr qreal unwrapped = 1e6;

struct LookKey {
    qreal size;
    int weight;
    qreal letterSpacing;
    bool tabular;
    bool operator==(const LookKey &) const = default;
};

size_t qHash(const LookKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.size, key.weight, key.letterSpacing, key.tabular);
}

struct Measured {
    LookKey look;
    QString text;
    bool operator==(const Measured &) const = default;
};

size_t qHash(const Measured &key, size_t seed = 0) { return qHashMulti(seed, key.look, key.text); }

// A text measured as a paragraph of a width, in a look whose line height counts as well as its
// font: wrapping shapes the words afresh, and layouts ask for the same words at the same widths
// on every pass.
struct MeasuredAt {
    Measured words;
    qreal lineHeight;
    qreal width;
    bool operator==(const MeasuredAt &) const = default;
};

size_t qHash(const MeasuredAt &key, size_t seed = 0) { return qHashMulti(seed, key.words, key.lineHeight, key.width); }

// Measures of the lines and paragraphs laid out lately.
constexpr qsizetype keptMeasures = 4096;
// Paragraphs laid out for painting lately: fewer, as each holds its shaped glyphs.
constexpr qsizetype keptLayouts = 512;

// A paragraph laid out as painted and the height it takes. Painting it again draws the glyphs
// shaped the first time.
struct LaidOut {
    std::shared_ptr<const QTextLayout> layout;
    qreal height = 0;
};

QFont roundedFont(const TextLook &look)
{
    QFont f = AppFonts::text(look.size, look.weight, look.tabular);
    if (look.letterSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, look.letterSpacing);
    return f;
}

LookKey keyOf(const TextLook &look) { return { look.size, look.weight, look.letterSpacing, look.tabular }; }

// What a look's lines are drawn and measured with. Making a font and its metrics afresh costs a
// font lookup each time, and a board draws thousands of lines a frame: each look's font is kept.
const Paint::ScaledFont &lookFont(const TextLook &look)
{
    thread_local QHash<LookKey, Paint::ScaledFont> fonts;
    const LookKey key = keyOf(look);
    auto found = fonts.constFind(key);
    if (found == fonts.constEnd())
        found = fonts.insert(key, Paint::ScaledFont(roundedFont(look), look.size));
    return *found;
}

qreal advanceOf(const TextLook &look, const QString &text)
{
    thread_local Paint::KeptValues<Measured, qreal> widths(keptMeasures);
    return widths(Measured { keyOf(look), text }, [&] { return lookFont(look).advance(Paint::shownPart(text)); });
}

// A text layout breaks lines only at a line separator: each line feed becomes one. A runaway
// text is laid out only as far as a view shows any.
QString lineBroken(const QString &given)
{
    QString text = Paint::shownPart(given);
    text.replace(u'\n', QChar::LineSeparator);
    return text;
}

// Lays `layout` out as a paragraph `width` wide, each line in its own line box with its baseline
// where the look puts it. The layout counts in the font's own pixels; the height taken is
// returned in painted ones.
qreal layOutParagraph(QTextLayout &layout, const TextLook &look, qreal width, Qt::Alignment align = Qt::AlignLeft)
{
    const Paint::ScaledFont &font = look.font();
    QTextOption option(align & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.setFont(font.font());
    const qreal lineBox = look.lineBox() / font.scale();
    const qreal baseline = look.baseline() / font.scale();
    qreal top = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width / font.scale());
        line.setPosition(QPointF(0, top + baseline - line.ascent()));
        top += lineBox;
    }
    layout.endLayout();
    return top * font.scale();
}

} // namespace

const Paint::ScaledFont &TextLook::font() const { return lookFont(*this); }

QFont TextLook::wholeFont() const { return roundedFont(*this); }

qreal TextLook::lineBox() const { return lineHeight > 0 ? size * lineHeight : lookFont(*this).height(); }

qreal TextLook::width(const QString &text) const { return advanceOf(*this, text); }

qreal TextLook::baseline() const
{
    const Paint::ScaledFont &font = lookFont(*this);
    return font.ascent() * lineBox() / font.height();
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

qreal TextLook::paragraphHeight(const QString &text, qreal width) const
{
    thread_local Paint::KeptValues<MeasuredAt, qreal> heights(keptMeasures);
    return heights(MeasuredAt { { keyOf(*this), text }, lineHeight, width }, [&] {
        QTextLayout layout(lineBroken(text));
        return layOutParagraph(layout, *this, width);
    });
}

qreal TextLook::paragraphWidth(const QString &text) const
{
    thread_local Paint::KeptValues<Measured, qreal> widths(keptMeasures);
    return widths(Measured { keyOf(*this), text }, [&] {
        QTextLayout layout(lineBroken(text));
        layOutParagraph(layout, *this, unwrapped);
        return layout.maximumWidth() * font().scale();
    });
}

void drawTextLine(QPainter &painter, const QRectF &box, const TextLook &look, const QString &given, const QColor &color,
    Qt::Alignment align, TextOverflow overflow)
{
    const QString text = Paint::shownPart(given);
    const Paint::ScaledFont &font = lookFont(look);
    const qreal natural = look.width(text);
    const qreal scale = overflow == TextOverflow::ScaleDown && natural > box.width() && natural > 0
        ? std::max(box.width(), qreal(0)) / natural
        : 1;
    const QString shown = overflow == TextOverflow::Elide && natural > box.width()
        ? font.elided(text, box.width())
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

namespace {

struct ParagraphAt {
    MeasuredAt measured;
    int align;
    bool operator==(const ParagraphAt &) const = default;
};

size_t qHash(const ParagraphAt &key, size_t seed = 0) { return qHashMulti(seed, key.measured, key.align); }

} // namespace

void drawParagraph(QPainter &painter, const QRectF &box, const TextLook &look, const QString &text,
    const QColor &color, Qt::Alignment align)
{
    thread_local Paint::KeptValues<ParagraphAt, LaidOut> paragraphs(keptLayouts);
    const Qt::Alignment across = align & Qt::AlignHorizontal_Mask;
    const ParagraphAt key { { { keyOf(look), text }, look.lineHeight, box.width() }, int(across) };
    const auto [layout, height] = paragraphs(key, [&] {
        auto laid = std::make_shared<QTextLayout>(lineBroken(text));
        const qreal taken = layOutParagraph(*laid, look, box.width(), across);
        return LaidOut { std::move(laid), taken };
    });
    qreal top = box.top();
    if (align & Qt::AlignVCenter)
        top += (box.height() - height) / 2;
    else if (align & Qt::AlignBottom)
        top += box.height() - height;
    const Paint::InFontPixels inFont(painter, look.font(), QPointF(box.left(), top));
    painter.setPen(color);
    layout->draw(&painter, QPointF(0, 0));
}

namespace {

// The runs' text in a layout, each run's colour and weight as a format of its stretch.
void setRuns(QTextLayout &layout, const TextLook &look, const QList<TextRun> &runs)
{
    QString text;
    QList<QTextLayout::FormatRange> formats;
    for (const TextRun &run : runs) {
        QTextCharFormat format;
        format.setForeground(run.color);
        format.setFontWeight(run.bold ? QFont::DemiBold : look.weight);
        formats.append({ int(text.size()), int(run.text.size()), format });
        text += run.text;
    }
    layout.setText(lineBroken(text));
    layout.setFormats(formats);
}

} // namespace

namespace {

// What of the runs decides how they wrap: their words and which are bold, not their colours.
struct RunsAt {
    LookKey look;
    qreal lineHeight;
    QStringList texts;
    QList<bool> bold;
    qreal width;
    bool operator==(const RunsAt &) const = default;
};

size_t qHash(const RunsAt &key, size_t seed = 0)
{
    return qHashMulti(seed, key.look, key.lineHeight, key.texts, key.bold, key.width);
}

RunsAt runsKey(const TextLook &look, const QList<TextRun> &runs, qreal width)
{
    RunsAt key { keyOf(look), look.lineHeight, {}, {}, width };
    for (const TextRun &run : runs) {
        key.texts.append(run.text);
        key.bold.append(run.bold);
    }
    return key;
}

} // namespace

qreal runsHeight(const TextLook &look, const QList<TextRun> &runs, qreal width)
{
    thread_local Paint::KeptValues<RunsAt, qreal> heights(keptMeasures);
    return heights(runsKey(look, runs, width), [&] {
        QTextLayout layout;
        setRuns(layout, look, runs);
        return layOutParagraph(layout, look, width);
    });
}

namespace {

// Painted runs carry their colours in the layout.
struct PaintedRuns {
    RunsAt runs;
    QList<QRgb> colors;
    bool operator==(const PaintedRuns &) const = default;
};

size_t qHash(const PaintedRuns &key, size_t seed = 0) { return qHashMulti(seed, key.runs, key.colors); }

} // namespace

void drawRuns(QPainter &painter, const QRectF &box, const TextLook &look, const QList<TextRun> &runs)
{
    thread_local Paint::KeptValues<PaintedRuns, LaidOut> painted(keptLayouts);
    PaintedRuns key { runsKey(look, runs, box.width()), {} };
    for (const TextRun &run : runs)
        key.colors.append(run.color.rgba());
    const LaidOut &laid = painted(key, [&] {
        auto layout = std::make_shared<QTextLayout>();
        setRuns(*layout, look, runs);
        const qreal taken = layOutParagraph(*layout, look, box.width());
        return LaidOut { std::move(layout), taken };
    });
    const Paint::InFontPixels inFont(painter, look.font(), box.topLeft());
    laid.layout->draw(&painter, QPointF(0, 0));
}
