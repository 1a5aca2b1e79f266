/*
 * Turns the JSON answers about rooms, nights and seasons into plain records. Each fromJson takes
 * one object and fills a fresh record field by field through the rep_json readers, and the larger
 * answers build their rows with list<T>, so a year's answer leads to its months and a night's
 * answer to its rooms. The calls share no state, and when a reader throws, the caller gets no
 * half-filled record. Some keys are read and then dropped because the record has no field for
 * them.
 */
#include "rep_room_records.h"

#include "rep_json.h"

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace rep_json;

namespace {

// A "yyyy-mm" month as its first day; required.
QDate monthOf(const QJsonObject &json, rep_json::Key key)
{
    // "2024-03" comes back as 2024-03-01, while "2024-03-05" or an empty text gives none and ends
    // in the throw below, whose message carries the key.
    const std::optional<QDate> first = parseMonth(text(json, key));
    if (!first)
        throw std::invalid_argument(u"\"%1\" must be a month (yyyy-mm)"_s.arg(QString(key)).toStdString());
    return *first;
}

} // namespace

RepSeasonRow RepSeasonRow::fromJson(const QJsonObject &json)
{
    RepSeasonRow row;
    row.id = textOrNull(json, "id"_L1);
    row.name = text(json, "name"_L1);
    row.runs = list<RepSpan>(json, "runs"_L1);
    row.nights = whole(json, "nights"_L1);
    row.sold = whole(json, "sold"_L1);
    row.avail = whole(json, "avail"_L1);
    row.earned = num(json, "earned"_L1);
    return row;
}

RepSeasons RepSeasons::fromJson(const QJsonObject &json)
{
    // The span itself is dropped here. The call stays so that an answer without its dates fails
    // before any row is read.
    RepSpan::ofAnswer(json);
    RepSeasons seasons;
    seasons.rows = list<RepSeasonRow>(json, "rows"_L1);
    // Without a "next" object the field stays none. Once the object is there, both of its days are
    // required.
    if (const std::optional<QJsonObject> next = mOrNull(json, "next"_L1)) {
        const QString name = text(*next, "name"_L1);
        const QDate first = day(*next, "first"_L1);
        seasons.next = RepNextSeason { first, day(*next, "last"_L1), name };
    }
    return seasons;
}

RepRoomRow RepRoomRow::fromJson(const QJsonObject &json)
{
    RepRoomRow row;
    // Read but not kept, as RepRoomRow has no field for the id.
    text(json, "id"_L1);
    row.number = text(json, "number"_L1);
    row.type = text(json, "type"_L1);
    row.removed = flag(json, "removed"_L1);
    row.sold = whole(json, "sold"_L1);
    row.avail = whole(json, "avail"_L1);
    row.earned = num(json, "earned"_L1);
    row.repair = whole(json, "repair"_L1);
    return row;
}

RepRooms RepRooms::fromJson(const QJsonObject &json)
{
    // RepRooms holds nothing but the list, so the span is only checked, and that has to happen
    // before the return.
    RepSpan::ofAnswer(json);
    return { list<RepRoomRow>(json, "rooms"_L1) };
}

RepBooksNight RepBooksNight::fromJson(const QJsonObject &json)
{
    RepBooksNight night;
    night.date = day(json, "date"_L1);
    night.booked = whole(json, "booked"_L1);
    night.avail = whole(json, "avail"_L1);
    night.money = num(json, "money"_L1);
    night.season = text(json, "season"_L1);
    return night;
}

RepBooksList RepBooksList::fromJson(const QJsonObject &json)
{
    RepBooksList books;
    books.span = RepSpan::ofAnswer(json);
    books.nights = list<RepBooksNight>(json, "nights"_L1);
    return books;
}

RepMonthRow RepMonthRow::fromJson(const QJsonObject &json)
{
    RepMonthRow row;
    row.month = monthOf(json, "month"_L1);
    row.sold = whole(json, "sold"_L1);
    row.avail = whole(json, "avail"_L1);
    whole(json, "all"_L1);
    row.earned = num(json, "earned"_L1);
    row.soFar = flag(json, "soFar"_L1);
    return row;
}

RepFilledYear RepFilledYear::fromJson(const QJsonObject &json)
{
    RepFilledYear year;
    year.fy = whole(json, "fy"_L1);
    year.span = RepSpan::ofAnswer(json);
    year.months = list<RepMonthRow>(json, "months"_L1);
    // The years are bare whole numbers and not objects, so they go through wholes where the months
    // above go through list.
    year.years = wholes(json, "years"_L1);
    return year;
}

RepAhead RepAhead::fromJson(const QJsonObject &json)
{
    RepAhead ahead;
    ahead.from = day(json, "from"_L1);
    ahead.to = day(json, "to"_L1);
    ahead.nights = whole(json, "nights"_L1);
    ahead.money = num(json, "money"_L1);
    return ahead;
}

RepNightRow RepNightRow::fromJson(const QJsonObject &json)
{
    RepNightRow night;
    night.date = day(json, "date"_L1);
    night.sold = whole(json, "sold"_L1);
    night.avail = whole(json, "avail"_L1);
    whole(json, "all"_L1);
    night.arrived = whole(json, "arrived"_L1);
    night.left = whole(json, "left"_L1);
    night.earned = num(json, "earned"_L1);
    night.season = text(json, "season"_L1);
    night.repair = strings(json, "repair"_L1);
    night.state = text(json, "state"_L1);
    return night;
}

RepFilledMonth RepFilledMonth::fromJson(const QJsonObject &json)
{
    RepFilledMonth filled;
    filled.month = monthOf(json, "month"_L1);
    filled.nights = list<RepNightRow>(json, "nights"_L1);
    // RepAhead is read only when the object is present; otherwise ahead stays none, which differs
    // from an ahead of 0 nights.
    if (const std::optional<QJsonObject> ahead = mOrNull(json, "ahead"_L1))
        filled.ahead = RepAhead::fromJson(*ahead);
    return filled;
}

RepNightRoom RepNightRoom::fromJson(const QJsonObject &json)
{
    RepNightRoom room;
    text(json, "roomId"_L1);
    room.number = text(json, "number"_L1);
    room.type = text(json, "type"_L1);
    room.state = text(json, "state"_L1);
    room.bookingId = textOrNull(json, "bookingId"_L1);
    // whole gives a plain number and could not show that the booking number is missing, so
    // numOrNull is asked first and bookingNo stays none without one.
    if (numOrNull(json, "bookingNo"_L1))
        room.bookingNo = whole(json, "bookingNo"_L1);
    room.guest = text(json, "guest"_L1);
    text(json, "mobile"_L1);
    room.byOperator = flag(json, "operator"_L1);
    // A missing rate or extras stays none, so it can be told from a charge of 0.
    room.rate = numOrNull(json, "rate"_L1);
    room.extras = numOrNull(json, "extras"_L1);
    room.season = text(json, "season"_L1);
    return room;
}

RepNight RepNight::fromJson(const QJsonObject &json)
{
    RepNight night;
    night.date = day(json, "date"_L1);
    night.season = text(json, "season"_L1);
    night.sold = whole(json, "sold"_L1);
    night.avail = whole(json, "avail"_L1);
    whole(json, "all"_L1);
    night.earned = num(json, "earned"_L1);
    night.rooms = list<RepNightRoom>(json, "rooms"_L1);
    return night;
}
