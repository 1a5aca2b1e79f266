/*
 * Signs in through a real headless Chromium, with a local fake service in the place of Google's
 * authorization page. The sign-in opens its address through the launcher, the fake redirects the
 * browser to the address named in the request, and the listener there picks up the code. The test
 * then compares the result with what the browser actually asked for. It is skipped where Chromium
 * is not installed.
 */
#include "core/auth/google_sign_in.h"
#include "core/platform/url_launcher.h"
#include "fake_service.h"
#include "task_outcome.h"
#include "test_main.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <qcoro/qcoroprocess.h>

using namespace std::chrono_literals;

namespace {

const QString chromiumPath = QStringLiteral("/usr/bin/chromium");

// The "system browser": a headless Chromium on a profile of its own, stopped with the launcher.
class ChromiumLauncher final : public UrlLauncher {
public:
    ~ChromiumLauncher() override
    {
        chromium.terminate();
        // Asks politely first and kills only after five seconds. If the browser never started, the
        // wait returns false at once and the kill has nothing to act on.
        if (!chromium.waitForFinished(5000)) {
            chromium.kill();
            chromium.waitForFinished(5000);
        }
    }

    QCoro::Task<bool> canOpen(QString scheme) override { co_return scheme.startsWith(QLatin1String("http")); }

    QCoro::Task<bool> open(QUrl url) override
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A proxy from the surrounding environment could catch the requests meant for the local
        // service and listener, so the browser is started without one.
        for (const char *proxy : { "http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY" })
            environment.remove(QString::fromLatin1(proxy));
        chromium.setProcessEnvironment(environment);
        chromium.setProcessChannelMode(QProcess::MergedChannels);
        chromium.setProgram(chromiumPath);
        chromium.setArguments({ QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
            QStringLiteral("--disable-gpu"), QStringLiteral("--disable-quic"), QStringLiteral("--no-first-run"),
            QStringLiteral("--disable-background-networking"), QStringLiteral("--disable-component-update"),
            QStringLiteral("--disable-sync"), QStringLiteral("--user-data-dir=") + profile.path(),
            QString::fromLatin1(url.toEncoded()) });
        chromium.start();
        // True means only that the process started within ten seconds; whether the page loads
        // shows up later, in the outcome of the sign-in.
        co_return co_await qCoro(chromium).waitForStarted(10s);
    }

    QByteArray output() { return chromium.readAll(); }

private:
    // Declared before the process and so destroyed after it: the browser is gone by the time its
    // profile directory is removed.
    QTemporaryDir profile;
    QProcess chromium;
};

// Google's authorization endpoint as far as the browser sees it: it sends the browser straight
// back to the redirect address with a code and the state it was given.
void standInForGoogle(FakeService &google, const QString &code)
{
    // The code is captured by value because the handler runs long after this function has
    // returned.
    google.on("GET", QStringLiteral("/o/oauth2/v2/auth"), [code](const FakeRequest &request) {
        QUrl back(request.queryValue(QStringLiteral("redirect_uri")));
        QUrlQuery answer;
        answer.addQueryItem(QStringLiteral("state"), request.query.queryItemValue(QStringLiteral("state")));
        // A bare plus sign in a query may be read as a space. Encoding turns "4/0AbC-x_y+z" into
        // 4%2F0AbC-x_y%2Bz, so the code can arrive unchanged.
        answer.addQueryItem(QStringLiteral("code"), QString::fromLatin1(QUrl::toPercentEncoding(code)));
        back.setQuery(answer);
        return FakeAnswer::bytes({}, "text/plain", 302).withHeader("Location", back.toEncoded());
    });
}

} // namespace

class BrowserSignInTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void realBrowserBringsTheCodeBackToTheListener()
    {
        if (!QFileInfo::exists(chromiumPath))
            QSKIP("Chromium is not installed");
        FakeService google;
        standInForGoogle(google, QStringLiteral("4/0AbC-x_y+z"));
        ChromiumLauncher browser;
        const auto server = OAuthServer::loopbackStandIn(google.baseUrl().host(), quint16(google.baseUrl().port()));
        QVERIFY(server);
        // The attempt works with the launcher while it runs, so browser and server are declared
        // first and outlive it.
        auto attempt = signInWithBrowser(browser, *server);

        QTRY_VERIFY_WITH_TIMEOUT(attempt.isReady(), 60'000);
        const auto result = valueOf(attempt);
        // Printed before the check below, which would leave the test at once and lose the
        // browser's messages.
        if (!result)
            qWarning().noquote() << "Chromium said:" << browser.output();
        QVERIFY(result);
        const auto asked = google.requestsTo("GET", QStringLiteral("/o/oauth2/v2/auth"));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(result->code, QStringLiteral("4/0AbC-x_y+z"));
        // PKCE allows a verifier of 43 to 128 characters.
        QCOMPARE(result->codeVerifier.size(), 64);
        // OAuth requires the token request to repeat the redirect address of the authorization
        // request exactly.
        QCOMPARE(result->redirectUri, asked.first().queryValue(QStringLiteral("redirect_uri")));
    }
};

TOLLORA_TEST_MAIN(BrowserSignInTest)
#include "tst_browser_sign_in.moc"
