/*
 * Lays a ledger's statement out as a report document of five columns: an opening row, a row for
 * each voucher line and a closing row with the totals. Balances and totals come ready from the
 * statement; nothing is added up here, and the lines keep the order they arrive in.
 */
#include "reminder_statement.h"

#include "core/format/l10n_x.h"
#include "features/accounts/accounts_words.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Debits on the left, credits on the right; the balance with its side.
QString balanceText(const Ctx &ctx, double balance)
{
    // The side stands for the sign, so the minus is taken off first: -250 gives the rupees of 250
    // with " Cr", 250 gives " Dr", and zero counts as " Dr".
    return AccWordsX::rupees2(ctx, std::abs(balance)) + (balance < 0 ? u" Cr"_s : u" Dr"_s);
}

// Zero leaves the cell empty, a closing total of zero included; other amounts keep the number
// beside its text.
RCell money(const Ctx &ctx, double amount)
{
    return amount == 0 ? RCell::t(QString()) : RCell { AccWordsX::rupees2(ctx, amount), amount, std::nullopt };
}

} // namespace

ReportDoc reminderStatementDoc(const Ctx &ctx, const AccBooks &books, const AccLedger &ledger, const AccStatement &statement)
{
    const QString name = ledger.nameIn(AccWordsX::lang(ctx));
    ReportDoc doc { .key = u"stmt"_s, .title = tr2(ctx, u"Statement · "_s, u"হিসাবের বিবরণ · "_s) + name,
        .subtitle = AccWordsX::tallyDate(ctx, statement.from) + tr2(ctx, u" to "_s, u" থেকে "_s)
            + AccWordsX::tallyDate(ctx, statement.to),
        .subject = name };
    // The three sorts of row below each fill these five in this order, so a new column needs a
    // cell in all three.
    doc.cols = { { tr2(ctx, u"Date"_s, u"তারিখ"_s), 10, false, 12 }, { tr2(ctx, u"Particulars"_s, u"বিবরণ"_s), 30, false, 36 },
        { tr2(ctx, u"Debit Amount"_s, u"ডেবিট"_s), 12, true, 14 }, { tr2(ctx, u"Credit Amount"_s, u"ক্রেডিট"_s), 12, true, 14 },
        { tr2(ctx, u"Balance"_s, u"ব্যালান্স"_s), 14, true, 16 } };
    doc.rows << RRow { .cells = { RCell::t(QString()), RCell::t(tr2(ctx, u"Opening Balance"_s, u"শুরুর ব্যালান্স"_s)),
                           RCell::t(QString()), RCell::t(QString()), RCell::t(balanceText(ctx, statement.opening)) },
        .kind = RKind::opening };
    for (const StatementRow &line : statement.rows) {
        const Particulars words = particulars(ctx, books, line.voucher);
        // The date cell carries the day itself beside its text, as money() does with the amount.
        doc.rows << RRow { .cells = { { AccWordsX::tallyDate(ctx, line.voucher.day), std::nullopt, line.voucher.day },
                               RCell::t(words.first), money(ctx, line.debit), money(ctx, line.credit),
                               RCell::t(balanceText(ctx, line.balance)) },
            .note = words.second };
    }
    doc.rows << RRow { .cells = { RCell::t(QString()), RCell::t(tr2(ctx, u"Closing Balance"_s, u"শেষ ব্যালান্স"_s)),
                           money(ctx, statement.debit), money(ctx, statement.credit),
                           RCell::t(balanceText(ctx, statement.closing)) },
        .kind = RKind::total };
    doc.bn = L10nX::isBn(ctx);
    doc.tree = 1;
    doc.rollCols = { 4 };
    return doc;
}
