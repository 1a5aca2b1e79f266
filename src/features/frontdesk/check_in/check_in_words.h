#pragma once
// The words of the check-in panel in English and Bengali; numbers in the locale's digits, room
// numbers as the setup spells them.

#include "features/frontdesk/frontdesk_data/check_in_rooms.h"

struct Ctx;

QString checkInProblemWords(const Ctx &ctx, CheckInProblem problem, double due);
// "All Deluxe rooms are picked. Tap one to leave it out."
QString typeFullWords(const Ctx &ctx, const QString &typeName);
QString checkedInToast(const Ctx &ctx, qint64 bookingNumber, const QString &roomRanges);
QString checkInTitle(const Ctx &ctx, const Booking &booking);
QString checkInSubtitle(const Ctx &ctx, const Booking &booking);
// The status line of a tile that is not picked; empty for none.
QString tileStatusWords(const Ctx &ctx, const CheckInTile &tile);
// "Check in", or "Check in 2 rooms".
QString checkInGoLabel(const Ctx &ctx, int picked);
// "2 rooms", then " · 1 more to check in later" while rooms are left.
QString pickedCountWords(const Ctx &ctx, int picked, qint64 later);
QString fillOrderWords(const Ctx &ctx, bool cleanOn);
QString noAcBoxWords(const Ctx &ctx, const QString &typeName, qint64 withoutAc);
// Rich text: the rooms in bold, then what to do.
QString dirtyWarningWords(const Ctx &ctx, const QStringList &numbers);
QString earlyWords(const Ctx &ctx, qint64 minutes, const QString &checkInTime);
// "2 nights · 2 adults · 1 child".
QString stayPeopleWords(const Ctx &ctx, const Booking &booking);
