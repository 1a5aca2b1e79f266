#pragma once
// The session: restored at start from the stored refresh token, entered by the four sign-in
// roads, kept current, ended by signing out or when the API client cannot cure a 401.

#include "auth_state.h"
#include "core/async/shared_operation.h"
#include "core/state/notifier.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <memory>

class ApiClient;
class TokenStore;

// Every new state is told, an unchanged Me included, so the open hotel follows every Me.
// Every sign-in fails with ApiException, with OpenElsewhere when the account is open on another
// device, and leaves the state as it was then. An answer that arrives after the session changed
// meanwhile (signed out, lost, another sign-in) is dropped: its tokens are not kept.
class AuthController : public Notifier<AuthState> {
public:
    // Runs once, by itself, right after the first build.
    QCoro::Task<> restore();

    QCoro::Task<> signInWithIdToken(QString idToken);
    // The browser flow, then the code exchange; a call while one runs joins it.
    QCoro::Task<> signInWithBrowser();
    QCoro::Task<> devSignIn(QString email, QString name);
    // Moves the account to this device; a second 409 reaches the caller as ApiException.
    QCoro::Task<> confirmElsewhere(QString ticket);

    // Signed in with the service's current Me, whatever the state was.
    QCoro::Task<> reloadMe();
    // Only while signed in.
    void applyMe(Me me);
    // The device signs out even when the service cannot be told.
    QCoro::Task<> signOut();
    // The API client could not cure a 401. Ends the session once however often it is called.
    void sessionLost();

protected:
    AuthState build(Ref &ref) override;

private:
    struct Done { };

    std::shared_ptr<ApiClient> api() const;
    TokenStore &tokens() const;
    // A new session (or none): answers begun before it are dropped.
    void changeSession(AuthState next);
    QCoro::Task<> signIn(QString path, QJsonObject body);
    QCoro::Task<> accept(QJsonValue answer, quint64 session);
    QCoro::Task<Done> runBrowserSignIn();
    QCoro::Task<> endServiceSession(ApiClient &client);

    quint64 session = 0;
    bool restoreScheduled = false;
    SingleFlight<Done> browserSignIn;
};

extern const NotifierProvider<AuthController> authProvider;
