/*
 * Turns calls about a booking's guests, saved IDs, the register and ID storage into requests of
 * the shared client, and their JSON answers into typed values. A method builds the path under the
 * hotel's base, the query and the body, then hands the request to recordOf, listOf or a named form
 * of recordOf, which awaits and parses it; photo bytes are passed through unparsed. The bodies of
 * add and change go through withAadhaarCut on the way out. The client and the hotel id are the
 * only state, so a caller keeps whatever it wants to reuse.
 */
#include "guests_api.h"

#include "core/net/api_client.h"
#include "features/setup/setup_data/setup_dates.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// These are path steps, but `guests` is also the name handed to recordOf and the field the QR
// answer is read from, so a new value changes all three.
const QString bookings = u"bookings"_s;
const QString guests = u"guests"_s;

// Both parameters are taken by value because they must live in the coroutine's frame while the
// request is awaited; a reference to a caller's temporary could dangle by then. An exception from
// the request or from fromJson reaches whoever awaits the returned task.
template <typename T> QCoro::Task<T> recordOf(QCoro::Task<QJsonValue> request, QString what)
{
    const QJsonValue answer = co_await request;
    co_return T::fromJson(json_fields::objectOf(answer, what));
}

QCoro::Task<GuestsInfo> guestsOf(QCoro::Task<QJsonValue> request)
{
    return recordOf<GuestsInfo>(std::move(request), guests);
}

QCoro::Task<StorageInfo> storageOf(QCoro::Task<QJsonValue> request)
{
    return recordOf<StorageInfo>(std::move(request), u"storage"_s);
}

// `key` names the answer for objectOf and is also the field the records are read from, so openCard
// passes "people" for an object whose "people" field holds the list.
template <typename T> QCoro::Task<QList<T>> listOf(QCoro::Task<QJsonValue> request, QString key)
{
    const QJsonValue answer = co_await request;
    co_return json_fields::requiredRecords<T>(json_fields::objectOf(answer, key), key);
}

// Only an Aadhaar's last four digits leave the device.
QJsonObject withAadhaarCut(QJsonObject body)
{
    // The cut applies only when the body itself carries "idType" as "aadhaar" and a text
    // "idNumber"; a passport's body, or one with just a room and a kind, goes on unchanged.
    if (body.value(u"idType"_s) != u"aadhaar"_s || !body.value(u"idNumber"_s).isString())
        return body;
    QString digits;
    // Spaces and dashes must go before the cut, or they would take up some of the four places:
    // "1234 5678 9012" becomes "123456789012", then "9012". Only '0' to '9' pass, so digits of
    // another script are dropped as well.
    for (const QChar c : body.value(u"idNumber"_s).toString())
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    // With fewer than four digits right(4) gives them all, so "12" stays "12"; with none an empty
    // text replaces the field.
    body.insert(u"idNumber"_s, digits.right(4));
    return body;
}

} // namespace

// Inside the initializers `client` in the brackets is the parameter, which hides the member of the
// same name. The shared pointer keeps the client alive as long as this object.
GuestsApi::GuestsApi(std::shared_ptr<ApiClient> client, QString hotelId)
    : client(std::move(client))
    , hotel(std::move(hotelId))
{ }

ApiPath GuestsApi::guestsPath(const QString &bookingId) const { return base() / bookings / bookingId / guests; }

ApiPath GuestsApi::guestPath(const QString &bookingId, const QString &guestId) const
{
    return guestsPath(bookingId) / guestId;
}

ApiPath GuestsApi::storagePath() const { return base() / u"docs"_s / u"storage"_s; }

QCoro::Task<GuestsInfo> GuestsApi::list(QString bookingId) { return guestsOf(client->get(guestsPath(bookingId))); }

QCoro::Task<GuestsInfo> GuestsApi::add(QString bookingId, QJsonObject body, std::optional<WriteKey> key)
{
    return guestsOf(client->post(guestsPath(bookingId), withAadhaarCut(std::move(body)), std::move(key)));
}

QCoro::Task<GuestsInfo> GuestsApi::change(
    QString bookingId, QString guestId, QJsonObject body, std::optional<WriteKey> key)
{
    return guestsOf(client->put(guestPath(bookingId, guestId), withAadhaarCut(std::move(body)), std::move(key)));
}

QCoro::Task<GuestsInfo> GuestsApi::remove(QString bookingId, QString guestId, std::optional<WriteKey> key)
{
    return guestsOf(client->remove(guestPath(bookingId, guestId), std::move(key)));
}

QCoro::Task<GuestsInfo> GuestsApi::photo(
    QString bookingId, QString guestId, QString side, QByteArray jpeg, bool hand, std::optional<WriteKey> key)
{
    // "hand" is sent only when true, so its absence stands for a photo not covered by hand.
    QVariantMap query { { u"side"_s, side } };
    if (hand)
        query.insert(u"hand"_s, u"true"_s);
    return guestsOf(client->postBytes(
        guestPath(bookingId, guestId) / u"photo"_s, std::move(jpeg), u"image/jpeg"_s, query, std::move(key)));
}

QCoro::Task<std::optional<QByteArray>> GuestsApi::open(QString bookingId, QString guestId, QString side)
{
    // The side is the last path step here, as in photo/front, while an upload sends it as a query
    // value.
    return client->getBytes(guestPath(bookingId, guestId) / u"photo"_s / side);
}

// Reads its answer itself instead of through recordOf, because two flags sit beside a nested
// guests object and QrCheck has no fromJson.
QCoro::Task<QrCheck> GuestsApi::qr(QString bookingId, QString guestId, QString text)
{
    auto request = client->post(guestPath(bookingId, guestId) / u"qr"_s, QJsonObject { { u"text"_s, text } });
    const QJsonObject answer = json_fields::objectOf(co_await request, u"qr"_s);
    co_return QrCheck { json_fields::strictFlag(answer, u"signed"_s), json_fields::strictFlag(answer, u"secure"_s),
        GuestsInfo::fromJson(json_fields::requiredObject(answer, guests)) };
}

QCoro::Task<GuestsInfo> GuestsApi::use(QString bookingId, QString guestId, QString versionId, std::optional<WriteKey> key)
{
    return guestsOf(client->post(
        guestPath(bookingId, guestId) / u"use"_s, QJsonObject { { u"versionId"_s, versionId } }, std::move(key)));
}

QCoro::Task<GuestsInfo> GuestsApi::trip(QString bookingId, Trip trip, std::optional<WriteKey> key)
{
    // The whole trip is sent, empty texts included, so a caller changing one field must fill in
    // the other three from the current trip.
    return guestsOf(client->put(base() / bookings / bookingId / u"trip"_s, trip.toJson(), std::move(key)));
}

QCoro::Task<PhotoCode> GuestsApi::code(QString bookingId, QStringList guestIds, QString lang)
{
    const QJsonObject body { { u"guestIds"_s, QJsonArray::fromStringList(guestIds) }, { u"lang"_s, lang } };
    return recordOf<PhotoCode>(client->post(base() / bookings / bookingId / u"guest-code"_s, body), u"guest-code"_s);
}

QCoro::Task<CardCode> GuestsApi::sendCode(QString mobile, QString bookingId)
{
    const QJsonObject body { { u"mobile"_s, mobile }, { u"bookingId"_s, bookingId } };
    return recordOf<CardCode>(client->post(base() / u"cards"_s / u"code"_s, body), u"cards/code"_s);
}

QCoro::Task<QList<CardPerson>> GuestsApi::openCard(QString mobile, QString code, QString bookingId)
{
    const QJsonObject body { { u"mobile"_s, mobile }, { u"code"_s, code }, { u"bookingId"_s, bookingId } };
    return listOf<CardPerson>(client->post(base() / u"cards"_s / u"open"_s, body), u"people"_s);
}

QCoro::Task<QList<RegisterRow>> GuestsApi::registerRows(QDate from, QDate to)
{
    const QVariantMap query { { u"from"_s, ymdOf(from) }, { u"to"_s, ymdOf(to) } };
    return listOf<RegisterRow>(client->get(base() / u"register"_s, query), u"rows"_s);
}

QCoro::Task<RegisterLayouts> GuestsApi::layouts(QString lang)
{
    return recordOf<RegisterLayouts>(
        client->get(base() / u"register"_s / u"layouts"_s, { { u"lang"_s, lang } }), u"layouts"_s);
}

QCoro::Task<RegisterLayouts> GuestsApi::saveLayout(
    std::optional<QString> id, QString name, QList<RegisterColumn> columns, bool isDefault, QString lang)
{
    QJsonArray printed;
    // The array keeps the order of `columns`, so the caller's column order is what gets saved.
    for (const RegisterColumn &column : columns)
        printed.append(column.toJson());
    const QJsonObject body { { u"name"_s, name }, { u"columns"_s, printed }, { u"isDefault"_s, isDefault },
        { u"lang"_s, lang } };
    const ApiPath layoutsPath = base() / u"register"_s / u"layouts"_s;
    // Only the chosen branch runs, so one request goes out: a PUT to layouts/<id> for a known
    // layout, a POST to layouts for a new one.
    auto request = id ? client->put(layoutsPath / *id, body) : client->post(layoutsPath, body);
    return recordOf<RegisterLayouts>(std::move(request), u"layouts"_s);
}

QCoro::Task<RegisterExported> GuestsApi::exported(QString format, QDate from, QString givenTo, qint64 guests,
    QString layout, QDate to, bool withDocs, std::optional<WriteKey> key)
{
    // The parameter `guests`, a row count, hides the constant of that name, so the field name is
    // written out here.
    const QJsonObject body { { u"layout"_s, layout }, { u"from"_s, ymdOf(from) }, { u"to"_s, ymdOf(to) },
        { u"givenTo"_s, givenTo }, { u"format"_s, format }, { u"withDocs"_s, withDocs }, { u"guests"_s, guests } };
    return recordOf<RegisterExported>(
        client->post(base() / u"register"_s / u"exported"_s, body, std::move(key)), u"exported"_s);
}

QCoro::Task<std::optional<QByteArray>> GuestsApi::registerPhoto(QString key, QString guestId, QString side)
{
    // `key` is plain text sent in the query here, not the WriteKey that the writes take.
    const QVariantMap query { { u"key"_s, key }, { u"guest"_s, guestId }, { u"side"_s, side } };
    return client->getBytes(base() / u"register"_s / u"photo"_s, query);
}

QCoro::Task<StorageInfo> GuestsApi::storage() { return storageOf(client->get(storagePath())); }

QCoro::Task<StorageInfo> GuestsApi::setPlace(QString place)
{
    // As with disconnect and moveAgain, the answer is a full StorageInfo, so the caller can show
    // the new state without another read.
    return storageOf(client->put(storagePath(), QJsonObject { { u"place"_s, place } }));
}

QCoro::Task<QString> GuestsApi::connectUrl()
{
    auto request = client->post(storagePath() / u"drive"_s / u"connect"_s);
    const QJsonObject answer = json_fields::objectOf(co_await request, u"connect"_s);
    co_return json_fields::writtenText(answer, u"url"_s);
}

QCoro::Task<StorageInfo> GuestsApi::disconnect()
{
    return storageOf(client->post(storagePath() / u"drive"_s / u"disconnect"_s));
}

QCoro::Task<StorageInfo> GuestsApi::moveAgain() { return storageOf(client->post(storagePath() / u"move-again"_s)); }
