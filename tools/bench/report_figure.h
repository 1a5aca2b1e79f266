#pragma once
// report.pages.1000 and .4000: a day book of that many rows cut into A4 pages (laid out, measured,
// each page checked, painted at 2.6× and encoded) and written as one PDF, in milliseconds; and how
// many times the thousand rows the four thousand take, which should stay near four.
// report.pages.register.4000: a police register of 4,000 guests in fifteen columns cut into
// landscape A4 pages on the worker, in milliseconds, and .ui_stall, the longest the UI thread
// went without turning meanwhile (a 5 ms timer ticks on it), which should stay a few milliseconds.

#include "figure.h"

QList<FigureLine> measureReportPages(const RunPlan &plan);
