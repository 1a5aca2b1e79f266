/*
 * Runs one figure in a child process of the same program and reads its values back over standard
 * output. valuesInside is the parent's half: it starts the child, waits and parses.
 * writeValuesInside is the child's half, and tells of failure through standard error and the exit
 * code. Both rest on the same format of one number a line, so a change to one half needs the
 * other.
 */
#include "inside_run.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>
#include <stdexcept>

namespace {

// The longest figure measured inside runs 10 s a run, after some 10 s to reach its screen.
constexpr int limitPerRunMs = 20000;
constexpr int reachMs = 60000;

const Figure &figureNamed(const QString &name)
{
    for (const Figure &figure : allFigures())
        if (figure.name == name && figure.measureInside)
            return figure;
    throw std::runtime_error(name.toStdString() + " is not measured inside a process of its own");
}

} // namespace

QList<double> valuesInside(const QString &name, const RunPlan &plan, int perRun)
{
    QStringList arguments {QStringLiteral("--") + QString::fromLatin1(inside_run::option), name, QStringLiteral("--warmups"),
        QString::number(plan.warmups), QStringLiteral("--runs"), QString::number(plan.runs)};
    // The platform given on the command line wins over the offscreen one the bench sets.
    if (figureNamed(name).onDisplay)
        arguments << QStringLiteral("-platform") << QStringLiteral("xcb");
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), arguments);
    // The allowance grows with the plan: a total of 6 gives 60000 + 6 × 20000 = 180000 ms. A child
    // that could not start also comes back as false.
    const bool ended = child.waitForFinished(reachMs + limitPerRunMs * plan.total());
    if (!ended)
        child.kill();
    if (!ended || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        throw std::runtime_error(name.toStdString() + " failed: " + child.readAllStandardError().trimmed().toStdString());
    QList<double> values;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        // Text that is no number, such as the empty piece after the last newline, is passed over.
        bool ok = false;
        const double value = line.toDouble(&ok);
        if (ok)
            values << value;
    }
    // Five runs at two values a run must give exactly 10.
    if (values.size() != plan.runs * perRun)
        throw std::runtime_error(name.toStdString() + " gave " + std::to_string(values.size()) + " values");
    return values;
}

int writeValuesInside(const QString &name, const RunPlan &plan)
{
    try {
        // 17 significant digits bring a double back unchanged through text.
        for (const double value : figureNamed(name).measureInside(plan))
            std::printf("%.17g\n", value);
        return 0;
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
}
