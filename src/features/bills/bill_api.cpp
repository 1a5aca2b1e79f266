/*
 * Turns each bill action into one request for the hotel given at construction and reads the answer
 * into records. Paths start at base() or billPath(); calls answered by a single bill share
 * _bill(), bare lists go through recordsIn() and links through shareLinkOf(). The calls share no
 * changing state, so none must come before another here. The coroutines use the client and hotel
 * id before their co_await and not after it, so keep new member use ahead of it too.
 */
#include "bill_api.h"

#include "core/net/api_client.h"
#include "features/bookings/booking_api.h"

#include <QJsonArray>

using namespace json_fields;
using namespace Qt::StringLiterals;

namespace {

const QString bills = u"bills"_s;

ShareLink shareLinkOf(const QJsonValue &answer) { return ShareLink::fromJson(objectOf(answer, u"link"_s)); }

// All or nothing: an answer that is no list, or one item that is no object, throws and no records
// come back. An empty list gives an empty result.
template <typename T> QList<T> recordsIn(const QJsonValue &answer, const QString &what)
{
    QList<T> records;
    for (const QJsonValue &item : arrayOf(answer, what))
        records.append(T::fromJson(objectOf(item, what)));
    return records;
}

} // namespace

Bill billOf(const QJsonValue &answer) { return Bill::fromJson(objectOf(answer, u"bill"_s)); }

// The parameter `client` hides the member of the same name, so code added to the body would see
// the moved-from pointer.
BillApi::BillApi(std::shared_ptr<ApiClient> client, QString hotelId)
    : client(std::move(client))
    , hotel(std::move(hotelId))
{ }

// Owns the request by value: callers such as get() pass a temporary task and return at once, so a
// reference would dangle while this waits. A failure of the request passes through to whoever
// awaits the result.
QCoro::Task<Bill> BillApi::_bill(QCoro::Task<QJsonValue> request)
{
    const QJsonValue answer = co_await request;
    co_return billOf(answer);
}

QCoro::Task<Bill> BillApi::get(QString id) { return _bill(client->get(billPath(id))); }

QCoro::Task<BillList> BillApi::list(QString filter, QString q)
{
    // The filter goes out as given. For `q`, " 101 " is sent as "101" and a blank one leaves the
    // member out.
    QVariantMap query { { u"filter"_s, filter } };
    if (const QString search = q.trimmed(); !search.isEmpty())
        query.insert(u"q"_s, search);
    auto request = client->get(base() / bills, query);
    const QJsonValue answer = co_await request;
    co_return BillList::fromJson(objectOf(answer, bills));
}

QCoro::Task<QList<DueGroup>> BillApi::dues()
{
    auto request = client->get(base() / bills / u"dues"_s);
    const QJsonValue answer = co_await request;
    co_return recordsIn<DueGroup>(answer, u"dues"_s);
}

QCoro::Task<MoneyToday> BillApi::today()
{
    auto request = client->get(base() / bills / u"today"_s);
    const QJsonValue answer = co_await request;
    co_return MoneyToday::fromJson(objectOf(answer, u"today"_s));
}

QCoro::Task<QList<ToBill>> BillApi::toMake()
{
    auto request = client->get(base() / bills / u"to-make"_s);
    const QJsonValue answer = co_await request;
    co_return recordsIn<ToBill>(answer, u"to-make"_s);
}

QCoro::Task<BillSettings> BillApi::settings()
{
    auto request = client->get(base() / u"bill-settings"_s);
    const QJsonValue answer = co_await request;
    co_return BillSettings::fromJson(objectOf(answer, u"bill-settings"_s));
}

// The result is read from the answer, not from the settings passed in, so callers should go on
// with what comes back.
QCoro::Task<BillSettings> BillApi::saveSettings(BillSettings settings)
{
    auto request = client->put(base() / u"bill-settings"_s, settings.toJson());
    const QJsonValue answer = co_await request;
    co_return BillSettings::fromJson(objectOf(answer, u"bill-settings"_s));
}

QCoro::Task<Bill> BillApi::preview(BillAsk ask)
{
    return _bill(client->post(base() / bills / u"preview"_s, ask.toJson()));
}

QCoro::Task<Bill> BillApi::make(BillAsk ask, std::optional<WriteKey> key)
{
    return _bill(client->post(base() / bills, ask.toJson(), std::move(key)));
}

// Sends the ask without reason or note; saveEdit() adds those with toEditJson().
QCoro::Task<Bill> BillApi::previewEdit(QString id, BillAsk ask)
{
    return _bill(client->post(billPath(id) / u"edit"_s / u"preview"_s, ask.toJson()));
}

QCoro::Task<Bill> BillApi::saveEdit(QString id, BillAsk ask, QString reason, QString note, std::optional<WriteKey> key)
{
    return _bill(client->put(billPath(id), ask.toEditJson(reason, note), std::move(key)));
}

QCoro::Task<QList<PayPart>> BillApi::pay(QStringList billIds, double amount, QString mode, std::optional<WriteKey> key)
{
    auto request = client->post(base() / bills / u"pay"_s,
        QJsonObject { { u"billIds"_s, QJsonArray::fromStringList(billIds) }, { u"amount"_s, amount }, { u"mode"_s, mode } },
        std::move(key));
    const QJsonValue answer = co_await request;
    // The list sits under `parts` in an object here, where dues() and toMake() get a bare list.
    co_return recordsIn<PayPart>(requiredList(objectOf(answer, u"pay"_s), u"parts"_s), u"parts"_s);
}

QCoro::Task<Booking> BillApi::advance(QString bookingId, QString how, std::optional<double> amount,
    std::optional<QString> mode, std::optional<QString> toBookingId, std::optional<WriteKey> key)
{
    QJsonObject body { { u"how"_s, how } };
    // Tests that the value was given, not that it is above zero: an amount of 0 is still sent. A
    // move with just a target sends `how` and `toBookingId`.
    if (amount)
        body.insert(u"amount"_s, *amount);
    if (mode)
        body.insert(u"mode"_s, *mode);
    if (toBookingId)
        body.insert(u"toBookingId"_s, *toBookingId);
    auto request = client->post(base() / u"bookings"_s / bookingId / u"advance"_s, body, std::move(key));
    const QJsonValue answer = co_await request;
    co_return bookingOf(answer);
}

QCoro::Task<Bill> BillApi::cancel(QString id, QString reason, QString note, std::optional<WriteKey> key)
{
    return _bill(client->post(
        billPath(id) / u"cancel"_s, QJsonObject { { u"reason"_s, reason }, { u"note"_s, note } }, std::move(key)));
}

QCoro::Task<Bill> BillApi::giveBack(QString id, double amount, QString mode, std::optional<WriteKey> key)
{
    return _bill(client->post(
        billPath(id) / u"give-back"_s, QJsonObject { { u"amount"_s, amount }, { u"mode"_s, mode } }, std::move(key)));
}

QCoro::Task<Bill> BillApi::oldCopy(QString id, qint64 no)
{
    return _bill(client->get(billPath(id) / u"old"_s / QString::number(no)));
}

QCoro::Task<> BillApi::printed(QString id, QString paper, qint64 copies)
{
    auto request = client->post(billPath(id) / u"printed"_s, QJsonObject { { u"paper"_s, paper }, { u"copies"_s, copies } });
    // The answer is not read, but awaiting it lets a failure reach the caller.
    co_await request;
}

QCoro::Task<ShareLink> BillApi::makeLink(QString id, QByteArray pdf, QString to)
{
    // The body is the PDF itself, so the mobile cannot be a JSON member and goes beside it.
    auto request = client->postBytes(billPath(id) / u"link"_s, pdf, u"application/pdf"_s, { { u"to"_s, to } });
    const QJsonValue answer = co_await request;
    co_return shareLinkOf(answer);
}

QCoro::Task<ShareLink> BillApi::stopLink(QString id, QString code)
{
    auto request = client->post(billPath(id) / u"link"_s / code / u"stop"_s);
    const QJsonValue answer = co_await request;
    co_return shareLinkOf(answer);
}

QCoro::Task<> BillApi::shared(QString id, QString to, QString code)
{
    auto request = client->post(
        billPath(id) / u"shared"_s, QJsonObject { { u"as"_s, u"link"_s }, { u"to"_s, to }, { u"code"_s, code } });
    co_await request;
}
