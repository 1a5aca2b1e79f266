/*
 * Turns a period choice into calendar days, query values and a comparison key, and reads spans and
 * months back from text. The caller passes in today, so the same choice gives different days as
 * the date moves on.
 */
#include "rep_time.h"

#include "features/accounts/accounts_words.h"
#include "features/setup/setup_data/setup_dates.h"
#include "rep_json.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

QString ymdOrEmpty(const std::optional<QDate> &date) { return date ? ymdOf(*date) : QString(); }

} // namespace

QVariantMap RepSpan::query() const { return { { u"from"_s, ymdOf(from) }, { u"to"_s, ymdOf(to) } }; }

RepSpan RepSpan::fromJson(const QJsonObject &json)
{
    const QDate first = rep_json::day(json, "from"_L1);
    return { first, rep_json::day(json, "to"_L1) };
}

RepSpan RepSpan::ofAnswer(const QJsonObject &answer) { return fromJson(rep_json::m(answer, "span"_L1)); }

QString RepTime::key() const { return per + u'|' + ymdOrEmpty(from) + u'|' + ymdOrEmpty(to); }

RepSpan RepTime::span(const QDate &today) const
{
    if (per == u"today")
        return { today, today };
    if (per == u"last") {
        // For 2024-03-15 this gives 2024-02-01 to 2024-02-29, whatever the month's length.
        const QDate first = monthStart(today).addMonths(-1);
        return { first, monthStart(today).addDays(-1) };
    }
    if (per == u"year")
        return { fyStart(today), today };
    // A last day after today is cut to today. A pick that lacks either day falls through to the
    // month so far.
    if (per == u"pick" && from && to)
        return { *from, *to > today ? today : *to };
    return { monthStart(today), today };
}

QVariantMap RepTime::query() const
{
    QVariantMap query { { u"per"_s, per } };
    if (per != u"pick")
        return query;
    if (from)
        query.insert(u"from"_s, ymdOf(*from));
    if (to)
        query.insert(u"to"_s, ymdOf(*to));
    return query;
}

QString isoMonth(const QDate &date) { return ymdOf(date).left(7); }

std::optional<QDate> parseMonth(const QString &text)
{
    // Exactly one dash is allowed, so a full date is refused before "-01" is added.
    if (text.split(u'-').size() != 2)
        return std::nullopt;
    try {
        return ymdDate(text + u"-01"_s);
    } catch (const std::invalid_argument &) {
        return std::nullopt;
    }
}
