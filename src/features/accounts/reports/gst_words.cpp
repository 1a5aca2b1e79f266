/*
 * Makes the GST tab's texts and sums from a month's figures, with no widgets and no state of its
 * own. Short words go through tr2, while sentences whose order or plural differs between the
 * languages branch on the language. Tax and advance sums are added as whole paise and returned
 * that way, so the caller divides by 100 to show them. Several texts fall back to a dash when
 * there is nothing to tell.
 */
#include "gst_words.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/number_format.h"
#include "features/accounts/accounts_words.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace GstWords {

QString plainBills(const Ctx &ctx, qint64 plainBills)
{
    // Zero gets a general sentence without a count. Past it, English needs a singular for 1, while
    // the Bengali sentence is the same for each count.
    if (plainBills == 0)
        return tr2(ctx, u"Bills are plain bills (BILL) without GST, so there is nothing to file."_s,
            u"বিলগুলো জিএসটি ছাড়া সাধারণ বিল (BILL), তাই ফাইল করার কিছু নেই।"_s);
    const QString n = L10nX::n(ctx, double(plainBills));
    if (ctx.language == Language::Bn)
        return u"এই মাসে "_s + n + u"টি সাধারণ বিল (BILL), জিএসটি ছাড়া, তাই ফাইল করার কিছু নেই।"_s;
    return plainBills == 1 ? u"1 plain bill (BILL) this month, without GST, so there is nothing to file."_s
                           : n + u" plain bills (BILL) this month, without GST, so there is nothing to file."_s;
}

// The issued count includes the cancelled bills: 42 issued with 2 cancelled show as 40.
qint64 billsShown(const GstMonth &month) { return month.issued - month.cancelled.size(); }

QString cancelledLine(const Ctx &ctx, const GstMonth &month)
{
    if (month.cancelled.isEmpty())
        return u"—"_s;
    return L10nX::n(ctx, double(month.cancelled.size())) + tr2(ctx, u" cancelled"_s, u"টি বাতিল"_s);
}

namespace {

void addRatesOf(const Ctx &ctx, const QList<SacLine> &lines, QStringList &into)
{
    for (const SacLine &line : lines) {
        const QString rate = L10nX::n(ctx, line.rate) + u"%"_s;
        // Compares the worded rate, so rates that read the same are listed once; lines at 5, 12
        // and 5 add "5%" and "12%". The list is searched rather than kept as a set, to hold the
        // first-seen order.
        if (!into.contains(rate))
            into << rate;
    }
}

} // namespace

QString taxableLine(const Ctx &ctx, const GstMonth &month)
{
    QStringList seen;
    // Both calls fill one list, so a rate found under both B2B and B2C appears once.
    addRatesOf(ctx, month.sacB2b, seen);
    addRatesOf(ctx, month.sacB2c, seen);
    return (seen.isEmpty() ? u"5%"_s : seen.join(u", "_s)) + u" · SAC 996311, 996331"_s;
}

QString rates(const Ctx &ctx, const QList<SacLine> &lines)
{
    QStringList seen;
    addRatesOf(ctx, lines, seen);
    return seen.isEmpty() ? u"—"_s : seen.join(u", "_s);
}

// Each part is turned into paise before adding, which keeps fractions of a rupee out of
// floating-point sums.
qint64 taxPaise(const GstTotals &totals) { return paiseOf(totals.cgst) + paiseOf(totals.sgst); }
qint64 taxPaise(const SacLine &line) { return paiseOf(line.cgst) + paiseOf(line.sgst); }

QString sacLabel(const Ctx &ctx, const QString &sac)
{
    return sac == u"996331"_s ? tr2(ctx, u"Food"_s, u"খাবার"_s) : tr2(ctx, u"Room stays"_s, u"রুমে থাকা"_s);
}

QString billCount(const Ctx &ctx, qint64 count)
{
    const QString n = L10nX::n(ctx, double(count));
    if (ctx.language == Language::Bn)
        return n + u"টি বিল"_s;
    return count == 1 ? u"1 bill"_s : n + u" bills"_s;
}

QString billRange(const Ctx &ctx, const GstMonth &month)
{
    if (!month.first)
        return u"—"_s;
    // Without a last number the first stands at both ends of the range. The count after it is of
    // issued bills, cancelled ones included, unlike the figure on the tile.
    const QString last = month.last.value_or(*month.first);
    const QString n = L10nX::n(ctx, double(month.issued));
    const QString c = L10nX::n(ctx, double(month.cancelled.size()));
    if (ctx.language == Language::Bn)
        return *month.first + u" থেকে "_s + last + u": "_s + n + u"টি বিল, "_s + c + u"টি বাতিল"_s;
    return *month.first + u" to "_s + last + u": "_s + n + u" bills, "_s + c + u" cancelled"_s;
}

QString placeOfSupply(const Ctx &ctx, const GstMonth &month)
{
    // The Bengali name is used only if there is one; otherwise the other name follows the code
    // even in Bengali.
    const bool bn = ctx.language == Language::Bn && !month.stateNameBn.isEmpty();
    return month.state + u"-"_s + (bn ? month.stateNameBn : month.stateName);
}

QString guestState(const Ctx &ctx, const GstBillRow &bill)
{
    if (!bill.guestState)
        return {};
    const bool bn = ctx.language == Language::Bn && !bill.guestStateNameBn.isEmpty();
    return *bill.guestState + u"-"_s + (bn ? bill.guestStateNameBn : bill.guestStateName);
}

QString datesNote(const Ctx &ctx, const GstMonth &month)
{
    const QString name = AccWordsX::monthName(ctx, month.month);
    const QString till = BookingWordsX::day(ctx, month.billsChangeTill);
    const QString r1 = BookingWordsX::day(ctx, month.gstr1Due);
    const QString r3b = BookingWordsX::day(ctx, month.gstr3bDue);
    if (ctx.language == Language::Bn)
        return name + u"-এর বিল "_s + till + u" পর্যন্ত বদলানো যায়"_s + u" · "_s + u"GSTR-1 "_s + r1
            + u"-এর মধ্যে · GSTR-3B "_s + r3b + u"-এর মধ্যে"_s;
    return u"Bills of "_s + name + u" can change till "_s + till + u" · "_s + u"GSTR-1 by "_s + r1 + u" · GSTR-3B by "_s
        + r3b;
}

qint64 advancesPaise(const GstMonth &month)
{
    // Starts from zero, so a month without advances gives 0; 1500.50 and 999.50 give 150050 +
    // 99950 = 250000 paise.
    qint64 sum = 0;
    for (const GstAdvance &advance : month.advances)
        sum += paiseOf(advance.amount);
    return sum;
}

} // namespace GstWords
