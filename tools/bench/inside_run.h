#pragma once
// A figure measured inside a fresh bench process ("tollora-bench --inside NAME"), so what one
// figure leaves behind (memory, running views, settings) weighs on no other.

#include "figure.h"

namespace inside_run {
constexpr const char *option = "inside";
} // namespace inside_run

// Each run's values, warm-ups left out, as the fresh process measured them: `perRun` values a run.
QList<double> valuesInside(const QString &name, const RunPlan &plan, int perRun = 1);
// In the fresh process: measures the named figure and writes each value on a line; the exit code.
int writeValuesInside(const QString &name, const RunPlan &plan);
