#pragma once
// palette.ledger_items.5000 and .20000: the command palette's items for that many ledgers (over
// 200 groups, each with a mobile) built by accountsLedgerItems, in milliseconds, with their ratio.
// palette.refilter.ledgers.5000 and .20000: the palette open with those items as its late ones and
// the query matching every ledger; one key typed (or taken back), in milliseconds from the key
// to the list shown again, with their ratio. Both ratios stay near 4 while the work grows with
// the ledgers alone.

#include "figure.h"

QList<FigureLine> measureLedgerPalette(const RunPlan &plan);
