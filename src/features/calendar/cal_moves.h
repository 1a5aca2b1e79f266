#pragma once
// Where the calendar page stands: today, the focused night, the month shown, the first day of the
// rooms view, the month's room-type filter and the free-or-booked choice; and every move the
// page's controls make of it, as pure steps.

#include <QDate>
#include <QString>

#include <optional>

struct CalPlace {
    QDate today;
    QDate day;
    // The first day of the month shown by the month and room-types views.
    QDate month;
    // The first day shown by the rooms view.
    QDate start;
    std::optional<QString> typeId;
    bool showBooked = false;

    bool operator==(const CalPlace &) const = default;
};

namespace CalMoves {

// A page opened on `focus`, or on today without one: all rooms, free rooms shown.
CalPlace opened(const QDate &today, std::optional<QDate> focus);
// Focus on `date`: its month, and the rooms view two days before it.
CalPlace show(CalPlace place, const QDate &date);
CalPlace toToday(CalPlace place);
CalPlace stepMonths(CalPlace place, int months);
CalPlace stepDays(CalPlace place, int days);
CalPlace pick(CalPlace place, const QDate &date);
// A month of the year view: the focus stays when it lies in that month, else goes to today in
// the current month and to the first day in any other.
CalPlace pickMonth(CalPlace place, const QDate &month);
// Local midnight has passed: today moves to `today`, and a focus that was on today goes with it,
// so the page never offers a booking on a night gone by.
CalPlace newDay(CalPlace place, const QDate &today);
// The night "Free rooms?" asks about: the focus, or today when the focus has gone by.
QDate freeRoomsDate(const CalPlace &place);

} // namespace CalMoves
