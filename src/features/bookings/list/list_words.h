#pragma once
// What the bookings list says of a booking and a day, as pure functions of the booking, the
// day and the language: its stay note, what stands under its room count, the day groups and
// the day head's line, the tab labels.

#include "features/bookings/booking.h"

#include <QDate>
#include <QString>

#include <optional>

struct Ctx;

// "Checked out", "Leaves today", "Staying now", "1 of 3 rooms in", "Arriving today".
struct StayNote {
    QString text;
    // "Leaves today": drawn in the accent ink, the others in green.
    bool leaving = false;
};

// None for a cancelled booking and one with nothing to say.
std::optional<StayNote> stayNote(const Ctx &ctx, const Booking &booking, const QDate &today);

struct RoomsNote {
    enum class Kind {
        // The orange "Cancelled" tag.
        cancelled,
        // The given numbers as ranges, and how many are still to give when some are.
        numbers,
        // "Give numbers today" in the warning chip.
        giveToday,
        // The muted "No numbers yet" tag.
        noNumbers,
    };
    Kind kind;
    QString text;
    // "1 to give"; empty when every room has its number.
    QString toGive;
};

RoomsNote roomsNote(const Ctx &ctx, const Booking &booking, const QDate &today);

// A run of bookings next to each other in the service's order that check in on one day.
struct DayGroup {
    QDate day;
    int first = 0;
    int count = 0;

    bool operator==(const DayGroup &) const = default;
};

// One pass in the order given: a new group wherever the check-in day changes.
QList<DayGroup> dayGroups(const QList<Booking> &items);

// "2 bookings · 3 rooms · 5 free that night"; the rooms and free part only with `free`.
QString dayHeadLine(const Ctx &ctx, qint64 bookings, qint64 rooms, std::optional<qint64> free);

// "Upcoming 4"; the word alone without a count.
QString tabLabel(const Ctx &ctx, int tab, std::optional<qint64> count);
