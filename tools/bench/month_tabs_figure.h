#pragma once
// accounts.cashbank.10000 and .40000: a year of a busy cash ledger, that many lines in 365 days,
// from its statement in hand to the first screenful of its days painted; .scroll_step: the list
// scrolled a screenful and painted; the ratio of the two (near 4 at most). accounts.gst.1000: a
// month of 1,000 bills to companies from its answer in hand to the first screenful painted.

#include "figure.h"

QList<FigureLine> measureCashBank(const RunPlan &plan);
QList<FigureLine> measureGstMonth(const RunPlan &plan);
