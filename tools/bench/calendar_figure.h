#pragma once
// calendar.month_step: the calendar's month view of a 200-room hotel on a desktop window, one
// press of "next month" to the new month's first frame: its answer read from its JSON, the
// month's days built and laid out and the page painted, in milliseconds.

#include "figure.h"

QList<FigureLine> measureCalendarMonthStep(const RunPlan &plan);
