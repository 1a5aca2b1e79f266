/*
 * Turns the lines of a roll into placed glyphs and paints them on paper scaled to the widget.
 * setRoll() replaces the RollPainter, whose place() computes the boxes in unscaled units; glyphs()
 * returns those boxes and paint() draws into them. naturalSize() is the base of the geometry:
 * scale() fits it to the widget, paperRect() centres the result, and both paper and shadow are
 * drawn from that rectangle. The cache of shaped characters goes with the painter when a new roll
 * comes.
 */
#include "roll_preview.h"

#include "core/format/l10n_x.h"
#include "core/paint/box_shadow.h"
#include "core/widgets/paper_shadow.h"
#include "core/theme/ctx.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/paint_beyond.h"
#include "core/widgets/controls/text_look.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The paper looks the same in both themes, as it does on the counter.
const QColor paperColor(0xFFFFFFFF);
const QColor inkColor(0xFF16243A);
const QColor cutColor(0xFF56657E);
const QColor cutLineColor(0xFFB0B9C8);
constexpr qreal sideMargin = 10;
constexpr qreal endMargin = 14;
constexpr qreal cutGap = 6;
constexpr qreal cutIconSize = 14;
constexpr qreal cutTextSize = 11;
constexpr qreal cutRowHeight = 14;
constexpr qreal glyphSize = 12.5;
// A glyph wider than this share of its cell is squeezed to it.
constexpr qreal widestShare = 0.96;

// A line of nothing but spaces gives its full length; a tab ends the count.
int leadingSpaces(const QString &line)
{
    int count = 0;
    while (count < line.size() && line.at(count) == u' ')
        ++count;
    return count;
}

} // namespace

// Lays out and draws the lines of one roll. Each character is shaped once per weight and kept
// for as long as this painter lives; a new roll gets a new painter.
class RollPreview::RollPainter {
public:
    explicit RollPainter(std::shared_ptr<const RollLines> roll)
        : roll(std::move(roll))
    { }

    // A big line counts twice, once in each list: 10 lines of which 2 are big give 12 × 16 = 192.
    // This matches the height place() walks through only while bigLines holds distinct, valid line
    // indexes.
    qreal areaHeight() const
    {
        return (roll ? roll->lines.size() + roll->bigLines.size() : 0) * cellHeight;
    }

    // Walks the grid from the top left. Spaces move the position on but yield no glyph, so a
    // glyph's line and cell are the way to tell where it stands.
    QList<Glyph> place()
    {
        QList<Glyph> placed;
        if (!roll)
            return placed;
        qreal top = 0;
        for (int index = 0; index < roll->lines.size(); ++index) {
            const QString &line = roll->lines.at(index);
            const bool big = roll->bigLines.contains(index);
            const qreal a = big ? 2 : 1;
            const bool bold = big || roll->boldLines.contains(index);
            const int blanks = leadingSpaces(line);
            qreal left = 0;
            for (int at = 0; at < line.size(); ++at) {
                // Leading spaces stay one cell wide even on a big line; later ones are doubled.
                // For two spaces and "AB" on a big line, A starts at 14.8, B at 29.6, and the line
                // ends at 44.4.
                const qreal width = at < blanks ? cellWidth : a * cellWidth;
                if (line.at(at) != u' ')
                    placed << placeGlyph(index, line.at(at), bold, a, QRectF(left, top, width, a * cellHeight));
                left += width;
            }
            top += a * cellHeight;
        }
        return placed;
    }

    void paint(QPainter &painter)
    {
        painter.setPen(inkColor);
        for (const Glyph &glyph : place()) {
            const Shaped &shaped = shape(glyph.character, glyph.bold);
            // Zero-width characters have an empty box; skipping them also avoids dividing by a
            // zero width below.
            if (glyph.box.isEmpty())
                continue;
            painter.save();
            painter.translate(glyph.box.topLeft());
            // Stretches the shaped character to its box. save() and restore() keep this from
            // adding up from glyph to glyph.
            painter.scale(glyph.box.width() / shaped.width, glyph.box.height() / shaped.height);
            const Paint::InFontPixels inFont(painter, look(glyph.bold).font(), { 0, 0 });
            painter.drawStaticText(QPointF(0, shaped.top), shaped.text);
            painter.restore();
        }
    }

private:
    struct Shaped {
        QStaticText text;
        qreal width = 0;
        qreal height = 0;
        qreal top = 0; // where the shaped text starts, in the font's own pixels
    };

    static const TextLook &look(bool bold)
    {
        static const TextLook regular { glyphSize, QFont::Normal, 1.0 };
        static const TextLook heavy { glyphSize, QFont::Bold, 1.0 };
        return bold ? heavy : regular;
    }

    // Returns a reference into the hash, where a later insert may move entries, so use it before
    // shaping another character.
    const Shaped &shape(QChar character, bool bold)
    {
        // The weight belongs to the key because bold and regular forms differ in width.
        const QString key = character + u"|"_s + (bold ? u"true"_s : u"false"_s);
        if (const auto found = cache.constFind(key); found != cache.constEnd())
            return *found;
        const TextLook &style = look(bold);
        const Paint::ScaledFont &font = style.font();
        Shaped shaped;
        shaped.text = QStaticText(QString(character));
        // Plain text spares Qt the test for markup, and the fixed direction below keeps
        // right-to-left characters from being aligned differently.
        shaped.text.setTextFormat(Qt::PlainText);
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        shaped.text.setTextOption(option);
        shaped.text.prepare(QTransform(), font.font());
        shaped.width = style.width(QString(character));
        shaped.height = style.lineBox();
        const QFontMetricsF metrics(font.font());
        // Text is drawn from the top of its layout, so leading and ascent are taken off the
        // baseline, first brought to the font's pixels. A baseline of 24 there, leading 1 and
        // ascent 20 start the text at 3.
        shaped.top = style.baseline() / font.scale() - metrics.leading() - metrics.ascent();
        return *cache.insert(key, shaped);
    }

    Glyph placeGlyph(int line, QChar character, bool bold, qreal a, const QRectF &cell)
    {
        const Shaped &shaped = shape(character, bold);
        // Still listed with its cell, so glyphs() reports the character although nothing is drawn.
        if (shaped.width <= 0)
            return { line, character, bold, cell, QRectF(cell.center(), QSizeF()) };
        // Only the width is squeezed; the height keeps the factor `a`, 1 or 2. In a 7.4 cell the
        // limit is 7.104: a shaped width of 9 is scaled by about 0.789 and leaves 0.148 on either
        // side, while a width of 7 stays as it is.
        const qreal across = shaped.width * a > widestShare * cell.width() ? widestShare * cell.width() / shaped.width : a;
        const qreal width = shaped.width * across;
        const QRectF box(cell.left() + (cell.width() - width) / 2, cell.top() + (cell.height() - shaped.height * a) / 2,
                         width, shaped.height * a);
        return { line, character, bold, cell, box };
    }

    std::shared_ptr<const RollLines> roll;
    QHash<QString, Shaped> cache;
};

// Starts with a painter that has no roll, so `lines` is never null and an empty preview is a blank
// paper with its cut mark.
RollPreview::RollPreview(QWidget *parent)
    : QWidget(parent), lines(std::make_unique<RollPainter>(nullptr))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    shadow = new PaintBeyond(this, paperShadowReach(), [this](QPainter &painter, const QRectF &box) {
        // paperRect() is in this widget's coordinates, hence the shift to where the box lies for
        // this painter.
        Paint::paintBoxShadow(painter, paperRect().translated(box.topLeft()), 0,
                              paperShadow(Ctx::of(this).colors.isDark));
    });
}

RollPreview::~RollPreview() = default;

void RollPreview::setRoll(std::shared_ptr<const RollLines> given, int givenLetters)
{
    // Compares pointers, not text: lines altered behind the same pointer would go unnoticed.
    if (given == roll && givenLetters == letters)
        return;
    roll = std::move(given);
    letters = givenLetters;
    lines = std::make_unique<RollPainter>(roll);
    setAccessibleDescription(roll ? roll->lines.join(u'\n') : QString());
    updateGeometry();
    update();
    // The shadow follows paperRect(), which can change with the roll while the widget keeps its
    // size.
    shadow->update();
}

qreal RollPreview::naturalWidth(int letters) { return letters * cellWidth + 2 * sideMargin; }

// With 32 letters and a text area 192 high this is 256.8 by 28 + 192 + 6 + 14 = 240. The margins
// and cut row keep both sides above zero without a roll, so the divisions by it hold.
QSizeF RollPreview::naturalSize() const
{
    return { naturalWidth(letters), 2 * endMargin + lines->areaHeight() + cutGap + cutRowHeight };
}

// The tighter side decides: 256.8 by 240 in a widget of 200 by 150 gives min(1, 0.779, 0.625) =
// 0.625, a paper of 160.5 by 150.
qreal RollPreview::scale() const
{
    const QSizeF natural = naturalSize();
    return std::min({ 1.0, width() / natural.width(), height() / natural.height() });
}

QRectF RollPreview::paperRect() const
{
    const QSizeF size = naturalSize() * scale();
    return { (width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height() };
}

QList<RollPreview::Glyph> RollPreview::glyphs() const { return lines->place(); }

QSize RollPreview::sizeHint() const
{
    const QSizeF natural = naturalSize();
    return { int(std::ceil(natural.width())), int(std::ceil(natural.height())) };
}

// Lets a layout shrink the widget freely; the paper scales along.
QSize RollPreview::minimumSizeHint() const { return { 0, 0 }; }

// For a natural size of 256.8 by 240, width 128 gives 119.6, rounded up to 120; width 300 still
// gives 240.
int RollPreview::heightForWidth(int width) const
{
    const QSizeF natural = naturalSize();
    return int(std::ceil(natural.height() * std::min(1.0, width / natural.width())));
}

void RollPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintPaper(painter);
}

void RollPreview::paintPaper(QPainter &painter)
{
    const QRectF paper = paperRect();
    painter.fillRect(paper, paperColor);
    // From here on drawing is in unscaled units from the paper's corner, and the margins, applied
    // after the scale, shrink with it. The painter is not restored, so anything in widget
    // coordinates has to be drawn before this.
    painter.translate(paper.topLeft());
    painter.scale(scale(), scale());
    painter.translate(sideMargin, endMargin);
    lines->paint(painter);
    paintCutMark(painter, QRectF(0, lines->areaHeight() + cutGap, letters * cellWidth, cutRowHeight));
}

void RollPreview::paintCutMark(QPainter &painter, const QRectF &row)
{
    const TextLook words { cutTextSize };
    const QString cutHere = tr2(Ctx::of(this), u"cut here"_s, u"এখানে কাটবে"_s);
    const qreal wordsWidth = words.width(cutHere);
    Icon::paint(painter, QRectF(row.left(), row.top(), cutIconSize, row.height()), u"content_cut"_s, cutColor,
                cutIconSize);
    // The line fills what the icon and the words leave. In a row 236.8 wide with words of 45 it
    // runs from 20 to 185.8; where nothing is left, its width is held at 0.
    const qreal lineLeft = row.left() + cutIconSize + cutGap;
    const qreal lineRight = row.right() - wordsWidth - cutGap;
    painter.fillRect(QRectF(lineLeft, row.center().y() - 0.5, std::max(0.0, lineRight - lineLeft), 1), cutLineColor);
    drawTextLine(painter, QRectF(row.right() - wordsWidth, row.top(), wordsWidth, row.height()), words, cutHere,
                 cutColor);
}
