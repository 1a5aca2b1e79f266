/*
 * Turns a booking, the user's rights and the current day into plain flags that say what may be
 * shown and done. It touches no widget and keeps no state, so equal input gives an equal plan. The
 * detail's plan first decides between the stay, the cancelled and the manage cases, and later
 * flags build on those; the bar's plan is worked out separately from the same booking facts and
 * rights.
 */
#include "detail_plan.h"

#include "core/auth/hotel_summary.h"

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

struct Rights {
    // Held by reference, so the hotel passed in must outlive this object; both plans use it only
    // within their own call.
    const std::optional<HotelSummary> &hotel;

    bool operator()(const QString &key) const { return hotel && hotel->can(key); }
};

// Rooms booked that no stay has entered yet, on the booking's check-in day.
bool arrivesOn(const Booking &booking, const QDate &today)
{
    // With 3 rooms booked and 1 entered, 2 remain and check-in is offered, but only on the
    // check-in date itself: a day earlier or later gives false.
    return booking.roomCount() - booking.checkedIn().size() > 0 && booking.checkIn.date() == today;
}

// The money a cancelled booking still holds, unless a cancellation charge took it.
bool holdsAdvance(const Booking &booking)
{
    const bool charged = std::any_of(booking.bills.cbegin(), booking.bills.cend(),
        [](const BookingBill &bill) { return bill.isCharge() && !bill.cancelled(); });
    // Amounts are added whatever the entry's kind, so only a negative amount lowers the sum: 500
    // and -500 leave 0, and nothing is held.
    const double held = std::accumulate(booking.payments.cbegin(), booking.payments.cend(), 0.0,
        [](double sum, const PaymentEntry &payment) { return sum + payment.amount; });
    return !charged && held > 0;
}

} // namespace

StayMark stayMark(const Booking &booking, const QDate &today)
{
    if (booking.cancelled())
        return StayMark::none;
    if (booking.anyIn()) {
        // Tested before the room count, because a stay that has ended may still count as checked
        // in and would otherwise read as all in.
        if (booking.allOut())
            return StayMark::checkedOut;
        // With 3 rooms booked, 2 entered gives partlyIn and 3 gives allIn.
        return booking.checkedIn().size() >= booking.roomCount() ? StayMark::allIn : StayMark::partlyIn;
    }
    return booking.checkIn.date() == today ? StayMark::arriving : StayMark::none;
}

DetailPlan detailPlan(
    const Booking &booking, const std::optional<HotelSummary> &hotel, bool setupLoaded, const QDateTime &now)
{
    const Rights can { hotel };
    const QDate today = now.date();
    DetailPlan plan;
    plan.cancelled = booking.cancelled();
    // On the check-in day the stay section stands even before anyone has entered; on other days it
    // needs at least one stay.
    plan.stayShown = !plan.cancelled && (booking.anyIn() || booking.checkIn.date() == today);
    plan.numbersAllowed = can(u"booking.edit"_s) && !plan.cancelled;
    plan.mark = stayMark(booking, today);

    // Outside the stay section these flags keep their default of false, so no right alone can
    // bring up a stay control.
    if (plan.stayShown) {
        const bool anyOpen = !booking.inNow().isEmpty();
        plan.stayNumbersLink = plan.numbersAllowed && booking.toGive() >= 1 && !booking.allOut();
        plan.checkIn = can(u"frontdesk.check_in_out"_s) && arrivesOn(booking, today);
        plan.checkOut = can(u"frontdesk.check_in_out"_s) && anyOpen;
        plan.stayLonger = can(u"frontdesk.room_change"_s) && anyOpen;
        plan.moveRooms = can(u"frontdesk.room_change"_s);
    }
    plan.guestsSummary = plan.stayShown;
    plan.billSection = !plan.cancelled;
    // Needs someone to have checked in and no bill yet, so the button goes once a bill exists.
    plan.makeBill = plan.billSection && can(u"bill.make"_s) && booking.anyIn() && !booking.bill();

    plan.takeMoney = can(u"money.collect"_s) && !plan.cancelled && booking.money.balance() > 0 && setupLoaded;
    plan.removePayments = can(u"money.delete_payment"_s) && !plan.cancelled;
    plan.advanceBox = plan.cancelled && holdsAdvance(booking);
    plan.advanceChoices = plan.advanceBox && can(u"money.refund"_s);
    plan.balanceStrip = !plan.cancelled;
    plan.accountLine = can(u"money.collect"_s) || can(u"accounts.view"_s) || can(u"accounts.expense"_s);

    // Changing and cancelling end with the first check-in; from then on the block is gone, even
    // for users who hold both rights.
    plan.manage = !plan.cancelled && !booking.anyIn();
    if (plan.manage) {
        plan.changeBooking = can(u"booking.edit"_s);
        plan.cancelBooking = can(u"booking.cancel"_s);
        // The lock line replaces the cancel button, so exactly one of the two stands whenever the
        // block does.
        plan.cancelLock = !plan.cancelBooking;
    }
    plan.history = can(u"activity.view"_s);
    return plan;
}

bool removable(const DetailPlan &plan, const PaymentEntry &payment)
{
    return plan.removePayments && payment.kind == u"taken"_s;
}

BarPlan barPlan(const Booking &booking, const std::optional<HotelSummary> &hotel, bool setupLoaded, const QDate &today)
{
    const Rights can { hotel };
    const bool cancelled = booking.cancelled();
    const bool anyOpen = !booking.inNow().isEmpty();
    BarPlan plan;
    // Check-in wins over check-out: on the arrival day, with 1 of 2 rooms entered, the bar offers
    // check-in until the second is in.
    if (can(u"frontdesk.check_in_out"_s) && !cancelled && arrivesOn(booking, today))
        plan.primary = BarPrimary::checkIn;
    else if (can(u"frontdesk.check_in_out"_s) && anyOpen)
        plan.primary = BarPrimary::checkOut;
    plan.takeMoney = can(u"money.collect"_s) && !cancelled && booking.money.balance() > 0 && setupLoaded;
    // The order of these appends is the menu's order, so a new item belongs at its place in the
    // sequence.
    if (!cancelled && !booking.anyIn() && can(u"booking.edit"_s))
        plan.menu << BarItem::change;
    if (can(u"frontdesk.room_change"_s) && anyOpen)
        plan.menu << BarItem::stayLonger;
    if (booking.anyIn())
        plan.menu << BarItem::guests;
    if (!cancelled && !booking.anyIn() && can(u"booking.cancel"_s))
        plan.menu << BarItem::cancel;
    return plan;
}
