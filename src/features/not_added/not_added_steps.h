#pragma once
// The bodies of the not-added screen's first two steps: the two ways on, and how a staff member
// gets added.

#include "core/theme/ctx.h"

#include <QWidget>

#include <functional>

class AppUser;
class OutlineButton;

// The welcome's first name: the first word of the trimmed name, else the e-mail address.
QString firstNameOf(const AppUser *user);

struct ChooseActions {
    std::function<void()> startMine;
    std::function<void()> iWork;
    std::function<void()> bookDemo;
    std::function<void()> logOut;
};

// Without a user (briefly, while signing out) the welcome ends after "Welcome, ".
QWidget *chooseStep(const Ctx &ctx, const AppUser *user, ChooseActions actions);

struct StaffActions {
    std::function<void()> back;
    // None disables "Send my Gmail".
    std::function<void()> sendGmail;
    std::function<void()> checkAgain;
    std::function<void()> otherAccount;
};

class StaffStep final : public QWidget {
public:
    StaffStep(const Ctx &ctx, const AppUser *user, StaffActions actions, QWidget *parent = nullptr);

    // While checking, "Check again" shows a small spinner instead of its label and is disabled.
    void setChecking(bool checking);
    bool isChecking() const;

private:
    OutlineButton *checkButton;
};
