#pragma once
// The program on its sign-in screen, in this process (engine_desk.h): the keychain holds no
// session, so the splash leads to the sign-in screen, and the fake service offers the test
// sign-in.

#include "engine_desk.h"
#include "fake_service.h"

#include <optional>

class SignInDesk {
public:
    // Motion as the desktop asks, or reduced.
    explicit SignInDesk(bool reduceMotion);

    // Waits until the sign-in screen is shown and its intro has ended; throws when it is not.
    void reach();

private:
    bool signInShown() const;

    FakeService service;
    std::optional<EngineDesk> desk;
};
