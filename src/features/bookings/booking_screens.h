#pragma once
// What other features call of the bookings screens.

#include <QDate>
#include <QString>

#include <optional>

class ProviderContainer;
class QWidget;
class Router;

// Nothing unless the open hotel grants "booking.create". When the open hotel's setup is loaded
// and its rooms are not ready, says so in a toast and goes to "/app/setup"; otherwise opens the
// booking editor on `date`, with a stay of `length` nights when given, and once a booking is
// saved shows it (showBooking), then for "numbers" opens its room-numbers window.
void startNewBooking(ProviderContainer &container, Router &router, QWidget *context,
    std::optional<QDate> date = std::nullopt, std::optional<int> length = std::nullopt);

// On desktops selects the booking for the bookings list's side drawer and goes to the list;
// elsewhere goes to the booking's own page.
void showBooking(ProviderContainer &container, Router &router, QWidget *context, const QString &id);
