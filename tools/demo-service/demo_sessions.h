#pragma once
// The sessions the demo service has handed out. Tokens are random, kept only in memory, and
// expire like the service's own: the access token carries its expiry as the "exp" claim of a
// JWT-shaped text, which the client reads to refresh in time. A refresh replaces both tokens.

#include <QList>
#include <QString>

#include <chrono>
#include <optional>

struct DemoTokens {
    QString accessToken;
    QString refreshToken;
};

class DemoSessions {
public:
    static constexpr std::chrono::minutes accessLife { 15 };
    static constexpr std::chrono::days refreshLife { 30 };

    DemoTokens open();
    // New tokens for a live refresh token; its old pair is no longer accepted.
    std::optional<DemoTokens> refresh(const QString &refreshToken);
    // Whether an access token was handed out, is not replaced or closed, and has not expired.
    bool accepts(const QString &accessToken) const;
    // Ends the session of an access token, expired or not.
    void close(const QString &accessToken);

private:
    struct Session {
        DemoTokens tokens;
        qint64 accessExpiry = 0;
        qint64 refreshExpiry = 0;
    };

    void dropExpired();

    QList<Session> sessions;
};
