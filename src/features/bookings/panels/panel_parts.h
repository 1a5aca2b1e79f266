#pragma once
// The one way the booking windows send a write of the booking.

#include "core/net/action_key.h"
#include "features/bookings/booking.h"

#include <qcoro/qcorotask.h>

#include <QJsonValue>
#include <QWidget>

#include <functional>
#include <optional>

class BookingApi;
class ProviderContainer;

// One write of a booking from a panel: the booking, the panel's inputs (the same inputs sent
// again after an unconfirmed write repeat its key) and the request.
struct BookingWrite {
    QString bookingId;
    QJsonValue draft;
    std::function<QCoro::Task<Booking>(BookingApi &, WriteKey)> send;
};

// Sends one write of a booking from `panel` under the panel's action key: on success
// refreshBookings with the answer's id and the answer; on failure the shared error words as an
// error toast and none, and a write left unconfirmed reads the booking again. None too when the
// panel went away or was hidden meanwhile: nothing is refreshed or shown then.
QCoro::Task<std::optional<Booking>> writeBooking(
    ProviderContainer &container, QWidget *panel, ActionKey &action, BookingWrite write);
