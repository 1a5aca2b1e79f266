#pragma once
// The profit and loss as cards: Tally's two sides (the trading part carrying the gross profit or
// loss down to the profit and loss part, each part closed by the larger of its two sides) or one
// card from top to bottom in plain words. Section heads and the two parts' totals are added in
// paise; the gross and net profit are the service's.

#include "features/accounts/books/books.h"
#include "features/accounts/books/reports.h"
#include "pl_card.h"

#include <QList>

struct Ctx;

// The costs card ("pl-dr") and the income card ("pl-cr").
QList<PlCard> profitLossSides(const Ctx &ctx, const AccBooks &books, const ProfitLoss &answer, const PlTaps &taps);
// The one card "pl-plain".
PlCard profitLossPlain(const Ctx &ctx, const AccBooks &books, const ProfitLoss &answer, const PlTaps &taps);
// The result box's words.
QString profitLossSummary(const Ctx &ctx, const ProfitLoss &answer);
