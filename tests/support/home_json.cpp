/*
 * Builds the JSON of a small hotel setup and of one day's summary from a few parameters, so that
 * tests spell out only what they vary.
 */
#include "home_json.h"

using namespace Qt::StringLiterals;

QJsonObject setupDocJson(int rooms, bool types, const QString &hotelName)
{
    QJsonArray roomList;
    for (int i = 0; i < rooms; ++i) {
        // The lower half of the list goes to the ground floor, an odd room to the upper one: 5
        // rooms give 101 and 102, then 201 to 203. A single room is therefore 201.
        const bool upstairs = i >= rooms / 2;
        const int number = (upstairs ? 201 + i - rooms / 2 : 101 + i);
        // Only the second room, "r2", is under repair, so a document needs at least two rooms to
        // have one.
        roomList.append(QJsonObject { { u"id"_s, u"r%1"_s.arg(i + 1) }, { u"number"_s, QString::number(number) },
            { u"floorId"_s, upstairs ? u"f2"_s : u"f1"_s }, { u"roomTypeId"_s, u"t1"_s },
            { u"underRepair"_s, i == 1 } });
    }
    QJsonArray typeList;
    // Without types the rooms still name "t1", which the document then does not list.
    if (types)
        typeList.append(QJsonObject { { u"id"_s, u"t1"_s }, { u"name"_s, u"AC 2 Bed"_s }, { u"beds"_s, 2 },
            { u"guestsIncluded"_s, 2 }, { u"maxGuests"_s, 3 }, { u"rateNight"_s, 1500 } });
    return QJsonObject { { u"hotel"_s, QJsonObject { { u"name"_s, hotelName } } },
        { u"floors"_s,
            QJsonArray { QJsonObject { { u"id"_s, u"f1"_s }, { u"name"_s, u"Ground"_s } },
                QJsonObject { { u"id"_s, u"f2"_s }, { u"name"_s, u"First"_s } } } },
        { u"roomTypes"_s, typeList }, { u"rooms"_s, roomList }, { u"seasons"_s, QJsonArray() } };
}

QJsonObject todayAnswerJson(
    qint64 bookings, const QJsonArray &arriving, const QJsonArray &leaving, qint64 freeTonight, qint64 inService)
{
    return QJsonObject { { u"date"_s, u"2026-03-05"_s }, { u"arriving"_s, arriving }, { u"leaving"_s, leaving },
        { u"freeTonight"_s, freeTonight }, { u"inService"_s, inService }, { u"bookings"_s, bookings } };
}
