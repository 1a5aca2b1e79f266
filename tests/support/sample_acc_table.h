#pragma once
// A ledger statement as the account table kit draws it: a head row, `entries` entries (every
// seventh cancelled and struck, every third tappable), and the total row, in the context's words.

#include "features/accounts/acc_widgets/table_card.h"

#include <functional>

struct Ctx;

QList<TCol> sampleAccColumns();
// `tapped` hears the entry's number when a tappable row is tapped.
QList<TRow> sampleAccRows(const Ctx &ctx, int entries, std::function<void(int)> tapped = {});
