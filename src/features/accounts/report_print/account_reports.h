#pragma once
// The printed forms of the books: each factory keeps what its screen already holds and returns a
// report source whose builder words everything from the context it is given, so one source gives
// the English and the Bengali document. Builders are pure and make no service call.

#include "features/accounts/books/books.h"
#include "features/accounts/books/figures.h"
#include "features/accounts/books/gst_month.h"
#include "features/accounts/books/reports.h"
#include "features/accounts/books/statement.h"
#include "features/accounts/books/voucher.h"
#include "features/report_engine/report_source.h"

#include <QDate>
#include <QList>
#include <QString>
#include <qcoro/qcorotask.h>

#include <functional>

struct Ctx;

namespace AccReportSource {

// A ledger's statement for its period; the source carries the ledger, the period and, for a guest
// ledger with one, the mobile the statement link goes to.
ReportSource statement(const AccBooks &books, const AccLedger &ledger, const AccStatement &statement);
// The statement form of a cash or bank ledger, titled as the cash and bank book.
ReportSource cashBook(const AccBooks &books, const AccLedger &ledger, const AccStatement &statement);
// Every voucher of the period, in the order given.
ReportSource dayBook(const AccBooks &books, const QDate &from, const QDate &to, const QList<Voucher> &vouchers);
// A source whose data is loaded first: the sheet shows `title` while `loader` runs and then works
// with the source it returns.
ReportSource later(const QString &title, std::function<QCoro::Task<ReportSource>()> loader);
// One entry as an accountant files it.
ReportSource voucher(const AccBooks &books, const Voucher &voucher);
// The month's expenses.
ReportSource expenses(const AccBooks &books, const AccExpenses &expenses);
// `books` with the answer's guests' ledgers already added.
ReportSource trialBalance(const AccBooks &books, const TrialBalance &trial);
ReportSource profitLoss(const AccBooks &books, const ProfitLoss &profitLoss);
ReportSource balanceSheet(const AccBooks &books, const BalanceSheet &sheet);
// The month's GST for the chartered accountant; its workbook carries one sheet per return table.
ReportSource gst(const GstMonth &month);

} // namespace AccReportSource

// A statement's closing balance in words, by the ledger's group: "Owes us ₹1,500" for a debtor,
// "We owe …" for a supplier, the balance with its side for any other. `printed`: a supplier in
// debit reads "Nothing due" (the screen says "Paid ahead …").
QString balanceWords(const Ctx &ctx, const QString &groupCode, double closing, bool printed);

// Whether the trial balance's sides are equal, in words; an opening difference left is told as
// such. `printed`: sides apart are told as "Not equal" even with a difference left (the tab tells
// the difference whenever there is one).
QString trialWords(const Ctx &ctx, const TrialBalance &trial, bool printed);
// Whether the balance sheet's sides are equal, in words.
QString balanceSheetWords(const Ctx &ctx, const BalanceSheet &sheet);
