/*
 * Ties the calendar's requests to provider state. One provider makes the service for the open
 * hotel, and two families keyed by date range read through it with a shared coroutine. A live tick
 * or a new service makes a watched range read again.
 */
#include "calendar_data.h"

#include "core/auth/current_hotel_controller.h"
#include "core/auth/session_providers.h"
#include "core/live/live_tick.h"
#include "features/setup/setup_data/setup_dates.h"

#include <functional>
#include <stdexcept>

namespace {

// The range is taken by value, so the coroutine's frame holds its own copy across the suspension.
template <typename T>
QCoro::Task<T> readRange(Ref &ref, CalendarRange range, std::function<QCoro::Task<T>(CalendarApi &, QDate, QDate)> call)
{
    ref.watch(liveTickProvider);
    // This local pointer keeps the service alive until the call ends, even if the provider makes
    // another one meanwhile.
    const std::shared_ptr<CalendarApi> api = ref.watch(calendarApiProvider);
    if (!api)
        throw std::runtime_error("no hotel is open");
    auto reading = call(*api, ymdDate(range.from), ymdDate(range.to));
    co_return co_await reading;
}

} // namespace

const Provider<std::shared_ptr<CalendarApi>> calendarApiProvider([](Ref &ref) -> std::shared_ptr<CalendarApi> {
    // Only the hotel's id is watched, so other changes of the current hotel's state make no new
    // service.
    const std::optional<QString> hotelId = ref.watch(currentHotelProvider.select(&openHotelId));
    if (!hotelId)
        return nullptr;
    return std::make_shared<CalendarApi>(ref.read(apiProvider), *hotelId);
});

const AsyncFamily<CalendarData, CalendarRange> calendarProvider(
    [](Ref &ref, const CalendarRange &range) {
        return readRange<CalendarData>(
            ref, range, [](CalendarApi &api, QDate from, QDate to) { return api.nights(from, to); });
    },
    Lifetime::AutoDispose);

const AsyncFamily<CalDays, CalendarRange> calendarDaysProvider(
    [](Ref &ref, const CalendarRange &range) {
        return readRange<CalDays>(ref, range, [](CalendarApi &api, QDate from, QDate to) { return api.days(from, to); });
    },
    Lifetime::AutoDispose);
