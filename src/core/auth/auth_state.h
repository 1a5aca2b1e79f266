#pragma once
// Who is signed in on this device. States are replaced, never changed in place.

#include "me.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <variant>

// The session has not been restored yet.
struct AuthUnknown {
    bool operator==(const AuthUnknown &) const = default;
};

struct AuthSignedIn {
    Me me;
    bool operator==(const AuthSignedIn &) const = default;
};

struct AuthSignedOut {
    // None, "network" (unreachable while restoring), "signedOut" (ended while in use) or
    // "elsewhere" (signed in on another device).
    std::optional<QString> reason;
    // With "elsewhere" only: the service's refusal body.
    std::optional<QJsonObject> details;
    bool operator==(const AuthSignedOut &) const = default;
};

using AuthState = std::variant<AuthUnknown, AuthSignedIn, AuthSignedOut>;

// The signed-in user, or nullptr; it points into `state`, so keep the state, not a temporary.
inline const Me *signedInMe(const AuthState &state)
{
    const auto *signedIn = std::get_if<AuthSignedIn>(&state);
    return signedIn ? &signedIn->me : nullptr;
}
