#include "core/auth/auth_controller.h"
#include "core/auth/current_hotel_controller.h"
#include "core/auth/session_providers.h"
#include "core/live/hub_reader.h"
#include "core/live/hub_uri.h"
#include "core/net/api_client.h"
#include "core/net/api_exception.h"
#include "core/net/token_store.h"
#include "core/platform/platform_provider.h"
#include "core/settings/prefs.h"
#include "core/state/provider_container.h"
#include "fake_plugins.h"
#include "memory_prefs.h"
#include "task_outcome.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

using namespace std::chrono_literals;

namespace {

const QString lodgeId = u"sagarika-digha"_qs;
const QString townHotelId = u"ashoka-bolpur"_qs;

bool finishes(const auto &task)
{
    return QTest::qWaitFor([&] { return task.isReady(); });
}

// The demo-service program on a free port; stopped by SIGTERM when the test is done with it.
class DemoProcess {
public:
    explicit DemoProcess(QStringList arguments = {})
    {
        process.start(QStringLiteral(TOLLORA_DEMO_SERVICE), QStringList { u"--port"_qs, u"0"_qs } + arguments);
        if (QTest::qWaitFor([&] { return process.canReadLine() || process.state() == QProcess::NotRunning; }, 10000)
            && process.canReadLine())
            baseUrl = QUrl(QString::fromUtf8(process.readLine().trimmed()));
    }
    ~DemoProcess()
    {
        process.terminate();
        process.waitForFinished();
    }

    QUrl url(const QString &path) const { return baseUrl.resolved(QUrl(path)); }

    QProcess process;
    QUrl baseUrl; // empty until the first line came
};

// The client on the demo service: the state container with the fake plug-ins, preferences in
// memory and the base URL pointed at the demo.
struct DemoDesk {
    explicit DemoDesk(const QUrl &base)
        : container({ platformProvider.overrideWithValue(pointedAt(base, platform.registry)),
            sharedPrefsProvider.overrideWithValue(prefs) })
    { }

    AuthController &auth() { return container.notifier(authProvider); }
    AuthState state() { return container.read(authProvider); }
    std::optional<Me> me()
    {
        const AuthState now = state();
        const Me *signedIn = signedInMe(now);
        return signedIn ? std::optional(*signedIn) : std::nullopt;
    }
    std::shared_ptr<ApiClient> api() { return container.read(apiProvider); }
    QString accessToken() { return api()->store().accessToken().value_or(QString()); }
    QString storedRefresh() const
    {
        return platform.secureStorage->values.value(QString::fromLatin1(TokenStore::refreshKey));
    }
    // The access token in memory and the refresh token in the keychain.
    std::pair<QString, QString> tokens() { return { accessToken(), storedRefresh() }; }

    // Restored with nothing stored, then signed in by test sign-in.
    bool signedIn()
    {
        container.read(authProvider);
        if (!QTest::qWaitFor([&] { return !std::holds_alternative<AuthUnknown>(state()); }))
            return false;
        auto signIn = auth().devSignIn(u"ananya.sen@sagarika.in"_qs, u"Ananya Sen"_qs);
        return finishes(signIn) && !failureOf(signIn) && me().has_value();
    }

    // The base URL is read when the client is first built, so it is set before the container is.
    static PlatformRegistry *pointedAt(const QUrl &base, PlatformRegistry &registry)
    {
        qputenv("TOLLORA_API_URL", base.toString().toUtf8());
        return &registry;
    }

    FakePlatform platform;
    std::shared_ptr<MemoryPrefs> prefs = std::make_shared<MemoryPrefs>();
    ProviderContainer container;
};

struct RawAnswer {
    int status = 0;
    QJsonObject body;
};

// One request with exactly the bearer token given, none when it is empty.
RawAnswer send(const QByteArray &verb, const QUrl &url, const QString &token = {}, const QJsonObject &body = {})
{
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toLatin1());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, verb, QJsonDocument(body).toJson()));
    if (!QTest::qWaitFor([&] { return reply->isFinished(); }))
        return {};
    return { reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
        QJsonDocument::fromJson(reply->readAll()).object() };
}

RawAnswer refreshWith(const DemoProcess &demo, const QString &refreshToken)
{
    return send("POST", demo.url(u"/api/v1/auth/refresh"_qs), {}, { { u"refreshToken"_qs, refreshToken } });
}

// Whether the demo refuses both tokens of a pair.
bool refusesBoth(const DemoProcess &demo, const std::pair<QString, QString> &tokens)
{
    return send("GET", demo.url(u"/api/v1/me"_qs), tokens.first).status == 401
        && refreshWith(demo, tokens.second).status == 401;
}

std::optional<ApiException> apiFailureOf(auto &task)
{
    try {
        rethrowFailure(task);
    } catch (const ApiException &failure) {
        return failure;
    } catch (...) { }
    return std::nullopt;
}

void writeJson(const QTemporaryDir &folder, const QString &name, const QJsonDocument &document)
{
    QFile file(folder.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(document.toJson());
}

} // namespace

class TestDemoService : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { qunsetenv("TOLLORA_API_URL"); }

    void testSignInGivesTheOwnerOfTwoHotels()
    {
        DemoProcess demo;
        QVERIFY(demo.baseUrl.isValid());
        QCOMPARE(demo.baseUrl.host(), u"127.0.0.1"_qs);
        DemoDesk desk(demo.baseUrl);
        QVERIFY(desk.signedIn());

        const QList<HotelSummary> hotels = desk.me()->hotels();
        QCOMPARE(hotels.size(), 2);
        QCOMPARE(hotels[0].id(), lodgeId);
        QCOMPARE(hotels[1].id(), townHotelId);
        for (const HotelSummary &hotel : hotels) {
            QVERIFY(hotel.isOwnerOrAdmin());
            QCOMPARE(hotel.permissions().size(), 25);
            QVERIFY(hotel.can(u"team.manage"_qs));
            QVERIFY(hotel.can(u"accounts.setup"_qs));
        }
        QVERIFY(!desk.storedRefresh().isEmpty());
        const auto expiry = ApiClient::tokenExpiry(desk.accessToken());
        QVERIFY(expiry);
        const qint64 left = *expiry - QDateTime::currentSecsSinceEpoch();
        QVERIFY2(left > 14 * 60 && left <= 15 * 60, qPrintable(QString::number(left)));
    }

    void refreshReplacesBothTokensAndRefusesTheOldAccessToken()
    {
        DemoProcess demo;
        DemoDesk desk(demo.baseUrl);
        QVERIFY(desk.signedIn());
        const auto old = desk.tokens();

        auto refresh = desk.api()->refreshSession();
        QVERIFY(finishes(refresh));
        QVERIFY(valueOf(refresh).value_or(std::nullopt));
        QVERIFY(desk.accessToken() != old.first);
        QVERIFY(desk.storedRefresh() != old.second);

        QVERIFY(refusesBoth(demo, old));
        const RawAnswer me = send("GET", demo.url(u"/api/v1/me"_qs), desk.accessToken());
        QCOMPARE(me.status, 200);
        QCOMPARE(me.body.value(u"hotels"_qs).toArray().size(), 2);
    }

    void aRefusedAccessTokenIsCuredByOneRefresh()
    {
        DemoProcess demo;
        DemoDesk desk(demo.baseUrl);
        QVERIFY(desk.signedIn());
        auto stale = desk.api()->store().save(u"stale"_qs, desk.storedRefresh());
        QVERIFY(finishes(stale));

        auto reload = desk.auth().reloadMe();
        QVERIFY(finishes(reload));
        QVERIFY(!failureOf(reload));
        QVERIFY(desk.me());
        QVERIFY(desk.accessToken() != u"stale"_qs);
    }

    void signOutEndsTheSessionAtTheService()
    {
        DemoProcess demo;
        DemoDesk desk(demo.baseUrl);
        QVERIFY(desk.signedIn());
        const auto signedInTokens = desk.tokens();

        auto signOut = desk.auth().signOut();
        QVERIFY(finishes(signOut));
        QVERIFY(std::holds_alternative<AuthSignedOut>(desk.state()));
        QVERIFY(refusesBoth(demo, signedInTokens));
    }

    void anUnknownPathGives404WithTheProblemShape()
    {
        DemoProcess demo;
        DemoDesk desk(demo.baseUrl);
        QVERIFY(desk.signedIn());
        auto get = desk.api()->get(u"/api/v1/nothing/here"_qs);
        QVERIFY(finishes(get));
        const auto failure = apiFailureOf(get);
        QVERIFY(failure);
        QCOMPARE(failure->status(), 404);
        QCOMPARE(failure->code().value_or(QString()), u"not_found"_qs);
        QCOMPARE(failure->message(), u"Nothing is here."_qs);
    }

    void openingAHotelGivesItsSummary_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name"); // empty: refused with 404
        QTest::newRow("seaside lodge") << lodgeId << u"Sagarika Sea View Lodge"_qs;
        QTest::newRow("town hotel") << townHotelId << u"Hotel Ashoka Residency"_qs;
        QTest::newRow("unknown") << u"h-none"_qs << QString();
        QTest::newRow("outside the data folder") << u"../me"_qs << QString();
    }
    void openingAHotelGivesItsSummary()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        DemoProcess demo;
        DemoDesk desk(demo.baseUrl);
        QVERIFY(desk.signedIn());
        CurrentHotelController &current = desk.container.notifier(currentHotelProvider);

        auto open = current.open(HotelSummary(id, {}, {}, {}, {}, {}, 0));
        QVERIFY(finishes(open));
        if (name.isEmpty()) {
            QCOMPARE(apiFailureOf(open).value_or(ApiException({}, {}, {}, {})).status(), 404);
            QVERIFY(!desk.container.read(currentHotelProvider));
        } else {
            QVERIFY(!failureOf(open));
            QCOMPARE(desk.container.read(currentHotelProvider)->name(), name);
        }
    }

    void signInOptionsAndTheReleaseFeedNeedNoToken_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::newRow("test sign-in on") << u"/api/v1/auth/options"_qs << u"devSignIn"_qs << QJsonValue(true);
        QTest::newRow("release feed") << u"/download/latest.json"_qs << u"build"_qs << QJsonValue(6);
    }
    void signInOptionsAndTheReleaseFeedNeedNoToken()
    {
        QFETCH(QString, path);
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        DemoProcess demo;
        const RawAnswer answer = send("GET", demo.url(path));
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.body.value(key), value);
    }

    void aWriteIsAnsweredFromTheDataAndAnnouncedToItsHotel()
    {
        QTemporaryDir data;
        const QJsonObject note { { u"kind"_qs, u"room"_qs }, { u"action"_qs, u"rooms.cleaned"_qs } };
        const QJsonObject cleaned { { u"state"_qs, u"clean"_qs } };
        writeJson(data, u"routes.json"_qs,
            QJsonDocument(QJsonArray { QJsonObject { { u"method"_qs, u"POST"_qs },
                { u"path"_qs, u"/api/v1/hotels/:hotelId/rooms/:roomId/clean"_qs }, { u"answer"_qs, u"cleaned.json"_qs },
                { u"note"_qs, note } } }));
        writeJson(data, u"cleaned.json"_qs, QJsonDocument(cleaned));
        writeJson(data, u"me.json"_qs,
            QJsonDocument(
                QJsonObject { { u"user"_qs, QJsonObject { { u"id"_qs, u"u1"_qs }, { u"email"_qs, u"a@b.in"_qs } } } }));
        DemoProcess demo({ u"--data"_qs, data.path() });
        DemoDesk desk(demo.baseUrl);
        QVERIFY(desk.signedIn());
        HubReader here(hubUri(demo.baseUrl, u"h1"_qs, desk.accessToken()));
        HubReader elsewhere(hubUri(demo.baseUrl, u"h2"_qs, desk.accessToken()));
        QList<ChangedNote> hereNotes, elsewhereNotes;
        connect(&here, &HubReader::note, this, [&](const ChangedNote &n) { hereNotes << n; });
        connect(&elsewhere, &HubReader::note, this, [&](const ChangedNote &n) { elsewhereNotes << n; });
        auto connectHere = here.connect();
        auto connectElsewhere = elsewhere.connect();
        QVERIFY(finishes(connectHere) && finishes(connectElsewhere));
        QVERIFY(!failureOf(connectHere) && !failureOf(connectElsewhere));

        auto clean = desk.api()->post(u"/api/v1/hotels/h1/rooms/101/clean"_qs);
        QVERIFY(finishes(clean));
        QCOMPARE(valueOf(clean).value_or(QJsonValue()), QJsonValue(cleaned));
        QVERIFY(QTest::qWaitFor([&] { return !hereNotes.isEmpty(); }));
        QCOMPARE(hereNotes.first().kind(), u"room"_qs);
        QCOMPARE(hereNotes.first().action(), u"rooms.cleaned"_qs);
        QTest::qWait(200);
        QVERIFY(elsewhereNotes.isEmpty());
        here.close();
        elsewhere.close();
    }

    void theHubRefusesAnUnknownToken()
    {
        DemoProcess demo;
        HubReader reader(hubUri(demo.baseUrl, lodgeId, u"not-a-token"_qs));
        auto connecting = reader.connect();
        QVERIFY(finishes(connecting));
        QVERIFY(failureOf(connecting));
        QCOMPARE(reader.endReason().value_or(QString()), u"unauthorized"_qs);
    }

    void aDataFolderWithoutRoutesIsRefusedAtStart()
    {
        QTemporaryDir empty;
        DemoProcess demo({ u"--data"_qs, empty.path() });
        QCOMPARE(demo.process.state(), QProcess::NotRunning);
        QCOMPARE(demo.process.exitCode(), 1);
        QVERIFY(demo.process.readAllStandardError().contains("routes.json"));
        QVERIFY(demo.baseUrl.isEmpty());
    }

    void sigtermStopsItCleanly()
    {
        DemoProcess demo;
        QVERIFY(demo.baseUrl.isValid());
        demo.process.terminate();
        QVERIFY(demo.process.waitForFinished());
        QCOMPARE(demo.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(demo.process.exitCode(), 0);
    }
};

TOLLORA_TEST_MAIN(TestDemoService)
#include "tst_demo_service.moc"
