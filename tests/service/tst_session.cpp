/*
 * Drives the session code through a SessionDesk, whose scripted service answers, secure storage
 * and clock stand in for the outside world. A test scripts the service's answers, starts a
 * restore, sign-in, refresh, reload or sign-out, waits for the task to finish, then compares the
 * auth state, the stored refresh token and the requests that went out. Answers delayed with
 * after() are released by advancing the desk's clock, which lets a test end the session while a
 * request is still open. Where the moment matters, the test first waits until the request has
 * reached the service, and only then signs out or drops the container.
 */
#include "core/auth/open_elsewhere.h"
#include "core/auth/session_providers.h"
#include "core/net/api_client.h"
#include "core/net/api_exception.h"
#include "core/net/token_store.h"
#include "session_desk.h"
#include "task_outcome.h"
#include "test_main.h"
#include "auth_paths.h"

#include <QJsonArray>

// Lets AuthState travel in a QVariant, which addColumn and QFETCH need for the "expected" column.
// The macro has to stand at global scope, before the first use of the type in a test table.
Q_DECLARE_METATYPE(AuthState)

using namespace std::chrono_literals;

namespace {

const QString devPath = u"/api/v1/auth/dev"_qs;

// Serves both as the service's 401 body and as the details expected in the signed-out state, so a
// test passes only if the body is carried over whole.
QJsonObject elsewhereBody()
{
    return {{u"title"_qs, u"Signed out"_qs}, {u"detail"_qs, u"Signed in on another device"_qs},
            {u"code"_qs, u"signed_out_elsewhere"_qs}};
}

// Gives the task's failure as an E, or nullopt both when the task did not fail and when it failed
// with another type. A caller that has to tell those two apart needs failureOf as well.
template <typename E> std::optional<E> failureAs(auto &task)
{
    try {
        rethrowFailure(task);
    } catch (const E &failure) {
        return failure;
    } catch (...) {
    }
    return std::nullopt;
}

// A null reason becomes an empty optional, so signedOut() is the plain end without a reason and
// differs from signedOut("signedOut"), the state expected after a lost session.
AuthState signedOut(const char *reason = nullptr, std::optional<QJsonObject> details = std::nullopt)
{
    return AuthSignedOut {reason ? std::optional(QString::fromLatin1(reason)) : std::nullopt, std::move(details)};
}

} // namespace

// Qt Test runs the private slots; one ending in _data fills the table for the slot of the same
// name. Each test builds its own SessionDesk, so scripted answers and stored tokens do not leak
// from one test or row into the next.
class TestSession : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The "answer" number is an index into the answers array of the test below, so both must keep
    // the same order. "nothing stored" picks 4, the success answer, on purpose: a refresh sent
    // without a token would sign in and fail the row.
    void restoreEndsInItsFirstKnownState_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<int>("answer"); // 0 none, 1 drop, 2 refused, 3 elsewhere, 4 success, 5 malformed
        QTest::addColumn<AuthState>("expected");
        QTest::addColumn<bool>("tokenStays");
        QTest::newRow("nothing stored") << false << 4 << signedOut() << false;
        // The one failing row that keeps its token: a dropped connection says nothing about
        // whether the token is still good, so a later start can try it again. A refusal or an
        // unreadable answer removes it.
        QTest::newRow("unreachable") << true << 1 << signedOut("network") << true;
        QTest::newRow("refused") << true << 2 << signedOut() << false;
        QTest::newRow("elsewhere") << true << 3 << signedOut("elsewhere", elsewhereBody()) << false;
        QTest::newRow("success") << true << 4 << AuthState(AuthSignedIn {Me::fromJson(meJson())}) << true;
        QTest::newRow("malformed me") << true << 5 << signedOut() << false;
    }
    void restoreEndsInItsFirstKnownState()
    {
        QFETCH(bool, stored);
        QFETCH(int, answer);
        QFETCH(AuthState, expected);
        QFETCH(bool, tokenStays);
        SessionDesk desk;
        if (stored)
            desk.platform.secureStorage->values.insert(refreshKey, u"refresh0"_qs);
        // Index 0 only fills the place of "none", and no row uses it. The last entry has the
        // number 5 where the user object belongs, which gives the malformed case.
        const FakeAnswer answers[] = {
            FakeAnswer::json({}), FakeAnswer::drop(), FakeAnswer::problem(401, u"No"_qs, u"Expired"_qs, {}),
            FakeAnswer::json(elsewhereBody(), 401), FakeAnswer::json(sessionAnswerJson()),
            FakeAnswer::json(sessionAnswerJson(QJsonObject {{u"user"_qs, 5}}))};
        desk.service.on("POST", refreshPath, answers[answer]);

        QVERIFY(desk.restored());
        QCOMPARE(desk.state(), expected);
        // The transport may retry a dropped connection once.
        QCOMPARE(desk.service.requestsTo("POST", refreshPath).isEmpty(), !stored);
        QCOMPARE(desk.storedRefresh().has_value(), tokenStays);
    }

    // Follows the "elsewhere" reason past its first use. Once a new sign-in has succeeded, losing
    // that session has to give the reason "signedOut" without details, not the one left from the
    // start.
    void elsewhereAtStartIsTakenSoALaterLossIsSignedOut()
    {
        SessionDesk desk;
        desk.platform.secureStorage->values.insert(refreshKey, u"refresh0"_qs);
        desk.service.on("POST", refreshPath, FakeAnswer::json(elsewhereBody(), 401));
        QVERIFY(desk.restored());
        // Applying a Me while signed out must not sign in: the state compared next is still the
        // one that the restore ended in.
        desk.auth().applyMe(Me::fromJson(meJson()));
        QCOMPARE(desk.state(), signedOut("elsewhere", elsewhereBody()));
        QVERIFY(desk.signedInWith({}));
        desk.auth().sessionLost();
        QCOMPARE(desk.state(), signedOut("signedOut"));
    }

    // Covers the whole result of a sign-in: the state, the refresh token taken from the answer
    // into storage, and one request. The body is compared as a whole, so it also fixes that
    // oneDevice goes out as false when the caller gives only email and name.
    void devSignInKeepsTheTokensAndSignsIn()
    {
        SessionDesk desk;
        QVERIFY(desk.restored());
        desk.service.on("POST", devPath, FakeAnswer::json(sessionAnswerJson()));
        auto signIn = desk.auth().devSignIn(u"a@b.in"_qs, u"Rina"_qs);
        QVERIFY(finishes(signIn));
        QVERIFY(!failureOf(signIn));
        QCOMPARE(desk.state(), AuthState(AuthSignedIn {Me::fromJson(meJson())}));
        QCOMPARE(desk.storedRefresh(), u"refresh1"_qs);
        const auto sent = desk.service.requestsTo("POST", devPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().json(),
                 (QJsonObject {{u"email"_qs, u"a@b.in"_qs}, {u"name"_qs, u"Rina"_qs}, {u"oneDevice"_qs, false}}));
    }

    // A sign-in in two steps. The 409 answer with code open_elsewhere comes back as an
    // OpenElsewhere failure that holds a ticket, and until confirmElsewhere sends that ticket the
    // state stays signed out and nothing is stored.
    void openElsewhereIsOfferedThenConfirmed()
    {
        SessionDesk desk;
        QVERIFY(desk.restored());
        desk.service.on("POST", devPath,
                        FakeAnswer::json(QJsonObject {{u"code"_qs, u"open_elsewhere"_qs}, {u"ticket"_qs, u"t1"_qs},
                                                      {u"device"_qs, u"Front PC"_qs}, {u"platform"_qs, u"windows"_qs},
                                                      {u"lastUsed"_qs, u"2024-05-01T10:00:00Z"_qs}},
                                         409));
        auto signIn = desk.auth().devSignIn(u"a@b.in"_qs, u"Rina"_qs);
        QVERIFY(finishes(signIn));
        const auto open = failureAs<OpenElsewhere>(signIn);
        QVERIFY(open);
        QCOMPARE(open->ticket, u"t1"_qs);
        // The expected time is built from 10:00 UTC, the instant in the answer, so the comparison
        // does not depend on the time zone of the machine.
        QCOMPARE(open->lastUsed, QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC).toLocalTime());
        QCOMPARE(desk.state(), signedOut());
        QVERIFY(!desk.storedRefresh());

        desk.service.on("POST", u"/api/v1/auth/confirm"_qs, FakeAnswer::json(sessionAnswerJson()));
        auto confirm = desk.auth().confirmElsewhere(open->ticket);
        QVERIFY(finishes(confirm));
        QVERIFY(!failureOf(confirm));
        QVERIFY(signedInMe(desk.state()));
        QCOMPARE(desk.service.requestsTo("POST", u"/api/v1/auth/confirm"_qs).first().json(),
                 (QJsonObject {{u"ticket"_qs, u"t1"_qs}}));
    }

    // Each row matches only one half of the open_elsewhere answer: the first has its status 409
    // with another code, the second its code with status 403. Both have to reach the caller as an
    // ApiException with the status unchanged.
    void otherConflictsReachTheCallerAsApiException_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("code");
        QTest::newRow("409 other code") << 409 << u"taken"_qs;
        QTest::newRow("403 open_elsewhere") << 403 << u"open_elsewhere"_qs;
    }
    void otherConflictsReachTheCallerAsApiException()
    {
        QFETCH(int, status);
        QFETCH(QString, code);
        SessionDesk desk;
        QVERIFY(desk.restored());
        desk.service.on("POST", devPath, FakeAnswer::problem(status, u"No"_qs, u"Refused"_qs, code));
        auto signIn = desk.auth().devSignIn(u"a@b.in"_qs, u"Rina"_qs);
        QVERIFY(finishes(signIn));
        const auto failure = failureAs<ApiException>(signIn);
        QVERIFY(failure);
        QCOMPARE(failure->status(), status);
        QCOMPARE(desk.state(), signedOut());
    }

    // The answer carries tokens, but its user is a string instead of an object. The sign-in must
    // fail without leaving the refresh token in storage, or the next start would restore a session
    // that the caller was told had failed.
    void aSignInAnswerThatCannotBeReadKeepsNoTokens()
    {
        SessionDesk desk;
        QVERIFY(desk.restored());
        desk.service.on("POST", devPath, FakeAnswer::json(sessionAnswerJson(QJsonObject {{u"user"_qs, u"u1"_qs}})));
        auto signIn = desk.auth().devSignIn(u"a@b.in"_qs, u"Rina"_qs);
        QVERIFY(finishes(signIn));
        QVERIFY(failureOf(signIn));
        QVERIFY(!desk.storedRefresh());
        QCOMPARE(desk.state(), signedOut());
    }

    void aSignInAnsweredAfterSignOutIsDropped()
    {
        SessionDesk desk;
        QVERIFY(desk.signedInWith({}));
        desk.service.on("POST", devPath, FakeAnswer::json(sessionAnswerJson()).after(1s));
        auto signIn = desk.auth().devSignIn(u"a@b.in"_qs, u"Rina"_qs);
        // Signing out has to fall between the request and its answer. Without this wait the
        // sign-out could run before the request is out, and the late answer would not be tested.
        QVERIFY(QTest::qWaitFor([&] { return !desk.service.requestsTo("POST", devPath).isEmpty(); }));
        auto signOut = desk.auth().signOut();
        QVERIFY(finishes(signOut));
        // Releases the delayed answer. It is a good one with tokens, so the checks below fail if
        // it is still applied after the sign-out.
        desk.clock.advance(1s);
        QVERIFY(finishes(signIn));
        QCOMPARE(desk.state(), signedOut());
        QVERIFY(!desk.storedRefresh());
    }

    // The logout request gets no answer at all, yet the sign-out finishes, clears the state and
    // removes the stored token. The local end of the session does not depend on the service.
    void signOutWithTheServiceDownStillSignsOut()
    {
        SessionDesk desk;
        QVERIFY(desk.signedInWith({}));
        desk.platform.secureStorage->values.insert(refreshKey, u"refresh0"_qs);
        desk.service.on("POST", u"/api/v1/auth/logout"_qs, FakeAnswer::drop());
        auto signOut = desk.auth().signOut();
        QVERIFY(finishes(signOut));
        QCOMPARE(desk.state(), signedOut());
        QVERIFY(!desk.storedRefresh());
    }

    // The two handlers play a service that remembers its session. The restore trades refresh1 for
    // access1 and refresh2. Once access1 is no longer taken, the logout gets a 401, a refresh
    // trades refresh2 for access2 and refresh3, and the second logout goes through with access2.
    void signOutWithAnExpiredAccessTokenEndsTheSessionAtTheService()
    {
        SessionDesk desk;
        // The service's one session: a live refresh token, and the access tokens it still takes.
        QString liveRefresh = u"refresh1"_qs;
        QStringList takenAccess;
        int renewals = 0;
        desk.service.on("POST", refreshPath, [&](const FakeRequest &request) {
            if (liveRefresh.isEmpty() || request.json().value(u"refreshToken"_qs).toString() != liveRefresh)
                return FakeAnswer::problem(401, u"No"_qs, u"Refused"_qs, {});
            ++renewals;
            QJsonObject answer = sessionAnswerJson();
            answer[u"accessToken"_qs] = u"access%1"_qs.arg(renewals);
            // One assignment sets both the answer and the token the service will take next, so
            // each refresh token works once. At the first renewal renewals is 1, which gives
            // access1 and refresh2.
            answer[u"refreshToken"_qs] = liveRefresh = u"refresh%1"_qs.arg(renewals + 1);
            takenAccess = {answer[u"accessToken"_qs].toString()};
            return FakeAnswer::json(answer);
        });
        desk.service.on("POST", u"/api/v1/auth/logout"_qs, [&](const FakeRequest &request) {
            const QByteArray bearer = request.header("authorization");
            // "Bearer " is seven bytes long, so mid(7) leaves the bare token to look up among
            // those still taken.
            if (!bearer.startsWith("Bearer ") || !takenAccess.contains(QString::fromUtf8(bearer.mid(7))))
                return FakeAnswer::problem(401, u"Unauthorized"_qs, QString(), u"expired"_qs);
            liveRefresh.clear();
            takenAccess.clear();
            return FakeAnswer::bytes({}, {}, 204);
        });
        desk.platform.secureStorage->values.insert(refreshKey, liveRefresh);
        QVERIFY(desk.restored());
        QVERIFY(signedInMe(desk.state()));

        // The access token runs out while the desk is idle.
        takenAccess.clear();
        auto signOut = desk.auth().signOut();
        QVERIFY(finishes(signOut));
        QCOMPARE(desk.state(), signedOut());
        QVERIFY(!desk.storedRefresh());
        // Only a logout that was accepted clears liveRefresh, so this shows that the session ended
        // at the service and not just on the desk.
        QVERIFY2(liveRefresh.isEmpty(), "the service still holds a live session");
        // The first logout was refused with access1, the second accepted with access2.
        QCOMPARE(desk.service.requestsTo("POST", u"/api/v1/auth/logout"_qs).size(), 2);
    }

    // The calls come one straight after another, as when several requests fail together. The first
    // ends the session, and the other two find it ended and must not notify the listeners again.
    void manySessionLostCallsEndTheSessionOnce()
    {
        SessionDesk desk;
        QVERIFY(desk.signedInWith({}));
        QObject context;
        int changes = 0;
        desk.container.listen(authProvider, &context, [&](const AuthState &, const AuthState &) { ++changes; });
        for (int i = 0; i < 3; ++i)
            desk.auth().sessionLost();
        QCOMPARE(changes, 1);
        QCOMPARE(desk.state(), signedOut("signedOut"));
    }

    // The 401 on reading Me leads to a refresh, and that refresh is dropped. Unlike the restore at
    // start, where an unreachable service gives the reason "network", a running session ends here
    // with "signedOut".
    void aRefreshThatCannotReachTheServiceEndsTheSession()
    {
        SessionDesk desk;
        QVERIFY(desk.signedInWith({}));
        desk.platform.secureStorage->values.insert(refreshKey, u"refresh0"_qs);
        desk.service.on("GET", u"/api/v1/me"_qs, FakeAnswer::problem(401, u"No"_qs, u"Expired"_qs, {}));
        desk.service.on("POST", refreshPath, FakeAnswer::drop());
        auto reload = desk.auth().reloadMe();
        QVERIFY(finishes(reload));
        // The caller sees the 401 of its own request, not the connection failure of the refresh
        // tried in between.
        QCOMPARE(failureAs<ApiException>(reload)->status(), 401);
        QCOMPARE(desk.state(), signedOut("signedOut"));
    }

    // The refresh is started on the ApiClient itself, with no call on the auth object, so the new
    // Me with its hotel can reach the state only by being handed over from the client.
    void aRefreshHandsItsMeToTheSession()
    {
        SessionDesk desk;
        QVERIFY(desk.signedInWith({}));
        desk.platform.secureStorage->values.insert(refreshKey, u"refresh0"_qs);
        const QJsonObject renewed = meJson({hotelJson(u"h1"_qs, u"Sea View"_qs)});
        desk.service.on("POST", refreshPath, FakeAnswer::json(sessionAnswerJson(renewed)));
        auto refresh = desk.container.read(apiProvider)->refreshSession();
        QVERIFY(finishes(refresh));
        QCOMPARE(desk.state(), AuthState(AuthSignedIn {Me::fromJson(renewed)}));
    }

    // A wait under way holds the client past its container; what comes back then changes nothing.
    void aRefreshAnsweredAfterItsSessionEndedChangesNothing()
    {
        SessionDesk desk;
        desk.platform.secureStorage->values.insert(refreshKey, u"refresh0"_qs);
        desk.service.on("POST", refreshPath, FakeAnswer::json(sessionAnswerJson()).after(1s));
        auto session = desk.newContainer();
        // This shared pointer keeps the client usable after the container is gone, so that its
        // token store can still be examined at the end.
        const std::shared_ptr<ApiClient> api = session->read(apiProvider);
        auto refresh = api->refreshSession();
        // Makes sure the request is out before the container goes, so the answer arrives after the
        // session has ended.
        QTRY_COMPARE(desk.service.requestsTo("POST", refreshPath).size(), 1);
        session.reset();
        // Empties the record so that the check below sees only storage calls made after the
        // session ended.
        desk.platform.secureStorage->calls.clear();
        desk.clock.advance(1s);
        QVERIFY(finishes(refresh));
        const auto answer = valueOf(refresh);
        // The outer optional says that the task finished with a value, the inner one that the
        // refresh brought no session. A dropped answer is therefore not reported as a failure.
        QVERIFY(answer && !answer->has_value());
        QCOMPARE(desk.storedRefresh(), std::optional(u"refresh0"_qs));
        QCOMPARE(desk.platform.secureStorage->calls, QStringList());
        QVERIFY(!api->store().accessToken());
    }

    void aRefusalAnsweredAfterItsSessionEndedIsNotCured()
    {
        SessionDesk desk;
        desk.platform.secureStorage->values.insert(refreshKey, u"refresh0"_qs);
        desk.service.on("GET", u"/api/v1/me"_qs, FakeAnswer::problem(401, u"No"_qs, u"Expired"_qs, {}).after(1s));
        // A refresh would succeed if one were tried. The check that no such request was sent then
        // rests on the ended session, not on a refusal.
        desk.service.on("POST", refreshPath, FakeAnswer::json(sessionAnswerJson()));
        auto session = desk.newContainer();
        const std::shared_ptr<ApiClient> api = session->read(apiProvider);
        auto me = api->get(u"/api/v1/me"_qs);
        QTRY_COMPARE(desk.service.requestsTo("GET", u"/api/v1/me"_qs).size(), 1);
        session.reset();
        desk.clock.advance(1s);
        QVERIFY(finishes(me));
        QCOMPARE(failureAs<ApiException>(me)->status(), 401);
        QVERIFY(desk.service.requestsTo("POST", refreshPath).isEmpty());
        QCOMPARE(desk.storedRefresh(), std::optional(u"refresh0"_qs));
    }

    // The late answer holds a readable Me. Applying it would show the user as signed in again
    // after the sign-out had finished.
    void reloadMeAnsweredAfterSignOutIsDropped()
    {
        SessionDesk desk;
        QVERIFY(desk.signedInWith({}));
        desk.service.on("GET", u"/api/v1/me"_qs, FakeAnswer::json(meJson()).after(1s));
        auto reload = desk.auth().reloadMe();
        auto signOut = desk.auth().signOut();
        QVERIFY(finishes(signOut));
        desk.clock.advance(1s);
        QVERIFY(finishes(reload));
        QCOMPARE(desk.state(), signedOut());
    }

    // googleConfigured comes as the string "yes", not a boolean, and is read as false without
    // failing the other option.
    void signInOptionsAreReadFromTheService()
    {
        SessionDesk desk;
        desk.service.on("GET", u"/api/v1/auth/options"_qs,
                        FakeAnswer::json(QJsonObject {{u"devSignIn"_qs, true}, {u"googleConfigured"_qs, u"yes"_qs}}));
        // This read sets off the request and its result is not needed; the loop below reads again
        // until the value is there.
        desk.container.read(authOptionsProvider);
        QVERIFY(QTest::qWaitFor([&] { return desk.container.read(authOptionsProvider).hasValue(); }));
        QCOMPARE(desk.container.read(authOptionsProvider).value(), (SignInOptions {true, false}));
    }
};

// The .moc include below is needed because a class with Q_OBJECT is defined in this .cpp. It has
// to follow the class.
TOLLORA_TEST_MAIN(TestSession)
#include "tst_session.moc"
