/*
 * Holds the light and dark colour sets and blends between them. Each set is built once, on first
 * use, and handed out by reference; a blend is a new value. The blend walks colorFields for the
 * plain colours and treats the two gradients by name, while the remaining members are copied from
 * one of the two sets. Both sets and the field list must therefore stay in step with the struct.
 */
#include "tollora_colors.h"

#include "core/theme/ctx.h"

namespace {

// fromRgba keeps the alpha byte, which QColor's own QRgb constructor ignores; without it a wash
// such as 0x0F005ED4 would be opaque.
QColor argb(QRgb value) { return QColor::fromRgba(value); }

// With no stops given, the two colours fall at 0 and 1, the box's top-left and bottom-right
// corners.
LinearGradient diagonal(QRgb from, QRgb to) { return {{argb(from), argb(to)}, {}, {-1, -1}, {1, 1}}; }

Paint::BoxShadow cardShadowOf(QRgb color, qreal spread)
{
    // Both sets use this blur and offset; their shadows differ in colour and spread alone.
    return {.color = argb(color), .blur = 40, .spread = spread, .offset = {0, 20}};
}

// Shared by both sets, so blending leaves the axis still and changes only colours and stops. In a
// 100 by 50 box it runs from (0, 10) to (100, 40).
const QPointF heroBegin{-1.0, -0.6};
const QPointF heroEnd{1.0, 0.6};

} // namespace

const TolloraColors &TolloraColors::light()
{
    // A function-local static lives to the end of the program, so references to it stay valid.
    // Designated initializers must follow the struct's declaration order, and a colour left out
    // would be an invalid QColor, not a compile error.
    static const TolloraColors set{
        .isDark = false,
        .page = argb(0xFFEEF4FD),
        .surface = argb(0xFFFFFFFF),
        .fill = argb(0xFFF4F8FE),
        .line = argb(0xFFDCE6F5),
        .ink = argb(0xFF0A1B44),
        .muted = argb(0xFF5A6A8C),
        .primary = argb(0xFF005ED4),
        .link = argb(0xFF005ED4),
        .accent = argb(0xFFFD8820),
        .accentInk = argb(0xFFB8560A),
        .accentSoft = argb(0xFFFFF0DF),
        .ok = argb(0xFF0A7F55),
        .okSoft = argb(0xFFE3F5EC),
        .danger = argb(0xFFC62828),
        .dangerSoft = argb(0xFFFDECEC),
        .disabled = argb(0xFFEDF3FC),
        .bar = argb(0xFFFFFFFF),
        .barInk = argb(0xFF22335E),
        .barMuted = argb(0xFF7484A8),
        .barHover = argb(0x0F005ED4),
        .barLine = argb(0xFFE3EAF6),
        .brandGradient = diagonal(0xFF1EA4FD, 0xFF005ED4),
        .heroGradient = {{argb(0xFF1EA4FD), argb(0xFF0A73E8), argb(0xFF0047B8), argb(0xFF002F8C)},
                         {0.0, 0.4, 0.75, 1.0},
                         heroBegin,
                         heroEnd},
        .blueSoft = argb(0xFFE3EFFD),
        .blueInk = argb(0xFF0A4FB8),
        .orangeSoft = argb(0xFFFFEBDB),
        .orangeInk = argb(0xFFA84A08),
        .greenSoft = argb(0xFFE2F5EC),
        .greenInk = argb(0xFF08734C),
        .greySoft = argb(0xFFEEF1F5),
        .greyInk = argb(0xFF4A5568),
        .accentWash = argb(0xFFFFF6EA),
        .skeleton = argb(0xFFE4ECF8),
        .skeletonGlow = argb(0xFFF3F7FD),
        .inverse = argb(0xFF0A1B44),
        .onInverse = argb(0xFFFFFFFF),
        .cardShadow = {cardShadowOf(0x59002F8C, -26)},
        .barrier = argb(0x610A1428),
        .artStroke = argb(0xFFB5C6E3),
        .artPaper = argb(0xFFDDE7F6),
        .artShade = argb(0xFFAFC4E8),
        .yellowSoft = argb(0xFFFFF3CF),
        .yellowInk = argb(0xFF7E5600),
        .skySoft = argb(0xFFE2F5FD),
        .skyInk = argb(0xFF075C86),
        .skyLine = argb(0xFF7CC6E8),
    };
    return set;
}

const TolloraColors &TolloraColors::dark()
{
    // Many tints here are a strong colour made translucent, so they take on the surface beneath:
    // okSoft is ok's 4FD7A0 at alpha 0x21, 33 of 255 or about 13%.
    static const TolloraColors set{
        .isDark = true,
        .page = argb(0xFF061029),
        .surface = argb(0xFF0D1B3E),
        .fill = argb(0xFF13254F),
        .line = argb(0x2182B4FF),
        .ink = argb(0xFFEEF4FF),
        .muted = argb(0xFF97A9D0),
        .primary = argb(0xFF2A97FF),
        .link = argb(0xFF7DC0FF),
        .accent = argb(0xFFFD9A2A),
        .accentInk = argb(0xFFFFB860),
        .accentSoft = argb(0x24FD9A2A),
        .ok = argb(0xFF4FD7A0),
        .okSoft = argb(0x214FD7A0),
        .danger = argb(0xFFFF8A80),
        .dangerSoft = argb(0x1FFF8A80),
        .disabled = argb(0x1A82B4FF),
        .bar = argb(0xFF08142F),
        .barInk = argb(0xFFDDE7FF),
        .barMuted = argb(0xFF7E92C0),
        .barHover = argb(0x0DFFFFFF),
        .barLine = argb(0x1A82B4FF),
        .brandGradient = diagonal(0xFF1590F0, 0xFF0047B8),
        .heroGradient = {{argb(0xFF0A63D0), argb(0xFF0442A6), argb(0xFF021C55)}, {0.0, 0.45, 1.0}, heroBegin, heroEnd},
        .blueSoft = argb(0x291EA4FD),
        .blueInk = argb(0xFF9AD4FF),
        .orangeSoft = argb(0x29FD8820),
        .orangeInk = argb(0xFFFFBA7C),
        .greenSoft = argb(0x244FD7A0),
        .greenInk = argb(0xFF86E5BE),
        .greySoft = argb(0x14FFFFFF),
        .greyInk = argb(0xFFC9D3E6),
        .accentWash = argb(0x14FD9A2A),
        .skeleton = argb(0x1482B4FF),
        .skeletonGlow = argb(0x2982B4FF),
        .inverse = argb(0xFFEEF4FF),
        .onInverse = argb(0xFF061029),
        .cardShadow = {cardShadowOf(0xB3000000, -24)},
        .barrier = argb(0x99010410),
        .artStroke = argb(0x80AAC8FF),
        .artPaper = argb(0xD9E6EEFF),
        .artShade = argb(0x7378AAFF),
        .yellowSoft = argb(0x24FDC330),
        .yellowInk = argb(0xFFFDD46A),
        .skySoft = argb(0x2178D6FF),
        .skyInk = argb(0xFFA6E4FF),
        .skyLine = argb(0x7378D6FF),
    };
    return set;
}

const QList<QColor TolloraColors::*> &TolloraColors::colorFields()
{
    using C = TolloraColors;
    // A new QColor member needs an entry here; without one, lerp would switch it at the halfway
    // point instead of fading it.
    static const QList<QColor C::*> fields{
        &C::page,       &C::surface,    &C::fill,      &C::line,       &C::ink,          &C::muted,
        &C::primary,    &C::link,       &C::accent,    &C::accentInk,  &C::accentSoft,   &C::ok,
        &C::okSoft,     &C::danger,     &C::dangerSoft, &C::disabled,  &C::bar,          &C::barInk,
        &C::barMuted,   &C::barHover,   &C::barLine,   &C::blueSoft,   &C::blueInk,      &C::orangeSoft,
        &C::orangeInk,  &C::greenSoft,  &C::greenInk,  &C::greySoft,   &C::greyInk,      &C::accentWash,
        &C::skeleton,   &C::skeletonGlow, &C::inverse, &C::onInverse,  &C::barrier,      &C::artStroke,
        &C::artPaper,   &C::artShade,   &C::yellowSoft, &C::yellowInk, &C::skySoft,      &C::skyInk,
        &C::skyLine,
    };
    return fields;
}

TolloraColors TolloraColors::lerp(const TolloraColors &other, qreal t) const
{
    // The copy settles isDark and cardShadow, and at exactly 0.5 already takes `other`. The
    // colours and gradients it brings along are all overwritten below.
    TolloraColors blended = t < 0.5 ? *this : other;
    // Alpha blends like the other channels: barHover, 0x0F005ED4 in light and 0x0DFFFFFF in dark,
    // has alpha 14 and red 128 at t = 0.5.
    for (QColor TolloraColors::*field : colorFields())
        blended.*field = lerpColor(this->*field, other.*field, t);
    blended.brandGradient = brandGradient.lerp(other.brandGradient, t);
    blended.heroGradient = heroGradient.lerp(other.heroGradient, t);
    return blended;
}

namespace TolloraColorsX {
const TolloraColors &c(const Ctx &ctx) { return ctx.colors; }
} // namespace TolloraColorsX
