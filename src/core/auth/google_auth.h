#pragma once
// The platform's own Google sign-in, which delivers ID tokens where a platform has one. The
// desktop has none (Google sign-in there runs in the browser), so here it stays idle.

#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

class GoogleAuth : public QObject {
    Q_OBJECT
public:
    static GoogleAuth &instance();

    // Never started on the desktop.
    bool isStarted() const { return false; }
    // Called once by the entry; returns at once.
    QCoro::Task<> start();
    // Signs out of the platform's sign-in when it was started; on the desktop nothing.
    QCoro::Task<> signOut();

Q_SIGNALS:
    // A Google ID token from the platform's sign-in; silent on the desktop.
    void tokens(const QString &idToken);

private:
    GoogleAuth() = default;
};
