/*
 * Runs the browser half of the sign-in and returns a code for the service to redeem. An attempt
 * starts a loopback listener, opens the authorization address with that listener's port in it, and
 * answers requests until one carries the attempt's own state. The verifier stays in the program
 * until the result is returned; the browser sees only its challenge. Concurrent callers share one
 * attempt.
 */
#include "google_sign_in.h"

#include "core/async/shared_operation.h"
#include "core/platform/url_launcher.h"
#include "loopback_listener.h"
#include "pkce.h"

#include <QHostAddress>
#include <QUrlQuery>

namespace {

// Base64 turns three bytes into four characters, so a multiple of three needs no padding: 48 / 3 *
// 4 = 64, within the 43 to 128 characters PKCE permits.
constexpr qsizetype verifierBytes = 48; // 64 characters
constexpr qsizetype stateBytes = 24; // 32 characters

// A port of -1 is QUrl's way of saying none, which leaves the scheme's default.
QUrl endpointOn(const QString &scheme, const QString &host, int port = -1)
{
    QUrl endpoint;
    endpoint.setScheme(scheme);
    endpoint.setHost(host);
    endpoint.setPort(port);
    endpoint.setPath(QStringLiteral("/o/oauth2/v2/auth"));
    return endpoint;
}

// QHostAddress parses only numeric addresses, so the name is compared by itself. Other text gives
// a null address, which is not loopback.
bool isLoopbackHost(const QString &host)
{
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

QUrlQuery authorizationQuery(const QString &redirectUri, const QString &verifier, const QString &state)
{
    const std::pair<QString, QString> items[] = {
        { QStringLiteral("client_id"), QStringLiteral(TOLLORA_DESKTOP_CLIENT_ID) },
        { QStringLiteral("redirect_uri"), redirectUri },
        { QStringLiteral("response_type"), QStringLiteral("code") },
        { QStringLiteral("scope"), QStringLiteral("openid email profile") },
        { QStringLiteral("code_challenge"), pkceChallenge(verifier) },
        { QStringLiteral("code_challenge_method"), QStringLiteral("S256") },
        { QStringLiteral("state"), state },
        { QStringLiteral("prompt"), QStringLiteral("select_account") },
    };
    QUrlQuery query;
    // Encoded beforehand so that reserved characters cannot split or alter the query: "openid
    // email profile" becomes "openid%20email%20profile".
    for (const auto &[key, value] : items)
        query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    return query;
}

// The page the browser shows once it is back; line breaks only after the title, the body rule
// and the head.
QByteArray page(bool signedIn)
{
    const QByteArray message = signedIn ? QByteArrayLiteral("Signed in. You can close this tab and go back to Tollora.")
                                        : QByteArrayLiteral("Sign-in was cancelled. You can close this tab.");
    return QByteArrayLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Tollora</title>\n"
                             "<style>body{margin:0;height:100vh;display:grid;place-items:center;"
                             "background:#070B16;color:#EEF3FF;font-family:'Segoe UI',system-ui,sans-serif}\n"
                             "div{text-align:center}b{font-size:22px}b span{color:#FF8A3D}p{color:#9BA9C6}"
                             "</style></head>\n"
                             "<body><div><b>Toll<span>o</span>ra</b><p>")
        + message + QByteArrayLiteral("</p></div></body></html>");
}

// Ends with a code or with DesktopSignInCancelled. `launcher` is held by reference across the
// waits, so it has to outlive them.
QCoro::Task<DesktopGoogleCode> runAttempt(UrlLauncher &launcher, OAuthServer server)
{
    // New for every attempt, so a redirect left over from an earlier attempt does not match this
    // one's state.
    const QString verifier = secureRandomBase64Url(verifierBytes);
    const QString state = secureRandomBase64Url(stateBytes);
    // Closed, with its connections, when this attempt ends in any way.
    LoopbackListener listener;
    // Must come before the address is built, as the port is part of it, and before the browser
    // opens, so the redirect finds a listener.
    listener.listen();
    // Kept as one string because the code exchange has to repeat the redirect address exactly as
    // it was requested.
    const QString redirectUri = QStringLiteral("http://127.0.0.1:") + QString::number(listener.port());

    QUrl address = server.authorizationEndpoint();
    address.setQuery(authorizationQuery(redirectUri, verifier, state));
    if (!co_await launcher.open(address))
        throw DesktopSignInCancelled();

    // Each request starts the wait limit again; the site icon and strangers get 404.
    while (const auto request = co_await listener.nextRequest(browserSignInWaitLimit)) {
        // No value means the request is not for this attempt and the wait goes on; an empty code
        // means a refusal and ends it; any other code completes it.
        const std::optional<QString> brought = redirectCode(request->target(), state);
        if (!brought) {
            request->respond(404);
            continue;
        }
        const QString code = *brought;
        // Answered before the attempt returns or breaks off, since the listener and its
        // connections close with this frame.
        request->respond(200, { { "Content-Type", "text/html; charset=utf-8" } }, page(!code.isEmpty()));
        if (code.isEmpty())
            break;
        co_return DesktopGoogleCode { code, verifier, redirectUri };
    }
    throw DesktopSignInCancelled();
}

} // namespace

// An absent value and an empty one differ: `?state=S&error=access_denied` with state S gives an
// empty code, while the same query for another state gives none.
std::optional<QString> redirectCode(const QUrl &target, const QString &state)
{
    const QUrlQuery query(target);
    // A query without "state" reads as an empty string, which would equal an empty expected state;
    // the first test rules that match out.
    if (state.isEmpty() || query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) != state)
        return std::nullopt;
    return query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
}

OAuthServer OAuthServer::google()
{
    return OAuthServer(endpointOn(QStringLiteral("https"), QStringLiteral(TOLLORA_GOOGLE_OAUTH_HOST)));
}

// Plain http is accepted only for loopback hosts, so a code is never requested from another
// machine unencrypted.
std::optional<OAuthServer> OAuthServer::loopbackStandIn(const QString &host, quint16 port)
{
    if (!isLoopbackHost(host))
        return std::nullopt;
    return OAuthServer(endpointOn(QStringLiteral("http"), host, port));
}

QCoro::Task<DesktopGoogleCode> signInWithBrowser(UrlLauncher &launcher, OAuthServer server)
{
    // A second tap while the browser is out joins the attempt instead of opening another tab.
    // Not a coroutine itself: g++ 12 destroys a capturing lambda held across a co_await twice.
    static SingleFlight<DesktopGoogleCode> attempt;
    // `server` is copied into the start function, `launcher` only referenced. A call that joins
    // has its own arguments ignored; once the attempt ends, the next call starts a new one.
    return attempt.run([&launcher, server] { return runAttempt(launcher, server); });
}
