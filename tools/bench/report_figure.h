#pragma once
// report.pages.1000 and .4000: a day book of that many rows cut into A4 pages (laid out, measured,
// each page checked, painted at 2.6× and encoded) and written as one PDF, in milliseconds; and how
// many times the thousand rows the four thousand take, which should stay near four.

#include "figure.h"

QList<FigureLine> measureReportPages(const RunPlan &plan);
