#pragma once
// accounts.daybook.merge.5000 and .10000: that many day-book entries in pages of 50 merged into
// what the day book shows, in milliseconds, and their ratio (near 2 while the merge grows with
// the entries alone). accounts.daybook.10000.build: the desk table of 10,000 merged entries set
// in a desktop page's scroll view to the end of its first screenful painted;
// accounts.daybook.10000.scroll_step: one screenful scrolled and painted;
// accounts.daybook.10000.detailed: "Detailed" turned on to the end of its screenful painted, and
// .detailed.boxes the entry boxes it made (only those in view). memory.rss.daybook5000 and
// memory.rss.daybook10000: a fresh bench process's resident memory with that table shown.

#include "figure.h"

QList<FigureLine> measureDayBookTable(const RunPlan &plan);
QList<FigureLine> measureDayBookResident5000(const RunPlan &plan);
QList<double> dayBookResident5000Inside(const RunPlan &plan);
QList<FigureLine> measureDayBookResident10000(const RunPlan &plan);
QList<double> dayBookResident10000Inside(const RunPlan &plan);
