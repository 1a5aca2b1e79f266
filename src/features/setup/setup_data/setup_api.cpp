/*
 * Turns each setup action into one HTTP request under the hotel's path and its answer into a new
 * SetupData. Most methods only choose the verb, path and body and pass the pending request to
 * read, which waits for it and parses the document. addRooms and logo differ because their answers
 * have another shape. No document is kept here, so callers must take the returned one as the
 * current setup.
 */
#include "setup_api.h"

#include "core/net/api_client.h"
#include "core/net/api_path.h"
#include "core/net/json_fields.h"

#include <QJsonArray>

#include <qcoro/qcorotask.h>

using namespace json_fields;

namespace {

// Keeps the key in the body with an explicit null, where insertGiven leaves the key out
// altogether.
QJsonValue textOrNull(const std::optional<QString> &text)
{
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

// The given parts only, in the order the service documents them.
void insertGiven(QJsonObject &body, const QString &key, const std::optional<QString> &text)
{
    // Only the absence of a value is tested: an empty text counts as given and is sent.
    if (text)
        body.insert(key, *text);
}

void insertRepair(QJsonObject &body, const std::optional<bool> &underRepair)
{
    // Tests whether a value was given, not the value, so false is sent too and can end a repair.
    if (underRepair)
        body.insert(QStringLiteral("underRepair"), *underRepair);
}

QStringList requiredTexts(const QJsonObject &json, const QString &key)
{
    // Called for its check alone; the list it returns is dropped and textList reads the texts.
    requiredList(json, key);
    return textList(json, key);
}

} // namespace

SetupApi::SetupApi(std::shared_ptr<ApiClient> client, QString hotelId)
    : client(std::move(client))
    , hotel(std::move(hotelId))
{ }

// The hotel id comes from this object and not from the answer, so a document carries the id its
// request was made with.
SetupData SetupApi::documentOf(const QJsonValue &answer) const
{
    return SetupData::fromJson(objectOf(answer, QStringLiteral("setup")), hotel);
}

// The request is taken by value, so it lives in the coroutine while it waits. documentOf uses this
// object after the wait, so the SetupApi must outlive the task. A failed request is thrown at the
// co_await and passes on to the caller.
QCoro::Task<SetupData> SetupApi::read(QCoro::Task<QJsonValue> request) const
{
    const QJsonValue answer = co_await request;
    co_return documentOf(answer);
}

QCoro::Task<SetupData> SetupApi::load()
{
    return read(client->get(ApiPath::hotel(hotel) / QStringLiteral("setup")));
}

// Goes round read, since the answer is image bytes and not a setup document.
QCoro::Task<std::optional<QByteArray>> SetupApi::logo()
{
    return client->getBytes(ApiPath::hotel(hotel) / QStringLiteral("logo"));
}

// The whole details record is sent. A caller repeating a save passes that save's key again; this
// method makes none itself.
QCoro::Task<SetupData> SetupApi::saveDetails(HotelDetails details, std::optional<WriteKey> key)
{
    return read(client->put(ApiPath::hotel(hotel) / QStringLiteral("details"), details.toJson(), std::move(key)));
}

// The image goes up as raw bytes with its content type, but the answer is still a setup document.
QCoro::Task<SetupData> SetupApi::uploadLogo(QByteArray bytes, QString contentType)
{
    return read(client->putBytes(ApiPath::hotel(hotel) / QStringLiteral("logo"), std::move(bytes), std::move(contentType)));
}

QCoro::Task<SetupData> SetupApi::removeLogo()
{
    return read(client->remove(ApiPath::hotel(hotel) / QStringLiteral("logo")));
}

// Sends the wanted state and not a toggle, so repeating the call asks for the same result.
QCoro::Task<SetupData> SetupApi::setClean(bool on)
{
    return read(client->put(ApiPath::hotel(hotel) / QStringLiteral("setup") / QStringLiteral("clean"),
                            QJsonObject{{QStringLiteral("on"), on}}));
}

QCoro::Task<SetupData> SetupApi::addFloor(QString name)
{
    return read(client->post(ApiPath::hotel(hotel) / QStringLiteral("floors"), QJsonObject{{QStringLiteral("name"), name}}));
}

QCoro::Task<SetupData> SetupApi::renameFloor(QString floorId, QString name)
{
    return read(client->patch(ApiPath::hotel(hotel) / QStringLiteral("floors") / floorId,
                              QJsonObject{{QStringLiteral("name"), name}}));
}

// The body names a direction, not a position, so repeating the call asks for another move.
QCoro::Task<SetupData> SetupApi::moveFloor(QString floorId, bool up)
{
    return read(client->post(ApiPath::hotel(hotel) / QStringLiteral("floors") / floorId / QStringLiteral("move"),
                             QJsonObject{{QStringLiteral("up"), up}}));
}

QCoro::Task<SetupData> SetupApi::deleteFloor(QString floorId)
{
    return read(client->remove(ApiPath::hotel(hotel) / QStringLiteral("floors") / floorId));
}

// A coroutine of its own because the setup document is nested in the answer, beside the numbers
// added and the floor used.
QCoro::Task<AddRoomsResult> SetupApi::addRooms(RoomsTarget target, QString roomTypeId, QString from,
                                               std::optional<QString> to)
{
    // All five keys are sent each time. One room 101 on floor F goes out with floorId F,
    // newFloorName null, from "101" and to null.
    const QJsonObject body{{QStringLiteral("floorId"), textOrNull(target.floorId)},
                           {QStringLiteral("newFloorName"), textOrNull(target.newFloorName)},
                           {QStringLiteral("roomTypeId"), roomTypeId},
                           {QStringLiteral("from"), from},
                           {QStringLiteral("to"), textOrNull(to)}};
    auto request = client->post(ApiPath::hotel(hotel) / QStringLiteral("rooms"), body);
    const QJsonValue reply = co_await request;
    const QJsonObject answer = objectOf(reply, QStringLiteral("rooms"));
    requiredTexts(answer, QStringLiteral("skipped")); // not used further, but part of a readable answer
    // The parts are read in this order, and one that does not read throws, so no half-filled
    // result is returned. By then the service has already answered the request.
    co_return AddRoomsResult{requiredTexts(answer, QStringLiteral("added")), requiredText(answer, QStringLiteral("floorId")),
                             documentOf(requiredObject(answer, QStringLiteral("setup")))};
}

QCoro::Task<SetupData> SetupApi::updateRoom(QString roomId, RoomChange change)
{
    // Holds only the parts given; with none given, an empty object is still sent.
    QJsonObject body;
    insertGiven(body, QStringLiteral("number"), change.number);
    insertGiven(body, QStringLiteral("floorId"), change.floorId);
    insertGiven(body, QStringLiteral("roomTypeId"), change.roomTypeId);
    insertRepair(body, change.underRepair);
    return read(client->patch(ApiPath::hotel(hotel) / QStringLiteral("rooms") / roomId, body));
}

QCoro::Task<SetupData> SetupApi::changeRooms(QStringList roomIds, RoomChange change)
{
    // The ids travel in the body because one request covers many rooms. change.number is not
    // copied, so a number set there has no effect.
    QJsonObject body{{QStringLiteral("roomIds"), QJsonArray::fromStringList(roomIds)}};
    insertGiven(body, QStringLiteral("roomTypeId"), change.roomTypeId);
    insertGiven(body, QStringLiteral("floorId"), change.floorId);
    insertRepair(body, change.underRepair);
    return read(client->post(ApiPath::hotel(hotel) / QStringLiteral("rooms") / QStringLiteral("change"), body));
}

QCoro::Task<SetupData> SetupApi::removeRoom(QString roomId)
{
    return read(client->remove(ApiPath::hotel(hotel) / QStringLiteral("rooms") / roomId));
}

QCoro::Task<SetupData> SetupApi::createType(RoomTypeDraft draft)
{
    return read(client->post(ApiPath::hotel(hotel) / QStringLiteral("room-types"), draft.toJson()));
}

// Replaces the type with the whole draft, so the draft must also hold the values that stay the
// same.
QCoro::Task<SetupData> SetupApi::updateType(QString typeId, RoomTypeDraft draft)
{
    return read(client->put(ApiPath::hotel(hotel) / QStringLiteral("room-types") / typeId, draft.toJson()));
}

QCoro::Task<SetupData> SetupApi::deleteType(QString typeId)
{
    return read(client->remove(ApiPath::hotel(hotel) / QStringLiteral("room-types") / typeId));
}

// `setup` is only read while the body is made; the new season appears in the returned document,
// not in this one.
QCoro::Task<SetupData> SetupApi::createSeason(SeasonDraft draft, SetupData setup)
{
    return read(client->post(ApiPath::hotel(hotel) / QStringLiteral("seasons"), draft.toJson(setup)));
}

// The same body as createSeason, put to the season's own path.
QCoro::Task<SetupData> SetupApi::updateSeason(QString seasonId, SeasonDraft draft, SetupData setup)
{
    return read(client->put(ApiPath::hotel(hotel) / QStringLiteral("seasons") / seasonId, draft.toJson(setup)));
}

QCoro::Task<SetupData> SetupApi::deleteSeason(QString seasonId)
{
    return read(client->remove(ApiPath::hotel(hotel) / QStringLiteral("seasons") / seasonId));
}
