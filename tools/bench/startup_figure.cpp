#include "startup_figure.h"

#include "first_frame_probe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <stdexcept>

namespace {

constexpr int startLimitMs = 30000;
constexpr int endLimitMs = 10000;

QString besideBench(const QString &program) { return QCoreApplication::applicationDirPath() + QLatin1Char('/') + program; }

// Milliseconds from starting `program` to the probe's line on its standard output.
double msToFirstFrame(const QString &program)
{
    QProcess child;
    child.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    child.start(program, {QString::fromLatin1(FirstFrameProbe::flag)});
    while (!child.canReadLine()) {
        if (!child.waitForReadyRead(startLimitMs))
            throw std::runtime_error(program.toStdString() + " drew no first frame: " + child.errorString().toStdString());
    }
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    if (child.readLine().trimmed() != FirstFrameProbe::line)
        throw std::runtime_error(program.toStdString() + " wrote something other than its first frame");
    if (!child.waitForFinished(endLimitMs))
        child.kill();
    return ms;
}

} // namespace

QList<FigureLine> measureStartup(const RunPlan &plan)
{
    const QString program = besideBench(QStringLiteral("tollora"));
    const QString minimal = besideBench(QStringLiteral("minimal-label"));
    // Taken in turns, so a busy moment of the machine weighs on both alike.
    QList<double> minimalValues;
    const QList<double> programValues = repeat(plan, [&] {
        const double programMs = msToFirstFrame(program);
        minimalValues << msToFirstFrame(minimal);
        return programMs;
    });
    minimalValues = minimalValues.mid(plan.warmups);
    const FigureLine first = summarise(QStringLiteral("startup.first_frame"), QStringLiteral("ms"), programValues);
    const FigureLine base = summarise(QStringLiteral("startup.first_frame.minimal"), QStringLiteral("ms"), minimalValues);
    return {first, base, ratioOf(QStringLiteral("startup.first_frame.ratio"), first, base)};
}
