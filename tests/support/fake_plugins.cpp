/*
 * Implements the native plug-ins in memory: calls that act are logged in public lists, and the
 * results come from public members or fixed values. None of the coroutines awaits anything, so
 * each runs straight through to its result. FakePlatform creates all six and hands them to its
 * registry, keeping plain pointers through which a test sets answers and reads the logs.
 */
#include "fake_plugins.h"

// The answers go out as copies: a member handed to co_return would be moved out of the fake.

QCoro::Task<std::optional<QString>> FakeFileSelector::pickFile(FilePickOptions options)
{
    picks << options;
    co_return std::optional<QString>(answer);
}

QCoro::Task<std::optional<QString>> FakeFileSelector::saveFileName(FileSaveOptions options)
{
    saves << options;
    co_return std::optional<QString>(answer);
}

// The call is logged even when storage is broken. A broken store and an absent key both give no
// value, so a caller cannot tell them apart here.
QCoro::Task<std::optional<QString>> FakeSecureStorage::read(QString key)
{
    calls << QStringLiteral("read ") + key;
    if (broken || !values.contains(key))
        co_return std::nullopt;
    co_return values.value(key);
}

QCoro::Task<PlatformStatus> FakeSecureStorage::write(QString key, QString value)
{
    calls << QStringLiteral("write ") + key;
    if (broken)
        co_return PlatformStatus{QStringLiteral("no keychain")};
    values.insert(key, value);
    co_return PlatformStatus{};
}

// Removing a key that was never stored succeeds like any other removal; a broken store keeps its
// values.
QCoro::Task<PlatformStatus> FakeSecureStorage::remove(QString key)
{
    calls << QStringLiteral("remove ") + key;
    if (broken)
        co_return PlatformStatus{QStringLiteral("no keychain")};
    values.remove(key);
    co_return PlatformStatus{};
}

QCoro::Task<QStringList> FakeThermalPrinter::printers() { co_return QStringList(names); }

QCoro::Task<RawPrintStatus> FakeThermalPrinter::printRaw(QString printer, QByteArray bytes, QString jobName)
{
    jobs << Job{printer, bytes, jobName};
    co_return RawPrintStatus(answer);
}

QCoro::Task<QStringList> FakePrinting::printers() { co_return QStringList{QStringLiteral("Office laser")}; }

QCoro::Task<PrintResult> FakePrinting::printPages(QList<QImage> pages, QPageLayout layout, QString jobName)
{
    jobs << Job{pages, layout, jobName};
    co_return PrintResult{outcome, {}};
}

// The subject is dropped, so tests can check only the text.
QCoro::Task<ShareResult> FakeShare::shareText(QString text, QString)
{
    texts << text;
    co_return ShareResult{ShareOutcome::Copied, {}};
}

QCoro::Task<ShareResult> FakeShare::shareFile(QByteArray bytes, QString fileName, QString mimeType)
{
    files << File{bytes, fileName, mimeType};
    co_return ShareResult{fileOutcome, {}};
}

QCoro::Task<bool> FakeUrlLauncher::canOpen(QString scheme) { co_return schemes.contains(scheme); }

// Does not look at schemes: the URL is logged and the result is opens, even for a scheme canOpen()
// denies.
QCoro::Task<bool> FakeUrlLauncher::open(QUrl url)
{
    opened << url;
    co_return opens;
}

namespace {

template <typename Fake>
Fake *provide(PlatformRegistry &registry)
{
    // The plain pointer is kept because ownership passes to the registry on the next line.
    auto *fake = new Fake;
    registry.provide(QString::fromLatin1(Fake::pluginName), std::unique_ptr<PlatformPlugin>(fake));
    return fake;
}

} // namespace

// The registry is declared before the pointers and so is built first, which these initialisers
// depend on.
FakePlatform::FakePlatform()
    : files(provide<FakeFileSelector>(registry)), secureStorage(provide<FakeSecureStorage>(registry)),
      thermalPrinter(provide<FakeThermalPrinter>(registry)), printing(provide<FakePrinting>(registry)),
      share(provide<FakeShare>(registry)), urlLauncher(provide<FakeUrlLauncher>(registry))
{
}
