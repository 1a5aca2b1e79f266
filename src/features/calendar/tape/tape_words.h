#pragma once
// The words of the rooms tape: the day heads' figures, the room types' free counts and the bars'
// labels, in the screen's language.

#include "tape_layout.h"

struct Ctx;

namespace TapeWords {

// The whole hotel on a day: rooms booked on days gone by (a space when none), else rooms free or
// "Full".
QString headFigure(const Ctx &ctx, const CalendarData &data, const QDate &day, const QDate &today);
// One room type's free rooms on a day: nothing on days gone by, else the count or "Full".
QString bandFigure(const Ctx &ctx, const CalendarData &data, const QDate &day, const QDate &today, const QString &typeId);
// "AC Double · 4 rooms" on phones; beside the band, "4 rooms · free".
QString typeTitle(const Ctx &ctx, const RoomType &type, const SetupData &setup);
QString bandSub(const Ctx &ctx, const SetupData &setup, const QString &typeId);
QString notGiven(const Ctx &ctx);
// "#12", and for a run still waiting "#12 ×2".
QString barNumber(const Ctx &ctx, const CalBooking &booking, const CalRun &run);
// The number, or "Under repair", with the guest's name: what screen readers hear.
QString barSpoken(const Ctx &ctx, const TapeBar &bar, const QList<CalBooking> &bookings);
QString underRepair(const Ctx &ctx);

} // namespace TapeWords
