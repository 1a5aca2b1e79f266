/*
 * Words dates, amounts and balances for the printed books and pairs each text with the raw number
 * or date behind it, so a cell carries both. The zero rules sit here too: amount blanks a zero,
 * while amount0 and balance keep it. DateWords remembers the wording of each day for as long as it
 * lives.
 */
#include "report_cells.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "features/accounts/accounts_words.h"

using namespace Qt::StringLiterals;

RCell AccCells::date(const Ctx &ctx, const QDate &day)
{
    return { AccWordsX::tallyDate(ctx, day), std::nullopt, day };
}

// The reference points into the hash, so wording another new day may invalidate it; use or copy it
// before then.
const QString &AccCells::DateWords::text(const QDate &day)
{
    auto found = worded.constFind(day);
    if (found == worded.cend())
        found = worded.insert(day, AccWordsX::tallyDate(ctx, day));
    return *found;
}

RCell AccCells::amount(const Ctx &ctx, double amount)
{
    return amount == 0 ? RCell::t({}) : amount0(ctx, amount);
}

RCell AccCells::amount0(const Ctx &ctx, double amount)
{
    // Negative zero also equals 0, so this stores a plain 0.0 instead of -0.0.
    return { AccWordsX::amt(ctx, amount), amount == 0 ? 0.0 : amount, std::nullopt };
}

RCell AccCells::balance(const Ctx &ctx, double balance)
{
    return { AccWordsX::drcr(ctx, balance), balance == 0 ? 0.0 : balance, std::nullopt };
}

QString AccCells::period(const Ctx &ctx, const QDate &from, const QDate &to)
{
    if (from == to)
        return BookingWordsX::longDate(ctx, from);
    return BookingWordsX::day(ctx, from) + tr2(ctx, u" to "_s, u" থেকে "_s) + BookingWordsX::day(ctx, to);
}

ReportDoc AccCells::doc(const Ctx &ctx, const QString &key, const QString &title, const QString &subtitle)
{
    ReportDoc made;
    made.key = key;
    made.title = title;
    made.subtitle = subtitle;
    made.bn = L10nX::isBn(ctx);
    return made;
}

RCol AccCells::col(const Ctx &ctx, const QString &en, const QString &bn, int weight, bool numeric, double xlsxWidth)
{
    return { .title = tr2(ctx, en, bn), .weight = weight, .numeric = numeric, .xlsxWidth = xlsxWidth };
}
