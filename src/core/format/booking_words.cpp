#include "booking_words.h"

#include "core/async/clock.h"
#include "core/format/date_format.h"
#include "core/format/l10n_x.h"

using namespace Qt::StringLiterals;

namespace {

QDate today() { return Clock::current().now().toLocalTime().date(); }

// The date in `pattern`, with " y" added when its year is not the current year.
QString withYear(const Ctx &ctx, const QDateTime &time, const QString &pattern)
{
    const QDateTime local = time.toLocalTime();
    const QString full = local.date().year() == today().year() ? pattern : pattern + u" y"_s;
    return formatDatePattern(ctx.language, local, full);
}

QString clockTime(const Ctx &ctx, const QDateTime &time) { return formatDateSkeleton(ctx.language, time, u"jm"_s); }

// "Today", "Tomorrow" or "Yesterday" for a day 0, 1 or -1 days from today; else empty.
QString nearDay(const Ctx &ctx, const QDateTime &time)
{
    switch (today().daysTo(time.toLocalTime().date())) {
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

} // namespace

namespace BookingWordsX {

QString dayDate(const Ctx &ctx, const QDateTime &time)
{
    return withYear(ctx, time, L10nX::isBn(ctx) ? u"EEE, d MMMM"_s : u"EEE, d MMM"_s);
}

QString sinceTime(const Ctx &ctx, const QDateTime &time)
{
    const QString clock = clockTime(ctx, time);
    if (today().daysTo(time.toLocalTime().date()) == 0)
        return clock;
    const QString near = nearDay(ctx, time);
    if (!near.isEmpty())
        return near % u' ' % clock;
    return dayDate(ctx, time) % u", " % clock;
}

} // namespace BookingWordsX
