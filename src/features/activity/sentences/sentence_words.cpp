/*
 * Words the short phrases about rooms, rate units and missing AC that several families of
 * sentences share, each in the reader's language through tr2.
 */
#include "sentence_words.h"

#include "core/format/l10n_x.h"
#include "core/format/room_numbers.h"

#include <QStringBuilder>

using namespace Qt::StringLiterals;

QString roomWords(const Ctx &ctx, const QStringList &numbers)
{
    if (numbers.size() == 1)
        return tr2(ctx, u"room "_s, u"রুম "_s) % numbers.first();
    return L10nX::rooms(ctx, int(numbers.size())) % u" (" % roomRanges(numbers) % u")";
}

QString rateUnit(const Ctx &ctx, bool perDay)
{
    return perDay ? tr2(ctx, u"per 24 hours"_s, u"প্রতি ২৪ ঘণ্টা"_s) : tr2(ctx, u"a night"_s, u"প্রতি রাত"_s);
}

// The leading space lets callers join it straight onto a type's name.
QString withoutAc(const Ctx &ctx) { return tr2(ctx, u" without AC"_s, u" এসি ছাড়া"_s); }
