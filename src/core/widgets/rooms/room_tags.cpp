/*
 * Builds two pills from the same look, differing in words, icon, colours and whether they may
 * shrink. Colours are given as functions of the context rather than as values, so the pill can ask
 * for them again under another theme.
 */
#include "room_tags.h"

#include "core/format/l10n_x.h"

using namespace Qt::StringLiterals;

namespace {

PillLook tagLook(const QString &icon, bool shrinks)
{
    return { .text = { .size = AcOffTag::textSize, .weight = 600 },
        .readable = true,
        .icon = icon,
        .iconSize = AcOffTag::iconSize,
        .gap = 4,
        .padding = { 8, 3, 9, 3 },
        .shrinks = shrinks };
}

} // namespace

// Without a text the words are a function of the context too, and so depend on its language.
AcOffTag::AcOffTag(std::optional<QString> text, QWidget *parent)
    : Pill(
        text ? fixedWords(*text) : [](const Ctx &ctx) { return tr2(ctx, u"Without AC"_s, u"এসি ছাড়া"_s); },
        tagLook(u"mode_fan_off"_s, true),
        [](const Ctx &ctx) {
            const TolloraColors &c = TolloraColorsX::c(ctx);
            return PillColors { .fill = c.skySoft, .ink = c.skyInk };
        },
        parent)
{ }

SeasonTag::SeasonTag(const QString &name, QWidget *parent)
    : Pill(
        fixedWords(name), tagLook(u"landscape"_s, false),
        [](const Ctx &ctx) {
            const TolloraColors &c = TolloraColorsX::c(ctx);
            return PillColors { .fill = c.yellowSoft, .ink = c.yellowInk };
        },
        parent)
{ }
