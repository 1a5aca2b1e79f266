#include "reduce_motion.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

bool gnomeAnimationsOff()
{
    const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (gsettings.isEmpty())
        return false;
    QProcess process;
    process.start(gsettings, {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.interface"),
                              QStringLiteral("enable-animations")});
    if (!process.waitForFinished(1000)) {
        process.kill();
        process.waitForFinished(100);
        return false;
    }
    return process.exitCode() == 0 && process.readAllStandardOutput().trimmed() == "false";
}

} // namespace

bool systemReducesMotion()
{
    if (qEnvironmentVariable("TOLLORA_REDUCE_MOTION") == QLatin1String("1"))
        return true;
    // The desktop setting is read once; a change shows at the next start.
    static const bool desktopSaysSo = gnomeAnimationsOff();
    return desktopSaysSo;
}
