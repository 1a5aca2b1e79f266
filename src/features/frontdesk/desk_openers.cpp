/*
 * Turns a booking or room into an action that a button can keep and run later. Each opener binds
 * its own copy of what it was given, and whileShown ties the action to the view it opens over, so
 * running it late does nothing once that view is gone. Taking money is the exception in shape: it
 * first looks for a bill and may return the bill's action instead.
 */
#include "desk_openers.h"

#include "ac_switch/ac_switch_panel.h"
#include "check_in/check_in_panel.h"
#include "check_out/check_out_panel.h"
#include "core/auth/current_hotel_controller.h"
#include "core/state/provider_container.h"
#include "features/bills/bill_screens.h"
#include "features/bookings/panels/booking_panels.h"
#include "features/setup/setup_data/setup_state.h"
#include "move_room/move_room_panel.h"
#include "stay_longer/stay_longer_panel.h"
#include "walk_in/walk_in_panel.h"

#include <QPointer>

namespace {

// The open hotel's payment modes; none while its setup is not loaded.
QStringList paymentModesOf(ProviderContainer &container)
{
    // The setup is looked up for the hotel open at this moment; with no hotel open, no id is
    // passed.
    const std::optional<HotelSummary> hotel = container.read(currentHotelProvider);
    const std::optional<SetupData> setup
        = setupOfOpenHotel(container.read(setupProvider), hotel ? std::optional(hotel->id()) : std::nullopt);
    return setup ? setup->hotel().paymentModes : QStringList();
}

// An action that opens its panel over `context`, and nothing once that view has gone.
template <typename Open> DeskAction whileShown(QWidget *context, Open open)
{
    // The guarded pointer turns null when the widget is destroyed, so the action may outlive its
    // view.
    return [context = QPointer<QWidget>(context), open = std::move(open)] {
        if (context)
            open(context.data());
    };
}

} // namespace

namespace DeskOpeners {

DeskAction checkIn(ProviderContainer &container, QWidget *context, const Booking &booking)
{
    // The booking is copied because the action may run long after the caller's reference has
    // ended; the container is held by reference and must outlive the action.
    return whileShown(context, [&container, booking](QWidget *at) { openCheckIn(container, at, booking); });
}
DeskAction checkOut(ProviderContainer &container, QWidget *context, const Booking &booking)
{
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without its
    // handle.
    return whileShown(context, [&container, booking](QWidget *at) { openCheckOut(container, at, booking); });
}
DeskAction stayLonger(ProviderContainer &container, QWidget *context, const Booking &booking)
{
    return whileShown(context, [&container, booking](QWidget *at) { openStayLonger(container, at, booking); });
}
DeskAction moveRoom(ProviderContainer &container, QWidget *context, const Booking &booking, const QString &roomId)
{
    return whileShown(
        context, [&container, booking, roomId](QWidget *at) { openMoveRoom(container, at, booking, roomId); });
}
DeskAction acSwitch(ProviderContainer &container, QWidget *context, const Booking &booking, const QString &roomId)
{
    return whileShown(
        context, [&container, booking, roomId](QWidget *at) { openAcSwitch(container, at, booking, roomId); });
}
DeskAction walkIn(ProviderContainer &container, QWidget *context, const BoardRoom &room)
{
    return whileShown(context, [&container, room](QWidget *at) { openWalkIn(container, at, room); });
}
DeskAction takeMoney(ProviderContainer &container, QWidget *context, const Booking &booking)
{
    // Money towards a billed booking goes on its bill.
    if (const std::optional<BookingBill> bill = booking.bill())
        if (BillAction open = duesPayAction(container, context, bill->id))
            return open;
    return whileShown(context, [&container, booking](QWidget *at) {
        // The payment modes are read on the press, not when the action is made, so a setup loaded
        // in between is used.
        openTakeMoney(container, at, booking, paymentModesOf(container));
    });
}

} // namespace DeskOpeners
