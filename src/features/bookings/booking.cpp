/*
 * Reads a booking out of the service's JSON and answers questions about it. Booking::fromJson
 * reads the plain fields and hands lines, payments, money, stays and bills to their own readers;
 * an exception in one of them ends the whole read, so no half-filled booking comes out. The const
 * methods work out their answers from the stored lists at each call and keep no result. Lines tell
 * what was booked, rooms which numbers were given, stays which rooms were entered, and the counts
 * come from comparing these lists.
 */
#include "booking.h"

#include "core/format/money_box.h"
#include "core/format/room_numbers.h"
#include "core/net/json_fields.h"
#include "features/setup/setup_data/setup_dates.h"

#include <QJsonArray>

#include <algorithm>
#include <stdexcept>
#include <string>

using namespace json_fields;
using namespace Qt::StringLiterals;

namespace {

// A chain of room moves is followed at most this far back, so a looping chain still ends.
constexpr int moveChainSteps = 50;

// Longer than any stay: a stay's nights are listed night by night, so a wild length from the
// service would hold the desk for minutes and fill its memory.
constexpr qint64 longestLength = 3660;

QList<QDate> datesOf(const QJsonObject &json, const QString &key)
{
    QList<QDate> dates;
    for (const QString &text : textList(json, key))
        dates.append(ymdDate(text));
    return dates;
}

BookedRoom bookedRoomOf(const QJsonValue &item)
{
    const QJsonObject json = objectOf(item, u"rooms"_s);
    // The values fill BookedRoom by position, so their order must follow its fields; all are
    // strings, and a swap would still compile.
    return BookedRoom{requiredText(json, u"id"_s), requiredText(json, u"number"_s), requiredText(json, u"roomTypeId"_s)};
}

} // namespace

RatePart RatePart::fromJson(const QJsonObject &json)
{
    RatePart part;
    part.seasonId = optionalText(json, u"seasonId"_s);
    part.seasonName = textOr(json, u"seasonName"_s);
    part.nights = datesOf(json, u"nights"_s);
    part.rate = requiredNumber(json, u"rate"_s);
    part.noAc = strictFlag(json, u"noAc"_s);
    return part;
}

// Rooms and nights are multiplied as whole numbers before the rate comes in: 2 rooms for 3 nights
// at 1500 give 6 * 1500 = 9000. A part without nights gives 0.
double RatePart::amount(qint64 rooms) const { return double(rooms * nights.size()) * rate; }

BookingLine BookingLine::fromJson(const QJsonObject &json)
{
    BookingLine line;
    line.roomTypeId = requiredText(json, u"roomTypeId"_s);
    line.roomTypeName = requiredText(json, u"roomTypeName"_s);
    line.rooms = requiredWholeNumber(json, u"rooms"_s);
    line.rate = requiredNumber(json, u"rate"_s);
    line.parts = recordsOr<RatePart>(json, u"parts"_s);
    line.noAc = strictFlag(json, u"noAc"_s);
    line.roomId = optionalText(json, u"roomId"_s);
    // Sent with every line and not kept, but a line without them is no line the service makes.
    for (const QString &key : {u"guestsIncluded"_s, u"maxGuests"_s, u"amount"_s})
        requiredNumber(json, key);
    return line;
}

// Each part is compared with the first one. With no parts the lambda never runs, so first() is not
// called on an empty list and the answer is false.
bool BookingLine::switched() const
{
    return std::any_of(parts.cbegin(), parts.cend(), [&](const RatePart &part) { return part.noAc != parts.first().noAc; });
}

// The order of the parts matters if two of them hold the same night. A line without parts, or a
// night outside them, falls back to the line's own choice.
bool BookingLine::noAcOn(const QDate &night) const
{
    for (const RatePart &part : parts) {
        if (part.covers(night))
            return part.noAc;
    }
    return noAc;
}

BookingMoney BookingMoney::fromJson(const QJsonObject &json)
{
    // Filled by position, so the order here must match the fields of BookingMoney. Neighbours
    // share a type, and the compiler would not notice two amounts changing places.
    return BookingMoney{requiredWholeNumber(json, u"rooms"_s),     requiredWholeNumber(json, u"guestsIncluded"_s),
                        requiredWholeNumber(json, u"maxGuests"_s), requiredWholeNumber(json, u"extraAdults"_s),
                        requiredNumber(json, u"roomAmount"_s),     requiredNumber(json, u"extraAmount"_s),
                        requiredNumber(json, u"childAmount"_s),    requiredNumber(json, u"total"_s),
                        requiredNumber(json, u"paid"_s)};
}

double BookingMoney::due() const { return heldDue(balance()); }

PaymentEntry PaymentEntry::fromJson(const QJsonObject &json)
{
    PaymentEntry payment;
    payment.id = requiredText(json, u"id"_s);
    payment.amount = requiredNumber(json, u"amount"_s);
    payment.mode = requiredText(json, u"mode"_s);
    payment.advance = strictFlag(json, u"advance"_s);
    payment.takenBy = textOr(json, u"takenBy"_s);
    payment.takenAt = requiredDateTime(json, u"takenAt"_s);
    payment.billNumber = optionalText(json, u"billNumber"_s);
    // An entry sent without a kind counts as an ordinary payment taken.
    payment.kind = textOr(json, u"kind"_s, u"taken"_s);
    // The first read only tells whether a number is there; the second reads it as a whole number.
    // An absent key leaves otherBooking empty instead of failing the record.
    if (optionalNumber(json, u"otherBooking"_s))
        payment.otherBooking = requiredWholeNumber(json, u"otherBooking"_s);
    return payment;
}

RoomStay RoomStay::fromJson(const QJsonObject &json)
{
    RoomStay stay;
    stay.id = requiredText(json, u"id"_s);
    stay.roomId = requiredText(json, u"roomId"_s);
    stay.number = requiredText(json, u"number"_s);
    stay.roomTypeId = requiredText(json, u"roomTypeId"_s);
    stay.in = requiredDateTime(json, u"in"_s);
    stay.inBy = textOr(json, u"inBy"_s);
    stay.out = optionalDateTime(json, u"out"_s);
    stay.outBy = textOr(json, u"outBy"_s);
    stay.outReason = optionalText(json, u"outReason"_s);
    stay.movedFromStayId = optionalText(json, u"movedFromStayId"_s);
    stay.movedFrom = optionalText(json, u"movedFrom"_s);
    return stay;
}

// An empty outReason compares unequal to the text, so an open stay without a reason is not one
// left by a move.
bool RoomStay::leftByMove() const { return outReason == u"moved"_s; }

BookingBill BookingBill::fromJson(const QJsonObject &json)
{
    BookingBill bill;
    bill.id = requiredText(json, u"id"_s);
    bill.number = requiredText(json, u"number"_s);
    bill.kind = textOr(json, u"kind"_s, u"stay"_s);
    // A bill sent without a status reads as "ok", and bill() can then pick it.
    bill.status = textOr(json, u"status"_s, u"ok"_s);
    bill.gst = strictFlag(json, u"gst"_s);
    bill.total = requiredNumber(json, u"total"_s);
    bill.tax = optionalNumber(json, u"tax"_s).value_or(0);
    bill.due = optionalNumber(json, u"due"_s).value_or(0);
    bill.madeBy = textOr(json, u"madeBy"_s);
    bill.madeAt = requiredDateTime(json, u"madeAt"_s);
    return bill;
}

bool BookingBill::cancelled() const { return status == u"cancelled"_s; }

bool BookingBill::isCharge() const { return kind == u"charge"_s; }

Booking Booking::fromJson(const QJsonObject &json)
{
    Booking booking;
    booking.id = requiredText(json, u"id"_s);
    booking.number = requiredWholeNumber(json, u"number"_s);
    booking.status = requiredText(json, u"status"_s);
    booking.name = requiredText(json, u"name"_s);
    booking.mobile = requiredText(json, u"mobile"_s);
    booking.note = textOr(json, u"note"_s);
    booking.kind = requiredText(json, u"kind"_s);
    booking.checkIn = requiredDateTime(json, u"checkIn"_s);
    booking.checkOut = requiredDateTime(json, u"checkOut"_s);
    booking.length = requiredWholeNumber(json, u"length"_s);
    // Checked as soon as the length is read, before the lines and stays. 3660 passes and 3661
    // throws, which bounds the list partsOf() builds from this length.
    if (booking.length > longestLength)
        throw std::invalid_argument("\"length\" must be at most " + std::to_string(longestLength));
    booking.adults = requiredWholeNumber(json, u"adults"_s);
    booking.children = wholeNumberOr(json, u"children"_s, 0);
    booking.extraAdultRate = optionalNumber(json, u"extraAdultRate"_s).value_or(0);
    booking.childRate = optionalNumber(json, u"childRate"_s).value_or(0);
    booking.lines = requiredRecords<BookingLine>(json, u"lines"_s);
    for (const QJsonValue &item : listOr(json, u"rooms"_s))
        booking.rooms.append(bookedRoomOf(item));
    booking.payments = recordsOr<PaymentEntry>(json, u"payments"_s);
    booking.money = BookingMoney::fromJson(requiredObject(json, u"money"_s));
    booking.cancelReason = optionalText(json, u"cancelReason"_s);
    booking.cancelNote = textOr(json, u"cancelNote"_s);
    booking.cancelledBy = optionalText(json, u"cancelledBy"_s);
    booking.cancelledAt = optionalDateTime(json, u"cancelledAt"_s);
    booking.bookedBy = textOr(json, u"bookedBy"_s);
    booking.bookedAt = requiredDateTime(json, u"bookedAt"_s);
    booking.walkIn = strictFlag(json, u"walkIn"_s);
    booking.stays = recordsOr<RoomStay>(json, u"stays"_s);
    booking.bills = recordsOr<BookingBill>(json, u"bills"_s);
    return booking;
}

bool Booking::cancelled() const { return status == u"cancelled"_s; }

qint64 Booking::roomCount() const
{
    qint64 count = 0;
    for (const BookingLine &line : lines)
        count += line.rooms;
    return count;
}

QList<RoomStay> Booking::checkedIn() const
{
    QList<RoomStay> counted;
    // A guest who moves from 101 to 102 leaves two stays, and dropping the one closed as "moved"
    // counts that guest once. Stays that ended for another reason are kept, so the count does not
    // fall when guests leave.
    std::copy_if(stays.cbegin(), stays.cend(), std::back_inserter(counted),
                 [](const RoomStay &stay) { return !stay.leftByMove(); });
    return counted;
}

// With 3 rooms booked and stays in 101 (moved), 102 and 103, checkedIn() holds 2 and 1 is left.
// More entered rooms than booked ones give a number below zero.
qint64 Booking::toCheckIn() const { return roomCount() - checkedIn().size(); }

QList<RoomStay> Booking::inNow() const
{
    QList<RoomStay> open;
    std::copy_if(stays.cbegin(), stays.cend(), std::back_inserter(open), [](const RoomStay &stay) { return stay.open(); });
    return open;
}

// A booking nobody has entered has no open stays either; the anyIn() test keeps it from counting
// as left.
bool Booking::allOut() const { return anyIn() && inNow().isEmpty(); }

qint64 Booking::toGive() const { return roomCount() - rooms.size(); }

QList<BookedRoom> Booking::waiting() const
{
    QList<BookedRoom> notEntered;
    // Sorting first lets the result come out in room-number order without a second sort.
    for (const BookedRoom &room : sortBooked(rooms)) {
        // Closed stays count as entered too, so a room the guest has already left does not return
        // to the waiting list.
        const bool entered = std::any_of(stays.cbegin(), stays.cend(),
                                         [&](const RoomStay &stay) { return stay.roomId == room.id; });
        if (!entered)
            notEntered.append(room);
    }
    return notEntered;
}

QList<BookedRoom> Booking::roomsOfType(const QString &roomTypeId) const
{
    QList<BookedRoom> ofType;
    std::copy_if(rooms.cbegin(), rooms.cend(), std::back_inserter(ofType),
                 [&](const BookedRoom &room) { return room.roomTypeId == roomTypeId; });
    return sortBooked(ofType);
}

std::optional<QString> Booking::numberOf(const QString &roomId) const
{
    for (const BookedRoom &room : rooms) {
        if (room.id == roomId)
            return room.number;
    }
    // Reached for a room that is not among the given ones but has a stay, so its number can still
    // be shown.
    for (const RoomStay &stay : stays) {
        if (stay.roomId == roomId)
            return stay.number;
    }
    return std::nullopt;
}

std::optional<RoomStay> Booking::stayIn(const QString &roomId) const
{
    for (const RoomStay &stay : stays) {
        // The same room can have a closed stay and a later open one; the closed one is passed
        // over.
        if (stay.open() && stay.roomId == roomId)
            return stay;
    }
    return std::nullopt;
}

// Walks back by movedFromStayId. If stay C came from B and B from A, firstOf(C) gives A; a stay
// that began without a move gives itself.
RoomStay Booking::firstOf(const RoomStay &stay) const
{
    RoomStay current = stay;
    for (int step = 0; step < moveChainSteps && current.movedFromStayId; ++step) {
        const auto earlier = std::find_if(stays.cbegin(), stays.cend(),
                                          [&](const RoomStay &other) { return other.id == *current.movedFromStayId; });
        // A link to a stay not in the list ends the walk, and the last stay found is the answer.
        if (earlier == stays.cend())
            break;
        current = *earlier;
    }
    return current;
}

std::optional<BookingBill> Booking::bill() const
{
    for (const BookingBill &bill : bills) {
        // Only the status is looked at, so a cancellation charge can be the answer as well as a
        // stay bill.
        if (!bill.cancelled())
            return bill;
    }
    return std::nullopt;
}

QList<std::pair<QString, qint64>> Booking::seasonNights() const
{
    QList<std::pair<QString, qint64>> table;
    for (const BookingLine &line : lines) {
        for (const RatePart &part : line.parts) {
            // Nights at the line's own rate belong to no season and are left out of the table.
            if (!part.seasonId)
                continue;
            // Seasons are matched by name, not by id, and stay in the order they are first met.
            auto entry = std::find_if(table.begin(), table.end(),
                                      [&](const auto &known) { return known.first == part.seasonName; });
            if (entry == table.end())
                entry = table.insert(table.end(), std::pair(part.seasonName, qint64(0)));
            // The largest count is kept and not the sum, because lines for different rooms can
            // cover the same nights: parts of 3 and 2 nights in one season give 3, not 5.
            entry->second = std::max(entry->second, qint64(part.nights.size()));
        }
    }
    return table;
}

QList<RatePart> Booking::partsOf(const BookingLine &line) const
{
    if (!line.parts.isEmpty())
        return line.parts;
    // The part is filled by position: no season, an empty season name, the nights, the rate, the
    // AC choice. A check-in on 30 March with a length of 3 gives 30 March, 31 March and 1 April.
    return {RatePart{std::nullopt, QString(), rateNights(checkIn.date(), length), line.rate, line.noAc}};
}

// Tries three matches in turn: the line pinned to this room, then an unpinned line of the type
// with the AC choice from unpinnedNoAc(), then any line of the type. The pinned line must come
// first, since it prices this room by itself.
std::optional<BookingLine> Booking::lineOf(const QString &roomId, const QString &roomTypeId) const
{
    const auto first = [&](auto matches) -> std::optional<BookingLine> {
        const auto found = std::find_if(lines.cbegin(), lines.cend(), matches);
        return found == lines.cend() ? std::nullopt : std::optional(*found);
    };
    if (auto pinned = first([&](const BookingLine &line) { return line.roomId == roomId; }))
        return pinned;
    // If the type has unpinned rooms both with and without AC, this is false and the line with AC
    // is taken.
    const bool noAc = unpinnedNoAc(roomTypeId);
    if (auto pooled = first([&](const BookingLine &line) {
            return !line.pinned() && line.roomTypeId == roomTypeId && line.noAc == noAc;
        }))
        return pooled;
    // This last match ignores both pin and AC choice, so it may return a line pinned to another
    // room. A type that was not booked gives none.
    return first([&](const BookingLine &line) { return line.roomTypeId == roomTypeId; });
}

bool Booking::noAcOn(const QString &roomId, const QString &roomTypeId, const QDate &night) const
{
    for (const BookingLine &line : lines) {
        // The night matters only for a room with its own pinned line; other rooms get the choice
        // of their type's unpinned lines.
        if (line.roomId == roomId)
            return line.noAcOn(night);
    }
    return unpinnedNoAc(roomTypeId);
}

bool Booking::unpinnedNoAc(const QString &roomTypeId) const
{
    // Two unpinned rooms without AC and none with AC give true; one of each gives false, and so
    // does a type with no unpinned rooms.
    return pooled(roomTypeId, false) == 0 && pooled(roomTypeId, true) >= 1;
}

qint64 Booking::pooled(const QString &roomTypeId, bool noAc) const
{
    qint64 count = 0;
    for (const BookingLine &line : lines) {
        // Adds the rooms of each matching line, not the number of lines: lines of 2 and 1 rooms
        // give 3.
        if (!line.pinned() && line.roomTypeId == roomTypeId && line.noAc == noAc)
            count += line.rooms;
    }
    return count;
}

// The list is taken by value, so sorting it leaves the caller's order alone.
QList<BookedRoom> sortBooked(QList<BookedRoom> rooms)
{
    sortByRoomNumber(rooms, [](const BookedRoom &room) -> const QString & { return room.number; });
    return rooms;
}

QList<QDate> rateNights(const QDate &from, qint64 count)
{
    QList<QDate> nights;
    for (qint64 night = 0; night < count; ++night)
        nights.append(from.addDays(night));
    return nights;
}
