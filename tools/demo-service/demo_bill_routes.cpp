// The bill requests of a hotel, answered from the hotel's DemoBills: reads are worked out at the
// moment asked; every write is announced to the hotel's desks with its activity key.

#include "activity_pages.h"
#include "core/async/clock.h"
#include "demo_bookings.h"
#include "demo_service.h"

// One request as the bills see it.
struct DemoBillCall {
    // The references point at objects owned elsewhere, so a call lives only for the one request
    // that onBills builds it for and must not be kept in a handler.
    DemoBills &bills;
    DemoBookings &bookings;
    DemoSetup &setup;
    const FakeRequest &request;
    QString by;
    // Read from the clock once in onBills, so the day from today() and the times a write stores
    // belong to the same moment, even when a request runs across midnight.
    QDateTime now;

    QJsonObject document() const { return setup.document(); }
    QString id() const { return request.param(QStringLiteral("id")); }
    QJsonObject body() const { return request.json(); }
    QDate today() const { return now.date(); }
};

namespace {

using BillRead = std::function<FakeAnswer(const DemoBillCall &call)>;
using BillWrite = std::function<DemoBillChange(const DemoBillCall &call)>;

struct BillWriteRoute {
    QByteArray method;
    // Below "/api/v1/hotels/:hotelId".
    QString path;
    // Empty for the routes that print, link, stop or share a bill; serveBills hands it to onBills
    // as it stands, and onHotel gets it from there.
    QString permission;
    BillWrite write;
    // Only making a bill sets another value, 201; a new row may leave it out and answers 200.
    int status = 200;
};

// A guest link's PDF: what a browser can open, at most this large.
constexpr qsizetype largestPdf = 10 * 1024 * 1024;

// An empty optional is how DemoBills tells a read that there is no such bill or old copy, so these
// reads answer 404 without an exception.
FakeAnswer foundOr404(const std::optional<QJsonObject> &found)
{
    return found ? FakeAnswer::json(*found) : FakeAnswer::notFound();
}

QByteArray pdfOf(const FakeRequest &request)
{
    // Both the header and the first bytes are checked, as either can be wrong alone: a text body
    // sent as application/pdf is turned down too. The header is compared whole, so a type with
    // parameters after it does not pass.
    if (request.header("content-type") != "application/pdf" || !request.body.startsWith("%PDF"))
        turnDown(QStringLiteral("Send the bill as a PDF."), 415, QStringLiteral("unsupported_type"));
    // The limit is 10 * 1024 * 1024 = 10485760 bytes; a body of exactly that size still passes.
    if (request.body.size() > largestPdf)
        turnDown(QStringLiteral("The PDF may be at most 10 MB."), 413, QStringLiteral("too_large"));
    return request.body;
}

// Of two routes that match, the later answers: "/bills/dues" stands after "/bills/:id".
QList<std::pair<QString, BillRead>> billReads()
{
    return {
        { QStringLiteral("/bills/:id"),
            [](const DemoBillCall &c) { return foundOr404(c.bills.bill(c.id(), c.bookings, c.today())); } },
        { QStringLiteral("/bills"),
            [](const DemoBillCall &c) {
                return FakeAnswer::json(c.bills.list(c.request.queryValue(QStringLiteral("filter")),
                    c.request.queryValue(QStringLiteral("q")), c.bookings));
            } },
        { QStringLiteral("/bills/dues"), [](const DemoBillCall &c) { return FakeAnswer::json(c.bills.dues(c.bookings, c.today())); } },
        { QStringLiteral("/bills/today"), [](const DemoBillCall &c) { return FakeAnswer::json(c.bills.today(c.bookings, c.today())); } },
        { QStringLiteral("/bills/to-make"), [](const DemoBillCall &c) { return FakeAnswer::json(c.bills.toMake(c.bookings)); } },
        { QStringLiteral("/bills/:id/old/:no"),
            [](const DemoBillCall &c) {
                // Text that is no number becomes 0 here, and oldCopy has nothing below 1, so
                // "/old/abc" ends as a 404 like a number that is too high.
                return foundOr404(c.bills.oldCopy(c.id(), c.request.param(QStringLiteral("no")).toLongLong()));
            } },
        { QStringLiteral("/bill-settings"),
            [](const DemoBillCall &c) { return FakeAnswer::json(c.bills.settings(c.document(), c.today())); } },
    };
}

// The previews change nothing, but they are written as the maker sends them.
QList<std::pair<QString, BillRead>> billPreviews()
{
    // They have the shape of a read because serveBills sends them past the write path: they are
    // POSTs with a body, but no desk is told of them.
    return {
        { QStringLiteral("/bills/preview"),
            [](const DemoBillCall &c) { return FakeAnswer::json(c.bills.preview(c.body(), c.bookings, c.document(), c.now)); } },
        { QStringLiteral("/bills/:id/edit/preview"),
            [](const DemoBillCall &c) {
                return FakeAnswer::json(c.bills.previewEdit(c.id(), c.body(), c.bookings, c.document(), c.now));
            } },
    };
}

QList<BillWriteRoute> billWrites()
{
    const QString collect = QStringLiteral("money.collect");
    const QString refund = QStringLiteral("money.refund");
    return {
        { "POST", QStringLiteral("/bills"), QStringLiteral("bill.make"),
            [](const DemoBillCall &c) { return c.bills.make(c.body(), c.bookings, c.document(), c.by, c.now); }, 201 },
        { "PUT", QStringLiteral("/bills/:id"), QStringLiteral("bill.edit"),
            [](const DemoBillCall &c) { return c.bills.saveEdit(c.id(), c.body(), c.bookings, c.document(), c.by, c.now); } },
        { "POST", QStringLiteral("/bills/pay"), collect,
            [](const DemoBillCall &c) { return c.bills.pay(c.body(), c.bookings, c.document(), c.by, c.now); } },
        { "POST", QStringLiteral("/bills/:id/cancel"), QStringLiteral("bill.cancel"),
            [](const DemoBillCall &c) { return c.bills.cancel(c.id(), c.body(), c.bookings, c.by, c.now); } },
        { "POST", QStringLiteral("/bills/:id/give-back"), refund,
            [](const DemoBillCall &c) { return c.bills.giveBack(c.id(), c.body(), c.bookings, c.document(), c.by, c.now); } },
        { "POST", QStringLiteral("/bookings/:id/advance"), refund,
            [](const DemoBillCall &c) { return c.bills.advance(c.id(), c.body(), c.bookings, c.document(), c.by, c.now); } },
        { "POST", QStringLiteral("/bills/:id/printed"), {},
            [](const DemoBillCall &c) { return c.bills.printed(c.id(), c.body(), c.by, c.now); } },
        { "POST", QStringLiteral("/bills/:id/link"), {},
            [](const DemoBillCall &c) {
                // pdfOf runs before makeLink is entered, so a refused upload leaves the bill and
                // its present link as they were.
                return c.bills.makeLink(c.id(), pdfOf(c.request), c.request.queryValue(QStringLiteral("to")), c.by, c.now);
            } },
        { "POST", QStringLiteral("/bills/:id/link/:code/stop"), {},
            [](const DemoBillCall &c) { return c.bills.stopLink(c.id(), c.request.param(QStringLiteral("code")), c.by, c.now); } },
        { "POST", QStringLiteral("/bills/:id/shared"), {},
            [](const DemoBillCall &c) { return c.bills.shared(c.id(), c.body(), c.by, c.now); } },
        { "PUT", QStringLiteral("/bill-settings"), QStringLiteral("setup.rooms_rates"),
            [](const DemoBillCall &c) {
                // Settings belong to no booking, so the booking id stays empty and the
                // announcement carries null in its place.
                return DemoBillChange { c.bills.saveSettings(c.body(), c.setup, c.today()), {}, QStringLiteral("bill.settings_changed") };
            } },
    };
}

} // namespace

// Registers the routes from the three tables, plus the activity page. Each handler goes through
// onBills, which finds the hotel and builds the DemoBillCall, and then runs the table's function.
// Only the handlers of the write table announce anything.
void DemoService::serveBills()
{
    for (const auto &entry : billReads()) {
        // The list from billReads() is gone once the loop ends, so the handler captures its own
        // copy of the function; a captured reference would dangle at the first request.
        const auto &read = entry.second;
        onSignedIn("GET", hotelRoute(entry.first), [this, read](const QString &user, const FakeRequest &request) {
            return onBills(user, request, {}, [&](const DemoBillCall &call) { return read(call); });
        });
    }
    // The hotel's recorded activity, with what was done to its bills, books and team since the demo started.
    onSignedIn("GET", hotelRoute(QStringLiteral("/activity")), [this](const QString &user, const FakeRequest &request) {
        return onBills(user, request, {}, [&](const DemoBillCall &call) {
            // The books', the team's and the bills' own entries join the hotel's history in their place.
            const QString hotelId = request.param(QStringLiteral("hotelId"));
            // The three sources are gathered unsorted and handed to newestFirst together with the
            // hotel's id. The bills are asked with limit 0, which means uncut, because the page is
            // chosen from the merged list and a cut made here could drop entries that belong on
            // it.
            QList<QJsonObject> more;
            for (const QJsonValue &entry : call.bills.activity({}, 0))
                more << entry.toObject();
            for (const QJsonValue &entry : this->bookings.booksOf(hotelId, call.document()).activity())
                more << entry.toObject();
            for (const QJsonValue &entry : teams.history(hotelId))
                more << entry.toObject();
            return FakeAnswer::json(activityPage(activity.newestFirst(hotelId, more), request));
        });
    });
    for (const auto &entry : billPreviews()) {
        const auto &read = entry.second;
        onSignedIn("POST", hotelRoute(entry.first), [this, read](const QString &user, const FakeRequest &request) {
            // Both previews ask for bill.make, although neither takes a number nor stores a bill.
            return onBills(user, request, QStringLiteral("bill.make"), [&](const DemoBillCall &call) { return read(call); });
        });
    }
    for (const BillWriteRoute &route : billWrites()) {
        // The row is captured by copy for the same reason as the read functions: the table is a
        // temporary.
        onSignedIn(route.method, hotelRoute(route.path), [this, route](const QString &user, const FakeRequest &request) {
            return onBills(user, request, route.permission, [&](const DemoBillCall &call) {
                // The write comes before the announcement. A refused write leaves by an exception,
                // so the desks hear only of changes that took place.
                const DemoBillChange change = route.write(call);
                announce(QJsonObject { { QStringLiteral("kind"), QStringLiteral("bill") },
                             { QStringLiteral("bookingId"), change.bookingId.isEmpty() ? QJsonValue() : QJsonValue(change.bookingId) },
                             { QStringLiteral("roomIds"), QJsonArray() }, { QStringLiteral("by"), call.by },
                             { QStringLiteral("action"), change.action } },
                    request.param(QStringLiteral("hotelId")));
                return FakeAnswer::json(change.answer, route.status);
            });
        });
    }
}

// Only members reach a hotel's bills (others get 404); a write needs its permission there.
FakeAnswer DemoService::onBills(const QString &user, const FakeRequest &request, const QString &permission,
    const std::function<FakeAnswer(const DemoBillCall &)> &answer)
{
    // The lambda runs only when onHotel calls it, with the hotel's record and setup, so nothing
    // below touches bills before that.
    return onHotel(user, request, permission, [&](const QJsonObject &hotel, DemoSetup &setup) {
        const QString hotelId = hotel.value(QLatin1String("id")).toString();
        DemoBookings &bookings = this->bookings.of(hotelId, setup.document());
        DemoBills &bills = this->bookings.billsOf(hotelId, setup.document());
        const QString by = users.nameOf(user);
        // Must come before the answer: DemoBills looks the role up by this name at the moment it
        // records an entry, so a role set later would be missing from the entry this request
        // writes.
        bills.actingAs(by, hotel.value(QLatin1String("roleName")).toString());
        return answer(DemoBillCall { bills, bookings, setup, request, by, Clock::current().now() });
    });
}
