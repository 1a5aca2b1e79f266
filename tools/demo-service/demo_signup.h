#pragma once
// Self sign-up of a new hotel by a signed-in user. The service sends the code on WhatsApp; the
// demo sends nothing and shows the code in the answer as "devCode" instead. A code belongs to
// one user and one mobile number, lasts ten minutes, ends with a right try, and ends after five
// wrong ones. A new code for the same number replaces the old one.

#include "fake_service.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <chrono>
#include <optional>

class DemoUsers;

class DemoSignup {
public:
    static constexpr std::chrono::minutes codeLife { 10 };
    static constexpr int wrongTriesAllowed = 5;
    static constexpr int secondsBeforeAgain = 30;

    explicit DemoSignup(DemoUsers &users)
        : users(users)
    { }

    // POST "/api/v1/signup/code" {"mobile"}: {"sentTo", "again", "devCode"}.
    FakeAnswer sendCode(const QString &user, const QJsonObject &body);
    // POST "/api/v1/signup" with the hotel, its owner, the mobile and the code: the hotel is made
    // for the user, and the answer is {"me", "hotelId"}.
    FakeAnswer signUp(const QString &user, const QJsonObject &body);

private:
    struct Code {
        QString digits;
        qint64 expiry = 0;
        int wrongTries = 0;
    };

    // None when the code is right; else the refusal. A right code is used up.
    std::optional<FakeAnswer> refusalOfCode(const QString &key, const QString &digits);

    DemoUsers &users;
    // By user and mobile number.
    QHash<QString, Code> codes;
};
