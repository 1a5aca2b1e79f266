#pragma once
// memory.rss.board200: the whole program (engine, shell and room board page) signed in on a
// 200-room hotel with its board open, in a fresh bench process per run: the most it held resident
// on the way there (VmHWM), and, as .rest, what it holds once the board has settled (VmRSS).

// memory.rss.program.board200 and memory.rss.program.bills: the real program (`tollora`) started
// on the demo service with the bench's big hotel (200 rooms, 2,000 bookings and their bills), its
// keychain holding a session (program_hooks.cpp), the room board or the bills page clicked in the
// side bar once the shell shows: what it holds resident (VmRSS) once the page has settled, in a
// fresh program each run (goals: the board under 80 MiB, the bills page under 90 MiB).

#include "figure.h"

QList<FigureLine> measureProgramResident(const RunPlan &plan);
QList<double> programResidentInside(const RunPlan &plan);

QList<FigureLine> measureProgramOnBoard(const RunPlan &plan);
QList<FigureLine> measureProgramOnBills(const RunPlan &plan);
