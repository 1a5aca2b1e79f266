/*
 * Decides whether animations should be reduced: the environment variable wins, otherwise one run
 * of gsettings answers and its result is kept for the life of the process. askDesktopMotion starts
 * that run without waiting for it. systemReducesMotion collects the answer, starting the run first
 * if that has not happened yet, and blocks while it waits. Both work on the one static record.
 */
#include "reduce_motion.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

#include <memory>
#include <optional>

namespace {

constexpr int answerLimitMs = 1000;
constexpr int endLimitMs = 100;

// GNOME's setting, read once from `gsettings`: a change shows at the next start.
struct DesktopMotion {
    // Turns null when the process is deleted, by gnomeAnimationsOff after reading it or by the
    // application as its parent; the static record outlives both.
    QPointer<QProcess> query;
    // Empty until the query has been read. A failed or late query is stored as false, so it is not
    // asked again.
    std::optional<bool> animationsOff;
};

DesktopMotion &desktopMotion()
{
    static DesktopMotion motion;
    return motion;
}

// Owned by the application, so a question never answered goes with it.
QProcess *startGnomeQuery()
{
    const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (gsettings.isEmpty() || !QCoreApplication::instance())
        return nullptr;
    auto *process = new QProcess(QCoreApplication::instance());
    process->start(gsettings, {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.interface"),
                               QStringLiteral("enable-animations")});
    return process;
}

bool gnomeAnimationsOff(QProcess *query)
{
    if (!query)
        return false;
    const std::unique_ptr<QProcess> process(query);
    // The state is tested first because waitForFinished also returns false for a process that has
    // already ended; without the test, a query that finished early would lose its answer.
    if (process->state() != QProcess::NotRunning && !process->waitForFinished(answerLimitMs)) {
        process->kill();
        process->waitForFinished(endLimitMs);
        return false;
    }
    return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0
        && process->readAllStandardOutput().trimmed() == "false";
}

bool environmentSaysSo() { return qEnvironmentVariable("TOLLORA_REDUCE_MOTION") == QLatin1String("1"); }

} // namespace

void askDesktopMotion()
{
    DesktopMotion &motion = desktopMotion();
    if (!environmentSaysSo() && !motion.animationsOff && !motion.query)
        motion.query = startGnomeQuery();
}

bool systemReducesMotion()
{
    if (environmentSaysSo())
        return true;
    DesktopMotion &motion = desktopMotion();
    if (!motion.animationsOff) {
        askDesktopMotion();
        motion.animationsOff = gnomeAnimationsOff(motion.query);
    }
    return *motion.animationsOff;
}
