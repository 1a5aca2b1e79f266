/*
 * Picks the English or Bangla words for bill counts, paper codes, reason codes and months by the
 * language of the context. Each function works from its arguments alone and keeps no state. The
 * two reason functions share helpers for "wrong" and for codes they don't know, so both word those
 * cases alike.
 */
#include "bill_words.h"

#include "core/format/date_format.h"
#include "core/format/l10n_x.h"

using namespace Qt::StringLiterals;

namespace {

QString noteOrOther(const Ctx &ctx, const QString &note)
{
    // An empty note falls back to "Other", so a reason is never left blank.
    return note.isEmpty() ? tr2(ctx, u"Other"_s, u"অন্য কারণ"_s) : note;
}

QString wrongRows(const Ctx &ctx)
{
    return tr2(ctx, u"Wrong amount or rows"_s, u"টাকা বা লাইন ভুল"_s);
}

} // namespace

QString billCount(const Ctx &ctx, qint64 count)
{
    const QString n = L10nX::n(ctx, double(count));
    // Exactly 1 takes the singular and 0 the plural; Bangla has one form for all counts.
    return tr2(ctx, count == 1 ? u"1 bill"_s : n + u" bills"_s, n + u"টি বিল"_s);
}

QString paperName(const Ctx &ctx, const QString &code)
{
    if (code == u"a4")
        return u"A4"_s;
    if (code == u"a5")
        return u"A5"_s;
    if (code == u"letter")
        return tr2(ctx, u"Letter"_s, u"লেটার"_s);
    if (code == u"r80")
        return tr2(ctx, u"3-inch roll"_s, u"৩ ইঞ্চি রোল"_s);
    if (code == u"r58")
        return tr2(ctx, u"2-inch roll"_s, u"২ ইঞ্চি রোল"_s);
    return tr2(ctx, u"Your size"_s, u"নিজের মাপ"_s);
}

QString billEditReason(const Ctx &ctx, const QString &code, const QString &note)
{
    QString label;
    if (code == u"wrong")
        label = wrongRows(ctx);
    else if (code == u"guest")
        label = tr2(ctx, u"Guest name, address or GSTIN"_s, u"অতিথির নাম, ঠিকানা বা GSTIN"_s);
    else if (code == u"asked")
        label = tr2(ctx, u"The guest asked"_s, u"অতিথি চাইলেন"_s);
    else
        return noteOrOther(ctx, note);
    // "asked" with the note "new name" gives "The guest asked (new name)".
    return note.isEmpty() ? label : label + u" ("_s + note + u')';
}

QString billCancelReason(const Ctx &ctx, const QString &code, const QString &note)
{
    if (code == u"wrong")
        return wrongRows(ctx);
    if (code == u"guest")
        return tr2(ctx, u"Wrong guest name or GSTIN"_s, u"অতিথির নাম বা GSTIN ভুল"_s);
    if (code == u"twice")
        return tr2(ctx, u"Made twice"_s, u"দুবার তৈরি হয়েছে"_s);
    return noteOrOther(ctx, note);
}

QString billMonth(const Ctx &ctx, const QDate &date)
{
    // The formatter takes a date with a time; noon keeps clear of midnight, which a clock change
    // can skip.
    return formatDatePattern(ctx.language, QDateTime(date, QTime(12, 0)), u"MMMM"_s);
}

QString wholeBillNumber(const QString &number)
{
    QString whole;
    for (const QChar letter : number) {
        whole += letter;
        // The joiner has no width: "A/12-3" looks the same but is two characters longer, so the
        // result is for showing, not for comparing or looking up.
        if (letter == u'/' || letter == u'-')
            whole += QChar(0x2060);
    }
    return whole;
}
