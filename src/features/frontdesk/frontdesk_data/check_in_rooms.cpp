/*
 * Works out which rooms a booking can be checked in to, which are picked at the start, and what
 * taps and automatic filling do to the picks. The rules share one count: rooms already checked in
 * plus rooms picked, per room type, against the number booked. Setup gives each room's type, floor
 * and repair mark, while the board gives guests and cleaning, and the held rooms are passed in
 * beside them. Further down, the picks are ordered, split into rooms with and without AC, and the
 * check-in entry is tested. All state comes in as arguments, and only tapRoom changes one of them.
 */
#include "check_in_rooms.h"

#include "core/format/room_numbers.h"
#include "core/widgets/desk/clock_words.h"
#include "features/setup/setup_data/setup_data.h"

#include <algorithm>

namespace {

// A room id that setup does not know matches no type, so such a pick takes up none of the booked
// count.
bool sameRoomType(const SetupData &setup, const QString &roomId, const QString &roomTypeId)
{
    const std::optional<Room> room = setup.room(roomId);
    return room && room->roomTypeId == roomTypeId;
}

qint64 checkedInOfType(const Booking &booking, const QString &roomTypeId)
{
    const QList<RoomStay> stays = booking.checkedIn();
    return std::count_if(stays.cbegin(), stays.cend(), [&](const RoomStay &stay) { return stay.roomTypeId == roomTypeId; });
}

qint64 pickedOfType(const SetupData &setup, const QStringList &picked, const QString &roomTypeId)
{
    return std::count_if(
        picked.cbegin(), picked.cend(), [&](const QString &id) { return sameRoomType(setup, id, roomTypeId); });
}

// The booking's stay in the room that a move did not end, if any.
std::optional<RoomStay> ownStayIn(const Booking &booking, const QString &roomId)
{
    for (const RoomStay &stay : booking.stays)
        if (stay.roomId == roomId && !stay.leftByMove())
            return stay;
    return std::nullopt;
}

bool byNumber(const Room &a, const Room &b) { return compareRoomNumbers(a.number, b.number) < 0; }

} // namespace

// Keyed by room id for the lookups in freeForCheckIn and checkInTile.
HeldRooms heldRoomsOf(const QList<RoomHolder> &holders)
{
    HeldRooms held;
    for (const RoomHolder &holder : holders)
        held.insert(holder.roomId, holder);
    return held;
}

// Each type once, in the order of its first line, so that callers looping over types do not handle
// a type twice when several lines book it.
QStringList bookedTypes(const Booking &booking)
{
    QStringList types;
    for (const BookingLine &line : booking.lines)
        if (!types.contains(line.roomTypeId))
            types << line.roomTypeId;
    return types;
}

qint64 bookedRooms(const Booking &booking, const QString &roomTypeId)
{
    qint64 count = 0;
    for (const BookingLine &line : booking.lines)
        if (line.roomTypeId == roomTypeId)
            count += line.rooms;
    return count;
}

// The two parts must not overlap: a picked room that is already checked in would count twice.
// notCheckedIn strips such rooms from a list of picks.
qint64 gotRooms(const Booking &booking, const SetupData &setup, const QStringList &picked, const QString &roomTypeId)
{
    return checkedInOfType(booking, roomTypeId) + pickedOfType(setup, picked, roomTypeId);
}

// Goes by the waiting time, not the state word. With the cleaning step off, or for a room the
// board does not list, the answer is false.
bool toCleanForCheckIn(const BoardData &board, const QString &roomId)
{
    if (!board.cleanOn)
        return false;
    const std::optional<BoardRoom> room = board.room(roomId);
    return room && room->cleanSince.has_value();
}

// An unknown floor gives the number of floors, one past the last position, so its rooms sort
// behind the known floors.
int floorPosition(const SetupData &setup, const QString &floorId)
{
    const QList<Floor> &floors = setup.floors();
    const auto found = std::find_if(floors.cbegin(), floors.cend(), [&](const Floor &floor) { return floor.id == floorId; });
    return int(found - floors.cbegin());
}

QList<Room> freeForCheckIn(const Booking &booking, const SetupData &setup, const BoardData &board, const HeldRooms &held)
{
    const QStringList types = bookedTypes(booking);
    // Takes in every stay of the booking, also one that a move or a check-out ended, so a room the
    // guests have left is not offered to them again.
    QSet<QString> entered;
    for (const RoomStay &stay : booking.stays)
        entered.insert(stay.roomId);
    QList<Room> free;
    for (const Room &room : setup.rooms()) {
        if (types.contains(room.roomTypeId) && !room.underRepair && !entered.contains(room.id)
            && !board.guestIn(room.id) && !held.contains(room.id))
            free << room;
    }
    // Clean rooms come before rooms to clean, then floors in setup order, then room numbers. A
    // clean 305 therefore comes before a 101 that still waits for cleaning.
    std::stable_sort(free.begin(), free.end(), [&](const Room &a, const Room &b) {
        const bool aDirty = toCleanForCheckIn(board, a.id);
        const bool bDirty = toCleanForCheckIn(board, b.id);
        if (aDirty != bDirty)
            return bDirty;
        const int aFloor = floorPosition(setup, a.floorId);
        const int bFloor = floorPosition(setup, b.floorId);
        if (aFloor != bFloor)
            return aFloor < bFloor;
        return byNumber(a, b);
    });
    return free;
}

// Adds rooms to a copy of the picks until each booked type has its number, and never removes a
// pick. With 3 booked, 1 checked in and 1 picked, one room is added. If too few are free the
// result stays short, and a type that is already full gets nothing.
QStringList fillCheckIn(const Booking &booking, const SetupData &setup, const BoardData &board, const HeldRooms &held,
    const QStringList &picked)
{
    QStringList working = picked;
    // The rooms already given to the booking come first, then the fill order.
    QList<Room> free = freeForCheckIn(booking, setup, board, held);
    QSet<QString> given;
    for (const BookedRoom &room : booking.waiting())
        given.insert(room.id);
    // The partition is stable, so both the given rooms and the rest keep the order of
    // freeForCheckIn.
    std::stable_partition(free.begin(), free.end(), [&](const Room &room) { return given.contains(room.id); });
    for (const QString &type : bookedTypes(booking)) {
        const qint64 wanted = bookedRooms(booking, type);
        qint64 have = gotRooms(booking, setup, working, type);
        for (const Room &room : free) {
            if (room.roomTypeId != type)
                continue;
            if (have >= wanted)
                break;
            if (!working.contains(room.id)) {
                working << room.id;
                ++have;
            }
        }
    }
    return working;
}

// Starts from the rooms the booking is waiting for, in that order. One that is no longer free, or
// is listed twice, is left out, and no other room is put in its place; that is the work of
// fillCheckIn.
QStringList initialPicks(const Booking &booking, const SetupData &setup, const BoardData &board, const HeldRooms &held)
{
    const QList<Room> free = freeForCheckIn(booking, setup, board, held);
    QStringList picks;
    for (const BookedRoom &room : booking.waiting()) {
        const bool isFree = std::any_of(free.cbegin(), free.cend(), [&](const Room &r) { return r.id == room.id; });
        if (isFree && !picks.contains(room.id))
            picks << room.id;
    }
    return picks;
}

TapOutcome tapRoom(const Booking &booking, const SetupData &setup, QStringList &picked, const Room &room)
{
    // Unpicking is tried before the count, so a picked room can be let go even when its type is
    // full.
    if (picked.removeAll(room.id) > 0)
        return TapOutcome::Unpicked;
    // With 2 booked, 1 checked in and 1 picked, another room of the type gives TypeFull and leaves
    // the picks as they are. A type that is not booked has 0 of 0 and also ends there.
    if (gotRooms(booking, setup, picked, room.roomTypeId) < bookedRooms(booking, room.roomTypeId)) {
        picked << room.id;
        return TapOutcome::Picked;
    }
    return TapOutcome::TypeFull;
}

// The first case that fits wins, so the order is the ranking: the booking's own stay, repair,
// another guest, a holder, cleaning, free. A stay that a move ended does not count as own and
// falls through to the later cases.
CheckInTile checkInTile(const Booking &booking, const BoardData &board, const HeldRooms &held, const Room &room)
{
    if (const std::optional<RoomStay> stay = ownStayIn(booking, room.id))
        return { stay->open() ? CheckInTileCase::CheckedIn : CheckInTileCase::CheckedOut };
    if (room.underRepair)
        return { CheckInTileCase::Repair };
    // The booking's own guest is passed over here, so its room is not shown as taken by someone
    // else.
    if (const std::optional<Booking> guest = board.guestIn(room.id); guest && guest->id != booking.id)
        return { CheckInTileCase::GuestIn, guest->name };
    if (const auto holder = held.constFind(room.id); holder != held.cend())
        return { CheckInTileCase::Held, holder->name, holder->number };
    if (toCleanForCheckIn(board, room.id))
        return { CheckInTileCase::ToClean };
    return { CheckInTileCase::Free };
}

QStringList notCheckedIn(const Booking &booking, const QStringList &picked)
{
    QStringList left = picked;
    for (const RoomStay &stay : booking.checkedIn())
        left.removeAll(stay.roomId);
    return left;
}

// Ids that setup does not know are dropped, so the result can be shorter than the picks. The order
// is the floor and number part of freeForCheckIn's order, without regard to cleaning.
QStringList orderedPicks(const SetupData &setup, const QStringList &picked)
{
    QList<Room> known;
    for (const QString &id : picked)
        if (const std::optional<Room> room = setup.room(id))
            known << *room;
    std::stable_sort(known.begin(), known.end(), [&](const Room &a, const Room &b) {
        const int aFloor = floorPosition(setup, a.floorId);
        const int bFloor = floorPosition(setup, b.floorId);
        return aFloor != bFloor ? aFloor < bFloor : byNumber(a, b);
    });
    QStringList ids;
    for (const Room &room : known)
        ids << room.id;
    return ids;
}

bool mixedAc(const Booking &booking, const QString &roomTypeId)
{
    return booking.pooled(roomTypeId, false) >= 1 && booking.pooled(roomTypeId, true) >= 1;
}

// Chooses the picked rooms that go without AC, for types booked partly with and partly without it.
// `noAc` holds choices made by hand: true puts a room off at once, false puts it at the front of
// the line for AC, and rooms without an entry queue behind. The first acLeft rooms in the line
// keep AC and the rest go off, even one chosen as false if the places run out.
QSet<QString> offRooms(
    const Booking &booking, const SetupData &setup, const QStringList &picked, const QHash<QString, bool> &noAc)
{
    QSet<QString> pinned;
    for (const BookingLine &line : booking.lines)
        if (line.roomId)
            pinned.insert(*line.roomId);
    QSet<QString> off;
    for (const QString &type : bookedTypes(booking)) {
        if (!mixedAc(booking, type))
            continue;
        // Stays in rooms that a booking line names by id are not counted against the pooled AC
        // rooms.
        qint64 alreadyIn = 0;
        for (const RoomStay &stay : booking.checkedIn())
            alreadyIn += stay.roomTypeId == type && !pinned.contains(stay.roomId);
        // Held at 0 or more because it is the start index of the loop below; a negative one would
        // read before the line's first room.
        const qint64 acLeft = std::max<qint64>(0, booking.pooled(type, false) - alreadyIn);
        QList<Room> rooms;
        for (const QString &id : picked)
            if (const std::optional<Room> room = setup.room(id); room && room->roomTypeId == type)
                rooms << *room;
        rooms = sortRooms(std::move(rooms));
        QList<Room> line;
        for (const Room &room : rooms) {
            if (noAc.value(room.id, false))
                off.insert(room.id);
            else if (noAc.contains(room.id))
                line << room;
        }
        for (const Room &room : rooms)
            if (!noAc.contains(room.id))
                line << room;
        // With 2 AC rooms pooled and 1 already in, acLeft is 1. For picks 101, 102 and 103 in that
        // order, with 103 set to false by hand, the line is 103, 101, 102; 103 keeps AC and the
        // other two go off.
        for (qsizetype i = acLeft; i < line.size(); ++i)
            off.insert(line.at(i).id);
    }
    return off;
}

// Returns the first problem found, so the order decides what is reported: an amount that is both
// too high and without a mode gives OverDue.
std::optional<CheckInProblem> checkInProblem(const CheckInAsk &ask)
{
    if (ask.picked.isEmpty())
        return CheckInProblem::NoRooms;
    if (ask.timeSet) {
        // The typed time is put on today's date. One that cannot be read or lies after now is
        // refused, while exactly now is accepted.
        const std::optional<QDateTime> at = clockToday(ask.time, ask.now.date());
        if (!at || *at > ask.now)
            return CheckInProblem::BadTime;
    }
    // A negative due counts as 0, so any positive amount is then over it. An amount of 0 passes
    // this test and the next, and needs no mode.
    if (ask.amount > 0 && ask.amount > std::max(0.0, ask.due))
        return CheckInProblem::OverDue;
    if (ask.amount > 0 && ask.mode.isEmpty())
        return CheckInProblem::NoMode;
    return std::nullopt;
}

// Empty both when no time was set and when it cannot be read, and a later time than now is not
// refused here. checkInProblem tells these cases apart, so it has to be asked first.
std::optional<QString> checkInTime(const CheckInAsk &ask)
{
    if (!ask.timeSet)
        return std::nullopt;
    const std::optional<QDateTime> at = clockToday(ask.time, ask.now.date());
    return at ? std::optional(hhmm(*at)) : std::nullopt;
}
