#pragma once
// The side panel beside the bookings list on desktop that shows one booking: a close button over
// the booking's detail in a scroll view, its loader, or its error box with "Try again". It
// follows the booking as it is read again; the list places it and slides it in.

#include "core/state/async_value.h"
#include "core/widgets/drawer/side_drawer.h"
#include "core/widgets/drawer/value_holder.h"
#include "features/bookings/booking.h"

class BookingDetail;
class ProviderContainer;
class Router;

// Shared by the drawer and the booking's page.
class BookingHolder final : public ValueHolder {
    Q_OBJECT
public:
    BookingHolder(ProviderContainer &container, Router &router, const QString &bookingId, QWidget *parent = nullptr);

    // The detail while a booking is at hand.
    BookingDetail *detail() const { return shownDetail; }

Q_SIGNALS:
    // A booking is at hand, or no longer (none).
    void bookingChanged(const std::optional<Booking> &booking);

private:
    void render() override;
    void retry();

    ProviderContainer &container;
    Router &router;
    QString id;
    AsyncValue<Booking> value = AsyncValue<Booking>::loading();
    BookingDetail *shownDetail = nullptr;
};

class BookingDrawer final : public SideDrawer {
    Q_OBJECT
public:
    static constexpr int width = 520;

    BookingDrawer(ProviderContainer &container, Router &router, const QString &bookingId, QWidget *parent = nullptr);

    QString bookingId() const { return id; }
    BookingHolder *holder() const { return static_cast<BookingHolder *>(holderWidget()); }

private:
    QString id;
};
