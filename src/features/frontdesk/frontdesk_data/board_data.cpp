/*
 * Reads the room board answer into a value and answers questions about it. fromJson also notes the
 * device's steady clock, from which hotelNow works out the hotel's present time; callers pass such
 * a time as `at` to the methods that judge states and lateness. Rooms refer to bookings by id, and
 * those ids are looked up in the bookings map. Nothing here updates a room: the state as sent
 * stays in place and is judged again on each call.
 */
#include "board_data.h"

#include "core/async/clock.h"
#include "core/net/json_fields.h"
#include "features/setup/setup_data/setup_dates.h"

#include <QJsonArray>

#include <algorithm>

using namespace json_fields;
using namespace Qt::StringLiterals;

namespace {

// Unreadable check-out hours count as this hour.
constexpr int defaultCheckOutHour = 10;
constexpr qint64 secondsPerMinute = 60;
constexpr qint64 secondsPerHour = 3600;

// A missing key and a null both mean that nobody holds the room; any other value has to read as a
// holder.
std::optional<BoardHolder> holderOf(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    return BoardHolder::fromJson(objectOf(value, key));
}

// Keeps the order of the id list. An id without a booking in the map is passed over, but an entry
// that is not a text throws.
QList<Booking> bookingsNamed(const QJsonObject &json, const QString &key, const QMap<QString, Booking> &bookings)
{
    QList<Booking> named;
    for (const QJsonValue &id : requiredList(json, key)) {
        if (!id.isString())
            throw std::invalid_argument(QStringLiteral("\"%1\" must be a list of texts").arg(key).toStdString());
        if (const auto found = bookings.constFind(id.toString()); found != bookings.cend())
            named.append(*found);
    }
    return named;
}

// The check-out time of day on `date`; hours and minutes out of range roll over as the
// calendar does.
QDateTime cutOffOn(const QDate &date, const QString &checkOutTime)
{
    // split gives at least one piece even for an empty text, so first() has something to read.
    // Pieces after the minutes are ignored.
    const QStringList pieces = checkOutTime.split(u':');
    bool hourRead = false;
    int hour = pieces.first().toInt(&hourRead);
    if (!hourRead)
        hour = defaultCheckOutHour;
    bool minuteRead = false;
    const int minute = pieces.size() >= 2 ? pieces[1].toInt(&minuteRead) : 0;
    // "12:30" adds 45000 seconds to the start of the day, and "24:30" adds 88200 and lands on the
    // next date. "x:30" keeps its minutes and becomes 10:30.
    return date.startOfDay().addSecs(hour * secondsPerHour + (minuteRead ? minute : 0) * secondsPerMinute);
}

} // namespace

BoardHolder BoardHolder::fromJson(const QJsonObject &json)
{
    return BoardHolder{requiredText(json, u"bookingId"_s), requiredWholeNumber(json, u"number"_s),
                       requiredText(json, u"name"_s), ymdDate(requiredText(json, u"checkInDate"_s))};
}

BoardRoom BoardRoom::fromJson(const QJsonObject &json)
{
    BoardRoom room;
    room.id = requiredText(json, u"id"_s);
    room.number = requiredText(json, u"number"_s);
    room.floorId = requiredText(json, u"floorId"_s);
    room.roomTypeId = requiredText(json, u"roomTypeId"_s);
    room.state = requiredText(json, u"state"_s);
    room.bookingId = optionalText(json, u"bookingId"_s);
    room.heldTonight = holderOf(json, u"heldTonight"_s);
    room.next = holderOf(json, u"next"_s);
    room.walkInNights = wholeNumberOr(json, u"walkInNights"_s, 0);
    room.cleanSince = optionalDateTime(json, u"cleanSince"_s);
    room.leftBy = optionalText(json, u"leftBy"_s);
    room.idDue = strictFlag(json, u"idDue"_s);
    room.acOff = strictFlag(json, u"acOff"_s);
    return room;
}

BoardType BoardType::fromJson(const QJsonObject &json)
{
    return BoardType{requiredText(json, u"roomTypeId"_s), requiredWholeNumber(json, u"inService"_s),
                     requiredWholeNumber(json, u"freeTonight"_s)};
}

namespace RoomState {

bool guestIn(const QString &state) { return state == u"staying"_s || state == u"leaving"_s || state == u"late"_s; }

// Lateness is tested first, so a check-out on an earlier date cannot fall through to "staying".
// With check-out on the 5th at 12:00, the 4th at 23:00 is "staying", the 5th at 09:00 is "leaving"
// and the 5th at 12:00 is already "late".
QString withGuest(const QDateTime &checkOut, const QDateTime &at)
{
    if (at >= checkOut)
        return u"late"_s;
    return checkOut.date() == at.date() ? u"leaving"_s : u"staying"_s;
}

} // namespace RoomState

// The widening goes one way: "leaving" takes late rooms, but "late" does not take leaving ones.
bool filterMatches(const QString &filter, const QString &state)
{
    return filter == u"all"_s || filter == state || (filter == u"leaving"_s && state == u"late"_s);
}

BoardData BoardData::fromJson(const QJsonObject &json)
{
    BoardData board;
    // The bookings come first because the arriving and leaving lists below are resolved against
    // this map. Two entries with the same id leave the later one.
    for (const QJsonValue &item : requiredList(json, u"bookings"_s)) {
        const Booking booking = Booking::fromJson(objectOf(item, u"bookings"_s));
        board.bookings.insert(booking.id, booking);
    }
    board.now = requiredDateTime(json, u"now"_s);
    // The date is read and then dropped, as the board has no field for it; the two numbers further
    // down are treated the same way.
    ymdDate(requiredText(json, u"today"_s));
    board.rooms = requiredRecords<BoardRoom>(json, u"rooms"_s);
    board.arriving = bookingsNamed(json, u"arriving"_s, board.bookings);
    board.leaving = bookingsNamed(json, u"leaving"_s, board.bookings);
    board.types = requiredRecords<BoardType>(json, u"types"_s);
    requiredNumber(json, u"freeTonight"_s);
    requiredNumber(json, u"inService"_s);
    // Only a literal false turns the cleaning step off; a missing key, a null or a text leaves it
    // on.
    board.cleanOn = json.value(u"cleanOn"_s) != QJsonValue(false);
    board.fetchedAt = Clock::current().now();
    // Read together with the wall clock, as the starting point from which hotelNow measures the
    // time passed.
    board.fetchedSteadyMs = Clock::current().elapsedMs();
    return board;
}

// Takes an optional id so that a room's bookingId can be passed as it is; no id and an unknown id
// give the same empty result.
std::optional<Booking> BoardData::booking(const std::optional<QString> &id) const
{
    if (!id)
        return std::nullopt;
    const auto found = bookings.constFind(*id);
    return found == bookings.cend() ? std::nullopt : std::optional(*found);
}

std::optional<BoardRoom> BoardData::room(const QString &id) const
{
    const auto found = std::find_if(rooms.cbegin(), rooms.cend(), [&](const BoardRoom &room) { return room.id == id; });
    return found == rooms.cend() ? std::nullopt : std::optional(*found);
}

// Empty for an unknown room, for a state without a guest, and also when the room's booking is not
// among those sent. A booking that is only expected in the room is therefore not returned as its
// guest.
std::optional<Booking> BoardData::guestIn(const QString &roomId) const
{
    const std::optional<BoardRoom> shown = room(roomId);
    if (!shown || !RoomState::guestIn(shown->state))
        return std::nullopt;
    return booking(shown->bookingId);
}

std::optional<BoardType> BoardData::type(const QString &roomTypeId) const
{
    const auto found = std::find_if(types.cbegin(), types.cend(),
                                    [&](const BoardType &type) { return type.roomTypeId == roomTypeId; });
    return found == types.cend() ? std::nullopt : std::optional(*found);
}

// If the answer said 14:00:00 at steady time 5000 ms, a steady time of 65000 ms gives 14:01:00.
// The device's wall clock plays no part, so a wrong one does not shift the states.
QDateTime BoardData::hotelNow() const { return now.addMSecs(Clock::current().elapsedMs() - fetchedSteadyMs); }

// Judging again only moves a room among "staying", "leaving" and "late". Without the booking there
// is no check-out to judge by, so the word as sent stands.
QString BoardData::stateOf(const BoardRoom &room, const QDateTime &at) const
{
    if (RoomState::guestIn(room.state)) {
        if (const std::optional<Booking> guest = booking(room.bookingId))
            return RoomState::withGuest(guest->checkOut, at);
    }
    return room.state;
}

qint64 BoardData::lateMinutes(const Booking &booking, const QDateTime &at) const
{
    if (at < booking.checkOut)
        return 0;
    // Whole division drops the started minute: 59 seconds late gives 0 and 150 seconds gives 2. A
    // room can thus be "late" with 0 minutes.
    return booking.checkOut.secsTo(at) / secondsPerMinute;
}

QList<BoardRoom> BoardData::toClean() const
{
    QList<BoardRoom> waiting;
    std::copy_if(rooms.cbegin(), rooms.cend(), std::back_inserter(waiting),
                 [](const BoardRoom &room) { return room.state == u"clean"_s; });
    std::stable_sort(waiting.begin(), waiting.end(), [](const BoardRoom &a, const BoardRoom &b) {
        // With a time missing, a comes first only if it is the one that has a time. Two rooms
        // without times compare as equal, and the stable sort leaves them in board order.
        if (!a.cleanSince || !b.cleanSince)
            return a.cleanSince.has_value() && !b.cleanSince.has_value();
        return *a.cleanSince < *b.cleanSince;
    });
    return waiting;
}

QList<BoardRoom> BoardData::idDue() const
{
    QList<BoardRoom> due;
    std::copy_if(rooms.cbegin(), rooms.cend(), std::back_inserter(due), [](const BoardRoom &room) { return room.idDue; });
    return due;
}

QList<BoardRoom> BoardData::acOff() const
{
    QList<BoardRoom> off;
    std::copy_if(rooms.cbegin(), rooms.cend(), std::back_inserter(off), [](const BoardRoom &room) { return room.acOff; });
    return off;
}

// Counts the judged states, not the sent ones, so a room sent as "leaving" counts as "late" once
// its check-out has passed. Each room counts once, so the values add up to the number of rooms.
QMap<QString, int> BoardData::counts(const QDateTime &at) const
{
    QMap<QString, int> perState;
    for (const BoardRoom &room : rooms)
        ++perState[stateOf(room, at)];
    return perState;
}

QList<QDate> acSwitchNights(const Booking &booking, const QDateTime &at, const QString &checkOutTime)
{
    // With check-out at 11:00, 09:00 on the 3rd still belongs to the night of the 2nd, and 11:00
    // starts the night of the 3rd.
    const QDate currentNight = at < cutOffOn(at.date(), checkOutTime) ? at.date().addDays(-1) : at.date();
    QList<QDate> nights = rateNights(booking.checkIn.date(), booking.length);
    // For nights 1, 2 and 3, the first case above keeps 2 and 3 and the second only 3. The current
    // night itself stays in; a booking whose nights are all past gives an empty list.
    nights.removeIf([&](const QDate &night) { return night < currentNight; });
    return nights;
}
