/*
 * Tests the bill calls and the providers built on them against a fake hotel service. One table
 * pairs each call with the exact request it must send, and further tests feed good and malformed
 * answers to the readers. The provider tests watch the bill reads, then set off a live tick, a
 * refresh or a change of hotel and count what is read again. Those counts rely on clearing the
 * service log once the first reads are in. An open hotel comes first, because without one
 * billApiProvider gives no service at all.
 */
#include "core/live/live_tick.h"
#include "features/bills/bill_state.h"
#include "features/bookings/booking.h"
#include "features/bookings/booking_state.h"
#include "bill_json.h"
#include "booking_json.h"
#include "hotel_desk.h"
#include "task_outcome.h"
#include "test_main.h"
#include "hotel_paths.h"

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// An id that would add a segment and a query unless it were encoded.
const QString oddId = u"b 1/x?y"_s;
// The space becomes %20, the slash %2F and the question mark %3F, so the whole id stays one path
// segment.
const QString oddSegment = u"b%201%2Fx%3Fy"_s;
using Query = QueryItems;

// Takes its own copy, so the caller's object keeps the key.
QJsonObject without(QJsonObject json, const QString &key)
{
    json.remove(key);
    return json;
}

// One call and its expected request. The method, path, query and body are what must be sent, while
// the route and answer are what the fake service is set up with beforehand.
struct CallCase {
    const char *name;
    QByteArray method;
    QString path;
    Query query;
    QJsonValue body; // undefined: no body
    // A pattern, so it can differ from the path: a call to /bills/dues is served by /bills/:id.
    QString route;
    QJsonValue answer;
    // Takes the service as an argument because the table is built before the desk that owns it.
    std::function<QCoro::Task<>(BillApi &)> call;
};

// The same ask makes both the expected body and the one sent, so a case checks that toJson reaches
// the service unchanged, not how toJson spells its fields.
BillAsk askFor(const QString &bookingId)
{
    BillAsk ask(bookingId);
    ask.service = true;
    return ask;
}

// Builds the same list in the same order every time, which lets the data slot pass only an index
// and the test look the case up again.
QList<CallCase> callCases()
{
    const QJsonValue bill = billJson();
    // Also serves dues, today, to-make, preview and pay, since each is a single segment after
    // /bills/.
    const QString one = h1Path + u"/bills/:id"_s;
    // Serves the calls with one word after the bill id: cancel, give-back, printed and shared.
    const QString action = h1Path + u"/bills/:id/:action"_s;
    const QJsonObject askBody = askFor(u"b1"_s).toJson();
    // The case sends " Corporate " with blanks around it and expects this trimmed text in the
    // body.
    const QJsonObject editBody = askFor(u"b1"_s).toEditJson(u"rate"_s, u"Corporate"_s);
    const QJsonObject link = shareLinkJson();
    // Arguments without a value are left out of the request: a blank search sends only the filter,
    // and keeping an advance sends only "how", with no amount, mode or target booking. The search
    // "  98+30/1? " goes out trimmed but otherwise whole. Stopping a link has no body at all. The
    // answers to printed and shared, an empty object and null, must both be accepted.
    return {
        { "get, the id one segment", "GET", h1Path + u"/bills/"_s + oddSegment, {}, {}, one, bill,
            [](BillApi &api) { return ended(api.get(oddId)); } },
        { "list, a blank search", "GET", h1Path + u"/bills"_s, { { u"filter"_s, u"all"_s } }, {}, h1Path + u"/bills"_s,
            billListJson(), [](BillApi &api) { return ended(api.list(u"all"_s, u"   "_s)); } },
        { "list, a search trimmed", "GET", h1Path + u"/bills"_s, { { u"filter"_s, u"due"_s }, { u"q"_s, u"98+30/1?"_s } }, {},
            h1Path + u"/bills"_s, billListJson(), [](BillApi &api) { return ended(api.list(u"due"_s, u"  98+30/1? "_s)); } },
        { "dues", "GET", h1Path + u"/bills/dues"_s, {}, {}, one, duesJson(), [](BillApi &api) { return ended(api.dues()); } },
        { "today", "GET", h1Path + u"/bills/today"_s, {}, {}, one, moneyTodayJson(),
            [](BillApi &api) { return ended(api.today()); } },
        { "to make", "GET", h1Path + u"/bills/to-make"_s, {}, {}, one, toBillJson(),
            [](BillApi &api) { return ended(api.toMake()); } },
        { "settings", "GET", h1Path + u"/bill-settings"_s, {}, {}, h1Path + u"/bill-settings"_s, billSettingsJson(),
            [](BillApi &api) { return ended(api.settings()); } },
        { "save settings", "PUT", h1Path + u"/bill-settings"_s, {}, BillSettings::fromJson(billSettingsJson()).toJson(),
            h1Path + u"/bill-settings"_s, billSettingsJson(),
            [](BillApi &api) { return ended(api.saveSettings(BillSettings::fromJson(billSettingsJson()))); } },
        { "preview", "POST", h1Path + u"/bills/preview"_s, {}, askBody, one, bill,
            [](BillApi &api) { return ended(api.preview(askFor(u"b1"_s))); } },
        { "make", "POST", h1Path + u"/bills"_s, {}, askBody, h1Path + u"/bills"_s, bill,
            [](BillApi &api) { return ended(api.make(askFor(u"b1"_s))); } },
        { "preview a change", "POST", h1Path + u"/bills/"_s + oddSegment + u"/edit/preview"_s, {}, askBody,
            h1Path + u"/bills/:id/edit/preview"_s, bill, [](BillApi &api) { return ended(api.previewEdit(oddId, askFor(u"b1"_s))); } },
        { "save a change", "PUT", h1Path + u"/bills/bl1"_s, {}, editBody, one, bill,
            [](BillApi &api) { return ended(api.saveEdit(u"bl1"_s, askFor(u"b1"_s), u"rate"_s, u" Corporate "_s)); } },
        { "pay", "POST", h1Path + u"/bills/pay"_s, {},
            QJsonObject { { u"billIds"_s, QJsonArray { u"bl1"_s, u"bl2"_s } }, { u"amount"_s, 4975.5 }, { u"mode"_s, u"upi"_s } },
            one,
            QJsonObject { { u"parts"_s,
                QJsonArray { QJsonObject { { u"billId"_s, u"bl1"_s }, { u"number"_s, u"SG/25-26/0007"_s }, { u"amount"_s, 4975.5 } } } } },
            [](BillApi &api) { return ended(api.pay({ u"bl1"_s, u"bl2"_s }, 4975.5, u"upi"_s)); } },
        { "advance given back", "POST", h1Path + u"/bookings/"_s + oddSegment + u"/advance"_s, {},
            QJsonObject { { u"how"_s, u"back"_s }, { u"amount"_s, 1500 }, { u"mode"_s, u"cash"_s } },
            h1Path + u"/bookings/:id/advance"_s, bookingJson(),
            [](BillApi &api) { return ended(api.advance(oddId, u"back"_s, 1500.0, u"cash"_s, std::nullopt)); } },
        { "advance kept", "POST", h1Path + u"/bookings/b1/advance"_s, {}, QJsonObject { { u"how"_s, u"keep"_s } },
            h1Path + u"/bookings/:id/advance"_s, bookingJson(),
            [](BillApi &api) { return ended(api.advance(u"b1"_s, u"keep"_s, std::nullopt, std::nullopt, std::nullopt)); } },
        { "advance moved", "POST", h1Path + u"/bookings/b1/advance"_s, {},
            QJsonObject { { u"how"_s, u"move"_s }, { u"toBookingId"_s, u"b2"_s } }, h1Path + u"/bookings/:id/advance"_s,
            bookingJson(), [](BillApi &api) { return ended(api.advance(u"b1"_s, u"move"_s, std::nullopt, std::nullopt, u"b2"_s)); } },
        { "cancel", "POST", h1Path + u"/bills/"_s + oddSegment + u"/cancel"_s, {},
            QJsonObject { { u"reason"_s, u"mistake"_s }, { u"note"_s, u"Wrong guest"_s } }, action, bill,
            [](BillApi &api) { return ended(api.cancel(oddId, u"mistake"_s, u"Wrong guest"_s)); } },
        { "give back", "POST", h1Path + u"/bills/bl1/give-back"_s, {}, QJsonObject { { u"amount"_s, 25 }, { u"mode"_s, u"cash"_s } },
            action, bill, [](BillApi &api) { return ended(api.giveBack(u"bl1"_s, 25, u"cash"_s)); } },
        { "an old copy", "GET", h1Path + u"/bills/"_s + oddSegment + u"/old/2"_s, {}, {}, h1Path + u"/bills/:id/old/:no"_s, bill,
            [](BillApi &api) { return ended(api.oldCopy(oddId, 2)); } },
        { "printed", "POST", h1Path + u"/bills/bl1/printed"_s, {}, QJsonObject { { u"paper"_s, u"r80"_s }, { u"copies"_s, 2 } },
            action, QJsonObject {}, [](BillApi &api) { return ended(api.printed(u"bl1"_s, u"r80"_s, 2)); } },
        { "stop a link, no body", "POST", h1Path + u"/bills/bl1/link/"_s + oddSegment + u"/stop"_s, {}, {},
            h1Path + u"/bills/:id/link/:code/stop"_s, link, [](BillApi &api) { return ended(api.stopLink(u"bl1"_s, oddId)); } },
        { "shared", "POST", h1Path + u"/bills/bl1/shared"_s, {},
            QJsonObject { { u"as"_s, u"link"_s }, { u"to"_s, u"9830012345"_s }, { u"code"_s, u"k7Q2"_s } }, action,
            QJsonValue(QJsonValue::Null), [](BillApi &api) { return ended(api.shared(u"bl1"_s, u"9830012345"_s, u"k7Q2"_s)); } },
    };
}

// A signed-in desk with hotel h1 open; every bill read answered.
struct BillDesk : HotelDesk {
    BillDesk()
    {
        // Answers with the id that was asked for, so a test can tell one bill from another. The :h
        // stands for any hotel, which the test that switches to h2 needs.
        service.on("GET", u"/api/v1/hotels/:h/bills/:id"_s,
            [](const FakeRequest &request) { return FakeAnswer::json(billJson(request.param(u"id"_s))); });
        service.on("GET", u"/api/v1/hotels/:h/bills"_s, FakeAnswer::json(billListJson()));
        // This and the next two fixed paths also fit /bills/:id. The route added last wins, so
        // they must come after it or they would be answered with a single bill.
        service.on("GET", u"/api/v1/hotels/:h/bills/dues"_s, FakeAnswer::json(duesJson()));
        service.on("GET", u"/api/v1/hotels/:h/bills/today"_s, FakeAnswer::json(moneyTodayJson()));
        service.on("GET", u"/api/v1/hotels/:h/bills/to-make"_s, FakeAnswer::json(toBillJson()));
        service.on("GET", u"/api/v1/hotels/:h/bill-settings"_s, FakeAnswer::json(billSettingsJson()));
        service.on("GET", u"/api/v1/hotels/:h/bookings/:id"_s,
            [](const FakeRequest &request) { return FakeAnswer::json(bookingJson({}, request.param(u"id"_s))); });
    }

    // Every bill read of the providers, watched.
    bool watchingAll()
    {
        // Seven reads in all, and the chain stops at the first one that fails to settle. A
        // provider added here also needs its path in billReads, because the live tick test
        // compares the counts.
        return watched(billProvider(u"bl1"_s)) && watched(billProvider(u"bl2"_s))
            && watched(billListProvider(BillListQuery { u"all"_s, {} })) && watched(duesProvider)
            && watched(moneyTodayProvider) && watched(toBillProvider) && watched(billSettingsProvider);
    }
};

// The paths behind watchingAll, one for each provider. The list filter travels in the query, so
// lists with different filters share the /bills path.
const QStringList billReads { h1Path + u"/bills/bl1"_s, h1Path + u"/bills/bl2"_s, h1Path + u"/bills"_s, h1Path + u"/bills/dues"_s,
    h1Path + u"/bills/today"_s, h1Path + u"/bills/to-make"_s, h1Path + u"/bill-settings"_s };

using Call = std::function<QCoro::Task<>(BillApi &)>;

} // namespace

// Lets a call be a data column and be fetched again in the test. The macro specialises a Qt
// template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Call)

class BillServiceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Only the index goes into the row, as CallCase is not registered as a Qt type. The case name
    // becomes the row name shown on failure.
    void eachCallSendsItsRequest_data()
    {
        QTest::addColumn<int>("at");
        const QList<CallCase> cases = callCases();
        for (int at = 0; at < cases.size(); ++at)
            QTest::newRow(cases[at].name) << at;
    }
    void eachCallSendsItsRequest()
    {
        QFETCH(int, at);
        // Copied, because the list returned here is gone at the end of the statement.
        const CallCase call = callCases().at(at);
        BillDesk desk;
        QVERIFY(desk.ready());
        // Added after the desk's own routes, so this one wins even where they overlap. The dues
        // case is answered through /bills/:id with the dues list.
        desk.service.on(call.method, call.route, FakeAnswer::json(call.answer));
        // Drops the requests made while signing in and opening the hotel, so the log holds this
        // call alone.
        desk.service.clearLog();

        auto running = call.call(*desk.container.read(billApiProvider));
        QVERIFY(finishes(running));
        // A correct request whose answer could not be read ends here too, so each row also covers
        // reading a good answer.
        if (const std::exception_ptr failure = failureOf(running))
            QFAIL("the call failed");
        // Exactly one request: the call neither repeats itself nor fetches anything on the side.
        QCOMPARE(desk.service.log().size(), 1);
        compareSent(desk.service.log().first(), call.method, call.path, call.query, call.body);
    }

    void aLinkUploadsThePdfWithTheMobileInItsQuery()
    {
        BillDesk desk;
        QVERIFY(desk.ready());
        desk.service.on("POST", h1Path + u"/bills/:id/link"_s, FakeAnswer::json(shareLinkJson()));
        desk.service.clearLog();
        // The length is given because the data holds a zero byte: nine characters of text, then
        // 0x00 and 0xff, make 11. Without it the array would end after nine and the upload of
        // binary data would go untested.
        const QByteArray pdf = QByteArray("%PDF-1.4\n\x00\xff", 11);
        auto making = desk.container.read(billApiProvider)->makeLink(oddId, pdf, u"+91 98300&12345"_s);
        QVERIFY(finishes(making));
        QCOMPARE(valueOf(making)->code(), u"k7Q2"_s);
        const FakeRequest &sent = desk.service.log().first();
        QCOMPARE(sent.method, QByteArray("POST"));
        QCOMPARE(sent.path, h1Path + u"/bills/"_s + oddSegment + u"/link"_s);
        // An unencoded plus could be read as a space, and an unencoded ampersand would split the
        // value in two, so the number must come back exactly as it was given.
        QCOMPARE(sortedQuery(sent), (Query { { u"to"_s, u"+91 98300&12345"_s } }));
        // The file travels as the raw body, not wrapped in JSON or a form, so its length is that
        // of the PDF alone.
        QCOMPARE(sent.header("content-type"), QByteArray("application/pdf"));
        QCOMPARE(sent.header("content-length"), QByteArray::number(pdf.size()));
        QCOMPARE(sent.body, pdf);
    }

    void answersAreReadIntoTheirRecords()
    {
        BillDesk desk;
        QVERIFY(desk.ready());
        // One amount is a text and the other a number, and both must be read as numbers. The
        // second part has no bill number, which becomes an empty string.
        desk.service.on("POST", h1Path + u"/bills/pay"_s,
            FakeAnswer::json(QJsonObject { { u"parts"_s,
                QJsonArray { QJsonObject { { u"billId"_s, u"bl1"_s }, { u"number"_s, u"SG/25-26/0007"_s }, { u"amount"_s, u"400"_s } },
                    QJsonObject { { u"billId"_s, u"bl2"_s }, { u"amount"_s, 100 } } } } }));
        // A preview may come without an id, and the record must then leave its id unset instead of
        // failing.
        desk.service.on("POST", h1Path + u"/bills/preview"_s, FakeAnswer::json(without(billJson(), u"id"_s)));
        BillApi &api = *desk.container.read(billApiProvider);
        // All three calls are started before any is waited for, so each must end up with its own
        // answer while the others are under way.
        auto paying = api.pay({ u"bl1"_s, u"bl2"_s }, 500, u"cash"_s);
        auto previewing = api.preview(BillAsk(u"b1"_s));
        auto reading = api.get(u"bl9"_s);
        QVERIFY(finishes(paying) && finishes(previewing) && finishes(reading));
        // The parts keep the order of the answer.
        QCOMPARE(*valueOf(paying),
            (QList<PayPart> { { 400, u"bl1"_s, u"SG/25-26/0007"_s }, { 100, u"bl2"_s, QString() } }));
        QVERIFY(!valueOf(previewing)->id);
        QCOMPARE(valueOf(reading)->id, u"bl9"_s);
    }

    // Every row is well-formed JSON sent with a success status, so only its shape can make the
    // call fail.
    void answersOfTheWrongShapeFailTheCall_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonValue>("answer");
        QTest::addColumn<Call>("call");
        QTest::newRow("a bill that is a list") << h1Path + u"/bills/:id"_s << QJsonValue(QJsonArray { billJson() })
                                               << Call([](BillApi &api) { return ended(api.get(u"bl1"_s)); });
        QTest::newRow("dues that are an object") << h1Path + u"/bills/dues"_s << QJsonValue(duesJson().first())
                                                 << Call([](BillApi &api) { return ended(api.dues()); });
        // The outer list is right and its element is wrong, so the entries must be checked as well
        // as the container.
        QTest::newRow("a due group that is a text") << h1Path + u"/bills/dues"_s << QJsonValue(QJsonArray { u"x"_s })
                                                    << Call([](BillApi &api) { return ended(api.dues()); });
        // A missing list of parts is an error here and is not read as an empty payment.
        QTest::newRow("a payment without parts") << h1Path + u"/bills/pay"_s << QJsonValue(QJsonObject {})
                                                 << Call([](BillApi &api) { return ended(api.pay({}, 1, u"cash"_s)); });
        QTest::newRow("a link that is a text") << h1Path + u"/bills/:id/link/:code/stop"_s << QJsonValue(u"ok"_s)
                                               << Call([](BillApi &api) { return ended(api.stopLink(u"bl1"_s, u"c"_s)); });
    }
    void answersOfTheWrongShapeFailTheCall()
    {
        QFETCH(QString, route);
        QFETCH(QJsonValue, answer);
        QFETCH(Call, call);
        BillDesk desk;
        QVERIFY(desk.ready());
        // Served under both methods because the rows mix reads and posts and do not name theirs.
        for (const QByteArray &method : { QByteArray("GET"), QByteArray("POST") })
            desk.service.on(method, route, FakeAnswer::json(answer));
        auto running = call(*desk.container.read(billApiProvider));
        QVERIFY(finishes(running));
        // The failure is kept in the finished task and thrown again here. It must be this
        // exception type, not a half-filled record or some other error.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, rethrowFailure(running));
    }

    void everyProviderReadsAgainOnTheLiveTick()
    {
        BillDesk desk;
        QVERIFY(desk.ready());
        QVERIFY(desk.watchingAll());
        // The starting point: watching has read each path once and no more.
        for (const QString &path : billReads)
            QCOMPARE(desk.reads(path), 1);
        desk.service.clearLog();

        LiveTick &tick = desk.container.notifier(liveTickProvider);
        // Two bumps in a row must merge into one round of reads, giving 7 requests and not 14.
        tick.bump();
        tick.bump();
        QTRY_COMPARE(desk.service.log().size(), int(billReads.size()));
        // The total alone could hide one path read twice and another missed, so each is counted by
        // itself.
        for (const QString &path : billReads)
            QCOMPARE(desk.reads(path), 1);
    }

    void aFailedReReadKeepsTheLastAnswer()
    {
        BillDesk desk;
        QVERIFY(desk.ready());
        // The good answers have to arrive first, as they are the values that must survive the
        // failure.
        QVERIFY(desk.watchingAll());
        // Added last, the one-segment route also answers the dues, today and to-make reads.
        const FakeAnswer broken = FakeAnswer::problem(500, u"Broken"_s, u"Try later"_s, u"error"_s);
        desk.service.on("GET", u"/api/v1/hotels/:h/bills/:id"_s, broken);
        desk.service.on("GET", u"/api/v1/hotels/:h/bills"_s, broken);
        // This one succeeds as a request but has the wrong shape, so a reading error is covered
        // along with the failed statuses.
        desk.service.on("GET", u"/api/v1/hotels/:h/bill-settings"_s, FakeAnswer::json(QJsonArray {}));
        desk.container.notifier(liveTickProvider).bump();
        // Both at once is the state wanted: the error can be shown while the last good value stays
        // on screen.
        const auto failedWithValue = [&](const auto &value) { return value.hasError() && value.hasValue(); };
        // The tick only starts the reads and each ends in its own time, so every provider is
        // polled until it has failed.
        QTRY_VERIFY(failedWithValue(desk.container.read(billProvider(u"bl1"_s))));
        QTRY_VERIFY(failedWithValue(desk.container.read(billListProvider(BillListQuery { u"all"_s, {} }))));
        QTRY_VERIFY(failedWithValue(desk.container.read(duesProvider)));
        QTRY_VERIFY(failedWithValue(desk.container.read(moneyTodayProvider)));
        QTRY_VERIFY(failedWithValue(desk.container.read(toBillProvider)));
        QTRY_VERIFY(failedWithValue(desk.container.read(billSettingsProvider)));
        // The text shown is "Try later" from the problem answer, not its "Broken".
        QCOMPARE(desk.container.read(billProvider(u"bl1"_s)).errorText(), u"Try later"_s);
        // These values come from the first answers, since the second round brought none that could
        // be used.
        QCOMPARE(desk.container.read(moneyTodayProvider).value().due, 4975);
        QCOMPARE(desk.container.read(billSettingsProvider).value().prefix, u"SG"_s);
    }

    void refreshBillsReadsAgainExactlyWhatItMarks_data()
    {
        QTest::addColumn<bool>("withIds");
        QTest::newRow("with the bill and booking") << true;
        QTest::newRow("without ids") << false;
    }
    void refreshBillsReadsAgainExactlyWhatItMarks()
    {
        QFETCH(bool, withIds);
        BillDesk desk;
        QVERIFY(desk.ready());
        QVERIFY(desk.watchingAll());
        // A second list with another filter and a search, to show that a refresh reaches every
        // watched list and not just one.
        QVERIFY(desk.watched(billListProvider(BillListQuery { u"due"_s, u"98"_s })));
        QVERIFY(desk.watched(bookingProvider(u"b1"_s)));
        desk.service.clearLog();

        // Both ids are optional. Leaving them out must still refresh the lists and totals.
        refreshBills(desk.container, withIds ? std::optional(u"bl1"_s) : std::nullopt,
            withIds ? std::optional(u"b1"_s) : std::nullopt);
        // Two lists, dues, today and to-make make 5. The named bill and booking bring it to 7.
        const int expected = withIds ? 7 : 5;
        QTRY_COMPARE(desk.service.log().size(), expected);
        QTest::qWait(50); // nothing further follows
        // The count is checked again after the pause because the first check passes the moment the
        // number is reached, even if more requests are on their way.
        QCOMPARE(desk.service.log().size(), expected);
        QCOMPARE(desk.reads(h1Path + u"/bills"_s), 2);
        QCOMPARE(desk.reads(h1Path + u"/bills/dues"_s), 1);
        QCOMPARE(desk.reads(h1Path + u"/bills/today"_s), 1);
        QCOMPARE(desk.reads(h1Path + u"/bills/to-make"_s), 1);
        // Settings are watched as well but must stay unread, and so must bill bl2, which was not
        // named.
        QCOMPARE(desk.reads(h1Path + u"/bill-settings"_s), 0);
        QCOMPARE(desk.reads(h1Path + u"/bills/bl1"_s), withIds ? 1 : 0);
        QCOMPARE(desk.reads(h1Path + u"/bills/bl2"_s), 0);
        QCOMPARE(desk.reads(h1Path + u"/bookings/b1"_s), withIds ? 1 : 0);
    }

    void withoutAnOpenHotelTheProvidersFailAndAskNothing()
    {
        BillDesk desk;
        // Signed in with a hotel on the account, but none has been opened.
        QVERIFY(desk.signedInWith({ hotelJson(u"h1"_s, u"Hotel"_s) }));
        // The service pointer is null in this state, so code that reads this provider must check
        // it before making a call.
        QVERIFY(!desk.container.read(billApiProvider));
        // Settling matters here: a provider without a service must end in an error and not stay
        // loading for ever.
        QVERIFY(desk.watched(billProvider(u"bl1"_s)));
        QVERIFY(desk.container.read(billProvider(u"bl1"_s)).hasError());
        QVERIFY(desk.watched(moneyTodayProvider));
        QVERIFY(desk.container.read(moneyTodayProvider).hasError());
        QCOMPARE(desk.reads(u"/api/v1/hotels/:h/bills/:id"_s), 0);
    }

    void anotherHotelEmptiesTheSelectionAndReadsThroughItsOwnService()
    {
        BillDesk desk;
        QVERIFY(desk.ready());
        // The bill stays watched across the change of hotel, and that is what makes it read again
        // without being asked.
        QVERIFY(desk.watched(billProvider(u"bl1"_s)));
        // Holding the first service keeps its object alive, so the new one cannot land on the same
        // address and look equal by chance.
        const std::shared_ptr<BillApi> first = desk.container.read(billApiProvider);
        desk.container.notifier(selectedBillProvider).set(u"bl1"_s);
        QCOMPARE(desk.container.read(selectedBillProvider).value_or(QString()), u"bl1"_s);

        QVERIFY(desk.openHotel(u"h2"_s));
        // A selected bill belongs to the hotel it was chosen in, so it must not carry over to the
        // next one.
        QVERIFY(!desk.container.read(selectedBillProvider));
        QCOMPARE(desk.container.read(billApiProvider)->hotelId(), u"h2"_s);
        QVERIFY(desk.container.read(billApiProvider) != first);
        // The same bill id is now asked for under h2, which shows that the provider took up the
        // new service instead of keeping the old one.
        QTRY_COMPARE(desk.reads(u"/api/v1/hotels/h2/bills/bl1"_s), 1);
    }
};

TOLLORA_TEST_MAIN(BillServiceTest)
#include "tst_bill_service.moc"
