/*
 * Builds bookings and boards from defaults, with arguments for the parts tests vary most. Amounts
 * and counts are fixed or passed in, not worked out from the lines or rooms.
 */
#include "booking_json.h"

using namespace Qt::StringLiterals;

// The total also fills "roomAmount" because the extras are 0; a test that adds an extra must raise
// the total itself.
QJsonObject bookingMoneyJson(double total, double paid)
{
    return QJsonObject{{u"rooms"_s, 2},       {u"guestsIncluded"_s, 4}, {u"maxGuests"_s, 6},
                       {u"extraAdults"_s, 0}, {u"roomAmount"_s, total}, {u"extraAmount"_s, 0},
                       {u"childAmount"_s, 0}, {u"total"_s, total},      {u"paid"_s, paid}};
}

// An empty room id leaves the key out rather than writing an empty text. The amount stays 4,500
// for any number of rooms.
QJsonObject bookingLineJson(const QString &typeId, double rooms, const QJsonArray &parts, bool noAc, const QString &roomId)
{
    QJsonObject line{{u"roomTypeId"_s, typeId}, {u"roomTypeName"_s, typeId}, {u"rooms"_s, rooms},
                     {u"rate"_s, 1500},         {u"parts"_s, parts},          {u"noAc"_s, noAc},
                     {u"guestsIncluded"_s, 2},  {u"maxGuests"_s, 3},          {u"amount"_s, 4500}};
    if (!roomId.isEmpty())
        line.insert(u"roomId"_s, roomId);
    return line;
}

// The length of 4 is the nights from 3 to 7 March, so change it with the dates.
QJsonObject bookingJson(const QJsonArray &lines, const QString &id)
{
    return QJsonObject{{u"id"_s, id},
                       {u"number"_s, 12},
                       {u"status"_s, u"booked"_s},
                       {u"name"_s, u"Asha Roy"_s},
                       {u"mobile"_s, u"9876543210"_s},
                       {u"kind"_s, u"night"_s},
                       {u"checkIn"_s, u"2026-03-03T14:00:00"_s},
                       {u"checkOut"_s, u"2026-03-07T11:00:00"_s},
                       {u"length"_s, 4},
                       {u"adults"_s, 2},
                       {u"lines"_s, lines},
                       {u"money"_s, bookingMoneyJson()},
                       {u"bookedAt"_s, u"2026-02-20T10:15:00"_s}};
}

QJsonObject boardRoomJson(const QString &id, const QString &state, const QString &bookingId)
{
    QJsonObject room{{u"id"_s, id}, {u"number"_s, id}, {u"floorId"_s, u"f1"_s}, {u"roomTypeId"_s, u"t1"_s}, {u"state"_s, state}};
    if (!bookingId.isEmpty())
        room.insert(u"bookingId"_s, bookingId);
    return room;
}

// "freeTonight" and "inService" stay 3 and 10 whatever rooms are passed.
QJsonObject boardJson(const QJsonArray &rooms, const QJsonArray &bookings, const QJsonArray &arriving)
{
    return QJsonObject{{u"now"_s, u"2026-03-05T10:00:00"_s}, {u"today"_s, u"2026-03-05"_s},
                       {u"rooms"_s, rooms},                 {u"bookings"_s, bookings},
                       {u"arriving"_s, arriving},           {u"leaving"_s, QJsonArray()},
                       {u"types"_s, QJsonArray()},          {u"freeTonight"_s, 3},
                       {u"inService"_s, 10}};
}
