/*
 * Checks the guests API against a fake hotel service: what the calls put on the wire, how answers
 * become values or failures, and when the providers read again. callCases ties each listed call to
 * the request it must send, and one data-driven test walks that table, setting the answer,
 * clearing the log once the desk is ready, running the call and comparing the single request
 * logged. The other tests cover what does not fit the table, such as JPEG bodies, refusals,
 * answers of the wrong shape and the live tick. Each test builds its own GuestsDesk, so answers
 * and logs are not shared.
 */
#include "core/live/live_tick.h"
#include "features/guests/guests_state.h"
#include "features/guests/mask_refusal.h"
#include "hotel_desk.h"
#include "task_outcome.h"
#include "test_main.h"
#include "hotel_paths.h"

#include <QJsonArray>

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The booking path comes before the guest path built on it, since objects in one file are
// initialised in the order they are written.
const QString b = h1Path + u"/bookings/b1"_s;
const QString g = b + u"/guests/g1"_s;
// An id that would add a segment and a query unless it were encoded.
const QString oddId = u"b 1/x?y"_s;
// The space becomes %20, the slash %2F and the question mark %3F, so the whole id stays one path
// segment.
const QString oddSegment = u"b%201%2Fx%3Fy"_s;
using Query = QueryItems;

// The smallest answer the tests need: the mobile number and the guest's id are read back by later
// tests, so changing them here breaks those.
QJsonObject guestsJson()
{
    return { { u"mobile"_s, u"9830012345"_s },
        { u"guests"_s,
            QJsonArray { QJsonObject { { u"id"_s, u"g1"_s }, { u"roomId"_s, u"r1"_s }, { u"room"_s, u"101"_s } } } } };
}

// The live tick test expects the 3 files given here.
QJsonObject storageJson() { return { { u"place"_s, u"stay"_s }, { u"files"_s, 3 } }; }

QJsonObject layoutsJson()
{
    return { { u"layouts"_s, QJsonArray { QJsonObject { { u"id"_s, u"l1"_s }, { u"name"_s, u"Police"_s } } } } };
}

// One row of the request table: the call to make, the request it must produce and the answer the
// fake gives to it.
struct CallCase {
    const char *name;
    QByteArray method;
    QString path;
    Query query;
    QJsonValue body; // undefined: no body
    QJsonValue answer;
    // Takes the API as an argument, so the table can be built before any desk exists. The calls
    // return different types, and ended turns each of them into the plain task this field holds.
    std::function<QCoro::Task<>(GuestsApi &)> call;
};

// Builds the table afresh each time, in the same order, which is what lets a test row refer to a
// case by its index. Lambdas that use the locals capture them by value, because they run after
// this function has returned; the ids at file level need no capture.
QList<CallCase> callCases()
{
    const QJsonObject guests = guestsJson();
    const QJsonObject storage = storageJson();
    const QJsonObject sheet { { u"name"_s, u"Rina Sen"_s }, { u"idType"_s, u"voter"_s },
        { u"idNumber"_s, u"ABC1234567"_s } };
    const QList<RegisterColumn> columns { { u"name"_s, u"Name"_s, true }, { u"age"_s, u"Age"_s, false } };
    // The expected columns are made by the same toJson as the type's own, so the layout cases
    // check that both columns are sent, in this order, under the right key.
    const QJsonArray columnsJson { columns[0].toJson(), columns[1].toJson() };
    const QJsonObject layoutBody { { u"name"_s, u"Police"_s }, { u"columns"_s, columnsJson }, { u"isDefault"_s, true },
        { u"lang"_s, u"bn"_s } };
    // A day of one digit shows the padding: this date must be sent as 2026-12-01.
    const QDate from(2026, 12, 1);
    const QDate to(2026, 12, 16);
    return {
        { "list, the booking one segment", "GET", h1Path + u"/bookings/"_s + oddSegment + u"/guests"_s, {}, {}, guests,
            [](GuestsApi &api) { return ended(api.list(oddId)); } },
        { "add", "POST", b + u"/guests"_s, {},
            QJsonObject { { u"roomId"_s, QJsonValue::Null }, { u"kind"_s, u"adult"_s } }, guests,
            [](GuestsApi &api) {
                // A guest without a room is sent with an explicit null for roomId; the key is not
                // left out.
                return ended(api.add(u"b1"_s, { { u"roomId"_s, QJsonValue::Null }, { u"kind"_s, u"adult"_s } }));
            } },
        { "change, the guest one segment", "PUT", b + u"/guests/"_s + oddSegment, {}, sheet, guests,
            [sheet](GuestsApi &api) { return ended(api.change(u"b1"_s, oddId, sheet)); } },
        { "change, only an Aadhaar's last four digits", "PUT", g, {},
            QJsonObject { { u"idType"_s, u"aadhaar"_s }, { u"idNumber"_s, u"4821"_s } }, guests,
            [](GuestsApi &api) {
                // The full number goes in and only "4821" may go out: for an Aadhaar the call cuts
                // the number to its last four digits before sending. The voter number in the case
                // above is sent whole.
                return ended(api.change(
                    u"b1"_s, u"g1"_s, { { u"idType"_s, u"aadhaar"_s }, { u"idNumber"_s, u"1234 5678 4821"_s } }));
            } },
        { "remove", "DELETE", g, {}, {}, guests, [](GuestsApi &api) { return ended(api.remove(u"b1"_s, u"g1"_s)); } },
        { "open", "GET", g + u"/photo/back"_s, {}, {}, {},
            [](GuestsApi &api) { return ended(api.open(u"b1"_s, u"g1"_s, u"back"_s)); } },
        { "qr", "POST", g + u"/qr"_s, {}, QJsonObject { { u"text"_s, u"<QR data>"_s } },
            QJsonObject { { u"signed"_s, true }, { u"guests"_s, guests } },
            [](GuestsApi &api) { return ended(api.qr(u"b1"_s, u"g1"_s, u"<QR data>"_s)); } },
        { "use", "POST", g + u"/use"_s, {}, QJsonObject { { u"versionId"_s, u"v7"_s } }, guests,
            [](GuestsApi &api) { return ended(api.use(u"b1"_s, u"g1"_s, u"v7"_s)); } },
        { "trip", "PUT", b + u"/trip"_s, {},
            QJsonObject { { u"from"_s, u"Siliguri"_s }, { u"to"_s, u"Gangtok"_s }, { u"purpose"_s, u"Tour"_s },
                { u"vehicle"_s, u"WB 74 1234"_s } },
            guests,
            [](GuestsApi &api) {
                // The four texts are given by position as from, to, purpose and vehicle. All
                // differ, so a swap would show in the body.
                return ended(api.trip(u"b1"_s, { u"Siliguri"_s, u"Gangtok"_s, u"Tour"_s, u"WB 74 1234"_s }));
            } },
        { "code", "POST", b + u"/guest-code"_s, {},
            QJsonObject { { u"guestIds"_s, QJsonArray { u"g1"_s, u"g2"_s } }, { u"lang"_s, u"bn"_s } },
            QJsonObject { { u"url"_s, u"https://t.example/p/1"_s }, { u"endsAt"_s, u"2026-12-16T15:00:00"_s } },
            [](GuestsApi &api) {
                return ended(api.code(u"b1"_s, { u"g1"_s, u"g2"_s }, u"bn"_s));
            } },
        { "send a saved-ID code", "POST", h1Path + u"/cards/code"_s, {},
            QJsonObject { { u"mobile"_s, u"9830012345"_s }, { u"bookingId"_s, u"b1"_s } },
            QJsonObject { { u"sentTo"_s, u"•••• 2345"_s } },
            [](GuestsApi &api) { return ended(api.sendCode(u"9830012345"_s, u"b1"_s)); } },
        { "open saved IDs", "POST", h1Path + u"/cards/open"_s, {},
            QJsonObject { { u"mobile"_s, u"9830012345"_s }, { u"code"_s, u"123456"_s }, { u"bookingId"_s, u"b1"_s } },
            QJsonObject { { u"people"_s, QJsonArray { QJsonObject { { u"versionId"_s, u"v7"_s } } } } },
            [](GuestsApi &api) { return ended(api.openCard(u"9830012345"_s, u"123456"_s, u"b1"_s)); } },
        { "register", "GET", h1Path + u"/register"_s, { { u"from"_s, u"2026-12-01"_s }, { u"to"_s, u"2026-12-16"_s } }, {},
            QJsonObject { { u"rows"_s, QJsonArray {} } },
            [=](GuestsApi &api) { return ended(api.registerRows(from, to)); } },
        { "layouts", "GET", h1Path + u"/register/layouts"_s, { { u"lang"_s, u"en"_s } }, {}, layoutsJson(),
            [](GuestsApi &api) { return ended(api.layouts(u"en"_s)); } },
        { "a new layout", "POST", h1Path + u"/register/layouts"_s, {}, layoutBody, layoutsJson(),
            [=](GuestsApi &api) { return ended(api.saveLayout(std::nullopt, u"Police"_s, columns, true, u"bn"_s)); } },
        { "a layout changed", "PUT", h1Path + u"/register/layouts/"_s + oddSegment, {}, layoutBody, layoutsJson(),
            [=](GuestsApi &api) { return ended(api.saveLayout(oddId, u"Police"_s, columns, true, u"bn"_s)); } },
        { "exported", "POST", h1Path + u"/register/exported"_s, {},
            QJsonObject { { u"layout"_s, u"Police"_s }, { u"from"_s, u"2026-12-01"_s }, { u"to"_s, u"2026-12-16"_s },
                { u"givenTo"_s, u"SI Das"_s }, { u"format"_s, u"pdf"_s }, { u"withDocs"_s, true },
                { u"guests"_s, 12 } },
            QJsonObject { { u"key"_s, u"k1"_s } },
            [=](GuestsApi &api) {
                // The arguments stand in another order than the keys of the body, with the two
                // dates apart. Several are plain strings that would compile in any order, so each
                // has its own value and a mix-up fails the comparison.
                return ended(api.exported(u"pdf"_s, from, u"SI Das"_s, 12, u"Police"_s, to, true));
            } },
        { "storage", "GET", h1Path + u"/docs/storage"_s, {}, {}, storage,
            [](GuestsApi &api) { return ended(api.storage()); } },
        { "set the place", "PUT", h1Path + u"/docs/storage"_s, {}, QJsonObject { { u"place"_s, u"drive"_s } }, storage,
            [](GuestsApi &api) { return ended(api.setPlace(u"drive"_s)); } },
        { "connect", "POST", h1Path + u"/docs/storage/drive/connect"_s, {}, {},
            QJsonObject { { u"url"_s, u"https://accounts.example/o"_s } },
            [](GuestsApi &api) { return ended(api.connectUrl()); } },
        { "disconnect", "POST", h1Path + u"/docs/storage/drive/disconnect"_s, {}, {}, storage,
            [](GuestsApi &api) { return ended(api.disconnect()); } },
        { "move again", "POST", h1Path + u"/docs/storage/move-again"_s, {}, {}, storage,
            [](GuestsApi &api) { return ended(api.moveAgain()); } },
    };
}

// A signed-in desk with hotel h1 open; the guests and the storage answered.
struct GuestsDesk : HotelDesk {
    // The standing answers use placeholders such as :h and :b, so they serve any hotel or booking.
    // An answer that a test sets later for a full path is used instead, which the wrong-shape
    // tests depend on.
    GuestsDesk()
    {
        service.on("GET", u"/api/v1/hotels/:h/bookings/:b/guests"_s, FakeAnswer::json(guestsJson()));
        service.on("GET", u"/api/v1/hotels/:h/docs/storage"_s, FakeAnswer::json(storageJson()));
        service.on("PUT", u"/api/v1/hotels/:h/bookings/:b/guests/:g"_s, FakeAnswer::json(guestsJson()));
        service.on("PUT", u"/api/v1/hotels/:h/register/layouts/:id"_s, FakeAnswer::json(layoutsJson()));
    }

    // Call it only once a hotel is open, after ready(): without one the provider gives null, and
    // this would dereference it.
    GuestsApi &api() { return *container.read(guestsApiProvider); }
};

using Call = std::function<QCoro::Task<>(GuestsApi &)>;

} // namespace

// Lets a test column carry a std::function. The macro specialises a Qt template, so it has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Call)

class GuestsServiceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachCallSendsItsRequest_data()
    {
        QTest::addColumn<int>("at");
        const QList<CallCase> cases = callCases();
        // The row carries only the index, as a whole case with its function is not a type the test
        // data knows.
        for (int at = 0; at < cases.size(); ++at)
            QTest::newRow(cases[at].name) << at;
    }
    void eachCallSendsItsRequest()
    {
        QFETCH(int, at);
        const CallCase call = callCases().at(at);
        GuestsDesk desk;
        QVERIFY(desk.ready());
        const QJsonValue answer = call.answer.isUndefined() ? QJsonValue(QJsonObject {}) : call.answer;
        desk.service.on(call.method, call.path, FakeAnswer::json(answer));
        // Drops whatever was logged while the desk got ready, so the count below is of this call
        // alone.
        desk.service.clearLog();

        auto running = call.call(desk.api());
        QVERIFY(finishes(running));
        // Looked at before the log, so a call that could not read its answer is reported as such.
        // The answers in the table must therefore have a shape their call accepts.
        if (const std::exception_ptr failure = failureOf(running))
            QFAIL("the call failed");
        // Exactly one request: a repeat or an extra read afterwards would fail here.
        QCOMPARE(desk.service.log().size(), 1);
        compareSent(desk.service.log().first(), call.method, call.path, call.query, call.body);
    }

    void aPhotoGoesAsJpegBytes_data()
    {
        QTest::addColumn<bool>("hand");
        QTest::addColumn<Query>("query");
        QTest::newRow("as taken") << false << Query { { u"side"_s, u"front"_s } };
        // The pairs are listed by key because the sent query is sorted before the comparison. A
        // photo that is not covered by hand sends no "hand" at all, not "false".
        QTest::newRow("covered by hand") << true << Query { { u"hand"_s, u"true"_s }, { u"side"_s, u"front"_s } };
    }
    void aPhotoGoesAsJpegBytes()
    {
        QFETCH(bool, hand);
        QFETCH(Query, query);
        GuestsDesk desk;
        QVERIFY(desk.ready());
        desk.service.on("POST", g + u"/photo"_s, FakeAnswer::json(guestsJson()));
        desk.service.clearLog();
        // The length is given because the data holds zero bytes: taken as a C string it would stop
        // after the first four.
        const QByteArray jpeg = QByteArray("\xff\xd8\xff\xe0\x00\x10JFIF\x00\xff\xd9", 14);
        auto sending = desk.api().photo(u"b1"_s, u"g1"_s, u"front"_s, jpeg, hand);
        QVERIFY(finishes(sending));
        QCOMPARE(valueOf(sending)->guests.first().id, u"g1"_s);
        const FakeRequest &sent = desk.service.log().first();
        QCOMPARE(sent.path, g + u"/photo"_s);
        QCOMPARE(sortedQuery(sent), query);
        QCOMPARE(sent.header("content-type"), QByteArray("image/jpeg"));
        QCOMPARE(sent.header("content-length"), QByteArray::number(jpeg.size()));
        QCOMPARE(sent.body, jpeg);
    }

    void aPhotoIsReadBackAsBytesAndAMissingSideAsNone()
    {
        GuestsDesk desk;
        QVERIFY(desk.ready());
        desk.service.on("GET", g + u"/photo/front"_s, FakeAnswer::bytes("\xff\xd8jpeg", "image/jpeg"));
        // A 404 means the side has no photo, which is a normal result; the 500 on the next line is
        // a real failure and must be thrown.
        desk.service.on("GET", g + u"/photo/back"_s, FakeAnswer::notFound());
        desk.service.on("GET", g + u"/photo/visa"_s, FakeAnswer::problem(500, u"Broken"_s, u"Try later"_s, u"error"_s));
        auto front = desk.api().open(u"b1"_s, u"g1"_s, u"front"_s);
        auto back = desk.api().open(u"b1"_s, u"g1"_s, u"back"_s);
        auto visa = desk.api().open(u"b1"_s, u"g1"_s, u"visa"_s);
        // All three calls have been started before the first wait, so they are under way together.
        QVERIFY(finishes(front) && finishes(back) && finishes(visa));
        // The first star takes the call's result and the second the bytes inside it, as a side may
        // have none.
        QCOMPARE(**valueOf(front), QByteArray("\xff\xd8jpeg"));
        // The call itself succeeded and only the photo within is absent.
        QVERIFY(!*valueOf(back));
        QVERIFY_THROWS_EXCEPTION(ApiException, rethrowFailure(visa));
    }

    void aRefusedPhotoIsAMaskRefusal()
    {
        GuestsDesk desk;
        QVERIFY(desk.ready());
        desk.service.on("POST", g + u"/photo"_s,
            FakeAnswer::problem(422, u"Aadhaar"_s, u"The Aadhaar number still shows"_s, u"mask_shows"_s));
        auto sending = desk.api().photo(u"b1"_s, u"g1"_s, u"front"_s, "\xff\xd8");
        QVERIFY(finishes(sending));
        try {
            rethrowFailure(sending);
            // Reached only when nothing was thrown, meaning the refusal was taken for a success.
            QFAIL("the photo was taken");
        } catch (const ApiException &refusal) {
            // The refusal arrives as an ordinary ApiException, and the helper has to recognise it
            // from what the exception carries.
            QVERIFY(isMaskRefusal(refusal));
        }
    }

    void theQrAnswerCarriesItsFlagsAndTheGuests()
    {
        GuestsDesk desk;
        QVERIFY(desk.ready());
        // The two flags differ on purpose of the check below: were they read from each other's
        // key, it would fail.
        desk.service.on("POST", g + u"/qr"_s,
            FakeAnswer::json(
                QJsonObject { { u"signed"_s, true }, { u"secure"_s, false }, { u"guests"_s, guestsJson() } }));
        auto checking = desk.api().qr(u"b1"_s, u"g1"_s, u"x"_s);
        QVERIFY(finishes(checking));
        const QrCheck check = *valueOf(checking);
        QVERIFY(check.signedQr && !check.secure);
        QCOMPARE(check.guests.mobile, u"9830012345"_s);
    }

    void answersOfTheWrongShapeFailTheCall_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonValue>("answer");
        QTest::addColumn<Call>("call");
        // The values are wrapped in QJsonValue and Call because the type of each item in a row
        // must be exactly that of its column; a bare lambda or array would not match.
        QTest::newRow("guests that are a list") << b + u"/guests"_s << QJsonValue(QJsonArray {})
                                                << Call([](GuestsApi &api) { return ended(api.list(u"b1"_s)); });
        QTest::newRow("a guest without an id")
            << b + u"/guests"_s
            << QJsonValue(QJsonObject { { u"guests"_s, QJsonArray { QJsonObject { { u"name"_s, u"Rina"_s } } } } })
            << Call([](GuestsApi &api) { return ended(api.list(u"b1"_s)); });
        // The flag is there but the guests are not, so an answer that is only partly right must
        // fail as well.
        QTest::newRow("a QR answer without guests")
            << g + u"/qr"_s << QJsonValue(QJsonObject { { u"signed"_s, true } })
            << Call([](GuestsApi &api) { return ended(api.qr(u"b1"_s, u"g1"_s, u"x"_s)); });
        QTest::newRow("saved IDs without people")
            << h1Path + u"/cards/open"_s << QJsonValue(QJsonObject {})
            << Call([](GuestsApi &api) { return ended(api.openCard(u"m"_s, u"1"_s, u"b1"_s)); });
    }
    void answersOfTheWrongShapeFailTheCall()
    {
        QFETCH(QString, path);
        QFETCH(QJsonValue, answer);
        QFETCH(Call, call);
        GuestsDesk desk;
        QVERIFY(desk.ready());
        // Some rows read and others post. Setting the answer for both methods spares the table a
        // column for it.
        for (const QByteArray &method : { QByteArray("GET"), QByteArray("POST") })
            desk.service.on(method, path, FakeAnswer::json(answer));
        auto running = call(desk.api());
        QVERIFY(finishes(running));
        // The HTTP exchange went well, so the failure is std::invalid_argument from reading the
        // JSON, not the ApiException of a refused request.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, rethrowFailure(running));
    }

    void theProvidersReadAgainOnTheLiveTick()
    {
        GuestsDesk desk;
        QVERIFY(desk.ready());
        // Both providers are watched and have their first value before the log is cleared, so what
        // is logged afterwards comes from the tick.
        QVERIFY(desk.watched(guestsProvider(u"b1"_s)));
        QVERIFY(desk.watched(docsStorageProvider));
        QCOMPARE(desk.container.read(guestsProvider(u"b1"_s)).value().guests.size(), 1);
        QCOMPARE(desk.container.read(docsStorageProvider).value().files, 3);
        desk.service.clearLog();
        desk.container.notifier(liveTickProvider).bump();
        // The reads follow the tick asynchronously, so this keeps the event loop running until two
        // requests are logged.
        QTRY_COMPARE(desk.service.log().size(), 2);
        // Two requests could also be the same one sent twice, so each path is counted by itself.
        QCOMPARE(desk.reads(b + u"/guests"_s), 1);
        QCOMPARE(desk.reads(h1Path + u"/docs/storage"_s), 1);
    }

    void withoutAnOpenHotelTheProvidersFailAndAskNothing()
    {
        GuestsDesk desk;
        // Signs in with a hotel on the list but opens none, unlike ready() in the other tests.
        QVERIFY(desk.signedInWith({ hotelJson(u"h1"_s, u"Hotel"_s) }));
        QVERIFY(!desk.container.read(guestsApiProvider));
        // Watching succeeds here although the provider ends in an error, so the error is checked
        // separately on the next line.
        QVERIFY(desk.watched(guestsProvider(u"b1"_s)));
        QVERIFY(desk.container.read(guestsProvider(u"b1"_s)).hasError());
        QCOMPARE(desk.reads(u"/api/v1/hotels/:h/bookings/:b/guests"_s), 0);
    }
};

TOLLORA_TEST_MAIN(GuestsServiceTest)
#include "tst_guests_service.moc"
