/*
 * Runs the browser sign-in flow over a real loopback socket, while a fake launcher records the
 * address a browser would have been given. Each flow test starts an attempt, reads the state and
 * the listener's port back out of that recorded address, and then plays the browser by sending
 * HTTP requests to the port. Both ends are checked: the page the browser receives, and the code or
 * cancellation the attempt ends with. A call made while an attempt runs joins it, so attempts must
 * not leak between tests: init resets the launcher, and cleanup ends whatever is still waiting.
 */
#include "core/auth/google_sign_in.h"
#include "core/auth/pkce.h"
#include "fake_clock.h"
#include "fake_plugins.h"
#include "task_outcome.h"
#include "test_main.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QUrlQuery>

using namespace std::chrono_literals;

namespace {

const QString successMessage = QStringLiteral("Signed in. You can close this tab and go back to Tollora.");
const QString cancelMessage = QStringLiteral("Sign-in was cancelled. You can close this tab.");

// The status stays 0 when no HTTP answer came, so a comparison with 200 or 404 then fails.
struct Answer {
    int status = 0;
    QByteArray contentType;
    QByteArray body;
};

// What a browser gets back from an address.
Answer fetch(const QUrl &url)
{
    QNetworkAccessManager browser;
    // Goes straight to the loopback listener, whatever proxy the application or the system has
    // set.
    browser.setProxy(QNetworkProxy::NoProxy);
    // The manager is the reply's parent, but the reply is declared later and so is destroyed
    // first, which detaches it and avoids a double delete.
    std::unique_ptr<QNetworkReply> reply(browser.get(QNetworkRequest(url)));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    // Waiting runs the event loop, which lets the listener in this same process accept and answer.
    if (!finished.wait(5000))
        return {};
    return { reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->rawHeader("Content-Type"),
        reply->readAll() };
}

// Tries the TCP connection only and sends no request, so asking does not count as a visit from the
// browser with a path or a state.
bool acceptsConnections(quint16 port)
{
    QTcpSocket socket;
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
    return socket.waitForConnected(2000);
}

QString decoded(const QUrlQuery &query, const char *key)
{
    return query.queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
}

// Base64 padding (=) and the + and / of plain base64 are refused, and so is an empty text.
bool isBase64Url(const QString &text)
{
    static const QRegularExpression alphabet(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return alphabet.match(text).hasMatch();
}

// Only DesktopSignInCancelled counts. Another exception is swallowed and gives false, as does an
// attempt with nothing to rethrow.
template <typename T> bool endedCancelled(QCoro::Task<T> &attempt)
{
    try {
        rethrowFailure(attempt);
    } catch (const DesktopSignInCancelled &) {
        return true;
    } catch (...) { }
    return false;
}

} // namespace

class GoogleSignInTest : public QObject {
    Q_OBJECT

    FakeUrlLauncher launcher;

    QCoro::Task<DesktopGoogleCode> start() { return signInWithBrowser(launcher); }

    // The authorization request of the latest attempt, as the browser got it.
    QUrlQuery sent() const { return QUrlQuery(launcher.opened.last()); }
    QString sentState() const { return decoded(sent(), "state"); }
    // The recorded address outlives the attempt, so a test can still ask for the port after the
    // end and check that it was closed.
    quint16 listenerPort() const { return quint16(QUrl(decoded(sent(), "redirect_uri")).port()); }

    // The browser asking the listener for `pathAndQuery`, written as it goes on the wire.
    Answer browserAsks(const QString &pathAndQuery) const
    {
        return fetch(QUrl(QStringLiteral("http://127.0.0.1:") + QString::number(listenerPort()) + pathAndQuery));
    }
    Answer browserComesBack(const QString &parameters) const
    {
        // The state goes in unescaped, which works because it holds only base64url characters.
        // "code=abc" becomes "/?code=abc&state=" and the sent state.
        return browserAsks(QStringLiteral("/?") + parameters + QStringLiteral("&state=") + sentState());
    }

private Q_SLOTS:
    // Qt Test uses one object for all tests and calls this before each test and each data row, so
    // the launcher's records would otherwise pile up.
    void init()
    {
        launcher.opened.clear();
        launcher.opens = true;
    }

    // An attempt a failed check left waiting must not be joined by the next test.
    void cleanup()
    {
        // A test that opened nothing has no address to read. If the attempt has already ended, the
        // request finds no listener and its empty answer is ignored.
        if (!launcher.opened.isEmpty())
            browserComesBack(QStringLiteral("error=cleanup"));
    }

    void authorizationAddressCarriesTheParametersInOrder()
    {
        auto attempt = start();
        // The task runs at once up to its first real wait, so the address is there as soon as
        // start returns.
        QCOMPARE(launcher.opened.size(), 1);
        const QUrl address = launcher.opened.first();
        QCOMPARE(address.scheme(), QStringLiteral("https"));
        QCOMPARE(address.host(), QStringLiteral(TOLLORA_GOOGLE_OAUTH_HOST));
        QCOMPARE(address.path(), QStringLiteral("/o/oauth2/v2/auth"));

        QStringList keys;
        for (const auto &item : sent().queryItems())
            keys << item.first;
        // Comparing whole lists catches a missing, an extra and a misplaced parameter alike.
        QCOMPARE(keys,
            QStringList({ "client_id", "redirect_uri", "response_type", "scope", "code_challenge",
                "code_challenge_method", "state", "prompt" }));
        const QUrlQuery query = sent();
        QCOMPARE(decoded(query, "client_id"), QStringLiteral(TOLLORA_DESKTOP_CLIENT_ID));
        QVERIFY(QRegularExpression(QStringLiteral("^http://127\\.0\\.0\\.1:[0-9]+$"))
                    .match(decoded(query, "redirect_uri"))
                    .hasMatch());
        QCOMPARE(decoded(query, "response_type"), QStringLiteral("code"));
        QCOMPARE(decoded(query, "scope"), QStringLiteral("openid email profile"));
        // A SHA-256 hash has 32 bytes, or 256 bits; at 6 bits a character that takes 43 characters
        // without padding.
        QCOMPARE(decoded(query, "code_challenge").size(), 43);
        QVERIFY(isBase64Url(decoded(query, "code_challenge")));
        QCOMPARE(decoded(query, "code_challenge_method"), QStringLiteral("S256"));
        QCOMPARE(sentState().size(), 32);
        QVERIFY(isBase64Url(sentState()));
        QCOMPARE(decoded(query, "prompt"), QStringLiteral("select_account"));

        // The decoded values above would look the same with a bare colon or slash, so the escapes
        // are checked in the encoded form. Spaces must be %20, not +.
        const QString wire = address.query(QUrl::FullyEncoded);
        QVERIFY(wire.contains(QStringLiteral("redirect_uri=http%3A%2F%2F127.0.0.1%3A")));
        QVERIFY(wire.contains(QStringLiteral("scope=openid%20email%20profile")));
    }

    void redirectWithACodeGivesCodeVerifierAndTheSentRedirectAddress()
    {
        auto attempt = start();
        // The code holds an escaped slash and plus: %2F must arrive as / and %2B as +, not as a
        // space.
        const Answer page = browserComesBack(QStringLiteral("code=4%2F0AbC-x_y%2Bz"));
        QCOMPARE(page.status, 200);
        QCOMPARE(page.contentType, QByteArray("text/html; charset=utf-8"));
        QVERIFY(page.body.startsWith("<!DOCTYPE html>"));
        QVERIFY(page.body.contains("<title>Tollora</title>\n<style>"));
        QVERIFY(page.body.contains(QByteArray("<b>Toll<span>o</span>ra</b><p>" + successMessage.toUtf8() + "</p>")));
        QCOMPARE(page.body.count('\n'), 3);

        const auto result = valueOf(attempt);
        QVERIFY(result);
        QCOMPARE(result->code, QStringLiteral("4/0AbC-x_y+z"));
        QCOMPARE(result->codeVerifier.size(), 64);
        QVERIFY(isBase64Url(result->codeVerifier));
        // Hashing the returned verifier must give the challenge sent earlier, or the code could
        // not be exchanged with it.
        QCOMPARE(pkceChallenge(result->codeVerifier), decoded(sent(), "code_challenge"));
        QCOMPARE(result->redirectUri, decoded(sent(), "redirect_uri"));
        QVERIFY(!acceptsConnections(listenerPort()));
    }

    void siteIconBeforeTheRedirectGets404AndTheFlowKeepsWaiting()
    {
        auto attempt = start();
        // Browsers ask for a site icon on their own, so a request that is not the redirect must
        // leave the attempt waiting.
        const Answer icon = browserAsks(QStringLiteral("/favicon.ico"));
        QCOMPARE(icon.status, 404);
        QVERIFY(icon.body.isEmpty());
        QVERIFY(!attempt.isReady());

        QCOMPARE(browserComesBack(QStringLiteral("code=abc")).status, 200);
        const auto result = valueOf(attempt);
        QVERIFY(result);
        QCOMPARE(result->code, QStringLiteral("abc"));
    }

    void redirectWithAWrongOrMissingStateGets404_data()
    {
        QTest::addColumn<QString>("pathAndQuery");
        QTest::newRow("wrong state") << QStringLiteral("/?code=abc&state=forged");
        QTest::newRow("no state") << QStringLiteral("/?code=abc");
        QTest::newRow("empty state") << QStringLiteral("/?code=abc&state=");
    }
    void redirectWithAWrongOrMissingStateGets404()
    {
        QFETCH(QString, pathAndQuery);
        auto attempt = start();
        QCOMPARE(browserAsks(pathAndQuery).status, 404);
        QVERIFY(!attempt.isReady());
        // The listener stays open after the refused request, so the genuine redirect could still
        // arrive. The attempt is left for cleanup to end.
        QVERIFY(acceptsConnections(listenerPort()));
    }

    void refusalShowsTheCancellationPageAndCancels()
    {
        auto attempt = start();
        const Answer page = browserComesBack(QStringLiteral("error=access_denied"));
        QCOMPARE(page.status, 200);
        QVERIFY(page.body.contains(QByteArray("<p>" + cancelMessage.toUtf8() + "</p>")));
        QCOMPARE(page.body.count('\n'), 3);
        // Nothing waits between the page and this check: the attempt must have ended by the time
        // the page was read.
        QVERIFY(attempt.isReady());
        QVERIFY(endedCancelled(attempt));
        QVERIFY(!acceptsConnections(listenerPort()));
    }

    void browserThatDoesNotOpenCancelsAndClosesTheListener()
    {
        launcher.opens = false;
        auto attempt = start();
        // The attempt ends inside start, with no turn of the event loop.
        QVERIFY(attempt.isReady());
        QVERIFY(endedCancelled(attempt));
        // The launcher records the address even when it reports failure, and the port is read from
        // that.
        QVERIFY(!acceptsConnections(listenerPort()));
    }

    void silenceForTheWaitLimitCancels()
    {
        FakeClock clock;
        auto attempt = start();
        // One millisecond short of the limit the attempt still waits; the next one ends it.
        clock.advance(browserSignInWaitLimit - 1ms);
        QVERIFY(!attempt.isReady());
        clock.advance(1ms);
        QVERIFY(attempt.isReady());
        QVERIFY(endedCancelled(attempt));
        QVERIFY(!acceptsConnections(listenerPort()));
    }

    void eachRequestStartsTheWaitLimitAgain()
    {
        FakeClock clock;
        auto attempt = start();
        clock.advance(4min);
        QCOMPARE(browserAsks(QStringLiteral("/favicon.ico")).status, 404);
        // In total 4 minutes plus the limit less 1 ms have now passed, which is over the limit.
        // The attempt survives only because the icon request, though answered 404, restarted the
        // wait.
        clock.advance(browserSignInWaitLimit - 1ms);
        QVERIFY(!attempt.isReady());
        clock.advance(1ms);
        QVERIFY(endedCancelled(attempt));
    }

    void secondCallWhileOneRunsJoinsItAndOpensNothing()
    {
        auto first = start();
        auto second = start();
        QCOMPARE(launcher.opened.size(), 1);
        QCOMPARE(browserComesBack(QStringLiteral("code=abc")).status, 200);
        const auto one = valueOf(first);
        const auto other = valueOf(second);
        QVERIFY(one && other);
        QCOMPARE(other->code, one->code);
        QCOMPARE(other->codeVerifier, one->codeVerifier);

        // Once it has ended, the next call is a new attempt with its own state and port.
        const QString firstState = sentState();
        // The first state is copied before this call because sentState reads the latest address.
        // This attempt is left waiting, and cleanup ends it.
        auto next = start();
        QCOMPARE(launcher.opened.size(), 2);
        QVERIFY(sentState() != firstState);
    }

    void standInForGoogleMustBeOnALoopbackHost_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("taken");
        QTest::newRow("IPv4 loopback") << QStringLiteral("127.0.0.1") << true;
        QTest::newRow("IPv6 loopback") << QStringLiteral("::1") << true;
        QTest::newRow("localhost") << QStringLiteral("localhost") << true;
        QTest::newRow("Google") << QStringLiteral("accounts.google.com") << false;
        QTest::newRow("private network") << QStringLiteral("192.168.1.5") << false;
        // Begins like a loopback address but is an ordinary DNS name, so a check of the prefix
        // alone would let it through.
        QTest::newRow("look-alike name") << QStringLiteral("127.0.0.1.example.com") << false;
    }
    void standInForGoogleMustBeOnALoopbackHost()
    {
        QFETCH(QString, host);
        QFETCH(bool, taken);
        const auto server = OAuthServer::loopbackStandIn(host, 8765);
        QCOMPARE(server.has_value(), taken);
        if (!server)
            return;
        QCOMPARE(server->authorizationEndpoint().scheme(), QStringLiteral("http"));
        // QUrl gives an IPv6 host without its brackets, so "::1" compares equal to what was passed
        // in.
        QCOMPARE(server->authorizationEndpoint().host(), host);
        QCOMPARE(server->authorizationEndpoint().port(), 8765);
    }
};

TOLLORA_TEST_MAIN(GoogleSignInTest)
#include "tst_google_sign_in.moc"
