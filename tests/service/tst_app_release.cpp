/*
 * Checks the update offer from feed to browser: JSON becomes an AppRelease, updateOffer weighs it
 * against the running build, platform and put-off text, and providers repeat that as time passes.
 * Parsing, size and offer rules run as plain function calls, many from data rows. The rest go
 * through ReleaseDesk, which points the app at a fake service by an environment variable and lends
 * it in-memory preferences. That variable and those preferences must be in place before the
 * container is opened. Timed tests move a fake clock by hand, while short real waits let network
 * events run.
 */
#include "core/app_release/app_download.h"
#include "core/app_release/app_update.h"
#include "core/app_release/release_feed.h"
#include "core/app_release/update_later.h"
#include "core/platform/platform_provider.h"
#include "core/settings/prefs.h"
#include "core/state/provider_container.h"
#include "fake_clock.h"
#include "fake_plugins.h"
#include "fake_service.h"
#include "memory_prefs.h"
#include "stalled_port.h"
#include "task_outcome.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

using namespace std::chrono_literals;

namespace {

const QString feedPath = QStringLiteral("/download/latest.json");
// The tests seed and read the stored text directly under this key, so renaming it in the app fails
// here.
const QString laterKey = QStringLiteral("update.later");
// A fixed platform and build, so tests that expect an offer give the same result on a Linux host,
// where the current build gets none.
const ThisApp windowsBuild { AppOs::Windows, 6 };

// The size is a double, as JSON numbers are, which lets a row pass a fraction such as 1048576.7.
QJsonObject fileJson(const QString &name, double bytes)
{
    return { { QStringLiteral("file"), name }, { QStringLiteral("bytes"), bytes } };
}

// Build 7 gives version "1.7". A false flag leaves that platform's entry out altogether rather
// than writing an empty one.
QJsonObject feedJson(double build, bool withWindows = true, bool withAndroid = true)
{
    QJsonObject feed { { QStringLiteral("version"), QStringLiteral("1.%1").arg(build) },
        { QStringLiteral("build"), build } };
    if (withWindows)
        feed.insert(QStringLiteral("windows"), fileJson(QStringLiteral("Tollora-Setup.exe"), 52428800));
    if (withAndroid)
        feed.insert(QStringLiteral("android"), fileJson(QStringLiteral("tollora.apk"), 31457280));
    return feed;
}

// Expected values go through the same parser as the feed, so comparing with them checks how the
// feed was fetched and passed on. The parsing itself has its own tests below.
AppRelease releaseOf(double build, bool withWindows = true, bool withAndroid = true)
{
    return AppRelease::fromJson(feedJson(build, withWindows, withAndroid));
}

// A desk on the fake service: the feed, the preferences and the fake clock, with the container
// built on demand so a test can choose this build.
struct ReleaseDesk {
    // The service member already exists when this body runs, so its address is known. The variable
    // belongs to the whole process: a second desk overwrites it for the first.
    ReleaseDesk() { qputenv("TOLLORA_API_URL", service.baseUrl().toString().toUtf8()); }
    ~ReleaseDesk() { qunsetenv("TOLLORA_API_URL"); }

    // Serving again replaces the earlier answer, which is how a test publishes a newer build
    // halfway through.
    void serveFeed(const QJsonObject &feed) { service.on("GET", feedPath, FakeAnswer::json(feed)); }
    void serve(const FakeAnswer &answer) { service.on("GET", feedPath, answer); }
    int feedReads() const { return int(service.requestsTo("GET", feedPath).size()); }

    // Hands over the preferences pointer as it is now, so a test that swaps prefs must do so
    // before this call. Opening again destroys the earlier container and any reference to it.
    ProviderContainer &open(const ThisApp &app = ThisApp::current())
    {
        container
            = std::make_unique<ProviderContainer>(std::vector<Override> { sharedPrefsProvider.overrideWithValue(prefs),
                thisAppProvider.overrideWithValue(app), platformProvider.overrideWithValue(&platform.registry) });
        return *container;
    }

    // Whether the feed was read, through a watching view as the home page does.
    [[nodiscard]] bool settle()
    {
        if (!container)
            open();
        // The callback writes to this local, so the subscription is closed before returning,
        // whether or not the wait succeeded.
        bool settled = false;
        Subscription watching
            = container->watch(appReleaseProvider, &view, [&](const auto &value) { settled = !value.isLoading(); });
        // Waiting runs the event loop, which lets the fake service answer. False means the feed
        // was still loading at the time limit.
        const bool done = QTest::qWaitFor([&] { return settled; });
        watching.close();
        return done;
    }
    // Loading, failure and a missing release all come back as nullopt, so a test settles first if
    // it needs to rule out loading.
    std::optional<AppRelease> release()
    {
        const auto read = container->read(appReleaseProvider);
        return read.hasValue() ? read.value() : std::nullopt;
    }
    std::optional<AppUpdate> offer() { return container->read(appUpdateProvider); }

    FakeClock clock;
    FakeService service;
    std::shared_ptr<MemoryPrefs> prefs = std::make_shared<MemoryPrefs>();
    FakePlatform platform;
    QObject view;
    // Declared last so that it is destroyed first, while the clock, preferences and platform
    // registry it was lent still exist.
    std::unique_ptr<ProviderContainer> container;
};

} // namespace

// Qt Test runs the private slots, and a slot ending in _data supplies the rows for its namesake.
// The class sits in a source file, so its moc output is included at the end.
class AppReleaseTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row is judged as build 6 on 2026-12-15. An offer needs a higher build, a file for the
    // platform, and no put-off for that same build on that same day.
    void offerFollowsBuildPlatformAndLater_data()
    {
        QTest::addColumn<AppRelease>("release");
        QTest::addColumn<int>("thisOs");
        QTest::addColumn<QString>("later");
        QTest::addColumn<bool>("offered");
        const int windows = int(AppOs::Windows);
        QTest::newRow("build 6 is this build") << releaseOf(6) << windows << QString() << false;
        QTest::newRow("build 5 is older") << releaseOf(5) << windows << QString() << false;
        QTest::newRow("build 7 with a windows file") << releaseOf(7) << windows << QString() << true;
        QTest::newRow("build 7 with only an android file") << releaseOf(7, false) << windows << QString() << false;
        QTest::newRow("build 7 on android") << releaseOf(7, false) << int(AppOs::Android) << QString() << true;
        // The put-off text is a build and a day joined by a bar, and both must match to hide the
        // offer. "7|2026-12-15" hides build 7 today, "7|2026-12-14" has lapsed, and neither day
        // matters to build 8.
        QTest::newRow("build 7 put off today") << releaseOf(7) << windows << QStringLiteral("7|2026-12-15") << false;
        QTest::newRow("build 7 put off yesterday") << releaseOf(7) << windows << QStringLiteral("7|2026-12-14") << true;
        QTest::newRow("build 8 after 7 was put off")
            << releaseOf(8) << windows << QStringLiteral("7|2026-12-15") << true;
        QTest::newRow("a linux build") << releaseOf(7) << int(AppOs::Linux) << QString() << false;
    }

    void offerFollowsBuildPlatformAndLater()
    {
        QFETCH(AppRelease, release);
        QFETCH(int, thisOs);
        QFETCH(QString, later);
        QFETCH(bool, offered);
        const ThisApp app { AppOs(thisOs), 6 };
        const auto offer = updateOffer(release, app, later, QStringLiteral("2026-12-15"));
        QCOMPARE(offer.has_value(), offered);
        // The rows without an offer end here. For the others fileFor can be dereferenced, since an
        // offer needs a file for this platform.
        if (offer) {
            QCOMPARE(offer->build, release.build());
            QCOMPARE(offer->file, *release.fileFor(app.os));
            QCOMPARE(offer->version, release.version());
        }
    }

    void noReleaseMeansNoOffer() { QCOMPARE(updateOffer(std::nullopt, windowsBuild, {}, {}), std::nullopt); }

    void thisBuildIsSixOnItsOwnPlatform()
    {
        const ThisApp app = ThisApp::current();
        // Raising the app's build number fails this line until it is raised here too. The other
        // tests pass their own 6.
        QCOMPARE(app.build, 6);
#ifdef Q_OS_WIN
        QCOMPARE(app.os, AppOs::Windows);
#else
        QCOMPARE(app.os, AppOs::Linux);
#endif
    }

    // A mebibyte is 1048576 bytes and halves round up: 1572864 is exactly 1.5 and reads as 2,
    // while one byte less reads as 1. Zero and negative sizes give no value instead of 0.
    void sizesReadAsWholeMebibytes_data()
    {
        QTest::addColumn<double>("bytes");
        QTest::addColumn<std::optional<qint64>>("mb");
        QTest::newRow("one mebibyte") << 1048576.0 << std::optional<qint64>(1);
        QTest::newRow("one and a half round up") << 1572864.0 << std::optional<qint64>(2);
        QTest::newRow("just under a half rounds down") << 1572863.0 << std::optional<qint64>(1);
        QTest::newRow("empty") << 0.0 << std::optional<qint64>();
        QTest::newRow("negative") << -5.0 << std::optional<qint64>();
        QTest::newRow("a fraction of a byte dropped") << 1048576.7 << std::optional<qint64>(1);
    }

    void sizesReadAsWholeMebibytes()
    {
        QFETCH(double, bytes);
        QFETCH(std::optional<qint64>, mb);
        QCOMPARE(AppFile::fromJson(fileJson(QStringLiteral("a.exe"), bytes)).mb(), mb);
    }

    // The fraction is cut off, not rounded, so 7.9 is build 7. A feed without a build reads as 0,
    // which is below build 6 and so brings no offer.
    void buildDropsItsFractionAndVersionDefaultsToEmpty()
    {
        const auto release = AppRelease::fromJson({ { QStringLiteral("build"), 7.9 } });
        QCOMPARE(release.build(), 7);
        QCOMPARE(release.version(), QString());
        QCOMPARE(release.windows(), std::nullopt);
        QCOMPARE(AppRelease::fromJson({}).build(), 0);
    }

    // A platform entry that is a text, or an object without a file name, counts as absent and does
    // not fail the feed.
    void fileEntriesCountOnlyWhenTheyAreObjectsNamingAFile()
    {
        const auto release = AppRelease::fromJson(
            { { QStringLiteral("build"), 7 }, { QStringLiteral("windows"), QStringLiteral("Tollora.exe") },
                { QStringLiteral("android"), QJsonObject { { QStringLiteral("bytes"), 9 } } } });
        QCOMPARE(release.windows(), std::nullopt);
        QCOMPARE(release.android(), std::nullopt);
        const auto read = AppRelease::fromJson(feedJson(7));
        // Writing a release out and reading it back must give an equal one.
        QCOMPARE(AppRelease::fromJson(read.toJson()), read);
    }

    // A field of the wrong type throws instead of being converted: the text "7" is not taken as
    // build 7.
    void wrongTypesAreRefused()
    {
        QVERIFY_THROWS_EXCEPTION(
            std::invalid_argument, AppRelease::fromJson({ { QStringLiteral("build"), QStringLiteral("7") } }));
        QVERIFY_THROWS_EXCEPTION(
            std::invalid_argument, AppFile::fromJson({ { QStringLiteral("file"), QJsonArray {} } }));
    }

    void downloadAddressEncodesTheFileAsOneSegment_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << "Tollora-Setup-7.exe"
                               << "/download/Tollora-Setup-7.exe";
        QTest::newRow("space") << "Tollora Setup.exe"
                               << "/download/Tollora%20Setup.exe";
        // Slashes become %2F, so the leading dots cannot climb out of /download/, and an encoded ?
        // or # cannot start a query or fragment.
        QTest::newRow("slash, query and fragment") << "../api/v1/me?x#y"
                                                   << "/download/..%2Fapi%2Fv1%2Fme%3Fx%23y";
    }

    void downloadAddressEncodesTheFileAsOneSegment()
    {
        QFETCH(QString, file);
        QFETCH(QString, path);
        ReleaseDesk desk;
        const QUrl url = AppFile(file, 1).url();
        // Removing the path leaves scheme, host and port, but would also keep a query or fragment,
        // so this fails if either leaks out of the name.
        QCOMPARE(url.adjusted(QUrl::RemovePath), desk.service.baseUrl());
        // The default form would decode %20 back to a space and hide a missing encoding.
        QCOMPARE(url.path(QUrl::FullyEncoded), path);
        QVERIFY(url.query().isEmpty() && url.fragment().isEmpty());
    }

    void feedIsReadWithoutHeadersOrToken()
    {
        ReleaseDesk desk;
        desk.serveFeed(feedJson(7));
        QVERIFY(desk.settle());
        QCOMPARE(desk.release(), releaseOf(7));
        const FakeRequest request = desk.service.requestsTo("GET", feedPath).constFirst();
        QVERIFY(!request.hasHeader("authorization"));
        QVERIFY(!request.hasHeader("x-platform"));
        QVERIFY(!request.hasHeader("x-device"));
    }

    void feedServedAsPlainTextIsStillRead()
    {
        ReleaseDesk desk;
        // The declared content type does not matter as long as the body parses as a JSON object.
        desk.serve(FakeAnswer::bytes(QJsonDocument(feedJson(7)).toJson(), "text/plain"));
        QVERIFY(desk.settle());
        QCOMPARE(desk.release(), releaseOf(7));
    }

    void failedFeedGivesNone_data()
    {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::newRow("not found") << FakeAnswer::bytes("missing", "text/plain", 404);
        // The body is a valid feed for build 7, so this row shows that the status alone rules it
        // out.
        QTest::newRow("service error") << FakeAnswer::json(feedJson(7), 500);
        QTest::newRow("not JSON") << FakeAnswer::bytes("<html>", "text/html");
        QTest::newRow("a JSON list") << FakeAnswer::json(QJsonArray { feedJson(7) });
        QTest::newRow("a wrong type") << FakeAnswer::json(
            QJsonObject { { QStringLiteral("build"), QStringLiteral("x") } });
        QTest::newRow("connection dropped") << FakeAnswer::drop();
    }

    void failedFeedGivesNone()
    {
        QFETCH(FakeAnswer, answer);
        ReleaseDesk desk;
        desk.serve(answer);
        // A failure must still end the loading state, or this wait runs out.
        QVERIFY(desk.settle());
        QCOMPARE(desk.release(), std::nullopt);
        QCOMPARE(desk.offer(), std::nullopt);
    }

    void unansweredFeedGivesNoneAfterTheReceiveLimit()
    {
        ReleaseDesk desk;
        desk.serve(FakeAnswer::hold());
        desk.open();
        // The spy exists before the read starts the request, so the arrival cannot be missed.
        QSignalSpy arrived(&desk.service, &FakeService::requestArrived);
        auto read = desk.container->read(appReleaseProvider);
        QVERIFY(read.isLoading());
        QVERIFY(arrived.wait());
        QTest::qWait(50); // the request fully sent
        // At 7.9 seconds the read must still be loading. The last 100 ms bring it to the limit of
        // 8 seconds.
        desk.clock.advance(8s - 100ms);
        QTest::qWait(50);
        QVERIFY(desk.container->read(appReleaseProvider).isLoading());
        desk.clock.advance(100ms);
        QVERIFY(desk.settle());
        QCOMPARE(desk.release(), std::nullopt);
    }

    void unconnectableFeedGivesNoneAfterTheConnectLimit()
    {
        StalledPort stalled;
        // The test needs a port where connecting hangs. If the connection completes, the connect
        // limit never comes into play.
        if (!stalled.isStalled())
            QSKIP("this kernel completes every loopback connect");
        ReleaseDesk desk;
        // This comes after the desk, whose constructor sets the same variable, and before the
        // container is opened.
        qputenv("TOLLORA_API_URL", stalled.baseUrl().toString().toUtf8());
        desk.open();
        QVERIFY(desk.container->read(appReleaseProvider).isLoading());
        // Real time for the connection attempt to begin before the fake clock jumps past its
        // limit.
        QTest::qWait(50);
        desk.clock.advance(8s);
        QVERIFY(desk.settle());
        QCOMPARE(desk.release(), std::nullopt);
    }

    void feedIsReadAgainEverySixHoursUntilDropped()
    {
        ReleaseDesk desk;
        desk.serveFeed(feedJson(7));
        ProviderContainer &container = desk.open(windowsBuild);
        std::optional<AppUpdate> shown;
        container.watch(appUpdateProvider, &desk.view, [&](const auto &offer) { shown = offer; });
        QVERIFY(QTest::qWaitFor([&] { return shown.has_value(); }));
        QCOMPARE(desk.feedReads(), 1);

        // A different build is served so that the second read shows in the offer as well as in the
        // request count.
        desk.serveFeed(feedJson(8));
        // One second short of six hours there is still one read. The next second brings the
        // second.
        desk.clock.advance(6h - 1s);
        QTest::qWait(50);
        QCOMPARE(desk.feedReads(), 1);
        desk.clock.advance(1s);
        QVERIFY(QTest::qWaitFor([&] { return shown && shown->build == 8; }));
        QCOMPARE(desk.feedReads(), 2);

        // Destroying the container must stop its timers too. The local reference is dead from here
        // on.
        desk.container.reset();
        QCOMPARE(desk.clock.activeTimers(), 0);
    }

    void laterHidesTheOfferUntilTheNextLocalDay()
    {
        ReleaseDesk desk;
        // One hour before local midnight. It is set before the container opens, so the day is
        // taken from this time.
        desk.clock.setNow(QDateTime(QDate(2026, 12, 15), QTime(23, 0)));
        desk.serveFeed(feedJson(7));
        ProviderContainer &container = desk.open(windowsBuild);
        // The outer optional is empty until the first callback, and the inner one is empty when
        // the callback brought no offer.
        std::optional<std::optional<AppUpdate>> shown;
        container.watch(appUpdateProvider, &desk.view, [&](const auto &offer) { shown = offer; });
        QVERIFY(QTest::qWaitFor([&] { return shown && shown->has_value(); }));

        container.notifier(updateLaterProvider).later(7);
        QCOMPARE(container.read(updateLaterProvider), QStringLiteral("7|2026-12-15"));
        QCOMPARE(desk.prefs->getString(laterKey), QStringLiteral("7|2026-12-15"));
        // The state and the stored text change at once, but watchers hear of it only when pending
        // updates are flushed.
        container.flush();
        QCOMPARE(*shown, std::nullopt);

        // 23:59:59 is still the 15th. One second later the day is the 16th, so the stored
        // "7|2026-12-15" no longer matches and build 7 returns.
        desk.clock.advance(1h - 1s);
        container.flush();
        QCOMPARE(*shown, std::nullopt);
        desk.clock.advance(1s);
        container.flush();
        QVERIFY(shown->has_value());
        QCOMPARE((*shown)->build, 7);
    }

    void laterStartsWithTheStoredText()
    {
        ReleaseDesk desk;
        // Replaced before opening, since the container keeps the pointer it is given then.
        desk.prefs
            = std::make_shared<MemoryPrefs>(QHash<QString, QString> { { laterKey, QStringLiteral("7|2026-12-15") } });
        desk.serveFeed(feedJson(7));
        desk.open(windowsBuild);
        QCOMPARE(desk.container->read(updateLaterProvider), QStringLiteral("7|2026-12-15"));
        QVERIFY(desk.settle());
        QCOMPARE(desk.release(), releaseOf(7));
        // The release has arrived, so only the put-off can be hiding it. This relies on the fake
        // clock starting on the stored day.
        QCOMPARE(desk.offer(), std::nullopt);
        ReleaseDesk fresh;
        QCOMPARE(fresh.open().read(updateLaterProvider), QString());
    }

    void linuxBuildGetsNoOffer()
    {
        ReleaseDesk desk;
        desk.serveFeed(feedJson(7));
        desk.open(ThisApp { AppOs::Linux, 6 });
        QVERIFY(desk.settle());
        // Seeing the release first shows that the missing offer comes from the platform and not
        // from a failed read.
        QCOMPARE(desk.release(), releaseOf(7));
        QCOMPARE(desk.offer(), std::nullopt);
    }

    void downloadOpensTheFileAddressInTheBrowser()
    {
        ReleaseDesk desk;
        ProviderContainer &container = desk.open();
        const AppFile file(QStringLiteral("Tollora Setup.exe"), 1);
        auto opened = openAppDownload(container, file);
        QCOMPARE(valueOf(opened), true);
        QCOMPARE(desk.platform.urlLauncher->opened, QList<QUrl> { file.url() });

        // A launcher that refuses turns into a false result, not an exception.
        desk.platform.urlLauncher->opens = false;
        auto refused = openAppDownload(container, file);
        QCOMPARE(valueOf(refused), false);
    }

    void downloadWithoutALauncherGivesFalse()
    {
        // Nothing is overridden here, so there is no launcher to find, and the download still ends
        // with false.
        ProviderContainer bare;
        auto opened = openAppDownload(bare, AppFile(QStringLiteral("a.exe"), 1));
        QCOMPARE(valueOf(opened), false);
    }
};

TOLLORA_TEST_MAIN(AppReleaseTest)
#include "tst_app_release.moc"
