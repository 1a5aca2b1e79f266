#include "token_store.h"

#include "core/platform/secure_storage.h"

namespace {

QString refreshKeyText() { return QString::fromLatin1(TokenStore::refreshKey); }

} // namespace

TokenStore::TokenStore(SecureStorage *storage) : storage(storage) {}

// The access token changes before the first wait, so a request sent meanwhile already
// carries it; nothing of `this` is touched after a wait.
QCoro::Task<> TokenStore::save(QString accessToken, QString refreshToken)
{
    access = std::move(accessToken);
    if (storage)
        co_await storage->write(refreshKeyText(), std::move(refreshToken));
}

QCoro::Task<std::optional<QString>> TokenStore::readRefresh()
{
    if (!storage)
        co_return std::nullopt;
    co_return co_await storage->read(refreshKeyText());
}

QCoro::Task<> TokenStore::clear()
{
    access.reset();
    if (storage)
        co_await storage->remove(refreshKeyText());
}
