/*
 * Makes the JSON for a room board of a chosen size: boardAnswer gives the rooms with their states,
 * boardSetup the floors and the one room type. Both work out floor ids from 50 rooms a floor, so
 * they fit together when called with the same number of rooms.
 */
#include "board_answer.h"

#include "booking_json.h"

#include <QJsonArray>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {
constexpr int roomsPerFloor = 50;
// One room in twenty is a guest past the check-out time, its dot pulsing.
constexpr int lateEvery = 20;
} // namespace

QJsonObject boardAnswer(int rooms)
{
    static const QStringList states { u"free"_s, u"arriving"_s, u"staying"_s, u"clean"_s, u"repair"_s };
    QJsonArray list;
    for (int n = 0; n < rooms; ++n) {
        // Room 19 and each twentieth after it would be in repair by its turn, and is late instead.
        const QString state = n % lateEvery == lateEvery - 1 ? u"late"_s : states[n % states.size()];
        QJsonObject room = boardRoomJson(u"r%1"_s.arg(n), state, state == u"staying"_s || state == u"arriving"_s ? u"b1"_s : QString());
        room.insert(u"number"_s, QString::number(101 + n));
        room.insert(u"floorId"_s, u"f%1"_s.arg(n / roomsPerFloor));
        list.append(room);
    }
    return boardJson(list);
}

QJsonObject boardSetup(int rooms)
{
    QJsonArray floors;
    // A part-filled floor counts: 120 rooms give f0, f1 and f2, and no rooms give no floors.
    for (int f = 0; f * roomsPerFloor < rooms; ++f)
        floors.append(QJsonObject { { u"id"_s, u"f%1"_s.arg(f) }, { u"name"_s, u"Floor %1"_s.arg(f + 1) } });
    const QJsonArray types { QJsonObject { { u"id"_s, u"t1"_s }, { u"name"_s, u"AC 2 Bed"_s }, { u"beds"_s, 2 },
        { u"guestsIncluded"_s, 2 }, { u"maxGuests"_s, 3 }, { u"rateNight"_s, 1500 } } };
    return { { u"hotel"_s, QJsonObject { { u"name"_s, u"Sagarika"_s } } }, { u"floors"_s, floors },
        { u"roomTypes"_s, types }, { u"rooms"_s, QJsonArray() }, { u"seasons"_s, QJsonArray() } };
}
