/*
 * Formats counts, amounts and percentages for the report tables, pairing the shown text with the
 * raw number where a cell is made. Missing values become a dash with no number.
 */
#include "rep_cells.h"

#include "core/format/l10n_x.h"
#include "core/format/number_format.h"
#include "features/accounts/accounts_words.h"
#include "features/reports/reports_api/rep_dashboard.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// rep_frame.h has the same dash as noValue; change both together.
const QString none = u"—"_s;

} // namespace

RCell nCell(const Ctx &ctx, qint64 n) { return { L10nX::n(ctx, double(n)), double(n), std::nullopt }; }

RCell amtCell(const Ctx &ctx, std::optional<double> amount)
{
    if (!amount)
        return rt(none);
    return { repAmt(ctx, *amount), *amount, std::nullopt };
}

QString repAmt(const Ctx &ctx, double amount)
{
    // An amount that rounds to no paise shows no sign.
    const bool below = std::round(amount * 100) < 0;
    return (below ? u"−"_s : QString()) + AccWordsX::amt(ctx, amount);
}

QString plainN(const Ctx &ctx, qint64 n)
{
    const QString digits = QString::number(n);
    return L10nX::isBn(ctx) ? bnDigits(digits) : digits;
}

QString pctText(const Ctx &ctx, std::optional<qint64> percent)
{
    // Tests presence, so 0 reads "0%" and not "—".
    return percent ? L10nX::n(ctx, double(*percent)) + u'%' : none;
}

std::optional<qint64> pctOf(qint64 a, qint64 b) { return fillPct(a, b); }

QString nOf(const Ctx &ctx, qint64 a, qint64 b)
{
    const QString first = L10nX::n(ctx, double(a));
    const QString last = L10nX::n(ctx, double(b));
    return tr2(ctx, first + u" of "_s + last, last + u"টির "_s + first + u"টি"_s);
}
