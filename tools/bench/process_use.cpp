/*
 * Reads CPU time from the process clock or /proc and resident memory from /proc, which ties it to
 * Linux. A source that cannot be read throws, so a caller does not take a failure for zero use.
 * The idle share is worked out from two CPU readings around a stretch of the event loop, divided
 * by the time that really passed.
 */
#include "process_use.h"

#include "wait.h"

#include <QElapsedTimer>
#include <QFile>

#include <stdexcept>

#include <time.h>
#include <unistd.h>

std::chrono::nanoseconds processCpuTime()
{
    timespec used {};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used) != 0)
        throw std::runtime_error("the process CPU clock cannot be read");
    return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

std::chrono::nanoseconds processCpuTime(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        throw std::runtime_error("/proc/" + std::to_string(pid) + "/stat cannot be read");
    // "pid (name) state ppid …": the name may hold spaces, so fields are counted after its ")";
    // utime and stime are the 14th and 15th fields, the 12th and 13th after the name.
    const QByteArray line = stat.readAll();
    // The last ")" is sought because the name may hold one itself. simplified() drops the space
    // after it, which puts the state at index 0 and the two times at 11 and 12.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 1).simplified().split(' ');
    if (fields.size() < 13)
        throw std::runtime_error("/proc/" + std::to_string(pid) + "/stat has no CPU times");
    const qint64 ticks = fields[11].toLongLong() + fields[12].toLongLong();
    // Multiplying first keeps the parts of a second: at 100 ticks a second, 250 ticks are
    // 2,500,000,000 ns.
    return std::chrono::nanoseconds(ticks * 1'000'000'000 / sysconf(_SC_CLK_TCK));
}

namespace {

// A "<field>:    123456 kB" line of /proc/<process>/status, in MiB.
double statusMiB(const QByteArray &field, const QString &process = QStringLiteral("self"))
{
    QFile status(QStringLiteral("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        throw std::runtime_error("/proc/" + process.toStdString() + "/status cannot be read");
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        // The colon makes the whole field name match, not just the start of a longer one.
        if (!line.startsWith(field + ':'))
            continue;
        // Tabs and runs of spaces become single spaces, so the number is the second part: 81920 kB
        // gives 80 MiB.
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() >= 2)
            return parts[1].toDouble() / 1024;
    }
    throw std::runtime_error("no " + field.toStdString() + " in /proc/" + process.toStdString() + "/status");
}

} // namespace

double residentMiB() { return statusMiB("VmRSS"); }

double peakResidentMiB() { return statusMiB("VmHWM"); }

double residentMiBOf(qint64 pid) { return statusMiB("VmRSS", QString::number(pid)); }

double cpuShareWhileIdle(std::chrono::milliseconds span, std::optional<qint64> alsoCounted)
{
    const auto usedNow = [&] { return processCpuTime() + (alsoCounted ? processCpuTime(*alsoCounted) : std::chrono::nanoseconds()); };
    const std::chrono::nanoseconds before = usedNow();
    QElapsedTimer wall;
    wall.start();
    runFor(span);
    const auto used = usedNow() - before;
    // Divided by the measured time, not by span, as the loop may run over. 50 ms of CPU in one
    // second gives 5; several busy threads can pass 100.
    return 100.0 * double(used.count()) / double(wall.nsecsElapsed());
}
