#pragma once
// How large the window (or the page being drawn) is, and the sizes that grow on phones.

#include <QtGlobal>

struct Ctx;

enum class ScreenSize { Phone, Tablet, Desktop };

namespace ScreenSizeX {

constexpr qreal tabletWidth = 600;
constexpr qreal desktopWidth = 1024;
constexpr qreal phoneMinText = 12.5;
constexpr qreal phoneMinTap = 44;

// Desktop from 1024 logical pixels, else tablet from 600, else phone.
ScreenSize screenFor(qreal width);
ScreenSize screen(const Ctx &ctx);
bool isPhone(const Ctx &ctx);
bool isDesktop(const Ctx &ctx);
// On a phone a font size below 12.5 becomes 12.5.
qreal readable(const Ctx &ctx, qreal size);
// On a phone a height below 44 becomes 44.
qreal tapHeight(const Ctx &ctx, qreal height);

} // namespace ScreenSizeX
