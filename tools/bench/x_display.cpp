/*
 * Finds the process id of the X server behind DISPLAY by taking the display number from the
 * variable and reading the server's lock file. A failure on the way gives no value, which the
 * second function turns into an exception.
 */
#include "x_display.h"

#include <QFile>
#include <QRegularExpression>

#include <stdexcept>

std::optional<qint64> xServerPid()
{
    // ":55", ":55.0" or "unix:55"; a display on another host is not measured.
    static const QRegularExpression local(QStringLiteral("^(?:unix)?:(\\d+)(?:\\.\\d+)?$"));
    const QRegularExpressionMatch display = local.match(qEnvironmentVariable("DISPLAY"));
    if (!display.hasMatch())
        return std::nullopt;
    // Only the display number is used: ":55.0" leads to /tmp/.X55-lock.
    QFile lock(QStringLiteral("/tmp/.X%1-lock").arg(display.captured(1)));
    if (!lock.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    const qint64 pid = lock.readAll().trimmed().toLongLong(&ok);
    // A lock file can outlive its server, so the process must also be present under /proc.
    if (!ok || pid <= 0 || !QFile::exists(QStringLiteral("/proc/%1/stat").arg(pid)))
        return std::nullopt;
    return pid;
}

qint64 foundXServerPid()
{
    const std::optional<qint64> pid = xServerPid();
    if (!pid)
        throw std::runtime_error("the X server of DISPLAY was not found");
    return *pid;
}
