// Opens addresses with QDesktopServices, once the system is known to have a handler for them.

#include "core/platform/url_launcher.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QScopedPointer>

#ifdef Q_OS_WIN
#include <QSettings>
#else
#include <QProcess>
#include <qcoro/qcorosignal.h>
#endif

namespace {

bool isPlainScheme(const QString &scheme)
{
    static const QRegularExpression plain(QStringLiteral("^[a-z][a-z0-9+.-]{0,31}$"));
    return plain.match(scheme).hasMatch();
}

#ifndef Q_OS_WIN
// Tells once that a process has ended: it finished, or it could not start (and so never finishes).
// QProcess's own state signals are private and cannot be awaited safely.
class ProcessEnd final : public QObject {
    Q_OBJECT
public:
    explicit ProcessEnd(QProcess *process)
    {
        connect(process, &QProcess::finished, this, &ProcessEnd::came);
        connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                Q_EMIT came();
        });
    }

Q_SIGNALS:
    void came();
};

// Whether `process` has ended by itself within `limit`. A program that cannot start ends at once,
// with an error (waiting for "started" would wait out the whole limit for a program not there).
QCoro::Task<bool> endsWithin(QProcess *process, std::chrono::milliseconds limit)
{
    if (process->state() != QProcess::NotRunning) {
        ProcessEnd end(process);
        auto ended = qCoro(&end, &ProcessEnd::came, limit);
        if (!co_await ended)
            co_return false;
    }
    co_return process->state() == QProcess::NotRunning && process->error() == QProcess::UnknownError
        && process->exitStatus() == QProcess::NormalExit;
}
#endif

class DesktopUrlLauncher final : public UrlLauncher {
public:
    QCoro::Task<bool> canOpen(QString scheme) override
    {
        if (!isPlainScheme(scheme))
            co_return false;
#ifdef Q_OS_WIN
        const QSettings key(QStringLiteral("HKEY_CLASSES_ROOT\\") + scheme, QSettings::NativeFormat);
        co_return key.contains(QStringLiteral("URL Protocol"));
#else
        // Gone on a later turn, never while it is still telling of its end.
        const QScopedPointer<QProcess, QScopedPointerDeleteLater> process(new QProcess);
        process->start(QStringLiteral("xdg-mime"),
                       {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/") + scheme});
        auto ending = endsWithin(process.data(), std::chrono::seconds(5));
        if (!co_await ending)
            co_return false;
        co_return process->exitCode() == 0 && !process->readAllStandardOutput().trimmed().isEmpty();
#endif
    }

    QCoro::Task<bool> open(QUrl url) override
    {
        if (!url.isValid())
            co_return false;
#ifndef Q_OS_WIN
        // xdg-open starts whether or not a handler exists, so openUrl alone always says opened.
        auto handled = canOpen(url.scheme());
        if (!co_await handled)
            co_return false;
#endif
        co_return QDesktopServices::openUrl(url);
    }
};

} // namespace

extern "C" Q_DECL_EXPORT void tollora_register_url_launcher(PluginRegistrar *registrar)
{
    registrar->provide(new DesktopUrlLauncher);
}

#ifndef Q_OS_WIN
#include "url_launcher_plugin.moc"
#endif
