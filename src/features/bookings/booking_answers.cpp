/*
 * Turns the JSON answers of the booking and availability calls into plain records. Each reader
 * pulls its keys through the json_fields helpers, and an exception from one of them ends the whole
 * read, so a caller gets a complete record or none. Some keys are read only for that check and
 * their values dropped.
 */
#include "booking_answers.h"

#include "core/net/json_fields.h"
#include "features/setup/setup_data/setup_dates.h"

#include <QJsonArray>

#include <algorithm>

using namespace json_fields;
using namespace Qt::StringLiterals;

BookingList BookingList::fromJson(const QJsonObject &json)
{
    BookingList list;
    const QJsonObject counts = requiredObject(json, u"counts"_s);
    list.counts = BookingCounts{requiredWholeNumber(counts, u"upcoming"_s), requiredWholeNumber(counts, u"past"_s),
                                requiredWholeNumber(counts, u"cancelled"_s)};
    list.items = requiredRecords<Booking>(json, u"items"_s);
    const QJsonObject free = requiredObject(json, u"freeByDate"_s);
    // QJsonObject iterates by sorted key, so dates written "YYYY-MM-DD" are appended in calendar
    // order.
    for (auto it = free.constBegin(); it != free.constEnd(); ++it)
        list.freeByDate.append(std::pair(it.key(), requiredWholeNumber(free, it.key())));
    return list;
}

TodayInfo TodayInfo::fromJson(const QJsonObject &json)
{
    // Parsed only for the checks; TodayInfo has no field for the date.
    ymdDate(requiredText(json, u"date"_s));
    // The values fill the struct by position. The last three are all qint64, so reordering the
    // fields in the header would still compile and swap the counts.
    return TodayInfo{requiredRecords<Booking>(json, u"arriving"_s), requiredRecords<Booking>(json, u"leaving"_s),
                     requiredWholeNumber(json, u"freeTonight"_s), requiredWholeNumber(json, u"inService"_s),
                     requiredWholeNumber(json, u"bookings"_s)};
}

TypeFree TypeFree::fromJson(const QJsonObject &json)
{
    TypeFree type{requiredText(json, u"roomTypeId"_s), requiredWholeNumber(json, u"inService"_s),
                  requiredWholeNumber(json, u"free"_s), {}};
    for (const QJsonValue &item : requiredList(json, u"heldBy"_s)) {
        const QJsonObject holder = objectOf(item, u"heldBy"_s);
        // The holder's booking number must be there, though Holder keeps only the name and the
        // rooms.
        requiredNumber(holder, u"number"_s);
        type.heldBy.append(Holder{requiredText(holder, u"name"_s), requiredWholeNumber(holder, u"rooms"_s)});
    }
    return type;
}

StayAvailability StayAvailability::fromJson(const QJsonObject &json)
{
    // The stay's times and nights are checked before the types are read; the record keeps only the
    // types.
    requiredDateTime(json, u"checkIn"_s);
    requiredDateTime(json, u"checkOut"_s);
    requiredList(json, u"nights"_s);
    textList(json, u"nights"_s); // texts, not kept
    return StayAvailability{requiredRecords<TypeFree>(json, u"types"_s)};
}

std::optional<TypeFree> StayAvailability::of(const QString &roomTypeId) const
{
    // Gives a copy of the first entry with this id, or none for a type the answer did not list.
    const auto found = std::find_if(types.cbegin(), types.cend(),
                                    [&](const TypeFree &type) { return type.roomTypeId == roomTypeId; });
    return found == types.cend() ? std::nullopt : std::optional(*found);
}

RoomHolder RoomHolder::fromJson(const QJsonObject &json)
{
    requiredText(json, u"bookingId"_s);
    return RoomHolder{requiredText(json, u"roomId"_s), requiredText(json, u"name"_s),
                      requiredWholeNumber(json, u"number"_s)};
}

Lookup Lookup::fromJson(const QJsonObject &json)
{
    return Lookup{requiredText(json, u"name"_s), requiredWholeNumber(json, u"number"_s),
                  ymdDate(requiredText(json, u"checkInDate"_s))};
}

FreeDays freeDaysFromJson(const QJsonValue &answer)
{
    FreeDays days;
    for (const QJsonValue &item : arrayOf(answer, u"days"_s)) {
        const QJsonObject day = objectOf(item, u"days"_s);
        days.insert(requiredText(day, u"date"_s), requiredWholeNumber(day, u"free"_s));
    }
    return days;
}
