/*
 * Steps that each take a place by value and return the changed copy. show() moves day, month and
 * start together and serves opening, going to today and midnight; the other moves change only part
 * of the place.
 */
#include "cal_moves.h"

namespace {

constexpr int startBefore = 2;

QDate firstOfMonth(const QDate &date) { return QDate(date.year(), date.month(), 1); }

bool sameMonth(const QDate &a, const QDate &b) { return a.year() == b.year() && a.month() == b.month(); }

} // namespace

namespace CalMoves {

CalPlace opened(const QDate &today, std::optional<QDate> focus)
{
    CalPlace place;
    place.today = today;
    return show(place, focus.value_or(today));
}

CalPlace show(CalPlace place, const QDate &date)
{
    place.day = date;
    place.month = firstOfMonth(date);
    place.start = date.addDays(-startBefore);
    return place;
}

CalPlace toToday(CalPlace place)
{
    // Copied out first, since `place` may be moved from before the other argument is read.
    const QDate today = place.today;
    return show(std::move(place), today);
}

CalPlace stepMonths(CalPlace place, int months)
{
    // `month` is a first of the month, so addMonths() has no month end to clip.
    place.month = place.month.addMonths(months);
    return place;
}

CalPlace stepDays(CalPlace place, int days)
{
    place.start = place.start.addDays(days);
    return place;
}

CalPlace pick(CalPlace place, const QDate &date)
{
    place.day = date;
    return place;
}

CalPlace pickMonth(CalPlace place, const QDate &month)
{
    place.month = firstOfMonth(month);
    if (!sameMonth(place.day, month))
        place.day = sameMonth(month, place.today) ? place.today : place.month;
    return place;
}

CalPlace newDay(CalPlace place, const QDate &today)
{
    // Compared before `today` is overwritten, or a focus on the old day would no longer match.
    const bool onToday = place.day == place.today;
    place.today = today;
    return onToday ? toToday(std::move(place)) : place;
}

QDate freeRoomsDate(const CalPlace &place) { return place.day < place.today ? place.today : place.day; }

} // namespace CalMoves
