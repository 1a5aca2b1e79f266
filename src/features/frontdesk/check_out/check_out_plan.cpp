/*
 * Works out the figures of a check-out from a booking, the picked rooms and a moment.
 * CheckOutPlan::of first settles how many nights or blocks are billed; that count decides whether
 * the stay is priced again or keeps the booking's own total, and what was paid comes off last.
 */
#include "check_out_plan.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

bool allLeave(const Booking &booking, const QSet<QString> &picked)
{
    const QList<RoomStay> in = booking.inNow();
    return std::all_of(in.cbegin(), in.cend(), [&](const RoomStay &stay) { return picked.contains(stay.roomId); });
}

namespace {

qint64 usedOf(const Booking &booking, const QDateTime &now)
{
    qint64 used = 0;
    if (booking.kind == u"h24"_s) {
        const qint64 minutes = booking.checkIn.secsTo(now) / 60;
        // A begun block counts whole: 1440 minutes make 1, 1441 make 2.
        used = qint64(std::ceil(double(minutes) / 1440.0));
    } else {
        used = booking.checkIn.date().daysTo(now.date());
    }
    return std::clamp<qint64>(used, 1, std::max<qint64>(1, booking.length));
}

} // namespace

CheckOutPlan CheckOutPlan::of(const Booking &booking, const QSet<QString> &picked, const QDateTime &now)
{
    CheckOutPlan plan;
    // While a room stays behind, the booking is billed at its full length.
    plan.used = allLeave(booking, picked) ? usedOf(booking, now) : booking.length;
    plan.early = booking.length - plan.used;
    if (plan.used == booking.length && now > booking.checkOut)
        plan.lateBy = booking.checkOut.secsTo(now) / 60;
    if (plan.early != 0) {
        // The cut-off is exclusive: in on the 10th with 2 nights used, the 10th and 11th count and
        // the 12th does not.
        const QDate cutOff = booking.checkIn.date().addDays(plan.used);
        for (const BookingLine &line : booking.lines)
            for (const RatePart &part : booking.partsOf(line)) {
                const auto before = std::count_if(
                    part.nights.cbegin(), part.nights.cend(), [&](const QDate &night) { return night < cutOff; });
                plan.total += double(line.rooms) * double(before) * part.rate;
            }
        // A length of 0 gets here too, with 1 used, so the division needs this guard.
        if (booking.length > 0)
            plan.total += (booking.money.extraAmount + booking.money.childAmount) * double(plan.used)
                / double(booking.length);
    } else {
        plan.total = booking.money.total;
    }
    plan.due = plan.total - booking.money.paid;
    return plan;
}
