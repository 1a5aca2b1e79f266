#pragma once
// Date, time and stay wording shared by every screen, so that all of them word a day, a range
// of nights or a stay alike. Today and the current year come from the clock at each call.
// Wording that needs a booking record is with the bookings (features/bookings/booking_words.h).

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

struct Ctx;

namespace BookingWordsX {

// "5 Mar" (Bengali "d MMMM"), with the year after a blank when it is not the current year.
QString day(const Ctx &ctx, const QDate &date);
// "Mon, 5 Mar" ("EEE, d MMM"; Bengali "EEE, d MMMM"), with the year when it is not this year's.
QString dayDate(const Ctx &ctx, const QDateTime &time);
QString dayDate(const Ctx &ctx, const QDate &date);
// "Monday, 5 March", with the year when it is not this year's.
QString longDate(const Ctx &ctx, const QDate &date);
// "March 2026": the year always shown.
QString monthYear(const Ctx &ctx, const QDate &date);
// The clock time in the locale's form ("9:05 AM").
QString time(const Ctx &ctx, const QDateTime &moment);
// "Today", "Tomorrow" or "Yesterday"; else empty.
QString nearDay(const Ctx &ctx, const QDate &date);
// The clock time alone today; "Tomorrow" or "Yesterday" and the clock time on those days; else
// dayDate, ", " and the clock time.
QString sinceTime(const Ctx &ctx, const QDateTime &time);
// The near-day word, or the short weekday, then the clock time.
QString dayTime(const Ctx &ctx, const QDateTime &moment);
// "3–5 Mar" within one month; "28 Feb – 3 Mar" otherwise.
QString dayRange(const Ctx &ctx, const QDate &first, const QDate &last);
// Nights in runs of consecutive days: "3–5 Mar, 7 Mar".
QString nightList(const Ctx &ctx, QList<QDate> nights);
// "1 night", "3 nights", "24 hours", "3 × 24 hours"; Bengali "৩ রাত", "৩ × ২৪ ঘণ্টা".
QString stayLength(const Ctx &ctx, const QString &kind, qint64 length);
// "2 h 5 min", "2 h", "45 min".
QString lateWords(const Ctx &ctx, qint64 minutes);
// "Booking 12"; Bengali "বুকিং ১২".
QString bookingNo(const Ctx &ctx, qint64 number);
// The words of a cancellation reason code; the note (else "Other") for any other code.
QString cancelReasonLabel(const Ctx &ctx, const std::optional<QString> &code, const QString &note);

} // namespace BookingWordsX
