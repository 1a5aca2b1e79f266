/*
 * Turns dates, moments, stay lengths and reason codes into English or Bengali words. A date that
 * may need its year goes through withYear, which compares that year with today(). nearDay supplies
 * the relative words that sinceTime and dayTime put before the clock time, and nightList joins the
 * runs worded by day and dayRange. The one state kept is the date cached in today().
 */
#include "booking_words.h"

#include "core/async/clock.h"
#include "core/format/date_format.h"
#include "core/format/l10n_x.h"

#include <QStringList>
#include <QStringBuilder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 minutesPerHour = 60;

// Every date on a screen is weighed against today, and each reading of the local date costs a
// look at the zone's file: the date is read once a minute (days and zone shifts turn on minutes).
QDate today()
{
    // Each thread caches its own date, so no lock is needed. No minute since 1970 equals -1, so
    // the first call reads the date.
    thread_local qint64 readAtMinute = -1;
    thread_local QDate readDate;
    const qint64 nowMs = Clock::current().nowMs();
    const qint64 minute = nowMs / 60000;
    // Tested for difference, not for a later minute, so a clock set back is read again too.
    if (minute != readAtMinute) {
        readAtMinute = minute;
        readDate = QDateTime::fromMSecsSinceEpoch(nowMs).date();
    }
    return readDate;
}

QDateTime midnightOf(const QDate &date) { return QDateTime(date, QTime(0, 0)); }

// The date in `pattern`, with " y" added when its year is not the current year.
QString withYear(const Ctx &ctx, const QDateTime &time, const QString &pattern)
{
    // The year is judged in local time: 31 December 20:00 UTC is already 1 January at UTC+6.
    const QDateTime local = time.toLocalTime();
    const QString full = local.date().year() == today().year() ? pattern : pattern + u" y"_s;
    return formatDatePattern(ctx.language, local, full);
}

QString withYear(const Ctx &ctx, const QDate &date, const QString &pattern)
{
    const QString full = date.year() == today().year() ? pattern : pattern + u" y"_s;
    return formatDayPattern(ctx.language, date, full);
}

} // namespace

namespace BookingWordsX {

QString day(const Ctx &ctx, const QDate &date) { return withYear(ctx, date, L10nX::isBn(ctx) ? u"d MMMM"_s : u"d MMM"_s); }

QString dayDate(const Ctx &ctx, const QDateTime &time)
{
    return withYear(ctx, time, L10nX::isBn(ctx) ? u"EEE, d MMMM"_s : u"EEE, d MMM"_s);
}

QString dayDate(const Ctx &ctx, const QDate &date) { return dayDate(ctx, midnightOf(date)); }

QString longDate(const Ctx &ctx, const QDate &date) { return withYear(ctx, date, u"EEEE, d MMMM"_s); }

QString monthYear(const Ctx &ctx, const QDate &date) { return formatDatePattern(ctx.language, midnightOf(date), u"MMMM y"_s); }

QString time(const Ctx &ctx, const QDateTime &moment) { return formatDateSkeleton(ctx.language, moment, u"jm"_s); }

QString nearDay(const Ctx &ctx, const QDate &date)
{
    // Positive for a later date. The date must be valid, as daysTo gives 0 for an invalid one.
    switch (today().daysTo(date)) {
    case 0:
        return tr2(ctx, u"Today"_s, u"আজ"_s);
    case 1:
        return tr2(ctx, u"Tomorrow"_s, u"আগামীকাল"_s);
    case -1:
        return tr2(ctx, u"Yesterday"_s, u"গতকাল"_s);
    default:
        return {};
    }
}

QString sinceTime(const Ctx &ctx, const QDateTime &moment)
{
    const QDate date = moment.toLocalTime().date();
    const QString clock = time(ctx, moment);
    // Answered before nearDay, which would put "Today" in front of the clock time.
    if (date == today())
        return clock;
    const QString near = nearDay(ctx, date);
    if (!near.isEmpty())
        return near % u' ' % clock;
    return dayDate(ctx, moment) % u", " % clock;
}

QString dayTime(const Ctx &ctx, const QDateTime &moment)
{
    const QDateTime local = moment.toLocalTime();
    QString near = nearDay(ctx, local.date());
    // The weekday carries no date, so moments a week apart read alike.
    if (near.isEmpty())
        near = formatDatePattern(ctx.language, local, u"EEE"_s);
    return near % u' ' % time(ctx, moment);
}

QString dayRange(const Ctx &ctx, const QDate &first, const QDate &last)
{
    // Within one month the first day is a bare number, and the last brings the month and any year
    // for both: "3–5 Mar 2027" seen in 2026. Otherwise each end decides on its own year.
    if (first.year() == last.year() && first.month() == last.month())
        return L10nX::n(ctx, first.day()) % u"–" % day(ctx, last);
    return day(ctx, first) % u" – " % day(ctx, last);
}

QString nightList(const Ctx &ctx, QList<QDate> nights)
{
    std::sort(nights.begin(), nights.end());
    QStringList runs;
    // Any gap but one day ends a run: 3, 4, 5 and 7 March give indexes 0 to 2, then 3 alone. An
    // empty list gives an empty text.
    for (qsizetype start = 0; start < nights.size();) {
        qsizetype end = start;
        while (end + 1 < nights.size() && nights[end].daysTo(nights[end + 1]) == 1)
            ++end;
        runs.append(end == start ? day(ctx, nights[start]) : dayRange(ctx, nights[start], nights[end]));
        start = end + 1;
    }
    return runs.join(u", "_s);
}

QString stayLength(const Ctx &ctx, const QString &kind, qint64 length)
{
    const QString count = L10nX::n(ctx, double(length));
    if (kind == u"h24"_s) {
        if (L10nX::isBn(ctx))
            return count % u" × ২৪ ঘণ্টা";
        return length == 1 ? u"24 hours"_s : count % u" × 24 hours";
    }
    if (L10nX::isBn(ctx))
        return count % u" রাত";
    return length == 1 ? u"1 night"_s : count % u" nights";
}

QString lateWords(const Ctx &ctx, qint64 minutes)
{
    // 125 minutes split into 2 and 5; 120 into 2 and 0, worded as hours alone; 0 is worded as
    // minutes.
    const qint64 hours = minutes / minutesPerHour;
    const qint64 rest = minutes % minutesPerHour;
    const QString h = L10nX::n(ctx, double(hours)) % tr2(ctx, u" h"_s, u" ঘণ্টা"_s);
    const QString min = L10nX::n(ctx, double(rest)) % tr2(ctx, u" min"_s, u" মিনিট"_s);
    if (hours > 0 && rest > 0)
        return h % u' ' % min;
    return hours > 0 ? h : min;
}

QString bookingNo(const Ctx &ctx, qint64 number) { return tr2(ctx, u"Booking "_s, u"বুকিং "_s) % L10nX::n(ctx, double(number)); }

QString cancelReasonLabel(const Ctx &ctx, const std::optional<QString> &code, const QString &note)
{
    // An absent code equals none of these, so it ends at the note as an unknown code does.
    if (code == u"guest"_s)
        return tr2(ctx, u"Guest cancelled"_s, u"অতিথি বাতিল করেছেন"_s);
    if (code == u"later"_s)
        return tr2(ctx, u"Trip postponed"_s, u"বেড়ানো পিছিয়েছে"_s);
    if (code == u"mistake"_s)
        return tr2(ctx, u"Booked by mistake"_s, u"ভুল করে বুক হয়েছিল"_s);
    return note.isEmpty() ? tr2(ctx, u"Other"_s, u"অন্য কারণ"_s) : note;
}

} // namespace BookingWordsX
