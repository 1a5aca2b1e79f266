// The reports dashboard of each sample hotel, for members who may see the reports.

#include "core/async/clock.h"
#include "demo_dashboard.h"
#include "demo_service.h"

using namespace Qt::StringLiterals;

void DemoService::serveDashboard()
{
    onSignedIn("GET", hotelRoute(u"/reports/dashboard"_s), [this](const QString &user, const FakeRequest &request) {
        return onHotel(user, request, u"reports.view"_s, [&](const QJsonObject &hotel, DemoSetup &setup) {
            const QString hotelId = hotel.value(u"id"_s).toString();
            const QJsonObject document = setup.document();
            // A day that is missing or not an ISO date, such as "2024-13-01", is passed on as none
            // rather than refused here.
            const auto day = [&](const QString &key) {
                const QDate date = QDate::fromString(request.queryValue(key), Qt::ISODate);
                return date.isValid() ? std::optional(date) : std::nullopt;
            };
            const DemoDashboardAsk ask { request.queryValue(u"per"_s), day(u"from"_s), day(u"to"_s) };
            // Today is taken from the shared clock, and the books are looked up with the same
            // setup document the dashboard gets, so both work from one state of the hotel.
            return FakeAnswer::json(demoDashboard(document, hotelId, ask, Clock::current().now().date(),
                bookings.booksOf(hotelId, document).startedOn()));
        });
    });
}
