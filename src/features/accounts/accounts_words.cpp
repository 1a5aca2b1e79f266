#include "accounts_words.h"

#include "core/format/date_format.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/format/number_format.h"

#include <QStringBuilder>

using namespace Qt::StringLiterals;

namespace {

const QString minus = u"−"_s;
const QString none = u"—"_s;

QString signOf(double amount) { return amount < 0 ? minus : QString(); }

QString digitsFor(const Ctx &ctx, QString text) { return L10nX::isBn(ctx) ? bnDigits(std::move(text)) : text; }

QDateTime noonOf(const QDate &day) { return QDateTime(day, QTime(12, 0)); }

} // namespace

namespace AccWordsX {

QString lang(const Ctx &ctx) { return L10nX::isBn(ctx) ? u"bn"_s : u"en"_s; }

QString amt(const Ctx &ctx, double amount)
{
    return formatAmount(std::abs(amount), L10nX::isBn(ctx) ? NumberPattern::Bn : NumberPattern::EnIn);
}

QString rupees2(const Ctx &ctx, double amount)
{
    const qint64 paise = qAbs(roundedUnits(amount, 2));
    const QString whole = signOf(amount) % L10nX::money(ctx, double(paise / 100));
    if (paise % 100 == 0)
        return whole;
    return whole % u'.' % digitsFor(ctx, QString::number(paise % 100).rightJustified(2, u'0'));
}

QString rupees(const Ctx &ctx, double amount)
{
    return signOf(amount) % L10nX::money(ctx, double(qAbs(roundedUnits(amount, 0))));
}

QString drcr(const Ctx &ctx, double balance)
{
    if (balance == 0)
        return amt(ctx, 0);
    return amt(ctx, balance) % (balance > 0 ? u" Dr"_s : u" Cr"_s);
}

QString tallyDate(const Ctx &ctx, const QDate &day)
{
    if (L10nX::isBn(ctx))
        return bnDigits(formatDatePattern(Language::Bn, noonOf(day), u"d MMM yy"_s));
    return formatDatePattern(Language::En, noonOf(day), u"dd-MMM-yy"_s);
}

QString tallyDay(const Ctx &ctx, const QDate &day)
{
    return tallyDate(ctx, day) % u", " % formatDatePattern(ctx.language, noonOf(day), u"EEEE"_s);
}

QString hm(const Ctx &ctx, const QDateTime &moment)
{
    return digitsFor(ctx, formatDateSkeleton(ctx.language, moment, u"jm"_s));
}

QString monthName(const Ctx &ctx, const QDate &date)
{
    return digitsFor(ctx, formatDatePattern(ctx.language, noonOf(date), u"MMMM y"_s));
}

QString vNo(const Ctx &ctx, const QString &type, const QString &number)
{
    if (type == u"sales")
        return number;
    bool whole = false;
    const qlonglong value = number.toLongLong(&whole);
    return whole ? L10nX::n(ctx, double(value)) : number;
}

QString vType(const Ctx &ctx, const QString &type, bool reversal)
{
    struct Word {
        QString code, en, bn;
    };
    static const Word words[] = {
        { u"sales"_s, u"Sales"_s, u"সেলস"_s },
        { u"receipt"_s, u"Receipt"_s, u"রিসিপ্ট"_s },
        { u"payment"_s, u"Payment"_s, u"পেমেন্ট"_s },
        { u"contra"_s, u"Contra"_s, u"কন্ট্রা"_s },
        { u"journal"_s, u"Journal"_s, u"জার্নাল"_s },
    };
    QString word = type;
    for (const Word &known : words) {
        if (known.code == type)
            word = tr2(ctx, known.en, known.bn);
    }
    return reversal ? word % tr2(ctx, u" Cancel"_s, u" বাতিল"_s) : word;
}

QString modeWord(const Ctx &ctx, const QString &mode) { return mode.isEmpty() ? none : paymentLabel(ctx, mode); }

QString entryReason(const Ctx &ctx, const QString &reason, const QString &note)
{
    struct Reason {
        QString code, en, bn;
    };
    static const Reason reasons[] = {
        { u"wrong"_s, u"Typed wrong"_s, u"ভুল লেখা হয়েছিল"_s },
        { u"twice"_s, u"Entered twice"_s, u"দুবার লেখা হয়েছিল"_s },
        { u"bill"_s, u"The paper bill says so"_s, u"কাগজের বিলে তাই আছে"_s },
        { u"asked"_s, u"The guest asked"_s, u"অতিথি চাইলেন"_s },
        { u"guest"_s, u"Guest name, address or GSTIN"_s, u"অতিথির নাম, ঠিকানা বা GSTIN"_s },
        { u"moved"_s, u"Moved to a new head"_s, u"নতুন ঘরে সরানো"_s },
    };
    for (const Reason &known : reasons) {
        if (known.code == reason)
            return tr2(ctx, known.en, known.bn);
    }
    return note.isEmpty() ? tr2(ctx, u"Other"_s, u"অন্য কারণ"_s) : note;
}

} // namespace AccWordsX

QDate monthStart(const QDate &date) { return QDate(date.year(), date.month(), 1); }

QDate fyStart(const QDate &date) { return QDate(date.month() < 4 ? date.year() - 1 : date.year(), 4, 1); }
