#pragma once
// The program on its sign-in screen, in this process: the engine as the runner starts it, in a
// 1280 × 720 window, with the keychain and the browser faked (the keychain holds no session, so
// the splash leads to the sign-in screen) and a fake service on 127.0.0.1 offering the test
// sign-in. Nothing reaches a real service or the user's keychain.

#include "app/engine.h"
#include "fake_service.h"

#include <QWidget>

class SignInDesk {
public:
    // Motion as the desktop asks, or reduced.
    explicit SignInDesk(bool reduceMotion);
    SignInDesk(const SignInDesk &) = delete;
    SignInDesk &operator=(const SignInDesk &) = delete;

    // Waits until the sign-in screen is shown and its intro has ended; throws when it is not.
    void reach();

private:
    bool signInShown() const;

    FakeService service;
    std::unique_ptr<Engine> engine;
    // Ended before the engine; it takes the application's view with it.
    std::unique_ptr<QWidget> window;
};
