#pragma once
// report.pages.5000 and .20000: a day book of that many rows made into the sheet's PDF on A4 as
// Save makes it (laid out and cut into pages on a worker, the pages painted at 2.6× on the page
// threads, the PDF written), in milliseconds (goal: 5,000 rows within 2 s on 8 cores); .ui_stall,
// the longest the UI thread went without turning meanwhile (goal: at most 16 ms); .page_kb, the
// file's kilobytes a page (goal: at most 150); and .20000.ratio, how many times the 5,000 rows
// the 20,000 take (goal: at most 4). A smoke run measures a tenth of the rows.
// report.pages.register.4000: a police register of 4,000 guests in fifteen columns cut into
// landscape A4 pages on the worker, in milliseconds, and .ui_stall, the longest the UI thread
// went without turning meanwhile (a 5 ms timer ticks on it), which should stay a few milliseconds.
// In a smoke run, 400 guests.
// reports.remind.pdf.300: a party's statement of 300 lines made into a dues reminder's PDF on
// standing A4 on the worker, in milliseconds (goal: under 2 s), and .ui_stall, the longest the UI
// thread went without turning meanwhile, so the wait card keeps painting. In a smoke run, 30.

#include "figure.h"

QList<FigureLine> measureReportPages(const RunPlan &plan);
