/*
 * Wires the booking service to the screens as providers. Each read goes through readBookings,
 * which gets the service of the open hotel from bookingApiProvider and registers what should cause
 * another read. After a write, refreshBookings marks the cached answers stale, including those of
 * the front desk board and the calendar.
 */
#include "booking_state.h"

#include "core/auth/current_hotel_controller.h"
#include "core/auth/session_providers.h"
#include "core/live/live_tick.h"
#include "core/state/provider_container.h"
#include "features/calendar/calendar_data.h"
#include "features/frontdesk/frontdesk_data/frontdesk_state.h"
#include "features/setup/setup_data/setup_dates.h"

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Tells readBookings whether a read also repeats on the live tick or waits for a refresh, a new
// key or another hotel.
enum class Follow { liveTick, changesOnly };

// One read through the open hotel's service object; without an open hotel it ends in an error.
// Every read follows a change of hotel; `liveTick` reads also follow the live tick.
template <typename T>
QCoro::Task<T> readBookings(Ref &ref, Follow follow, std::function<QCoro::Task<T>(BookingApi &)> call)
{
    if (follow == Follow::liveTick)
        ref.watch(liveTickProvider);
    // The shared pointer stays in this coroutine's frame, so the service outlives the wait even if
    // the provider makes a new one for another hotel meanwhile. Both watches come before the wait,
    // so `ref` is not used after it.
    const std::shared_ptr<BookingApi> api = ref.watch(bookingApiProvider);
    if (!api)
        throw std::runtime_error("no hotel is open");
    auto reading = call(*api);
    co_return co_await reading;
}

std::optional<QString> noneIfEmpty(const QString &text) { return text.isEmpty() ? std::nullopt : std::optional(text); }

// The first day of a "YYYY-MM" month.
QDate firstOfMonth(const QString &month)
{
    // "2025-02" gives 1 February 2025. Text that is no number converts to 0, which is no valid
    // year or month, so it ends in the throw below.
    const QDate first(month.left(4).toInt(), month.mid(5, 2).toInt(), 1);
    if (!first.isValid())
        throw std::invalid_argument("a month must be written YYYY-MM");
    return first;
}

} // namespace

const Provider<std::shared_ptr<BookingApi>> bookingApiProvider([](Ref &ref) -> std::shared_ptr<BookingApi> {
    // Selecting just the id keeps other changes to the hotel's summary from remaking the service
    // and, with it, every read that watches it.
    const std::optional<QString> hotelId = ref.watch(currentHotelProvider.select(&openHotelId));
    if (!hotelId)
        return nullptr;
    // The client is read, not watched, so a change of apiProvider alone does not remake the
    // service.
    return std::make_shared<BookingApi>(ref.read(apiProvider), *hotelId);
});

const AsyncFamily<Booking, QString> bookingProvider(
    [](Ref &ref, const QString &id) {
        return readBookings<Booking>(ref, Follow::liveTick, [id](BookingApi &api) { return api.get(id); });
    },
    Lifetime::AutoDispose);

const AsyncFamily<BookingList, BookingListKey> bookingListProvider(
    [](Ref &ref, const BookingListKey &key) {
        return readBookings<BookingList>(ref, Follow::liveTick, [key](BookingApi &api) { return api.list(key.tab, key.search); });
    },
    Lifetime::AutoDispose);

const AsyncProvider<TodayInfo> todayProvider(
    [](Ref &ref) { return readBookings<TodayInfo>(ref, Follow::liveTick, [](BookingApi &api) { return api.today(); }); },
    Lifetime::AutoDispose);

const AsyncFamily<QList<RoomHolder>, QString> roomHoldersProvider(
    [](Ref &ref, const QString &id) {
        return readBookings<QList<RoomHolder>>(ref, Follow::liveTick, [id](BookingApi &api) { return api.holders(id); });
    },
    Lifetime::AutoDispose);

const AsyncFamily<StayAvailability, AvailabilityKey> availabilityProvider(
    [](Ref &ref, const AvailabilityKey &key) {
        return readBookings<StayAvailability>(ref, Follow::changesOnly, [key](BookingApi &api) {
            // The key holds plain strings so that it can be compared and ordered; its empty fields
            // become nullopt here, which leaves them out of the query.
            return api.availability(key.kind, ymdDate(key.date), key.length, noneIfEmpty(key.arrive), noneIfEmpty(key.except));
        });
    },
    Lifetime::AutoDispose);

const AsyncFamily<FreeDays, MonthFreeKey> monthFreeProvider(
    [](Ref &ref, const MonthFreeKey &key) {
        return readBookings<FreeDays>(ref, Follow::changesOnly, [key](BookingApi &api) {
            // Runs inside the readBookings coroutine, so a malformed month becomes the error of
            // this read and is not thrown at the watching screen.
            const QDate first = firstOfMonth(key.month);
            // The last day is the day before the next month's first: for "2024-02", 1 March less
            // one day is 29 February.
            return api.days(first, first.addMonths(1).addDays(-1), noneIfEmpty(key.except));
        });
    },
    Lifetime::AutoDispose);

const NotifierProvider<SelectedBooking> selectedBookingProvider;

std::optional<QString> SelectedBooking::build(Ref &ref)
{
    // The value is not needed; watching it makes build run again for another hotel, which clears
    // the selection.
    ref.watch(currentHotelProvider.select(&openHotelId));
    return std::nullopt;
}

void refreshBookings(ProviderContainer &container, const std::optional<QString> &bookingId)
{
    container.invalidate(boardProvider);
    container.invalidate(calendarProvider);
    container.invalidate(calendarDaysProvider);
    // Passing a family without a key covers all its keys, so each tab and search is read again.
    container.invalidate(bookingListProvider);
    container.invalidate(todayProvider);
    container.invalidate(availabilityProvider);
    container.invalidate(monthFreeProvider);
    container.invalidate(roomHoldersProvider);
    // Only this booking's key is marked; without an id, open bookings keep their answer until the
    // next live tick.
    if (bookingId)
        container.invalidate(bookingProvider(*bookingId));
}
