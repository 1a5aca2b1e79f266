/*
 * Builds the setup, bookings and board of one hotel from a single table of rooms. setup() and
 * board() walk that table and booking() looks room types up in it, so number, floor and type agree
 * between the answers. booking() and board() start from the general JSON of the booking helpers
 * and replace the keys this scene fixes; guestBooking() in turn adapts booking(). A test ties the
 * pieces together by using the same room and booking ids throughout.
 */
#include "check_in_scene.h"

#include "booking_json.h"

using namespace Qt::StringLiterals;

namespace CheckInScene {

namespace {

struct SceneRoom {
    QString number;
    QString floorId;
    QString typeId;
};

// A room added here appears in setup() and on each board at once; its floor and type ids need
// entries in setup() to be known there.
const QList<SceneRoom> sceneRooms { { u"101"_s, u"fG"_s, u"dlx"_s }, { u"102"_s, u"fG"_s, u"dlx"_s },
    { u"103"_s, u"fG"_s, u"std"_s }, { u"104"_s, u"fG"_s, u"std"_s }, { u"201"_s, u"f1"_s, u"dlx"_s },
    { u"202"_s, u"f1"_s, u"dlx"_s }, { u"203"_s, u"f1"_s, u"std"_s }, { u"301"_s, u"fX"_s, u"dlx"_s } };

SceneRoom sceneRoom(const QString &roomId)
{
    // An id outside the table gives a room with empty fields, so a mistyped id shows up as an
    // empty roomTypeId in the JSON and not as a failure here.
    for (const SceneRoom &room : sceneRooms)
        if (u"r"_s + room.number == roomId)
            return room;
    return {};
}

QJsonObject roomType(const QString &id, const QString &name)
{
    return { { u"id"_s, id }, { u"name"_s, name }, { u"beds"_s, 2 }, { u"ac"_s, true }, { u"guestsIncluded"_s, 2 },
        { u"maxGuests"_s, 3 }, { u"rateNight"_s, 2000 }, { u"rateNightNoAc"_s, 1500 } };
}

} // namespace

QJsonObject setup(const QStringList &paymentModes)
{
    QJsonArray rooms;
    for (const SceneRoom &room : sceneRooms)
        rooms.append(QJsonObject { { u"id"_s, u"r"_s + room.number }, { u"number"_s, room.number },
            { u"floorId"_s, room.floorId }, { u"roomTypeId"_s, room.typeId }, { u"underRepair"_s, room.number == u"104"_s } });
    return { { u"hotel"_s,
                 QJsonObject { { u"name"_s, u"Sagarika"_s }, { u"checkInTime"_s, u"12:00"_s },
                     { u"paymentModes"_s, QJsonArray::fromStringList(paymentModes) } } },
        { u"floors"_s,
            QJsonArray { QJsonObject { { u"id"_s, u"fG"_s }, { u"name"_s, u"Ground"_s } },
                QJsonObject { { u"id"_s, u"f1"_s }, { u"name"_s, u"First"_s } } } },
        { u"roomTypes"_s, QJsonArray { roomType(u"dlx"_s, u"Deluxe"_s), roomType(u"std"_s, u"Standard"_s) } },
        { u"rooms"_s, rooms }, { u"seasons"_s, QJsonArray() } };
}

QJsonObject booking(
    const QList<Line> &lines, const QStringList &given, const QList<Stay> &stays, double total, double paid, const QString &id)
{
    QJsonArray lineJson;
    for (const Line &line : lines)
        lineJson.append(bookingLineJson(line.typeId, line.rooms, {}, line.noAc, line.pinnedRoomId));
    QJsonObject json = bookingJson(lineJson, id);
    json.insert(u"number"_s, 7);
    json.insert(u"name"_s, u"Rina Das"_s);
    // The two dates and the length are written separately and have to agree: 5 to 7 March is 2
    // nights.
    json.insert(u"checkIn"_s, u"2026-03-05T12:00:00"_s);
    json.insert(u"checkOut"_s, u"2026-03-07T11:00:00"_s);
    json.insert(u"length"_s, 2);
    json.insert(u"money"_s, bookingMoneyJson(total, paid));
    QJsonArray givenJson;
    // mid(1) takes the "r" off again, so r201 is given as number 201.
    for (const QString &roomId : given)
        givenJson.append(QJsonObject { { u"id"_s, roomId }, { u"number"_s, roomId.mid(1) },
            { u"roomTypeId"_s, sceneRoom(roomId).typeId } });
    json.insert(u"rooms"_s, givenJson);
    QJsonArray stayJson;
    for (const Stay &stay : stays) {
        QJsonObject entry { { u"id"_s, u"s-"_s + stay.roomId }, { u"roomId"_s, stay.roomId },
            { u"number"_s, stay.roomId.mid(1) }, { u"roomTypeId"_s, sceneRoom(stay.roomId).typeId },
            { u"in"_s, u"2026-03-05T08:00:00"_s }, { u"inBy"_s, u"Papiya Sen"_s } };
        // A move ends the stay too, so moved alone is enough to get a leaving time, and it adds
        // the reason. With out alone there is a time and no reason; with neither, the guest is
        // still in the room.
        if (stay.out || stay.moved)
            entry.insert(u"out"_s, u"2026-03-05T09:00:00"_s);
        if (stay.moved)
            entry.insert(u"outReason"_s, u"moved"_s);
        stayJson.append(entry);
    }
    json.insert(u"stays"_s, stayJson);
    return json;
}

QJsonObject board(const QList<BoardRoom> &rooms, const QJsonArray &bookings, bool cleanOn)
{
    QJsonArray roomJson;
    for (const SceneRoom &scene : sceneRooms) {
        const QString id = u"r"_s + scene.number;
        // Starts as a free room and is replaced by the test's entry if there is one. The search
        // does not stop at a match, so the last of two entries for a room counts, and an entry for
        // an unknown id has no effect.
        BoardRoom shown { id };
        for (const BoardRoom &room : rooms)
            if (room.id == id)
                shown = room;
        // Room 104 is on repair whatever state the test lists, to match its underRepair flag in
        // setup().
        QJsonObject json = boardRoomJson(id, scene.number == u"104"_s ? u"repair"_s : shown.state, shown.bookingId);
        json.insert(u"number"_s, scene.number);
        json.insert(u"floorId"_s, scene.floorId);
        json.insert(u"roomTypeId"_s, scene.typeId);
        // Applied last, so dirty overrides the state set above, even the repair of 104. The 09:05
        // falls five minutes after the 09:00 at which booking() ends a stay.
        if (shown.dirty) {
            json.insert(u"state"_s, u"clean"_s);
            json.insert(u"cleanSince"_s, u"2026-03-05T09:05:00"_s);
        }
        roomJson.append(json);
    }
    QJsonObject json = boardJson(roomJson, bookings);
    json.insert(u"cleanOn"_s, cleanOn);
    return json;
}

QJsonObject guestBooking(const QString &id, const QString &name, const QString &roomId)
{
    // One line of one room in the room's own type, that room given, and one stay in it without a
    // leaving time, so the guest is already checked in, with 1000 of 6000 paid.
    QJsonObject json = booking({ { sceneRoom(roomId).typeId } }, { roomId }, { { roomId } }, 6000, 1000, id);
    json.insert(u"name"_s, name);
    // Replaces the 7 that booking() writes, so this guest's booking does not carry the same number
    // as b7.
    json.insert(u"number"_s, 3);
    return json;
}

} // namespace CheckInScene
