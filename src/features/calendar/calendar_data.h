#pragma once
// The open hotel's calendar for every screen: the service object and the answers of each date
// range, shared by the screens watching the same range and dropped when none does. Every change
// of a booking marks them stale (refreshBookings).
//
//     container.watch(calendarProvider(CalendarRange { ymdOf(from), ymdOf(to) }), this, ...);

#include "calendar_api.h"
#include "core/state/provider.h"

// None while no hotel is open; made again only when another hotel is opened.
extern const Provider<std::shared_ptr<CalendarApi>> calendarApiProvider;

// Both re-read on the live tick while watched; without an open hotel they end in an error.
extern const AsyncFamily<CalendarData, CalendarRange> calendarProvider;
extern const AsyncFamily<CalDays, CalendarRange> calendarDaysProvider;
