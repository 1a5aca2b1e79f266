#pragma once
// memory.rss.board200: the whole program (engine, shell and room board page) signed in on a
// 200-room hotel with its board open, in a fresh bench process per run: the most it held resident
// on the way there (VmHWM), and, as .rest, what it holds once the board has settled (VmRSS).

#include "figure.h"

QList<FigureLine> measureProgramResident(const RunPlan &plan);
QList<double> programResidentInside(const RunPlan &plan);
