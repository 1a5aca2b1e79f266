// The account books' requests of a hotel, answered from the hotel's DemoBooks: reads are worked
// out at the moment asked from the books, the bills and the bookings; every write is announced
// to the hotel's desks as an "accounts" note with its activity key.

#include "core/async/clock.h"
#include "demo_bookings.h"
#include "demo_service.h"

// One request as the books see it.
struct DemoBookCall {
    // A reference, so a const DemoBookCall still lets a handler change the hotel's books, and a
    // copy of the call works on the same books.
    DemoBooks &books;
    DemoBookFacts facts;
    // Borrowed from the handler that is running, so a call must not be kept after its answer is
    // returned.
    const FakeRequest &request;
    DemoBookWriter by;

    QString id() const { return request.param(QStringLiteral("id")); }
    QJsonObject body() const { return request.json(); }
    QString query(const char *key) const { return request.queryValue(QLatin1String(key)); }
    // Reads a query value as an ISO day such as 2024-06-15. A missing value, or a day that doesn't
    // exist such as 2024-02-30, gives an invalid QDate and is turned down, so handlers can use the
    // result without checking it. Whether "from" comes before "to" isn't looked at here.
    QDate day(const char *key) const
    {
        const QDate day = QDate::fromString(query(key), Qt::ISODate);
        if (!day.isValid())
            turnDown(QStringLiteral("Pick the days."));
        return day;
    }
    // Adds "-01" to the query value, so month=2024-06 is read as 2024-06-01 and the month travels
    // as its first day. A missing value leaves just "-01", which is no date and is turned down.
    QDate month() const
    {
        const QDate first = QDate::fromString(query("month") + QStringLiteral("-01"), Qt::ISODate);
        if (!first.isValid())
            turnDown(QStringLiteral("Pick the month."));
        return first;
    }
};

namespace {

using BookRead = std::function<FakeAnswer(const DemoBookCall &call)>;
using BookWrite = std::function<DemoBookChange(DemoBookCall &call)>;

// These texts are compared whole with the entries of the hotel's "permissions" array, so no right
// includes another: somebody holding only accounts.entry can post a voucher but is refused the
// ledgers list, which asks for accounts.view.
const QString viewRight = QStringLiteral("accounts.view");
const QString expenseRight = QStringLiteral("accounts.expense");
const QString entryRight = QStringLiteral("accounts.entry");
const QString changeRight = QStringLiteral("accounts.change");
const QString setupRight = QStringLiteral("accounts.setup");

struct BookReadRoute {
    QString path; // below "/api/v1/hotels/:hotelId/accounts"
    // Holding any one of these is enough. An empty list would refuse everybody, because onBooks
    // looks for at least one match.
    QStringList permissions;
    // Gives the finished answer, which goes back as it is.
    BookRead read;
};

struct BookWriteRoute {
    QByteArray method;
    QString path;
    QStringList permissions;
    // Gives a change rather than an answer: its action goes into the note to the desks, its answer
    // and status into the reply.
    BookWrite write;
};

// 10,485,760 bytes. A file of exactly this size still passes, as only a larger one is turned down.
constexpr qsizetype largestStatementPdf = 10 * 1024 * 1024;

// Turns an empty optional, the books' way of saying that nothing was found, into a 404.
FakeAnswer bookOr404(const std::optional<QJsonObject> &found)
{
    return found ? FakeAnswer::json(*found) : FakeAnswer::notFound();
}

// Gives the request's raw body once it passes as a PDF. The checks count on turnDown not coming
// back, since nothing after them looks again. The type is checked first, so a large file of
// another kind gets 415, not 413.
QByteArray statementPdfOf(const FakeRequest &request)
{
    // Both the declared type and the first bytes must fit. The header is compared whole, so a type
    // with parameters after it is refused too.
    if (request.header("content-type") != "application/pdf" || !request.body.startsWith("%PDF"))
        turnDown(QStringLiteral("Send the statement as a PDF."), 415, QStringLiteral("unsupported_type"));
    if (request.body.size() > largestStatementPdf)
        turnDown(QStringLiteral("The PDF may be at most 10 MB."), 413, QStringLiteral("too_large"));
    return request.body;
}

// The GET requests. An empty path stands for the accounts address itself. Some routes also list
// accounts.expense, so that somebody who only enters expenses can open the desk, a voucher, the
// month's expenses, their photos and the ledger names; a booking's account also opens with
// money.collect.
QList<BookReadRoute> bookReads()
{
    return {
        { {}, { viewRight }, [](const DemoBookCall &c) { return FakeAnswer::json(c.books.books(c.facts)); } },
        { QStringLiteral("/overview"), { viewRight },
            [](const DemoBookCall &c) { return FakeAnswer::json(c.books.overview(c.facts)); } },
        { QStringLiteral("/desk"), { viewRight, expenseRight },
            [](const DemoBookCall &c) { return FakeAnswer::json(c.books.desk(c.facts)); } },
        { QStringLiteral("/daybook"), { viewRight },
            [](const DemoBookCall &c) {
                // A missing or non-numeric "skip" becomes 0, the start of the list, because
                // toLongLong gives 0 when it can't read a number. "all" counts only when it is
                // exactly "true"; "1" or "TRUE" leaves it off.
                return FakeAnswer::json(c.books.dayBook(c.facts, c.day("from"), c.day("to"), c.query("q").trimmed(),
                    c.query("type"), c.query("skip").toLongLong(), c.query("all") == QLatin1String("true")));
            } },
        { QStringLiteral("/vouchers/:id"), { viewRight, expenseRight },
            [](const DemoBookCall &c) { return bookOr404(c.books.voucher(c.facts, c.id())); } },
        { QStringLiteral("/vouchers/:id/old/:no"), { viewRight },
            [](const DemoBookCall &c) {
                // A number that can't be read becomes 0 and is looked up like any other; a copy
                // that isn't found ends as a 404.
                return bookOr404(c.books.oldCopy(c.facts, c.id(), c.request.param(QStringLiteral("no")).toLongLong()));
            } },
        { QStringLiteral("/expenses"), { viewRight, expenseRight },
            [](const DemoBookCall &c) { return FakeAnswer::json(c.books.expenses(c.facts, c.month())); } },
        { QStringLiteral("/photos/:id"), { viewRight, expenseRight },
            [](const DemoBookCall &c) {
                const std::optional<QByteArray> photo = c.books.photo(c.id());
                // The type is asked for only once the photo is found; an unknown id gives 404.
                return photo ? FakeAnswer::bytes(*photo, c.books.photoType(c.id())) : FakeAnswer::notFound();
            } },
        { QStringLiteral("/ledger-names"), { viewRight, expenseRight },
            [](const DemoBookCall &c) { return FakeAnswer::json(c.books.ledgerNames(c.facts)); } },
        { QStringLiteral("/ledgers"), { viewRight },
            [](const DemoBookCall &c) { return FakeAnswer::json(c.books.findLedgers(c.facts, c.query("q"))); } },
        { QStringLiteral("/ledgers/:id/use"), { viewRight },
            [](const DemoBookCall &c) { return bookOr404(c.books.ledgerUse(c.facts, c.id())); } },
        { QStringLiteral("/ledgers/:id/statement"), { viewRight },
            [](const DemoBookCall &c) {
                return bookOr404(c.books.statement(c.facts, c.id(), c.day("from"), c.day("to")));
            } },
        { QStringLiteral("/ledgers/:id/join/:from"), { viewRight },
            [](const DemoBookCall &c) {
                return FakeAnswer::json(c.books.joinPreview(c.facts, c.id(), c.request.param(QStringLiteral("from"))));
            } },
        { QStringLiteral("/ledgers/:id/link"), { viewRight },
            [](const DemoBookCall &c) {
                const QJsonValue link = c.books.statementLinkOf(c.id());
                // A ledger without a link is answered with 200 and an empty body, not a 404, so
                // the caller must expect a reply without JSON here.
                return link.isObject() ? FakeAnswer::json(link) : FakeAnswer::bytes({}, {}, 200);
            } },
        { QStringLiteral("/bookings/:id/account"), { viewRight, QStringLiteral("money.collect"), expenseRight },
            [](const DemoBookCall &c) { return bookOr404(c.books.bookingAccount(c.facts, c.id())); } },
        { QStringLiteral("/opening"), { viewRight },
            [](const DemoBookCall &c) { return FakeAnswer::json(c.books.opening(c.facts)); } },
        { QStringLiteral("/trial-balance"), { viewRight },
            [](const DemoBookCall &c) { return FakeAnswer::json(c.books.trialBalance(c.facts, c.day("on"))); } },
        { QStringLiteral("/profit-loss"), { viewRight },
            [](const DemoBookCall &c) {
                return FakeAnswer::json(c.books.profitLoss(c.facts, c.day("from"), c.day("to")));
            } },
        { QStringLiteral("/balance-sheet"), { viewRight },
            [](const DemoBookCall &c) { return FakeAnswer::json(c.books.balanceSheet(c.facts, c.day("on"))); } },
        { QStringLiteral("/gst"), { viewRight },
            [](const DemoBookCall &c) { return FakeAnswer::json(c.books.gst(c.facts, c.month())); } },
    };
}

// The requests that change or record something; each route names a single right. Most pass on the
// JSON body, while the photo upload and the statement link take the raw bytes of the body instead.
QList<BookWriteRoute> bookWrites()
{
    return {
        { "POST", QStringLiteral("/start"), { setupRight },
            [](DemoBookCall &c) { return c.books.start(c.facts, c.body(), c.by); } },
        { "PUT", QStringLiteral("/settings"), { setupRight },
            [](DemoBookCall &c) { return c.books.saveSettings(c.facts, c.body(), c.by); } },
        { "POST", QStringLiteral("/months/:month/close"), { setupRight },
            [](DemoBookCall &c) {
                // The month goes on as the text from the path; it doesn't pass through month(),
                // which reads the query.
                return c.books.closeAgain(c.facts, c.request.param(QStringLiteral("month")), c.by);
            } },
        { "POST", QStringLiteral("/months/:month/reopen"), { setupRight },
            [](DemoBookCall &c) {
                return c.books.reopen(c.facts, c.request.param(QStringLiteral("month")), c.body(), c.by);
            } },
        { "POST", QStringLiteral("/vouchers"), { entryRight },
            [](DemoBookCall &c) { return c.books.makeEntry(c.facts, c.body(), c.by); } },
        { "PUT", QStringLiteral("/vouchers/:id"), { changeRight },
            [](DemoBookCall &c) { return c.books.changeEntry(c.facts, c.id(), c.body(), c.by); } },
        { "POST", QStringLiteral("/vouchers/:id/cancel"), { changeRight },
            [](DemoBookCall &c) { return c.books.cancelEntry(c.facts, c.id(), c.body(), c.by); } },
        { "POST", QStringLiteral("/expenses"), { expenseRight },
            [](DemoBookCall &c) { return c.books.addExpense(c.facts, c.body(), c.by); } },
        { "PUT", QStringLiteral("/expenses/:id"), { changeRight },
            [](DemoBookCall &c) { return c.books.changeExpense(c.facts, c.id(), c.body(), c.by); } },
        { "POST", QStringLiteral("/expenses/:id/photo"), { expenseRight },
            [](DemoBookCall &c) { return c.books.addPhoto(c.facts, c.id(), c.body(), c.by); } },
        { "POST", QStringLiteral("/expenses/:id/photo-code"), { expenseRight },
            [](DemoBookCall &c) { return c.books.photoCode(c.facts, c.id(), c.query("lang"), c.by); } },
        { "POST", QStringLiteral("/photos"), { expenseRight },
            [](DemoBookCall &c) { return c.books.uploadPhoto(c.request.body, c.request.header("content-type")); } },
        { "POST", QStringLiteral("/something-else"), { changeRight },
            [](DemoBookCall &c) { return c.books.sortSomethingElse(c.facts, c.body(), c.by); } },
        { "POST", QStringLiteral("/ledgers"), { entryRight },
            [](DemoBookCall &c) { return c.books.addLedger(c.facts, c.body(), c.by); } },
        { "PATCH", QStringLiteral("/ledgers/:id"), { changeRight },
            [](DemoBookCall &c) { return c.books.renameLedger(c.facts, c.id(), c.body(), c.by); } },
        { "PUT", QStringLiteral("/ledgers/:id/group"), { changeRight },
            [](DemoBookCall &c) { return c.books.setLedgerGroup(c.facts, c.id(), c.body(), c.by); } },
        { "POST", QStringLiteral("/ledgers/:id/join"), { entryRight },
            [](DemoBookCall &c) { return c.books.join(c.facts, c.id(), c.body(), c.by); } },
        { "POST", QStringLiteral("/ledgers/:id/unjoin"), { entryRight },
            [](DemoBookCall &c) { return c.books.unjoin(c.facts, c.id(), c.by); } },
        { "POST", QStringLiteral("/ledgers/:id/apart"), { entryRight },
            [](DemoBookCall &c) { return c.books.apart(c.facts, c.id(), c.body(), c.by); } },
        { "POST", QStringLiteral("/ledgers/:id/link"), { viewRight },
            [](DemoBookCall &c) {
                // The PDF is checked while the arguments are worked out, so a refused file never
                // reaches statementLink.
                return c.books.statementLink(c.facts, c.id(), statementPdfOf(c.request), c.query("to"), c.by);
            } },
        { "POST", QStringLiteral("/ledgers/:id/link/:code/stop"), { viewRight },
            [](DemoBookCall &c) {
                return c.books.stopStatementLink(c.facts, c.id(), c.request.param(QStringLiteral("code")), c.by);
            } },
        { "POST", QStringLiteral("/sent"), { viewRight },
            [](DemoBookCall &c) { return c.books.sent(c.facts, c.body(), c.by); } },
        { "PUT", QStringLiteral("/bookings/:id/account"), { entryRight },
            [](DemoBookCall &c) { return c.books.setBookingAccount(c.facts, c.id(), c.body(), c.by); } },
        { "PUT", QStringLiteral("/opening"), { setupRight },
            [](DemoBookCall &c) { return c.books.saveOpening(c.facts, c.body(), c.by); } },
        { "POST", QStringLiteral("/printed"), { viewRight },
            [](DemoBookCall &c) {
                const QString report = bookText(c.body(), "report");
                // The subject is handed over twice, once among the named values and once on its
                // own. The time is that of the request's facts, not a second look at the clock.
                return c.books.recorded(QStringLiteral("acc.printed"), QStringLiteral("Printed ") + report,
                    { { QStringLiteral("rep"), report }, { QStringLiteral("paper"), bookText(c.body(), "paper") },
                        { QStringLiteral("subject"), bookText(c.body(), "subject") } },
                    bookText(c.body(), "subject"), c.by, c.facts.now);
            } },
        { "POST", QStringLiteral("/exported"), { viewRight },
            [](DemoBookCall &c) {
                const QString report = bookText(c.body(), "report");
                // The named values differ from those of a printed report: the format goes under
                // "fmt" and the subject under "m".
                return c.books.recorded(QStringLiteral("acc.exported"), QStringLiteral("Saved ") + report,
                    { { QStringLiteral("rep"), report }, { QStringLiteral("fmt"), bookText(c.body(), "format") },
                        { QStringLiteral("m"), bookText(c.body(), "subject") } },
                    bookText(c.body(), "subject"), c.by, c.facts.now);
            } },
    };
}

// Puts the shared start before a table path: "/ledgers/:id/use" becomes
// "/api/v1/hotels/:hotelId/accounts/ledgers/:id/use". The name hotelId must stay, because
// serveAccounts reads it back to address the note.
QString accountsRoute(const QString &rest) { return QStringLiteral("/api/v1/hotels/:hotelId/accounts") + rest; }

} // namespace

// Registers one signed-in handler for each row of the two tables. Paths may appear in both, such
// as "/expenses", and are told apart by the method.
void DemoService::serveAccounts()
{
    for (const BookReadRoute &route : bookReads()) {
        // The route is captured by value because the table is a temporary that ends with the loop,
        // while the handler runs later. The service itself is captured by pointer and must outlive
        // its handlers.
        onSignedIn("GET", accountsRoute(route.path), [this, route](const QString &user, const FakeRequest &request) {
            return onBooks(
                user, request, route.permissions, [&](const DemoBookCall &call) { return route.read(call); });
        });
    }
    for (const BookWriteRoute &route : bookWrites()) {
        onSignedIn(
            route.method, accountsRoute(route.path), [this, route](const QString &user, const FakeRequest &request) {
                return onBooks(user, request, route.permissions, [&](const DemoBookCall &asked) {
                    // Write handlers take a call they may change, and onBooks hands out a const
                    // one, so they get a copy. The facts and the writer are copied; the books are
                    // still the hotel's own.
                    DemoBookCall call = asked;
                    const DemoBookChange change = route.write(call);
                    // Comes after the write because it needs the change's action, and so that a
                    // desk reloading on the note finds the change already made. bookingId stays
                    // null and roomIds empty even when the write concerns one booking's account.
                    announce(
                        QJsonObject { { QStringLiteral("kind"), QStringLiteral("accounts") },
                            { QStringLiteral("bookingId"), QJsonValue() }, { QStringLiteral("roomIds"), QJsonArray() },
                            { QStringLiteral("by"), call.by.name }, { QStringLiteral("action"), change.action } },
                        request.param(QStringLiteral("hotelId")));
                    return FakeAnswer::json(change.answer, change.status);
                });
            });
    }
}

// Only members reach a hotel's books (others get 404); each request needs one of its rights there.
FakeAnswer DemoService::onBooks(const QString &user, const FakeRequest &request, const QStringList &permissions,
    const std::function<FakeAnswer(const DemoBookCall &)> &answer)
{
    return onHotel(user, request, {}, [&](const QJsonObject &hotel, DemoSetup &setup) {
        const QJsonArray held = hotel.value(QLatin1String("permissions")).toArray();
        // One shared right is enough: a role holding only accounts.expense passes for "/desk",
        // which lists accounts.view and accounts.expense. A hotel entry without permissions gives
        // an empty array and is refused. This comes before any books or bills are fetched.
        if (!std::any_of(
                permissions.cbegin(), permissions.cend(), [&](const QString &right) { return held.contains(right); }))
            return forbidden();
        const QString hotelId = hotel.value(QLatin1String("id")).toString();
        // Taken once, so that the bookings, bills, books and GSTIN of one request all come from
        // the same state of the hotel.
        const QJsonObject document = setup.document();
        // This local hides the member of the same name, so the lines below must write
        // this->bookings to reach the bills and books.
        DemoBookings &bookings = this->bookings.of(hotelId, document);
        // Read once for the whole request: the bills' day and the facts' time then agree even when
        // midnight passes while it is being answered.
        const QDateTime now = Clock::current().now();
        DemoBookFacts facts { this->bookings.billsOf(hotelId, document).everyBill(bookings, now.date()), bookings, now,
            document.value(QLatin1String("hotel")).toObject().value(QLatin1String("gstin")).toString(),
            photoPageOf(hotelId) };
        // The last value tells the books whether the writer also holds accounts.entry, which the
        // route's own right doesn't show: an expense may come from somebody with accounts.expense
        // alone.
        const DemoBookWriter by { users.nameOf(user), hotel.value(QLatin1String("roleName")).toString(), user,
            held.contains(QStringLiteral("accounts.entry")) };
        return answer(DemoBookCall { this->bookings.booksOf(hotelId, document), facts, request, by });
    });
}
