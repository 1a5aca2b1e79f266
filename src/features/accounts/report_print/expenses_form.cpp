// The month's expenses as printed: one line per expense under its head, a cancelled one struck
// with an empty amount, the service's month total and a line per head.

#include "account_reports.h"
#include "report_cells.h"

#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "features/accounts/accounts_words.h"

#include <QStringBuilder>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Turns a month's expenses into a report document: a row per expense, a total row and a note per
// head. Each row finds its head from the voucher's own lines through headOf, while the total and
// the head amounts are taken from the given data and not added up here. The closure returned at
// the end holds copies of the books and the expenses and builds the document on each call.
const QString noneWord = u"—"_s;

// The ledger of the first line with a debit.
std::optional<QString> headOf(const Voucher &voucher)
{
    // Lines are read in their stored order and credits are passed over: a credit of 500 to one
    // ledger followed by a debit of 500 to another gives the second. With several debits the first
    // one names the whole expense, and with none the result is empty.
    for (const VLine &line : voucher.lines) {
        if (line.debitPaise() > 0)
            return line.ledgerId;
    }
    return std::nullopt;
}

// The six cells follow the column order in expensesDoc. The head is looked up once and used for
// both the cell and the roll label.
RRow expenseRow(const Ctx &ctx, AccCells::DateWords &days, const AccBooks &books, const Voucher &voucher)
{
    const bool cancelled = voucher.status == u"cancelled"_s;
    const QString head = AccWordsX::ledgerName(ctx, books, headOf(voucher));
    QStringList note;
    if (!voucher.narration.isEmpty())
        note << voucher.narration;
    if (cancelled)
        note << tr2(ctx, u"Cancelled"_s, u"বাতিল"_s);
    // A missing payee or mode shows a dash, so it can be told from the amount cell, which is left
    // blank for a cancelled expense.
    return { .cells = { days.cell(voucher.day), RCell::t(head),
                 RCell::t(voucher.payee.isEmpty() ? noneWord : voucher.payee),
                 RCell::t(voucher.mode.isEmpty() ? noneWord : paymentLabel(ctx, voucher.mode)),
                 cancelled ? RCell::t({}) : AccCells::amount0(ctx, voucher.amount), RCell::t(voucher.madeBy) },
        .note = note.join(u" · "_s),
        .struck = cancelled,
        .rollLabel = days.text(voucher.day) % u' ' % head };
}

ReportDoc expensesDoc(const Ctx &ctx, const AccBooks &books, const AccExpenses &expenses)
{
    using AccCells::col;
    ReportDoc doc = AccCells::doc(
        ctx, u"exp"_s, tr2(ctx, u"Expenses"_s, u"খরচের হিসাব"_s), AccWordsX::monthName(ctx, expenses.month));
    doc.cols = { col(ctx, u"Date"_s, u"তারিখ"_s, 9, false, 12), col(ctx, u"What for"_s, u"কিসের জন্য"_s, 16, false, 24),
        col(ctx, u"Paid to"_s, u"কাকে দেওয়া"_s, 16, false, 24), col(ctx, u"Paid by"_s, u"কীভাবে দেওয়া"_s, 9, false, 14),
        col(ctx, u"Amount"_s, u"টাকার অঙ্ক"_s, 11, true, 14), col(ctx, u"Created by"_s, u"কে করেছেন"_s, 11, false, 18) };
    doc.tree = 1;
    // Position 4, counted from 0, is the amount column above.
    doc.rollCols = { 4 };
    doc.rollColsNarrow = QList<int> { 4 };
    AccCells::DateWords days(ctx);
    for (const Voucher &voucher : expenses.items)
        doc.rows.append(expenseRow(ctx, days, books, voucher));
    // The label sits in the second column and the last cell is blank, so the total lands under
    // Amount. It is printed for a month without expenses too.
    doc.rows.append({ .cells = { RCell::t({}), RCell::t(tr2(ctx, u"Total"_s, u"মোট"_s)), RCell::t({}), RCell::t({}),
                          AccCells::amount0(ctx, expenses.total), RCell::t({}) },
        .kind = RKind::total });
    // One note per head in the order given, such as a ledger name, a colon and its amount.
    for (const ExpenseHead &head : expenses.heads)
        doc.notes << AccWordsX::ledgerName(ctx, books, head.ledgerId) % u": " % AccWordsX::rupees2(ctx, head.amount);
    return doc;
}

} // namespace

ReportSource AccReportSource::expenses(const AccBooks &books, const AccExpenses &expenses)
{
    return ReportSource::of(
        [books, expenses](const Ctx &ctx) { return expensesDoc(ctx, books, expenses); }, false, nullptr);
}
