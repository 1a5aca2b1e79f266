#include "bill_money.h"

#include "core/format/l10n_x.h"
#include "core/format/number_format.h"

#include <cmath>

QString money2(const Ctx &ctx, double amount)
{
    const qint64 paise = qRound64(amount * 100);
    if (paise % 100 == 0)
        return L10nX::money(ctx, double(paise / 100));
    const qint64 part = std::abs(paise % 100);
    const NumberPattern pattern = L10nX::isBn(ctx) ? NumberPattern::Bn : NumberPattern::EnIn;
    return L10nX::money(ctx, double(paise / 100)) + QLatin1Char('.') + formatNumber(double(part / 10), pattern)
        + formatNumber(double(part % 10), pattern);
}
