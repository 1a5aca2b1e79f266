#pragma once
// What other features use of the calendar: its two data providers, which every change of a
// booking marks stale. Until the calendar is built they are its smallest stand-ins: an empty
// value for every range, which the calendar replaces in place.

#include "core/state/provider.h"

#include <QString>

#include <tuple>

// A range of dates as "yyyy-mm-dd" texts, both included.
struct CalendarRange {
    QString from;
    QString to;

    bool operator==(const CalendarRange &) const = default;
    bool operator<(const CalendarRange &other) const { return std::tie(from, to) < std::tie(other.from, other.to); }
};

struct CalendarData {
    bool operator==(const CalendarData &) const = default;
};

struct CalendarDays {
    bool operator==(const CalendarDays &) const = default;
};

// Both re-read on the live tick while watched.
extern const AsyncFamily<CalendarData, CalendarRange> calendarProvider;
extern const AsyncFamily<CalendarDays, CalendarRange> calendarDaysProvider;
