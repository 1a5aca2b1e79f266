#pragma once
// The room board's figures: boards of 500 and 1,000 rooms on a desktop window taking a new
// filter, laid out again and painted (per run), a 500-room board opened to its first frame, and
// the CPU share of a 200-room board left open with motion on and its live chip pulsing.

#include "figure.h"

QList<FigureLine> measureBoardLayout(const RunPlan &plan);
// A 500-room board page built on an answer, its floors laid out and its first frame painted.
QList<FigureLine> measureBoardOpen(const RunPlan &plan);
QList<FigureLine> measureBoardIdle(const RunPlan &plan);
QList<double> boardIdleInside(const RunPlan &plan);
// idle.cpu.board in a shown window on the X display, the X server's CPU counted with the program's.
QList<FigureLine> measureBoardIdleOnDisplay(const RunPlan &plan);
QList<double> boardIdleOnDisplayInside(const RunPlan &plan);
