#pragma once
// What other features open of the guests feature. Until it lands, these are its smallest
// stand-ins: the guests window opens nothing and completes at once.
// A plain header: it carries QCoro tasks.

#include "features/bookings/booking.h"

#include <qcoro/qcorotask.h>

class ProviderContainer;
class QWidget;

// The guests window of the booking; `after` marks it as opened right after a check-in or a
// walk-in. Completes when the window closes.
inline QCoro::Task<> openGuests(ProviderContainer &, QWidget *, const Booking &, bool after = false)
{
    Q_UNUSED(after)
    co_return;
}
