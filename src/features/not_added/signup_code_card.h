#pragma once
// The second step of self sign-up: the six-digit code from WhatsApp. The sixth digit (or the
// confirm button) creates the hotel, opens it and puts the new user record into the session,
// after which the router moves into the hotel.

#include "core/theme/ctx.h"
#include "signup_form.h"

#include <QWidget>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class BusyButton;
class ErrorField;
class KitLabel;
class LinkButton;
class ProviderContainer;
class SetupInput;
class Timer;

// No Q_OBJECT: moc cannot read the coroutine headers.
class SignupCodeCard final : public QWidget {
public:
    static constexpr int codeLength = 6;

    struct Actions {
        std::function<void()> onChangeNumber;
        // The code was sent again.
        std::function<void(const SignupCode &)> onResent;
    };

    SignupCodeCard(ProviderContainer &container, const SignupForm &form, SignupCode code, const Ctx &ctx,
        Actions actions, QWidget *parent = nullptr);
    ~SignupCodeCard() override;

    // A new answer (the code was sent again) restarts the countdown.
    void setCode(SignupCode code);

    // "Send again in 0:59", or empty once the code may be sent again.
    QString countdownShown() const;
    QString error() const;
    bool isBusy() const { return busy; }

    // The confirm button's action.
    QCoro::Task<> start();
    QCoro::Task<> sendAgain();

private:
    QWidget *codeField();
    void showCode();
    QWidget *againRow();
    void tick();
    void setError(const QString &error);
    void setBusy(bool busy);

    ProviderContainer &container;
    const SignupForm &form;
    SignupCode code;
    Ctx ctx;
    Actions actions;
    qint64 againAtMs = 0;
    std::unique_ptr<Timer> ticker;
    SetupInput *codeInput = nullptr;
    ErrorField *field = nullptr;
    KitLabel *sentLine = nullptr;
    // Holds the development note while the answer has a code to show.
    QWidget *devNoteSlot = nullptr;
    KitLabel *countdown = nullptr;
    LinkButton *againButton = nullptr;
    BusyButton *startButton = nullptr;
    bool busy = false;
};
