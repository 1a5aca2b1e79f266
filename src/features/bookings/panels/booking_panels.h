#pragma once
// The small windows that act on one booking: take money, cancel, and give room numbers.

#include "features/bookings/booking.h"

#include <qcoro/qcorotask.h>

#include <QStringList>

#include <optional>

class ProviderContainer;
class QWidget;

// Records a payment towards the booking in one of `paymentModes`; the updated booking, or none
// when closed without taking money.
QCoro::Task<std::optional<Booking>> openTakeMoney(
    ProviderContainer &container, QWidget *context, Booking booking, QStringList paymentModes);

// Cancels the booking for one of the four reasons; the cancelled booking, or none.
QCoro::Task<std::optional<Booking>> openCancelBooking(ProviderContainer &container, QWidget *context, Booking booking);

// Gives the booking its rooms floor by floor; completes when the window closes.
QCoro::Task<> openRoomNumbers(ProviderContainer &container, QWidget *context, Booking booking);
