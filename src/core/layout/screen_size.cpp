/*
 * Sorts a width into one of three sizes, and raises text and tap sizes to a minimum on phones
 * alone.
 */
#include "screen_size.h"

#include "core/theme/ctx.h"

#include <algorithm>

namespace ScreenSizeX {

ScreenSize screenFor(qreal width)
{
    // Limits are inclusive and tested from the widest down: 1024 is Desktop, 1023.5 Tablet, 599.5
    // Phone.
    if (width >= desktopWidth)
        return ScreenSize::Desktop;
    return width >= tabletWidth ? ScreenSize::Tablet : ScreenSize::Phone;
}

ScreenSize screen(const Ctx &ctx) { return screenFor(ctx.width); }

bool isPhone(const Ctx &ctx) { return screen(ctx) == ScreenSize::Phone; }

bool isDesktop(const Ctx &ctx) { return screen(ctx) == ScreenSize::Desktop; }

qreal readable(const Ctx &ctx, qreal size) { return isPhone(ctx) ? std::max(size, phoneMinText) : size; }

qreal tapHeight(const Ctx &ctx, qreal height) { return isPhone(ctx) ? std::max(height, phoneMinTap) : height; }

} // namespace ScreenSizeX
