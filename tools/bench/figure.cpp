/*
 * Turns measured runs into printed lines. The repeat functions run a whole plan and drop the
 * warm-ups' values, summarise() reduces the rest to a median with its range, and ratioOf()
 * compares two such lines. sizesInTurns() chains these steps for a small and a large size of the
 * same work.
 */
#include "figure.h"

#include <algorithm>
#include <stdexcept>

QString FigureLine::text() const
{
    // Four significant digits: 12.3456 prints as 12.35 and 123456 as 1.235e+05.
    const auto shown = [](double value) { return QString::number(value, 'g', 4); };
    return QStringLiteral("%1 %2 %3 (n=%4, %5–%6)").arg(name, shown(median), unit).arg(runs).arg(shown(lowest), shown(highest));
}

FigureLine summarise(const QString &name, const QString &unit, QList<double> values)
{
    // An empty list has no middle, first or last value to read below.
    if (values.isEmpty())
        throw std::runtime_error("no runs measured for " + name.toStdString());
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    // Ten values give the mean of indexes 4 and 5; nine give index 4 alone.
    const double median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {.name = name, .median = median, .unit = unit, .runs = int(values.size()), .lowest = values.first(),
        .highest = values.last()};
}

FigureLine ratioOf(const QString &name, const FigureLine &over, const FigureLine &under)
{
    // The range sets opposite ends against each other: 20–30 over 4–5 gives 4 to 7.5 times.
    return {.name = name, .median = over.median / under.median, .unit = QStringLiteral("x"), .runs = over.runs,
        .lowest = over.lowest / under.highest, .highest = over.highest / under.lowest};
}

QList<double> repeat(const RunPlan &plan, const std::function<double()> &once)
{
    QList<double> values;
    for (int run = 0; run < plan.total(); ++run) {
        const double value = once();
        if (run >= plan.warmups)
            values << value;
    }
    return values;
}

InTurns repeatInTurns(const RunPlan &plan, const std::function<double()> &first, const std::function<double()> &second)
{
    InTurns values;
    for (int run = 0; run < plan.total(); ++run) {
        const double one = first();
        const double other = second();
        // Both sides drop the same rounds, so values at the same index were measured next to each
        // other.
        if (run >= plan.warmups) {
            values.first << one;
            values.second << other;
        }
    }
    return values;
}

QList<FigureLine> sizesInTurns(const RunPlan &plan, const QString &name, const Sized &few, const Sized &many, const QString &ratioName)
{
    const InTurns values = repeatInTurns(plan, few.measure, many.measure);
    const FigureLine fewLine = summarise(name + QLatin1Char('.') + QString::number(few.size), QStringLiteral("ms"), values.first);
    const FigureLine manyLine = summarise(name + QLatin1Char('.') + QString::number(many.size), QStringLiteral("ms"), values.second);
    return {fewLine, manyLine, ratioOf(ratioName, manyLine, fewLine)};
}
