/*
 * Turns a short SetupSample into the nested setup document, filling the fields a test does not
 * choose with constants.
 */
#include "setup_json.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

QJsonObject setupSampleJson(const SetupSample &sample)
{
    QJsonArray floors;
    for (const auto &[id, name] : sample.floors)
        floors.append(QJsonObject { { u"id"_s, id }, { u"name"_s, name } });
    QJsonArray types;
    for (const QString &id : sample.types)
        types.append(QJsonObject { { u"id"_s, id }, { u"name"_s, u"Type "_s + id }, { u"beds"_s, 2 }, { u"ac"_s, true },
            { u"guestsIncluded"_s, 2 }, { u"maxGuests"_s, 3 }, { u"rateNight"_s, 1800 } });
    QJsonArray rooms;
    // Rooms are written flat, each pointing to its floor by id, and all take the first room type;
    // value(0) keeps an empty list of types from being read out of range.
    for (const auto &[floorId, numbers] : sample.rooms)
        for (const QString &number : numbers)
            rooms.append(QJsonObject { { u"id"_s, u"r-"_s + number }, { u"number"_s, number }, { u"floorId"_s, floorId },
                { u"roomTypeId"_s, sample.types.value(0) }, { u"underRepair"_s, sample.underRepair.contains(number) } });
    return { { u"hotel"_s, QJsonObject { { u"name"_s, u"Sagarika"_s } } }, { u"floors"_s, floors }, { u"roomTypes"_s, types },
        { u"rooms"_s, rooms }, { u"seasons"_s, QJsonArray() } };
}

// Both ends are included: 101 to 104 gives four numbers, and a first above last gives an empty
// list.
QStringList numbersBetween(int first, int last)
{
    QStringList numbers;
    for (int n = first; n <= last; ++n)
        numbers << QString::number(n);
    return numbers;
}
