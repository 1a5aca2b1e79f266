#pragma once
// accounts.sort.500: the panel that sorts a month's "Something else" expenses, over 500 of them
// from 40 payees. .open: from the call to its first screenful painted, the payees grouped and
// the first group ticked; .tick: one expense ticked or unticked by a press to its screenful
// painted again. Both in milliseconds, in a desktop window, the service's answers at hand.

#include "figure.h"

QList<FigureLine> measureSortSomethingElse(const RunPlan &plan);
