/*
 * Builds and sends the front desk's requests for one hotel and turns the answers into a board or a
 * booking. A booking action fills a JSON body, posts it and hands the running request to _b, which
 * waits for it and reads the booking. Optional values that are not set are left out of the body
 * rather than sent empty. The caller's write key, if there is one, travels with each booking
 * action; cleaned sends none.
 */
#include "frontdesk_api.h"

#include "core/net/api_client.h"
#include "core/net/api_path.h"
#include "core/net/json_fields.h"
#include "features/bookings/booking_api.h"
#include "features/setup/setup_data/setup_dates.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// Leaves the body without a "payment" key when _money gives none, so the actions need no case of
// their own for no money.
void insertMoney(QJsonObject &body, const DeskPayment &payment)
{
    if (const std::optional<QJsonObject> money = FrontDeskApi::_money(payment))
        body.insert(u"payment"_s, *money);
}

QJsonArray idsOf(const QStringList &roomIds) { return QJsonArray::fromStringList(roomIds); }

} // namespace

FrontDeskApi::FrontDeskApi(std::shared_ptr<ApiClient> client, QString hotelId)
    : client(std::move(client))
    , hotel(std::move(hotelId))
{ }

std::optional<QJsonObject> FrontDeskApi::_money(const DeskPayment &payment)
{
    // The mode alone never makes a payment: an amount of 0 with a mode gives none, while 500 gives
    // that amount with its mode.
    if (!payment.amount || *payment.amount <= 0)
        return std::nullopt;
    return QJsonObject{{u"amount"_s, *payment.amount}, {u"mode"_s, payment.mode}};
}

QString FrontDeskApi::bookingPath(const QString &bookingId, const QString &action) const
{
    return ApiPath::hotel(hotel) / u"bookings"_s / bookingId / action;
}

// Takes a request that is already under way: QCoro tasks run at once up to their first wait, so
// the action methods, which are plain functions, have called post before they return. A failure is
// thrown to whoever awaits the task returned here.
QCoro::Task<Booking> FrontDeskApi::_b(QCoro::Task<QJsonValue> request) const
{
    const QJsonValue answer = co_await request;
    co_return bookingOf(answer);
}

QCoro::Task<BoardData> FrontDeskApi::board()
{
    auto request = client->get(ApiPath::hotel(hotel) / u"board"_s);
    const QJsonValue answer = co_await request;
    co_return BoardData::fromJson(json_fields::objectOf(answer, u"board"_s));
}

QCoro::Task<Booking> FrontDeskApi::checkIn(QString bookingId, QStringList roomIds, DeskPayment payment,
                                           std::optional<QString> at, QStringList noAcRoomIds, std::optional<WriteKey> key)
{
    // The room ids go in even when the list is empty; the other keys appear only when they have
    // something to say.
    QJsonObject body{{u"roomIds"_s, idsOf(roomIds)}};
    if (at)
        body.insert(u"at"_s, *at);
    insertMoney(body, payment);
    if (!noAcRoomIds.isEmpty())
        body.insert(u"noAcRoomIds"_s, idsOf(noAcRoomIds));
    return _b(client->post(bookingPath(bookingId, u"check-in"_s), body, std::move(key)));
}

QCoro::Task<Booking> FrontDeskApi::checkOut(QString bookingId, QStringList roomIds, DeskPayment payment, std::optional<WriteKey> key)
{
    QJsonObject body{{u"roomIds"_s, idsOf(roomIds)}};
    insertMoney(body, payment);
    return _b(client->post(bookingPath(bookingId, u"check-out"_s), body, std::move(key)));
}

QCoro::Task<Booking> FrontDeskApi::extend(QString bookingId, qint64 add, std::optional<WriteKey> key)
{
    return _b(client->post(bookingPath(bookingId, u"extend"_s), QJsonObject{{u"add"_s, add}}, std::move(key)));
}

QCoro::Task<Booking> FrontDeskApi::switchAc(QString bookingId, QDate from, std::optional<double> rate, QString roomId,
                                            std::optional<WriteKey> key)
{
    QJsonObject body{{u"roomId"_s, roomId}, {u"from"_s, ymdOf(from)}};
    // A missing key keeps "no rate given" apart from a rate of 0, which is sent.
    if (rate)
        body.insert(u"rate"_s, *rate);
    return _b(client->post(bookingPath(bookingId, u"ac"_s), body, std::move(key)));
}

QCoro::Task<Booking> FrontDeskApi::move(QString bookingId, QString fromRoomId, QString toRoomId, QString reason,
                                        QString note, bool repair, std::optional<WriteKey> key)
{
    return _b(client->post(bookingPath(bookingId, u"move"_s), QJsonObject{{u"fromRoomId"_s, fromRoomId},
                                                                         {u"toRoomId"_s, toRoomId},
                                                                         {u"reason"_s, reason},
                                                                         {u"note"_s, note},
                                                                         {u"repair"_s, repair}},
                           std::move(key)));
}

// Posts to the hotel's walk-ins and not through bookingPath, as there is no booking id yet.
QCoro::Task<Booking> FrontDeskApi::walkIn(WalkIn stay, std::optional<WriteKey> key)
{
    QJsonObject body{{u"roomId"_s, stay.roomId},   {u"nights"_s, stay.nights}, {u"adults"_s, stay.adults},
                     {u"children"_s, stay.children}, {u"mobile"_s, stay.mobile}, {u"name"_s, stay.name}};
    if (stay.noAc)
        body.insert(u"noAc"_s, true);
    if (stay.rate)
        body.insert(u"rate"_s, *stay.rate);
    insertMoney(body, stay.payment);
    return _b(client->post(ApiPath::hotel(hotel) / u"walk-ins"_s, body, std::move(key)));
}

QCoro::Task<> FrontDeskApi::cleaned(QStringList roomIds)
{
    auto request = client->post(ApiPath::hotel(hotel) / u"rooms"_s / u"cleaned"_s, QJsonObject{{u"roomIds"_s, idsOf(roomIds)}});
    // Awaited although the answer is dropped: the returned task then ends only after the request,
    // and carries its failure.
    co_await request;
}
