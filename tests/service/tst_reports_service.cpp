/*
 * Checks the reports service at two levels against a fake service. A table of calls compares the
 * method, path, query and body that each operation sends, on one signed-in desk shared by its
 * rows. The other tests make a desk of their own and go through the providers: they count reads to
 * see what a tick, another period or another hotel causes to be asked again, and look at the value
 * or error left behind. Answers are registered when a desk is made, before it signs in.
 */
#include "core/live/live_tick.h"
#include "features/reports/reports_api/reports_state.h"
#include "fixture_day.h"
#include "hotel_desk.h"
#include "hotel_paths.h"
#include "report_json.h"
#include "task_outcome.h"
#include "test_main.h"

#include <QJsonArray>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QString reportsPath = h1Path + u"/reports"_s;
// A person's id and a party's key that would add segments, a query or a fragment unless each
// stayed one encoded segment.
const QString oddId = u"u/1?x y#রিনা"_s;
// The slash, question mark, space and hash become %2F, %3F, %20 and %23, and each of the four
// Bengali characters becomes its three UTF-8 bytes. A bare slash would split the id into two
// segments.
const QString oddSegment = u"u%2F1%3Fx%20y%23%E0%A6%B0%E0%A6%BF%E0%A6%A8%E0%A6%BE"_s;
const RepSpan december { QDate(2026, 12, 1), QDate(2026, 12, 15) };
// The dates of `december` as they go on the wire; change the two together.
const QueryItems spanQuery { { u"from"_s, u"2026-12-01"_s }, { u"to"_s, u"2026-12-15"_s } };

// Expected queries are written in name order, so the extra items are sorted in with the span:
// `all` comes before `from` and `to`.
QueryItems spanAnd(QueryItems more)
{
    more.append(spanQuery);
    std::sort(more.begin(), more.end());
    return more;
}

using ReportCall = std::function<QCoro::Task<>(ReportsApi &)>;

// One request as it should appear on the wire, with the call that should send it. The operations
// answer with different types; ended() lets their tasks share the one ReportCall signature.
struct ReportCallCase {
    const char *name;
    QByteArray method;
    QString path;
    QueryItems query;
    QJsonValue body; // undefined: no body
    ReportCall call;
};

// The cases also fix how arguments are written: a month given as 1 December 2026 goes out as
// 2026-12 without its day, an absent year sends no `fy`, and the dashboard sends dates for a
// picked period but only `per` for `year`. Building the list must give the same order each time,
// as the rows find their case by position.
QList<ReportCallCase> reportCallCases()
{
    // Its dates differ from those of `december`, so 2026-12-02 and 2026-12-09 in the expected
    // query can only come from the picked period.
    const RepTime pick { u"pick"_s, QDate(2026, 12, 2), QDate(2026, 12, 9) };
    return {
        { "work", "GET", reportsPath + u"/work"_s, spanQuery, {}, [](ReportsApi &api) { return ended(api.work(december)); } },
        { "dues", "GET", reportsPath + u"/dues"_s, {}, {}, [](ReportsApi &api) { return ended(api.dues()); } },
        { "money", "GET", reportsPath + u"/money"_s, spanQuery, {}, [](ReportsApi &api) { return ended(api.money(december)); } },
        { "a person, the id one segment", "GET", reportsPath + u"/money/"_s + oddSegment, spanQuery, {},
            [](ReportsApi &api) { return ended(api.person(oddId, december, false)); } },
        { "a person's every payment", "GET", reportsPath + u"/money/u1"_s, spanAnd({ { u"all"_s, u"true"_s } }), {},
            [](ReportsApi &api) { return ended(api.person(u"u1"_s, december, true)); } },
        { "cancelled", "GET", reportsPath + u"/cancelled"_s, spanQuery, {},
            [](ReportsApi &api) { return ended(api.cancelled(december)); } },
        { "operators", "GET", reportsPath + u"/operators"_s, spanQuery, {},
            [](ReportsApi &api) { return ended(api.operators(december)); } },
        { "an operator, the key one segment", "GET", reportsPath + u"/operators/"_s + oddSegment, spanQuery, {},
            [](ReportsApi &api) { return ended(api.tourOperator(oddId, december)); } },
        { "register", "GET", reportsPath + u"/register"_s, spanQuery, {},
            [](ReportsApi &api) { return ended(api.guestRegister(december)); } },
        { "seasons", "GET", reportsPath + u"/seasons"_s, spanQuery, {},
            [](ReportsApi &api) { return ended(api.seasons(december)); } },
        { "rooms", "GET", reportsPath + u"/rooms"_s, spanQuery, {}, [](ReportsApi &api) { return ended(api.rooms(december)); } },
        { "books", "GET", reportsPath + u"/books"_s, {}, {}, [](ReportsApi &api) { return ended(api.books()); } },
        { "filled, this year", "GET", reportsPath + u"/filled"_s, {}, {},
            [](ReportsApi &api) { return ended(api.filled(std::nullopt)); } },
        { "filled, a year", "GET", reportsPath + u"/filled"_s, { { u"fy"_s, u"2025"_s } }, {},
            [](ReportsApi &api) { return ended(api.filled(2025)); } },
        { "a month filled", "GET", reportsPath + u"/filled/month"_s, { { u"month"_s, u"2026-12"_s } }, {},
            [](ReportsApi &api) { return ended(api.filledMonth(QDate(2026, 12, 1))); } },
        { "a night", "GET", reportsPath + u"/night"_s, { { u"date"_s, u"2026-12-15"_s } }, {},
            [](ReportsApi &api) { return ended(api.night(QDate(2026, 12, 15))); } },
        { "the dashboard", "GET", reportsPath + u"/dashboard"_s, { { u"per"_s, u"year"_s } }, {},
            [](ReportsApi &api) { return ended(api.dashboard({ u"year"_s })); } },
        { "the dashboard, picked", "GET", reportsPath + u"/dashboard"_s,
            { { u"from"_s, u"2026-12-02"_s }, { u"per"_s, u"pick"_s }, { u"to"_s, u"2026-12-09"_s } }, {},
            [pick](ReportsApi &api) { return ended(api.dashboard(pick)); } },
        { "a month for the workbook", "GET", reportsPath + u"/month-excel"_s, { { u"month"_s, u"2026-12"_s } }, {},
            [](ReportsApi &api) { return ended(api.monthExcel(QDate(2026, 12, 1))); } },
        { "today's summary", "GET", reportsPath + u"/today-summary"_s, {}, {},
            [](ReportsApi &api) { return ended(api.todaySummary()); } },
        { "my number", "PUT", reportsPath + u"/my-number"_s, {}, QJsonObject { { u"mobile"_s, u"9830012345"_s } },
            [](ReportsApi &api) { return ended(api.myNumber(u"9830012345"_s)); } },
        { "summary sent", "POST", reportsPath + u"/summary-sent"_s, {},
            QJsonObject { { u"to"_s, u"9830012345"_s }, { u"name"_s, u"Rina Das"_s } },
            [](ReportsApi &api) { return ended(api.summarySent(u"9830012345"_s, u"Rina Das"_s)); } },
        { "reminded", "POST", reportsPath + u"/reminded"_s, {},
            QJsonObject { { u"to"_s, u"9830012345"_s }, { u"name"_s, u"Amit Roy"_s }, { u"due"_s, 3400.5 } },
            [](ReportsApi &api) { return ended(api.reminded(u"9830012345"_s, u"Amit Roy"_s, 3400.5)); } },
        { "printed", "POST", reportsPath + u"/printed"_s, {},
            QJsonObject { { u"report"_s, u"work"_s }, { u"paper"_s, u"a4"_s }, { u"copies"_s, 2 },
                { u"subject"_s, u"This month"_s } },
            [](ReportsApi &api) { return ended(api.printed(u"work"_s, u"a4"_s, 2, u"This month"_s)); } },
        { "exported", "POST", reportsPath + u"/exported"_s, {},
            QJsonObject { { u"report"_s, u"dues"_s }, { u"format"_s, u"xlsx"_s }, { u"subject"_s, u"Amit Roy"_s } },
            [](ReportsApi &api) { return ended(api.exported(u"dues"_s, u"xlsx"_s, u"Amit Roy"_s)); } },
    };
}

// Signed in with h1 open and every report answered.
struct ReportsDesk : HotelDesk {
    // The base class is made first, so its service exists here, and the answers are in place
    // before a test calls ready().
    ReportsDesk() { answerReports(service); }

    // Needs an open hotel, since the provider gives null without one. The reference shares no
    // ownership, so ask again after a change of hotel, which brings another service.
    ReportsApi &api() { return *container.read(reportsApiProvider); }
};

} // namespace

class ReportsServiceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One signed-in desk serves every request of the wire table.
    void initTestCase()
    {
        wire = std::make_unique<ReportsDesk>();
        QVERIFY(wire->ready());
    }
    void cleanupTestCase() { wire.reset(); }

    void eachOperationSendsItsRequest_data()
    {
        QTest::addColumn<int>("at");
        const QList<ReportCallCase> cases = reportCallCases();
        // Only the position goes into the row, which spares the case type a metatype; the name
        // labels the row in the test output.
        for (int at = 0; at < cases.size(); ++at)
            QTest::newRow(cases[at].name) << at;
    }
    void eachOperationSendsItsRequest()
    {
        QFETCH(int, at);
        const ReportCallCase call = reportCallCases().at(at);
        // The desk is shared, so requests of its sign-in and of earlier rows must go first. The
        // log then has to hold exactly one entry, which also rules out an extra request.
        wire->service.clearLog();
        auto running = call.call(wire->api());
        QVERIFY(finishes(running));
        QVERIFY(!failureOf(running));
        QCOMPARE(wire->service.log().size(), 1);
        compareSent(wire->service.log().first(), call.method, call.path, call.query, call.body);
    }

    void anAnswerOfTheWrongShapeFailsTheReport()
    {
        ReportsDesk desk;
        // Takes the place of the good answer set when the desk was made. Dues gets a list, and
        // books gets an object holding nothing but an empty `nights`; both are valid JSON, so only
        // reading their shape can fail.
        desk.service.on("GET", u"/api/v1/hotels/:h/reports/dues"_s, FakeAnswer::json(QJsonArray { 1, 2 }));
        desk.service.on("GET", u"/api/v1/hotels/:h/reports/books"_s,
            FakeAnswer::json(QJsonObject { { u"nights"_s, QJsonArray {} } }));
        QVERIFY(desk.ready());
        QVERIFY(desk.watched(repDuesProvider));
        QVERIFY(desk.container.read(repDuesProvider).hasError());
        QVERIFY(desk.watched(repBooksProvider));
        QVERIFY(desk.container.read(repBooksProvider).hasError());
        QVERIFY(!desk.container.read(repBooksProvider).hasValue());
    }

    // Eight watched reports are read once each, then a tick makes each read again. Meanwhile the
    // earlier answer stays readable, so a screen need not go blank while the new one is on its
    // way.
    void aHubNoteReadsEachWatchedReportAgainOnceKeepingItsAnswer()
    {
        ReportsDesk desk;
        QVERIFY(desk.ready());
        QVERIFY(desk.watched(repWorkProvider(december)));
        QVERIFY(desk.watched(repDuesProvider));
        QVERIFY(desk.watched(repPersonProvider({ u"u1"_s, december, false })));
        // The key holds a slash, yet it must match the single segment `:key` in the path counted
        // below.
        QVERIFY(desk.watched(repOperatorProvider({ u"op:Sea Tours/Digha"_s, december })));
        QVERIFY(desk.watched(repFilledProvider(std::nullopt)));
        QVERIFY(desk.watched(repFilledMonthProvider(QDate(2026, 12, 1))));
        QVERIFY(desk.watched(repNightProvider(today)));
        QVERIFY(desk.watched(repDashboardProvider(RepTime {})));
        const QStringList paths { u"work"_s, u"dues"_s, u"money/:who"_s, u"operators/:key"_s, u"filled"_s,
            u"filled/month"_s, u"night"_s, u"dashboard"_s };
        // Gives the counts in the order of `paths`, so the position of a mismatch tells which
        // report was read too often or too seldom.
        const auto readsOfEach = [&] {
            QList<int> reads;
            for (const QString &path : paths)
                reads << desk.reads(u"/api/v1/hotels/:h/reports/"_s + path);
            return reads;
        };
        QCOMPARE(readsOfEach(), QList<int>(paths.size(), 1));

        desk.container.notifier(liveTickProvider).bump();
        desk.container.notifier(liveTickProvider).bump();
        // Two bumps before one flush must lead to one new read, so the counts end at 2 and not 3.
        // The flush applies the change at once, letting the next lines see the refresh before its
        // answer arrives.
        desk.container.flush();
        const AsyncValue<RepWork> rereading = desk.container.read(repWorkProvider(december));
        QVERIFY(rereading.isRefreshing());
        // The value is still the first answer's, although the report is being read again.
        QCOMPARE(rereading.value().people[0].name, u"Rina Sen"_s);
        QVERIFY(desk.container.read(repDuesProvider).isRefreshing());
        QTRY_VERIFY(!desk.container.read(repWorkProvider(december)).isLoading());
        QTRY_COMPARE(readsOfEach(), QList<int>(paths.size(), 2));
        QVERIFY(desk.container.read(repNightProvider(today)).hasValue());
    }

    void aMonthForTheWorkbookIsReadOnceWhateverChangesElsewhere()
    {
        ReportsDesk desk;
        QVERIFY(desk.ready());
        QVERIFY(desk.watched(repMonthExcelProvider(QDate(2026, 12, 1))));
        // Serves as the marker: dues follows the tick, so once its second read is seen the tick
        // has taken effect, and a count of 1 for the month means it was left alone.
        QVERIFY(desk.watched(repDuesProvider));
        desk.container.notifier(liveTickProvider).bump();
        desk.container.flush();
        QTRY_COMPARE(desk.reads(u"/api/v1/hotels/:h/reports/dues"_s), 2);
        QCOMPARE(desk.reads(u"/api/v1/hotels/:h/reports/month-excel"_s), 1);
        QCOMPARE(desk.container.read(repMonthExcelProvider(QDate(2026, 12, 1))).value().dues.rows.size(), 1);
    }

    // The span is the provider's key, so choosing `last` watches a second provider. With the
    // fixture's day in December 2026, the first request starts at 2026-12-01 and the second covers
    // 2026-11-01 to 2026-11-30.
    void anotherPeriodAsksAgainUnderItsOwnKey()
    {
        ReportsDesk desk;
        QVERIFY(desk.ready());
        RepTimeController &period = desk.container.notifier(repTimeProvider);
        QCOMPARE(desk.container.read(repTimeProvider), RepTime {});
        const RepSpan month = desk.container.read(repTimeProvider).span(today);
        QVERIFY(desk.watched(repMoneyProvider(month)));
        period.set({ u"last"_s });
        const RepSpan last = desk.container.read(repTimeProvider).span(today);
        QVERIFY(desk.watched(repMoneyProvider(last)));
        const QList<FakeRequest> asked = desk.service.requestsTo("GET", u"/api/v1/hotels/:h/reports/money"_s);
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[0].queryValue(u"from"_s), u"2026-12-01"_s);
        QCOMPARE(asked[1].queryValue(u"from"_s), u"2026-11-01"_s);
        QCOMPARE(asked[1].queryValue(u"to"_s), u"2026-11-30"_s);
    }

    void anotherHotelGetsItsOwnServiceAndKeepsThePeriod()
    {
        ReportsDesk desk;
        QVERIFY(desk.ready());
        // Held as a shared pointer, so the first service stays alive and its address cannot be
        // taken by the second, which would spoil the comparison.
        const std::shared_ptr<ReportsApi> first = desk.container.read(reportsApiProvider);
        desk.container.notifier(repTimeProvider).set({ u"year"_s });
        QVERIFY(desk.watched(repRoomsProvider(december)));
        QVERIFY(desk.openHotel(u"h2"_s));
        const std::shared_ptr<ReportsApi> second = desk.container.read(reportsApiProvider);
        QVERIFY(second && second != first);
        QCOMPARE(desk.container.read(repTimeProvider).per, u"year"_s);
        // Nothing watches the report anew: the watch made under h1 has to follow the change of
        // hotel and ask h2 by itself.
        QTRY_COMPARE(desk.service.requestsTo("GET", u"/api/v1/hotels/h2/reports/rooms"_s).size(), 1);
    }

    void withoutAnOpenHotelAReportFails()
    {
        ReportsDesk desk;
        // Signs in without calling ready(), so no hotel is open, as the null service on the next
        // line confirms. The report must then end in an error without sending a request.
        QVERIFY(desk.signedInWith({ hotelJson(u"h1"_s, u"Hotel"_s), hotelJson(u"h2"_s, u"Other"_s) }));
        QVERIFY(!desk.container.read(reportsApiProvider));
        QVERIFY(desk.watched(repDuesProvider));
        QVERIFY(desk.container.read(repDuesProvider).hasError());
        QCOMPARE(desk.reads(u"/api/v1/hotels/:h/reports/dues"_s), 0);
    }

private:
    // Used only by the rows of the wire table. Tests that change answers, periods or hotels make
    // their own desk, so they cannot disturb it.
    std::unique_ptr<ReportsDesk> wire;
};

Q_DECLARE_METATYPE(ReportCall)

TOLLORA_TEST_MAIN(ReportsServiceTest)
#include "tst_reports_service.moc"
