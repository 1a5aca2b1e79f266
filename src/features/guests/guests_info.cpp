/*
 * Reads the service's JSON about a stay into plain values and looks guests up in the result.
 * GuestsInfo::fromJson is the way in for a whole answer: it has the guests, the trip and the photo
 * state built by their own fromJson. A reader that throws ends the whole read, so no half-filled
 * value reaches a caller.
 */
#include "guests_info.h"

#include "guest_fields.h"
#include "id_kind.h"

using namespace guest_fields;
using namespace Qt::StringLiterals;

StayGuest StayGuest::fromJson(const QJsonObject &json)
{
    StayGuest guest;
    guest.id = guest_fields::requiredText(json, u"id"_s);
    guest.room = text(json, u"room"_s);
    // The fallback is "adult", so child() is true only when the answer says "child".
    guest.kind = text(json, u"kind"_s, u"adult"_s);
    guest.name = text(json, u"name"_s);
    guest.sex = text(json, u"sex"_s);
    guest.relative = text(json, u"relative"_s);
    guest.address = text(json, u"address"_s);
    guest.nationality = text(json, u"nationality"_s);
    guest.idType = text(json, u"idType"_s);
    guest.idNumber = text(json, u"idNumber"_s);
    guest.idShown = text(json, u"idShown"_s);
    guest.idName = text(json, u"idName"_s);
    guest.visaNo = text(json, u"visaNo"_s);
    guest.roomId = json_fields::optionalText(json, u"roomId"_s);
    guest.age = wholeOrNone(json, u"age"_s);
    guest.dob = timeOrNone(json, u"dob"_s);
    guest.qr = json_fields::strictFlag(json, u"qr"_s);
    guest.fromCard = json_fields::strictFlag(json, u"fromCard"_s);
    guest.masked = json_fields::strictFlag(json, u"masked"_s);
    // Unlike the flags around it, this one falls back to true: a guest counts as still owing an ID
    // unless the answer says otherwise.
    guest.due = flagOrTrue(json, u"due"_s);
    guest.matched = json_fields::strictFlag(json, u"matched"_s);
    guest.sides = texts(json, u"sides"_s);
    return guest;
}

// Checks against the shared list, so a kind that IdKind::all() does not hold counts as none
// chosen.
bool StayGuest::hasKind() const { return IdKind::all().contains(idType); }

Trip Trip::fromJson(const QJsonObject &json)
{
    // Filled by position, so the order must follow the members of Trip; swapping two texts would
    // still compile.
    return { text(json, u"from"_s), text(json, u"to"_s), text(json, u"purpose"_s), text(json, u"vehicle"_s) };
}

QJsonObject Trip::toJson() const
{
    return { { u"from"_s, from }, { u"to"_s, to }, { u"purpose"_s, purpose }, { u"vehicle"_s, vehicle } };
}

PhotosInfo PhotosInfo::fromJson(const QJsonObject &json)
{
    // Also by position: the two flags, the reason, then the two numbers, as PhotosInfo declares
    // them.
    return { json_fields::strictFlag(json, u"canTake"_s), json_fields::strictFlag(json, u"driveDown"_s),
        text(json, u"why"_s), json_fields::wholeNumberOr(json, u"usedBytes"_s, 0),
        json_fields::wholeNumberOr(json, u"waitDaysLeft"_s, 0) };
}

GuestsInfo GuestsInfo::fromJson(const QJsonObject &json)
{
    GuestsInfo info;
    info.mobile = text(json, u"mobile"_s);
    info.guests = json_fields::recordsOr<StayGuest>(json, u"guests"_s);
    info.trip = objectOr<Trip>(json, u"trip"_s);
    info.canView = json_fields::strictFlag(json, u"canView"_s);
    info.savedIds = json_fields::strictFlag(json, u"savedIds"_s);
    info.cardOpen = json_fields::strictFlag(json, u"cardOpen"_s);
    info.photos = objectOr<PhotosInfo>(json, u"photos"_s);
    info.due = json_fields::wholeNumberOr(json, u"due"_s, 0);
    info.removeOn = timeOrNone(json, u"removeOn"_s);
    return info;
}

// Groups by room id, not by the shown room text, and keeps the label of the first guest met.
// Guests without a room id match each other and share one group. With A in r1, B in none and C in
// r1, the result is r1 with A and C, then none with B. The search through `groups` keeps this
// first-seen order, which a map sorted by id would lose.
QList<RoomGuests> GuestsInfo::byRoom() const
{
    QList<RoomGuests> groups;
    for (const StayGuest &guest : guests) {
        auto group = std::find_if(
            groups.begin(), groups.end(), [&](const RoomGuests &each) { return std::get<0>(each) == guest.roomId; });
        if (group == groups.end())
            groups.append({ guest.roomId, guest.room, { guest } });
        else
            std::get<2>(*group).append(guest);
    }
    return groups;
}

std::optional<StayGuest> GuestsInfo::guest(const QString &id) const
{
    // The first match is returned as a copy, so it stays usable after this GuestsInfo is replaced.
    for (const StayGuest &each : guests)
        if (each.id == id)
            return each;
    return std::nullopt;
}
