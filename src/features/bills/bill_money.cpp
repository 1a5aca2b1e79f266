/*
 * Works in whole paise, so an amount is rounded once, before it is split into rupees and a
 * fraction.
 */
#include "bill_money.h"

#include "core/format/l10n_x.h"
#include "core/format/number_format.h"

#include <algorithm>
#include <cmath>

QString money2(const Ctx &ctx, double amount)
{
    const qint64 paise = paiseOf(amount);
    if (paise % 100 == 0)
        return L10nX::money(ctx, double(paise / 100));
    const qint64 magnitude = std::abs(paise);
    QString text = L10nX::money(ctx, double(magnitude / 100));
    // After the rupee sign, so -0.50 keeps its minus although its rupees are 0.
    if (paise < 0)
        text.insert(1, u'-');
    // Padded to two digits, so 5 paise give .05 and not .5.
    const QString fraction = QString::number(magnitude % 100).rightJustified(2, u'0');
    return text + u'.' + (L10nX::isBn(ctx) ? bnDigits(fraction) : fraction);
}

// The larger of the two, not their sum: a due of -50 with a give-back of 20 gives 50.
double giveBackOf(double due, double giveBack) { return std::max(giveBack, -due); }
