#pragma once
// The page at "/not-added", for a signed-in user who belongs to no hotel: start a new hotel by
// self sign-up, or learn how a staff member gets added and check again. Four steps in one card;
// the router leaves the page by itself once the user has a hotel.

#include "core/auth/me.h"
#include "core/theme/ctx.h"
#include "signup_form.h"

#include <QWidget>
#include <qcoro/qcorotask.h>

#include <optional>

class ProviderContainer;
class QVBoxLayout;
class Router;
class StaffStep;
class HelpMenuButton;
class SignupCodeCard;
class SignupFormCard;

enum class NotAddedStep { choose, staff, form, code };

// No Q_OBJECT: moc cannot read the coroutine headers.
class NotAddedScreen final : public QWidget {
public:
    static constexpr int formWidth = 640;
    static constexpr int stepWidth = 520;
    static constexpr qreal bandHeight = 320;
    static constexpr qreal bandCurve = 70;

    NotAddedScreen(ProviderContainer &container, Router &router, QWidget *parent = nullptr);

    NotAddedStep step() const { return current; }
    const SignupForm &form() const { return signup; }
    bool isChecking() const { return checking; }
    // The card of the step shown, while it is that step.
    SignupFormCard *formCard() const { return formStep; }
    SignupCodeCard *codeCard() const { return codeStep; }
    // The column's widest.
    int columnWidth() const;

    // "Check again": reloads the user; the router moves on when the new Me has hotels.
    QCoro::Task<> checkAgain();

protected:
    bool event(QEvent *event) override;

private:
    const Ctx &ctx() const { return Ctx::of(this); }
    const AppUser *user() const;
    void showStep(NotAddedStep step);
    QWidget *stepBody();
    QWidget *headerRow();
    void setChecking(bool checking);
    QCoro::Task<> sendGmail();

    ProviderContainer &container;
    SignupForm signup;
    std::optional<SignupCode> code;
    std::optional<Me> me;
    NotAddedStep current = NotAddedStep::choose;
    // The language the shown step was worded in: a page is built before it joins the window.
    std::optional<Language> wordedIn;
    bool checking = false;
    QWidget *column = nullptr;
    QVBoxLayout *cardSlot = nullptr;
    QWidget *card = nullptr;
    HelpMenuButton *help = nullptr;
    StaffStep *staff = nullptr;
    SignupFormCard *formStep = nullptr;
    SignupCodeCard *codeStep = nullptr;
};
