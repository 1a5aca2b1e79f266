/*
 * Gives a tag its look and colours and leaves measuring and drawing to Pill. The widget and the
 * static functions take the same look from tagLook, so a tag painted straight onto a view matches
 * the widget in size and text.
 */
#include "tag.h"

namespace {

PillLook tagLook()
{
    return { .text = { .size = Tag::textSize, .weight = 600, .lineHeight = Tag::lineHeight }, .padding = Tag::padding };
}

PillColors tagColors(const Ctx &ctx, Tone tone)
{
    const ToneColors pair = toneColors(ctx, tone);
    return PillColors { .fill = pair.background, .ink = pair.foreground };
}

} // namespace

QSizeF Tag::measure(const QString &text)
{
    const PillLook look = tagLook();
    return Pill::measure(look, look.text, text);
}

void Tag::paint(QPainter &painter, const QRectF &box, const Ctx &ctx, const QString &text, Tone tone)
{
    const PillLook look = tagLook();
    Pill::paint(painter, box, look, look.text, tagColors(ctx, tone), text);
}

void Tag::paint(QPainter &painter, const QRectF &box, const QString &text, const QColor &fill, const QColor &ink)
{
    const PillLook look = tagLook();
    Pill::paint(painter, box, look, look.text, PillColors { .fill = fill, .ink = ink }, text);
}

// The pill gets a function rather than finished colours: it captures only the tone and works the
// pair out from whichever context it is called with.
Tag::Tag(const QString &text, Tone tone, QWidget *parent)
    : Pill(
        fixedWords(text), tagLook(),
        [tone](const Ctx &ctx) { return tagColors(ctx, tone); },
        parent)
    , shownTone(tone)
{ }
