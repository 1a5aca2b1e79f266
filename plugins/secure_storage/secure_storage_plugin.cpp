// The system keychain through QtKeychain. The plaintext fallback stays off: where no keychain
// exists, reading gives none and writing fails.

#include "core/platform/secure_storage.h"

#include <qcoro/qcorosignal.h>
#include <qt6keychain/keychain.h>

namespace {

// Each operation builds a keychain job under one service name, sets it up through prepare(),
// starts it and suspends until it finishes. Writing and removing share finish(), which turns the
// job's error into a status; reading awaits on its own because it needs the job's text afterwards.
const QString service = QStringLiteral("Tollora");

template <typename Job>
void prepare(Job &job, const QString &key)
{
    // The jobs are locals in a coroutine frame; a job that deleted itself on finishing would free
    // memory that never came from new.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(key);
}

QCoro::Task<PlatformStatus> finish(QKeychain::Job &job)
{
    job.start();
    co_await qCoro(&job, &QKeychain::Job::finished);
    // A missing entry counts as success, so removing a key that was never stored gives an empty
    // status.
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
        co_return PlatformStatus{job.errorString()};
    co_return PlatformStatus{};
}

class KeychainStorage final : public SecureStorage {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override
    {
        QKeychain::ReadPasswordJob job(service);
        prepare(job, key);
        job.start();
        co_await qCoro(&job, &QKeychain::Job::finished);
        if (job.error() != QKeychain::NoError)
            co_return std::nullopt;
        co_return job.textData();
    }

    QCoro::Task<PlatformStatus> write(QString key, QString value) override
    {
        QKeychain::WritePasswordJob job(service);
        prepare(job, key);
        job.setTextData(value);
        co_return co_await finish(job);
    }

    QCoro::Task<PlatformStatus> remove(QString key) override
    {
        QKeychain::DeletePasswordJob job(service);
        prepare(job, key);
        co_return co_await finish(job);
    }
};

} // namespace

extern "C" Q_DECL_EXPORT void tollora_register_secure_storage(PluginRegistrar *registrar)
{
    registrar->provide(new KeychainStorage);
}
