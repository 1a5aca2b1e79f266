#pragma once
// The bills list's figures: a list of 500 bills on a desktop window built, laid out and painted
// (per run), one screenful scrolled and painted (per step), and the memory a fresh process
// holds with those 500 bills listed.

#include "figure.h"

QList<FigureLine> measureBillsList(const RunPlan &plan);
QList<FigureLine> measureBillsResident500(const RunPlan &plan);
QList<double> billsResident500Inside(const RunPlan &plan);
