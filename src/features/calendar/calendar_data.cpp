#include "calendar_data.h"

#include "core/live/live_tick.h"

const AsyncFamily<CalendarData, CalendarRange> calendarProvider(
    [](Ref &ref, const CalendarRange &) -> QCoro::Task<CalendarData> {
        ref.watch(liveTickProvider);
        co_return CalendarData{};
    },
    Lifetime::AutoDispose);

const AsyncFamily<CalendarDays, CalendarRange> calendarDaysProvider(
    [](Ref &ref, const CalendarRange &) -> QCoro::Task<CalendarDays> {
        ref.watch(liveTickProvider);
        co_return CalendarDays{};
    },
    Lifetime::AutoDispose);
