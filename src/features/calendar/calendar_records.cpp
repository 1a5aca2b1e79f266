/*
 * Reads the calendar's JSON answers into records and works out each night's figures from them.
 * CalendarData::fromJson builds nights and bookings through the records' own fromJson, and an
 * exception from a field reader passes up through all of them, so the caller gets a whole answer
 * or none. Nights are keyed by the text ymdOf gives, and the lookups make the same text from their
 * date. CalendarData computes free rooms from rooms in service less rooms booked, while CalDays
 * hands out the free figure the answer sent.
 */
#include "calendar_records.h"

#include "core/net/json_fields.h"
#include "features/setup/setup_data/setup_dates.h"

#include <QJsonArray>

#include <algorithm>

using namespace json_fields;
using namespace Qt::StringLiterals;

namespace {

QDate dateAt(const QJsonObject &json, const QString &key) { return ymdDate(requiredText(json, key)); }

TypeCounts countsAt(const QJsonObject &json, const QString &key)
{
    const QJsonObject counts = requiredObject(json, key);
    TypeCounts read;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        read.insert(it.key(), requiredWholeNumber(counts, it.key()));
    return read;
}

QList<QDate> datesAt(const QJsonObject &json, const QString &key)
{
    QList<QDate> dates;
    for (const QJsonValue &item : requiredList(json, key)) {
        // QJsonValue::toString gives an empty text for a number or null, so the kind is tested
        // first and the error can name the key.
        if (!item.isString())
            throw std::invalid_argument(QStringLiteral("\"%1\" must hold dates").arg(key).toStdString());
        dates.append(ymdDate(item.toString()));
    }
    return dates;
}

// A type missing from either table counts as 0 there. With 5 in service and 7 booked the
// difference is -2 and the result 0; the upper bound keeps sums over types far from overflow.
qint64 freeOf(const TypeCounts &inService, const TypeCounts &booked, const QString &typeId)
{
    return std::clamp(inService.value(typeId) - booked.value(typeId), qint64(0), mostFreeRooms);
}

} // namespace

CalNight CalNight::fromJson(const QJsonObject &json)
{
    return { dateAt(json, u"date"_s), countsAt(json, u"booked"_s), requiredWholeNumber(json, u"arriving"_s),
        requiredWholeNumber(json, u"leaving"_s) };
}

CalLine CalLine::fromJson(const QJsonObject &json)
{
    return { requiredText(json, u"typeId"_s), requiredWholeNumber(json, u"rooms"_s), strictFlag(json, u"noAc"_s) };
}

CalRun CalRun::fromJson(const QJsonObject &json)
{
    return { optionalText(json, u"roomId"_s), requiredText(json, u"typeId"_s), dateAt(json, u"first"_s),
        requiredWholeNumber(json, u"nights"_s), requiredWholeNumber(json, u"rooms"_s), requiredText(json, u"state"_s) };
}

// The first night counts, hence the -1: a run from 10 March of 3 nights covers 10, 11 and 12
// March. A run of 0 nights covers nothing, as its last night falls before its first.
bool CalRun::covers(const QDate &date) const { return date >= first && date <= first.addDays(nights - 1); }

CalBooking CalBooking::fromJson(const QJsonObject &json)
{
    CalBooking booking;
    booking.id = requiredText(json, u"id"_s);
    booking.number = requiredWholeNumber(json, u"number"_s);
    booking.name = requiredText(json, u"name"_s);
    booking.mobile = textOr(json, u"mobile"_s);
    // An answer without a kind is read as a night stay, the same default the struct has.
    booking.kind = textOr(json, u"kind"_s, u"night"_s);
    booking.checkIn = requiredDateTime(json, u"checkIn"_s);
    booking.checkOut = requiredDateTime(json, u"checkOut"_s);
    booking.nights = datesAt(json, u"nights"_s);
    booking.lines = requiredRecords<CalLine>(json, u"lines"_s);
    booking.runs = requiredRecords<CalRun>(json, u"runs"_s);
    booking.toCheckIn = wholeNumberOr(json, u"toCheckIn"_s, 0);
    return booking;
}

bool CalBooking::holds(const QDate &date) const { return nights.contains(date); }

// Counts only runs without a room id; roomsOn takes the runs that have one, so no run is in both.
qint64 CalBooking::waitingOn(const QDate &date) const
{
    qint64 rooms = 0;
    for (const CalRun &run : runs)
        if (!run.roomId && run.covers(date))
            rooms += run.rooms;
    return rooms;
}

QStringList CalBooking::roomsOn(const QDate &date) const
{
    QStringList ids;
    // Each matching run adds one id whatever its room count says, and an id is repeated if two of
    // its runs cover the night.
    for (const CalRun &run : runs)
        if (run.roomId && run.covers(date))
            ids.append(*run.roomId);
    return ids;
}

CalendarData CalendarData::fromJson(const QJsonObject &json)
{
    CalendarData data;
    data.first = dateAt(json, u"from"_s);
    data.last = dateAt(json, u"to"_s);
    data.serviceToday = dateAt(json, u"today"_s);
    data.rooms = countsAt(json, u"inService"_s);
    // A later entry of the same night wins.
    for (const CalNight &night : requiredRecords<CalNight>(json, u"nights"_s))
        data.nights.insert(ymdOf(night.date), night);
    data.all = requiredRecords<CalBooking>(json, u"bookings"_s);
    return data;
}

std::optional<CalNight> CalendarData::night(const QDate &date) const
{
    const auto found = nights.constFind(ymdOf(date));
    return found == nights.cend() ? std::nullopt : std::optional(*found);
}

// Each type is held at 0 before it is added, so an overbooked type takes nothing from the others.
// With type A at 5 in service and 7 booked, and B at 4 and 1, the sum is 0 + 3 = 3, not 9 - 8 = 1.
// Types that are booked but not in service are left out.
qint64 CalendarData::free(const QDate &date, const std::optional<QString> &typeId) const
{
    const TypeCounts booked = nights.value(ymdOf(date)).booked;
    if (typeId)
        return freeOf(rooms, booked, *typeId);
    qint64 total = 0;
    for (auto it = rooms.constBegin(); it != rooms.constEnd(); ++it)
        total += freeOf(rooms, booked, it.key());
    return total;
}

qint64 CalendarData::cap(const std::optional<QString> &typeId) const
{
    if (typeId)
        return rooms.value(*typeId);
    qint64 total = 0;
    for (const qint64 count : rooms)
        total += count;
    return total;
}

// Adds the counts as the answer gave them, including types not in service, so free and booked need
// not add up to cap.
qint64 CalendarData::booked(const QDate &date, const std::optional<QString> &typeId) const
{
    const TypeCounts booked = nights.value(ymdOf(date)).booked;
    if (typeId)
        return booked.value(*typeId);
    qint64 total = 0;
    for (const qint64 count : booked)
        total += count;
    return total;
}

QList<CalBooking> CalendarData::staying(const QDate &date) const
{
    QList<CalBooking> holding;
    // Goes by the booking's own list of nights, not by its runs.
    std::copy_if(all.cbegin(), all.cend(), std::back_inserter(holding),
        [&](const CalBooking &booking) { return booking.holds(date); });
    return holding;
}

CalDays CalDays::fromJson(const QJsonObject &json)
{
    // The date is read only to reject an answer whose "today" is missing or malformed; the value
    // is dropped.
    dateAt(json, u"today"_s);
    CalDays days;
    days.rooms = requiredWholeNumber(json, u"inService"_s);
    for (const QJsonValue &item : requiredList(json, u"nights"_s)) {
        const QJsonObject night = objectOf(item, u"nights"_s);
        // Keyed as every lookup writes a date, so "2026-3-5" still finds 5 March.
        days.days.insert(ymdOf(dateAt(night, u"date"_s)),
            { requiredWholeNumber(night, u"booked"_s), requiredWholeNumber(night, u"free"_s) });
    }
    return days;
}

// The listed figure is returned as sent, without the bounds that freeOf sets.
qint64 CalDays::free(const QDate &date) const
{
    const auto found = days.constFind(ymdOf(date));
    return found == days.cend() ? rooms : found->free;
}

qint64 CalDays::booked(const QDate &date) const { return days.value(ymdOf(date)).booked; }
