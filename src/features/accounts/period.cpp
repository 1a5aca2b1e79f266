/*
 * Works out the dates of an account report from a quick choice and, the other way, finds the quick
 * choice a pair of dates stands for by comparing it with what periodOf gives for each.
 */
#include "period.h"

#include "accounts_words.h"
#include "features/accounts/books/books.h"

#include <algorithm>

const char *perKindName(PerKind kind)
{
    switch (kind) {
    case PerKind::today:
        return "today";
    case PerKind::month:
        return "month";
    case PerKind::year:
        return "year";
    case PerKind::pick:
        return "pick";
    }
    return "pick";
}

Period periodOf(PerKind kind, const QDate &today, const std::optional<QDate> &start)
{
    const QDate booksFrom = start.value_or(today);
    switch (kind) {
    case PerKind::month:
        // The later date wins: with today 20 June and books from 10 June, the month begins on the
        // 10th, not the 1st.
        return { std::max(monthStart(today), booksFrom), today };
    case PerKind::year:
        return { std::max(fyStart(today), booksFrom), today };
    case PerKind::today:
    case PerKind::pick:
        break;
    }
    return { today, today };
}

std::optional<QDate> booksStart(const AccBooks &books)
{
    if (!books.settings || !books.settings->booksFrom.isValid())
        return std::nullopt;
    return books.settings->booksFrom;
}

Period periodOf(PerKind kind, const AccBooks &books) { return periodOf(kind, books.today, booksStart(books)); }

PerKind chosenKind(const Period &period, bool asOn, const QDate &today, const std::optional<QDate> &start)
{
    if (asOn)
        return period.to == today ? PerKind::today : PerKind::pick;
    // Ties go to the earlier kind: on the 1st of a month the month's period is just that day, and
    // it shows as today.
    for (const PerKind kind : { PerKind::today, PerKind::month, PerKind::year }) {
        if (periodOf(kind, today, start) == period)
            return kind;
    }
    return PerKind::pick;
}
