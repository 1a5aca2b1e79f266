#include "process_use.h"

#include "wait.h"

#include <QElapsedTimer>
#include <QFile>

#include <stdexcept>

#include <time.h>

std::chrono::nanoseconds processCpuTime()
{
    timespec used {};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used) != 0)
        throw std::runtime_error("the process CPU clock cannot be read");
    return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

namespace {

// A "<field>:    123456 kB" line of /proc/self/status, in MiB.
double statusMiB(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        throw std::runtime_error("/proc/self/status cannot be read");
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (!line.startsWith(field + ':'))
            continue;
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() >= 2)
            return parts[1].toDouble() / 1024;
    }
    throw std::runtime_error("no " + field.toStdString() + " in /proc/self/status");
}

} // namespace

double residentMiB() { return statusMiB("VmRSS"); }

double peakResidentMiB() { return statusMiB("VmHWM"); }

double cpuShareWhileIdle(std::chrono::milliseconds span)
{
    const std::chrono::nanoseconds before = processCpuTime();
    QElapsedTimer wall;
    wall.start();
    runFor(span);
    const auto used = processCpuTime() - before;
    return 100.0 * double(used.count()) / double(wall.nsecsElapsed());
}
