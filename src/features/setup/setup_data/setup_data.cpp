/*
 * Reads a hotel's setup from JSON into one Document and answers lookups on it. Construction fills
 * the lists first, then builds the id tables, and from then on the Document is held as const.
 * Copies of a SetupData share that Document, so copying is cheap and no copy can change what
 * another sees. Room types and floors are found through the tables; rooms and seasons by going
 * through their lists.
 */
#include "setup_data.h"

#include "core/format/room_numbers.h"
#include "core/net/json_fields.h"

#include <QSet>

#include <algorithm>

using namespace json_fields;

namespace {

// Stores positions, so the list must not change afterwards. insert replaces an earlier entry: ids
// a, b, a give a at 2 and b at 1.
template <typename Record> QHash<QString, qsizetype> indexById(const QList<Record> &records)
{
    QHash<QString, qsizetype> index;
    for (qsizetype at = 0; at < records.size(); ++at)
        index.insert(records[at].id, at);
    return index;
}

// Gives a copy of the record, or none for an unknown id.
template <typename Record>
std::optional<Record> byIndex(const QHash<QString, qsizetype> &index, const QList<Record> &records, const QString &id)
{
    const auto found = index.constFind(id);
    return found == index.cend() ? std::nullopt : std::optional(records[*found]);
}

// Filters into a new list before sorting, so the document's own order is untouched.
template <typename Keep> QList<Room> sortedWhere(const QList<Room> &rooms, Keep keep)
{
    QList<Room> kept;
    std::copy_if(rooms.begin(), rooms.end(), std::back_inserter(kept), keep);
    return sortRooms(std::move(kept));
}

} // namespace

// The tables are filled through the pointer while it is still non-const; the member then holds it
// as const.
SetupData::SetupData(std::shared_ptr<Document> doc)
    : doc(indexed(std::move(doc)))
{ }

std::shared_ptr<SetupData::Document> SetupData::indexed(std::shared_ptr<Document> doc)
{
    doc->typeIndex = indexById(doc->roomTypes);
    doc->floorIndex = indexById(doc->floors);
    return doc;
}

// hotelId is the caller's and is not read from the JSON. All lists must be filled before the
// constructor runs, as it builds the tables from them.
SetupData SetupData::fromJson(const QJsonObject &json, const QString &hotelId)
{
    auto doc = std::make_shared<Document>();
    doc->hotel = HotelDetails::fromJson(requiredObject(json, QStringLiteral("hotel")));
    doc->floors = requiredRecords<Floor>(json, QStringLiteral("floors"));
    doc->roomTypes = requiredRecords<RoomType>(json, QStringLiteral("roomTypes"));
    doc->rooms = requiredRecords<Room>(json, QStringLiteral("rooms"));
    doc->seasons = recordsOr<Season>(json, QStringLiteral("seasons"));
    doc->hotelId = hotelId;
    return SetupData(std::move(doc));
}

SetupData SetupData::empty()
{
    // Built on the first call only; later calls return copies sharing the same Document.
    static const SetupData none = [] {
        auto doc = std::make_shared<Document>();
        doc->hotelId = QStringLiteral("-");
        doc->hotel.paymentModes = {QStringLiteral("cash"), QStringLiteral("upi")};
        return SetupData(std::move(doc));
    }();
    return none;
}

std::optional<RoomType> SetupData::typeOf(const QString &roomTypeId) const
{
    return byIndex(doc->typeIndex, doc->roomTypes, roomTypeId);
}

std::optional<Floor> SetupData::floorOf(const QString &floorId) const
{
    return byIndex(doc->floorIndex, doc->floors, floorId);
}

std::optional<Room> SetupData::room(const QString &roomId) const
{
    // Goes through the list, so with a repeated id the first room wins, unlike typeOf and floorOf.
    const auto found = std::find_if(doc->rooms.begin(), doc->rooms.end(), [&](const Room &r) { return r.id == roomId; });
    return found == doc->rooms.end() ? std::nullopt : std::optional(*found);
}

// A type that is unknown or has no rooms gives an empty list.
QList<Room> SetupData::ofType(const QString &roomTypeId) const
{
    return sortedWhere(doc->rooms, [&](const Room &r) { return r.roomTypeId == roomTypeId; });
}

QList<Room> SetupData::onFloor(const QString &floorId) const
{
    return sortedWhere(doc->rooms, [&](const Room &r) { return r.floorId == floorId; });
}

std::optional<Season> SetupData::seasonOn(const QDate &date) const
{
    // Should two seasons cover the same date, their order in the list decides.
    const auto found
        = std::find_if(doc->seasons.begin(), doc->seasons.end(), [&](const Season &s) { return s.covers(date); });
    return found == doc->seasons.end() ? std::nullopt : std::optional(*found);
}

// Tests only the last night, so a season already running is kept: from 10 March, one of 8 to 10
// March stays and one ending on 9 March goes.
QList<Season> SetupData::seasonsFrom(const QDate &date) const
{
    QList<Season> coming;
    std::copy_if(doc->seasons.begin(), doc->seasons.end(), std::back_inserter(coming),
                 [&](const Season &s) { return s.lastNight >= date; });
    return coming;
}

int SetupData::usedFloors() const
{
    // The set counts each floor once: rooms on F1, F1 and F2 give 2. Floors without rooms never
    // enter it.
    QSet<QString> used;
    for (const Room &r : doc->rooms)
        used.insert(r.floorId);
    return int(used.size());
}

int SetupData::underRepair() const
{
    return int(std::count_if(doc->rooms.begin(), doc->rooms.end(), [](const Room &r) { return r.underRepair; }));
}

// Takes the list by value, so the caller's list keeps its order.
QList<Room> sortRooms(QList<Room> rooms)
{
    // The stated return type hands back a reference; without it the lambda would copy the number
    // at each call.
    sortByRoomNumber(rooms, [](const Room &room) -> const QString & { return room.number; });
    return rooms;
}
