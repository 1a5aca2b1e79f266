// The report requests of a hotel, for members who may see reports: each answer worked out from
// the hotel's bookings, bills and team at the moment asked (demo_reports); prints and files of a
// report recorded in the hotel's history.

#include "core/async/clock.h"
#include "demo_bills.h"
#include "demo_bookings.h"
#include "demo_dues.h"
#include "demo_reports.h"
#include "demo_service.h"

using namespace Qt::StringLiterals;

namespace demo_report_routes {
namespace {

using ReportRead = std::function<FakeAnswer(const DemoReportFacts &facts, const FakeRequest &request)>;

// One right covers the reads and the three POST routes alike: serveReports hands it to onHotel for
// each of them.
const QString reportsRight = u"reports.view"_s;

// A missing or malformed value comes back as an invalid QDate, not as an error, so callers test
// isValid() before use. "2025-02-30" fails too, there being no such day.
QDate dayAsked(const FakeRequest &request, const QString &key)
{
    return QDate::fromString(request.queryValue(key), u"yyyy-MM-dd"_s);
}

// The span of the query's "from" and "to"; this month so far without them.
DemoSpan spanAsked(const FakeRequest &request, const QDate &today)
{
    // The two days stand or fall together. With today 18 June, a request with from=2025-06-10 and
    // no "to" is answered for 1 to 18 June, as is one whose "to" lies before its "from". The
    // answers carry their span, so the caller can see which days were used.
    const QDate from = dayAsked(request, u"from"_s);
    const QDate to = dayAsked(request, u"to"_s);
    if (!from.isValid() || !to.isValid() || to < from)
        return { QDate(today.year(), today.month(), 1), today };
    // Equal days pass the test above and make a span of one day.
    return { from, to };
}

// For reports on one person or party, where nullopt means that nobody answers to the asked id or
// key.
FakeAnswer foundOr404(const std::optional<QJsonObject> &found)
{
    return found ? FakeAnswer::json(*found) : FakeAnswer::notFound();
}

// Pairs the path below /reports with the function that answers it. serveReports turns each pair
// into a GET route, so a new report needs just an entry here. The functions get the facts already
// gathered and have only the query and path parameters left to read.
QList<std::pair<QString, ReportRead>> reportReads()
{
    // Entries copy this lambda instead of referring to it, because the functions in the list are
    // kept by the route handlers long after this call has returned.
    const auto span = [](const DemoReportFacts &f, const FakeRequest &r) { return spanAsked(r, f.today()); };
    return {
        { u"/books"_s, [](const DemoReportFacts &f, const FakeRequest &) { return FakeAnswer::json(demo_reports::books(f)); } },
        { u"/seasons"_s, [span](const DemoReportFacts &f, const FakeRequest &r) { return FakeAnswer::json(demo_reports::seasons(f, span(f, r))); } },
        { u"/filled"_s,
            [](const DemoReportFacts &f, const FakeRequest &r) {
                // toInt gives 0 for text that is no number, so the flag is what tells a real year
                // from a missing or garbled one. Without a year, filled() takes the financial year
                // of today.
                bool read = false;
                const int fy = r.queryValue(u"fy"_s).toInt(&read);
                return FakeAnswer::json(demo_reports::filled(f, read ? std::optional<int>(fy) : std::nullopt));
            } },
        { u"/filled/month"_s,
            [](const DemoReportFacts &f, const FakeRequest &r) {
                // "2025-06" parses to 1 June 2025. A month that can't be read is answered with not
                // found; there is no fallback as there is for a span.
                const QDate month = QDate::fromString(r.queryValue(u"month"_s), u"yyyy-MM"_s);
                return month.isValid() ? FakeAnswer::json(demo_reports::filledMonth(f, month)) : FakeAnswer::notFound();
            } },
        { u"/night"_s,
            [](const DemoReportFacts &f, const FakeRequest &r) {
                // The night has no default either: without a readable date the answer is not
                // found.
                const QDate date = dayAsked(r, u"date"_s);
                return date.isValid() ? FakeAnswer::json(demo_reports::night(f, date)) : FakeAnswer::notFound();
            } },
        { u"/rooms"_s, [span](const DemoReportFacts &f, const FakeRequest &r) { return FakeAnswer::json(demo_reports::rooms(f, span(f, r))); } },
        { u"/money"_s, [span](const DemoReportFacts &f, const FakeRequest &r) { return FakeAnswer::json(demo_reports::money(f, span(f, r))); } },
        { u"/money/:who"_s,
            [span](const DemoReportFacts &f, const FakeRequest &r) {
                // Just the exact text "true" lifts the limit on listed payments; "1" or "TRUE"
                // leaves it in place.
                return foundOr404(demo_reports::person(f, span(f, r), r.param(u"who"_s), r.queryValue(u"all"_s) == u"true"));
            } },
        { u"/operators"_s, [span](const DemoReportFacts &f, const FakeRequest &r) { return FakeAnswer::json(demo_reports::operators(f, span(f, r))); } },
        { u"/operators/:key"_s,
            [span](const DemoReportFacts &f, const FakeRequest &r) { return foundOr404(demo_reports::operatorOf(f, span(f, r), r.param(u"key"_s))); } },
        { u"/cancelled"_s, [span](const DemoReportFacts &f, const FakeRequest &r) { return FakeAnswer::json(demo_reports::cancelled(f, span(f, r))); } },
        { u"/register"_s,
            [span](const DemoReportFacts &f, const FakeRequest &r) { return FakeAnswer::json(demo_reports::guestRegister(f, span(f, r))); } },
        { u"/work"_s, [span](const DemoReportFacts &f, const FakeRequest &r) { return FakeAnswer::json(demo_reports::work(f, span(f, r))); } },
        { u"/dues"_s, [](const DemoReportFacts &f, const FakeRequest &) { return FakeAnswer::json(demo_dues::dues(f)); } },
    };
}

// A key that is absent or holds something other than text gives an empty string, so a sparse body
// is still recorded.
QString bodyText(const QJsonObject &body, const char *key) { return body.value(QLatin1String(key)).toString(); }

// What the history keeps of a print or a file of a report.
std::pair<QString, QJsonObject> logged(const QString &route, const QJsonObject &body)
{
    // Whatever is not "/printed" is taken as an export, which suits the two routes that call this.
    // The subject is kept under "subject" for a print but under "m" for an export.
    if (route == u"/printed")
        return { u"rep.printed"_s,
            { { u"rep"_s, bodyText(body, "report") }, { u"paper"_s, bodyText(body, "paper") },
                { u"subject"_s, bodyText(body, "subject") } } };
    return { u"rep.exported"_s,
        { { u"rep"_s, bodyText(body, "report") }, { u"fmt"_s, bodyText(body, "format") }, { u"m"_s, bodyText(body, "subject") } } };
}

} // namespace
} // namespace demo_report_routes

// Gathers the facts afresh for each report request. The braces fill DemoReportFacts by position,
// so the order here has to follow its declaration.
DemoReportFacts DemoService::reportFacts(const QString &user, const QJsonObject &hotel, DemoSetup &setup)
{
    const QString hotelId = hotel.value(u"id"_s).toString();
    // The lambda for ids due below holds this by reference, so the facts must not outlive the
    // hotel's bookings. serveReports uses them up within the same request.
    const DemoBookings &kept = bookings.of(hotelId, setup.document());
    // One reading of the clock serves both the bills and the facts, so a request made at midnight
    // can't mix two days.
    const QDateTime now = Clock::current().now();
    return { kept.all(), bookings.billsOf(hotelId, setup.document()).everyBill(kept, now.date()), setup.document(),
        teamOf(user, hotel).members({}), bookings.booksOf(hotelId, setup.document()).expenseWriters(),
        [&kept](const QString &roomId) { return kept.idsDueIn(roomId); }, now,
        [&books = bookings.booksOf(hotelId, setup.document())](const QString &mobile) { return books.partyLedgerOf(mobile); } };
}

// Registers the GET routes from the table and the three POST routes that leave a trace in the
// history.
void DemoService::serveReports()
{
    using namespace demo_report_routes;
    for (const auto &report : reportReads()) {
        // The function is copied into the handler because the list it comes from is gone once the
        // loop ends.
        onSignedIn("GET", hotelRoute(u"/reports"_s + report.first), [this, read = report.second](const QString &user, const FakeRequest &request) {
            return onHotel(user, request, demo_report_routes::reportsRight, [&](const QJsonObject &hotel, DemoSetup &setup) {
                return read(reportFacts(user, hotel, setup), request);
            });
        });
    }
    // A dues reminder sent: recorded in the history and announced, as the service does.
    onSignedIn("POST", hotelRoute(u"/reports/reminded"_s), [this](const QString &user, const FakeRequest &request) {
        return onHotel(user, request, demo_report_routes::reportsRight, [&](const QJsonObject &hotel, DemoSetup &) {
            // The reminder is tied to no booking or room, hence the null and the empty array. The
            // body's values go on as they came; one that is absent reads as undefined, which
            // QJsonObject leaves out.
            const QJsonObject body = request.json();
            announce({ { u"kind"_s, u"report"_s }, { u"bookingId"_s, QJsonValue() }, { u"roomIds"_s, QJsonArray() },
                         { u"by"_s, users.nameOf(user) }, { u"action"_s, u"rep.reminded"_s } },
                hotel.value(u"id"_s).toString(),
                { { u"to"_s, body.value(u"to"_s) }, { u"name"_s, body.value(u"name"_s) }, { u"due"_s, body.value(u"due"_s) } });
            return FakeAnswer::json(QJsonObject {});
        });
    });
    // A print or a file changes no data: it is recorded, not announced.
    for (const QString &route : { u"/printed"_s, u"/exported"_s }) {
        // The route is captured by value: the loop variable is gone by the time a request arrives,
        // and logged() needs it to tell a print from an export.
        onSignedIn("POST", hotelRoute(u"/reports"_s + route), [this, route](const QString &user, const FakeRequest &request) {
            return onHotel(user, request, demo_report_routes::reportsRight, [&](const QJsonObject &hotel, DemoSetup &) {
                const auto [action, details] = logged(route, request.json());
                activity.record(hotel.value(u"id"_s).toString(),
                    { { u"kind"_s, u"report"_s }, { u"action"_s, action }, { u"by"_s, users.nameOf(user) } }, details,
                    QDateTime::fromMSecsSinceEpoch(Clock::current().nowMs()));
                return FakeAnswer::json(QJsonObject {});
            });
        });
    }
}
