#include "tag.h"

namespace {

PillLook tagLook()
{
    return { .text = { .size = Tag::textSize, .weight = 600, .lineHeight = Tag::lineHeight }, .padding = Tag::padding };
}

} // namespace

Tag::Tag(const QString &text, Tone tone, QWidget *parent)
    : Pill(
        fixedWords(text), tagLook(),
        [tone](const Ctx &ctx) {
            const ToneColors pair = toneColors(ctx, tone);
            return PillColors { .fill = pair.background, .ink = pair.foreground };
        },
        parent)
    , shownTone(tone)
{ }
