/*
 * Maps each tone to its soft background and ink in a colour set, and to its printed name. The
 * overload taking a context only finds the set and passes it on.
 */
#include "tone.h"

#include "core/theme/ctx.h"

ToneColors toneColors(const Ctx &ctx, Tone tone) { return toneColors(TolloraColorsX::c(ctx), tone); }

ToneColors toneColors(const TolloraColors &c, Tone tone)
{
    switch (tone) {
    case Tone::Blue:
        return { c.blueSoft, c.blueInk };
    case Tone::Orange:
        return { c.orangeSoft, c.orangeInk };
    case Tone::Green:
        return { c.greenSoft, c.greenInk };
    case Tone::Muted:
        return { c.greySoft, c.greyInk };
    case Tone::Season:
        return { c.yellowSoft, c.yellowInk };
    }
    // Reached only by a value outside the enumerators, which then takes the muted pair.
    return { c.greySoft, c.greyInk };
}

QString toneName(Tone tone)
{
    switch (tone) {
    case Tone::Blue:
        return QStringLiteral("Tone.blue");
    case Tone::Orange:
        return QStringLiteral("Tone.orange");
    case Tone::Green:
        return QStringLiteral("Tone.green");
    case Tone::Muted:
        return QStringLiteral("Tone.muted");
    case Tone::Season:
        return QStringLiteral("Tone.season");
    }
    // Such a value has no name here and gives a null string.
    return {};
}
