/*
 * Measures and paints a rounded pill holding one line of text and an optional icon. The static
 * measure and paint do the work from plain values, so a view can draw pills without widgets; the
 * widget passes them its current words, colours and text look. Sizing and painting both go through
 * textLook(), which keeps the claimed room in step with the size drawn.
 */
#include "pill.h"

#include "core/layout/screen_size.h"
#include "core/theme/icon.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

Pill::Words fixedWords(const QString &text)
{
    return [text](const Ctx &) { return text; };
}

// Both functions must be callable: words runs on every measure and paint, colors on every paint.
Pill::Pill(Words words, const PillLook &look, Colors colors, QWidget *parent)
    : PaintedControl(QAccessible::StaticText, parent)
    , words(std::move(words))
    , look(look)
    , colors(std::move(colors))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QString Pill::text() const { return words(ctx()); }

void Pill::setWords(Words replacement)
{
    // Replaced first, since the spoken name and the new size are both read from it.
    words = std::move(replacement);
    refreshSpokenName();
    updateGeometry();
    update();
}

TextLook Pill::textLook() const
{
    TextLook text = look.text;
    if (look.readable)
        text.size = ScreenSizeX::readable(ctx(), text.size);
    return text;
}

// The icon and the gap after it.
qreal Pill::leadWidth() const { return look.icon.isEmpty() ? 0 : look.iconSize + look.gap; }

QSizeF Pill::measure(const PillLook &look, const TextLook &text, const QString &words)
{
    // With side padding of 8, an icon of 12, a gap of 4 and a word 30 wide, the width is 8 + 16 +
    // 30 + 8 = 62.
    const qreal lead = look.icon.isEmpty() ? 0 : look.iconSize + look.gap;
    return { look.padding.left() + lead + text.width(words) + look.padding.right(),
        look.padding.top() + std::max(text.lineBox(), look.iconSize) + look.padding.bottom() };
}

QSize Pill::sizeHint() const
{
    const QSizeF size = measure(look, textLook(), text());
    return { int(std::ceil(size.width())), int(std::ceil(size.height())) };
}

QSize Pill::minimumSizeHint() const
{
    if (!look.shrinks)
        return sizeHint();
    // Only the word gives way; padding, icon and gap keep their room. The height stays that of the
    // full pill.
    return { int(std::ceil(look.padding.left() + leadWidth() + look.padding.right())), sizeHint().height() };
}

void Pill::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, rect(), look, textLook(), colors(ctx()), text());
}

void Pill::paint(QPainter &painter, const QRectF &box, const PillLook &look, const TextLook &text,
    const PillColors &paint, const QString &words)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal lead = look.icon.isEmpty() ? 0 : look.iconSize + look.gap;
    const qreal radius = box.height() / 2;
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    painter.fillPath(shape, paint.gradient ? QBrush(paint.gradient->toQt(box)) : QBrush(paint.fill));
    if (paint.border.isValid() && paint.border.alpha() > 0) {
        // A pen is centred on its path, so the outline moves in by half its width to stay inside
        // the box. For a height of 24 and a border of 1, the inset is 0.5 and the radius drops
        // from 12 to 11.5, keeping both curves concentric.
        const qreal inset = look.borderWidth / 2;
        const QRectF edge = box.adjusted(inset, inset, -inset, -inset);
        painter.setPen(QPen(paint.border, look.borderWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(edge, radius - inset, radius - inset);
    }
    const QRectF content = box.marginsRemoved(look.padding);
    if (!look.icon.isEmpty()) {
        const QRectF iconBox(content.left(), content.center().y() - look.iconSize / 2, look.iconSize, look.iconSize);
        Icon::paint(painter, iconBox, look.icon, paint.ink, look.iconSize);
    }
    drawTextLine(painter, content.adjusted(lead, 0, 0, 0), text, words, paint.ink);
    painter.restore();
}
