#pragma once
// A figure measured inside a fresh bench process ("tollora-bench --inside NAME"), so what one
// figure leaves behind (memory, running views, settings) weighs on no other.

#include "figure.h"

namespace inside_run {
constexpr const char *option = "inside";
} // namespace inside_run

// Each run's value, warm-ups left out, as the fresh process measured them.
QList<double> valuesInside(const QString &name, const RunPlan &plan);
// In the fresh process: measures the named figure and writes each value on a line; the exit code.
int writeValuesInside(const QString &name, const RunPlan &plan);
