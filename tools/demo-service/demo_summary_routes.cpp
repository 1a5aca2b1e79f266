// The month workbook and today's summary of a hotel, for members who may see reports: both
// worked out at the moment asked (demo_month_excel, demo_today_summary); the user's own WhatsApp
// number kept per hotel, and a sent summary recorded in the hotel's history.

#include "core/async/clock.h"
#include "demo_answers.h"
#include "demo_books.h"
#include "demo_bookings.h"
#include "demo_month_excel.h"
#include "demo_service.h"
#include "demo_today_summary.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

// Inside its own namespace, so these parts stand apart from their namesakes in the other files.
namespace demo_summary_routes {
namespace {

const QString reportsRight = u"reports.view"_s;

bool isTenDigits(const QString &mobile)
{
    static const QRegularExpression tenDigits(u"^[0-9]{10}$"_s);
    return tenDigits.match(mobile).hasMatch();
}

// What the books are worked out from, beside the facts of the other reports.
DemoBookFacts bookFactsOf(const DemoReportFacts &facts, const DemoBookings &kept)
{
    return { facts.bills, kept, facts.now, facts.setup.value(u"hotel"_s)[u"gstin"_s].toString() };
}

} // namespace
} // namespace demo_summary_routes

void DemoService::serveSummaries()
{
    using namespace demo_summary_routes;
    // Numbers are kept under the user's id, as the team knows its members.
    const auto idOf = [this](const QString &user) { return users.meOf(user).value(u"user"_s)[u"id"_s].toString(); };
    onSignedIn("GET", hotelRoute(u"/reports/month-excel"_s), [this](const QString &user, const FakeRequest &request) {
        return onHotel(user, request, reportsRight, [&](const QJsonObject &hotel, DemoSetup &setup) {
            const DemoReportFacts facts = reportFacts(user, hotel, setup);
            const QDate month = QDate::fromString(request.queryValue(u"month"_s), u"yyyy-MM"_s);
            if (!month.isValid() || month > facts.today())
                return FakeAnswer::notFound();
            const QString hotelId = hotel.value(u"id"_s).toString();
            const DemoBooks &books = bookings.booksOf(hotelId, setup.document());
            DemoMonthBooks read { books.startedOn(), {}, {} };
            if (read.started) {
                const DemoBookFacts bookFacts = bookFactsOf(facts, bookings.of(hotelId, setup.document()));
                read.expenses = books.expenses(bookFacts, month);
                read.ledgers = books.ledgerNames(bookFacts);
            }
            return FakeAnswer::json(demoMonthExcel(facts, month, read));
        });
    });
    onSignedIn(
        "GET", hotelRoute(u"/reports/today-summary"_s), [this, idOf](const QString &user, const FakeRequest &request) {
            return onHotel(user, request, reportsRight, [&](const QJsonObject &hotel, DemoSetup &setup) {
                const DemoReportFacts facts = reportFacts(user, hotel, setup);
                const QString hotelId = hotel.value(u"id"_s).toString();
                const DemoBookings &kept = bookings.of(hotelId, setup.document());
                const DemoBooks &books = bookings.booksOf(hotelId, setup.document());
                DemoSummaryFacts more { kept.roomsToClean(), std::nullopt, idOf(user),
                    [&](const QString &userId) { return mobiles.of(hotelId, userId); } };
                if (books.startedOn()) {
                    more.spentToday
                        = books.expenses(bookFactsOf(facts, kept), facts.today()).value(u"today"_s).toArray();
                }
                return FakeAnswer::json(demoTodaySummary(facts, more));
            });
        });
    onSignedIn(
        "PUT", hotelRoute(u"/reports/my-number"_s), [this, idOf](const QString &user, const FakeRequest &request) {
            return onHotel(user, request, reportsRight, [&](const QJsonObject &hotel, DemoSetup &) {
                const QString mobile = trimmedText(request.json(), u"mobile"_s);
                if (!isTenDigits(mobile))
                    return refused(u"Enter your WhatsApp number as 10 digits."_s, u"invalid_mobile"_s);
                mobiles.keep(hotel.value(u"id"_s).toString(), idOf(user), mobile);
                return FakeAnswer::json(QJsonObject { { u"mobile"_s, mobile } });
            });
        });
    // A sent summary changes no data: it is recorded, not announced.
    onSignedIn("POST", hotelRoute(u"/reports/summary-sent"_s), [this](const QString &user, const FakeRequest &request) {
        return onHotel(user, request, reportsRight, [&](const QJsonObject &hotel, DemoSetup &) {
            const QJsonObject body = request.json();
            activity.record(hotel.value(u"id"_s).toString(),
                { { u"kind"_s, u"report"_s }, { u"action"_s, u"rep.summary"_s }, { u"by"_s, users.nameOf(user) } },
                { { u"to"_s, trimmedText(body, u"to"_s) }, { u"name"_s, trimmedText(body, u"name"_s) } },
                QDateTime::fromMSecsSinceEpoch(Clock::current().nowMs()));
            return FakeAnswer::json(QJsonObject {});
        });
    });
}
