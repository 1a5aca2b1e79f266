#pragma once
// The booking editor's wording and the small date rules its columns share.

#include "booking_draft.h"

#include <QDateTime>
#include <QStringList>

struct Ctx;

namespace EditorWords {

// The season note's sentences over the stay's nights; empty when no night is in a season.
QString seasonNote(const Ctx &ctx, const BookingDraft &draft, const SetupData &setup);
// "Booking 12 saved", "Change booking 12" and the like take the number in the locale's digits.
QString number(const Ctx &ctx, qint64 number);
// The stay's words for a count of nights or 24-hour periods.
QString stay(const Ctx &ctx, const QString &kind, qint64 length);
// "Only 2 free now", "Full", the free count of a type row.
QString freeCount(const Ctx &ctx, qint64 free, qint64 inService);
QString rateUnit(const Ctx &ctx, const QString &kind);
QString seasonRates(const Ctx &ctx, const QList<double> &rates);

} // namespace EditorWords

// 06:00 to 22:00 every 30 minutes.
QStringList arrivalTimes();
// The coming Saturday: 1 to 7 days after today.
QDate comingSaturday(const QDate &today);
// The moment of `date` at an "H:MM" text; an unreadable hour is 11, an unreadable minute 0.
QDateTime momentAt(const QDate &date, const QString &clock);
// The stay's check-in and check-out moments.
std::pair<QDateTime, QDateTime> staySpan(const BookingDraft &draft, const HotelDetails &hotel);
