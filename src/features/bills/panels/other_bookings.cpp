/*
 * Asks the service for the upcoming bookings under the guest's mobile, then sifts the answer
 * through bookingsToMoveTo(), so the final choice doesn't rest on how loosely the service matches
 * a number.
 */
#include "other_bookings.h"

#include "core/whatsapp/mobile_number.h"
#include "features/bookings/booking_api.h"
#include "features/bookings/booking_state.h"

using namespace Qt::StringLiterals;

QList<Booking> bookingsToMoveTo(const QList<Booking> &upcoming, const QString &cancelledId, const QString &mobile)
{
    QList<Booking> kept;
    // Without this test, bookings that share the same blank or broken number would pass as one
    // guest's.
    if (!isMobile(mobile))
        return kept;
    for (const Booking &booking : upcoming)
        if (booking.id != cancelledId && booking.mobile == mobile && !booking.cancelled() && booking.stays.isEmpty())
            kept.append(booking);
    return kept;
}

const AsyncFamily<QList<Booking>, OtherBookingsKey> otherBookingsProvider(
    [](Ref &ref, const OtherBookingsKey &key) -> QCoro::Task<QList<Booking>> {
        const std::shared_ptr<BookingApi> api = ref.watch(bookingApiProvider);
        // Both tests come before list(), so neither case costs a request.
        if (!api || !isMobile(key.mobile))
            co_return QList<Booking> {};
        auto listing = api->list(u"upcoming"_s, key.mobile);
        const BookingList answer = co_await listing;
        co_return bookingsToMoveTo(answer.items, key.bookingId, key.mobile);
    },
    Lifetime::AutoDispose);
