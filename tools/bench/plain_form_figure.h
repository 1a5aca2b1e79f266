#pragma once
// accounts.plainform.5000 and .10000: what an everyday entry's form works out on each keystroke
// over books of that many ledgers (the ledger lists, the sides and lines, the narration), in
// milliseconds, with their ratio, which stays near 2 while the work grows with the ledgers alone.

#include "figure.h"

QList<FigureLine> measurePlainForm(const RunPlan &plan);
