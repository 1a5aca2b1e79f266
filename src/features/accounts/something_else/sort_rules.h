#pragma once
// What the sorting of "Something else" works out from the books, the month's expenses and the
// desk: the expenses it may move, the payees paid more than once, the group ticked at first and
// the sums in paise. Pure functions of their inputs.

#include "features/accounts/books/books.h"
#include "features/accounts/books/figures.h"
#include "features/accounts/books/voucher.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct Ctx;

// The desk's first head whose system code is "other_expenses"; none without one.
const AccLedger *somethingElseHead(const AccDesk &desk);

// The month's expenses, in the service's order, that stand (not cancelled), are desk expenses,
// were first debited to "Something else" and lie on a day that still takes entries; none
// without a "Something else" head.
QList<Voucher> sortEligible(const AccExpenses &month, const AccDesk &desk, const AccBooks &books);

struct PayeeGroup {
    // Trimmed.
    QString payee;
    QStringList ids;

    bool operator==(const PayeeGroup &) const = default;
};

// The eligible expenses by payee (blanks cut at both ends; an empty payee belongs to none), in
// the order of each group's first expense, only groups of two or more.
QList<PayeeGroup> payeeGroups(const QList<Voucher> &eligible);
// The group ticked when the panel first has one: the largest, the earlier of equal ones.
std::optional<qsizetype> firstPickOf(const QList<PayeeGroup> &groups);
// The eligible expenses whose id is ticked, in eligible order.
QList<Voucher> tickedOf(const QList<Voucher> &eligible, const QStringList &ticked);
qint64 amountPaise(const QList<Voucher> &expenses);

// "1 expense", "3 expenses"; Bengali "৩টি খরচ".
QString expenseCount(const Ctx &ctx, qint64 count);
