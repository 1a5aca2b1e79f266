#pragma once
// The balance sheet as two cards: where the money came from (liabilities and capital) and what
// the hotel has (assets), each group a block headed by its total, added in paise; the side totals
// are the service's.

#include "features/accounts/books/books.h"
#include "features/accounts/books/reports.h"
#include "pl_card.h"

#include <QList>

struct Ctx;

// The liabilities card ("bs-l") and the assets card ("bs-a"); on phones plain titles and no
// Tally line under the heads.
QList<PlCard> balanceSheetCards(
    const Ctx &ctx, const AccBooks &books, const BalanceSheet &answer, bool phone, const PlTaps &taps);
QString balanceSheetSummary(const Ctx &ctx, const BalanceSheet &answer);
