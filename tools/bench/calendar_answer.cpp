/*
 * Builds a hotel's setup and its calendar as JSON from index arithmetic alone, so the same
 * arguments give the same answer. Both functions make room and type ids by the same rules, which
 * is how a booking names a room and a type that the setup lists. A calendar with nights needs at
 * least typeCount rooms, as the booked counts are taken modulo the rooms of one type.
 */
#include "calendar_answer.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

constexpr int typeCount = 4;
constexpr int bookingsPerRoom = 5;

QString ymd(const QDate &date) { return date.toString(Qt::ISODate); }

// Rooms 0, 4 and 8 are all t0. A type's own index gives its own id, so the loops over types use
// this too.
QString typeOf(int room) { return u"t%1"_s.arg(room % typeCount); }

QJsonObject bookingJson(int b, int rooms, const QDate &from, const QDate &today)
{
    // Bookings go round the rooms. With 200 rooms, b = 405 is room 5's third booking: it starts 24
    // days after `from` and stays 8 nights. Starts in a room lie 12 days apart and stays last 2 to
    // 8 nights, so they do not overlap.
    const int room = b % rooms;
    const QDate first = from.addDays((b / rooms) * 12 + room % 5);
    const int stay = 2 + b % 7;
    // A waiting booking, such as b = 9, has a null room but keeps its type.
    const bool waiting = b % 10 == 9;
    const QJsonObject run { { u"roomId"_s, waiting ? QJsonValue() : QJsonValue(u"r%1"_s.arg(room)) },
        { u"typeId"_s, typeOf(room) }, { u"first"_s, ymd(first) }, { u"nights"_s, stay }, { u"rooms"_s, 1 },
        { u"state"_s, first < today ? u"in"_s : u"booked"_s } };
    // The day of leaving is not a night held: two nights from the 1st are the 1st and 2nd, with
    // check-out on the 3rd.
    QJsonArray held;
    for (int n = 0; n < stay; ++n)
        held.append(ymd(first.addDays(n)));
    return { { u"id"_s, u"b%1"_s.arg(b) }, { u"number"_s, 1000 + b }, { u"name"_s, u"Guest %1"_s.arg(b) },
        { u"checkIn"_s, ymd(first) + u"T12:00:00"_s }, { u"checkOut"_s, ymd(first.addDays(stay)) + u"T10:00:00"_s },
        { u"nights"_s, held }, { u"lines"_s, QJsonArray { QJsonObject { { u"typeId"_s, typeOf(room) }, { u"rooms"_s, 1 } } } },
        { u"runs"_s, QJsonArray { run } } };
}

} // namespace

QJsonObject calendarSetup(int rooms)
{
    QJsonArray types;
    for (int t = 0; t < typeCount; ++t)
        types.append(QJsonObject { { u"id"_s, typeOf(t) }, { u"name"_s, u"Type %1"_s.arg(t + 1) }, { u"beds"_s, 2 },
            { u"guestsIncluded"_s, 2 }, { u"maxGuests"_s, 3 }, { u"rateNight"_s, 1500 } });
    QJsonArray list;
    for (int r = 0; r < rooms; ++r)
        list.append(QJsonObject { { u"id"_s, u"r%1"_s.arg(r) }, { u"number"_s, QString::number(101 + r) },
            { u"floorId"_s, u"f1"_s }, { u"roomTypeId"_s, typeOf(r) }, { u"underRepair"_s, r % 50 == 7 } });
    return { { u"hotel"_s, QJsonObject { { u"name"_s, u"Sagarika"_s } } },
        { u"floors"_s, QJsonArray { QJsonObject { { u"id"_s, u"f1"_s }, { u"name"_s, u"Ground"_s } } } },
        { u"roomTypes"_s, types }, { u"rooms"_s, list }, { u"seasons"_s, QJsonArray() } };
}

QJsonObject calendarAnswer(int rooms, const QDate &from, int nights, const QDate &today)
{
    QJsonArray bookings;
    for (int b = 0; b < rooms * bookingsPerRoom; ++b)
        bookings.append(bookingJson(b, rooms, from, today));
    QJsonObject inService;
    for (int t = 0; t < typeCount; ++t)
        inService.insert(typeOf(t), rooms / typeCount);
    QJsonArray perNight;
    for (int n = 0; n < nights; ++n) {
        QJsonObject booked;
        // A pattern by night and type, not a sum of the bookings. With 50 rooms a type, night 5 of
        // t2 gives 57 % 50 = 7, and the result stays below 50.
        for (int t = 0; t < typeCount; ++t)
            booked.insert(typeOf(t), (n * 7 + t * 11) % (rooms / typeCount));
        perNight.append(QJsonObject { { u"date"_s, ymd(from.addDays(n)) }, { u"booked"_s, booked }, { u"arriving"_s, 3 },
            { u"leaving"_s, 2 } });
    }
    return { { u"from"_s, ymd(from) }, { u"to"_s, ymd(from.addDays(nights - 1)) }, { u"today"_s, ymd(today) },
        { u"inService"_s, inService }, { u"nights"_s, perNight }, { u"bookings"_s, bookings } };
}
