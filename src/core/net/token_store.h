#pragma once

#include <qcoro/qcorotask.h>

#include <QString>

#include <memory>
#include <optional>

class SecureStorage;

// The session's tokens: the access token in memory only, the refresh token in the system
// keychain, read from there for every refresh. Keychain failures never reach the caller: a
// refresh token the keychain could not keep is held in memory for the running session, so only
// a restart needs a new sign-in, and a keychain that refused once is not asked again that run.
class TokenStore {
public:
    static constexpr const char *refreshKey = "tollora_refresh";

    // Without a keychain (nullptr) reading gives only what this session holds.
    explicit TokenStore(SecureStorage *storage);

    const std::optional<QString> &accessToken() const { return access; }

    QCoro::Task<> save(QString accessToken, QString refreshToken);
    QCoro::Task<std::optional<QString>> readRefresh();
    QCoro::Task<> clear();

private:
    // Shared with the writes under way, which may finish after the store is gone.
    struct Unkept {
        // The latest refresh token, until the keychain has kept it.
        std::optional<QString> refresh;
        quint64 changes = 0;
        // The keychain refused a write: the session keeps to memory.
        bool refused = false;
    };

    SecureStorage *storage;
    std::optional<QString> access;
    std::shared_ptr<Unkept> unkept;
};
