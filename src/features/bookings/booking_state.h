#pragma once
// The open hotel's bookings for every screen: the service object, the cached answers (each
// dropped once no screen watches its key), the booking open in the list's side drawer, and
// refreshBookings, which every change of a booking ends with.
//
//     container.watch(bookingProvider(id), this, [this](const AsyncValue<Booking> &b) { show(b); });
//     refreshBookings(container, booking.id);

#include "booking_api.h"
#include "core/state/notifier.h"

#include <tuple>

class ProviderContainer;

// None while no hotel is open; made again only when another hotel is opened.
extern const Provider<std::shared_ptr<BookingApi>> bookingApiProvider;

struct BookingListKey {
    // "upcoming", "past" or "cancelled".
    QString tab;
    QString search;

    bool operator==(const BookingListKey &) const = default;
    bool operator<(const BookingListKey &other) const { return std::tie(tab, search) < std::tie(other.tab, other.search); }
};

struct AvailabilityKey {
    QString kind;
    // "YYYY-MM-DD"
    QString date;
    qint64 length = 0;
    // "HH:MM" for kind "h24"; empty for nights.
    QString arrive;
    // The booking being changed; empty for none.
    QString except;

    bool operator==(const AvailabilityKey &) const = default;
    bool operator<(const AvailabilityKey &other) const
    {
        return std::tie(kind, date, length, arrive, except)
               < std::tie(other.kind, other.date, other.length, other.arrive, other.except);
    }
};

struct MonthFreeKey {
    // "YYYY-MM"
    QString month;
    // Empty for none.
    QString except;

    bool operator==(const MonthFreeKey &) const = default;
    bool operator<(const MonthFreeKey &other) const { return std::tie(month, except) < std::tie(other.month, other.except); }
};

// These four re-read on the live tick while watched.
extern const AsyncFamily<Booking, QString> bookingProvider;
extern const AsyncFamily<BookingList, BookingListKey> bookingListProvider;
extern const AsyncProvider<TodayInfo> todayProvider;
extern const AsyncFamily<QList<RoomHolder>, QString> roomHoldersProvider;
// These two are read again only by refreshBookings, another hotel or a new key.
extern const AsyncFamily<StayAvailability, AvailabilityKey> availabilityProvider;
extern const AsyncFamily<FreeDays, MonthFreeKey> monthFreeProvider;

// The booking shown in the bookings list's side drawer on desktop; none again whenever another
// hotel is opened.
class SelectedBooking : public Notifier<std::optional<QString>> {
public:
    void set(std::optional<QString> bookingId) { setState(std::move(bookingId)); }

protected:
    std::optional<QString> build(Ref &ref) override;
};

extern const NotifierProvider<SelectedBooking> selectedBookingProvider;

// After any change of a booking: the board, the calendar, the lists, today's list, availability,
// the months' free rooms and the room holders are read again wherever watched; with an id, that
// booking too. Nothing is awaited.
void refreshBookings(ProviderContainer &container, const std::optional<QString> &bookingId = std::nullopt);
