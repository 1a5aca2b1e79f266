#include "booking_panels.h"

// Not offered yet: each window closes at once without a change.

QCoro::Task<std::optional<Booking>> openTakeMoney(ProviderContainer &, QWidget *, Booking, QStringList)
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<Booking>> openCancelBooking(ProviderContainer &, QWidget *, Booking)
{
    co_return std::nullopt;
}

QCoro::Task<> openRoomNumbers(ProviderContainer &, QWidget *, Booking)
{
    co_return;
}
