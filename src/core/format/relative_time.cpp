/*
 * Words a moment by its distance from now, with both moments converted to local time first so that
 * "today" and "yesterday" follow the user's calendar. The two functions differ on moments still
 * ahead: relativeTime calls them "Just now", while dayLabel gives a later day its full date.
 */
#include "relative_time.h"

#include "core/async/clock.h"
#include "core/format/date_format.h"
#include "core/format/l10n_x.h"

#include <QStringBuilder>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 dayMs = 24 * 60 * 60 * 1000;

// Each date is read in its own zone, so both moments must already be local.
bool sameDay(const QDateTime &a, const QDateTime &b) { return a.date() == b.date(); }

// The calendar day of the moment 24 hours before now.
bool isYesterday(const QDateTime &local, const QDateTime &now) { return sameDay(local, now.addMSecs(-dayMs)); }

QString yesterdayWord(const Ctx &ctx) { return tr2(ctx, u"Yesterday"_s, u"গতকাল"_s); }

} // namespace

QString relativeTime(const Ctx &ctx, const QDateTime &time)
{
    const QDateTime local = time.toLocalTime();
    const QDateTime now = Clock::current().now().toLocalTime();
    // Whole minutes, truncated toward zero; a time ahead of now counts as now.
    const qint64 minutes = local.msecsTo(now) / 60000;
    const qint64 hours = minutes / 60;
    if (minutes < 1)
        return tr2(ctx, u"Just now"_s, u"এইমাত্র"_s);
    // No day test here: 23:50 seen at 00:20 is still "30 min ago".
    if (minutes < 60)
        return L10nX::n(ctx, double(minutes)) % tr2(ctx, u" min ago"_s, u" মিনিট আগে"_s);
    // Both limits matter. 23:00 seen at 00:30 becomes "Yesterday" with the clock time, and 7:00
    // seen at 20:00 shows the clock time alone.
    if (hours < 12 && sameDay(local, now)) {
        if (!L10nX::isBn(ctx) && hours == 1)
            return u"1 hour ago"_s;
        return L10nX::n(ctx, double(hours)) % tr2(ctx, u" hours ago"_s, u" ঘণ্টা আগে"_s);
    }
    const QString clockTime = formatDateSkeleton(ctx.language, local, u"jm"_s);
    if (sameDay(local, now))
        return clockTime;
    if (isYesterday(local, now))
        return yesterdayWord(ctx) % u' ' % clockTime;
    return formatDateSkeleton(ctx.language, local, u"MMMd"_s) % u", " % clockTime;
}

QString dayLabel(const Ctx &ctx, const QDateTime &time)
{
    const QDateTime local = time.toLocalTime();
    const QDateTime now = Clock::current().now().toLocalTime();
    if (sameDay(local, now))
        return tr2(ctx, u"Today"_s, u"আজ"_s);
    if (isYesterday(local, now))
        return yesterdayWord(ctx);
    return formatDateSkeleton(ctx.language, local, u"MMMMEEEEd"_s);
}
