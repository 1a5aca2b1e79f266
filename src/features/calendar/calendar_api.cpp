/*
 * Reads the open hotel's calendar over the network: both public calls go through one helper that
 * sends a GET for a date range and takes the answer as a JSON object, and each then parses that
 * object into its own record type.
 */
#include "calendar_api.h"

#include "core/net/api_client.h"
#include "core/net/api_path.h"
#include "core/net/json_fields.h"
#include "features/setup/setup_data/setup_dates.h"

using namespace Qt::StringLiterals;

CalendarApi::CalendarApi(std::shared_ptr<ApiClient> client, QString hotelId)
    : client(std::move(client))
    , hotel(std::move(hotelId))
{ }

QCoro::Task<QJsonObject> CalendarApi::range(QString path, QDate from, QDate to)
{
    ApiPath at = ApiPath::hotel(hotel) / u"calendar"_s;
    // With an empty path, as nights passes, the request goes to the calendar itself; days adds one
    // more segment, giving calendar/days.
    if (!path.isEmpty())
        at = at / path;
    auto request = client->get(at, { { u"from"_s, ymdOf(from) }, { u"to"_s, ymdOf(to) } });
    const QJsonValue answer = co_await request;
    co_return json_fields::objectOf(answer, u"calendar"_s);
}

QCoro::Task<CalendarData> CalendarApi::nights(QDate from, QDate to)
{
    const QJsonObject answer = co_await range({}, from, to);
    co_return CalendarData::fromJson(answer);
}

QCoro::Task<CalDays> CalendarApi::days(QDate from, QDate to)
{
    const QJsonObject answer = co_await range(u"days"_s, from, to);
    co_return CalDays::fromJson(answer);
}
