#pragma once
// The room board's figures: boards of 500 and 1,000 rooms on a desktop window taking a new
// filter, laid out again and painted (per run), and the memory a 200-room board holds.

#include "figure.h"

QList<FigureLine> measureBoardLayout(const RunPlan &plan);
// The resident memory of a fresh bench process with a 200-room board open.
QList<FigureLine> measureBoardResident(const RunPlan &plan);
QList<double> boardResidentInside(const RunPlan &plan);
