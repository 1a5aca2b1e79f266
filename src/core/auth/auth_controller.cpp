/*
 * Keeps the session as one state plus a number that rises whenever a session begins or ends.
 * Sign-in calls post to the service and hand the answer to `accept`, which stores the tokens first
 * and tells the signed-in state after. Coroutines here note the number before their request and
 * compare it afterwards, so a late answer cannot overwrite a newer session. They also test `Alive`
 * after a suspension, since the controller may be destroyed while they wait.
 */
#include "auth_controller.h"

#include "core/async/alive.h"
#include "core/net/api_client.h"
#include "core/net/api_exception.h"
#include "core/net/token_store.h"
#include "core/platform/platform_provider.h"
#include "core/platform/platform_registry.h"
#include "google_auth.h"
#include "google_sign_in.h"
#include "core/net/json_fields.h"
#include "open_elsewhere.h"
#include "session_answer.h"
#include "session_providers.h"

#include <QTimer>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Ends in a slash, so a call appends only its last segment: "logout" gives "/api/v1/auth/logout".
const QString authPath = QStringLiteral("/api/v1/auth/");

// Both parts must match: a 409 with another code stays an ordinary ApiException.
bool isOpenElsewhere(const ApiException &failure)
{
    return failure.status() == 409 && failure.code() == QLatin1String("open_elsewhere");
}

} // namespace

const NotifierProvider<AuthController> authProvider;

// A rebuild also answers AuthUnknown, but only the first build schedules the restore, because the
// exchange returns true from then on.
AuthState AuthController::build(Ref &)
{
    // The zero timer runs `restore` from the event loop, after this build has returned its state.
    // With `this` as context, the call is dropped if the controller is destroyed first.
    if (!std::exchange(restoreScheduled, true))
        QTimer::singleShot(0, this, [this] { restore(); });
    return AuthUnknown {};
}

std::shared_ptr<ApiClient> AuthController::api() const { return ref().read(apiProvider); }

TokenStore &AuthController::tokens() const { return *ref().read(tokenStoreProvider); }

// The number rises before the state is told, so a request started in reaction to the new state
// already carries the new number and its answer is kept.
void AuthController::changeSession(AuthState next)
{
    ++session;
    replaceState(std::move(next));
}

// Ends in one of three ways: signed in, signed out with a reason ("elsewhere" or "network"), or
// signed out without one, as when there is no answer and no refusal or the service fails
// otherwise.
QCoro::Task<> AuthController::restore()
{
    const Alive alive(this);
    // If this is 0 and a sign-in completes during the refresh, the number becomes 1 and the
    // restored result is dropped at the end.
    const quint64 started = session;
    const std::shared_ptr<ApiClient> client = api();
    AuthState next = AuthSignedOut {};
    bool unreadable = false;
    try {
        const std::optional<QJsonObject> answer = co_await client->refreshSession();
        // Copied and then cleared, so an old refusal cannot be given as the reason for a later
        // sign-out.
        const std::optional<QJsonObject> refusal = client->signedOutElsewhere();
        client->clearSignedOutElsewhere();
        if (answer)
            next = AuthSignedIn {Me::fromJson(json_fields::requiredObject(*answer, QStringLiteral("me")))};
        else if (refusal)
            next = AuthSignedOut {QStringLiteral("elsewhere"), refusal};
    } catch (const ApiException &failure) {
        // Other API failures leave `next` without a reason; the stored tokens are not cleared here
        // in either case.
        if (failure.isNetwork())
            next = AuthSignedOut {QStringLiteral("network"), std::nullopt};
    } catch (const std::exception &) {
        // C++ does not allow co_await in a catch handler, so the flag carries this case to the
        // clearing below.
        unreadable = true;
    }
    // A session whose answer cannot be read is no session: forget it rather than wait forever.
    if (unreadable && alive)
        co_await client->store().clear();
    if (alive && session == started)
        changeSession(std::move(next));
}

// Common path of the ID token, browser and development sign-ins. It changes no state before
// `accept`, so a failed post leaves the session as it was.
QCoro::Task<> AuthController::signIn(QString path, QJsonObject body)
{
    const Alive alive(this);
    // Taken before the post, not in `accept`, so a session change during the request is noticed.
    const quint64 started = session;
    const std::shared_ptr<ApiClient> client = api();
    QJsonValue answer;
    try {
        answer = co_await client->post(path, body);
    } catch (const ApiException &failure) {
        // Only this refusal is translated, from the response body; the bare throw below passes on
        // the original ApiException.
        if (isOpenElsewhere(failure))
            throw OpenElsewhere::fromJson(failure.body());
        throw;
    }
    if (alive)
        co_await accept(answer, started);
}

// The number is compared twice because the session can change during the request and again while
// the tokens are being saved.
QCoro::Task<> AuthController::accept(QJsonValue answer, quint64 started)
{
    const Alive alive(this);
    // Parsed before anything is stored: an unreadable answer throws here and leaves both tokens
    // and state untouched.
    SessionAnswer read = SessionAnswer::fromJson(answer);
    if (session != started)
        co_return;
    // Saved before the state is told, so whoever reacts to the signed-in state finds the new
    // tokens in the store.
    co_await tokens().save(read.accessToken, read.refreshToken);
    if (alive && session == started)
        changeSession(AuthSignedIn {std::move(read.me)});
}

QCoro::Task<> AuthController::signInWithIdToken(QString idToken)
{
    const QJsonObject body {{QStringLiteral("idToken"), idToken}};
    co_await signIn(authPath + u"google"_s, body);
}

QCoro::Task<> AuthController::devSignIn(QString email, QString name)
{
    const QJsonObject body {
        {QStringLiteral("email"), email}, {QStringLiteral("name"), name}, {QStringLiteral("oneDevice"), false}};
    co_await signIn(authPath + u"dev"_s, body);
}

// The shared flight covers the browser part and the code exchange together, so a second caller
// also waits for the exchange and gets its failure.
QCoro::Task<> AuthController::signInWithBrowser()
{
    // Named rather than written inside the co_await expression, where g++ 12 may destroy a lambda
    // twice.
    const std::function<QCoro::Task<Done>()> start = [this] { return runBrowserSignIn(); };
    co_await browserSignIn.run(start);
}

QCoro::Task<AuthController::Done> AuthController::runBrowserSignIn()
{
    const Alive alive(this);
    // Without a launcher plugin no browser can be opened, which callers see as a cancelled
    // sign-in.
    UrlLauncher *launcher = platformPlugin<UrlLauncher>(ref().container());
    if (!launcher)
        throw DesktopSignInCancelled();
    const DesktopGoogleCode granted = co_await ::signInWithBrowser(*launcher);
    // The user may take minutes in the browser. If the controller has gone by then, the code is
    // left unused and the call ends without an error.
    if (!alive)
        co_return Done {};
    // The verifier and redirect address must be those of the attempt that obtained the code, so
    // all three values come from the same result.
    const QJsonObject body {{QStringLiteral("code"), granted.code},
                            {QStringLiteral("codeVerifier"), granted.codeVerifier},
                            {QStringLiteral("redirectUri"), granted.redirectUri}};
    co_await signIn(authPath + u"google/desktop"_s, body);
    co_return Done {};
}

// Posts directly instead of through `signIn`, which is why another 409 is not turned into
// OpenElsewhere here.
QCoro::Task<> AuthController::confirmElsewhere(QString ticket)
{
    const Alive alive(this);
    const quint64 started = session;
    const QJsonObject body {{QStringLiteral("ticket"), ticket}};
    const QJsonValue answer = co_await api()->post(authPath + u"confirm"_s, body);
    if (alive)
        co_await accept(answer, started);
}

// Uses replaceState, not changeSession: the session is the same one, so the number stays and other
// answers under way remain valid.
QCoro::Task<> AuthController::reloadMe()
{
    const Alive alive(this);
    const quint64 started = session;
    const QJsonValue answer = co_await api()->get(u"/api/v1/me"_s);
    Me me = Me::fromJson(json_fields::objectOf(answer, QStringLiteral("me")));
    if (alive && session == started)
        replaceState(AuthSignedIn {std::move(me)});
}

// The check keeps a Me that arrives after signing out from signing the user in again.
void AuthController::applyMe(Me me)
{
    if (std::holds_alternative<AuthSignedIn>(state()))
        replaceState(AuthSignedIn {std::move(me)});
}

// The number rises at once but the state changes only at the end. From number 4, signing out makes
// it 5, so an answer requested under 4 is already dropped while the service is being told; the
// final change makes it 6.
QCoro::Task<> AuthController::signOut()
{
    const Alive alive(this);
    // Held for the whole coroutine, because `endServiceSession` receives the client only by
    // reference.
    const std::shared_ptr<ApiClient> client = api();
    // Answers still under way belong to the session being left.
    ++session;
    try {
        co_await endServiceSession(*client);
    } catch (const std::exception &) {
        // The device signs out all the same.
    }
    // Gone with its container, whose keychain may have gone too.
    if (!alive)
        co_return;
    co_await client->store().clear();
    co_await GoogleAuth::instance().signOut();
    if (alive)
        changeSession(AuthSignedOut {});
}

// The client never cures a 401 on the sign-in paths, so an expired access token is cured here,
// the way other calls are: one refresh and one retry, or the service keeps the session alive.
QCoro::Task<> AuthController::endServiceSession(ApiClient &client)
{
    const QString logout = authPath + u"logout"_s;
    bool refused = false;
    try {
        co_await client.post(logout);
    } catch (const ApiException &failure) {
        // Failures other than 401 are not cured by a refresh; they go to `signOut`, which ignores
        // them.
        if (failure.status() != 401)
            throw;
        refused = true;
    }
    // The refresh runs only after a 401. If it brings no session, there is nothing left to end and
    // the method returns normally; a failure of the second post still throws.
    if (refused && co_await client.refreshSession())
        co_await client.post(logout);
}

// Unlike `signOut`, this does not tell the service and changes the state before returning.
void AuthController::sessionLost()
{
    const std::shared_ptr<ApiClient> client = api();
    // Not awaited, since this is no coroutine; a QCoro task starts running as soon as it is
    // called.
    client->store().clear();
    const std::optional<QJsonObject> refusal = client->signedOutElsewhere();
    client->clearSignedOutElsewhere();
    // A repeated call stops here, so the first reason is not replaced by a later one.
    if (std::holds_alternative<AuthSignedOut>(state()))
        return;
    changeSession(refusal ? AuthSignedOut {QStringLiteral("elsewhere"), refusal}
                          : AuthSignedOut {QStringLiteral("signedOut"), std::nullopt});
}
