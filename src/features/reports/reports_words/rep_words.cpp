#include "rep_words.h"

#include "core/async/clock.h"
#include "core/format/date_format.h"
#include "core/format/l10n_x.h"
#include "core/format/number_format.h"

using namespace Qt::StringLiterals;

namespace {

// ASCII digits as Bengali ones in Bengali.
QString digits(const Ctx &ctx, const QString &text) { return L10nX::isBn(ctx) ? bnDigits(text) : text; }

// The date in a pattern of the context's language.
QString dated(const Ctx &ctx, const QDate &date, const QString &pattern)
{
    return digits(ctx, formatDatePattern(ctx.language, date.startOfDay(), pattern));
}

} // namespace

namespace RepWordsX {

QString perName(const Ctx &ctx, const QString &per)
{
    if (per == u"today")
        return tr2(ctx, u"Today"_s, u"আজ"_s);
    if (per == u"last")
        return tr2(ctx, u"Last month"_s, u"গত মাস"_s);
    if (per == u"year")
        return tr2(ctx, u"This year"_s, u"এই বছর"_s);
    if (per == u"pick")
        return tr2(ctx, u"Pick dates"_s, u"তারিখ বাছুন"_s);
    return tr2(ctx, u"This month"_s, u"এই মাস"_s);
}

QString timeText(const Ctx &ctx, const QString &per, const RepSpan &span, const QDate &today)
{
    const bool soFar = span.to == today && per != u"today" && !span.oneDay();
    return perName(ctx, per) + u" · "_s + spanText(ctx, span)
        + (soFar ? tr2(ctx, u", so far"_s, u", এখন পর্যন্ত"_s) : QString());
}

QString spanText(const Ctx &ctx, const RepSpan &span)
{
    if (span.oneDay())
        return dated(ctx, span.from, u"EEE, d MMMM y"_s);
    if (span.from.year() == span.to.year() && span.from.month() == span.to.month())
        return L10nX::n(ctx, span.from.day()) + u"–"_s + dated(ctx, span.to, u"d MMMM y"_s);
    if (span.from.year() == span.to.year())
        return dated(ctx, span.from, u"d MMMM"_s) + u" – "_s + dated(ctx, span.to, u"d MMMM y"_s);
    return dated(ctx, span.from, u"d MMM y"_s) + u" – "_s + dated(ctx, span.to, u"d MMM y"_s);
}

QString nightName(const Ctx &ctx, const QDate &date)
{
    return dated(ctx, date, tr2(ctx, u"EEE d MMM"_s, u"EEE, d MMM"_s));
}

QString monthOnly(const Ctx &ctx, const QDate &date)
{
    const bool thisYear = date.year() == Clock::current().now().date().year();
    return dated(ctx, date, thisYear ? u"MMMM"_s : u"MMMM y"_s);
}

QString fyName(const Ctx &ctx, int fy)
{
    return digits(ctx, QString::number(fy) + u"–"_s + u"%1"_s.arg((fy + 1) % 100, 2, 10, QLatin1Char('0')));
}

QString groupWord(const Ctx &ctx, RepGroup group)
{
    switch (group) {
    case RepGroup::dash:
        return tr2(ctx, u"Dashboard"_s, u"ড্যাশবোর্ড"_s);
    case RepGroup::rooms:
        return tr2(ctx, u"Rooms"_s, u"রুম"_s);
    case RepGroup::guests:
        return tr2(ctx, u"Guests"_s, u"অতিথি"_s);
    case RepGroup::money:
        return tr2(ctx, u"Money"_s, u"টাকা"_s);
    case RepGroup::staff:
        return tr2(ctx, u"Staff"_s, u"স্টাফ"_s);
    }
    return {};
}

} // namespace RepWordsX
