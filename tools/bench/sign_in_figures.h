#pragma once
// The figures taken on the sign-in screen, each in a fresh bench process:
// - idle.cpu: the share of one core used over 10 s with reduced motion on (nothing moves);
// - idle.cpu.loops: the same while the looping brand animations run;
// - idle.cpu.loops.x11: idle.cpu.loops in a shown window on the X display, the X server's CPU
//   counted with the program's;
// - memory.rss.signin: resident memory on the screen.

#include "figure.h"

QList<double> idleCpuInside(const RunPlan &plan);
QList<double> idleLoopsInside(const RunPlan &plan);
QList<double> idleLoopsOnDisplayInside(const RunPlan &plan);
QList<double> residentInside(const RunPlan &plan);

QList<FigureLine> measureIdleCpu(const RunPlan &plan);
QList<FigureLine> measureIdleLoops(const RunPlan &plan);
QList<FigureLine> measureIdleLoopsOnDisplay(const RunPlan &plan);
// Each run in a process of its own: memory is what a fresh start holds.
QList<FigureLine> measureResident(const RunPlan &plan);
