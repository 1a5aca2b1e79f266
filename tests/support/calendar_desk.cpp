#include "calendar_desk.h"

#include "core/auth/current_hotel_controller.h"
#include "core/net/token_store.h"

using namespace Qt::StringLiterals;

namespace {

QJsonObject calendarHotelJson(const QStringList &rights)
{
    return { { u"id"_s, u"h1"_s }, { u"name"_s, u"Sagarika"_s }, { u"town"_s, u"Digha"_s }, { u"roleName"_s, u"Owner"_s },
        { u"roleKind"_s, u"Owner"_s }, { u"permissions"_s, QJsonArray::fromStringList(rights) } };
}

} // namespace

bool CalendarDesk::open(const QStringList &rights)
{
    const QJsonArray hotels { calendarHotelJson(rights) };
    desk.service.on("POST", u"/api/v1/auth/refresh"_s, FakeAnswer::json(sessionAnswerJson(meJson(hotels))));
    desk.service.on("POST", u"/api/v1/hotels/h1/open"_s, FakeAnswer::json(hotels.first().toObject()));
    desk.service.on("GET", u"/api/v1/hotels/:id/setup"_s, FakeAnswer::json(calSetupJson()));
    desk.service.on("GET", u"/api/v1/hotels/:id/calendar"_s, [this](const FakeRequest &request) {
        const QDate from = QDate::fromString(request.queryValue(u"from"_s), Qt::ISODate);
        const QDate to = QDate::fromString(request.queryValue(u"to"_s), Qt::ISODate);
        if (failing.contains(from))
            return FakeAnswer::problem(500, u"Server error"_s, u"The calendar could not be read"_s, u"error"_s);
        QJsonObject answer = calendarRangeJson(from, to, booked);
        answer.insert(u"bookings"_s, bookings);
        return FakeAnswer::json(answer);
    });
    if (!desk.signedInWith(hotels))
        return false;
    desk.platform.secureStorage->values.insert(QString::fromLatin1(TokenStore::refreshKey), u"refresh1"_s);
    auto opened = desk.hotel().open(HotelSummary::fromJson(hotels.first().toObject()));
    return finishes(opened) && desk.container.read(currentHotelProvider);
}

void CalendarDesk::show(ShotSetup setup)
{
    if (!setup.height)
        setup.height = setup.width < 600 ? 844 : 900;
    showWithContext(&window, setup);
}

int CalendarDesk::calendarReads() const
{
    return int(desk.service.requestsTo("GET", u"/api/v1/hotels/:id/calendar"_s).size());
}

QStringList CalendarDesk::readFroms() const
{
    QStringList froms;
    for (const FakeRequest &request : desk.service.requestsTo("GET", u"/api/v1/hotels/:id/calendar"_s))
        froms.append(request.queryValue(u"from"_s));
    return froms;
}
