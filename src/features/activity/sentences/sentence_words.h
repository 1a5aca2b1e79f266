#pragma once
// Pieces that the booking, setup and season sentences word alike.

#include "core/theme/ctx.h"

#include <QString>
#include <QStringList>

// Between a value before and after a change.
inline constexpr char16_t changeArrow[] = u" → ";

// "room 101" for one room; "3 rooms (101–102, 205)" for any other list. Room numbers stay as
// stored in both languages.
QString roomWords(const Ctx &ctx, const QStringList &numbers);
// "per 24 hours" for a 24-hour rate, else "a night".
QString rateUnit(const Ctx &ctx, bool perDay);
// " without AC", after a room type's name.
QString withoutAc(const Ctx &ctx);
