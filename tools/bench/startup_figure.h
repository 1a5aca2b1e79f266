#pragma once
// startup.first_frame: from starting `tollora` to the first painted frame of its splash, beside
// the same for a minimal Qt Widgets program with one label, and the ratio of the two.

#include "figure.h"

QList<FigureLine> measureStartup(const RunPlan &plan);
