#pragma once
// The bookings a cancelled booking's advance may move to: the same guest's upcoming bookings,
// not cancelled and not arrived, under the same valid ten-digit mobile. Read once per opening of
// the window that watches them, and dropped when it closes.

#include "core/state/provider.h"
#include "features/bookings/booking.h"

#include <tuple>

struct OtherBookingsKey {
    QString bookingId;
    QString mobile;

    bool operator==(const OtherBookingsKey &) const = default;
    bool operator<(const OtherBookingsKey &other) const
    {
        return std::tie(bookingId, mobile) < std::tie(other.bookingId, other.mobile);
    }
};

// Without an open hotel, or for a mobile that is no valid ten-digit one, the empty list (and no
// request is made).
extern const AsyncFamily<QList<Booking>, OtherBookingsKey> otherBookingsProvider;

// Of the upcoming bookings `upcoming`, in their order, those the advance of `cancelled` may move to.
QList<Booking> bookingsToMoveTo(const QList<Booking> &upcoming, const QString &cancelledId, const QString &mobile);
