#include "rep_room_records.h"

#include "rep_json.h"

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace rep_json;

namespace {

// The object under the key when it is there and not null; anything else there fails.
std::optional<QJsonObject> objectOrNull(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    return m(value, key);
}

// A "yyyy-mm" month as its first day; required.
QDate monthOf(const QJsonObject &json, const QString &key)
{
    const std::optional<QDate> first = parseMonth(text(json, key));
    if (!first)
        throw std::invalid_argument(u"\"%1\" must be a month (yyyy-mm)"_s.arg(key).toStdString());
    return *first;
}

} // namespace

RepSeasonRow RepSeasonRow::fromJson(const QJsonObject &json)
{
    RepSeasonRow row;
    row.id = textOrNull(json, u"id"_s);
    row.name = text(json, u"name"_s);
    row.runs = list<RepSpan>(json, u"runs"_s);
    row.nights = whole(json, u"nights"_s);
    row.sold = whole(json, u"sold"_s);
    row.avail = whole(json, u"avail"_s);
    row.earned = num(json, u"earned"_s);
    return row;
}

RepSeasons RepSeasons::fromJson(const QJsonObject &json)
{
    RepSpan::ofAnswer(json);
    RepSeasons seasons;
    seasons.rows = list<RepSeasonRow>(json, u"rows"_s);
    if (const std::optional<QJsonObject> next = objectOrNull(json, u"next"_s)) {
        const QString name = text(*next, u"name"_s);
        const QDate first = day(*next, u"first"_s);
        seasons.next = RepNextSeason { first, day(*next, u"last"_s), name };
    }
    return seasons;
}

RepRoomRow RepRoomRow::fromJson(const QJsonObject &json)
{
    RepRoomRow row;
    text(json, u"id"_s);
    row.number = text(json, u"number"_s);
    row.type = text(json, u"type"_s);
    row.removed = flag(json, u"removed"_s);
    row.sold = whole(json, u"sold"_s);
    row.avail = whole(json, u"avail"_s);
    row.earned = num(json, u"earned"_s);
    row.repair = whole(json, u"repair"_s);
    return row;
}

RepRooms RepRooms::fromJson(const QJsonObject &json)
{
    RepSpan::ofAnswer(json);
    return { list<RepRoomRow>(json, u"rooms"_s) };
}

RepBooksNight RepBooksNight::fromJson(const QJsonObject &json)
{
    RepBooksNight night;
    night.date = day(json, u"date"_s);
    night.booked = whole(json, u"booked"_s);
    night.avail = whole(json, u"avail"_s);
    night.money = num(json, u"money"_s);
    night.season = text(json, u"season"_s);
    return night;
}

RepBooksList RepBooksList::fromJson(const QJsonObject &json)
{
    RepBooksList books;
    books.span = RepSpan::ofAnswer(json);
    books.nights = list<RepBooksNight>(json, u"nights"_s);
    return books;
}

RepMonthRow RepMonthRow::fromJson(const QJsonObject &json)
{
    RepMonthRow row;
    row.month = monthOf(json, u"month"_s);
    row.sold = whole(json, u"sold"_s);
    row.avail = whole(json, u"avail"_s);
    whole(json, u"all"_s);
    row.earned = num(json, u"earned"_s);
    row.soFar = flag(json, u"soFar"_s);
    return row;
}

RepFilledYear RepFilledYear::fromJson(const QJsonObject &json)
{
    RepFilledYear year;
    year.fy = whole(json, u"fy"_s);
    year.span = RepSpan::ofAnswer(json);
    year.months = list<RepMonthRow>(json, u"months"_s);
    year.years = wholes(json, u"years"_s);
    return year;
}

RepAhead RepAhead::fromJson(const QJsonObject &json)
{
    RepAhead ahead;
    ahead.from = day(json, u"from"_s);
    ahead.to = day(json, u"to"_s);
    ahead.nights = whole(json, u"nights"_s);
    ahead.money = num(json, u"money"_s);
    return ahead;
}

RepNightRow RepNightRow::fromJson(const QJsonObject &json)
{
    RepNightRow night;
    night.date = day(json, u"date"_s);
    night.sold = whole(json, u"sold"_s);
    night.avail = whole(json, u"avail"_s);
    whole(json, u"all"_s);
    night.arrived = whole(json, u"arrived"_s);
    night.left = whole(json, u"left"_s);
    night.earned = num(json, u"earned"_s);
    night.season = text(json, u"season"_s);
    night.repair = strings(json, u"repair"_s);
    night.state = text(json, u"state"_s);
    return night;
}

RepFilledMonth RepFilledMonth::fromJson(const QJsonObject &json)
{
    RepFilledMonth filled;
    filled.month = monthOf(json, u"month"_s);
    filled.nights = list<RepNightRow>(json, u"nights"_s);
    if (const std::optional<QJsonObject> ahead = objectOrNull(json, u"ahead"_s))
        filled.ahead = RepAhead::fromJson(*ahead);
    return filled;
}

RepNightRoom RepNightRoom::fromJson(const QJsonObject &json)
{
    RepNightRoom room;
    text(json, u"roomId"_s);
    room.number = text(json, u"number"_s);
    room.type = text(json, u"type"_s);
    room.state = text(json, u"state"_s);
    room.bookingId = textOrNull(json, u"bookingId"_s);
    if (numOrNull(json, u"bookingNo"_s))
        room.bookingNo = whole(json, u"bookingNo"_s);
    room.guest = text(json, u"guest"_s);
    text(json, u"mobile"_s);
    room.byOperator = flag(json, u"operator"_s);
    room.rate = numOrNull(json, u"rate"_s);
    room.extras = numOrNull(json, u"extras"_s);
    room.season = text(json, u"season"_s);
    return room;
}

RepNight RepNight::fromJson(const QJsonObject &json)
{
    RepNight night;
    night.date = day(json, u"date"_s);
    night.season = text(json, u"season"_s);
    night.sold = whole(json, u"sold"_s);
    night.avail = whole(json, u"avail"_s);
    whole(json, u"all"_s);
    night.earned = num(json, u"earned"_s);
    night.rooms = list<RepNightRoom>(json, u"rooms"_s);
    return night;
}
