#pragma once
// Date and stay wording shared by every booking view. The dates and times that other wording
// of bookings builds on start here.

#include <QDateTime>
#include <QString>

struct Ctx;

namespace BookingWordsX {

// "Mon, 5 Mar" ("EEE, d MMM"; Bengali "EEE, d MMMM"), with the year after a blank when it is
// not the current year.
QString dayDate(const Ctx &ctx, const QDateTime &time);
// The clock time alone today; "Tomorrow" or "Yesterday" and the clock time on those days; else
// dayDate, ", " and the clock time.
QString sinceTime(const Ctx &ctx, const QDateTime &time);

} // namespace BookingWordsX
