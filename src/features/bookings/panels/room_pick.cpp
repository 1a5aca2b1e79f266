/*
 * Keeps an ordered list of picked room ids, seeded from the booking, and changes it by single taps
 * or by a bulk fill. Both compare got() with need() for a room's type before adding, so neither
 * adds to a type that already has what the booking's lines ask for. The type of a picked id is
 * looked up in the setup at every count, so a new setup can change the counts while the list stays
 * as it was.
 */
#include "room_pick.h"

#include "core/format/room_numbers.h"

#include <algorithm>

namespace {

// Where rooms of a floor the setup does not list are taken from: after every known floor.
constexpr int unknownFloorPlace = 99;

} // namespace

RoomPick::RoomPick(Booking booking, SetupData setup)
    : booking(std::move(booking))
    , setup(std::move(setup))
{
    // The plain name `booking` is the parameter, already moved from, so the member is read through
    // this->.
    for (const BookedRoom &room : this->booking.rooms)
        if (!pick.contains(room.id))
            pick.append(room.id);
}

qint64 RoomPick::need(const QString &roomTypeId) const
{
    qint64 rooms = 0;
    for (const BookingLine &line : booking.lines)
        if (line.roomTypeId == roomTypeId)
            rooms += line.rooms;
    return rooms;
}

qint64 RoomPick::got(const QString &roomTypeId) const
{
    return std::count_if(pick.cbegin(), pick.cend(), [&](const QString &id) { return typeOfRoom(id) == roomTypeId; });
}

QStringList RoomPick::types() const
{
    QStringList ids;
    for (const BookingLine &line : booking.lines)
        if (!ids.contains(line.roomTypeId))
            ids.append(line.roomTypeId);
    return ids;
}

bool RoomPick::bookedType(const QString &roomTypeId) const
{
    return std::any_of(booking.lines.cbegin(), booking.lines.cend(),
        [&](const BookingLine &line) { return line.roomTypeId == roomTypeId; });
}

bool RoomPick::tap(const Room &room)
{
    if (pick.removeOne(room.id))
        return true;
    // A type that no line books needs 0, so 0 >= 0 refuses its rooms too.
    if (got(room.roomTypeId) >= need(room.roomTypeId))
        return false;
    pick.append(room.id);
    return true;
}

void RoomPick::fill(const QSet<QString> &held)
{
    // need() sums all lines of a type: with lines of 2 and 1 rooms, the first pass already aims
    // for 3, and the second line of that type finds nothing to add.
    for (const BookingLine &line : booking.lines) {
        const QString &type = line.roomTypeId;
        qint64 count = got(type);
        QList<Room> free;
        for (const Room &room : setup.rooms())
            if (room.roomTypeId == type && !room.underRepair && !pick.contains(room.id) && !held.contains(room.id))
                free.append(room);
        std::sort(free.begin(), free.end(), [this](const Room &a, const Room &b) {
            const int floorA = floorPlace(a.floorId);
            const int floorB = floorPlace(b.floorId);
            return floorA != floorB ? floorA < floorB : compareRoomNumbers(a.number, b.number) < 0;
        });
        for (const Room &room : free) {
            if (count >= need(type))
                break;
            pick.append(room.id);
            ++count;
        }
    }
}

QString RoomPick::typeOfRoom(const QString &roomId) const
{
    const std::optional<Room> room = setup.room(roomId);
    return room ? room->roomTypeId : QString();
}

int RoomPick::floorPlace(const QString &floorId) const
{
    const QList<Floor> &floors = setup.floors();
    for (int i = 0; i < floors.size(); ++i)
        if (floors[i].id == floorId)
            return i;
    return unknownFloorPlace;
}
