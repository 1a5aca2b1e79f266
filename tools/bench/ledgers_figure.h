#pragma once
// accounts.ledgers.5000 and .20000: the chart of accounts of that many ledgers (24 in 25 of them
// guests) from the books in hand to the first screenful of its four sections painted on a desktop
// window: the group walk worked out, the rows built, laid out and painted; their ratio.
// accounts.ledgers.5000.letter and .20000.letter: one typed letter filtered again over the same
// walk, laid out and painted; their ratio.

#include "figure.h"

QList<FigureLine> measureLedgerTree(const RunPlan &plan);
