/*
 * Puts together a whole board and its matching setup from the plain builders of booking_json.h,
 * replacing the defaults that matter here. Rooms, bookings and the arriving and leaving lists
 * refer to each other by id only, so an id changed in one place must be changed in the others.
 * Room ids are the letter "r" before the room number, and both booking() and setup() rely on that.
 * All times are set around the board's "now" of 10:00 on 5 March 2026.
 */
#include "board_fixture.h"

#include "booking_json.h"

using namespace Qt::StringLiterals;

namespace BoardFixture {

QJsonObject booking(const QString &id, qint64 number, const QString &name, const QString &checkIn,
    const QString &checkOut, const QStringList &rooms, const QStringList &inRooms, double paid)
{
    // A booking with no rooms given still asks for one, so "bN" gets a line of 1 and "bA", with
    // two rooms, a line of 2. Keys not replaced below keep the defaults of bookingJson(), such as
    // a length of 4 whatever the dates.
    QJsonObject json = bookingJson({ bookingLineJson(u"t1"_s, std::max<qsizetype>(1, rooms.size())) }, id);
    json.insert(u"number"_s, number);
    json.insert(u"name"_s, name);
    json.insert(u"checkIn"_s, checkIn);
    json.insert(u"checkOut"_s, checkOut);
    // The total is 6,000 for every booking: the default 1,000 paid leaves 5,000 due, and "bL" with
    // 6,000 paid owes nothing.
    json.insert(u"money"_s, bookingMoneyJson(6000, paid));
    QJsonArray given;
    // Cutting off the first letter turns "r102" into number "102", so an id needs exactly one
    // letter in front.
    for (const QString &roomId : rooms)
        given.append(QJsonObject { { u"id"_s, roomId }, { u"number"_s, roomId.mid(1) }, { u"roomTypeId"_s, u"t1"_s } });
    json.insert(u"rooms"_s, given);
    QJsonArray stays;
    for (const QString &roomId : inRooms)
        stays.append(QJsonObject { { u"id"_s, u"s-"_s + roomId }, { u"roomId"_s, roomId }, { u"number"_s, roomId.mid(1) },
            { u"roomTypeId"_s, u"t1"_s }, { u"in"_s, checkIn }, { u"inBy"_s, u"Papiya Sen"_s } });
    json.insert(u"stays"_s, stays);
    return json;
}

QJsonObject room(const QString &id, const QString &number, const QString &floor, const QString &state,
    const QString &bookingId)
{
    // boardRoomJson() uses the id as the number and puts the room on "f1"; both are replaced here.
    QJsonObject json = boardRoomJson(id, state, bookingId);
    json.insert(u"number"_s, number);
    json.insert(u"floorId"_s, floor);
    return json;
}

QJsonObject board()
{
    // "bA" is given r103 while "bS" is in it until 7 March, which is what makes that room not
    // ready. "bL" is due out at 11:00, still ahead, and "bT" was due out at 9:50, already past.
    const QJsonArray bookings {
        booking(u"bA"_s, 31, u"Rina Das"_s, u"2026-03-05T14:00:00"_s, u"2026-03-07T11:00:00"_s, { u"r102"_s, u"r103"_s }),
        booking(u"bN"_s, 32, u"Amit Pal"_s, u"2026-03-05T13:00:00"_s, u"2026-03-06T11:00:00"_s),
        booking(u"bS"_s, 21, u"Asha Roy"_s, u"2026-03-03T14:00:00"_s, u"2026-03-07T11:00:00"_s, { u"r103"_s },
            { u"r103"_s }),
        booking(u"bL"_s, 22, u"Sunil Ghosh"_s, u"2026-03-04T12:00:00"_s, u"2026-03-05T11:00:00"_s, { u"r104"_s },
            { u"r104"_s }, 6000),
        booking(u"bT"_s, 23, u"Mitali Sen"_s, u"2026-03-03T12:00:00"_s, u"2026-03-05T09:50:00"_s, { u"r201"_s },
            { u"r201"_s }),
    };
    // The next guest comes on 6 March, so a walk-in can have the room for one night. Booking "bX"
    // is not among the board's bookings; its name and number stand only here.
    QJsonObject free = room(u"r101"_s, u"101"_s, u"f1"_s, u"free"_s);
    free.insert(u"walkInNights"_s, 1);
    free.insert(u"next"_s, QJsonObject { { u"bookingId"_s, u"bX"_s }, { u"number"_s, 40 }, { u"name"_s, u"Dipa Roy"_s },
                               { u"checkInDate"_s, u"2026-03-06"_s } });
    QJsonObject staying = room(u"r103"_s, u"103"_s, u"f1"_s, u"staying"_s, u"bS"_s);
    staying.insert(u"idDue"_s, true);
    staying.insert(u"acOff"_s, true);
    QJsonObject clean = room(u"r202"_s, u"202"_s, u"f2"_s, u"clean"_s);
    clean.insert(u"cleanSince"_s, u"2026-03-05T09:05:00"_s);
    clean.insert(u"leftBy"_s, u"Papiya Sen"_s);
    clean.insert(u"heldTonight"_s, QJsonObject { { u"bookingId"_s, u"bN"_s }, { u"number"_s, 32 },
                                       { u"name"_s, u"Amit Pal"_s }, { u"checkInDate"_s, u"2026-03-05"_s } });
    const QJsonArray rooms { free, room(u"r102"_s, u"102"_s, u"f1"_s, u"arriving"_s, u"bA"_s), staying,
        room(u"r104"_s, u"104"_s, u"f1"_s, u"staying"_s, u"bL"_s), room(u"r201"_s, u"201"_s, u"f2"_s, u"staying"_s, u"bT"_s),
        clean, room(u"r203"_s, u"203"_s, u"f2"_s, u"repair"_s), room(u"r301"_s, u"301"_s, u"f9"_s, u"free"_s) };
    // "bS" is in neither list, as it neither arrives nor leaves today.
    QJsonObject json = boardJson(rooms, bookings, { u"bA"_s, u"bN"_s });
    json.insert(u"leaving"_s, QJsonArray { u"bL"_s, u"bT"_s });
    // Eight rooms less 203 under repair make 7 in service. The board-wide counts of boardJson(),
    // 10 and 3, stay as they are and do not agree with this type's.
    json.insert(u"types"_s, QJsonArray { QJsonObject { { u"roomTypeId"_s, u"t1"_s }, { u"inService"_s, 7 }, { u"freeTonight"_s, 2 } } });
    return json;
}

QJsonObject setup()
{
    QJsonArray rooms;
    // The floor comes from the first digit, "1" for f1 and anything else for f2. Room 301 is left
    // out on purpose of the board: added here, it would land on f2.
    for (const QString &number : { u"101"_s, u"102"_s, u"103"_s, u"104"_s, u"201"_s, u"202"_s, u"203"_s })
        rooms.append(QJsonObject { { u"id"_s, u"r"_s + number }, { u"number"_s, number },
            { u"floorId"_s, number.startsWith(u'1') ? u"f1"_s : u"f2"_s }, { u"roomTypeId"_s, u"t1"_s },
            { u"underRepair"_s, number == u"203"_s } });
    // The rate and guest limits repeat those that bookingLineJson() writes, so bookings and setup
    // agree.
    const QJsonArray types { QJsonObject { { u"id"_s, u"t1"_s }, { u"name"_s, u"AC 2 Bed"_s }, { u"beds"_s, 2 },
        { u"ac"_s, true }, { u"guestsIncluded"_s, 2 }, { u"maxGuests"_s, 3 }, { u"rateNight"_s, 1500 } } };
    return QJsonObject { { u"hotel"_s, QJsonObject { { u"name"_s, u"Sagarika"_s } } },
        { u"floors"_s,
            QJsonArray { QJsonObject { { u"id"_s, u"f1"_s }, { u"name"_s, u"Ground"_s } },
                QJsonObject { { u"id"_s, u"f2"_s }, { u"name"_s, u"First"_s } } } },
        { u"roomTypes"_s, types }, { u"rooms"_s, rooms }, { u"seasons"_s, QJsonArray() } };
}

} // namespace BoardFixture
