/*
 * Measures and paints a name, a smaller second line and a tag as one stacked block.
 * NameSubWords::height is the shared measure: painting centres the block by it, and nameSubTagBox
 * works up from the block's bottom, so a caller finds the tag where it was painted if it passes
 * the same box, words and size. NameSub is the widget around these functions, at usualSize.
 */
#include "name_sub.h"

#include "core/widgets/controls/tag.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const TextLook subLook { .size = NameSubWords::subSize };

} // namespace

TextLook NameSubWords::nameLook(qreal size) const { return { .size = size, .weight = bold ? QFont::Bold : QFont::Medium }; }

// With a name line of 18, a second line of 16 and a tag of 20, the height is 18 + 2 + 16 = 36,
// then 36 + 4 + 20 = 60.
qreal NameSubWords::height(qreal size) const
{
    // A tag alone takes just its own height. In the other cases the name's line is counted even
    // when the name is empty.
    if (name.isEmpty() && sub.isEmpty() && !tag.isEmpty())
        return Tag::measure(tag).height();
    const qreal first = nameLook(size).lineBox();
    const qreal lines = sub.isEmpty() ? first : first + lineGap + subLook.lineBox();
    return tag.isEmpty() ? lines : lines + 2 * lineGap + Tag::measure(tag).height();
}

QRectF nameSubTagBox(const QRectF &box, const NameSubWords &words, qreal size)
{
    if (words.tag.isEmpty())
        return {};
    const QSizeF tag = Tag::measure(words.tag);
    // Working from the bottom serves both layouts: under the lines the tag ends the block, and
    // alone it fills the block, so its top is the block's top.
    const qreal bottom = box.center().y() + words.height(size) / 2;
    return { box.left(), bottom - tag.height(), std::min(box.width(), tag.width()), tag.height() };
}

void paintNameSub(QPainter &painter, const QRectF &box, const NameSubWords &words, qreal size,
    const TolloraColors &colors, const QColor &surrounding)
{
    const TextLook look = words.nameLook(size);
    const qreal top = box.center().y() - words.height(size) / 2;
    const QRectF nameBox(box.left(), top, box.width(), look.lineBox());
    const QColor nameColor = words.struck ? colors.muted : surrounding;
    drawTextLine(painter, nameBox, look, words.name, nameColor);
    if (words.struck) {
        // The stroke ends with the name, or at the box's edge when the name is wider.
        const qreal across = std::min(box.width(), look.width(words.name));
        const qreal y = nameBox.center().y();
        // The painter may be shared with other cells, so its pen is put back after the stroke.
        painter.save();
        painter.setPen(QPen(nameColor, 1));
        painter.drawLine(QPointF(box.left(), y), QPointF(box.left() + across, y));
        painter.restore();
    }
    if (!words.sub.isEmpty()) {
        drawTextLine(painter, QRectF(box.left(), nameBox.bottom() + NameSubWords::lineGap, box.width(), subLook.lineBox()),
            subLook, words.sub, colors.muted);
    }
    if (!words.tag.isEmpty()) {
        const ToneColors tint = toneColors(colors, words.tagTone);
        Tag::paint(painter, nameSubTagBox(box, words, size), words.tag, tint.background, tint.foreground);
    }
}

NameSub::NameSub(NameSubWords given, QWidget *parent)
    : PaintedControl(QAccessible::StaticText, parent)
    , words(std::move(given))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QString NameSub::spokenName() const { return words.sub.isEmpty() ? words.name : words.name + u", "_s + words.sub; }

QSize NameSub::sizeHint() const
{
    const qreal wide = std::max(words.nameLook(usualSize).width(words.name), subLook.width(words.sub));
    return { int(std::ceil(wide)), int(std::ceil(words.height(usualSize))) };
}

QSize NameSub::minimumSizeHint() const { return { 0, sizeHint().height() }; }

void NameSub::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintNameSub(painter, rect(), words, usualSize, colors(), colors().ink);
}
