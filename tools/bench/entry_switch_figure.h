#pragma once
// accounts.entry.switch: the program signed in on a fake service with the day book of 200 entries
// of one day open at 1280 px and its first entry in the drawer beside it; an arrow key held (auto
// repeat every 20 ms) walks the cursor through all 200 lines, down and then back up. Per walk:
// .reads, the entries the drawer asked the service for (a read of the entry shown again, as the
// live tick does, is no switch and left out); .read_gap, the shortest time between two
// of those asks as they reach the service (the drawer's 150 ms step, less a few ms of the
// loopback's jitter, while it keeps to one read a step); .shown, the longest time from an ask
// reaching the service to that entry drawn in the drawer.

#include "figure.h"

QList<FigureLine> measureEntrySwitch(const RunPlan &plan);
