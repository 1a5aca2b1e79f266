#pragma once
// The room board's figures: laying out and painting boards of 500 and 1,000 rooms on a desktop
// window (one relayout and one full paint per run).

#include "figure.h"

QList<FigureLine> measureBoardLayout(const RunPlan &plan);
