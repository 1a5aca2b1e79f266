#pragma once
// Which sign-in roads the service offers.

#include <QJsonValue>

struct SignInOptions {
    // The test sign-in may be offered.
    bool dev = false;
    // Google sign-in is configured on the service.
    bool google = false;

    // The answer of GET "/api/v1/auth/options"; throws std::invalid_argument unless it is an object.
    static SignInOptions fromJson(const QJsonValue &answer);

    bool operator==(const SignInOptions &) const = default;
};
