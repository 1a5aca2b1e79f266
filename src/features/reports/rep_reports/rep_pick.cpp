/*
 * Turns a report kind and the page's query into the one answer the body must read. repPick chooses
 * by kind, then the helpers let the query select a deeper table: a day, month or year for the
 * filled report, a day for the books, "who" for operators, money and dues. Query text that does
 * not parse is passed over, so the next choice applies.
 */
#include "rep_pick.h"

using namespace Qt::StringLiterals;

namespace {

std::optional<QDate> dayOf(const RepQuery &query)
{
    // A missing "d" yields an empty text, which parses to an invalid date just as 2025-02-30 does;
    // both count as no day.
    const QDate day = QDate::fromString(query.value(u"d"_s), Qt::ISODate);
    return day.isValid() ? std::optional(day) : std::nullopt;
}

std::optional<int> yearOf(const RepQuery &query)
{
    bool whole = false;
    const int year = query.value(u"fy"_s).toInt(&whole);
    return whole ? std::optional(year) : std::nullopt;
}

RepPick nightPick(const QDate &day, bool fromBooks) { return { .read = RepRead::night, .day = day, .fromBooks = fromBooks }; }

RepPick filledPick(const RepQuery &query)
{
    // The narrowest choice wins: with d=2025-03-05 and m=2025-02 the night of 5 March is read and
    // the month ignored.
    if (const std::optional<QDate> day = dayOf(query))
        return nightPick(*day, false);
    if (const std::optional<QDate> month = parseMonth(query.value(u"m"_s)))
        return { .read = RepRead::filledMonth, .day = *month };
    return { .read = RepRead::filledYear, .fy = yearOf(query) };
}

// The first or the deeper table of a kind that may carry "who".
RepPick whoPick(const RepQuery &query, RepRead first, RepRead deeper, const RepSpan &span)
{
    // Presence decides, not content: a "who" with an empty value still selects the deeper table.
    const std::optional<QString> who = query.contains(u"who"_s) ? std::optional(query.value(u"who"_s)) : std::nullopt;
    // "all" counts only for one person's payments; for operators and dues it stays false, so it
    // cannot make two equal picks differ.
    return { .read = who ? deeper : first, .span = span, .who = who.value_or(QString()),
        .all = who && deeper == RepRead::person && query.value(u"all"_s) == u"1" };
}

} // namespace

bool repSpanned(RepKind kind)
{
    // These must be the same kinds to which repPick gives a span; a kind not listed here counts as
    // having no period.
    switch (kind) {
    case RepKind::rooms:
    case RepKind::seasons:
    case RepKind::guestRegister:
    case RepKind::operators:
    case RepKind::cancelled:
    case RepKind::money:
    case RepKind::work:
        return true;
    default:
        return false;
    }
}

RepPick repPick(RepKind kind, const RepQuery &query, const RepSpan &span)
{
    switch (kind) {
    case RepKind::filled:
        return filledPick(query);
    case RepKind::books:
        if (const std::optional<QDate> day = dayOf(query))
            return nightPick(*day, true);
        return { .read = RepRead::books };
    case RepKind::rooms:
        return { .read = RepRead::rooms, .span = span };
    case RepKind::seasons:
        return { .read = RepRead::seasons, .span = span };
    case RepKind::guestRegister:
        return { .read = RepRead::guestRegister, .span = span };
    case RepKind::police:
        return { .read = RepRead::police };
    case RepKind::operators:
        return whoPick(query, RepRead::operators, RepRead::tourOperator, span);
    case RepKind::cancelled:
        return { .read = RepRead::cancelled, .span = span };
    case RepKind::money:
        return whoPick(query, RepRead::money, RepRead::person, span);
    case RepKind::dues: {
        RepPick pick = whoPick(query, RepRead::dues, RepRead::dueParty, span);
        // Dues do not depend on the period. Clearing the span keeps picks equal when only the
        // chosen period changes.
        pick.span = {};
        return pick;
    }
    case RepKind::work:
        return { .read = RepRead::work, .span = span };
    case RepKind::billsreg:
    case RepKind::acc:
        break;
    }
    return { .read = RepRead::elsewhere };
}

RepGroup repPageGroup(std::optional<RepKind> kind, const RepQuery &query)
{
    if (kind)
        return kind->group();
    return repGroupOf(query.value(u"g"_s)).value_or(RepGroup::dash);
}

QString repGuide(std::optional<RepKind> kind)
{
    // An empty kind equals none of these, so the dashboard and group lists fall through to the
    // last guide, as do the remaining kinds.
    if (kind == RepKind::guestRegister)
        return u"guest-register"_s;
    if (kind == RepKind::police)
        return u"police-register"_s;
    if (kind == RepKind::money || kind == RepKind::dues)
        return u"money-and-dues"_s;
    return u"rooms-filled"_s;
}
