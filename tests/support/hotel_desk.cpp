/*
 * Extends the signed-in session with hotels that can be opened, and checks recorded requests
 * against what a test expects. The constructor registers the answer to an opening, which
 * `openHotel` relies on and `ready` uses after signing in.
 */
#include "hotel_desk.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QueryItems sortedQuery(const FakeRequest &request)
{
    QueryItems items;
    for (const auto &[key, value] : request.query.queryItems(QUrl::FullyDecoded))
        items.append({ key, value });
    // Pairs sort by key, then by value, so repeated keys also compare in a fixed order.
    std::sort(items.begin(), items.end());
    return items;
}

void compareSent(const FakeRequest &sent, const QByteArray &method, const QString &path, const QueryItems &query,
    const QJsonValue &body)
{
    // A failed comparison returns from this function only; the calling test runs on unless it
    // checks for the failure itself.
    QCOMPARE(sent.method, method);
    QCOMPARE(sent.path, path);
    QCOMPARE(sortedQuery(sent), query);
    if (body.isObject())
        QCOMPARE(QJsonValue(sent.json()), body);
    else
        QVERIFY(sent.body.isEmpty());
}

HotelDesk::HotelDesk()
{
    service.on("POST", u"/api/v1/hotels/:id/open"_s,
        [](const FakeRequest &request) { return FakeAnswer::json(hotelJson(request.param(u"id"_s), u"Hotel"_s)); });
}

bool HotelDesk::openHotel(const QString &id)
{
    auto opening = hotel().open(HotelSummary::fromJson(hotelJson(id, u"Hotel"_s)));
    return finishes(opening) && !failureOf(opening);
}

bool HotelDesk::ready()
{
    return signedInWith({ hotelJson(u"h1"_s, u"Hotel"_s), hotelJson(u"h2"_s, u"Other"_s) }) && openHotel(u"h1"_s);
}
