#pragma once
// One Gmail works on one device at a time: the dialog that asks before a sign-in moves the
// account here ("device-ask"), and the one that tells a device its account moved away
// ("device-out"). A plain header: it carries QCoro tasks.

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <qcoro/qcorotask.h>

class OpenElsewhere;
class ProviderContainer;
class QWidget;
struct Ctx;

// True only when the user chose "Sign in here"; Cancel and dismissing give false.
QCoro::Task<bool> askSignInHere(
    ProviderContainer &container, QWidget *context, OpenElsewhere elsewhere, QString deviceName);
// Completes when the dialog closes. `details`: the service's refusal body ("name", "device",
// "at", "platform"; any may be missing).
QCoro::Task<> showSignedOutHere(ProviderContainer &container, QWidget *context, QJsonObject details);

// The clock time alone for a moment of today, else the month and day before it.
QString signedOutClock(const Ctx &ctx, const QDateTime &time);
