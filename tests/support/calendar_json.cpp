/*
 * Builds the JSON of a hotel setup, of calendar answers and of single bookings.
 * calendarRangeJson() makes one night per date and wraps them with calendarJson(), while
 * calDaysJson() sums the same map of booked rooms into day totals, so both kinds of answer agree
 * on what is taken. No state is kept between calls, but the type ids and room counts are written
 * out in several functions and have to change together.
 */
#include "calendar_json.h"

#include <algorithm>


using namespace Qt::StringLiterals;

QJsonObject calSetupJson()
{
    const auto type = [](const QString &id, const QString &name, double rate, bool ac) {
        return QJsonObject { { u"id"_s, id }, { u"name"_s, name }, { u"beds"_s, 2 }, { u"ac"_s, ac },
            { u"guestsIncluded"_s, 2 }, { u"maxGuests"_s, 3 }, { u"rateNight"_s, rate } };
    };
    QJsonArray rooms;
    // Rooms r1 to r4 are 101 to 104 of t1, and r5 and r6 are 105 and 106 of t2. That split is the
    // 4 and 2 in service in calendarJson() and the default total of 6 in calDaysJson().
    for (int i = 0; i < 6; ++i)
        rooms.append(QJsonObject { { u"id"_s, u"r%1"_s.arg(i + 1) }, { u"number"_s, QString::number(101 + i) },
            { u"floorId"_s, u"f1"_s }, { u"roomTypeId"_s, i < 4 ? u"t1"_s : u"t2"_s } });
    // Winter has no rates key at all and Christmas prices only t1, so readers meet both a season
    // without rates and a type that its season leaves out.
    const QJsonObject winter { { u"id"_s, u"s2"_s }, { u"name"_s, u"Winter"_s }, { u"firstNight"_s, u"2027-01-10"_s },
        { u"lastNight"_s, u"2027-01-20"_s } };
    const QJsonObject christmas { { u"id"_s, u"s1"_s }, { u"name"_s, u"Christmas"_s },
        { u"firstNight"_s, u"2026-12-24"_s }, { u"lastNight"_s, u"2026-12-31"_s },
        { u"rates"_s, QJsonArray { QJsonObject { { u"roomTypeId"_s, u"t1"_s }, { u"rateNight"_s, 3200 } } } } };
    // The first phone is nothing but spaces, so a reader that simply takes the first entry shows a
    // blank.
    return QJsonObject {
        { u"hotel"_s,
            QJsonObject { { u"name"_s, u"Sagarika"_s }, { u"town"_s, u"Digha"_s },
                { u"phones"_s, QJsonArray { u"  "_s, u"98300 12345"_s } } } },
        { u"floors"_s, QJsonArray { QJsonObject { { u"id"_s, u"f1"_s }, { u"name"_s, u"Ground"_s } } } },
        { u"roomTypes"_s,
            QJsonArray { type(u"t1"_s, u"AC Double"_s, 2500, true), type(u"t2"_s, u"Non-AC Single"_s, 1200, false) } },
        { u"rooms"_s, rooms }, { u"seasons"_s, QJsonArray { winter, christmas } }
    };
}

QJsonObject calNightJson(const QDate &date, qint64 bookedT1, qint64 bookedT2)
{
    return { { u"date"_s, date.toString(Qt::ISODate) },
        { u"booked"_s, QJsonObject { { u"t1"_s, double(bookedT1) }, { u"t2"_s, double(bookedT2) } } },
        { u"arriving"_s, 0 }, { u"leaving"_s, 0 } };
}

QJsonObject calendarJson(const QDate &from, const QDate &to, const QJsonArray &nights, const QJsonArray &bookings)
{
    return { { u"from"_s, from.toString(Qt::ISODate) }, { u"to"_s, to.toString(Qt::ISODate) }, { u"today"_s, u"2026-12-15"_s },
        { u"inService"_s, QJsonObject { { u"t1"_s, 4 }, { u"t2"_s, 2 } } }, { u"nights"_s, nights },
        { u"bookings"_s, bookings } };
}

QJsonObject calendarRangeJson(const QDate &from, const QDate &to, const QMap<QDate, std::pair<qint64, qint64>> &booked)
{
    QJsonArray nights;
    // Both ends count: 1 to 3 December gives three nights, and a range that ends before it starts
    // gives an empty list.
    for (QDate date = from; date <= to; date = date.addDays(1)) {
        // A date absent from the map counts as no rooms booked, so tests list only the nights that
        // matter.
        const std::pair<qint64, qint64> counts = booked.value(date, { 0, 0 });
        nights.append(calNightJson(date, counts.first, counts.second));
    }
    return calendarJson(from, to, nights);
}

QJsonObject calDaysJson(const QDate &from, const QDate &to, const QMap<QDate, std::pair<qint64, qint64>> &booked, qint64 inService)
{
    QJsonArray nights;
    for (QDate date = from; date <= to; date = date.addDays(1)) {
        const std::pair<qint64, qint64> counts = booked.value(date, { 0, 0 });
        const qint64 taken = counts.first + counts.second;
        // Free rooms stop at zero when a night is overbooked: with 6 in service and 5 + 2 booked,
        // booked is 7 and free is 0, not -1.
        nights.append(QJsonObject { { u"date"_s, date.toString(Qt::ISODate) }, { u"booked"_s, double(taken) },
            { u"free"_s, double(std::max<qint64>(0, inService - taken)) } });
    }
    return { { u"from"_s, from.toString(Qt::ISODate) }, { u"to"_s, to.toString(Qt::ISODate) }, { u"today"_s, u"2026-12-15"_s },
        { u"inService"_s, double(inService) }, { u"nights"_s, nights } };
}

QJsonObject calBookingJson(qint64 number, const QString &name, const QDate &first, int nights,
    const std::optional<QString> &roomId, qint64 rooms, const QString &state)
{
    QJsonArray held;
    // Lists the nights slept, without the day of leaving: 3 nights from 15 December are the 15th,
    // 16th and 17th, with check-out on the 18th at 10:00.
    for (int n = 0; n < nights; ++n)
        held.append(first.addDays(n).toString(Qt::ISODate));
    // Without a room the roomId key is still written, as JSON null, so the run keeps its shape and
    // only the value tells that it waits for a number.
    const QJsonObject run { { u"roomId"_s, roomId ? QJsonValue(*roomId) : QJsonValue() }, { u"typeId"_s, u"t1"_s },
        { u"first"_s, first.toString(Qt::ISODate) }, { u"nights"_s, nights }, { u"rooms"_s, double(rooms) },
        { u"state"_s, state } };
    // The id follows from the number, so number 5 is b5 and two bookings in one answer need
    // different numbers. Rooms still to check in are all of them in state "booked" and 0 in other
    // states.
    return { { u"id"_s, u"b%1"_s.arg(number) }, { u"number"_s, double(number) }, { u"name"_s, name },
        { u"checkIn"_s, first.toString(Qt::ISODate) + u"T12:00:00"_s },
        { u"checkOut"_s, first.addDays(nights).toString(Qt::ISODate) + u"T10:00:00"_s }, { u"nights"_s, held },
        { u"lines"_s, QJsonArray { QJsonObject { { u"typeId"_s, u"t1"_s }, { u"rooms"_s, double(rooms) }, { u"noAc"_s, false } } } },
        { u"runs"_s, QJsonArray { run } }, { u"toCheckIn"_s, state == u"booked"_s ? double(rooms) : 0.0 } };
}
