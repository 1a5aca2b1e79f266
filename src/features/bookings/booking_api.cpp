/*
 * Sends the requests of one hotel and turns their answers into records. Calls answered with a
 * booking hand their request to _b, which waits and parses; the others wait for themselves and use
 * the readers of booking_answers. The hotel id and the client are used only to start a request,
 * and after the wait the code works on locals alone. An exception from the client or a reader
 * passes through the returned task to whoever awaits it.
 */
#include "booking_api.h"

#include "core/net/api_client.h"
#include "core/net/json_fields.h"
#include "features/setup/setup_data/setup_dates.h"

#include <QJsonArray>

using namespace json_fields;
using namespace Qt::StringLiterals;

Booking bookingOf(const QJsonValue &answer) { return Booking::fromJson(objectOf(answer, u"booking"_s)); }

BookingApi::BookingApi(std::shared_ptr<ApiClient> client, QString hotelId)
    : client(std::move(client))
    , hotel(std::move(hotelId))
{ }

// The root of every call on one booking: callers append "rooms", "cancel", "payments" or
// "room-holders" to it.
ApiPath BookingApi::bookingPath(const QString &id) const { return ApiPath::hotel(hotel) / u"bookings"_s / id; }

// Takes the request by value, so the task lives in this coroutine's frame until the answer is in.
QCoro::Task<Booking> BookingApi::_b(QCoro::Task<QJsonValue> request) const
{
    const QJsonValue answer = co_await request;
    co_return bookingOf(answer);
}

QCoro::Task<Booking> BookingApi::get(QString id) { return _b(client->get(bookingPath(id))); }

QCoro::Task<BookingList> BookingApi::list(QString tab, QString q)
{
    QVariantMap query{{u"tab"_s, tab}};
    // A search of "  rao " is sent as "rao"; one of blanks alone sends no `q`, the same as an
    // empty search.
    if (const QString search = q.trimmed(); !search.isEmpty())
        query.insert(u"q"_s, search);
    auto request = client->get(ApiPath::hotel(hotel) / u"bookings"_s, query);
    const QJsonValue answer = co_await request;
    co_return BookingList::fromJson(objectOf(answer, u"bookings"_s));
}

QCoro::Task<TodayInfo> BookingApi::today()
{
    auto request = client->get(ApiPath::hotel(hotel) / u"bookings"_s / u"today"_s);
    const QJsonValue answer = co_await request;
    co_return TodayInfo::fromJson(objectOf(answer, u"today"_s));
}

QCoro::Task<std::optional<Lookup>> BookingApi::lookup(QString mobile)
{
    auto request = client->get(ApiPath::hotel(hotel) / u"bookings"_s / u"lookup"_s, {{u"mobile"_s, mobile}});
    const QJsonValue answer = co_await request;
    // Anything but an object, null included, counts as no earlier booking. An object is still read
    // strictly, so one lacking a key throws instead of passing for none.
    if (!answer.isObject())
        co_return std::nullopt;
    co_return Lookup::fromJson(answer.toObject());
}

QCoro::Task<FreeDays> BookingApi::days(QDate from, QDate to, std::optional<QString> except)
{
    QVariantMap query{{u"from"_s, ymdOf(from)}, {u"to"_s, ymdOf(to)}};
    // Only nullopt leaves the key out; an empty string would be sent as an empty `except`. The
    // providers turn empty key fields into nullopt first.
    if (except)
        query.insert(u"except"_s, *except);
    auto request = client->get(ApiPath::hotel(hotel) / u"availability"_s / u"days"_s, query);
    const QJsonValue answer = co_await request;
    co_return freeDaysFromJson(answer);
}

QCoro::Task<StayAvailability> BookingApi::availability(QString kind, QDate date, qint64 length,
                                                       std::optional<QString> arrive, std::optional<QString> except)
{
    QVariantMap query{{u"kind"_s, kind}, {u"date"_s, ymdOf(date)}, {u"length"_s, length}};
    // For another kind a given `arrive` is dropped without an error, so callers may pass it along
    // regardless.
    if (kind == u"h24"_s && arrive)
        query.insert(u"arrive"_s, *arrive);
    if (except)
        query.insert(u"except"_s, *except);
    auto request = client->get(ApiPath::hotel(hotel) / u"availability"_s, query);
    const QJsonValue answer = co_await request;
    co_return StayAvailability::fromJson(objectOf(answer, u"availability"_s));
}

QCoro::Task<QList<RoomHolder>> BookingApi::holders(QString id)
{
    auto request = client->get(bookingPath(id) / u"room-holders"_s);
    const QJsonValue answer = co_await request;
    QList<RoomHolder> holders;
    // One entry of the wrong shape throws and fails the whole list; no shortened list is returned.
    for (const QJsonValue &item : arrayOf(answer, u"room-holders"_s))
        holders.append(RoomHolder::fromJson(objectOf(item, u"room-holders"_s)));
    co_return holders;
}

QCoro::Task<Booking> BookingApi::create(QJsonObject body, std::optional<WriteKey> key)
{
    return _b(client->post(ApiPath::hotel(hotel) / u"bookings"_s, body, std::move(key)));
}

QCoro::Task<Booking> BookingApi::update(QString id, QJsonObject body, std::optional<WriteKey> key)
{
    return _b(client->put(bookingPath(id), body, std::move(key)));
}

QCoro::Task<Booking> BookingApi::giveRooms(QString id, QStringList roomIds, std::optional<WriteKey> key)
{
    // The ids go as one array under "roomIds", in the caller's order; an empty list is sent as an
    // empty array.
    return _b(client->put(bookingPath(id) / u"rooms"_s, QJsonObject{{u"roomIds"_s, QJsonArray::fromStringList(roomIds)}},
                          std::move(key)));
}

QCoro::Task<Booking> BookingApi::cancel(QString id, QString reason, QString note, std::optional<WriteKey> key)
{
    // Both keys are in the body even when the note is empty, which then goes as "".
    return _b(client->post(bookingPath(id) / u"cancel"_s, QJsonObject{{u"reason"_s, reason}, {u"note"_s, note}},
                           std::move(key)));
}

QCoro::Task<Booking> BookingApi::pay(QString id, double amount, QString mode, std::optional<WriteKey> key)
{
    // The amount goes out as the double it came in as; nothing here rounds it or checks its range.
    return _b(client->post(bookingPath(id) / u"payments"_s, QJsonObject{{u"amount"_s, amount}, {u"mode"_s, mode}},
                           std::move(key)));
}

QCoro::Task<Booking> BookingApi::removePayment(QString id, QString paymentId)
{
    // Unlike the other writes it takes no WriteKey. Its answer is read as a booking too, so
    // callers get the booking back.
    return _b(client->remove(bookingPath(id) / u"payments"_s / paymentId));
}
