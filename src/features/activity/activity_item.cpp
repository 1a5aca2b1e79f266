/*
 * Turns the service's JSON into records and reads them through the API client. fetchActivity asks
 * for one page and parses it whole; fetchActivityAbout goes through it and then filters that
 * single page.
 */
#include "activity_item.h"

#include "core/net/api_client.h"
#include "core/net/api_path.h"
#include "core/net/json_fields.h"

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;
using namespace json_fields;

ActivityItem ActivityItem::fromJson(const QJsonObject &json)
{
    return { .id = requiredWholeNumber(json, u"id"_s),
        .userId = optionalText(json, u"userId"_s),
        .userName = requiredText(json, u"userName"_s),
        .roleName = requiredText(json, u"roleName"_s),
        .action = requiredText(json, u"action"_s),
        .summary = requiredText(json, u"summary"_s),
        .subject = optionalText(json, u"subject"_s),
        .oldValue = optionalText(json, u"oldValue"_s),
        .newValue = optionalText(json, u"newValue"_s),
        .platform = requiredText(json, u"platform"_s),
        .device = textOr(json, u"device"_s),
        .createdAt = requiredDateTime(json, u"createdAt"_s),
        .data = objectIfAny(json, u"data"_s) };
}

// The arguments are taken by value so that the coroutine keeps its own copies while it is
// suspended.
QCoro::Task<ActivityPage> fetchActivity(std::shared_ptr<ApiClient> api, QString hotelId, ActivityQuery query)
{
    QVariantMap asked { { u"limit"_s, query.limit } };
    if (query.userId)
        asked.insert(u"userId"_s, *query.userId);
    if (query.before)
        asked.insert(u"before"_s, *query.before);
    const QJsonValue answer = co_await api->get(ApiPath::hotel(hotelId) / u"activity"_s, asked);
    const QJsonObject page = objectOf(answer, u"activity"_s);
    ActivityPage read { .items = requiredRecords<ActivityItem>(page, u"items"_s) };
    // With no number here the cursor stays empty, which tells the caller that there is no older
    // page to ask for.
    if (optionalNumber(page, u"nextBefore"_s))
        read.nextBefore = requiredWholeNumber(page, u"nextBefore"_s);
    co_return read;
}

QCoro::Task<QList<ActivityItem>> fetchActivityAbout(
    std::shared_ptr<ApiClient> api, QString hotelId, std::function<bool(const ActivityItem &)> about, int limit)
{
    // The task is named before it is awaited, so that the call's temporaries end before the wait.
    auto reading = fetchActivity(std::move(api), std::move(hotelId), { .limit = limit });
    const ActivityPage page = co_await reading;
    // The filter runs after the limit: if 3 of 200 records match, 3 come back, and older matches
    // are not looked for.
    QList<ActivityItem> kept;
    std::copy_if(page.items.cbegin(), page.items.cend(), std::back_inserter(kept), about);
    co_return kept;
}
