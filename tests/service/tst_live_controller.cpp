/*
 * Runs the live controller of one hotel against a fake hub and a fake clock, and checks its
 * status, its last note and its ticks. Tests make a LiveDesk, open its hotel and call watch(),
 * which subscribes to the controller and records status changes and ticks. Socket traffic needs
 * the real event loop, so tests wait for it, while retry and tick delays pass only when a test
 * advances the fake clock; that is why times can be compared exactly. Printed messages are
 * collected over the whole run and searched for the access token at the end.
 */
#include "core/live/live_controller.h"
#include "core/live/live_tick.h"
#include "core/live/setup_reload.h"
#include "core/net/token_store.h"
#include "fake_hub.h"
#include "session_desk.h"
#include "test_main.h"

#include <QJsonArray>

#include <functional>
#include <memory>

using namespace std::chrono_literals;

namespace {

const QString hotelId = QStringLiteral("h1");
// Must equal the token the fake service hands out: the first test expects it in the hub's query,
// and cleanupTestCase() searches the printed lines for it.
const QString accessToken = QStringLiteral("access1");
// A handshake reply with an error fails an attempt after its socket has opened, so the hub still
// counts it as a connection.
const QJsonObject refusal{{QStringLiteral("error"), QStringLiteral("refused")}};

// Stands in for the hotel's setup data until its feature lands: it watches what a "setup" note
// raises, as the setup data does, and counts its loads.
int setupLoads = 0;
const Provider<int> setupProvider([](Ref &ref) {
    // Without this watch a setup note would not run the body again, and the count would stay at
    // the first load.
    ref.watch(setupReloadProvider);
    return ++setupLoads;
}, Lifetime::AutoDispose);

QJsonObject noteOfKind(const QString &kind)
{
    return {{QStringLiteral("kind"), kind}, {QStringLiteral("roomIds"), QJsonArray{QStringLiteral("r1")}},
            {QStringLiteral("by"), QStringLiteral("Asha")}, {QStringLiteral("action"), QStringLiteral("booking.checked_in")}};
}

// Everything printed while the tests run, to prove the token never is.
QStringList &printed()
{
    static QStringList lines;
    return lines;
}
// The handler installed before ours. keepPrinted() hands each message on to it, so collecting does
// not silence the output.
QtMessageHandler passOn = nullptr;
void keepPrinted(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    printed() << message;
    passOn(type, context, message);
}

// A signed-in desk with hotel h1 open, the fake hub, and what the live controller of h1 did:
// its states and the LiveTick rises, each with the fake time since the desk was made.
struct LiveDesk {
    // Declared before the hub, which is built on desk.service: members are destroyed in reverse
    // order, so the hub goes before the service it uses.
    SessionDesk desk;
    FakeHub hub{desk.service};
    // Context object of the subscriptions made in watch(). Resetting it ends them, so a test can
    // stop watching without leaving the hotel.
    std::unique_ptr<QObject> viewer = std::make_unique<QObject>();
    const qint64 startMs = desk.clock.nowMs();
    // Holds changes only: the Connecting state the controller starts in is not recorded, so a
    // plain first connect gives just Live.
    QList<std::pair<qint64, LiveStatus>> statuses;
    QList<qint64> ticks;
    // Filled when a socket reaches the hub, so a try that stops for lack of a token leaves no
    // entry.
    QList<qint64> attempts;

    LiveDesk()
    {
        QObject::connect(&hub, &FakeHub::connected, [this] { attempts << sinceStart(); });
    }

    // Milliseconds of fake time. Waiting on the event loop adds nothing, so a first connect is
    // stamped 0 however long it took.
    qint64 sinceStart() const { return desk.clock.nowMs() - startMs; }

    // Each token comes from a refresh, so every attempt asks the service for one.
    bool openHotel()
    {
        const QJsonArray hotels{hotelJson(hotelId, QStringLiteral("Sea View"))};
        answerRefreshesWith(FakeAnswer::json(sessionAnswerJson(meJson(hotels))));
        desk.service.on("POST", QStringLiteral("/api/v1/hotels/h1/open"), FakeAnswer::json(hotels.first().toObject()));
        if (!desk.signedInWith(hotels))
            return false;
        storeRefreshToken();
        auto open = desk.hotel().open(HotelSummary::fromJson(hotels.first().toObject()));
        return finishes(open) && desk.container.read(currentHotelProvider);
    }
    void answerRefreshesWith(const FakeAnswer &answer)
    {
        desk.service.on("POST", QStringLiteral("/api/v1/auth/refresh"), answer);
    }
    void storeRefreshToken()
    {
        desk.platform.secureStorage->values.insert(QString::fromLatin1(TokenStore::refreshKey), QStringLiteral("refresh1"));
    }
    int refreshes() const { return int(desk.service.requestsTo("POST", QStringLiteral("/api/v1/auth/refresh")).size()); }

    void watch()
    {
        desk.container.listen(liveProvider(hotelId), viewer.get(),
                              [this](const LiveState &, const LiveState &next) { statuses << std::pair(sinceStart(), next.status()); });
        desk.container.watch(liveProvider(hotelId), viewer.get(), [](const LiveState &) {});
        desk.container.listen(liveTickProvider, viewer.get(), [this](int, int) { ticks << sinceStart(); });
    }
    LiveState state() { return desk.container.read(liveProvider(hotelId)); }
    LiveStatus status() { return state().status(); }
    int tick() { return desk.container.read(liveTickProvider); }

    FakeHubConnection &connection() const { return *hub.last(); }
    bool isLive()
    {
        return QTest::qWaitFor([&] { return status() == LiveStatus::Live; });
    }
    // Waits until the hub has seen `count` attempts, the last of them refused and closed.
    bool attemptFailed(int count)
    {
        // The count is compared first, so for a count of one or more, connection() is called only
        // once there is a connection to return.
        return QTest::qWaitFor([&] { return hub.connections().size() == count && !connection().isOpen(); });
    }
    // No attempt comes within this wait.
    bool noAttemptComes()
    {
        // The 50 ms below are real time, enough for an attempt already under way to show; a new
        // connection ends the wait early with false.
        const qsizetype before = hub.connections().size();
        return !QTest::qWaitFor([&] { return hub.connections().size() > before; }, 50);
    }
    // Moves time to just before `by` has passed, sees no attempt, then lets the last step pass.
    bool attemptComesAfter(std::chrono::milliseconds by)
    {
        // Checks both sides of the moment: for a gap of 5 s, 4999 ms pass without an attempt, then
        // one more millisecond must bring exactly one. Call it before the clock moves on from the
        // failure, or the gap is measured from the wrong point.
        const qsizetype before = hub.connections().size();
        desk.clock.advance(by - 1ms);
        if (!noAttemptComes())
            return false;
        desk.clock.advance(1ms);
        return QTest::qWaitFor([&] { return hub.connections().size() == before + 1; });
    }
};

using Step = std::function<void(LiveDesk &)>;

} // namespace

// Lets a Step travel in a QVariant from the data rows to QFETCH. The macro specialises a Qt
// template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Step)

class LiveControllerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { passOn = qInstallMessageHandler(keepPrinted); }

    void cleanupTestCase()
    {
        // Put back first, so that keepPrinted() adds nothing more to the list while the loop walks
        // it.
        qInstallMessageHandler(passOn);
        for (const QString &line : std::as_const(printed()))
            QVERIFY2(!line.contains(accessToken), "the access token was printed");
    }

    void theFirstConnectGoesLiveAndTicksOnce()
    {
        LiveDesk live;
        QVERIFY(live.openHotel());
        live.watch();
        QCOMPARE(live.status(), LiveStatus::Connecting);
        QVERIFY(live.isLive());
        QCOMPARE(live.connection().path(), QStringLiteral("/hubs/hotel"));
        QCOMPARE(live.connection().queryValue(QStringLiteral("hotel")), hotelId);
        QCOMPARE(live.connection().queryValue(QStringLiteral("access_token")), accessToken);
        QCOMPARE(live.ticks, QList<qint64>{0});
        QCOMPARE(live.state().seq(), 0);
        QCOMPARE(live.state().last(), std::nullopt);
    }

    // Each row sends one more record on the heels of the handshake reply, in the same message or
    // the next. The character 0x1E ends a record, so one message can hold both.
    void recordsInTheReadOfTheHandshakeReplyComeAfterGoingLive_data()
    {
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("sameMessage");
        const QString close = QStringLiteral(R"({"type":7})") + QChar(0x1E);
        QTest::newRow("close in the reply's message") << close << true;
        QTest::newRow("close right after the reply") << close << false;
        QTest::newRow("bad record right after the reply") << QStringLiteral("not json") + QChar(0x1E) << false;
    }
    // A controller that acted on the second record before the reply had taken effect would skip
    // Live and its tick; the expected list demands both states in order.
    void recordsInTheReadOfTheHandshakeReplyComeAfterGoingLive()
    {
        QFETCH(QString, after);
        QFETCH(bool, sameMessage);
        LiveDesk live;
        // The hub now gives no reply of its own, so the handler below decides exactly what follows
        // the handshake.
        live.hub.answerHandshakesWith(std::nullopt);
        QObject::connect(&live.hub, &FakeHub::connected, &live.hub, [after, sameMessage](FakeHubConnection *hub) {
            QObject::connect(hub, &FakeHubConnection::messageReceived, hub, [hub, after, sameMessage] {
                if (hub->messages().size() != 1)
                    return;
                const QString reply = QStringLiteral("{}") + QChar(0x1E);
                hub->sendText(sameMessage ? reply + after : reply);
                if (!sameMessage)
                    hub->sendText(after);
            });
        });
        QVERIFY(live.openHotel());
        live.watch();
        // The clock stays at 0, so the retry does not come due and the status rests at
        // Reconnecting for the checks.
        QTRY_COMPARE(live.status(), LiveStatus::Reconnecting);
        const QList<LiveStatus> seen = [&] {
            QList<LiveStatus> list;
            for (const auto &[at, status] : std::as_const(live.statuses))
                list << status;
            return list;
        }();
        QCOMPARE(seen, (QList<LiveStatus>{LiveStatus::Live, LiveStatus::Reconnecting}));
        QCOMPARE(live.ticks, QList<qint64>{0});
    }

    // Gaps of 1, 2, 5, 10, 30 and 30 s put the attempts at 0, 1, 3, 8, 18, 48 and 78 s. The ticks
    // at 30, 60 and 90 s count from the first failure, and later failures do not restart them.
    // Each of the seven attempts asks for its own token.
    void failedAttemptsRetryOnTheScheduleAndTickEvery30Seconds()
    {
        LiveDesk live;
        QVERIFY(live.openHotel());
        live.hub.answerHandshakesWith(refusal);
        live.watch();
        QVERIFY(live.attemptFailed(1));
        QCOMPARE(live.statuses, (QList<std::pair<qint64, LiveStatus>>{{0, LiveStatus::Reconnecting}}));
        for (const auto gap : {1s, 2s, 5s, 10s, 30s, 30s}) {
            QVERIFY(live.attemptComesAfter(gap));
            QVERIFY(live.attemptFailed(int(live.hub.connections().size())));
        }
        // The clock stands at 78 s, so this adds 12 s and reaches the third tick; another 30 s gap
        // would end only at 108 s.
        live.desk.clock.advance(90s - std::chrono::milliseconds(live.sinceStart()));
        QCOMPARE(live.attempts, (QList<qint64>{0, 1000, 3000, 8000, 18000, 48000, 78000}));
        QCOMPARE(live.ticks, (QList<qint64>{30000, 60000, 90000}));
        QCOMPARE(live.status(), LiveStatus::Reconnecting);
        QCOMPARE(live.refreshes(), 7);
    }

    void aSuccessStopsTheTickAndTheNextFailureWaitsOneSecond_data()
    {
        QTest::addColumn<Step>("endConnection");
        QTest::newRow("socket dropped") << Step([](LiveDesk &live) { live.connection().drop(); });
        QTest::newRow("socket closed") << Step([](LiveDesk &live) { live.connection().closeSocket(); });
        QTest::newRow("close record") << Step([](LiveDesk &live) { live.connection().sendClose(); });
        QTest::newRow("close record with error")
            << Step([](LiveDesk &live) { live.connection().sendClose(QStringLiteral("going down")); });
        QTest::newRow("hub silent") << Step([](LiveDesk &live) {
            // Goes one second at a time and stops once the status is no longer Live, so the clock
            // does not run on into the retry's one-second wait. The limit of 60 ends the loop if
            // the silence is never noticed.
            for (int second = 0; second < 60 && live.status() == LiveStatus::Live; ++second)
                live.desk.clock.advance(1s);
        });
    }

    // Refusals at 0 and 1 s use up the first two gaps, and the attempt at 3 s succeeds. The
    // schedule must then begin again: the next failure waits 1 s, not the 5 s that would have
    // followed.
    void aSuccessStopsTheTickAndTheNextFailureWaitsOneSecond()
    {
        QFETCH(Step, endConnection);
        LiveDesk live;
        QVERIFY(live.openHotel());
        live.hub.answerHandshakesWith(refusal);
        live.watch();
        QVERIFY(live.attemptFailed(1));
        QVERIFY(live.attemptComesAfter(1s));
        QVERIFY(live.attemptFailed(2));
        live.hub.answerHandshakesWith(QJsonObject{});
        QVERIFY(live.attemptComesAfter(2s));
        QVERIFY(live.isLive());
        QCOMPARE(live.ticks, QList<qint64>{3000});

        // Live: no tick but the notes'.
        live.desk.clock.advance(30s);
        // The clock is at 33 s, so a tick timer left running from the failure at 0 would have
        // fired at 30 s.
        QCOMPARE(live.ticks, QList<qint64>{3000});

        endConnection(live);
        QTRY_COMPARE(live.status(), LiveStatus::Reconnecting);
        // For a dropped socket this is 33000, so the next attempt and its tick are expected at
        // 34000.
        const qint64 downAt = live.sinceStart();
        QVERIFY(live.attemptComesAfter(1s));
        QCOMPARE(live.attempts.constLast(), downAt + 1000);
        QTRY_COMPARE(live.status(), LiveStatus::Live);
        QCOMPARE(live.ticks, (QList<qint64>{3000, downAt + 1000}));
    }

    void aNoteBecomesTheLastAndTicks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("loads");
        QTest::newRow("setup") << QStringLiteral("setup") << 2;
        QTest::newRow("booking") << QStringLiteral("booking") << 1;
    }

    void aNoteBecomesTheLastAndTicks()
    {
        QFETCH(QString, kind);
        QFETCH(int, loads);
        LiveDesk live;
        QVERIFY(live.openHotel());
        // The counter is shared by the rows, so each starts it from 0 before the watch makes the
        // first load.
        setupLoads = 0;
        live.desk.container.watch(setupProvider, live.viewer.get(), [](int) {});
        live.watch();
        QVERIFY(live.isLive());
        const int before = live.tick();

        live.connection().sendChanged(noteOfKind(kind));
        QTRY_COMPARE(live.state().seq(), 1);
        QCOMPARE(live.state().last(), ChangedNote::fromJson(noteOfKind(kind)));
        QCOMPARE(live.state().status(), LiveStatus::Live);
        QCOMPARE(live.tick(), before + 1);
        QTRY_COMPARE(setupLoads, loads);
        // The booking row's count is already right before the note has any effect, so this wait
        // gives a wrong extra load time to appear.
        QTest::qWait(20);
        QCOMPARE(setupLoads, loads);
    }

    // Each note raises seq and the latest becomes last(), but notes that arrive together share one
    // tick, so three notes do not cause three rounds of reading.
    void aBurstOfNotesTicksOnce()
    {
        LiveDesk live;
        QVERIFY(live.openHotel());
        live.watch();
        QVERIFY(live.isLive());
        const int before = live.tick();

        live.connection().sendChangedTogether(
            {noteOfKind(QStringLiteral("a")), noteOfKind(QStringLiteral("b")), noteOfKind(QStringLiteral("c"))});
        QTRY_COMPARE(live.state().seq(), 3);
        QCOMPARE(live.state().last()->kind(), QStringLiteral("c"));
        QCOMPARE(live.tick(), before + 1);

        live.connection().sendChanged(noteOfKind(QStringLiteral("d")));
        QTRY_COMPARE(live.state().seq(), 4);
        QCOMPARE(live.tick(), before + 2);
    }

    void leavingTheHotelClosesTheHubAndStopsEveryTimer_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<Step>("leave");
        const Step leaveHotel = [](LiveDesk &live) { live.desk.hotel().leave(); };
        const Step stopWatching = [](LiveDesk &live) { live.viewer.reset(); };
        const Step signOut = [](LiveDesk &live) {
            auto out = live.desk.auth().signOut();
            QVERIFY(finishes(out));
        };
        QTest::newRow("left while live") << true << leaveHotel;
        QTest::newRow("left while down") << false << leaveHotel;
        QTest::newRow("unwatched while live") << true << stopWatching;
        QTest::newRow("unwatched while down") << false << stopWatching;
        QTest::newRow("signed out while live") << true << signOut;
    }

    void leavingTheHotelClosesTheHubAndStopsEveryTimer()
    {
        QFETCH(bool, connected);
        QFETCH(Step, leave);
        LiveDesk live;
        QVERIFY(live.openHotel());
        // The desk may have timers of its own, so the test expects a return to this count and not
        // to zero.
        const int timersBefore = live.desk.clock.activeTimers();
        if (!connected)
            live.hub.answerHandshakesWith(refusal);
        live.watch();
        if (connected)
            QVERIFY(live.isLive());
        else
            QVERIFY(live.attemptFailed(1));
        // Shows there is something to stop; without it the check after leaving could pass for a
        // controller that had started no timer.
        QVERIFY(live.desk.clock.activeTimers() > timersBefore);

        leave(live);
        if (connected) {
            QTRY_VERIFY(live.connection().closeReceived());
            QTRY_VERIFY(!live.connection().isOpen());
        }
        QTRY_COMPARE(live.desk.clock.activeTimers(), timersBefore);
        const qsizetype ticks = live.ticks.size();
        // Four times the longest retry gap and the tick's period, both 30 s, so a timer left
        // behind would fire within it.
        live.desk.clock.advance(120s);
        QVERIFY(live.noAttemptComes());
        QCOMPARE(live.hub.connections().size(), 1);
        QCOMPARE(live.ticks.size(), ticks);
    }

    void withoutATokenNoSocketOpensAndRetriesAskAgain_data()
    {
        QTest::addColumn<FakeAnswer>("refresh");
        QTest::newRow("refresh refused") << FakeAnswer::problem(401, QStringLiteral("Unauthorized"), QString(), QStringLiteral("expired"));
        QTest::newRow("service unreachable") << FakeAnswer::drop();
    }

    void withoutATokenNoSocketOpensAndRetriesAskAgain()
    {
        QFETCH(FakeAnswer, refresh);
        LiveDesk live;
        QVERIFY(live.openHotel());
        live.answerRefreshesWith(refresh);
        live.watch();
        QTRY_COMPARE(live.status(), LiveStatus::Reconnecting);
        const int refused = live.refreshes();
        QVERIFY(refused >= 1);
        QVERIFY(live.hub.connections().isEmpty());

        live.answerRefreshesWith(FakeAnswer::json(sessionAnswerJson(meJson({hotelJson(hotelId, QStringLiteral("Sea View"))}))));
        // Stored again so the retry has a refresh token to send, whatever the failed refresh did
        // to the earlier one.
        live.storeRefreshToken();
        QVERIFY(live.attemptComesAfter(1s));
        QVERIFY(live.refreshes() > refused);
        // The try at 0 opened no socket, so the retry at 1 s is the hub's first attempt.
        QCOMPARE(live.attempts, QList<qint64>{1000});
        QVERIFY(live.isLive());
    }
};

TOLLORA_TEST_MAIN(LiveControllerTest)
#include "tst_live_controller.moc"
