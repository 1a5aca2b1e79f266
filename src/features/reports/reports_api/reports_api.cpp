/*
 * Sends each report request of one hotel to the service and turns the answer into its record. The
 * public report methods choose a path segment and a query, then hand both to read, which awaits
 * get and passes the object to the record's fromJson. Log entries go out through post, which
 * expects nothing back, and myNumber is the one PUT. The client and the hotel id are set once in
 * the constructor, so another hotel needs another ReportsApi.
 */
#include "reports_api.h"

#include "core/net/api_client.h"
#include "features/setup/setup_data/setup_dates.h"
#include "rep_json.h"

using namespace Qt::StringLiterals;

ReportsApi::ReportsApi(std::shared_ptr<ApiClient> client, QString hotelId)
    : client(std::move(client))
    , hotel(std::move(hotelId))
{ }

ApiPath ReportsApi::at(const QString &segment) const { return ApiPath::hotel(hotel) / u"reports"_s / segment; }

QCoro::Task<QJsonObject> ReportsApi::get(QString path, QVariantMap query)
{
    // The path and query are taken by value, so they live in the coroutine after the caller's
    // temporaries are gone. The request task is held in a local until its answer is in.
    auto request = client->get(std::move(path), std::move(query));
    const QJsonValue answer = co_await request;
    co_return rep_json::m(answer, u"the report"_s);
}

// T needs only a static fromJson that takes a QJsonObject. The template is defined here and not in
// the header, so it can be used only from this file.
template <typename T> QCoro::Task<T> ReportsApi::read(QString path, QVariantMap query)
{
    const QJsonObject answer = co_await get(std::move(path), std::move(query));
    co_return T::fromJson(answer);
}

QCoro::Task<> ReportsApi::post(QString path, QJsonObject body)
{
    // The answer's content is ignored, but the await is still needed: it is how a failed request
    // reaches the caller as an exception.
    auto request = client->post(std::move(path), std::move(body));
    co_await request;
}

// Not a coroutine itself: it returns the task of read, which owns its own path and query, so span
// may end with this call. The other report methods work the same way.
QCoro::Task<RepWork> ReportsApi::work(RepSpan span) { return read<RepWork>(at(u"work"_s), span.query()); }

QCoro::Task<RepDuesList> ReportsApi::dues() { return read<RepDuesList>(at(u"dues"_s)); }

QCoro::Task<RepMoneyByPerson> ReportsApi::money(RepSpan span)
{
    return read<RepMoneyByPerson>(at(u"money"_s), span.query());
}

QCoro::Task<RepPersonPayments> ReportsApi::person(QString userId, RepSpan span, bool all)
{
    QVariantMap query = span.query();
    // The key is sent only when it is true; for the first payments alone it is left out, not sent
    // as "false".
    if (all)
        query.insert(u"all"_s, u"true"_s);
    // The id is one encoded segment, whatever it holds.
    return read<RepPersonPayments>(at(u"money"_s) / userId, query);
}

QCoro::Task<RepCancelled> ReportsApi::cancelled(RepSpan span)
{
    return read<RepCancelled>(at(u"cancelled"_s), span.query());
}

QCoro::Task<RepOperators> ReportsApi::operators(RepSpan span)
{
    return read<RepOperators>(at(u"operators"_s), span.query());
}

QCoro::Task<RepOperator> ReportsApi::tourOperator(QString key, RepSpan span)
{
    return read<RepOperator>(at(u"operators"_s) / key, span.query());
}

QCoro::Task<RepRegister> ReportsApi::guestRegister(RepSpan span)
{
    return read<RepRegister>(at(u"register"_s), span.query());
}

QCoro::Task<RepSeasons> ReportsApi::seasons(RepSpan span) { return read<RepSeasons>(at(u"seasons"_s), span.query()); }

QCoro::Task<RepRooms> ReportsApi::rooms(RepSpan span) { return read<RepRooms>(at(u"rooms"_s), span.query()); }

QCoro::Task<RepBooksList> ReportsApi::books() { return read<RepBooksList>(at(u"books"_s)); }

QCoro::Task<RepFilledYear> ReportsApi::filled(std::optional<int> fy)
{
    QVariantMap query;
    // Without a year the query stays empty, which leaves the choice to the service.
    if (fy)
        query.insert(u"fy"_s, QString::number(*fy));
    return read<RepFilledYear>(at(u"filled"_s), query);
}

QCoro::Task<RepFilledMonth> ReportsApi::filledMonth(QDate month)
{
    // Only the year and month are sent, so 2024-03-01 and 2024-03-15 make the same request.
    return read<RepFilledMonth>(at(u"filled"_s) / u"month"_s, { { u"month"_s, isoMonth(month) } });
}

QCoro::Task<RepMonthExcel> ReportsApi::monthExcel(QDate month)
{
    return read<RepMonthExcel>(at(u"month-excel"_s), { { u"month"_s, isoMonth(month) } });
}

QCoro::Task<RepNight> ReportsApi::night(QDate date)
{
    return read<RepNight>(at(u"night"_s), { { u"date"_s, ymdOf(date) } });
}

QCoro::Task<RepDashboard> ReportsApi::dashboard(RepTime time) { return read<RepDashboard>(at(u"dashboard"_s), time.query()); }

QCoro::Task<> ReportsApi::reminded(QString to, QString name, double due)
{
    return post(at(u"reminded"_s), { { u"to"_s, to }, { u"name"_s, name }, { u"due"_s, due } });
}

QCoro::Task<> ReportsApi::printed(QString report, QString paper, int copies, QString subject)
{
    return post(at(u"printed"_s),
        { { u"report"_s, report }, { u"paper"_s, paper }, { u"copies"_s, copies }, { u"subject"_s, subject } });
}

QCoro::Task<RepSummary> ReportsApi::todaySummary() { return read<RepSummary>(at(u"today-summary"_s)); }

QCoro::Task<QString> ReportsApi::myNumber(QString mobile)
{
    // Returns the number from the service's answer and not the argument, so the caller sees what
    // was really kept.
    auto request = client->put(at(u"my-number"_s), { { u"mobile"_s, mobile } });
    const QJsonObject answer = rep_json::m(co_await request, u"the number kept"_s);
    co_return rep_json::text(answer, "mobile"_L1);
}

QCoro::Task<> ReportsApi::summarySent(QString to, QString name)
{
    return post(at(u"summary-sent"_s), { { u"to"_s, to }, { u"name"_s, name } });
}

QCoro::Task<> ReportsApi::exported(QString report, QString format, QString subject)
{
    return post(at(u"exported"_s), { { u"report"_s, report }, { u"format"_s, format }, { u"subject"_s, subject } });
}
