// Opens addresses with QDesktopServices, once the system is known to have a handler for them.

#include "core/platform/url_launcher.h"

#include <QDesktopServices>
#include <QRegularExpression>

#ifdef Q_OS_WIN
#include <QSettings>
#else
#include <QProcess>
#include <qcoro/qcoroprocess.h>
#endif

namespace {

bool isPlainScheme(const QString &scheme)
{
    static const QRegularExpression plain(QStringLiteral("^[a-z][a-z0-9+.-]{0,31}$"));
    return plain.match(scheme).hasMatch();
}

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
        QProcess process;
        process.start(QStringLiteral("xdg-mime"),
                      {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/") + scheme});
        auto coProcess = qCoro(process);
        if (!co_await coProcess.waitForStarted() || !co_await coProcess.waitForFinished(std::chrono::seconds(5)))
            co_return false;
        co_return process.exitCode() == 0 && !process.readAllStandardOutput().trimmed().isEmpty();
#endif
    }

    QCoro::Task<bool> open(QUrl url) override
    {
        if (!url.isValid())
            co_return false;
#ifndef Q_OS_WIN
        // xdg-open starts whether or not a handler exists, so openUrl alone always says opened.
        if (!co_await canOpen(url.scheme()))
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
