// The splash: it waits for the end of its animation and for the session, then leaves once for
// the router's home.

#include "core/net/token_store.h"
#include "core/routing/router.h"
#include "core/theme/ctx_root.h"
#include "features/splash/splash_screen.h"
#include "session_desk.h"
#include "shoot.h"
#include "test_main.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Each route builds an empty QWidget, since these tests check only the path the router lands on.
Route page(QString pattern)
{
    return Route::page(std::move(pattern), {}, [](const RouteState &, Router &) { return new QWidget; });
}

// A session whose restore answers after `restoreAfter` on the fake clock, with one hotel.
struct SplashDesk {
    // Member order matters. The spy needs a built router and the router's home reads the desk,
    // while destruction runs backwards: the window goes first, taking its child splash with it
    // while router and desk still live.
    SessionDesk desk;
    Router router;
    QSignalSpy moves;
    QWidget window;
    SplashScreen *splash = nullptr;

    SplashDesk()
        : router({ page(u"/"_s), page(u"/signin"_s), page(u"/hotels"_s) }, [](const Location &, const QWidget *) {
            return std::optional<Location>();
        },
            [this](const Location &) {
                // Worked out on each call, so the path follows the session as it stands when the
                // router asks: /hotels when signed in, otherwise /signin.
                return Location::parse(signedInMe(desk.state()) ? u"/hotels"_s : u"/signin"_s);
            })
        , moves(&router, &Router::navigated)
    { }

    // Call it before open(), so that the stored token and the delayed answer are in place when the
    // restore is asked for.
    void restoreAfter(std::chrono::milliseconds wait)
    {
        desk.platform.secureStorage->values.insert(QString::fromLatin1(TokenStore::refreshKey), u"r1"_s);
        desk.service.on("POST", u"/api/v1/auth/refresh"_s,
            FakeAnswer::json(sessionAnswerJson(meJson({ hotelJson(u"h1"_s, u"Palace"_s) }))).after(wait));
    }

    void open(bool reduceMotion = false)
    {
        // The context, with its motion setting, is on the window before the splash is created
        // under it. No layout places the splash, hence the resize by hand.
        showWithContext(&window, { .width = 1000, .height = 700, .reduceMotion = reduceMotion });
        splash = new SplashScreen(desk.container, router, &window);
        splash->resize(window.size());
        splash->show();
    }

    // Waits until the restore's request reached the service (its answer then waits on the clock).
    bool restoreAsked()
    {
        return QTest::qWaitFor([&] { return !desk.service.requestsTo("POST", u"/api/v1/auth/refresh"_s).isEmpty(); });
    }

    // Moves the clock and lets the answers that fell due arrive.
    void advance(std::chrono::milliseconds by)
    {
        desk.clock.advance(by);
        // These 30 ms are real time, not fake clock time: they run the event loop so that due
        // answers are delivered.
        QTest::qWait(30);
    }

    // True for signed in and signed out alike; false only if the state is still AuthUnknown when
    // the wait runs out.
    bool known()
    {
        return QTest::qWaitFor([&] { return !std::holds_alternative<AuthUnknown>(desk.state()); });
    }
};

} // namespace

class SplashTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void anEarlyRestoreWaitsForTheEndOfTheAnimation()
    {
        SplashDesk at;
        at.restoreAfter(1000ms);
        at.open();
        QVERIFY(at.restoreAsked());
        at.advance(1000ms);
        QVERIFY(at.known());
        at.advance(3000ms);
        // 1000 + 3000 = 4000 ms: the session has long been known, but the animation still holds
        // the splash. The next 500 ms bring it to its end.
        QVERIFY(!at.splash->hasLeft());
        QCOMPARE(at.moves.size(), 0);
        at.advance(500ms);
        QVERIFY(at.splash->animationComplete());
        QCOMPARE(at.moves.size(), 1);
        QCOMPARE(at.router.location().path(), u"/hotels"_s);
    }

    void aLateRestoreLeavesAtTheMomentOfTheChange()
    {
        SplashDesk at;
        at.restoreAfter(6000ms);
        at.open();
        QVERIFY(at.restoreAsked());
        at.advance(4500ms);
        QVERIFY(at.splash->animationComplete());
        // At 4500 ms the animation is over, but the answer is due at 6000 ms, so the missing
        // session alone holds the splash.
        QCOMPARE(at.moves.size(), 0);
        at.advance(1500ms);
        QVERIFY(at.known());
        QCOMPARE(at.moves.size(), 1);
        QCOMPARE(at.router.location().path(), u"/hotels"_s);
    }

    void withMotionReducedItLeavesAsSoonAsTheSessionIsKnown()
    {
        SplashDesk at;
        at.restoreAfter(1000ms);
        at.open(true);
        // The clock has not moved yet: reduced motion puts the progress at its end from the start.
        QCOMPARE(at.splash->progress(), 1.0);
        QVERIFY(at.restoreAsked());
        QCOMPARE(at.moves.size(), 0);
        at.advance(1000ms);
        QVERIFY(at.known());
        QCOMPARE(at.moves.size(), 1);
        QCOMPARE(at.router.location().path(), u"/hotels"_s);
    }

    void withMotionReducedASessionKnownBeforeTheSplashIsNotWaitedFor()
    {
        SplashDesk at;
        QVERIFY(at.desk.restored()); // nothing stored: signed out
        at.open(true);
        QCOMPARE(at.moves.size(), 1);
        QCOMPARE(at.router.location().path(), u"/signin"_s);
    }

    void laterSessionChangesNeverLeaveTwice()
    {
        SplashDesk at;
        at.restoreAfter(100ms);
        at.open();
        QVERIFY(at.restoreAsked());
        at.advance(100ms);
        QVERIFY(at.known());
        // 100 + 4400 = 4500 ms, by which time the animation has ended and the one move has been
        // made.
        at.advance(4400ms);
        QCOMPARE(at.moves.size(), 1);
        // Two more session changes follow: the same user applied again, then the session lost,
        // which would make the home /signin. Neither may add a move.
        at.desk.auth().applyMe(*signedInMe(at.desk.state()));
        at.desk.auth().sessionLost();
        QTest::qWait(30);
        QVERIFY(at.splash->hasLeft());
        QCOMPARE(at.moves.size(), 1);
    }

    void shots_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<bool>("dark");
        // Four moments in two themes give eight rows, and each row is drawn at two widths.
        for (int at : { 600, 1800, 3000, 4400 })
            for (bool dark : { false, true })
                QTest::newRow(qPrintable(u"%1 %2"_s.arg(at).arg(dark ? u"dark"_s : u"light"_s))) << at << dark;
    }
    void shots()
    {
        QFETCH(int, at);
        QFETCH(bool, dark);
        for (const int width : { 390, 1280 }) {
            // A new desk for each width starts the animation from zero again.
            SplashDesk desk;
            // The answer lies far beyond the last moment of 4400 ms, so the session stays unknown
            // and the splash cannot leave before its picture is taken.
            desk.restoreAfter(60s);
            const ShotSetup setup { .width = width, .height = 800, .dark = dark, .reduceMotion = false };
            showWithContext(&desk.window, setup);
            desk.splash = new SplashScreen(desk.desk.container, desk.router, &desk.window);
            desk.splash->resize(desk.window.size());
            desk.splash->show();
            desk.advance(std::chrono::milliseconds(at));
            QVERIFY(!saveShot(picture(&desk.window), shotName(u"splash-%1ms"_s.arg(at), setup)).isEmpty());
        }
    }
};

TOLLORA_TEST_MAIN(SplashTest)
#include "tst_splash.moc"
