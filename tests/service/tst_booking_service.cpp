/*
 * Runs the booking and front desk calls against a fake service, comparing both the requests they
 * send and the records or errors they bring back. A table of call cases states the expected
 * request for each call, and one test replays it row by row. The desk fixture registers canned
 * answers for the reads; a test signs in, may register an answer of its own, and usually clears
 * the request log before the step it measures. The later tests keep providers watched and count
 * what a refresh, a live tick or a change of hotel makes them read again.
 */
#include "core/format/labels.h"
#include "core/live/live_tick.h"
#include "core/net/api_exception.h"
#include "core/theme/ctx.h"
#include "features/bookings/booking_state.h"
#include "features/frontdesk/frontdesk_data/frontdesk_state.h"
#include "booking_json.h"
#include "hotel_desk.h"
#include "task_outcome.h"
#include "test_main.h"
#include "hotel_paths.h"

#include <QJsonArray>

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

using Query = QueryItems;

// The counts deliberately disagree with the items: 3 upcoming, but a single booking in the array.
// A BookingCounts of {3, 1, 0} can therefore only come from the counts object, not from counting
// the items.
QJsonObject listJson()
{
    return QJsonObject{{u"counts"_s, QJsonObject{{u"upcoming"_s, 3}, {u"past"_s, 1}, {u"cancelled"_s, 0}}},
                       {u"items"_s, QJsonArray{bookingJson()}},
                       {u"freeByDate"_s, QJsonObject{{u"2026-03-05"_s, 4}}}};
}

// Only one booking arrives and none leaves, yet bookings is 7, so a test that reads 7 back knows
// the field itself was taken from the answer.
QJsonObject todayJson()
{
    return QJsonObject{{u"date"_s, u"2026-03-05"_s}, {u"arriving"_s, QJsonArray{bookingJson()}}, {u"leaving"_s, QJsonArray()},
                       {u"freeTonight"_s, 3},       {u"inService"_s, 10},                     {u"bookings"_s, 7}};
}

// Type t1 has 5 rooms in service and 2 free, with one held by Ray. The reading test expects the
// holder as name and room count, Ray and 1, and looks for a type t9 that is absent here.
QJsonObject availabilityJson()
{
    return QJsonObject{{u"checkIn"_s, u"2026-03-05T14:00:00"_s},
                       {u"checkOut"_s, u"2026-03-06T11:00:00"_s},
                       {u"nights"_s, QJsonArray{u"2026-03-05"_s}},
                       {u"types"_s, QJsonArray{QJsonObject{
                                        {u"roomTypeId"_s, u"t1"_s},
                                        {u"inService"_s, 5},
                                        {u"free"_s, 2},
                                        {u"heldBy"_s, QJsonArray{QJsonObject{{u"number"_s, 9}, {u"name"_s, u"Ray"_s}, {u"rooms"_s, 1}}}}}}}};
}

// The one date is fixed, whatever range the request names. A test that asks for December 2025
// still gets 2024-02-01 with 4 free, so the dates in the result come from the answer and not from
// the question.
QJsonArray daysJson() { return {QJsonObject{{u"date"_s, u"2024-02-01"_s}, {u"free"_s, 4}}}; }

// Room r1 is held by booking b9, while the calls ask on behalf of b1: the holder is another
// booking than the one asked about.
QJsonArray holdersJson()
{
    return {QJsonObject{{u"roomId"_s, u"r1"_s}, {u"bookingId"_s, u"b9"_s}, {u"number"_s, 9}, {u"name"_s, u"Ray"_s}}};
}

// One expected request together with the call that should cause it. The path is what must be sent,
// with ids already encoded, while the route is the pattern under which the fake service is given
// the answer; for a call on one booking the path says b1 where the route says :id.
struct CallCase {
    const char *name;
    QByteArray method;
    QString path;
    Query query;
    QJsonValue body; // undefined: no body
    QString route;
    QJsonValue answer;
    // Takes both APIs so that one table can hold calls of either; a row leaves the one it does not
    // use unnamed. Wrapping each call in ended() gives them all the same Task<> type, whatever
    // record they answer with.
    std::function<QCoro::Task<>(BookingApi &, FrontDeskApi &)> call;
};

// The rows also fix what is left out of a query. A blank search sends no q, while "  98 +1 " is
// trimmed at the ends only and goes out as "98 +1". A stay by nights drops the arrival time even
// when 14:00 is passed, and a 24 hour stay sends it. The id "b 1/x" must travel as b%201%2Fx, or
// its slash would split the path into another segment.
QList<CallCase> callCases()
{
    // Create and update must send this object unchanged as the body. The lambdas capture it by
    // value because they run after this function has returned. The other bodies are built by the
    // API: a payment of 0 or -20 leaves the payment key out, an unset time, rate or no-AC choice
    // leaves out its key, and room ids keep the order given, r2 before r1.
    const QJsonObject draft{{u"name"_s, u"Asha"_s}, {u"lines"_s, QJsonArray()}};
    const QString booking = h1Path + u"/bookings/:id"_s;
    // One pattern serves every two-part address under a booking, such as room-holders, check-in or
    // move. Removing a payment has one part more and so needs a route of its own.
    const QString action = h1Path + u"/bookings/:id/:action"_s;
    // Calls that return a booking need an answer that can be read as one, otherwise the call fails
    // and the row with it, even if the request was right.
    const QJsonValue answer = bookingJson();
    return {
        {"get, the id encoded", "GET", h1Path + u"/bookings/b%201%2Fx"_s, {}, {}, booking, answer,
         [](BookingApi &api, FrontDeskApi &) { return ended(api.get(u"b 1/x"_s)); }},
        {"list, a blank search", "GET", h1Path + u"/bookings"_s, {{u"tab"_s, u"upcoming"_s}}, {}, h1Path + u"/bookings"_s, listJson(),
         [](BookingApi &api, FrontDeskApi &) { return ended(api.list(u"upcoming"_s, u"  "_s)); }},
        {"list, a search trimmed", "GET", h1Path + u"/bookings"_s, {{u"q"_s, u"98 +1"_s}, {u"tab"_s, u"past"_s}}, {},
         h1Path + u"/bookings"_s, listJson(),
         [](BookingApi &api, FrontDeskApi &) { return ended(api.list(u"past"_s, u"  98 +1 "_s)); }},
        {"today", "GET", h1Path + u"/bookings/today"_s, {}, {}, h1Path + u"/bookings/today"_s, todayJson(),
         [](BookingApi &api, FrontDeskApi &) { return ended(api.today()); }},
        {"lookup", "GET", h1Path + u"/bookings/lookup"_s, {{u"mobile"_s, u"9876543210"_s}}, {}, h1Path + u"/bookings/lookup"_s,
         QJsonObject{{u"name"_s, u"Asha"_s}, {u"number"_s, 3}, {u"checkInDate"_s, u"2026-01-02"_s}},
         [](BookingApi &api, FrontDeskApi &) { return ended(api.lookup(u"9876543210"_s)); }},
        {"days with except", "GET", h1Path + u"/availability/days"_s,
         {{u"except"_s, u"b1"_s}, {u"from"_s, u"2026-03-01"_s}, {u"to"_s, u"2026-03-31"_s}}, {}, h1Path + u"/availability/days"_s,
         daysJson(), [](BookingApi &api, FrontDeskApi &) { return ended(api.days(QDate(2026, 3, 1), QDate(2026, 3, 31), u"b1"_s)); }},
        {"availability of nights, no arrive", "GET", h1Path + u"/availability"_s,
         {{u"date"_s, u"2026-03-05"_s}, {u"kind"_s, u"night"_s}, {u"length"_s, u"2"_s}}, {}, h1Path + u"/availability"_s,
         availabilityJson(), [](BookingApi &api, FrontDeskApi &) { return ended(api.availability(u"night"_s, QDate(2026, 3, 5), 2, u"14:00"_s, std::nullopt)); }},
        {"availability of 24 hours", "GET", h1Path + u"/availability"_s,
         {{u"arrive"_s, u"14:00"_s}, {u"date"_s, u"2026-03-05"_s}, {u"except"_s, u"b1"_s}, {u"kind"_s, u"h24"_s},
          {u"length"_s, u"1"_s}},
         {}, h1Path + u"/availability"_s, availabilityJson(), [](BookingApi &api, FrontDeskApi &) { return ended(api.availability(u"h24"_s, QDate(2026, 3, 5), 1, u"14:00"_s, u"b1"_s)); }},
        {"holders", "GET", h1Path + u"/bookings/b1/room-holders"_s, {}, {}, action, holdersJson(),
         [](BookingApi &api, FrontDeskApi &) { return ended(api.holders(u"b1"_s)); }},
        {"create", "POST", h1Path + u"/bookings"_s, {}, draft, h1Path + u"/bookings"_s, answer,
         [draft](BookingApi &api, FrontDeskApi &) { return ended(api.create(draft)); }},
        {"update", "PUT", h1Path + u"/bookings/b1"_s, {}, draft, booking, answer,
         [draft](BookingApi &api, FrontDeskApi &) { return ended(api.update(u"b1"_s, draft)); }},
        {"give rooms", "PUT", h1Path + u"/bookings/b1/rooms"_s, {}, QJsonObject{{u"roomIds"_s, QJsonArray{u"r2"_s, u"r1"_s}}},
         action, answer,
         [](BookingApi &api, FrontDeskApi &) { return ended(api.giveRooms(u"b1"_s, {u"r2"_s, u"r1"_s})); }},
        {"cancel", "POST", h1Path + u"/bookings/b1/cancel"_s, {}, QJsonObject{{u"reason"_s, u"later"_s}, {u"note"_s, QString()}},
         action, answer,
         [](BookingApi &api, FrontDeskApi &) { return ended(api.cancel(u"b1"_s, u"later"_s, {})); }},
        {"pay the exact due", "POST", h1Path + u"/bookings/b1/payments"_s, {},
         QJsonObject{{u"amount"_s, 1500.5}, {u"mode"_s, u"upi"_s}}, action, answer,
         [](BookingApi &api, FrontDeskApi &) { return ended(api.pay(u"b1"_s, 1500.5, u"upi"_s)); }},
        {"remove a payment", "DELETE", h1Path + u"/bookings/b1/payments/p%2F1"_s, {}, {}, h1Path + u"/bookings/:id/payments/:p"_s,
         answer, [](BookingApi &api, FrontDeskApi &) { return ended(api.removePayment(u"b1"_s, u"p/1"_s)); }},
        {"board", "GET", h1Path + u"/board"_s, {}, {}, h1Path + u"/board"_s, boardJson({}),
         [](BookingApi &, FrontDeskApi &desk) { return ended(desk.board()); }},
        {"check-in, rooms only", "POST", h1Path + u"/bookings/b1/check-in"_s, {},
         QJsonObject{{u"roomIds"_s, QJsonArray{u"r2"_s, u"r1"_s}}}, action, answer,
         [](BookingApi &, FrontDeskApi &desk) { return ended(desk.checkIn(u"b1"_s, {u"r2"_s, u"r1"_s}, DeskPayment{0.0, u"cash"_s}, std::nullopt, QStringList())); }},
        {"check-in with all", "POST", h1Path + u"/bookings/b1/check-in"_s, {},
         QJsonObject{{u"roomIds"_s, QJsonArray{u"r1"_s}},
                     {u"at"_s, u"09:30"_s},
                     {u"payment"_s, QJsonObject{{u"amount"_s, 500}, {u"mode"_s, u"cash"_s}}},
                     {u"noAcRoomIds"_s, QJsonArray{u"r1"_s}}},
         action, answer,
         [](BookingApi &, FrontDeskApi &desk) { return ended(desk.checkIn(u"b1"_s, {u"r1"_s}, DeskPayment{500.0, u"cash"_s}, u"09:30"_s, {u"r1"_s})); }},
        {"check-out with money", "POST", h1Path + u"/bookings/b1/check-out"_s, {},
         QJsonObject{{u"roomIds"_s, QJsonArray{u"r1"_s}}, {u"payment"_s, QJsonObject{{u"amount"_s, 999.4}, {u"mode"_s, u"card"_s}}}},
         action, answer,
         [](BookingApi &, FrontDeskApi &desk) { return ended(desk.checkOut(u"b1"_s, {u"r1"_s}, DeskPayment{999.4, u"card"_s})); }},
        {"check-out, a negative amount sends none", "POST", h1Path + u"/bookings/b1/check-out"_s, {},
         QJsonObject{{u"roomIds"_s, QJsonArray{u"r1"_s}}}, action, answer,
         [](BookingApi &, FrontDeskApi &desk) { return ended(desk.checkOut(u"b1"_s, {u"r1"_s}, DeskPayment{-20.0, u"card"_s})); }},
        {"extend", "POST", h1Path + u"/bookings/b1/extend"_s, {}, QJsonObject{{u"add"_s, 2}}, action, answer,
         [](BookingApi &, FrontDeskApi &desk) { return ended(desk.extend(u"b1"_s, 2)); }},
        {"AC switch with a rate", "POST", h1Path + u"/bookings/b1/ac"_s, {},
         QJsonObject{{u"roomId"_s, u"r1"_s}, {u"from"_s, u"2026-03-05"_s}, {u"rate"_s, 1249.5}}, action, answer,
         [](BookingApi &, FrontDeskApi &desk) { return ended(desk.switchAc(u"b1"_s, QDate(2026, 3, 5), 1249.5, u"r1"_s)); }},
        {"AC switch without a rate", "POST", h1Path + u"/bookings/b1/ac"_s, {},
         QJsonObject{{u"roomId"_s, u"r1"_s}, {u"from"_s, u"2026-03-05"_s}}, action, answer,
         [](BookingApi &, FrontDeskApi &desk) { return ended(desk.switchAc(u"b1"_s, QDate(2026, 3, 5), std::nullopt, u"r1"_s)); }},
        {"move", "POST", h1Path + u"/bookings/b1/move"_s, {},
         QJsonObject{{u"fromRoomId"_s, u"r1"_s}, {u"toRoomId"_s, u"r2"_s}, {u"reason"_s, u"broken"_s},
                     {u"note"_s, u"AC leaks"_s}, {u"repair"_s, true}},
         action, answer,
         [](BookingApi &, FrontDeskApi &desk) { return ended(desk.move(u"b1"_s, u"r1"_s, u"r2"_s, u"broken"_s, u"AC leaks"_s, true)); }},
        {"walk-in, plain", "POST", h1Path + u"/walk-ins"_s, {},
         QJsonObject{{u"roomId"_s, u"r1"_s}, {u"nights"_s, 2}, {u"adults"_s, 2}, {u"children"_s, 0},
                     {u"mobile"_s, u"9876543210"_s}, {u"name"_s, u"Asha"_s}},
         h1Path + u"/walk-ins"_s, answer,
         [](BookingApi &, FrontDeskApi &desk) { return ended(desk.walkIn(WalkIn{u"r1"_s, 2, 2, 0, u"9876543210"_s, u"Asha"_s})); }},
        {"walk-in without AC, a rate and money", "POST", h1Path + u"/walk-ins"_s, {},
         QJsonObject{{u"noAc"_s, true}, {u"roomId"_s, u"r1"_s}, {u"nights"_s, 1}, {u"adults"_s, 1}, {u"children"_s, 1},
                     {u"mobile"_s, u"9876543210"_s}, {u"name"_s, u"Asha"_s}, {u"rate"_s, 1200},
                     {u"payment"_s, QJsonObject{{u"amount"_s, 1200}, {u"mode"_s, u"upi"_s}}}},
         h1Path + u"/walk-ins"_s, answer,
         [](BookingApi &, FrontDeskApi &desk) { return ended(desk.walkIn(WalkIn{u"r1"_s, 1, 1, 1, u"9876543210"_s, u"Asha"_s, true, 1200.0,
                                         DeskPayment{1200.0, u"upi"_s}})); }},
        {"cleaned", "POST", h1Path + u"/rooms/cleaned"_s, {}, QJsonObject{{u"roomIds"_s, QJsonArray{u"r3"_s, u"r1"_s}}},
         h1Path + u"/rooms/cleaned"_s, QJsonObject(),
         [](BookingApi &, FrontDeskApi &desk) { return ended(desk.cleaned({u"r3"_s, u"r1"_s})); }},
    };
}

// A signed-in desk with hotel h1 open; every booking read answered.
struct BookingDesk : HotelDesk {
    // The routes hold :h in place of a hotel id, so they answer for h1 and h2 alike; the test that
    // changes hotel relies on that. Writes and the mobile lookup get no answer here, so a test
    // that makes such a call registers one first.
    BookingDesk()
    {
        // The answer repeats the id from the request, so bookings b1 and b2 can be watched side by
        // side and each receives its own record.
        service.on("GET", u"/api/v1/hotels/:h/bookings/:id"_s, [](const FakeRequest &request) {
            return FakeAnswer::json(bookingJson({bookingLineJson(u"t1"_s, 2)}, request.param(u"id"_s)));
        });
        service.on("GET", u"/api/v1/hotels/:h/bookings"_s, FakeAnswer::json(listJson()));
        // This path also fits the :id pattern above. The tests depend on the literal route
        // answering it, since a single booking has none of the fields of the day's summary.
        service.on("GET", u"/api/v1/hotels/:h/bookings/today"_s, FakeAnswer::json(todayJson()));
        service.on("GET", u"/api/v1/hotels/:h/bookings/:id/room-holders"_s, FakeAnswer::json(holdersJson()));
        service.on("GET", u"/api/v1/hotels/:h/availability"_s, FakeAnswer::json(availabilityJson()));
        service.on("GET", u"/api/v1/hotels/:h/availability/days"_s, FakeAnswer::json(daysJson()));
        service.on("GET", u"/api/v1/hotels/:h/board"_s, FakeAnswer::json(boardJson({boardRoomJson(u"r1"_s, u"free"_s)})));
    }
};

// Shared by the refresh test and the live tick test, so both watch the same availability: a
// refresh has to read it again and a tick has to leave it alone.
const AvailabilityKey nightKey{u"night"_s, u"2026-03-05"_s, 2, {}, {}};
// The second member is the booking to except, empty here; the test of months fills it with b1 and
// then expects an except item in the query.
const MonthFreeKey marchKey{u"2026-03"_s, {}};

} // namespace

// Every test builds its own BookingDesk, so routes, request log and provider state do not pass
// from one test or data row to the next. A slot with a _data twin runs once for each row the twin
// adds.
class BookingServiceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A row carries only the index of its case. The test builds the table again and picks by that
    // index, which works because callCases() gives the same order each time.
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
        // Copied by value, since the list it comes from is a temporary that is gone after this
        // statement.
        const CallCase call = callCases().at(at);
        BookingDesk desk;
        QVERIFY(desk.ready());
        // Registered after the desk is ready, so that this row's answer is in place for the call
        // even where the desk already has one for the same address.
        desk.service.on(call.method, call.route, FakeAnswer::json(call.answer));
        // Requests made while signing in and opening the hotel would otherwise count against the
        // single request expected below.
        desk.service.clearLog();

        // Both providers hold null while no hotel is open, so ready() must have succeeded before
        // they are dereferenced.
        auto running = call.call(*desk.container.read(bookingApiProvider), *desk.container.read(frontDeskApiProvider));
        QVERIFY(finishes(running));
        if (const std::exception_ptr failure = failureOf(running))
            QFAIL("the call failed");
        // Exactly one request rules out retries and extra reads, and it also makes first() on the
        // next line valid, as that needs a log that is not empty.
        QCOMPARE(desk.service.log().size(), 1);
        compareSent(desk.service.log().first(), call.method, call.path, call.query, call.body);
    }

    // Checks values rather than requests, for three reads whose answers change shape on the way
    // into their records.
    void answersAreReadIntoTheirRecords()
    {
        BookingDesk desk;
        QVERIFY(desk.ready());
        BookingApi &api = *desk.container.read(bookingApiProvider);
        auto listing = api.list(u"upcoming"_s, {});
        QVERIFY(finishes(listing));
        const std::optional<BookingList> list = valueOf(listing);
        QCOMPARE(list->counts, (BookingCounts{3, 1, 0}));
        // The JSON object keyed by date becomes a list of pairs, here a single one of 2026-03-05
        // and 4.
        QCOMPARE(list->freeByDate, (QList<std::pair<QString, qint64>>{{u"2026-03-05"_s, 4}}));
        QCOMPARE(list->items.first().id, u"b1"_s);
        auto asking = api.availability(u"night"_s, QDate(2026, 3, 5), 1, std::nullopt, std::nullopt);
        QVERIFY(finishes(asking));
        const std::optional<StayAvailability> free = valueOf(asking);
        QCOMPARE(free->of(u"t1"_s)->heldBy, (QList<Holder>{{u"Ray"_s, 1}}));
        // Asking for a type the answer does not list gives an empty result that can be tested, not
        // an exception.
        QVERIFY(!free->of(u"t9"_s));
        auto reading = api.today();
        QVERIFY(finishes(reading));
        QCOMPARE(valueOf(reading)->bookings, 7);
    }

    // A JSON null is a valid answer meaning nobody was found. The call has to end without a
    // failure and with an empty result, so a caller can tell an unknown mobile from a broken
    // request.
    void aLookupOfAnUnknownMobileGivesNone()
    {
        BookingDesk desk;
        QVERIFY(desk.ready());
        // The address also fits the desk's pattern for a single booking, so the null needs this
        // route of its own.
        desk.service.on("GET", h1Path + u"/bookings/lookup"_s, FakeAnswer::json(QJsonValue(QJsonValue::Null)));
        auto lookup = desk.container.read(bookingApiProvider)->lookup(u"9000000000"_s);
        QVERIFY(finishes(lookup));
        QVERIFY(!failureOf(lookup));
        // There are two levels of optional: the outer one, from valueOf(), says that the call gave
        // a value, and the inner one, the lookup's own result, is empty.
        QVERIFY(!*valueOf(lookup));
    }

    // The column named shown is the text expected on screen: the detail if the service sent one,
    // otherwise the title. With 409 the title "Conflict" must give way to the sentence about room
    // 101.
    void refusalsReachTheErrorText_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("shown");
        QTest::newRow("409 with a detail") << 409 << u"Conflict"_s << u"Room 101 is no longer free"_s
                                           << u"Room 101 is no longer free"_s;
        QTest::newRow("a title alone") << 400 << u"Stay too long"_s << QString() << u"Stay too long"_s;
    }
    // Sends the same refusal to one call of each API, since both have to turn it into an
    // ApiException that keeps the status and the text.
    void refusalsReachTheErrorText()
    {
        QFETCH(int, status);
        QFETCH(QString, title);
        QFETCH(QString, detail);
        QFETCH(QString, shown);
        BookingDesk desk;
        QVERIFY(desk.ready());
        QJsonObject problem{{u"title"_s, title}, {u"code"_s, u"refused"_s}};
        // An empty detail is left out of the problem altogether, so the second row covers a
        // missing key and not an empty string.
        if (!detail.isEmpty())
            problem.insert(u"detail"_s, detail);
        desk.service.on("POST", h1Path + u"/bookings"_s, FakeAnswer::json(problem, status));
        desk.service.on("POST", h1Path + u"/bookings/b1/check-in"_s, FakeAnswer::json(problem, status));
        auto create = desk.container.read(bookingApiProvider)->create({});
        auto checkIn = desk.container.read(frontDeskApiProvider)->checkIn(u"b1"_s, {u"r1"_s}, {}, std::nullopt, {});
        QVERIFY(finishes(create) && finishes(checkIn));
        // Both calls have already ended, with their exceptions held in the tasks. Rethrowing them
        // one at a time lets the same checks run on each; the list of pointers compiles only
        // because both calls return the same task type.
        for (auto *task : {&create, &checkIn}) {
            try {
                rethrowFailure(*task);
                // Reached only if nothing was thrown. An exception of another type is not caught
                // below and fails the test as well.
                QFAIL("the refusal was taken as a success");
            } catch (const ApiException &error) {
                QCOMPARE(error.status(), status);
                QCOMPARE(errorText(Ctx{.language = Language::En}, error), shown);
            }
        }
    }

    // The request succeeds here, but the body is a list holding 1 where a booking object is
    // needed. That has to surface as std::invalid_argument, a different type from the ApiException
    // of a refusal.
    void anAnswerThatIsNoBookingFailsTheCall()
    {
        BookingDesk desk;
        QVERIFY(desk.ready());
        desk.service.on("POST", h1Path + u"/bookings/b1/extend"_s, FakeAnswer::json(QJsonArray{1}));
        auto extend = desk.container.read(frontDeskApiProvider)->extend(u"b1"_s, 1);
        QVERIFY(finishes(extend));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, rethrowFailure(extend));
    }

    void refreshBookingsReadsAgainExactlyWhatItMarks_data()
    {
        QTest::addColumn<bool>("withId");
        QTest::newRow("with the booking's id") << true;
        QTest::newRow("without an id") << false;
    }
    // Watches eight providers and then counts which of them read again. With id b1 there are seven
    // reads: board, list, today, room holders, availability, free days and the booking itself.
    // Without an id the booking drops out and six remain, the room holders of b1 still among them.
    void refreshBookingsReadsAgainExactlyWhatItMarks()
    {
        QFETCH(bool, withId);
        BookingDesk desk;
        QVERIFY(desk.ready());
        QVERIFY(desk.watched(boardProvider));
        QVERIFY(desk.watched(bookingProvider(u"b1"_s)));
        QVERIFY(desk.watched(bookingProvider(u"b2"_s)));
        QVERIFY(desk.watched(bookingListProvider(BookingListKey{u"upcoming"_s, {}})));
        QVERIFY(desk.watched(todayProvider));
        QVERIFY(desk.watched(roomHoldersProvider(u"b1"_s)));
        QVERIFY(desk.watched(availabilityProvider(nightKey)));
        QVERIFY(desk.watched(monthFreeProvider(marchKey)));
        // Each watch above has made its first read by now; clearing the log leaves only the reads
        // that the refresh causes.
        desk.service.clearLog();

        refreshBookings(desk.container, withId ? std::optional(u"b1"_s) : std::nullopt);
        const int expected = withId ? 7 : 6;
        QTRY_COMPARE(desk.service.log().size(), expected);
        QTest::qWait(50); // nothing further follows
        // The wait above returns as soon as the count is reached, so it cannot notice a read that
        // comes late. Comparing again after a pause does.
        QCOMPARE(desk.service.log().size(), expected);
        QCOMPARE(desk.reads(h1Path + u"/board"_s), 1);
        QCOMPARE(desk.reads(h1Path + u"/bookings"_s), 1);
        QCOMPARE(desk.reads(h1Path + u"/bookings/today"_s), 1);
        QCOMPARE(desk.reads(h1Path + u"/bookings/b1/room-holders"_s), 1);
        QCOMPARE(desk.reads(h1Path + u"/availability"_s), 1);
        QCOMPARE(desk.reads(h1Path + u"/availability/days"_s), 1);
        QCOMPARE(desk.reads(h1Path + u"/bookings/b1"_s), withId ? 1 : 0);
        // Booking b2 is watched just as b1 is, yet neither form of the refresh may read it: a
        // missing id does not mean every booking.
        QCOMPARE(desk.reads(h1Path + u"/bookings/b2"_s), 0);
    }

    // Several ticks in a row must collapse into one read for each provider that follows them. Of
    // the four watched here, the board and booking b1 do, which gives the two requests expected.
    void aBurstOfLiveNoticesReadsTheBoardOnce()
    {
        BookingDesk desk;
        QVERIFY(desk.ready());
        QVERIFY(desk.watched(boardProvider));
        QVERIFY(desk.watched(bookingProvider(u"b1"_s)));
        QVERIFY(desk.watched(availabilityProvider(nightKey)));
        QVERIFY(desk.watched(monthFreeProvider(marchKey)));
        desk.service.clearLog();

        LiveTick &tick = desk.container.notifier(liveTickProvider);
        // The three bumps follow each other without returning to the event loop, so they stand for
        // notices that arrive faster than a read can be answered.
        tick.bump();
        tick.bump();
        tick.bump();
        QTRY_COMPARE(desk.service.log().size(), 2);
        QTest::qWait(50);
        QCOMPARE(desk.reads(h1Path + u"/board"_s), 1);
        QCOMPARE(desk.reads(h1Path + u"/bookings/b1"_s), 1);
        QCOMPARE(desk.service.log().size(), 2); // availability and free days do not follow the tick
    }

    // A month given as year and month must become its first and last day. 2024-02 ends on the
    // 29th, as 2024 is a leap year, and 2025-12 ends on the 31st without running into the next
    // year. An empty except adds no query item.
    void monthsAskForTheirFirstAndLastDays_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("except");
        QTest::addColumn<Query>("query");
        QTest::newRow("a leap February") << u"2024-02"_s << QString()
                                         << Query{{u"from"_s, u"2024-02-01"_s}, {u"to"_s, u"2024-02-29"_s}};
        QTest::newRow("December with a booking")
            << u"2025-12"_s << u"b1"_s
            << Query{{u"except"_s, u"b1"_s}, {u"from"_s, u"2025-12-01"_s}, {u"to"_s, u"2025-12-31"_s}};
    }
    void monthsAskForTheirFirstAndLastDays()
    {
        QFETCH(QString, month);
        QFETCH(QString, except);
        QFETCH(Query, query);
        BookingDesk desk;
        QVERIFY(desk.ready());
        QVERIFY(desk.watched(monthFreeProvider(MonthFreeKey{month, except})));
        const QList<FakeRequest> sent = desk.service.requestsTo("GET", h1Path + u"/availability/days"_s);
        QCOMPARE(sent.size(), 1);
        // The expected items are listed by key, except before from before to, to match the sorted
        // query.
        QCOMPARE(sortedQuery(sent.first()), query);
        // The key is built anew with equal members and still has to find the answer already
        // loaded, as nothing waits for a second read here.
        QCOMPARE(desk.container.read(monthFreeProvider(MonthFreeKey{month, except})).value().value(u"2024-02-01"_s), 4);
    }

    // Signs in with two hotels and opens neither. The API providers are then null, and the
    // providers built on them must settle in an error, without sending a request and without
    // staying in a loading state.
    void withoutAnOpenHotelTheBoardFailsAndAsksNothing()
    {
        BookingDesk desk;
        QVERIFY(desk.signedInWith({hotelJson(u"h1"_s, u"Hotel"_s), hotelJson(u"h2"_s, u"Other"_s)}));
        QVERIFY(!desk.container.read(bookingApiProvider));
        QVERIFY(!desk.container.read(frontDeskApiProvider));
        // A true result from watched() does not mean success: the next line finds an error in the
        // same provider.
        QVERIFY(desk.watched(boardProvider));
        QVERIFY(desk.container.read(boardProvider).hasError());
        QVERIFY(desk.watched(bookingProvider(u"b1"_s)));
        QVERIFY(desk.container.read(bookingProvider(u"b1"_s)).hasError());
        QCOMPARE(desk.reads(u"/api/v1/hotels/:h/board"_s), 0);
        QCOMPARE(desk.reads(u"/api/v1/hotels/:h/bookings/:id"_s), 0);
    }

    // The selected booking and the board filter belong to one hotel and must fall back to nothing
    // and "all" when another opens. A booking still being watched is read again from the new
    // hotel.
    void anotherHotelStartsTheSelectionAndFilterAfresh()
    {
        BookingDesk desk;
        QVERIFY(desk.ready());
        QVERIFY(desk.watched(bookingProvider(u"b1"_s)));
        desk.container.notifier(selectedBookingProvider).set(u"b1"_s);
        desk.container.notifier(boardFilterProvider).set(u"late"_s);
        // Makes sure the selection took effect, since otherwise finding it empty after the change
        // would prove nothing.
        QCOMPARE(desk.container.read(selectedBookingProvider).value_or(QString()), u"b1"_s);

        QVERIFY(desk.openHotel(u"h2"_s));
        QVERIFY(!desk.container.read(selectedBookingProvider));
        QCOMPARE(desk.container.read(boardFilterProvider), u"all"_s);
        // The watched key holds only b1 and no hotel, so the new read has to come from the change
        // of API. It follows some time after the hotel opens, hence the wait.
        QTRY_COMPARE(desk.reads(u"/api/v1/hotels/h2/bookings/b1"_s), 1);
        QCOMPARE(desk.container.read(bookingApiProvider)->hotelId(), u"h2"_s);
    }
};

TOLLORA_TEST_MAIN(BookingServiceTest)
#include "tst_booking_service.moc"
