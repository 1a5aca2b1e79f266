#pragma once
// dashboard.chart.730: the dashboard's bar chart of two years of nights (730 bars) painted whole
// on a desktop-wide card, in milliseconds, as every paint after the first copies its drawn
// bars; `.redraw`, the paint after a pick, which draws the two picked bars again; `.new_bars`,
// the paint after a changed answer, which draws every bar again; `.tap`, one click on a
// bar found and picked, in microseconds, small because the bar is found by its place;
// dashboard.build, a dashboard on an answer in hand built, laid out and painted at 1280, in
// milliseconds; dashboard.live_tick.widgets, the widgets a live tick bringing the same answer
// makes (none).

#include "figure.h"

QList<FigureLine> measureDashboardChart(const RunPlan &plan);
