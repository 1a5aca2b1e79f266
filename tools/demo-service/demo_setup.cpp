/*
 * Checks requests against one hotel's setup and applies them to it, holding floors, room types,
 * rooms and seasons as JSON arrays. The free helpers read and judge single values of a request;
 * the const check methods and the builders typeFrom and seasonFrom judge whole ones, and the
 * public methods write into the arrays after that. Items refer to one another by id: a room to its
 * floor and type, a season's rate to its type. That is why a floor or type with rooms cannot be
 * deleted, and why deleting a type also goes through the seasons.
 */
#include "demo_setup.h"

#include "core/format/room_numbers.h"
#include "demo_data.h"
#include "demo_ids.h"

#include <QRegularExpression>

namespace {

const QString notFound = QStringLiteral("not_found");
// Rates are whole rupees of at most 7 digits when typed; stored ones may carry a fraction.
constexpr double rateLimit = 9999999;

// Does not return, so code after a call may count on the item being there.
[[noreturn]] void refuseGone(const QString &detail) { turnDown(detail, 404, notFound); }

// An item that is no object, or has no text as its id, reads as an empty string instead of
// failing.
QString idOf(const QJsonValue &item) { return item.toObject().value(QLatin1String("id")).toString(); }

QString textOf(const QJsonValue &item, const QString &key) { return item.toObject().value(key).toString(); }

// The place in the array is valid until an item is removed or moved, so callers look it up anew
// for each request.
qsizetype indexOf(const QJsonArray &list, const QString &id)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (idOf(list[i]) == id)
            return i;
    }
    return -1;
}

qsizetype indexOrGone(const QJsonArray &list, const QString &id, const QString &gone)
{
    const qsizetype at = indexOf(list, id);
    if (at < 0)
        refuseGone(gone);
    return at;
}

bool sameText(const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

// Reads the stored document, so a wrong shape is a data error that stops construction; listOr is
// its counterpart for requests and refuses them instead. Both take an absent or null list as
// empty.
QJsonArray listIn(const QJsonObject &document, const QString &key)
{
    const QJsonValue value = document.value(key);
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isArray())
        throw DemoDataError(QString(QStringLiteral("setup: \"") + key + QStringLiteral("\" must be a list")).toStdString());
    return value.toArray();
}

QJsonArray listOr(const QJsonObject &body, const QString &key, const QString &fault)
{
    const QJsonValue value = body.value(key);
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isArray())
        turnDown(fault);
    return value.toArray();
}

// One item that is not text refuses the whole list; nothing is dropped silently or converted.
QStringList textsOf(const QJsonObject &body, const QString &key, const QString &fault)
{
    QStringList texts;
    for (const QJsonValue &item : listOr(body, key, fault)) {
        if (!item.isString())
            turnDown(fault);
        texts << item.toString();
    }
    return texts;
}

// An absent flag is refused too, since toBool would quietly read it as false.
bool flagOf(const QJsonObject &body, const QString &key, const QString &fault)
{
    const QJsonValue value = body.value(key);
    if (!value.isBool())
        turnDown(fault);
    return value.toBool();
}

// Compares and returns the number with its fraction cut off: with a least of 1, 2.7 gives 2, while
// 0.9 becomes 0 and is refused. The fallback stands in for an absent or null value, not for one
// that is wrong.
qint64 wholeOf(const QJsonObject &body, const QString &key, qint64 least, const QString &fault,
    std::optional<qint64> fallback = std::nullopt)
{
    const QJsonValue value = body.value(key);
    if (fallback && (value.isUndefined() || value.isNull()))
        return *fallback;
    if (!value.isDouble() || qint64(value.toDouble()) < least)
        turnDown(fault);
    return qint64(value.toDouble());
}

// A rate as it was sent, or null.
QJsonValue rateOf(const QJsonObject &body, const QString &key)
{
    const QJsonValue value = body.value(key);
    if (value.isUndefined() || value.isNull())
        return QJsonValue::Null;
    // Both ends are allowed: 0 and 9999999 pass, 10000000 does not. Zero is a rate of its own,
    // different from null, which means that none is set.
    if (!value.isDouble() || value.toDouble() < 0 || value.toDouble() > rateLimit)
        turnDown(QStringLiteral("Rates are amounts of rupees, at most 7 digits."));
    return value;
}

// The four rates of a season for one room type; empty when none is set.
QJsonObject seasonRateOf(const QString &typeId, const QJsonObject &body)
{
    // With just rateNight sent as 1500, the result holds the type id, 1500 and three nulls. With
    // none sent, the type id alone would look like a rate, so an empty object is returned and
    // callers store nothing.
    QJsonObject rate { { QStringLiteral("roomTypeId"), typeId } };
    bool any = false;
    for (const QString &key : { QStringLiteral("rateNight"), QStringLiteral("rate24h"),
             QStringLiteral("rateNightNoAc"), QStringLiteral("rate24hNoAc") }) {
        const QJsonValue value = rateOf(body, key);
        any = any || !value.isNull();
        rate.insert(key, value);
    }
    return any ? rate : QJsonObject();
}

// A season's rates without those of one room type.
QJsonArray ratesWithout(const QJsonArray &rates, const QString &typeId)
{
    // Builds a new list, so a caller can add the type's new rate at the end and have at most one
    // entry for that type.
    QJsonArray kept;
    for (const QJsonValue &rate : rates) {
        if (textOf(rate, QStringLiteral("roomTypeId")) != typeId)
            kept << rate;
    }
    return kept;
}

// The type body's season rates, each checked before anything changes.
QJsonArray seasonRatesIn(const QJsonObject &body)
{
    const QString fault = QStringLiteral("Season rates are a list of rates by season.");
    const QJsonArray entries = listOr(body, QStringLiteral("seasonRates"), fault);
    for (const QJsonValue &entry : entries) {
        if (!entry.isObject() || !entry.toObject().value(QLatin1String("seasonId")).isString())
            turnDown(fault);
        // Called for its checks alone, hence the empty type id and the unused result.
        // applySeasonRates builds the rates again once the type is stored, and a bad rate found as
        // late as that would leave the change half done.
        seasonRateOf({}, entry.toObject());
    }
    return entries;
}

QString rangeFault(RoomRangeError error)
{
    // No default case, so a compiler can warn when an error is added without a text. The limits
    // are written out in the texts and have to be changed along with the rules.
    switch (error) {
    case RoomRangeError::Empty: return QStringLiteral("Enter the room numbers.");
    case RoomRangeError::Order: return QStringLiteral("The last number is smaller than the first.");
    case RoomRangeError::Prefix: return QStringLiteral("The first and last numbers must end in digits and differ only there.");
    case RoomRangeError::TooLong: return QStringLiteral("A room number has at most 12 characters.");
    case RoomRangeError::TooMany: return QStringLiteral("One range adds at most 100 rooms.");
    }
    return {};
}

std::optional<QDate> nightOf(const QJsonObject &body, const QString &key)
{
    // The pattern insists on the full form and the date check on a real day: 2024-2-3 fails the
    // first, 2024-02-30 the second.
    static const QRegularExpression ymd(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    const QString text = body.value(key).toString();
    const QDate date = QDate::fromString(text, Qt::ISODate);
    return ymd.match(text).hasMatch() && date.isValid() ? std::optional(date) : std::nullopt;
}

void checkDetails(const QJsonObject &body)
{
    // Hours run from 00 to 23 with two digits: 09:30 and 23:59 pass, 9:30 and 24:00 do not.
    static const QRegularExpression clock(QStringLiteral("^([01]\\d|2[0-3]):[0-5]\\d$"));
    static const QStringList modes { QStringLiteral("cash"), QStringLiteral("upi"), QStringLiteral("card"),
        QStringLiteral("bank") };
    if (!isName(body, QStringLiteral("name")))
        turnDown(QStringLiteral("Write the hotel's name."));
    if (!isGstinOrEmpty(trimmedText(body, QStringLiteral("gstin"))))
        turnDown(gstinFault());
    for (const QString &key : { QStringLiteral("checkInTime"), QStringLiteral("checkOutTime") }) {
        if (!clock.match(body.value(key).toString()).hasMatch())
            turnDown(QStringLiteral("Write the check-in and check-out times as HH:MM, such as 11:00."));
    }
    // The texts are not needed here; the call refuses a list of the wrong shape before saveDetails
    // copies it from the body.
    textsOf(body, QStringLiteral("phones"), QStringLiteral("Phones are a list of numbers."));
    const QString modeFault = QStringLiteral("Payment modes are cash, upi, card and bank.");
    for (const QString &mode : textsOf(body, QStringLiteral("paymentModes"), modeFault)) {
        if (!modes.contains(mode))
            turnDown(modeFault);
    }
}

// The bytes must begin as the stated type does, so a JPEG sent as image/png is refused. The type
// is compared exactly: any other spelling, such as image/jpg, is refused too.
bool hasSignature(const QByteArray &bytes, const QByteArray &contentType)
{
    if (contentType == "image/png")
        return bytes.startsWith("\x89PNG\r\n\x1a\n");
    return contentType == "image/jpeg" && bytes.startsWith("\xFF\xD8\xFF");
}

// Milliseconds are kept because setLogo reads the text back and may move it on by a single one;
// with whole seconds, two logos within a second could get the same stamp.
QString stampText(const QDateTime &at) { return at.toLocalTime().toString(Qt::ISODateWithMs); }

} // namespace

DemoSetup::DemoSetup(const QJsonObject &document, std::optional<DemoLogo> logo, const QDateTime &logoStamp)
    : hotel(document.value(QLatin1String("hotel")).toObject())
    , floors(listIn(document, QStringLiteral("floors")))
    , roomTypes(listIn(document, QStringLiteral("roomTypes")))
    , rooms(listIn(document, QStringLiteral("rooms")))
    , seasons(listIn(document, QStringLiteral("seasons")))
    , storedLogo(std::move(logo))
{
    // toObject turned anything that is no object into an empty one above, so the original value
    // has to be tested here.
    if (!document.value(QLatin1String("hotel")).isObject())
        throw DemoDataError("setup: \"hotel\" must be an object");
    // Replaces any stamp in the document, so that stamp and logo agree from the start. It asks
    // storedLogo because the parameter has been moved from.
    hotel.insert(QStringLiteral("logoUpdatedAt"), storedLogo ? QJsonValue(stampText(logoStamp)) : QJsonValue::Null);
}

// Uses the private default constructor, which leaves the lists empty. Keys not set here, such as
// address or gstin, are missing from the document until saveDetails writes them.
DemoSetup DemoSetup::fresh(const QString &name, const QString &town)
{
    DemoSetup setup;
    setup.hotel = { { QStringLiteral("name"), name }, { QStringLiteral("town"), town },
        { QStringLiteral("phones"), QJsonArray() },
        { QStringLiteral("paymentModes"), QJsonArray { QStringLiteral("cash"), QStringLiteral("upi") } },
        { QStringLiteral("checkInTime"), QStringLiteral("11:00") },
        { QStringLiteral("checkOutTime"), QStringLiteral("10:00") },
        { QStringLiteral("logoUpdatedAt"), QJsonValue::Null }, { QStringLiteral("cleanAfterCheckOut"), true } };
    return setup;
}

QJsonObject DemoSetup::document() const
{
    return { { QStringLiteral("hotel"), hotel }, { QStringLiteral("floors"), floors },
        { QStringLiteral("roomTypes"), roomTypes }, { QStringLiteral("rooms"), rooms },
        { QStringLiteral("seasons"), seasons } };
}

void DemoSetup::saveDetails(const QJsonObject &body)
{
    // Must come first: the lines below write without checking, and toString or toArray would turn
    // a wrong value into an empty one.
    checkDetails(body);
    // These eight are replaced as a group: one that is absent from the body is saved as empty
    // text, not left as it was, so a caller has to send the full details.
    for (const QString &key : { QStringLiteral("town"), QStringLiteral("address"), QStringLiteral("pinCode"),
             QStringLiteral("state"), QStringLiteral("email"), QStringLiteral("houseRules"),
             QStringLiteral("checkInTime"), QStringLiteral("checkOutTime") })
        hotel.insert(key, body.value(key).toString());
    hotel.insert(QStringLiteral("name"), trimmedText(body, QStringLiteral("name")));
    // Stored in capitals whichever way it was typed.
    hotel.insert(QStringLiteral("gstin"), trimmedText(body, QStringLiteral("gstin")).toUpper());
    hotel.insert(QStringLiteral("phones"), body.value(QLatin1String("phones")).toArray());
    hotel.insert(QStringLiteral("paymentModes"), body.value(QLatin1String("paymentModes")).toArray());
}

void DemoSetup::setClean(const QJsonObject &body)
{
    hotel.insert(QStringLiteral("cleanAfterCheckOut"),
        flagOf(body, QStringLiteral("on"), QStringLiteral("Say whether rooms need cleaning after check-out.")));
}

void DemoSetup::setLogo(const QByteArray &bytes, const QByteArray &contentType, const QDateTime &at)
{
    // The checks run from empty to type to size, so a file that is both too large and of the wrong
    // type is answered with 415, not 413.
    if (bytes.isEmpty())
        turnDown(QStringLiteral("The picture is empty."));
    if (!hasSignature(bytes, contentType))
        turnDown(QStringLiteral("Send the logo as a PNG or JPEG picture."), 415, QStringLiteral("unsupported_type"));
    if (bytes.size() > logoMaxBytes)
        turnDown(QStringLiteral("The logo may be at most 1 MB."), 413, QStringLiteral("too_large"));
    // A new stamp every time, so a desk reads the new picture instead of the one it holds.
    const QDateTime before = QDateTime::fromString(hotel.value(QLatin1String("logoUpdatedAt")).toString(), Qt::ISODateWithMs);
    // If the old stamp is 10:00:00.500 and the clock gives the same time or an earlier one, the
    // new stamp is 10:00:00.501. Without a valid old stamp the given time is used as it is.
    const QDateTime stamp = before.isValid() && at <= before ? before.addMSecs(1) : at;
    storedLogo = DemoLogo { bytes, contentType };
    hotel.insert(QStringLiteral("logoUpdatedAt"), stampText(stamp));
}

// Clears picture and stamp together: the stamp is null exactly when no logo is stored.
void DemoSetup::removeLogo()
{
    storedLogo.reset();
    hotel.insert(QStringLiteral("logoUpdatedAt"), QJsonValue::Null);
}

// The floor with the given id is passed over, so a floor can keep its name or change its case,
// "ground" to "Ground". A new floor passes an empty id and is compared with the others.
void DemoSetup::checkFloorName(const QString &name, const QString &floorId) const
{
    if (name.isEmpty())
        turnDown(QStringLiteral("Write the floor's name."));
    for (const QJsonValue &floor : floors) {
        if (idOf(floor) != floorId && sameText(textOf(floor, QStringLiteral("name")), name))
            turnDown(QStringLiteral("There is already a floor named %1.").arg(name), 409, QStringLiteral("name_taken"));
    }
}

void DemoSetup::addFloor(const QJsonObject &body)
{
    const QString name = trimmedText(body, QStringLiteral("name"));
    checkFloorName(name, {});
    // Appended at the end, where addRooms looks for the floor it has just made.
    floors << QJsonObject { { QStringLiteral("id"), QString(QStringLiteral("f-") + newId(name, QStringLiteral("floor"))) },
        { QStringLiteral("name"), name } };
}

void DemoSetup::renameFloor(const QString &floorId, const QJsonObject &body)
{
    const qsizetype at = indexOrGone(floors, floorId, QStringLiteral("This floor is no longer there."));
    const QString name = trimmedText(body, QStringLiteral("name"));
    checkFloorName(name, floorId);
    // toObject gives a copy, so the changed floor has to be written back into the array. Rooms,
    // types and seasons are changed in the same way.
    QJsonObject floor = floors[at].toObject();
    floor.insert(QStringLiteral("name"), name);
    floors[at] = floor;
}

void DemoSetup::moveFloor(const QString &floorId, const QJsonObject &body)
{
    const qsizetype at = indexOrGone(floors, floorId, QStringLiteral("This floor is no longer there."));
    const bool up = flagOf(body, QStringLiteral("up"), QStringLiteral("Say whether the floor moves up or down."));
    // The order of the array is the order of the floors, so a move swaps two neighbours: moving
    // the floor at 2 up swaps it with the one at 1. A move past either end does nothing and is not
    // refused.
    const qsizetype to = up ? at - 1 : at + 1;
    if (to < 0 || to >= floors.size())
        return; // already first or last
    // A real copy of the value: floors[at] refers into the array, and the next line overwrites
    // that place.
    const QJsonValue moving = floors[at];
    floors[at] = floors[to];
    floors[to] = moving;
}

void DemoSetup::deleteFloor(const QString &floorId)
{
    const qsizetype at = indexOrGone(floors, floorId, QStringLiteral("This floor is no longer there."));
    // Rooms hold the floor's id, so removing a floor in use would leave them pointing at nothing.
    for (const QJsonValue &room : rooms) {
        if (textOf(room, QStringLiteral("floorId")) == floorId)
            turnDown(QStringLiteral("Move or remove the rooms on %1 first.").arg(textOf(floors[at], QStringLiteral("name"))),
                409, QStringLiteral("floor_has_rooms"));
    }
    floors.removeAt(at);
}

// Looks at the rooms of every floor, as a number is unique in the whole hotel. The room's own id
// is passed over, so it can keep its number or change just the case.
void DemoSetup::checkRoomNumberFree(const QString &number, const QString &roomId) const
{
    for (const QJsonValue &room : rooms) {
        if (idOf(room) != roomId && sameText(textOf(room, QStringLiteral("number")), number))
            turnDown(QStringLiteral("Room %1 is already there.").arg(number), 409, QStringLiteral("room_number_taken"));
    }
}

// Works in two halves: up to the check for an empty result it only reads, after it the floor and
// rooms are written. A new check belongs in the first half, or a refused request could leave an
// empty new floor behind.
DemoAddedRooms DemoSetup::addRooms(const QJsonObject &body)
{
    const QString typeId = body.value(QLatin1String("roomTypeId")).toString();
    if (indexOf(roomTypes, typeId) < 0)
        turnDown(QStringLiteral("Pick a room type."));
    DemoAddedRooms result { {}, {}, {}, body.value(QLatin1String("floorId")).toString() };
    const QString newFloorName = trimmedText(body, QStringLiteral("newFloorName"));
    if (result.floorId.isEmpty() && newFloorName.isEmpty())
        turnDown(QStringLiteral("Pick a floor."));
    // A given floor id wins, and a new floor name sent along with it is ignored.
    if (!result.floorId.isEmpty())
        indexOrGone(floors, result.floorId, QStringLiteral("This floor is no longer there."));
    else
        checkFloorName(newFloorName, {});
    const RoomRange range = expandRoomNumbers(
        body.value(QLatin1String("from")).toString(), body.value(QLatin1String("to")).toString());
    if (range.error)
        turnDown(rangeFault(*range.error));
    for (const QString &number : range.numbers) {
        // For 101 to 103 with 102 already there, 101 and 103 go to added and 102 to skipped. The
        // request is refused when nothing is left to add.
        const bool there = std::any_of(rooms.begin(), rooms.end(),
            [&](const QJsonValue &room) { return sameText(textOf(room, QStringLiteral("number")), number); });
        (there ? result.skipped : result.added) << number;
    }
    if (result.added.isEmpty())
        turnDown(QStringLiteral("All these rooms are already there."), 409, QStringLiteral("room_number_taken"));

    if (result.floorId.isEmpty()) {
        // addFloor checks the name again, but it passed above and no floor has changed since, so
        // this does not refuse.
        addFloor({ { QStringLiteral("name"), newFloorName } });
        result.floorId = idOf(floors.last());
    }
    for (const QString &number : std::as_const(result.added)) {
        result.roomIds << QStringLiteral("r-") + newId(number, QStringLiteral("room"));
        rooms << QJsonObject { { QStringLiteral("id"), result.roomIds.last() }, { QStringLiteral("number"), number },
            { QStringLiteral("floorId"), result.floorId }, { QStringLiteral("roomTypeId"), typeId },
            { QStringLiteral("underRepair"), false } };
    }
    return result;
}

// The floor, type and repair switch a room change may carry, each checked when given.
void DemoSetup::checkRoomTarget(const QJsonObject &body) const
{
    // An absent key means no change, so it is not checked. A key that is present must hold a good
    // value: null is refused, not taken as absent.
    if (body.contains(QLatin1String("floorId")))
        indexOrGone(floors, body.value(QLatin1String("floorId")).toString(), QStringLiteral("This floor is no longer there."));
    if (body.contains(QLatin1String("roomTypeId")))
        indexOrGone(roomTypes, body.value(QLatin1String("roomTypeId")).toString(),
            QStringLiteral("This room type is no longer there."));
    if (body.contains(QLatin1String("underRepair")))
        flagOf(body, QStringLiteral("underRepair"), QStringLiteral("Say whether the room is under repair."));
}

// Expects a valid place and a body that checkRoomTarget has passed. It copies three known keys, so
// anything else in the body stays out of the stored room.
void DemoSetup::changeRoom(qsizetype at, const QJsonObject &body)
{
    QJsonObject room = rooms[at].toObject();
    for (const QString &key : { QStringLiteral("floorId"), QStringLiteral("roomTypeId"), QStringLiteral("underRepair") }) {
        if (body.contains(key))
            room.insert(key, body.value(key));
    }
    rooms[at] = room;
}

void DemoSetup::updateRoom(const QString &roomId, const QJsonObject &body)
{
    const qsizetype at = indexOrGone(rooms, roomId, QStringLiteral("This room is no longer there."));
    // Held back until the other parts are checked too: a good number sent with a missing floor
    // must not be stored.
    std::optional<QString> number;
    if (body.contains(QLatin1String("number"))) {
        number = cleanRoomNumber(body.value(QLatin1String("number")).toString());
        if (number->isEmpty())
            turnDown(QStringLiteral("Write the room number."));
        if (number->size() > roomNumberMaxLength)
            turnDown(rangeFault(RoomRangeError::TooLong));
        checkRoomNumberFree(*number, roomId);
    }
    checkRoomTarget(body);
    changeRoom(at, body);
    if (number) {
        // Read again from the array, because changeRoom has just written there and an older copy
        // would undo its changes.
        QJsonObject room = rooms[at].toObject();
        room.insert(QStringLiteral("number"), *number);
        rooms[at] = room;
    }
}

void DemoSetup::changeRooms(const QJsonObject &body)
{
    const QStringList roomIds = textsOf(body, QStringLiteral("roomIds"), QStringLiteral("Pick the rooms to change."));
    if (roomIds.isEmpty())
        turnDown(QStringLiteral("Pick the rooms to change."));
    // Finds every room before changing one, so a single missing id refuses the whole request. The
    // places stay right during the loop, as changeRoom neither adds nor removes rooms, and an id
    // sent twice just gets the same change twice.
    QList<qsizetype> places;
    for (const QString &roomId : roomIds)
        places << indexOrGone(rooms, roomId, QStringLiteral("Some of these rooms are no longer there."));
    checkRoomTarget(body);
    for (const qsizetype at : std::as_const(places))
        changeRoom(at, body);
}

void DemoSetup::removeRoom(const QString &roomId)
{
    rooms.removeAt(indexOrGone(rooms, roomId, QStringLiteral("This room is no longer there.")));
}

// Does not look for an empty name, as checkFloorName does; typeFrom has refused that before it
// calls this.
void DemoSetup::checkTypeName(const QString &name, const QString &typeId) const
{
    for (const QJsonValue &type : roomTypes) {
        if (idOf(type) != typeId && sameText(textOf(type, QStringLiteral("name")), name))
            turnDown(QStringLiteral("There is already a room type named %1.").arg(name), 409, QStringLiteral("name_taken"));
    }
}

// Builds the complete type from the body and takes nothing over from the stored one, so an update
// that leaves out an optional rate clears it.
QJsonObject DemoSetup::typeFrom(const QString &typeId, const QJsonObject &body) const
{
    const QString name = trimmedText(body, QStringLiteral("name"));
    if (name.isEmpty())
        turnDown(QStringLiteral("Write the room type's name."));
    const qint64 beds = wholeOf(body, QStringLiteral("beds"), 1, QStringLiteral("A room has at least one bed."));
    const qint64 included
        = wholeOf(body, QStringLiteral("guestsIncluded"), 1, QStringLiteral("The rate covers at least one guest."));
    // The least allowed value is the number of guests included: with 3 included, a maximum of 2 is
    // refused and 3 is accepted.
    const qint64 most = wholeOf(body, QStringLiteral("maxGuests"), included,
        QStringLiteral("A room takes at least the guests its rate covers."));
    // An absent or null age limit becomes 8; a negative one such as -1 is refused.
    const qint64 childAge
        = wholeOf(body, QStringLiteral("childMaxAge"), 0, QStringLiteral("Write the children's age limit."), 8);
    const QJsonValue night = rateOf(body, QStringLiteral("rateNight"));
    // Stricter than rateOf, which lets null and 0 through: the night rate is the one rate a type
    // must have.
    if (night.isNull() || night.toDouble() <= 0)
        turnDown(QStringLiteral("Write the night rate."));
    const QJsonValue childRate = rateOf(body, QStringLiteral("childRate"));
    checkTypeName(name, typeId);
    return { { QStringLiteral("id"), typeId }, { QStringLiteral("name"), name },
        { QStringLiteral("nameIsAuto"), body.value(QLatin1String("nameIsAuto")) == QJsonValue(true) },
        { QStringLiteral("beds"), beds }, { QStringLiteral("ac"), body.value(QLatin1String("ac")) == QJsonValue(true) },
        { QStringLiteral("guestsIncluded"), included }, { QStringLiteral("maxGuests"), most },
        { QStringLiteral("rateNight"), night }, { QStringLiteral("rate24h"), rateOf(body, QStringLiteral("rate24h")) },
        { QStringLiteral("extraAdultRate"), rateOf(body, QStringLiteral("extraAdultRate")) },
        { QStringLiteral("childMaxAge"), childAge },
        { QStringLiteral("childRate"), childRate.isNull() ? QJsonValue(0) : childRate },
        { QStringLiteral("rateNightNoAc"), rateOf(body, QStringLiteral("rateNightNoAc")) },
        { QStringLiteral("rate24hNoAc"), rateOf(body, QStringLiteral("rate24hNoAc")) } };
}

// Rates for seasons no longer there are let go: another desk may have removed one meanwhile.
void DemoSetup::applySeasonRates(const QString &typeId, const QJsonArray &entries)
{
    // Seasons without an entry keep their rates for this type. When a season comes twice, the
    // later entry replaces the earlier one.
    for (const QJsonValue &entry : entries) {
        const qsizetype at = indexOf(seasons, textOf(entry, QStringLiteral("seasonId")));
        if (at < 0)
            continue;
        QJsonObject season = seasons[at].toObject();
        // The old rate goes first, even if no new one follows; that is how an entry without rates
        // clears it.
        QJsonArray rates = ratesWithout(season.value(QLatin1String("rates")).toArray(), typeId);
        const QJsonObject rate = seasonRateOf(typeId, entry.toObject());
        if (!rate.isEmpty())
            rates << rate;
        season.insert(QStringLiteral("rates"), rates);
        seasons[at] = season;
    }
}

void DemoSetup::createType(const QJsonObject &body)
{
    const QString typeId = QStringLiteral("t-") + newId(trimmedText(body, QStringLiteral("name")), QStringLiteral("type"));
    const QJsonObject type = typeFrom(typeId, body);
    // Runs before the type is added, so a bad season rate refuses the request with neither type
    // nor rates stored.
    const QJsonArray entries = seasonRatesIn(body);
    roomTypes << type;
    applySeasonRates(typeId, entries);
}

void DemoSetup::updateType(const QString &typeId, const QJsonObject &body)
{
    const qsizetype at = indexOrGone(roomTypes, typeId, QStringLiteral("This room type is no longer there."));
    const QJsonObject type = typeFrom(typeId, body);
    const QJsonArray entries = seasonRatesIn(body);
    // The type keeps its id and its place in the list, so rooms and season rates that name it
    // still fit.
    roomTypes[at] = type;
    applySeasonRates(typeId, entries);
}

void DemoSetup::deleteType(const QString &typeId)
{
    const qsizetype at = indexOrGone(roomTypes, typeId, QStringLiteral("This room type is no longer there."));
    // Collects the numbers of all rooms of the type, not just the first, so the refusal can name
    // each of them.
    QStringList numbers;
    for (const QJsonValue &room : rooms) {
        if (textOf(room, QStringLiteral("roomTypeId")) == typeId)
            numbers << textOf(room, QStringLiteral("number"));
    }
    if (!numbers.isEmpty())
        turnDown(QStringLiteral("Rooms %1 are of this type. Give them another type first.").arg(roomRanges(numbers)), 409,
            QStringLiteral("room_type_in_use"));
    roomTypes.removeAt(at);
    for (qsizetype i = 0; i < seasons.size(); ++i) {
        QJsonObject season = seasons[i].toObject();
        // Without this, seasons would keep rates for a type that no longer exists.
        season.insert(QStringLiteral("rates"), ratesWithout(season.value(QLatin1String("rates")).toArray(), typeId));
        seasons[i] = season;
    }
}

// Builds the whole season from the body. Its rates are replaced as well: an update without a rates
// list leaves the season with none, unlike a type update without season rates, which leaves those
// alone.
QJsonObject DemoSetup::seasonFrom(const QString &seasonId, const QJsonObject &body) const
{
    const QString name = trimmedText(body, QStringLiteral("name"));
    if (name.isEmpty())
        turnDown(QStringLiteral("Write the season's name."));
    const std::optional<QDate> first = nightOf(body, QStringLiteral("firstNight"));
    const std::optional<QDate> last = nightOf(body, QStringLiteral("lastNight"));
    if (!first || !last)
        turnDown(QStringLiteral("Pick the first and last nights."));
    // The same first and last night is accepted and makes a season of one night.
    if (*last < *first)
        turnDown(QStringLiteral("The last night comes before the first."));
    QJsonArray rates;
    for (const QJsonValue &entry : listOr(body, QStringLiteral("rates"), QStringLiteral("Rates are a list by room type."))) {
        const QString typeId = textOf(entry, QStringLiteral("roomTypeId"));
        // Unlike applySeasonRates, which passes over a missing season, a missing room type refuses
        // the request.
        if (indexOf(roomTypes, typeId) < 0)
            turnDown(QStringLiteral("A rate names a room type that is not there."));
        // Keeps one rate per type: with two entries for the same type the later one counts, and if
        // that one has no rates the type ends up without any.
        rates = ratesWithout(rates, typeId);
        const QJsonObject rate = seasonRateOf(typeId, entry.toObject());
        if (!rate.isEmpty())
            rates << rate;
    }
    return { { QStringLiteral("id"), seasonId }, { QStringLiteral("name"), name },
        { QStringLiteral("firstNight"), first->toString(Qt::ISODate) },
        { QStringLiteral("lastNight"), last->toString(Qt::ISODate) }, { QStringLiteral("rates"), rates } };
}

void DemoSetup::createSeason(const QJsonObject &body)
{
    seasons << seasonFrom(
        QStringLiteral("s-") + newId(trimmedText(body, QStringLiteral("name")), QStringLiteral("season")), body);
}

void DemoSetup::updateSeason(const QString &seasonId, const QJsonObject &body)
{
    const qsizetype at = indexOrGone(seasons, seasonId, QStringLiteral("This season is no longer there."));
    // seasonFrom finishes before the assignment, so a refusal inside it leaves the stored season
    // as it was.
    seasons[at] = seasonFrom(seasonId, body);
}

void DemoSetup::deleteSeason(const QString &seasonId)
{
    seasons.removeAt(indexOrGone(seasons, seasonId, QStringLiteral("This season is no longer there.")));
}
