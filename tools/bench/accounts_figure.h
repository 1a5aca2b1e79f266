#pragma once
// accounts.words.particulars.10000 and .40000: the Particulars lines, the day-book column and the
// amount words of that many entries of every kind, in milliseconds, and their ratio (near 4 while
// the cost grows with the entries alone). accounts.table.5000 and .20000: a statement's table card
// of that many rows set on a report page to the end of its first screenful painted, their ratio,
// and accounts.table.5000.scroll_step: one screenful scrolled and painted.

#include "figure.h"

QList<FigureLine> measureAccountWords(const RunPlan &plan);
QList<FigureLine> measureAccountTable(const RunPlan &plan);
