#pragma once
// state.rebuild.1000: 1,000 watched providers depend on one source; the source changes once and
// every provider builds again at the end of the turn. Microseconds from the change to the last
// watcher told.

#include "figure.h"

QList<FigureLine> measureStateRebuild(const RunPlan &plan);
