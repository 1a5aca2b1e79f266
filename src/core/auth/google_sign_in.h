#pragma once
// Google sign-in on the desktop, in the user's own browser: the authorization request with a
// PKCE challenge, and a loopback listener that receives the browser's redirect. The service, not
// this program, redeems the code; the program holds no client secret.

#include <QString>
#include <QUrl>
#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <optional>
#include <utility>

class UrlLauncher;

// What the browser flow gives the session to hand to the service.
struct DesktopGoogleCode {
    QString code;
    // The PKCE verifier of this attempt: 64 characters of the base64url alphabet.
    QString codeVerifier;
    // The loopback address exactly as sent in the authorization request.
    QString redirectUri;
};

// The user did not finish: the browser did not open, the redirect carried no code, the browser
// stayed silent for the wait limit, or the listener closed.
class DesktopSignInCancelled : public std::exception {
public:
    const char *what() const noexcept override { return "desktop sign-in cancelled"; }
};

// How long the listener waits for the browser's next request before the attempt is given up.
inline constexpr std::chrono::minutes browserSignInWaitLimit { 5 };

// Where the browser is sent to authorize: Google's OAuth host of the build over https, or, in
// tests, a stand-in on a loopback address over http.
class OAuthServer {
public:
    static OAuthServer google();
    // None unless the host is a loopback address (127.0.0.1, ::1, localhost).
    static std::optional<OAuthServer> loopbackStandIn(const QString &host, quint16 port);

    const QUrl &authorizationEndpoint() const { return endpoint; }

private:
    explicit OAuthServer(QUrl endpoint)
        : endpoint(std::move(endpoint))
    { }
    QUrl endpoint;
};

// What one request to the loopback redirect brings for the attempt whose state is `state`: none
// when its "state" is another (a stranger, the site icon), else its "code", empty when the
// browser brought none (the user said no).
std::optional<QString> redirectCode(const QUrl &target, const QString &state);

// Opens the authorization address through `launcher` (which must outlive the attempt) and waits
// for the browser to come back. Fails with DesktopSignInCancelled, or with LoopbackListenError when
// no listener can be started (nothing is opened then). Only one attempt runs at a time: a call
// while one runs opens nothing and shares that attempt's outcome.
QCoro::Task<DesktopGoogleCode> signInWithBrowser(UrlLauncher &launcher, OAuthServer server = OAuthServer::google());
