#include "token_store.h"

#include "core/platform/secure_storage.h"

namespace {

QString refreshKeyText() { return QString::fromLatin1(TokenStore::refreshKey); }

} // namespace

TokenStore::TokenStore(SecureStorage *storage) : storage(storage), unkept(std::make_shared<Unkept>()) {}

// The access token changes before the first wait, so a request sent meanwhile already carries
// it; after the wait only the shared record is touched.
QCoro::Task<> TokenStore::save(QString accessToken, QString refreshToken)
{
    access = std::move(accessToken);
    const std::shared_ptr<Unkept> memory = unkept;
    memory->refresh = refreshToken;
    const quint64 change = ++memory->changes;
    if (!storage || memory->refused)
        co_return;
    const PlatformStatus written = co_await storage->write(refreshKeyText(), std::move(refreshToken));
    // Each try can put the desktop's keyring prompt up again: one refusal holds for the run.
    if (!written.ok())
        memory->refused = true;
    // Kept, and nothing newer came meanwhile: the keychain holds the latest.
    else if (memory->changes == change)
        memory->refresh.reset();
}

QCoro::Task<std::optional<QString>> TokenStore::readRefresh()
{
    if (unkept->refresh)
        co_return unkept->refresh;
    if (!storage || unkept->refused)
        co_return std::nullopt;
    co_return co_await storage->read(refreshKeyText());
}

QCoro::Task<> TokenStore::clear()
{
    access.reset();
    unkept->refresh.reset();
    ++unkept->changes;
    if (storage && !unkept->refused)
        co_await storage->remove(refreshKeyText());
}
