// The statement form, which is also the cash and bank book: the opening row on its side, a line
// per voucher worded from the ledger's view, the closing row and the balance words.

#include "account_reports.h"
#include "report_cells.h"

#include "core/format/l10n_x.h"
#include "core/format/number_format.h"
#include "core/whatsapp/mobile_number.h"
#include "features/accounts/accounts_words.h"
#include "features/accounts/ledgers/statement_part.h"

#include <QStringBuilder>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// The seven columns set the cell order for the opening row, lineRow and the closing row. Debit,
// Credit and Balance are columns 4, 5 and 6, the numbers rollCols uses, so a moved or added column
// must be carried through to all of these.
QList<RCol> statementCols(const Ctx &ctx)
{
    using AccCells::col;
    return { col(ctx, u"Date"_s, u"তারিখ"_s, 9, false, 12), col(ctx, u"Particulars"_s, u"বিবরণ"_s, 28, false, 34),
        col(ctx, u"Vch Type"_s, u"ভাউচারের ধরন"_s, 9, false, 14), col(ctx, u"Vch No."_s, u"ভাউচার নং"_s, 8, false, 14),
        col(ctx, u"Debit Amount"_s, u"ডেবিট"_s, 12, true, 14), col(ctx, u"Credit Amount"_s, u"ক্রেডিট"_s, 12, true, 14),
        col(ctx, u"Balance"_s, u"ব্যালেন্স"_s, 14, true, 16) };
}

// One voucher as a row. st must hold a value, as it is read without a check. The note takes the
// mobile of the joined ledger the line came from, if it has one, then the second part of the
// particulars; with neither it is empty.
RRow lineRow(const Ctx &ctx, AccCells::DateWords &days, const AccBooks &books, const QString &ledgerId,
    const std::optional<AccStatement> &st, const StatementRow &line)
{
    const Particulars words = statementPart(ctx, books, line.voucher, ledgerId, st);
    QStringList note;
    if (const JoinedLedger *joined = st->joinedLedger(line.from); joined && !joined->mobile.isEmpty())
        note << mobileWords(joined->mobile);
    if (!words.second.isEmpty())
        note << words.second;
    // This reference stays good through the row: days.cell below asks for the same day, which is
    // already in the hash, so nothing is inserted.
    const QString &day = days.text(line.voucher.day);
    return { .cells = { days.cell(line.voucher.day), RCell::t(words.first),
                 RCell::t(AccWordsX::vType(ctx, line.voucher.type, line.voucher.reversal)),
                 RCell::t(AccWordsX::vNo(ctx, line.voucher)), AccCells::amount(ctx, line.debit),
                 AccCells::amount(ctx, line.credit), AccCells::balance(ctx, line.balance) },
        .note = note.join(u" · "_s),
        .rollLabel = day % u' ' % words.first };
}

// Puts the whole form together: opening row, voucher rows, closing row, then the notes. st must
// hold a value; it comes as an optional because lineRow hands it on to statementPart in that form.
ReportDoc statementDoc(
    const Ctx &ctx, const AccBooks &books, const AccLedger &ledger, const std::optional<AccStatement> &st, bool cashBook)
{
    const AccStatement &statement = *st;
    const QString language = AccWordsX::lang(ctx);
    const QString title = (cashBook ? tr2(ctx, u"Cash and bank book"_s, u"নগদ ও ব্যাংকের খাতা"_s)
                                    : tr2(ctx, u"Ledger"_s, u"খাতা"_s))
        % u": " % ledger.nameIn(language);
    const QString period = AccCells::period(ctx, statement.from, statement.to);
    ReportDoc doc = AccCells::doc(ctx, cashBook ? u"cb"_s : u"stmt"_s, title, period);
    doc.subject = ledger.name;
    doc.cols = statementCols(ctx);
    doc.tree = 1;
    doc.rollCols = { 4, 5, 6 };
    doc.rollColsNarrow = QList<int> { 6 };

    // The side is chosen in whole paise. An opening of -250.50 is -25050 paise, which gives
    // openDebit 0 and openCredit 250.50; the side at 0 then prints as a blank cell.
    const qint64 opening = paiseOf(statement.opening);
    const double openDebit = opening > 0 ? double(opening) / 100 : 0;
    const double openCredit = opening < 0 ? double(-opening) / 100 : 0;
    doc.rows.reserve(statement.rows.size() + 2);
    doc.rows.append({ .cells = { AccCells::date(ctx, statement.from),
                          RCell::t(tr2(ctx, u"Opening balance"_s, u"শুরুর ব্যালেন্স"_s)), RCell::t({}), RCell::t({}),
                          AccCells::amount(ctx, openDebit), AccCells::amount(ctx, openCredit),
                          AccCells::balance(ctx, statement.opening) },
        .kind = RKind::opening });
    // Shared by all voucher rows, so a day with many vouchers is worded once.
    AccCells::DateWords days(ctx);
    for (const StatementRow &line : statement.rows)
        doc.rows.append(lineRow(ctx, days, books, ledger.id, st, line));
    // The closing row's sides include the opening balance on its own side. With an opening of
    // -200, debits of 500 and credits of 100, they show 500 and 300. Adding in paise keeps
    // fractions of the doubles from building up. The closing balance itself comes from the
    // statement and is not worked out from these two.
    const double debit = double(paiseOf(statement.debit) + std::max<qint64>(opening, 0)) / 100;
    const double credit = double(paiseOf(statement.credit) + std::max<qint64>(-opening, 0)) / 100;
    doc.rows.append({ .cells = { RCell::t({}), RCell::t(tr2(ctx, u"Closing balance"_s, u"শেষ ব্যালেন্স"_s)),
                          RCell::t({}), RCell::t({}), AccCells::amount0(ctx, debit), AccCells::amount0(ctx, credit),
                          AccCells::balance(ctx, statement.closing) },
        .kind = RKind::total });

    const QString words = balanceWords(ctx, ledger.group, statement.closing, true);
    doc.notes << words;
    if (!ledger.mobile.isEmpty())
        doc.notes << mobileWords(ledger.mobile);
    if (!statement.dues.isEmpty()) {
        QStringList dues;
        for (const StatementDue &due : statement.dues)
            dues << due.number % u' ' % AccWordsX::rupees2(ctx, due.due);
        doc.notes << tr2(ctx, u"Bills still due, oldest first"_s, u"যে বিল বাকি, পুরনোটা আগে"_s) % u": "
                % dues.join(u", "_s);
    }
    // The message title is set just for a ledger with a mobile: the name, the statement's period
    // and the balance words, each on its own line.
    if (!ledger.mobile.isEmpty()) {
        doc.waTitle = ledger.nameIn(language) % u'\n'
            % tr2(ctx, u"Statement of account, "_s, u"হিসাবের বিবরণী, "_s) % period % u'\n' % words;
    }
    return doc;
}

// The lambda holds its own copies of the books, ledger and statement, so the document can be built
// after the caller's objects are gone, and in the words of whichever context it is given.
ReportSource statementSource(const AccBooks &books, const AccLedger &ledger, const AccStatement &statement, bool cashBook)
{
    return ReportSource::of(
        [books, ledger, st = std::optional<AccStatement>(statement), cashBook](
            const Ctx &ctx) { return statementDoc(ctx, books, ledger, st, cashBook); },
        false, nullptr);
}

} // namespace

// Puts a closing balance into words by the ledger's group. A positive balance is the debit side.
// The sign is tested in paise, and the amount is worded without its sign because the sentence
// already tells who owes whom.
QString balanceWords(const Ctx &ctx, const QString &groupCode, double closing, bool printed)
{
    const qint64 paise = paiseOf(closing);
    const QString amount = AccWordsX::rupees2(ctx, std::abs(closing));
    const QString nothing = tr2(ctx, u"Nothing due"_s, u"কিছু বাকি নেই"_s);
    const QString ahead = tr2(ctx, u"Paid ahead "_s, u"অগ্রিম দিয়েছেন "_s) % amount;
    // For a debtor, 500 reads as owing us 500, -500 as 500 paid ahead, and 0 as nothing due.
    if (groupCode == u"sundry_debtors"_s) {
        if (paise == 0)
            return nothing;
        return paise > 0 ? tr2(ctx, u"Owes us "_s, u"আমাদের পাওনা "_s) % amount : ahead;
    }
    // For a creditor the sides turn round: -500 means we owe 500. A positive balance reads as paid
    // ahead on the screen, but as nothing due when printed is set, which statementDoc does.
    if (groupCode == u"sundry_creditors"_s) {
        if (paise < 0)
            return tr2(ctx, u"We owe "_s, u"আমাদের দেনা "_s) % amount;
        return paise > 0 && !printed ? ahead : nothing;
    }
    // Ledgers of other groups have no owing sentence and get the balance with its side.
    return AccWordsX::drcr(ctx, closing);
}

// Adds to the plain source the ledger's id and the period, and the mobile if the ledger is a
// guest's and has one. cashBook sets none of these.
ReportSource AccReportSource::statement(const AccBooks &books, const AccLedger &ledger, const AccStatement &statement)
{
    ReportSource source = statementSource(books, ledger, statement, false);
    source.ledgerId = ledger.id;
    if (ledger.guest() && !ledger.mobile.isEmpty())
        source.mobile = ledger.mobile;
    source.from = statement.from;
    source.to = statement.to;
    return source;
}

ReportSource AccReportSource::cashBook(const AccBooks &books, const AccLedger &ledger, const AccStatement &statement)
{
    return statementSource(books, ledger, statement, true);
}
