#pragma once
// A figure of the benchmark: its name, and a measurement that prints one line or a few.

#include <QList>
#include <QString>

#include <functional>

// How often a figure is measured: warm-up runs first, left out of the figure.
struct RunPlan {
    int warmups = 1;
    int runs = 10;
    // Only proving the figure works: a figure that takes long may measure less.
    bool quick = false;

    // One run of each figure, only to prove that it still works.
    static RunPlan smoke() { return {.warmups = 0, .runs = 1, .quick = true}; }
    int total() const { return warmups + runs; }
};

// One printed line: "<name> <median> <unit> (n=<runs>, <lowest>–<highest>)".
struct FigureLine {
    QString name;
    double median = 0;
    QString unit;
    int runs = 0;
    double lowest = 0;
    double highest = 0;

    QString text() const;
};

// The median of the values, with their range, as a line.
FigureLine summarise(const QString &name, const QString &unit, QList<double> values);
// How many times `over` is `under`, by their medians; the range is the widest their runs allow.
FigureLine ratioOf(const QString &name, const FigureLine &over, const FigureLine &under);
// Measures `plan.total()` times; the values of the runs after the warm-ups.
QList<double> repeat(const RunPlan &plan, const std::function<double()> &once);

// Two measurements taken in turns, so a busy moment of the machine weighs on both alike.
struct InTurns {
    QList<double> first;
    QList<double> second;
};
InTurns repeatInTurns(const RunPlan &plan, const std::function<double()> &first, const std::function<double()> &second);

// One size of a figure's work and its measurement, in milliseconds.
struct Sized {
    int size;
    std::function<double()> measure;
};
// `name.<few>` and `name.<many>` taken in turns, then `ratioName`: how many times the few the many take.
QList<FigureLine> sizesInTurns(const RunPlan &plan, const QString &name, const Sized &few, const Sized &many, const QString &ratioName);

struct Figure {
    QString name;
    std::function<QList<FigureLine>(const RunPlan &)> measure;
    // Only figures that run inside a fresh bench process have this: it measures there and
    // returns each run's value, warm-ups left out.
    std::function<QList<double>(const RunPlan &)> measureInside = {};
    // Measured in a shown window on the X display DISPLAY names (its fresh process runs on xcb);
    // left out where there is none.
    bool onDisplay = false;
};

// Every figure, in the order they run.
const QList<Figure> &allFigures();
