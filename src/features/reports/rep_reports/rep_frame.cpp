/*
 * Holds the small pieces the report tables share: cells for fill and optional amounts, common
 * wording, column makers and the exact money sum. Builders call these so that their tables read
 * alike.
 */
#include "rep_frame.h"

#include "core/format/l10n_x.h"
#include "features/reports/rep_table/rep_cells.h"

#include <cmath>

using namespace Qt::StringLiterals;

RCell fillCell(const Ctx &ctx, std::optional<qint64> pct)
{
    // A fill of 0 is a real figure and keeps its number; only none goes without one.
    return { pctText(ctx, pct), pct ? std::optional<double>(double(*pct)) : std::nullopt, std::nullopt };
}

RCell amtOrNone(const Ctx &ctx, double amount) { return amount == 0 ? rt(noValue) : amtCell(ctx, amount); }

QString timesText(const Ctx &ctx, qint64 times)
{
    if (times == 1)
        return tr2(ctx, u"1 time"_s, u"১ বার"_s);
    return L10nX::n(ctx, double(times)) + tr2(ctx, u" times"_s, u" বার"_s);
}

QString grandTotal(const Ctx &ctx) { return tr2(ctx, u"Grand Total"_s, u"সর্বমোট"_s); }

RepCol fixedCol(const QString &title, qreal width, bool numeric, Ph ph, qreal sheetWidth)
{
    return { .title = title, .width = width, .flex = 0, .numeric = numeric, .ph = ph, .sheetWidth = sheetWidth };
}

// Width and the numeric flag stay at RepCol's defaults.
RepCol flexCol(const QString &title, int flex, Ph ph, qreal sheetWidth)
{
    return { .title = title, .flex = flex, .ph = ph, .sheetWidth = sheetWidth };
}

// Rounding each amount matters: 0.29 * 100 falls just below 29 in a double, and cutting it off
// would lose a paisa. Negative amounts round the same way, so adding x and then -x gives 0.
void PaiseSum::add(double amount) { paise_ += std::llround(amount * 100); }
