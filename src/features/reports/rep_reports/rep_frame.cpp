#include "rep_frame.h"

#include "core/format/l10n_x.h"
#include "features/reports/rep_table/rep_cells.h"

#include <cmath>

using namespace Qt::StringLiterals;

RCell fillCell(const Ctx &ctx, std::optional<qint64> pct)
{
    return { pctText(ctx, pct), pct ? std::optional<double>(double(*pct)) : std::nullopt, std::nullopt };
}

QString grandTotal(const Ctx &ctx) { return tr2(ctx, u"Grand Total"_s, u"সর্বমোট"_s); }

RepCol fixedCol(const QString &title, qreal width, bool numeric, Ph ph, qreal sheetWidth)
{
    return { .title = title, .width = width, .flex = 0, .numeric = numeric, .ph = ph, .sheetWidth = sheetWidth };
}

RepCol flexCol(const QString &title, int flex, Ph ph, qreal sheetWidth)
{
    return { .title = title, .flex = flex, .ph = ph, .sheetWidth = sheetWidth };
}

void PaiseSum::add(double amount) { paise_ += std::llround(amount * 100); }
