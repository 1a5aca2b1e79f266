#pragma once

#include <qcoro/qcorotask.h>

#include <QString>

#include <optional>

class SecureStorage;

// The session's tokens: the access token in memory only, the refresh token in the system
// keychain, read from there for every refresh. Keychain failures never reach the caller.
class TokenStore {
public:
    static constexpr const char *refreshKey = "tollora_refresh";

    // Without a keychain (nullptr) reading gives none and writes are dropped.
    explicit TokenStore(SecureStorage *storage);

    const std::optional<QString> &accessToken() const { return access; }

    QCoro::Task<> save(QString accessToken, QString refreshToken);
    QCoro::Task<std::optional<QString>> readRefresh();
    QCoro::Task<> clear();

private:
    SecureStorage *storage;
    std::optional<QString> access;
};
