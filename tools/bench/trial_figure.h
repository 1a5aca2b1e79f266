#pragma once
// accounts.tb.5000 and .20000: a trial balance naming that many guest ledgers, from its answer in
// hand (the books with its guests, their walk, the rows) to the first screenful of its table
// painted; .open_all: "Open all groups" pressed, every ledger listed and the screenful painted
// again; and the ratio of the two opening figures (near 4 while the cost grows with the ledgers).

#include "figure.h"

QList<FigureLine> measureTrialBalance(const RunPlan &plan);
