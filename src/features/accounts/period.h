#pragma once
// The period of an account report and its quick choices. A period never begins before the books
// do, and the books' today is the service's, never the device clock's.

#include <QDate>

#include <optional>

struct AccBooks;

struct Period {
    QDate from;
    QDate to;

    bool oneDay() const { return from == to; }
    bool operator==(const Period &) const = default;
};

enum class PerKind { today, month, year, pick };

// The kind's name, as in the chips' keys: "today", "month", "year", "pick".
const char *perKindName(PerKind kind);

// The period of a quick choice on the books' today, clamped to their start (today when none);
// `pick` gives today's.
Period periodOf(PerKind kind, const QDate &today, const std::optional<QDate> &start);
// The books' first day: their settings' start, none before they have one.
std::optional<QDate> booksStart(const AccBooks &books);
Period periodOf(PerKind kind, const AccBooks &books);

// The quick choice a period shows as chosen: as on a day, `today` when that day is today; else
// the first of today, month and year whose period it is; else `pick`.
PerKind chosenKind(const Period &period, bool asOn, const QDate &today, const std::optional<QDate> &start);
