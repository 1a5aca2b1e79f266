#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// The two tokens a refresh answers: "accessToken" and "refreshToken", both non-empty texts.
struct SessionTokens {
    QString access;
    QString refresh;

    // None when either is missing, empty or not a text.
    static std::optional<SessionTokens> of(const QJsonObject &answer);
};
