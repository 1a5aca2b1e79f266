/*
 * Times how long a program takes from being started to reporting its first frame, with the app set
 * beside a minimal program as the yardstick. Each run starts a fresh child process from the
 * bench's own directory and stops the clock when a whole line has come from its standard output.
 * Both public functions differ only in the figure's name and the Qt platform, and share one path
 * that runs the two programs by turns and divides the first by the second.
 */
#include "startup_figure.h"

#include "first_frame_probe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>
#include <stdexcept>

namespace {

constexpr int startLimitMs = 30000;
constexpr int endLimitMs = 10000;

QString besideBench(const QString &program) { return QCoreApplication::applicationDirPath() + QLatin1Char('/') + program; }

// The environment of a child drawing on the Qt platform `platform` ("offscreen", "xcb").
QProcessEnvironment onPlatform(const QString &platform)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    return environment;
}

// Milliseconds from starting `program` to the probe's line on its standard output.
double msToFirstFrame(const QString &program, const QProcessEnvironment &environment)
{
    QProcess child;
    // The environment is set before start(), as a running child keeps the one it was given.
    child.setProcessEnvironment(environment);
    child.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    child.start(program, {QString::fromLatin1(FirstFrameProbe::flag)});
    // Output can arrive in pieces, so the loop goes on until a full line is there. The limit holds
    // for each wait, not for their sum; a child that cannot start or that ends early also makes
    // the wait fail, and so throws.
    while (!child.canReadLine()) {
        if (!child.waitForReadyRead(startLimitMs))
            throw std::runtime_error(program.toStdString() + " drew no first frame: " + child.errorString().toStdString());
    }
    // Read before the line is checked, so neither the comparison nor the child's ending is
    // counted.
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    if (child.readLine().trimmed() != FirstFrameProbe::line)
        throw std::runtime_error(program.toStdString() + " wrote something other than its first frame");
    // The time is already taken, so a child that will not end is killed without failing the run.
    if (!child.waitForFinished(endLimitMs))
        child.kill();
    return ms;
}

// `name`, `name.minimal` and `name.ratio`: the program and the yardstick on `platform`.
QList<FigureLine> measurePair(const RunPlan &plan, const QString &name, const QString &platform)
{
    const QProcessEnvironment environment = onPlatform(platform);
    const QString program = besideBench(QStringLiteral("tollora"));
    const QString minimal = besideBench(QStringLiteral("minimal-label"));
    const InTurns values = repeatInTurns(plan, [&] { return msToFirstFrame(program, environment); },
        [&] { return msToFirstFrame(minimal, environment); });
    const FigureLine first = summarise(name, QStringLiteral("ms"), values.first);
    const FigureLine base = summarise(name + QStringLiteral(".minimal"), QStringLiteral("ms"), values.second);
    return {first, base, ratioOf(name + QStringLiteral(".ratio"), first, base)};
}

} // namespace

QList<FigureLine> measureStartup(const RunPlan &plan)
{
    return measurePair(plan, QStringLiteral("startup.first_frame"), QStringLiteral("offscreen"));
}

QList<FigureLine> measureStartupX11(const RunPlan &plan)
{
    // An empty DISPLAY counts as none; the caller then gets an empty list and the reason goes to
    // standard error.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "startup.first_frame.x11 left out: no X display (DISPLAY is not set)\n");
        return {};
    }
    return measurePair(plan, QStringLiteral("startup.first_frame.x11"), QStringLiteral("xcb"));
}
