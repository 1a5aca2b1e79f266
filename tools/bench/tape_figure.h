#pragma once
// The calendar's rooms tape: 200 rooms over a 60-night answer holding 1,000 bookings, on a
// desktop window. Laid out once, then painted a screenful per scroll step; scrolling must not lay
// the tape out again.

#include "figure.h"

QList<FigureLine> measureTape(const RunPlan &plan);
