#pragma once
// The trial balance, profit and loss and balance sheet as the service works them out. Immutable
// values read by the accounts reading rules (acc_fields.h).

#include "books.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>

// One ledger's amount in a report section; in the trial balance positive on the debit side.
struct LedgerAmount {
    QString ledgerId;
    double amount = 0;

    static LedgerAmount fromJson(const QJsonObject &json);

    qint64 amountPaise() const;

    bool operator==(const LedgerAmount &) const = default;
};

struct TrialBalance {
    QDate on;
    QList<LedgerAmount> rows;
    // The totals of the two sides.
    double debit = 0;
    double credit = 0;
    // The difference left in the opening balances.
    double openingDifference = 0;
    // The guests' and tour operators' ledgers.
    QList<AccLedger> guests;

    static TrialBalance fromJson(const QJsonObject &json);

    // The two sides are equal to the paisa and no opening difference is left.
    bool equal() const;
    // The amount of the ledger's first row; 0 without one.
    double balanceOf(const QString &ledgerId) const;

    bool operator==(const TrialBalance &) const = default;
};

struct ProfitLoss {
    QDate from;
    QDate to;
    QList<LedgerAmount> sales;
    QList<LedgerAmount> directIncomes;
    QList<LedgerAmount> directExpenses;
    QList<LedgerAmount> purchases;
    QList<LedgerAmount> indirectIncomes;
    QList<LedgerAmount> indirectExpenses;
    // Negative for a loss.
    double grossProfit = 0;
    double netProfit = 0;
    // The two totals.
    double income = 0;
    double costs = 0;

    static ProfitLoss fromJson(const QJsonObject &json);

    bool operator==(const ProfitLoss &) const = default;
};

struct BalanceSheet {
    QDate on;
    QDate booksFrom;
    QList<LedgerAmount> fixedAssets;
    QList<LedgerAmount> currentAssets;
    QList<LedgerAmount> otherAssets;
    QList<LedgerAmount> capital;
    QList<LedgerAmount> loans;
    QList<LedgerAmount> currentLiabilities;
    QList<LedgerAmount> otherLiabilities;
    // What guests and tour operators owe.
    double guestsOwe = 0;
    // Paid ahead to suppliers.
    double paidAhead = 0;
    double advancesFromGuests = 0;
    // Profit kept from the old books.
    double oldProfit = 0;
    // Since the books started; negative for a loss.
    double profit = 0;
    double openingDifference = 0;
    double assets = 0;
    double liabilities = 0;

    static BalanceSheet fromJson(const QJsonObject &json);

    bool operator==(const BalanceSheet &) const = default;
};
