#pragma once
// The figures of checking out some or all rooms of a booking at a moment: the nights (or 24-hour
// blocks) billed, how early or late it is, what the stay comes to and what stays due. An early
// check-out of the whole booking prices only the nights used.

#include "features/bookings/booking.h"

#include <QSet>

struct CheckOutPlan {
    qint64 used = 0;
    qint64 early = 0;
    // Minutes past the booking's check-out.
    qint64 lateBy = 0;
    double total = 0;
    // May be below 0 when more was paid.
    double due = 0;

    static CheckOutPlan of(const Booking &booking, const QSet<QString> &picked, const QDateTime &now);
    bool operator==(const CheckOutPlan &) const = default;
};

// Every room with a guest in now is picked (true with none in).
bool allLeave(const Booking &booking, const QSet<QString> &picked);
