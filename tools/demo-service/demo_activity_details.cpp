/*
 * Works out the data object that tells what a write did, for bookings and for the hotel's setup.
 * bookingDetails reads one booking and adds the parts its action needs, while setupDetails takes
 * the setup from before and after the write and picks from either or compares them. Both choose by
 * the action's name, and the helpers look items up by id and turn them into names and numbers.
 * Nothing is kept between calls, so the caller must hold on to the earlier setup until the write
 * is done.
 */
#include "demo_activity_details.h"

#include "demo_booking_record.h"

#include <QJsonArray>

namespace {

// Reads Latin-1, which suits the plain ASCII keys and words used here; other letters would need
// UTF-8.
QString detailKey(const char *latin) { return QString::fromLatin1(latin); }

// Shortens each line to what is told of it. A field the line lacks is left out, because
// QJsonObject drops a key that is given an undefined value.
QJsonArray bookedLines(const QJsonObject &booking)
{
    QJsonArray lines;
    for (const QJsonValue &value : booking.value(detailKey("lines")).toArray()) {
        const QJsonObject line = value.toObject();
        lines << QJsonObject { { detailKey("type"), line.value(detailKey("roomTypeName")) }, { detailKey("noAc"), line.value(detailKey("noAc")) },
            { detailKey("rooms"), line.value(detailKey("rooms")) } };
    }
    return lines;
}

// The nights at a season's rate, from the first line's parts (every line shares the nights).
QJsonArray seasonNights(const QJsonObject &booking)
{
    QJsonArray seasons;
    const QJsonArray lines = booking.value(detailKey("lines")).toArray();
    const QJsonArray parts = lines.isEmpty() ? QJsonArray() : lines.first().toObject().value(detailKey("parts")).toArray();
    for (const QJsonValue &value : parts) {
        const QJsonObject part = value.toObject();
        // Parts without a season name are passed over. `nights` is an array in the booking, but
        // only its size is told: three nights in it give 3.
        if (!part.value(detailKey("seasonName")).toString().isEmpty())
            seasons << QJsonObject { { detailKey("name"), part.value(detailKey("seasonName")) },
                { detailKey("nights"), part.value(detailKey("nights")).toArray().size() } };
    }
    return seasons;
}

// The numbers of the rooms named by id, as the booking's rooms and stays hold them.
QJsonArray numbersOf(const QJsonObject &booking, const QStringList &roomIds)
{
    QHash<QString, QJsonValue> numbers;
    for (const QJsonValue &room : booking.value(detailKey("rooms")).toArray())
        numbers.insert(room.toObject().value(detailKey("id")).toString(), room.toObject().value(detailKey("number")));
    // Read after the rooms, so for an id found in both the stay's number replaces the room's.
    for (const QJsonValue &stay : booking.value(detailKey("stays")).toArray())
        numbers.insert(stay.toObject().value(detailKey("roomId")).toString(), stay.toObject().value(detailKey("number")));
    QJsonArray listed;
    // Keeps the order of roomIds and skips an id the booking does not know, so the result can be
    // shorter than the request.
    for (const QString &id : roomIds)
        if (numbers.contains(id))
            listed << numbers.value(id);
    return listed;
}

// Gives the first item of the named list with this id, or an empty object if there is none.
// madeSeason relies on that empty object to tell a new season from an old one.
QJsonObject itemById(const QJsonObject &setup, const char *list, const QString &id)
{
    for (const QJsonValue &item : setup.value(detailKey(list)).toArray())
        if (item.toObject().value(detailKey("id")).toString() == id)
            return item.toObject();
    return {};
}

QJsonValue nameIn(const QJsonObject &setup, const char *list, const QString &id)
{
    return itemById(setup, list, id).value(detailKey("name"));
}

// Unlike numbersOf, an id that is not found still takes a place in the array, so positions match
// roomIds.
QJsonArray numbersInSetup(const QJsonObject &setup, const QStringList &roomIds)
{
    QJsonArray numbers;
    for (const QString &id : roomIds)
        numbers << itemById(setup, "rooms", id).value(detailKey("number"));
    return numbers;
}

// The room type's fields the history words, by the key it words them with.
QJsonArray typeChanges(const QJsonObject &before, const QJsonObject &after)
{
    // The setup's field on the left, the history's word for it on the right: maxGuests going from
    // 3 to 4 is told as "max", old 3, new 4.
    static const QList<std::pair<const char *, const char *>> fields { { "name", "name" }, { "beds", "beds" },
        { "ac", "ac" }, { "guestsIncluded", "incl" }, { "maxGuests", "max" }, { "childMaxAge", "childAge" } };
    const auto shown = [](const char *field, const QJsonValue &value) {
        if (QLatin1String(field) == QLatin1String("ac"))
            return QJsonValue(value.toBool() ? detailKey("AC") : detailKey("Non-AC"));
        return value;
    };
    QJsonArray changes;
    for (const auto &[field, word] : fields) {
        const QJsonValue was = before.value(detailKey(field));
        const QJsonValue now = after.value(detailKey(field));
        // Compares the raw values and words them afterwards, so ac going from false to true is
        // told as "Non-AC" to "AC". A field missing on both sides is no change.
        if (was != now)
            changes << QJsonObject { { detailKey("field"), detailKey(word) }, { detailKey("old"), shown(field, was) },
                { detailKey("new"), shown(field, now) } };
    }
    return changes;
}

// The first ten characters are the yyyy-MM-dd part, so a difference in the time of day does not
// count as a change of dates.
QString spanOf(const QJsonObject &season)
{
    return season.value(detailKey("firstNight")).toString().left(10) + detailKey("..")
        + season.value(detailKey("lastNight")).toString().left(10);
}

QJsonObject seasonFacts(const QJsonObject &season)
{
    const QDate first = QDate::fromString(season.value(detailKey("firstNight")).toString().left(10), Qt::ISODate);
    const QDate last = QDate::fromString(season.value(detailKey("lastNight")).toString().left(10), Qt::ISODate);
    // Both ends are nights of the season, hence the + 1: the 1st to the 5th is 4 days apart but 5
    // nights.
    return { { detailKey("name"), season.value(detailKey("name")) }, { detailKey("first"), first.toString(Qt::ISODate) },
        { detailKey("last"), last.toString(Qt::ISODate) }, { detailKey("nights"), first.daysTo(last) + 1 },
        { detailKey("types"), season.value(detailKey("rates")).toArray().size() } };
}

// The season the write made: the one the setup did not hold before.
QJsonObject madeSeason(const QJsonObject &before, const QJsonObject &after)
{
    for (const QJsonValue &season : after.value(detailKey("seasons")).toArray())
        if (itemById(before, "seasons", season.toObject().value(detailKey("id")).toString()).isEmpty())
            return season.toObject();
    return {};
}

// Compares the dates and the name, each giving one change at most. The season is named as it is
// called after the write, so a renamed one goes under its new name, with the old one in the
// changes.
QJsonObject seasonChanges(const QJsonObject &before, const QJsonObject &after)
{
    QJsonArray changes;
    if (spanOf(before) != spanOf(after))
        changes << QJsonObject { { detailKey("field"), detailKey("dates") }, { detailKey("old"), spanOf(before) },
            { detailKey("new"), spanOf(after) } };
    if (before.value(detailKey("name")) != after.value(detailKey("name")))
        changes << QJsonObject { { detailKey("field"), detailKey("name") }, { detailKey("old"), before.value(detailKey("name")) },
            { detailKey("new"), after.value(detailKey("name")) } };
    return { { detailKey("name"), after.value(detailKey("name")) }, { detailKey("changes"), changes } };
}

} // namespace

QJsonObject bookingDetails(const QString &action, const QJsonObject &booking, const QStringList &roomIds,
    const QDateTime &now)
{
    // Number and name go with every action; one without a branch below gets just these two.
    QJsonObject details { { detailKey("no"), booking.value(detailKey("number")) }, { detailKey("name"), booking.value(detailKey("name")) } };
    if (action == detailKey("booking.created") || action == detailKey("booking.cancelled")) {
        details.insert(detailKey("checkIn"), booking.value(detailKey("checkIn")).toString().left(10));
        details.insert(detailKey("checkOut"), booking.value(detailKey("checkOut")).toString().left(10));
        details.insert(detailKey("kind"), booking.value(detailKey("kind")));
        details.insert(detailKey("length"), booking.value(detailKey("length")));
        details.insert(detailKey("lines"), bookedLines(booking));
        details.insert(detailKey("seasons"), seasonNights(booking));
        // A count here, while the check-in and check-out branches put an array of room numbers
        // under the same key. A reader has to go by the action.
        details.insert(detailKey("rooms"), demo_booking::roomsBooked(booking));
        details.insert(detailKey("total"), booking.value(detailKey("money")).toObject().value(detailKey("total")));
    } else if (action == detailKey("booking.checked_in")) {
        details.insert(detailKey("rooms"), numbersOf(booking, roomIds));
        details.insert(detailKey("of"), demo_booking::roomsBooked(booking));
        details.insert(detailKey("at"), demo_booking::timeText(now));
    } else if (action == detailKey("booking.checked_out")) {
        const QDateTime due = demo_booking::timeOf(booking, detailKey("checkOut"));
        details.insert(detailKey("rooms"), numbersOf(booking, roomIds));
        details.insert(detailKey("at"), demo_booking::timeText(now));
        // Whole minutes past the due time, never below 0: due at 11:00 and leaving at 11:40:30
        // gives 2430 / 60 = 40, and leaving early gives 0. Without a readable check-out time it is
        // 0 as well.
        details.insert(detailKey("late"), due.isValid() ? std::max<qint64>(0, due.secsTo(now) / 60) : 0);
        details.insert(detailKey("due"), demo_booking::due(booking));
    }
    return details;
}

QJsonObject setupDetails(const QString &action, const QJsonObject &before, const QJsonObject &after,
    const QStringList &roomIds, const QString &id)
{
    // The first room speaks for all of roomIds where a floor or type is named, so one write must
    // not mix rooms of different floors or types. Without ids both objects stay empty and the
    // names are left out.
    const QJsonObject firstRoom = roomIds.isEmpty() ? QJsonObject() : itemById(after, "rooms", roomIds.first());
    const QJsonObject firstBefore = roomIds.isEmpty() ? QJsonObject() : itemById(before, "rooms", roomIds.first());
    if (action == detailKey("rooms.added"))
        return { { detailKey("numbers"), numbersInSetup(after, roomIds) },
            { detailKey("floor"), nameIn(after, "floors", firstRoom.value(detailKey("floorId")).toString()) },
            { detailKey("type"), nameIn(after, "roomTypes", firstRoom.value(detailKey("roomTypeId")).toString()) } };
    // Both moves share one path and differ in the list and the id key. The old name must come from
    // `before` and the new one from `after`, as the room itself holds only its present place.
    if (action == detailKey("room.moved_type") || action == detailKey("room.moved_floor")) {
        const bool type = action == detailKey("room.moved_type");
        const char *list = type ? "roomTypes" : "floors";
        const QString idKey = type ? detailKey("roomTypeId") : detailKey("floorId");
        return { { detailKey("numbers"), numbersInSetup(after, roomIds) },
            { detailKey("old"), nameIn(before, list, firstBefore.value(idKey).toString()) },
            { detailKey("new"), nameIn(after, list, firstRoom.value(idKey).toString()) } };
    }
    if (action == detailKey("room.repair") || action == detailKey("room.in_service"))
        return { { detailKey("numbers"), numbersInSetup(after, roomIds) } };
    if (action == detailKey("roomtype.changed"))
        return { { detailKey("name"), nameIn(after, "roomTypes", id) },
            { detailKey("changes"), typeChanges(itemById(before, "roomTypes", id), itemById(after, "roomTypes", id)) } };
    if (action == detailKey("season.added"))
        return seasonFacts(madeSeason(before, after));
    if (action == detailKey("season.changed"))
        return seasonChanges(itemById(before, "seasons", id), itemById(after, "seasons", id));
    // Read from `before`, because the setup after the write no longer holds the season.
    if (action == detailKey("season.removed"))
        return seasonFacts(itemById(before, "seasons", id));
    // For any other action the empty object means there is nothing to add.
    return {};
}
