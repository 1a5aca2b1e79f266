#pragma once
// What the expenses tab works out of a month's answer: an expense's head, a head's second line,
// its bar's share of the largest head, and the expenses still waiting for a photo of their bill.

#include "features/accounts/books/books.h"
#include "features/accounts/books/figures.h"

#include <QList>
#include <QString>

struct Ctx;

// The ledger of the expense's first line with a debit above zero; none without one.
const AccLedger *expenseHeadLedger(const AccBooks &books, const Voucher &expense);
// That ledger's name in the context's language; "—" without one.
QString expenseHeadName(const Ctx &ctx, const AccBooks &books, const Voucher &expense);
// "once", "N times" (Bengali "N বার"); at 0 the head ledger's group name, empty when the books
// do not hold the ledger.
QString headCountLine(const Ctx &ctx, const AccBooks &books, const ExpenseHead &head);
// The head's amount against the largest head's (never below ₹1), held between 0.02 and 1;
// worked out in paise.
double headBarShare(const ExpenseHead &head, const QList<ExpenseHead> &heads);
// The month's expenses that stand and have no photo yet, in the answer's order.
QList<Voucher> withoutPhoto(const QList<Voucher> &items);
