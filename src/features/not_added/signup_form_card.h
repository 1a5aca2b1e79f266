#pragma once
// The first step of self sign-up: the hotel, its state, the owner and the WhatsApp number, the
// terms, and the request for the code. Works on the screen's form, which outlives the card.

#include "core/theme/ctx.h"
#include "signup_form.h"

#include <QMap>
#include <QWidget>
#include <qcoro/qcorotask.h>

#include <functional>

class BusyButton;
class CheckRow;
class ErrorField;
class KitLabel;
class ProviderContainer;
class Dropdown;
class QValidator;
class SetupInput;

// No Q_OBJECT: moc cannot read the coroutine headers.
class SignupFormCard final : public QWidget {
public:
    struct Actions {
        // A code was sent.
        std::function<void(const SignupCode &)> onSent;
        std::function<void()> onBack;
    };

    SignupFormCard(ProviderContainer &container, SignupForm &form, const Ctx &ctx, Actions actions,
        QWidget *parent = nullptr);

    // Shown from the first press of the send button on.
    QMap<QString, QString> shownErrors() const;
    bool isSending() const { return sending; }
    // The line under the send button.
    QString proofLine() const;

    // Runs the send button's action.
    void send();

protected:
    bool event(QEvent *event) override;

private:
    QWidget *textField(const QString &key, const QString &label, QString SignupForm::*value, int maxLength,
        QValidator *formatter = nullptr);
    QWidget *stateField();
    QWidget *termsBlock();
    // The session user's name stands in for an empty owner.
    void refillOwner();
    void recheck();
    void showErrors();
    void setAgreed(bool agreed);
    void showProof();
    void setSending(bool sending);
    QCoro::Task<> requestCode();

    ProviderContainer &container;
    SignupForm &form;
    Ctx ctx;
    Actions actions;
    QMap<QString, QString> errors;
    QMap<QString, ErrorField *> fields;
    QMap<QString, SetupInput *> inputs;
    Dropdown *statePick = nullptr;
    BusyButton *sendButton = nullptr;
    KitLabel *proof = nullptr;
    bool tried = false;
    bool sending = false;
};
