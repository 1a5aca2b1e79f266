#pragma once
// What other features open of the guests feature. Until it lands, these are its smallest
// stand-ins: the guests window opens nothing and completes at once, the booking detail offers no
// guests window and places no guests block.
// A plain header: it carries QCoro tasks.

#include "features/bookings/booking.h"

#include <qcoro/qcorotask.h>

#include <functional>

class ProviderContainer;
class QWidget;

// The guests window of the booking; `after` marks it as opened right after a check-in or a
// walk-in. Completes when the window closes.
inline QCoro::Task<> openGuests(ProviderContainer &, QWidget *, const Booking &, bool after = false)
{
    Q_UNUSED(after)
    co_return;
}

// Opens the guests window of the booking; none while it is not offered.
inline std::function<void()> guestsWindowAction(ProviderContainer &, QWidget *, const Booking &) { return {}; }
// The guests of the booking with their ID state; none when there is nothing to show.
inline QWidget *guestsSection(ProviderContainer &, const Booking &) { return nullptr; }
