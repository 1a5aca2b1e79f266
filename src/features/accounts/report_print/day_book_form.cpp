// The printed day book of a period and the printed voucher: a cancelled entry struck with blank
// amounts and left out of the totals, an entry's lines with their ledgers and the notes an
// accountant files with it.

#include "account_reports.h"
#include "report_cells.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/format/number_format.h"
#include "features/accounts/accounts_words.h"

#include <QStringBuilder>
#include <QStringList>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Builds the day book and the single voucher as report documents, both in the reader's language.
// Each public function wraps its builder in a closure that holds copies of the data, so the
// document is made from those copies whenever the closure is called with a context. The day book
// turns each voucher into one row and adds up the sides of those not cancelled; the voucher turns
// each line into a row and gathers its notes apart. Sums are kept in whole paise and turned back
// into rupees for the total row. A source that still needs loading carries a loader instead of a
// usable builder.
QString cancelledWord(const Ctx &ctx) { return tr2(ctx, u"Cancelled"_s, u"বাতিল"_s); }

bool isCancelled(const Voucher &voucher) { return voucher.status == u"cancelled"_s; }

// The English singular is a fixed text, so 1 gives "1 voucher" and 0 or 2 take the plural with the
// formatted number. The Bengali wording is the same for every count.
QString voucherCount(const Ctx &ctx, qsizetype count)
{
    const QString number = L10nX::n(ctx, double(count));
    return tr2(ctx, count == 1 ? u"1 voucher"_s : number % u" vouchers", number % u"টি ভাউচার");
}

// Makes the six cells in the order of the columns set in dayBookDoc; a column added or moved there
// needs the same change here. The sides come in ready from the caller, which also adds them up, so
// row and total work from the same figures.
RRow dayBookRow(const Ctx &ctx, AccCells::DateWords &days, const AccBooks &books, const Voucher &voucher,
    const DayBookSides &sides)
{
    const Particulars words = particulars(ctx, books, voucher);
    const bool cancelled = isCancelled(voucher);
    const QString type = AccWordsX::vType(ctx, voucher.type, voucher.reversal);
    const QString number = AccWordsX::vNo(ctx, voucher);
    QStringList note;
    if (!words.second.isEmpty())
        note << words.second;
    if (cancelled)
        note << cancelledWord(ctx);
    // The roll label puts day, type, number and first particulars into one text, and adds the
    // cancelled word in brackets so the state is told in the label as well as in the note.
    QString roll = days.text(voucher.day) % u' ' % type % u' ' % number % u' ' % words.first;
    if (cancelled)
        roll += u" ("_s % cancelledWord(ctx) % u')';
    // A cancelled voucher gets empty cells rather than zeros. The note joins only the parts that
    // exist, so with neither second particulars nor a cancellation it stays empty.
    return { .cells = { days.cell(voucher.day), RCell::t(words.first), RCell::t(type), RCell::t(number),
                 cancelled ? RCell::t({}) : AccCells::amount(ctx, sides.debit),
                 cancelled ? RCell::t({}) : AccCells::amount(ctx, sides.credit) },
        .note = note.join(u" · "_s),
        .struck = cancelled,
        .rollLabel = roll };
}

ReportDoc dayBookDoc(const Ctx &ctx, const AccBooks &books, const QDate &from, const QDate &to, const QList<Voucher> &vouchers)
{
    using AccCells::col;
    ReportDoc doc = AccCells::doc(ctx, u"day"_s, tr2(ctx, u"Day Book"_s, u"ডে বুক"_s), AccCells::period(ctx, from, to));
    doc.cols = { col(ctx, u"Date"_s, u"তারিখ"_s, 9, false, 12), col(ctx, u"Particulars"_s, u"বিবরণ"_s, 30, false, 36),
        col(ctx, u"Vch Type"_s, u"ভাউচারের ধরন"_s, 10, false, 14), col(ctx, u"Vch No."_s, u"ভাউচার নং"_s, 10, false, 14),
        col(ctx, u"Debit Amount"_s, u"ডেবিট"_s, 12, true, 14), col(ctx, u"Credit Amount"_s, u"ক্রেডিট"_s, 12, true, 14) };
    doc.tree = 1;
    // Positions counted from 0: 4 and 5 are the debit and credit columns above, and they must move
    // with them.
    doc.rollCols = { 4, 5 };
    doc.rollColsNarrow = QList<int> { 4, 5 };
    qint64 debit = 0;
    qint64 credit = 0;
    // One place more than the vouchers, for the total row, which is added even when the list is
    // empty.
    doc.rows.reserve(vouchers.size() + 1);
    // One date helper serves all rows of this document, so it is passed by reference to each row.
    AccCells::DateWords days(ctx);
    for (const Voucher &voucher : vouchers) {
        const DayBookSides sides = dayBookSide(voucher);
        doc.rows.append(dayBookRow(ctx, days, books, voucher, sides));
        // The row is already in the document at this point; the skip only keeps the cancelled
        // amounts out of the two sums.
        if (isCancelled(voucher))
            continue;
        // Adding whole paise avoids the drift of binary fractions: 0.10 and 0.20 become 10 and 20,
        // add up to 30 and print as 0.30.
        debit += paiseOf(sides.debit);
        credit += paiseOf(sides.credit);
    }
    doc.rows.append({ .cells = { RCell::t({}), RCell::t(tr2(ctx, u"Total"_s, u"মোট"_s)), RCell::t({}), RCell::t({}),
                          AccCells::amount0(ctx, double(debit) / 100), AccCells::amount0(ctx, double(credit) / 100) },
        .kind = RKind::total });
    // Counts the cancelled vouchers too, since their rows are printed: three vouchers with one
    // cancelled give 3 here but only two in the totals.
    doc.notes << voucherCount(ctx, vouchers.size());
    return doc;
}

// Collects the notes in print order. Payee and payment mode are read only for an expense, and
// empty fields add nothing, but the line saying who entered the voucher and on which platform is
// added every time, so the list is never empty.
QStringList voucherNotes(const Ctx &ctx, const Voucher &voucher)
{
    QStringList notes;
    if (voucher.expense) {
        if (!voucher.payee.isEmpty())
            notes << tr2(ctx, u"Paid to"_s, u"কাকে দেওয়া"_s) % u": " % voucher.payee;
        if (!voucher.mode.isEmpty())
            notes << tr2(ctx, u"Paid by"_s, u"কীভাবে দেওয়া"_s) % u": " % AccWordsX::modeWord(ctx, voucher.mode);
    }
    if (!voucher.narration.isEmpty())
        notes << tr2(ctx, u"Narration"_s, u"নোট"_s) % u": " % voucher.narration;
    if (!voucher.billNumber.isEmpty())
        notes << tr2(ctx, u"For bill "_s % voucher.billNumber, u"বিল "_s % voucher.billNumber % u"-এর জন্য");
    if (isCancelled(voucher))
        notes << cancelledWord(ctx);
    const QString platform = platformLabel(ctx, voucher.madePlatform);
    notes << tr2(ctx, u"Entered by "_s % voucher.madeBy % u" on the " % platform,
        voucher.madeBy % u' ' % platform % u"-এ লিখেছেন");
    return notes;
}

// Unlike the day book, this keeps the line amounts and totals of a cancelled voucher; the
// cancellation is told in the notes.
ReportDoc voucherDoc(const Ctx &ctx, const AccBooks &books, const Voucher &voucher)
{
    using AccCells::col;
    const QString title = AccWordsX::vType(ctx, voucher.type, voucher.reversal) % u' '
        % tr2(ctx, u"Voucher No. "_s, u"ভাউচার নং "_s) % AccWordsX::vNo(ctx, voucher);
    ReportDoc doc = AccCells::doc(ctx, u"v"_s, title, BookingWordsX::longDate(ctx, voucher.day));
    // The subject uses the type without the reversal flag and the number as stored, while the
    // title above passes the flag and the formatted number.
    doc.subject = AccWordsX::vType(ctx, voucher.type) % u' ' % voucher.number;
    doc.cols = { col(ctx, u"Particulars"_s, u"বিবরণ"_s, 30, false, 36),
        col(ctx, u"Debit Amount"_s, u"ডেবিট"_s, 12, true, 14), col(ctx, u"Credit Amount"_s, u"ক্রেডিট"_s, 12, true, 14) };
    doc.rollCols = { 1, 2 };
    doc.rollColsNarrow = QList<int> { 1, 2 };
    qint64 debit = 0;
    qint64 credit = 0;
    for (const VLine &line : voucher.lines) {
        doc.rows.append({ .cells = { RCell::t(AccWordsX::ledgerName(ctx, books, line.ledgerId)),
                              AccCells::amount(ctx, line.debit), AccCells::amount(ctx, line.credit) } });
        // The totals are added from the voucher's own lines, in paise, and printed even if the two
        // sides differ.
        debit += line.debitPaise();
        credit += line.creditPaise();
    }
    doc.rows.append({ .cells = { RCell::t(tr2(ctx, u"Total"_s, u"মোট"_s)), AccCells::amount0(ctx, double(debit) / 100),
                          AccCells::amount0(ctx, double(credit) / 100) },
        .kind = RKind::total });
    doc.notes = voucherNotes(ctx, voucher);
    return doc;
}

} // namespace

ReportSource AccReportSource::dayBook(const AccBooks &books, const QDate &from, const QDate &to, const QList<Voucher> &vouchers)
{
    return ReportSource::of(
        [books, from, to, vouchers](const Ctx &ctx) { return dayBookDoc(ctx, books, from, to, vouchers); }, false,
        nullptr);
}

// Gives a placeholder to be loaded later: its builder throws, and the loader is a function that
// starts a coroutine yielding the real source. The loader and its title are set after construction
// because the call to of() doesn't take them.
ReportSource AccReportSource::later(const QString &title, std::function<QCoro::Task<ReportSource>()> loader)
{
    // The sheet works with the loaded source; building this one is a fault of the caller.
    ReportSource source = ReportSource::of(
        [](const Ctx &) -> ReportDoc { throw std::logic_error("Report day is not loaded yet."); }, false, nullptr);
    source.loader = std::move(loader);
    source.loaderTitle = title;
    return source;
}

ReportSource AccReportSource::voucher(const AccBooks &books, const Voucher &voucher)
{
    return ReportSource::of([books, voucher](const Ctx &ctx) { return voucherDoc(ctx, books, voucher); }, false, nullptr);
}
