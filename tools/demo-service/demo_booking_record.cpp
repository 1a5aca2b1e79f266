/*
 * Turns a sparsely written booking into a full record, works out its nights, price parts and
 * money, and answers questions about a record's state. completed() fills in defaults, then
 * completes lines, rooms, stays and payments from the setup, and relies on repriced() to sum the
 * lines' parts into the money object that due() reads. Bookings are plain JSON values taken by
 * copy and returned changed, so a caller has to keep the result. SetupIndex holds types and rooms
 * by id and the seasons in order, so that many bookings can be completed against one reading of
 * the setup.
 */
#include "demo_booking_record.h"

#include "demo_data.h"
#include "demo_threads.h"

#include <QHash>

#include <algorithm>

namespace demo_booking {

namespace {

// As a payment's amount, this text means whatever is still due; completed() puts a number in its
// place.
const QString rest = QStringLiteral("rest");

// The first item with the id wins, the same choice byIds() makes. An empty object means that none
// was found, which is what hasRoom() tests for.
QJsonObject byId(const QJsonArray &list, const QString &id)
{
    for (const QJsonValue &item : list) {
        if (idOf(item.toObject()) == id)
            return item.toObject();
    }
    return {};
}

// Any kind other than "h24" reads the night rates. A rate that is missing or not a number comes
// back as -1, so that 0 can stay a real rate.
double rateIn(const QJsonObject &rates, const QString &kind, bool noAc)
{
    const QString key = kind == QLatin1String("h24")
        ? (noAc ? QStringLiteral("rate24hNoAc") : QStringLiteral("rate24h"))
        : (noAc ? QStringLiteral("rateNightNoAc") : QStringLiteral("rateNight"));
    return rates.value(key).toDouble(-1);
}

// Each item by its id, the first of an id kept.
QHash<QString, QJsonObject> byIds(const QJsonArray &list)
{
    QHash<QString, QJsonObject> found;
    for (const QJsonValue &item : list)
        if (const QString id = idOf(item.toObject()); !found.contains(id))
            found.insert(id, item.toObject());
    return found;
}

// The text of the local time of that day and time, worked out once on each thread: the hotel's
// check-outs fall on a few hundred days, and a local time costs the C library a look at the time zone.
QString localTimeText(const QDate &day, const QTime &at)
{
    // One table for each thread needs no lock while bookings are completed side by side.
    thread_local QHash<std::pair<qint64, int>, QString> made;
    const std::pair<qint64, int> key { day.toJulianDay(), at.msecsSinceStartOfDay() };
    auto known = made.constFind(key);
    if (known == made.constEnd())
        known = made.insert(key, timeText(QDateTime(day, at)));
    return *known;
}

// An "h24" booking ends a whole number of 24-hour spans after its check-in: length 2 from 15:30 on
// the 1st ends at 15:30 on the 3rd, unless the clocks change in between. Any other kind ends on
// that same date, but at the hotel's check-out time, whatever the hour of arrival.
QString checkOutTextOf(const QJsonObject &booking, const SetupIndex &setup)
{
    const QDateTime in = timeOf(booking, QStringLiteral("checkIn"));
    const qint64 length = booking.value(QLatin1String("length")).toInteger();
    if (booking.value(QLatin1String("kind")).toString() == QLatin1String("h24"))
        return timeText(in.addSecs(length * 24 * 3600));
    return localTimeText(in.date().addDays(length), setup.checkOutTime());
}

// The booking's kind, check-in and length must be settled before this runs, since both the rate
// and the parts are worked out from them.
QJsonObject completedLine(QJsonObject line, const QJsonObject &booking, const SetupIndex &setup)
{
    const QString typeId = line.value(QLatin1String("roomTypeId")).toString();
    const QJsonObject type = setup.type(typeId);
    if (type.isEmpty())
        refuse(QStringLiteral("a line names the room type \"%1\", which the setup lacks").arg(typeId));
    const QString kind = booking.value(QLatin1String("kind")).toString();
    // Only a JSON true counts: a missing value, a 1 or the text "true" all give false, and the
    // line then stores a plain bool.
    const bool noAc = line.value(QLatin1String("noAc")) == QJsonValue(true);
    // A numeric rate on the line is kept, even 0. Otherwise the type's own rate for the kind is
    // used, or 0 when the type has none.
    if (!line.value(QLatin1String("rate")).isDouble())
        line.insert(QStringLiteral("rate"), typeRate(type, kind, noAc).value_or(0));
    line.insert(QStringLiteral("roomTypeName"), type.value(QLatin1String("name")));
    line.insert(QStringLiteral("noAc"), noAc);
    line.insert(QStringLiteral("guestsIncluded"), type.value(QLatin1String("guestsIncluded")).toInt(1));
    line.insert(QStringLiteral("maxGuests"), type.value(QLatin1String("maxGuests")).toInt(1));
    // Parts that came with the line are kept as they are, so a later change to the setup's seasons
    // does not alter the price of a line already split.
    if (!line.contains(QLatin1String("parts")))
        line.insert(QStringLiteral("parts"),
            partsFor(setup, typeId, kind, checkInDate(booking), booking.value(QLatin1String("length")).toInteger(),
                line.value(QLatin1String("rate")).toDouble(), noAc));
    return line;
}

// A room already written as an object passes through, so completing a record again leaves it
// alone. An id is looked up and cut down to the three fields below.
QJsonObject roomOf(const QJsonValue &item, const SetupIndex &setup)
{
    if (item.isObject())
        return item.toObject();
    const QJsonObject room = setup.room(item.toString());
    if (room.isEmpty())
        refuse(QStringLiteral("the room \"%1\" is not in the setup").arg(item.toString()));
    return { { QStringLiteral("id"), room.value(QLatin1String("id")) },
        { QStringLiteral("number"), room.value(QLatin1String("number")) },
        { QStringLiteral("roomTypeId"), room.value(QLatin1String("roomTypeId")) } };
}

QJsonObject completedStay(QJsonObject stay, const QJsonObject &booking, const SetupIndex &setup)
{
    // The number marks a stay as already completed, so it is returned without a look at the setup.
    if (stay.contains(QLatin1String("number")))
        return stay;
    const QJsonObject room = roomOf(stay.value(QLatin1String("roomId")), setup);
    const QString bookingId = booking.value(QLatin1String("id")).toString();
    // Booking "b1" and room "101" give "st-b1-101", the same id each time the booking is completed
    // from the same source.
    if (!stay.contains(QLatin1String("id")))
        stay.insert(QStringLiteral("id"),
            QStringLiteral("st-") + bookingId + QLatin1Char('-') + room.value(QLatin1String("id")).toString());
    stay.insert(QStringLiteral("number"), room.value(QLatin1String("number")));
    stay.insert(QStringLiteral("roomTypeId"), room.value(QLatin1String("roomTypeId")));
    if (!stay.contains(QLatin1String("inBy")))
        stay.insert(QStringLiteral("inBy"), booking.value(QLatin1String("bookedBy")));
    // A null here marks the stay as open, which openStays() looks for.
    if (!stay.contains(QLatin1String("out")))
        stay.insert(QStringLiteral("out"), QJsonValue());
    return stay;
}

// Builds a new array from what change returns for each item. The position is passed along because
// payments number their ids by it.
template <typename Change> QJsonArray eachOf(const QJsonArray &list, Change change)
{
    QJsonArray changed;
    for (qsizetype i = 0; i < list.size(); ++i)
        changed << change(list[i], i);
    return changed;
}

} // namespace

SetupIndex::SetupIndex(const QJsonObject &setup)
    : whole(setup)
    , types(byIds(setup.value(QLatin1String("roomTypes")).toArray()))
    , rooms(byIds(setup.value(QLatin1String("rooms")).toArray()))
    , checkOut(hotelTime(setup, QStringLiteral("checkOutTime")))
{
    // The seasons keep the setup's order, which decides between overlapping ones in seasonOn().
    for (const QJsonValue &item : setup.value(QLatin1String("seasons")).toArray()) {
        const QJsonObject season = item.toObject();
        Season read { season, QDate::fromString(season.value(QLatin1String("firstNight")).toString(), Qt::ISODate),
            QDate::fromString(season.value(QLatin1String("lastNight")).toString(), Qt::ISODate), {} };
        for (const QJsonValue &rates : season.value(QLatin1String("rates")).toArray())
            read.rates << rates.toObject();
        seasons << read;
    }
}

// Both end dates belong to a season, so one from 1 to 3 June covers three nights. The first season
// that covers the night and has a rate for the type and kind wins. One that covers the night
// without such a rate is passed over, and a later season may still answer. A season rate of 0
// counts as a rate.
std::optional<std::pair<QJsonObject, double>> SetupIndex::seasonOn(
    const QString &typeId, const QString &kind, bool noAc, const QDate &night) const
{
    for (const Season &season : seasons) {
        if (night < season.first || night > season.last)
            continue;
        for (const QJsonObject &rate : season.rates) {
            const double amount = rateIn(rate, kind, noAc);
            if (rate.value(QLatin1String("roomTypeId")).toString() == typeId && amount >= 0)
                return std::pair(season.season, amount);
        }
    }
    return std::nullopt;
}

// Reads the whole setup anew on each call; to complete many bookings, make one SetupIndex and
// share it.
QJsonObject completed(QJsonObject booking, const QJsonObject &setup) { return completed(std::move(booking), SetupIndex(setup)); }

QList<QJsonObject> allCompleted(const QJsonArray &bookings, const SetupIndex &setup)
{
    // The list has its full size before the calls start, so each fills its own slot and the result
    // keeps the order of the bookings.
    QList<QJsonObject> made(bookings.size());
    demo_threads::eachAt(bookings.size(), [&](qsizetype at) { made[at] = completed(bookings[at].toObject(), setup); });
    return made;
}

// The order of steps matters. The kind is filled in before the check-out and the line parts that
// depend on it, the lines come before the extra rates taken from their types, and the money comes
// last because it sums lines and payments.
QJsonObject completed(QJsonObject booking, const SetupIndex &setup)
{
    const QString id = booking.value(QLatin1String("id")).toString();
    // Check-out, nights and price are all counted from these two values, so they are tested before
    // anything is filled in.
    if (!timeOf(booking, QStringLiteral("checkIn")).isValid() || !booking.value(QLatin1String("length")).isDouble())
        refuse(QStringLiteral("booking \"%1\" needs a checkIn time and a length").arg(id));
    // Looks at the key and not the value, so a null already in the record stays.
    const auto fill = [&](const QString &key, const QJsonValue &value) {
        if (!booking.contains(key))
            booking.insert(key, value);
    };
    fill(QStringLiteral("status"), QStringLiteral("booked"));
    fill(QStringLiteral("kind"), QStringLiteral("night"));
    fill(QStringLiteral("note"), QString());
    fill(QStringLiteral("children"), 0);
    fill(QStringLiteral("walkIn"), false);
    fill(QStringLiteral("bookedPlatform"), QStringLiteral("windows"));
    // Not passed through fill(), which would have the check-out worked out even where the record
    // already has one.
    if (!booking.contains(QLatin1String("checkOut")))
        booking.insert(QStringLiteral("checkOut"), checkOutTextOf(booking, setup));
    const QJsonArray lines = eachOf(booking.value(QLatin1String("lines")).toArray(),
        [&](const QJsonValue &line, qsizetype) { return completedLine(line.toObject(), booking, setup); });
    booking.insert(QStringLiteral("lines"), lines);
    // The booking carries one extra-adult rate and one child rate, each the highest among its
    // lines' types: types asking 20 and 35 give 35. Rates already in the booking go before these.
    double extraAdultRate = 0;
    double childRate = 0;
    for (const QJsonValue &line : lines) {
        const QJsonObject type = setup.type(line.toObject().value(QLatin1String("roomTypeId")).toString());
        extraAdultRate = std::max(extraAdultRate, type.value(QLatin1String("extraAdultRate")).toDouble());
        childRate = std::max(childRate, type.value(QLatin1String("childRate")).toDouble());
    }
    fill(QStringLiteral("extraAdultRate"), extraAdultRate);
    fill(QStringLiteral("childRate"), childRate);
    booking.insert(QStringLiteral("rooms"),
        eachOf(booking.value(QLatin1String("rooms")).toArray(),
            [&](const QJsonValue &room, qsizetype) { return roomOf(room, setup); }));
    booking.insert(QStringLiteral("stays"),
        eachOf(booking.value(QLatin1String("stays")).toArray(),
            [&](const QJsonValue &stay, qsizetype) { return completedStay(stay.toObject(), booking, setup); }));
    booking.insert(QStringLiteral("payments"),
        eachOf(booking.value(QLatin1String("payments")).toArray(), [&](const QJsonValue &item, qsizetype at) {
            QJsonObject payment = item.toObject();
            // Ids count from 1 by place in the list: the second payment of booking "b1" becomes
            // "p-b1-2" if it has no id. Payments with ids of their own still take up a place.
            if (!payment.contains(QLatin1String("id")))
                payment.insert(QStringLiteral("id"), QStringLiteral("p-%1-%2").arg(id).arg(at + 1));
            if (!payment.contains(QLatin1String("kind")))
                payment.insert(QStringLiteral("kind"), QStringLiteral("taken"));
            return payment;
        }));
    fill(QStringLiteral("bills"), QJsonArray());
    // A "rest" payment counts 0 until the money is known, then pays what is still due.
    booking = repriced(booking);
    QJsonArray payments = booking.value(QLatin1String("payments")).toArray();
    for (qsizetype i = 0; i < payments.size(); ++i) {
        QJsonObject payment = payments[i].toObject();
        // The money is worked out again after each replacement, so a second "rest" sees the first
        // as paid. With a total of 300 and 100 paid, the first becomes 200 and the second 0. If
        // more than the total was already paid, the amount comes out below 0.
        if (payment.value(QLatin1String("amount")) == QJsonValue(rest)) {
            payment.insert(QStringLiteral("amount"), due(booking));
            payments[i] = payment;
            booking.insert(QStringLiteral("payments"), payments);
            booking = repriced(booking);
        }
    }
    return booking;
}

// Works from the record alone, without the setup, so it can run again after any change to lines or
// payments. It replaces each line's amount and the whole money object, so nothing written there by
// hand survives.
QJsonObject repriced(QJsonObject booking)
{
    qint64 rooms = 0;
    qint64 included = 0;
    qint64 most = 0;
    double roomAmount = 0;
    QJsonArray lines;
    for (const QJsonValue &item : booking.value(QLatin1String("lines")).toArray()) {
        QJsonObject line = item.toObject();
        const qint64 count = line.value(QLatin1String("rooms")).toInteger();
        double amount = 0;
        // A part costs rooms times nights times its rate: 2 rooms for 3 nights at 50 make 300. The
        // line's own rate is not read, so changing that without changing the parts alters no
        // amount.
        for (const QJsonValue &part : line.value(QLatin1String("parts")).toArray())
            amount += double(count * part.toObject().value(QLatin1String("nights")).toArray().size())
                * part.toObject().value(QLatin1String("rate")).toDouble();
        line.insert(QStringLiteral("amount"), amount);
        lines << line;
        rooms += count;
        included += count * line.value(QLatin1String("guestsIncluded")).toInteger();
        most += count * line.value(QLatin1String("maxGuests")).toInteger();
        roomAmount += amount;
    }
    const qint64 length = booking.value(QLatin1String("length")).toInteger();
    // Included guests are pooled over the whole booking: two rooms that include 2 guests each
    // cover 4 adults, so 5 adults leave 1 extra. At a rate of 10 and a length of 3 that adds 30.
    // The floor of 0 keeps unused places from lowering the price.
    const qint64 extraAdults = std::max<qint64>(0, booking.value(QLatin1String("adults")).toInteger() - included);
    const double extraAmount = booking.value(QLatin1String("extraAdultRate")).toDouble() * double(extraAdults * length);
    // Each child is charged for each night, even when included places are left over.
    const double childAmount = booking.value(QLatin1String("childRate")).toDouble()
        * double(booking.value(QLatin1String("children")).toInteger() * length);
    // Money that went out (given back, moved to another booking) is held as a negative amount.
    double paid = 0;
    for (const QJsonValue &payment : booking.value(QLatin1String("payments")).toArray())
        paid += payment.toObject().value(QLatin1String("amount")).toDouble();
    booking.insert(QStringLiteral("lines"), lines);
    booking.insert(QStringLiteral("money"),
        QJsonObject { { QStringLiteral("rooms"), rooms }, { QStringLiteral("guestsIncluded"), included },
            { QStringLiteral("maxGuests"), most }, { QStringLiteral("extraAdults"), extraAdults },
            { QStringLiteral("roomAmount"), roomAmount }, { QStringLiteral("extraAmount"), extraAmount },
            { QStringLiteral("childAmount"), childAmount },
            { QStringLiteral("total"), roomAmount + extraAmount + childAmount }, { QStringLiteral("paid"), paid } });
    return booking;
}

QJsonArray partsFor(const QJsonObject &setup, const QString &typeId, const QString &kind, const QDate &from,
    qint64 length, double baseRate, bool noAc, const QHash<QString, double> &agreed)
{
    return partsFor(SetupIndex(setup), typeId, kind, from, length, baseRate, noAc, agreed);
}

// Splits the nights into parts with one rate each. If the last two of three nights fall in a
// season, the result is a part with one night at baseRate and a part with two nights at the
// season's rate. Nights of one season share a part even when other nights lie between them, and
// parts stand in the order of their first nights. A length of 0 gives an empty list.
QJsonArray partsFor(const SetupIndex &setup, const QString &typeId, const QString &kind, const QDate &from,
    qint64 length, double baseRate, bool noAc, const QHash<QString, double> &agreed)
{
    // Each season's nights gathered first, so no part is written again for each night.
    struct SeasonPart {
        QJsonValue seasonId;
        QJsonValue seasonName;
        double rate = 0;
        QJsonArray nights;
    };
    QList<SeasonPart> parts;
    for (qint64 n = 0; n < length; ++n) {
        const QDate night = from.addDays(n);
        const auto season = setup.seasonOn(typeId, kind, noAc, night);
        // Null gathers the nights that no season prices; they are matched by it like any other id
        // and so share one part.
        const QJsonValue seasonId = season ? season->first.value(QLatin1String("id")) : QJsonValue(QJsonValue::Null);
        auto part = std::find_if(parts.begin(), parts.end(), [&](const SeasonPart &known) { return known.seasonId == seasonId; });
        // An agreed rate for the season's id goes before the season's own, while nights outside
        // the seasons take baseRate. The insert can move the list's items, so the position is
        // taken from what it returns.
        if (part == parts.end())
            part = parts.insert(parts.end(),
                SeasonPart { seasonId, season ? season->first.value(QLatin1String("name")) : QJsonValue(QString()),
                    season ? agreed.value(seasonId.toString(), season->second) : baseRate, {} });
        part->nights << night.toString(Qt::ISODate);
    }
    QJsonArray list;
    for (const SeasonPart &part : parts)
        list << QJsonObject { { QStringLiteral("seasonId"), part.seasonId }, { QStringLiteral("seasonName"), part.seasonName },
            { QStringLiteral("nights"), part.nights }, { QStringLiteral("rate"), part.rate }, { QStringLiteral("noAc"), noAc } };
    return list;
}

// Turns the -1 of rateIn() into no value, so callers can tell a type without such a rate from one
// whose rate is 0.
std::optional<double> typeRate(const QJsonObject &type, const QString &kind, bool noAc)
{
    const double rate = rateIn(type, kind, noAc);
    return rate >= 0 ? std::optional(rate) : std::nullopt;
}

// An id that is missing or not text comes out as an empty string.
QString idOf(const QJsonObject &object) { return object.value(QLatin1String("id")).toString(); }

QDateTime timeOf(const QJsonObject &object, const QString &key)
{
    // Each text read once: the same moments are read again for every answer, and a local time
    // costs the C library a look at the time zone file.
    thread_local QHash<QString, QDateTime> read;
    // A missing key reads as empty text and gives an invalid time, which is how completed()
    // notices a booking without a check-in.
    const QString text = object.value(key).toString();
    auto known = read.constFind(text);
    if (known == read.constEnd())
        known = read.insert(text, QDateTime::fromString(text, Qt::ISODate));
    return *known;
}

// Writes the format timeOf() reads back. Qt::ISODate leaves out milliseconds, so they are lost on
// the way.
QString timeText(const QDateTime &moment) { return moment.toString(Qt::ISODate); }

QDate checkInDate(const QJsonObject &booking) { return timeOf(booking, QStringLiteral("checkIn")).date(); }

QList<QDate> nightsOf(const QJsonObject &booking)
{
    return nightsFrom(checkInDate(booking), booking.value(QLatin1String("length")).toInteger());
}

// The day of departure is not among the nights: length 3 from 1 June gives 1, 2 and 3 June. A
// length of 0 or less gives none.
QList<QDate> nightsFrom(const QDate &first, qint64 length)
{
    QList<QDate> nights;
    for (qint64 n = 0; n < length; ++n)
        nights << first.addDays(n);
    return nights;
}

bool isCancelled(const QJsonObject &booking)
{
    return booking.value(QLatin1String("status")).toString() == QLatin1String("cancelled");
}

QJsonArray openStays(const QJsonObject &booking)
{
    QJsonArray open;
    for (const QJsonValue &stay : booking.value(QLatin1String("stays")).toArray()) {
        // A missing key yields an undefined value, for which isNull() is false, so it needs the
        // second test. Records that have not been through completed() may lack the key.
        if (stay.toObject().value(QLatin1String("out")).isNull() || !stay.toObject().contains(QLatin1String("out")))
            open << stay;
    }
    return open;
}

// Having no open stays is not enough: a booking still waiting for its guests has no stays at all,
// and without the test for that it would count as over.
bool isOver(const QJsonObject &booking)
{
    return isCancelled(booking)
        || (!booking.value(QLatin1String("stays")).toArray().isEmpty() && openStays(booking).isEmpty());
}

bool holdsDuring(const QJsonObject &other, const QList<QDate> &nights, const QDate &today)
{
    if (isOver(other))
        return false;
    const QList<QDate> theirs = nightsOf(other);
    if (std::any_of(nights.cbegin(), nights.cend(), [&](const QDate &night) { return theirs.contains(night); }))
        return true;
    // Guests still in a room outside their booked nights hold it today as well. A booking for 1
    // and 2 June with a stay still open on 5 June clashes with nights that include the 5th, but
    // not with the 6th alone.
    return !openStays(other).isEmpty() && nights.contains(today) && !theirs.contains(today);
}

qint64 roomsBooked(const QJsonObject &booking, const QString &typeId)
{
    qint64 rooms = 0;
    for (const QJsonValue &line : booking.value(QLatin1String("lines")).toArray()) {
        // An empty type id counts the rooms of every line.
        if (typeId.isEmpty() || line.toObject().value(QLatin1String("roomTypeId")).toString() == typeId)
            rooms += line.toObject().value(QLatin1String("rooms")).toInteger();
    }
    return rooms;
}

qint64 roomsToCheckIn(const QJsonObject &booking)
{
    qint64 entered = 0;
    for (const QJsonValue &stay : booking.value(QLatin1String("stays")).toArray()) {
        // A stay closed as "moved" is left out, so a guest who changed rooms counts once. With 3
        // rooms booked and stays in 101 (moved), 102 and 103, two count as entered and 1 is left
        // to check in.
        if (stay.toObject().value(QLatin1String("outReason")).toString() != QLatin1String("moved"))
            ++entered;
    }
    return roomsBooked(booking) - entered;
}

// Matches on the id inside room objects, so the booking must have been completed: a room still
// written as a bare id is not found.
bool hasRoom(const QJsonObject &booking, const QString &roomId)
{
    return !byId(booking.value(QLatin1String("rooms")).toArray(), roomId).isEmpty();
}

// Stays already closed count too, so this remains true after the guest has left or moved out.
bool enteredRoom(const QJsonObject &booking, const QString &roomId)
{
    const QJsonArray stays = booking.value(QLatin1String("stays")).toArray();
    return std::any_of(stays.begin(), stays.end(),
        [&](const QJsonValue &stay) { return stay.toObject().value(QLatin1String("roomId")).toString() == roomId; });
}

bool noAcIn(const QJsonObject &booking, const QString &roomId, const QString &typeId, const QDate &night)
{
    bool withAc = false;
    bool withoutAc = false;
    for (const QJsonValue &item : booking.value(QLatin1String("lines")).toArray()) {
        const QJsonObject line = item.toObject();
        const bool noAc = line.value(QLatin1String("noAc")).toBool();
        // A line that names this room settles the answer: the part holding the night decides, and
        // the line's own flag answers for a night in none of its parts.
        if (line.value(QLatin1String("roomId")).toString() == roomId) {
            for (const QJsonValue &part : line.value(QLatin1String("parts")).toArray()) {
                if (part.toObject().value(QLatin1String("nights")).toArray().contains(night.toString(Qt::ISODate)))
                    return part.toObject().value(QLatin1String("noAc")).toBool();
            }
            return noAc;
        }
        // Lines tied to another room say nothing about this one, so only lines of the type without
        // a room are gathered.
        if (!line.contains(QLatin1String("roomId")) && line.value(QLatin1String("roomTypeId")).toString() == typeId)
            (noAc ? withoutAc : withAc) = true;
    }
    // Where such lines differ, nothing tells which of them the room belongs to, so a mix gives
    // false, as does finding no line.
    return withoutAc && !withAc;
}

// Reads what repriced() stored, so it must run after that whenever lines or payments change. The
// result is below 0 when more was paid than the total.
double due(const QJsonObject &booking)
{
    const QJsonObject money = booking.value(QLatin1String("money")).toObject();
    return money.value(QLatin1String("total")).toDouble() - money.value(QLatin1String("paid")).toDouble();
}

// Searches the setup's list on each call, as roomIn() does, and gives an empty object for an
// unknown id. SetupIndex suits repeated lookups better.
QJsonObject typeIn(const QJsonObject &setup, const QString &typeId)
{
    return byId(setup.value(QLatin1String("roomTypes")).toArray(), typeId);
}

QJsonObject roomIn(const QJsonObject &setup, const QString &roomId)
{
    return byId(setup.value(QLatin1String("rooms")).toArray(), roomId);
}

QTime hotelTime(const QJsonObject &setup, const QString &key)
{
    const QTime time
        = QTime::fromString(setup.value(QLatin1String("hotel")).toObject().value(key).toString(), u"HH:mm");
    // A time that is missing or cannot be read falls back to 10:00 for check-out and 12:00 for any
    // other key, so callers get a valid time in each case.
    return time.isValid() ? time : QTime(key == QLatin1String("checkOutTime") ? 10 : 12, 0);
}

} // namespace demo_booking
