/*
 * Shows one booking in a holder that a drawer can wrap, redrawing whenever the watched provider
 * delivers a new value. Each value is stored and then rendered: the first booking builds the
 * detail, and later ones are handed to that same detail. With no value to show, the waiting or
 * error view takes its place. Every booking shown is also announced through the signal, and its
 * loss is announced as none.
 */
#include "booking_drawer.h"

#include "booking_detail_view.h"
#include "core/state/provider_container.h"
#include "features/bookings/booking_state.h"
#include "features/setup/setup_data/setup_state.h"

using namespace Qt::StringLiterals;

BookingHolder::BookingHolder(ProviderContainer &container, Router &router, const QString &bookingId, QWidget *parent)
    : ValueHolder(parent)
    , container(container)
    , router(router)
    , id(bookingId)
{
    setObjectName(u"booking-holder"_s);
    container.watch(bookingProvider(id), this, [this](const AsyncValue<Booking> &booking) {
        value = booking;
        render();
    });
}

void BookingHolder::retry()
{
    container.invalidate(bookingProvider(id));
    // A setup that could not be read is read again with it.
    if (container.read(setupProvider).hasError())
        container.invalidate(setupProvider);
}

void BookingHolder::render()
{
    // Values may arrive before the holder is placed; they stay in the stored value until a later
    // render draws them.
    if (!isPlaced())
        return;
    if (value.hasValue()) {
        if (!shownDetail) {
            shownDetail = new BookingDetail(container, router, value.value());
            placeDetail(shownDetail);
        } else {
            shownDetail->setBooking(value.value());
        }
        Q_EMIT bookingChanged(value.value());
        return;
    }
    const bool hadBooking = placeWaiting(value.hasError(), value.errorText(), u"booking-error"_s, [this] { retry(); });
    if (!hadBooking)
        return;
    // Dropping the pointer makes the next booking build a new detail instead of updating the one
    // just replaced.
    shownDetail = nullptr;
    Q_EMIT bookingChanged(std::nullopt);
}

BookingDrawer::BookingDrawer(ProviderContainer &container, Router &router, const QString &bookingId, QWidget *parent)
    : SideDrawer(width, new BookingHolder(container, router, bookingId), u"drawer-close"_s,
                 [&container] { container.notifier(selectedBookingProvider).set(std::nullopt); }, parent)
    , id(bookingId)
{
    setObjectName(u"BookingDrawer"_s);
}
