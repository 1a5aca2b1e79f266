/*
 * Turns the values of the books and their vouchers into the text that account views show, and
 * decides which day-book side an entry takes and which ledgers lie under a group. The small
 * formatters choose the number pattern, digits and words by the context's language, and the larger
 * ones combine them. particulars hands a voucher to one of the line builders, which find ledger
 * names through the books and join them with fixed words. LedgersUnder holds its own books and
 * filters their ledgers as it is walked. Apart from constant word tables, nothing is kept between
 * calls.
 */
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

// Callers pass the amount before rounding, so a small negative keeps its minus even when the
// figure beside it rounds to 0. Zero itself has no sign.
QString signOf(double amount) { return amount < 0 ? minus : QString(); }

QString digitsFor(const Ctx &ctx, QString text) { return L10nX::isBn(ctx) ? bnDigits(std::move(text)) : text; }

} // namespace

namespace AccWordsX {

QString lang(const Ctx &ctx) { return L10nX::isBn(ctx) ? u"bn"_s : u"en"_s; }

QString amt(const Ctx &ctx, double amount)
{
    // The sign is dropped because drcr tells the side in words; a caller that shows this text
    // alone has to show the sign itself.
    return formatAmount(std::abs(amount), L10nX::isBn(ctx) ? NumberPattern::Bn : NumberPattern::EnIn);
}

QString rupees2(const Ctx &ctx, double amount)
{
    // Rupees and paise are both cut from one rounded count of paise: 1234.5 is 123450 paise,
    // giving 1234 and 50. Rounding the two parts separately could turn 1.999 into 1 rupee and 100
    // paise instead of 2 rupees.
    const qint64 paise = qAbs(roundedUnits(amount, 2));
    const QString whole = signOf(amount) % L10nX::money(ctx, double(paise / 100));
    if (paise % 100 == 0)
        return whole;
    // Five paise must read ".05", not ".5", hence the padding. These digits are added after
    // L10nX::money has run, so they need their own change to Bengali.
    return whole % u'.' % digitsFor(ctx, QString::number(paise % 100).rightJustified(2, u'0'));
}

QString rupees(const Ctx &ctx, double amount)
{
    return signOf(amount) % L10nX::money(ctx, double(qAbs(roundedUnits(amount, 0))));
}

QString drcr(const Ctx &ctx, double balance)
{
    // Only an exact zero goes without a side. Above it is a debit and below it a credit, the same
    // sign rule as the ledger balances.
    if (balance == 0)
        return amt(ctx, 0);
    return amt(ctx, balance) % (balance > 0 ? u" Dr"_s : u" Cr"_s);
}

QString tallyDate(const Ctx &ctx, const QDate &day)
{
    if (L10nX::isBn(ctx))
        return bnDigits(formatDayPattern(Language::Bn, day, u"d MMM yy"_s));
    return formatDayPattern(Language::En, day, u"dd-MMM-yy"_s);
}

QString tallyDay(const Ctx &ctx, const QDate &day)
{
    return tallyDate(ctx, day) % u", " % formatDayPattern(ctx.language, day, u"EEEE"_s);
}

QString hm(const Ctx &ctx, const QDateTime &moment)
{
    return digitsFor(ctx, formatDateSkeleton(ctx.language, moment, u"jm"_s));
}

QString monthName(const Ctx &ctx, const QDate &date)
{
    return digitsFor(ctx, formatDayPattern(ctx.language, date, u"MMMM y"_s));
}

QString vNo(const Ctx &ctx, const QString &type, const QString &number)
{
    // Bill numbers leave before the parse below, so one made of digits alone keeps its leading
    // zeros.
    if (type == u"sales")
        return number;
    bool whole = false;
    // Letters, an empty text or a value past 64 bits leave `whole` false, and the number is then
    // shown as it came.
    const qlonglong value = number.toLongLong(&whole);
    return whole ? L10nX::n(ctx, double(value)) : number;
}

QString vNo(const Ctx &ctx, const Voucher &voucher) { return vNo(ctx, voucher.type, voucher.number); }

QString ledgerName(const Ctx &ctx, const AccBooks &books, const std::optional<QString> &id)
{
    // Null covers both a missing id and one the books lack. The pointer leads into the books' own
    // list, so it is used here and not kept.
    const AccLedger *ledger = books.ledger(id);
    return ledger ? ledger->nameIn(lang(ctx)) : none;
}

QString groupTwin(const QString &code)
{
    static const QHash<QString, QString> twins { { u"sales"_s, u"sales_accounts"_s },
        { u"purchases"_s, u"purchase_accounts"_s }, { u"capital"_s, u"capital_account"_s },
        { u"loans"_s, u"loans_liability"_s } };
    // One table serves both directions: "capital" is found as a key and gives "capital_account",
    // while "capital_account" is not a key and is searched among the values, giving "capital".
    // This needs every code to appear just once in the table. A code on neither side gives an
    // empty text.
    const QString full = twins.value(code);
    return full.isEmpty() ? twins.key(code) : full;
}

namespace {

const AccGroup *groupOrTwin(const AccBooks &books, const QString &code)
{
    // The code as given wins over its twin. The condition below groups as (group or no twin), so
    // the second lookup runs only when the first failed and a twin exists; the result can still be
    // null.
    const AccGroup *group = books.group(code);
    return group || groupTwin(code).isEmpty() ? group : books.group(groupTwin(code));
}

} // namespace

// The context has no name because the Tally name is the same in both languages.
QString groupTally(const Ctx &, const AccBooks &books, const QString &code)
{
    // The profit and loss ledger has an empty group code, so that case is answered before any
    // lookup. For an unknown code this gives an empty text, where groupName gives the code back.
    if (code.isEmpty())
        return u"Profit & Loss A/c"_s;
    const AccGroup *group = groupOrTwin(books, code);
    return group ? group->tally : QString();
}

QString groupName(const Ctx &ctx, const AccBooks &books, const QString &code)
{
    if (code.isEmpty())
        return tr2(ctx, u"Profit and loss account"_s, u"লাভ-ক্ষতি হিসাব"_s);
    const AccGroup *group = groupOrTwin(books, code);
    if (!group)
        return code;
    return L10nX::isBn(ctx) ? group->bn : group->en;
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
    // Starting from the code keeps a type outside the table readable, and the cancel word is added
    // to it as well: a reversed "receipt" gives "Receipt Cancel".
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
    // A known code returns at once and its note is not shown; the note counts only for codes
    // outside the table.
    for (const Reason &known : reasons) {
        if (known.code == reason)
            return tr2(ctx, known.en, known.bn);
    }
    return note.isEmpty() ? tr2(ctx, u"Other"_s, u"অন্য কারণ"_s) : note;
}

} // namespace AccWordsX

namespace {

// The lines' ledger names in order, each once, joined by ", ".
QString nameList(const Ctx &ctx, const AccBooks &books, const QList<VLine> &lines)
{
    QStringList names;
    for (const VLine &line : lines) {
        // Names are compared, not ids: two ledgers with the same shown name appear once, and
        // several lines without a known ledger share one dash.
        const QString name = AccWordsX::ledgerName(ctx, books, line.ledgerId);
        if (!names.contains(name))
            names << name;
    }
    return names.join(u", "_s);
}

QString joinedParts(const QStringList &parts)
{
    // Empty parts go before the join, so no separator is left hanging: an empty payee and "Cash"
    // give just "Cash".
    QStringList kept;
    for (const QString &part : parts) {
        if (!part.isEmpty())
            kept << part;
    }
    return kept.join(u" · "_s);
}

QString partyOf(const Ctx &ctx, const AccBooks &books, const Voucher &voucher)
{
    // The name written on the voucher wins; the ledger's name, or its dash, only fills the gap.
    return voucher.partyName.isEmpty() ? AccWordsX::ledgerName(ctx, books, voucher.partyLedgerId) : voucher.partyName;
}

QString bookingWords(const Ctx &ctx, const QString &en, const QString &bn, qint64 number)
{
    // The number follows directly, so both wordings must end in a space.
    return tr2(ctx, en, bn) % L10nX::n(ctx, double(number));
}

Particulars salesLines(const Ctx &ctx, const AccBooks &books, const Voucher &voucher)
{
    QString second;
    // The reversal is tested first, so a cancelled sale names its bill even when it has a booking
    // number. With neither, the second line stays empty.
    if (voucher.reversal)
        second = tr2(ctx, u"Cancels bill "_s % voucher.billNumber, u"বিল "_s % voucher.billNumber % u" বাতিল");
    else if (voucher.bookingNumber)
        second = bookingWords(ctx, u"Booking "_s, u"বুকিং "_s, *voucher.bookingNumber);
    return { partyOf(ctx, books, voucher), second };
}

Particulars expenseLines(const Ctx &ctx, const AccBooks &books, const Voucher &voucher)
{
    const QList<VLine> debits = voucher.debits();
    const QList<VLine> credits = voucher.credits();
    // Only the first debit and the first credit are named. A missing head shows a dash, while a
    // missing source is empty so that joinedParts leaves it out.
    const QString head = debits.isEmpty() ? none : AccWordsX::ledgerName(ctx, books, debits.first().ledgerId);
    const QString from = credits.isEmpty() ? QString() : AccWordsX::ledgerName(ctx, books, credits.first().ledgerId);
    return { head, joinedParts({ voucher.payee, from }) };
}

// An entry the service made from a bill or a payment: its money lines, less those of payments,
// and what they were for.
Particulars autoLines(const Ctx &ctx, const AccBooks &books, const Voucher &voucher)
{
    // The comparison works as an exclusive or. A receipt takes its money lines from the debits and
    // other types from the credits, and a reversal swaps the two: a reversed payment reads the
    // debits.
    const bool debitSide = (voucher.type == u"receipt") != voucher.reversal;
    QList<VLine> money;
    for (const VLine &line : debitSide ? voucher.debits() : voucher.credits()) {
        if (!line.paymentId)
            money << line;
    }
    QString reference;
    // The bill number wins over the booking number. Without either the reference is empty, and
    // joinedParts drops it.
    if (!voucher.billNumber.isEmpty())
        reference = tr2(ctx, u"For bill "_s % voucher.billNumber, u"বিল "_s % voucher.billNumber % u"-এর জন্য");
    else if (voucher.bookingNumber)
        reference = bookingWords(ctx, u"Advance, booking "_s, u"অগ্রিম, বুকিং "_s, *voucher.bookingNumber);
    return { partyOf(ctx, books, voucher), joinedParts({ nameList(ctx, books, money), reference }) };
}

} // namespace

Particulars particulars(const Ctx &ctx, const AccBooks &books, const Voucher &voucher)
{
    // The order of these tests matters: a sales voucher is laid out as a sale whatever its flags,
    // and one with both `expense` and `isAuto` as an expense.
    if (voucher.type == u"sales")
        return salesLines(ctx, books, voucher);
    if (voucher.expense)
        return expenseLines(ctx, books, voucher);
    if (voucher.isAuto)
        return autoLines(ctx, books, voucher);
    const QString debits = nameList(ctx, books, voucher.debits());
    const QString credits = nameList(ctx, books, voucher.credits());
    // A receipt puts the credited ledgers first and where the money went second; a payment or
    // contra does the opposite. Other types show plain debits, then credits.
    if (voucher.type == u"receipt")
        return { credits, tr2(ctx, u"Into "_s % debits, debits % u"-এ জমা") };
    if (voucher.type == u"payment" || voucher.type == u"contra")
        return { debits, tr2(ctx, u"From "_s % credits, credits % u" থেকে") };
    return { debits, credits };
}

DayBookSides dayBookSide(const Voucher &voucher)
{
    // A reversal moves to the other column instead of showing a minus: a reversed receipt of 500
    // gives debit 500, credit 0. Sales use worth() where the other types use `amount`.
    if (voucher.type == u"sales")
        return voucher.reversal ? DayBookSides { 0, voucher.worth() } : DayBookSides { voucher.worth(), 0 };
    if (voucher.type == u"receipt")
        return voucher.reversal ? DayBookSides { voucher.amount, 0 } : DayBookSides { 0, voucher.amount };
    // Only the reversed payment needs a case, as a plain one falls to the debit below. Contra and
    // journal entries stay under debit, reversed or not.
    if (voucher.type == u"payment" && voucher.reversal)
        return { 0, voucher.amount };
    return { voucher.amount, 0 };
}

// The view keeps its own books, so it does not depend on the caller's. Its iterators point at the
// view itself, which must outlive them.
LedgersUnder::LedgersUnder(AccBooks books, QString code)
    : books(std::move(books))
    , code(std::move(code))
{ }

bool LedgersUnder::fits(const AccLedger &ledger) const
{
    // A ledger with no group, such as profit and loss, is turned away before the climb through the
    // parents.
    return !ledger.group.isEmpty() && books.under(ledger.group, code);
}

QList<AccLedger> LedgersUnder::toList() const { return { begin(), end() }; }

LedgersUnder::iterator::iterator(const LedgersUnder *of, qsizetype at)
    : of(of)
    , at(at)
{
    // The first position may not fit, so it moves on at once. When no ledger fits, begin() reaches
    // the list's size and equals end().
    skipOthers();
}

void LedgersUnder::iterator::skipOthers()
{
    // The tests must stay in this order: a default iterator has no view, and the end position has
    // no ledger to read.
    while (of && at < of->books.ledgers.size() && !of->fits(of->books.ledgers[at]))
        ++at;
}

LedgersUnder::iterator &LedgersUnder::iterator::operator++()
{
    // The current ledger fits, so skipOthers alone would stay on it; the step has to come first.
    ++at;
    skipOthers();
    return *this;
}

LedgersUnder::iterator LedgersUnder::iterator::operator++(int)
{
    iterator was = *this;
    ++*this;
    return was;
}

LedgersUnder ledgersUnder(const AccBooks &books, const QString &code) { return { books, code }; }

QDate monthStart(const QDate &date) { return QDate(date.year(), date.month(), 1); }

// January to March belong to the year begun the April before: 15 February 2025 gives 1 April 2024,
// while 1 April 2025 gives itself.
QDate fyStart(const QDate &date) { return QDate(date.month() < 4 ? date.year() - 1 : date.year(), 4, 1); }
