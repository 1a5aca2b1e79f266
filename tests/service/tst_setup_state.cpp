/*
 * Tests how the setup document of the open hotel is read, changed and replaced, against a scripted
 * service. SetupDesk signs in, opens hotel h1 and waits for the first read; from there a test
 * sends a change through the controller, or bumps a provider to force a new read, and looks at
 * what the setup provider holds. Documents are told apart by the hotel's name, which for a default
 * read holds the hotel's id and a running number. The later tests put answers out of order with
 * the desk's clock, to show which one may replace the document.
 */
#include "core/live/live_tick.h"
#include "core/live/setup_reload.h"
#include "core/net/api_client.h"
#include "core/net/api_exception.h"
#include "core/auth/session_providers.h"
#include "features/setup/setup_data/setup_state.h"
#include "session_desk.h"
#include "task_outcome.h"
#include "test_main.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <functional>

namespace {

using namespace std::chrono_literals;

// A document told apart by its hotel's name.
QJsonObject setupJson(const QString &name, const QJsonArray &rooms = {})
{
    return QJsonObject{{u"hotel"_qs, QJsonObject{{u"name"_qs, name}}},
                       {u"floors"_qs, QJsonArray{QJsonObject{{u"id"_qs, u"f1"_qs}, {u"name"_qs, u"Ground"_qs}}}},
                       {u"roomTypes"_qs, QJsonArray()},
                       {u"rooms"_qs, rooms}};
}

// Without a value this gives an empty string, so a comparison fails with a readable message
// instead of asking an AsyncValue for a value it lacks.
QString nameOf(const AsyncValue<SetupData> &value) { return value.hasValue() ? value.value().hotel().name : QString(); }

// One row of the change table: an operation on the SetupApi next to the request it has to cause.
// The path is the one expected on the wire, with ids percent-encoded.
struct ChangeCase {
    const char *name;
    QByteArray method;
    QString path;
    QJsonValue body; // undefined: no body
    // Takes the api as an argument because the controller supplies it when change() runs the
    // operation, so a row can be built before any desk exists.
    std::function<QCoro::Task<SetupData>(SetupApi &)> operation;
    // Where the path holds an encoded id, the route that answers it.
    QString pattern = {};
};

// The drafts are used twice, for the expected body and for the call. These rows therefore check
// that a draft goes out unchanged to the right address, not what its toJson writes. The lambdas
// that use them capture by value, since they run after this function has returned.
QList<ChangeCase> changeCases()
{
    RoomTypeDraft type = RoomTypeDraft::quick(2, true);
    type.rateNight = 1500;
    SeasonDraft season;
    season.name = u"Puja"_qs;
    season.first = QDate(2026, 10, 1);
    season.last = QDate(2026, 10, 10);
    HotelDetails details;
    details.name = u"Sea View"_qs;
    const QString b = u"/api/v1/hotels/h1"_qs;
    // Two rules show in the rows. The floor id f/1 goes out as f%2F1, so its slash does not split
    // the path, and the fake service needs the :floorId pattern to answer it. A RoomChange sends
    // only the fields that were set: with underRepair alone, the expected body has no number, type
    // or floor, not even as null.
    return {
        {"details", "PUT", b + u"/details"_qs, details.toJson(), [=](SetupApi &api) { return api.saveDetails(details); }},
        {"logo", "PUT", b + u"/logo"_qs, {}, [](SetupApi &api) { return api.uploadLogo("png", u"image/png"_qs); }},
        {"remove logo", "DELETE", b + u"/logo"_qs, {}, [](SetupApi &api) { return api.removeLogo(); }},
        {"clean", "PUT", b + u"/setup/clean"_qs, QJsonObject{{u"on"_qs, false}},
         [](SetupApi &api) { return api.setClean(false); }},
        {"add floor", "POST", b + u"/floors"_qs, QJsonObject{{u"name"_qs, u"Roof"_qs}},
         [](SetupApi &api) { return api.addFloor(u"Roof"_qs); }},
        {"rename floor", "PATCH", b + u"/floors/f%2F1"_qs, QJsonObject{{u"name"_qs, u"Top"_qs}},
         [](SetupApi &api) { return api.renameFloor(u"f/1"_qs, u"Top"_qs); }, b + u"/floors/:floorId"_qs},
        {"move floor", "POST", b + u"/floors/f1/move"_qs, QJsonObject{{u"up"_qs, true}},
         [](SetupApi &api) { return api.moveFloor(u"f1"_qs, true); }},
        {"delete floor", "DELETE", b + u"/floors/f1"_qs, {}, [](SetupApi &api) { return api.deleteFloor(u"f1"_qs); }},
        {"room repair only", "PATCH", b + u"/rooms/r1"_qs, QJsonObject{{u"underRepair"_qs, true}},
         [](SetupApi &api) { return api.updateRoom(u"r1"_qs, RoomChange{.underRepair = true}); }},
        {"room number and type", "PATCH", b + u"/rooms/r1"_qs,
         QJsonObject{{u"number"_qs, u"101A"_qs}, {u"roomTypeId"_qs, u"t2"_qs}},
         [](SetupApi &api) { return api.updateRoom(u"r1"_qs, RoomChange{.number = u"101A"_qs, .roomTypeId = u"t2"_qs}); }},
        {"rooms to a floor", "POST", b + u"/rooms/change"_qs,
         QJsonObject{{u"roomIds"_qs, QJsonArray{u"r1"_qs, u"r2"_qs}}, {u"floorId"_qs, u"f2"_qs}},
         [](SetupApi &api) { return api.changeRooms({u"r1"_qs, u"r2"_qs}, RoomChange{.floorId = u"f2"_qs}); }},
        {"remove room", "DELETE", b + u"/rooms/r1"_qs, {}, [](SetupApi &api) { return api.removeRoom(u"r1"_qs); }},
        {"create type", "POST", b + u"/room-types"_qs, type.toJson(), [=](SetupApi &api) { return api.createType(type); }},
        {"update type", "PUT", b + u"/room-types/t1"_qs, type.toJson(),
         [=](SetupApi &api) { return api.updateType(u"t1"_qs, type); }},
        {"delete type", "DELETE", b + u"/room-types/t1"_qs, {}, [](SetupApi &api) { return api.deleteType(u"t1"_qs); }},
        {"create season", "POST", b + u"/seasons"_qs, season.toJson(SetupData::empty()),
         [=](SetupApi &api) { return api.createSeason(season, SetupData::empty()); }},
        {"update season", "PUT", b + u"/seasons/s1"_qs, season.toJson(SetupData::empty()),
         [=](SetupApi &api) { return api.updateSeason(u"s1"_qs, season, SetupData::empty()); }},
        {"delete season", "DELETE", b + u"/seasons/s1"_qs, {}, [](SetupApi &api) { return api.deleteSeason(u"s1"_qs); }},
    };
}

// A signed-in desk with hotel h1 open and its setup read.
struct SetupDesk : SessionDesk {
    // Scripts the two routes that opening a hotel needs. Successive reads are numbered, so the
    // first for h1 is named "Loaded h1 1" and the next "Loaded h1 2", and a test can see from the
    // name which read it holds. The setup handler captures this, so the desk must stay where it
    // was built.
    SetupDesk()
    {
        service.on("GET", u"/api/v1/hotels/:id/setup"_qs, [this](const FakeRequest &request) {
            return FakeAnswer::json(setupJson(u"Loaded "_qs + request.param(u"id"_qs) + u" "_qs
                                              + QString::number(++loads)));
        });
        service.on("POST", u"/api/v1/hotels/:id/open"_qs, [](const FakeRequest &request) {
            return FakeAnswer::json(hotelJson(request.param(u"id"_qs), u"Hotel"_qs));
        });
    }

    // True only if the opening finished in time and did not fail; finishing alone would also let a
    // refused opening pass.
    bool openHotel(const QString &id)
    {
        auto opening = hotel().open(HotelSummary::fromJson(hotelJson(id, u"Hotel"_qs)));
        return finishes(opening) && !failureOf(opening);
    }

    // The order matters: the user must be signed in with both hotels before h1 is opened, and its
    // setup must be read before a test starts. Afterwards one read has been made and the document
    // is "Loaded h1 1", which the tests take as their starting point.
    bool ready()
    {
        if (!signedInWith({hotelJson(u"h1"_qs, u"Hotel"_qs), hotelJson(u"h2"_qs, u"Other"_qs)}) || !openHotel(u"h1"_qs))
            return false;
        return settled();
    }

    // Reading the provider inside the loop is part of the work, since a provider nobody watches
    // rebuilds only when read. Only the end of loading is asked for, so a test still has to check
    // what came out.
    bool settled()
    {
        return QTest::qWaitFor([&] {
            const AsyncValue<SetupData> value = container.read(setupProvider);
            return !value.isLoading();
        });
    }

    AsyncValue<SetupData> setup() { return container.read(setupProvider); }
    SetupController &controller() { return container.notifier(setupProvider); }
    // The pattern covers whichever hotel was read, so opening h1 and then h2 counts as 2. Requests
    // answered by a route scripted for h1 alone count too.
    int setupReads() { return int(service.requestsTo("GET", u"/api/v1/hotels/:id/setup"_qs).size()); }

    // Raised only by the default setup handler. A test that scripts its own setup answer leaves it
    // as it is, while setupReads() still grows.
    int loads = 0;
};

} // namespace

class TestSetupState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // With no hotel open there is no SetupApi, so the provider gives the empty document straight
    // away, with "-" as its hotel id and without a loading phase or a request.
    void withoutAnOpenHotelTheEmptyDocumentComesAtOnce()
    {
        SetupDesk desk;
        QVERIFY(desk.signedInWith({hotelJson(u"h1"_qs, u"Hotel"_qs)}));
        QVERIFY(!desk.container.read(setupApiProvider));
        const AsyncValue<SetupData> value = desk.setup();
        QVERIFY(value.hasValue() && !value.isLoading());
        QCOMPARE(value.value().hotelId(), u"-"_qs);
        QCOMPARE(desk.setupReads(), 0);
    }

    void openingAHotelReadsItsSetupOnce()
    {
        SetupDesk desk;
        QVERIFY(desk.ready());
        QCOMPARE(desk.setupReads(), 1);
        QCOMPARE(desk.setup().value().hotelId(), u"h1"_qs);
        QCOMPARE(nameOf(desk.setup()), u"Loaded h1 1"_qs);

        // Opening the hotel that is already open must not read its setup again, so the count stays
        // at 1. Opening another one does, which makes it 2.
        QVERIFY(desk.openHotel(u"h1"_qs));
        QVERIFY(desk.settled());
        QCOMPARE(desk.setupReads(), 1);

        QVERIFY(desk.openHotel(u"h2"_qs));
        QVERIFY(desk.settled());
        QCOMPARE(desk.setupReads(), 2);
        QCOMPARE(desk.setup().value().hotelId(), u"h2"_qs);

        // Leaving goes back to the empty document, so nothing of h2 stays behind.
        desk.hotel().leave();
        QVERIFY(desk.settled());
        QCOMPARE(desk.setup().value().hotelId(), u"-"_qs);
    }

    // A row holds only the index, so ChangeCase need not be a type known to QVariant. The test
    // builds the list again and looks up the same index, which works because changeCases() gives
    // the same order on each call.
    void eachChangeSendsItsRequestAndItsAnswerBecomesTheDocument_data()
    {
        QTest::addColumn<int>("at");
        const QList<ChangeCase> cases = changeCases();
        for (int at = 0; at < cases.size(); ++at)
            QTest::newRow(cases[at].name) << at;
    }

    void eachChangeSendsItsRequestAndItsAnswerBecomesTheDocument()
    {
        QFETCH(int, at);
        const ChangeCase change = changeCases().at(at);
        SetupDesk desk;
        QVERIFY(desk.ready());
        // An encoded path is answered through its pattern; the other rows use the path itself as
        // the route.
        desk.service.on(change.method, change.pattern.isEmpty() ? change.path : change.pattern,
                        FakeAnswer::json(setupJson(u"Changed"_qs)));
        // Drops the requests made by ready(). The log size of 1 checked below then means that the
        // change sent its own request and the setup was not read again afterwards.
        desk.service.clearLog();

        auto running = desk.controller().change(change.operation);
        QVERIFY(finishes(running));
        const std::optional<SetupData> answer = valueOf(running);
        QVERIFY(answer);
        // setupJson holds no hotel id, so h1 has to come from the api that sent the request, not
        // from the answer.
        QCOMPARE(answer->hotelId(), u"h1"_qs);
        QCOMPARE(nameOf(desk.setup()), u"Changed"_qs);
        QCOMPARE(desk.service.log().size(), 1);
        const FakeRequest &sent = desk.service.log().first();
        QCOMPARE(sent.method, change.method);
        QCOMPARE(sent.path, change.path);
        // Only an object is compared as JSON. The DELETE rows must send nothing, and the logo
        // upload falls under neither branch because its bytes have a test of their own.
        if (change.body.isObject())
            QCOMPARE(QJsonValue(sent.json()), change.body);
        else if (change.method == "DELETE")
            QVERIFY(sent.body.isEmpty());
    }

    // The escape \x89 ends at the P, which is no hex digit, so the string is the four bytes 89, P,
    // N, G. Hence the content length of 4, and a body that any conversion to text would change.
    void aLogoIsSentAsItsBytes()
    {
        SetupDesk desk;
        QVERIFY(desk.ready());
        desk.service.on("PUT", u"/api/v1/hotels/h1/logo"_qs, FakeAnswer::json(setupJson(u"With logo"_qs)));
        auto running = desk.controller().change([](SetupApi &api) { return api.uploadLogo("\x89PNG", u"image/png"_qs); });
        QVERIFY(finishes(running));
        const FakeRequest sent = desk.service.requestsTo("PUT", u"/api/v1/hotels/h1/logo"_qs).first();
        QCOMPARE(sent.body, QByteArray("\x89PNG"));
        QCOMPARE(sent.header("content-type"), QByteArray("image/png"));
        QCOMPARE(sent.header("content-length"), QByteArray("4"));
    }

    // Two ways to fail: the service refuses with 409, or it answers 200 with a document that
    // cannot be read because hotel is a number.
    void aFailedChangeKeepsTheDocument_data()
    {
        QTest::addColumn<QJsonValue>("answer");
        QTest::addColumn<int>("status");
        QTest::newRow("refused") << QJsonValue(QJsonObject{{u"detail"_qs, u"Room 101 is taken"_qs}}) << 409;
        QTest::newRow("unreadable") << QJsonValue(QJsonObject{{u"hotel"_qs, 5}}) << 200;
    }

    void aFailedChangeKeepsTheDocument()
    {
        QFETCH(QJsonValue, answer);
        QFETCH(int, status);
        SetupDesk desk;
        QVERIFY(desk.ready());
        desk.service.on("POST", u"/api/v1/hotels/h1/floors"_qs, FakeAnswer::json(answer, status));
        auto running = desk.controller().change([](SetupApi &api) { return api.addFloor(u"Roof"_qs); });
        QVERIFY(finishes(running));
        // The failure belongs to the caller of change() alone. The provider keeps the document it
        // had and shows no error, so a refused edit does not take the page away.
        QVERIFY(failureOf(running));
        QCOMPARE(nameOf(desk.setup()), u"Loaded h1 1"_qs);
        QVERIFY(!desk.setup().hasError());
    }

    // The remembered batch is made from the answer, not the request. 101 to 103 was asked for, but
    // 103 was skipped, so the last room is 102, and the floor is f9, the id that the service gave
    // to the new floor.
    void addingRoomsRemembersTheBatchUntilAnotherHotelOpens()
    {
        SetupDesk desk;
        QVERIFY(desk.ready());
        desk.service.on("POST", u"/api/v1/hotels/h1/rooms"_qs,
                        FakeAnswer::json(QJsonObject{{u"added"_qs, QJsonArray{u"101"_qs, u"102"_qs}},
                                                     {u"skipped"_qs, QJsonArray{u"103"_qs}},
                                                     {u"floorId"_qs, u"f9"_qs},
                                                     {u"setup"_qs, setupJson(u"With rooms"_qs)}}));
        auto adding = desk.controller().addRooms(RoomsTarget{.newFloorName = u"Second"_qs}, u"t1"_qs, u"101"_qs, u"103"_qs);
        QVERIFY(finishes(adding));
        QCOMPARE(valueOf(adding)->added, (QStringList{u"101"_qs, u"102"_qs}));
        QCOMPARE(nameOf(desk.setup()), u"With rooms"_qs);
        QCOMPARE(desk.container.read(lastBatchProvider), (LastBatch{u"f9"_qs, u"102"_qs}));
        const QJsonObject body = desk.service.requestsTo("POST", u"/api/v1/hotels/h1/rooms"_qs).first().json();
        // A target with a new floor name sends floorId as an explicit null instead of leaving it
        // out.
        QCOMPARE(body, (QJsonObject{{u"floorId"_qs, QJsonValue::Null},
                                    {u"newFloorName"_qs, u"Second"_qs},
                                    {u"roomTypeId"_qs, u"t1"_qs},
                                    {u"from"_qs, u"101"_qs},
                                    {u"to"_qs, u"103"_qs}}));

        // The batch belongs to h1, whose floor ids mean nothing in another hotel, so opening h2
        // must clear it.
        QVERIFY(desk.openHotel(u"h2"_qs));
        QCOMPARE(desk.container.read(lastBatchProvider), std::nullopt);
    }

    // With no end given, "to" goes out as null. The answer then lacks "skipped", which makes the
    // task fail even though its setup part could be read.
    void oneRoomSendsNoEndAndAnAnswerWithoutSkippedFails()
    {
        SetupDesk desk;
        QVERIFY(desk.ready());
        desk.service.on("POST", u"/api/v1/hotels/h1/rooms"_qs,
                        FakeAnswer::json(QJsonObject{{u"added"_qs, QJsonArray{u"101"_qs}},
                                                     {u"floorId"_qs, u"f1"_qs},
                                                     {u"setup"_qs, setupJson(u"With rooms"_qs)}}));
        auto adding = desk.controller().addRooms(RoomsTarget{.floorId = u"f1"_qs}, u"t1"_qs, u"101"_qs, std::nullopt);
        QVERIFY(finishes(adding));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, rethrowFailure(adding));
        const QJsonObject body = desk.service.requestsTo("POST", u"/api/v1/hotels/h1/rooms"_qs).first().json();
        QCOMPARE(body.value(u"to"_qs), QJsonValue(QJsonValue::Null));
        QCOMPARE(body.value(u"floorId"_qs), QJsonValue(u"f1"_qs));
        QCOMPARE(body.value(u"newFloorName"_qs), QJsonValue(QJsonValue::Null));
        // Neither the document nor the last batch may take a part of the answer: it has to be read
        // in full before anything is applied.
        QCOMPARE(nameOf(desk.setup()), u"Loaded h1 1"_qs);
        QCOMPARE(desk.container.read(lastBatchProvider), std::nullopt);
    }

    void aSetupNoticeReadsAgainOnceAndLiveTicksDoNot()
    {
        SetupDesk desk;
        QVERIFY(desk.ready());
        // A live tick must not cause a read of the setup; only the setup's own notice, bumped
        // below, does so.
        desk.container.notifier(liveTickProvider).bump();
        desk.container.flush();
        QVERIFY(desk.settled());
        QCOMPARE(desk.setupReads(), 1);

        // Two notices before one flush lead to a single new read: the count goes from 1 to 2, not
        // 3, and the name becomes "Loaded h1 2".
        desk.container.notifier(setupReloadProvider).bump();
        desk.container.notifier(setupReloadProvider).bump();
        desk.container.flush();
        QVERIFY(desk.settled());
        QCOMPARE(desk.setupReads(), 2);
        QCOMPARE(nameOf(desk.setup()), u"Loaded h1 2"_qs);
    }

    void aReadOvertakenByAChangeIsDropped()
    {
        SetupDesk desk;
        QVERIFY(desk.ready());
        // Replaces the default answer for h1 with one held back for five seconds, so the reload is
        // still open when the change is made.
        desk.service.on("GET", u"/api/v1/hotels/h1/setup"_qs, FakeAnswer::json(setupJson(u"Stale"_qs)).after(5s));
        desk.service.on("POST", u"/api/v1/hotels/h1/floors"_qs, FakeAnswer::json(setupJson(u"Changed"_qs)));
        // When a late answer is dropped, nothing changes that a test could wait for. The finished
        // signal of the client's network manager is used instead, to know that the answer has
        // really come in.
        auto *network = desk.container.read(apiProvider)->findChild<QNetworkAccessManager *>();
        QVERIFY(network);
        int answered = 0;
        connect(network, &QNetworkAccessManager::finished, this, [&] { ++answered; });

        desk.container.notifier(setupReloadProvider).bump();
        desk.container.flush();
        QVERIFY(desk.setup().isLoading()); // an unwatched provider rebuilds when read
        // The overtaken read must have reached the service before the change starts; otherwise the
        // two would not overlap.
        QVERIFY(QTest::qWaitFor([&] { return desk.setupReads() == 2; }));
        auto running = desk.controller().change([](SetupApi &api) { return api.addFloor(u"Roof"_qs); });
        QVERIFY(finishes(running));
        QCOMPARE(nameOf(desk.setup()), u"Changed"_qs);
        // The change also ends the loading state, although the older read has not been answered
        // yet.
        QVERIFY(!desk.setup().isLoading());

        // The change's own reply has already been counted, so the wait below looks for one more:
        // the reply to the old read.
        const int before = answered;
        desk.clock.advance(5s);
        QVERIFY(QTest::qWaitFor([&] { return answered > before; }));
        desk.container.flush();
        QCOMPARE(nameOf(desk.setup()), u"Changed"_qs);
    }

    // The change is sent for h1, and h2 is opened before its answer arrives. The caller still gets
    // the answer as a value for h1, but the document of h2 has to stay.
    void anAnswerForAHotelNoLongerOpenIsNotApplied()
    {
        SetupDesk desk;
        QVERIFY(desk.ready());
        desk.service.on("POST", u"/api/v1/hotels/h1/floors"_qs, FakeAnswer::json(setupJson(u"Changed"_qs)).after(5s));
        auto running = desk.controller().change([](SetupApi &api) { return api.addFloor(u"Roof"_qs); });
        // Holds back the switch to h2 until the request for h1 is out, so the change is truly
        // under way when the hotel changes.
        QVERIFY(QTest::qWaitFor([&] {
            return !desk.service.requestsTo("POST", u"/api/v1/hotels/h1/floors"_qs).isEmpty();
        }));
        QVERIFY(desk.openHotel(u"h2"_qs));
        QVERIFY(desk.settled());
        desk.clock.advance(5s);
        QVERIFY(finishes(running));
        QCOMPARE(valueOf(running)->hotelId(), u"h1"_qs);
        QCOMPARE(desk.setup().value().hotelId(), u"h2"_qs);
    }

    // An ask waits until it is taken. Reading the provider leaves it in place, the first take()
    // hands it over and clears it, and a further take() gives nothing, so one ask cannot be acted
    // on twice.
    void askIsTakenOnce()
    {
        SetupDesk desk;
        auto &asks = desk.container.notifier(setupAskProvider);
        QCOMPARE(asks.take(), std::nullopt);
        asks.ask(SetupAskKind::newSeason);
        QCOMPARE(desk.container.read(setupAskProvider), SetupAsk{SetupAskKind::newSeason});
        QCOMPARE(asks.take(), SetupAsk{SetupAskKind::newSeason});
        QCOMPARE(asks.take(), std::nullopt);
    }

    void theLogoIsReadOnceForAStampAndNoneWithoutOne()
    {
        SetupDesk desk;
        QVERIFY(desk.ready());
        desk.service.on("GET", u"/api/v1/hotels/h1/logo"_qs, FakeAnswer::bytes("PNGDATA", "image/png"));
        // The stamp picks the provider: the same stamp gives the logo already read, and another
        // stamp leads to a new read.
        const auto stamp = hotelLogoProvider(u"2026-12-01T10:00:00"_qs);
        QVERIFY(QTest::qWaitFor([&] { return !desk.container.read(stamp).isLoading(); }));
        QCOMPARE(desk.container.read(stamp).value(), QByteArray("PNGDATA"));
        // Reads again with the same stamp; the count of 1 below shows that this sent no second
        // request.
        QVERIFY(QTest::qWaitFor([&] { return !desk.container.read(stamp).isLoading(); }));
        QCOMPARE(desk.service.requestsTo("GET", u"/api/v1/hotels/h1/logo"_qs).size(), 1);

        desk.service.on("GET", u"/api/v1/hotels/h1/logo"_qs, FakeAnswer::notFound());
        const auto next = hotelLogoProvider(u"2026-12-02T10:00:00"_qs);
        QVERIFY(QTest::qWaitFor([&] { return !desk.container.read(next).isLoading(); }));
        // A 404 means that the hotel has no logo. It comes back as a value holding nullopt and not
        // as an error, which is why hasValue() is checked before the content.
        QVERIFY(desk.container.read(next).hasValue());
        QCOMPARE(desk.container.read(next).value(), std::nullopt);
    }
};

TOLLORA_TEST_MAIN(TestSetupState)
#include "tst_setup_state.moc"
