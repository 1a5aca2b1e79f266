/*
 * Paints one line of capitals inside its padding and reports itself as a heading. Size and drawing
 * both use shownText(), as capitals are wider than the text given, while screen readers get the
 * text as it was written.
 */
#include "section_label.h"

#include "core/widgets/controls/text_look.h"

#include <QPainter>

#include <cmath>

namespace {

const TextLook look { .size = SectionLabel::textSize, .weight = 600, .letterSpacing = SectionLabel::letterSpacing };

} // namespace

SectionLabel::SectionLabel(const QString &text, QMargins padding, std::optional<ThemedColor> color, QWidget *parent)
    : PaintedControl(QAccessible::Heading, parent)
    , text(text)
    , padding(padding)
    , color(color.value_or(&TolloraColors::muted))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize SectionLabel::sizeHint() const
{
    return { int(std::ceil(look.width(shownText()))) + padding.left() + padding.right(),
        int(std::ceil(look.lineBox())) + padding.top() + padding.bottom() };
}

// The words claim no width here, so a narrow layout can squeeze the label to its side padding: 8
// with the default margins.
QSize SectionLabel::minimumSizeHint() const { return { padding.left() + padding.right(), sizeHint().height() }; }

void SectionLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawTextLine(painter, QRectF(rect()).marginsRemoved(padding), look, shownText(), color.in(colors()));
}
