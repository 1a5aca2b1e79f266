#pragma once
// The bills page's figures: a list of 500 bills on a desktop window built, laid out and painted
// (per run), one screenful scrolled and painted (per step); the Dues tab of 300 guests built and
// painted, and a bill changed at another desk shown on it; and the memory a fresh process holds
// with those 500 bills listed.

#include "figure.h"

QList<FigureLine> measureBillsList(const RunPlan &plan);
QList<FigureLine> measureBillsResident500(const RunPlan &plan);
QList<double> billsResident500Inside(const RunPlan &plan);
