#pragma once
// The cash and bank book worked out from a money ledger's statement: the ledgers it can show,
// the one in use, and the statement's lines grouped into days, newest first, each with the money
// at its start, what came in, what went out and what was left, in paise.

#include "features/accounts/books/books.h"
#include "features/accounts/books/statement.h"

#include <QDate>
#include <QList>
#include <QString>

// The books' cash and bank ledgers still in use: cash in hand first, then the others by name.
QList<AccLedger> moneyLedgers(const AccBooks &books);
// The chosen ledger, else the settings' cash ledger, else the first money ledger, else empty.
QString moneyLedgerInUse(const AccBooks &books, const QString &chosen);

struct CashDay {
    QDate day;
    // Positions in the statement's rows, in its order.
    QList<int> rows;
    qint64 start = 0;
    qint64 in = 0;
    qint64 out = 0;
    qint64 end = 0;

    bool operator==(const CashDay &) const = default;
};

// One block per day with lines, and one for `lastDay` even without any; newest first. A day's end
// is the balance after the last line on or before it, else the opening; its start the end less
// what came in plus what went out.
QList<CashDay> cashDays(const AccStatement &statement, const QDate &lastDay);
