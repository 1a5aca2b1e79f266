#pragma once
// The sessions the demo service has handed out, each remembering whose it is (a user key of
// DemoUsers). Tokens are random, kept only in memory, and expire like the service's own: the access token carries its
// expiry as the "exp" claim of a JWT-shaped text, which the client reads to refresh in time. A refresh replaces both
// tokens.

#include <QList>
#include <QString>

#include <chrono>
#include <optional>
#include <utility>

struct DemoTokens {
    QString accessToken;
    QString refreshToken;
};

class DemoSessions {
public:
    static constexpr std::chrono::minutes accessLife { 15 };
    static constexpr std::chrono::days refreshLife { 30 };

    DemoTokens open(const QString &user);
    // New tokens for a live refresh token, with the user they belong to; its old pair is no
    // longer accepted.
    std::optional<std::pair<DemoTokens, QString>> refresh(const QString &refreshToken);
    // The user of an access token that was handed out, is not replaced or closed, and has not
    // expired; none for any other token.
    std::optional<QString> userOf(const QString &accessToken) const;
    bool accepts(const QString &accessToken) const { return userOf(accessToken).has_value(); }
    // Ends the session of an access token, expired or not.
    void close(const QString &accessToken);

private:
    struct Session {
        DemoTokens tokens;
        QString user;
        qint64 accessExpiry = 0;
        qint64 refreshExpiry = 0;
    };

    void dropExpired();

    QList<Session> sessions;
};
