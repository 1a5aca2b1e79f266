#pragma once
// accounts.statement.5000 and .20000: a year's statement of that many lines, from its answer to
// the first screenful of its table painted, in milliseconds, their ratio (the lines are worded
// only when drawn, so near 1 and at most about 4), and accounts.statement.5000.scroll_step: one
// screenful scrolled and painted. accounts.opening.500: one digit typed in one box of a 500-row
// opening balances list, re-totalled and painted; it stops when a box was made again.

#include "figure.h"

QList<FigureLine> measureStatement(const RunPlan &plan);
QList<FigureLine> measureOpening(const RunPlan &plan);
