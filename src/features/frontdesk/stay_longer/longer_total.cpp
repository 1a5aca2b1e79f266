/*
 * Works out what changes when a booking stays `add` nights more: the money, the check-out, the
 * rooms needed and the bookings that get in the way. The functions only compute from what they are
 * given, so they can run at each redraw. longerNeeds feeds longerTypeOk and longerCanSave, and
 * longerCheckOut gives the date that longerClashes expects.
 */
#include "longer_total.h"

#include "features/bookings/booking_prices.h"

#include <QHash>

double longerTotal(const Booking &booking, qint64 add, const QList<Season> &seasons)
{
    const QDate from = booking.checkIn.date().addDays(booking.length);
    double total = booking.money.roomAmount;
    for (const BookingLine &line : booking.lines) {
        QHash<QString, double> agreed;
        // Only parts with the line's own AC choice count, so a rate agreed with AC is not used for
        // nights without it.
        for (const RatePart &part : line.parts)
            if (part.seasonId && part.noAc == line.noAc)
                agreed.insert(*part.seasonId, part.rate);
        for (const RatePart &part :
            priceParts(line.roomTypeId, booking.kind, from, add, line.rate, seasons, agreed, line.noAc))
            total += part.amount(line.rooms);
    }
    // Extras grow with the nights. With 300 extra and 100 for children over 2 nights, a night
    // costs 200, so one more night gives 200 * 3 = 600. A length of 0 would divide by zero.
    const double extrasPerNight = booking.length == 0
        ? 0
        : (booking.money.extraAmount + booking.money.childAmount) / double(booking.length);
    return total + extrasPerNight * double(add + booking.length);
}

QDateTime longerCheckOut(const Booking &booking, qint64 add)
{
    const QTime at = booking.checkOut.time();
    return QDateTime(booking.checkOut.date().addDays(add), QTime(at.hour(), at.minute()));
}

QList<LongerNeed> longerNeeds(const Booking &booking)
{
    QList<LongerNeed> needs;
    for (const BookingLine &line : booking.lines) {
        auto known = std::find_if(needs.begin(), needs.end(),
            [&](const LongerNeed &need) { return need.roomTypeId == line.roomTypeId; });
        if (known == needs.end())
            needs.append({ line.roomTypeId, line.roomTypeName, line.rooms });
        else
            known->rooms += line.rooms;
    }
    return needs;
}

std::optional<bool> longerTypeOk(const LongerNeed &need, const std::optional<StayAvailability> &free)
{
    if (!free)
        return std::nullopt;
    const std::optional<TypeFree> type = free->of(need.roomTypeId);
    // A type missing from the answer counts as none free.
    return (type ? type->free : 0) >= need.rooms;
}

bool longerCanSave(const QList<LongerNeed> &needs, const std::optional<StayAvailability> &free)
{
    return free && std::all_of(needs.cbegin(), needs.cend(), [&](const LongerNeed &need) {
        return longerTypeOk(need, free).value_or(false);
    });
}

QList<LongerClash> longerClashes(const Booking &booking, const BoardData &board, const QDateTime &newCheckOut)
{
    QList<LongerClash> clashes;
    for (const RoomStay &stay : booking.inNow()) {
        const std::optional<BoardRoom> room = board.room(stay.roomId);
        if (!room || !room->next || room->next->bookingId == booking.id)
            continue;
        // Arriving on the new check-out's date is no clash: with a check-out moved to the 12th, a
        // guest due on the 11th clashes and one due on the 12th does not.
        if (room->next->checkInDate < newCheckOut.date())
            clashes.append({ *room->next, room->number });
    }
    return clashes;
}
