/*
 * Measures idle CPU and resident memory on the sign-in screen, in two halves. The measure
 * functions ask valuesInside for a figure by its name and summarise what comes back; the Inside
 * functions bring up a desk, wait until it has settled and take the samples.
 */
#include "sign_in_figures.h"

#include "inside_run.h"
#include "process_use.h"
#include "sign_in_desk.h"
#include "x_display.h"

using namespace std::chrono_literals;

namespace {

constexpr auto idleSpan = 10s;
// These names serve both as the label of the figure and as the key handed to valuesInside.
const QString idleCpu = QStringLiteral("idle.cpu");
const QString idleLoops = QStringLiteral("idle.cpu.loops");
const QString idleLoopsOnDisplay = QStringLiteral("idle.cpu.loops.x11");
const QString resident = QStringLiteral("memory.rss.signin");
const QString percentOfCore = QStringLiteral("%");

QList<double> idleShares(bool reduceMotion, const RunPlan &plan, std::optional<qint64> alsoCounted = std::nullopt)
{
    // One desk serves all the runs, so starting the program and its intro stay out of the samples.
    SignInDesk desk(reduceMotion);
    desk.reach();
    return repeat(plan, [&] { return cpuShareWhileIdle(idleSpan, alsoCounted); });
}

} // namespace

QList<double> idleCpuInside(const RunPlan &plan) { return idleShares(true, plan); }

QList<double> idleLoopsInside(const RunPlan &plan) { return idleShares(false, plan); }

// The X server's process is looked up before the desk is made, and its id goes along with every
// sample.
QList<double> idleLoopsOnDisplayInside(const RunPlan &plan) { return idleShares(false, plan, foundXServerPid()); }

QList<double> residentInside(const RunPlan &plan)
{
    SignInDesk desk(false);
    desk.reach();
    return repeat(plan, residentMiB);
}

QList<FigureLine> measureIdleCpu(const RunPlan &plan)
{
    return {summarise(idleCpu, percentOfCore, valuesInside(idleCpu, plan))};
}

QList<FigureLine> measureIdleLoops(const RunPlan &plan)
{
    return {summarise(idleLoops, percentOfCore, valuesInside(idleLoops, plan))};
}

QList<FigureLine> measureIdleLoopsOnDisplay(const RunPlan &plan)
{
    return {summarise(idleLoopsOnDisplay, percentOfCore, valuesInside(idleLoopsOnDisplay, plan))};
}

QList<FigureLine> measureResident(const RunPlan &plan)
{
    // One run and no warm-up per request, so the outer repeat alone decides how many values are
    // taken, and constFirst reads the single value asked for.
    const RunPlan once {.warmups = 0, .runs = 1};
    return {summarise(resident, QStringLiteral("MiB"), repeat(plan, [&] { return valuesInside(resident, once).constFirst(); }))};
}
