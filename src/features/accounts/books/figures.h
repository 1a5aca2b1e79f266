#pragma once
// The figures the service works out for the accounts overview, the desk's expenses, a month's
// expenses and the opening balances. Immutable values read by the accounts reading rules
// (acc_fields.h); every figure is shown as sent.

#include "books.h"
#include "voucher.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// Today's movement of one money ledger.
struct MoneyDay {
    QString ledgerId;
    double opening = 0;
    double in = 0;
    double out = 0;
    double closing = 0;

    static MoneyDay fromJson(const QJsonObject &json);

    bool operator==(const MoneyDay &) const = default;
};

// Expenses written under "Something else", waiting to be sorted.
struct SomethingElse {
    qint64 count = 0;
    double amount = 0;
    QStringList notes;

    static SomethingElse fromJson(const QJsonObject &json);

    bool operator==(const SomethingElse &) const = default;
};

struct AccOverview {
    QDate today;
    // The month "gstToPay" belongs to.
    QDate gstMonth;
    QDate month;
    QDate monthClosesOn;
    QDate billsChangeTill;
    qint64 salesCount = 0;
    qint64 receiptsCount = 0;
    qint64 paymentsCount = 0;
    double sales = 0;
    double receipts = 0;
    double payments = 0;
    // Received by UPI today, straight into the bank.
    double upiToday = 0;
    // What guests and tour operators owe.
    double guestsOwe = 0;
    // Received for coming stays.
    double advances = 0;
    double gstToPay = 0;
    double suppliersOwe = 0;
    double monthIncome = 0;
    double monthCosts = 0;
    // Negative for a loss.
    double monthProfit = 0;
    QList<MoneyDay> money;
    // Count 0, amount 0 and no notes when the service sends none.
    SomethingElse somethingElse;

    static AccOverview fromJson(const QJsonObject &json);

    bool operator==(const AccOverview &) const = default;
};

// What the expense dialog needs.
struct AccDesk {
    bool started = false;
    double cashNow = 0;
    double deskLimit = 0;
    QList<AccLedger> heads;
    QList<AccLedger> moneyLedgers;
    std::optional<QString> cashLedgerId;
    std::optional<QString> upiLedgerId;
    std::optional<QString> cardLedgerId;
    std::optional<QString> bankLedgerId;
    // Today's expenses.
    QList<Voucher> today;
    // The earlier payees of each head, by head ledger id.
    QMap<QString, QStringList> payees;
    // The desk's today.
    QDate day;
    std::optional<QDate> booksFrom;
    // The months that still take expenses, each as its first day.
    QList<QDate> openMonths;

    static AccDesk fromJson(const QJsonObject &json);

    // The first ledger with that id among the heads, then the money ledgers; none for none.
    const AccLedger *ledger(const std::optional<QString> &id) const;
    // The desk may book an expense on the day: not after its today, not before the books' first
    // day, and in a month still open.
    bool isOpen(const QDate &day) const;

    bool operator==(const AccDesk &) const = default;
};

// One expense head's month.
struct ExpenseHead {
    QString ledgerId;
    double amount = 0;
    // How many expenses.
    qint64 count = 0;

    static ExpenseHead fromJson(const QJsonObject &json);

    bool operator==(const ExpenseHead &) const = default;
};

struct AccExpenses {
    QDate month;
    double total = 0;
    double cashNow = 0;
    QList<ExpenseHead> heads;
    QList<Voucher> items;
    QList<Voucher> today;

    static AccExpenses fromJson(const QJsonObject &json);

    bool operator==(const AccExpenses &) const = default;
};

struct OpeningRow {
    QString ledgerId;
    QString name;
    QString nameBn;
    QString group;
    // Positive a debit, negative a credit.
    double amount = 0;
    // A ledger the service made by itself.
    bool isAuto = false;

    static OpeningRow fromJson(const QJsonObject &json);

    qint64 amountPaise() const;

    bool operator==(const OpeningRow &) const = default;
};

struct AccOpening {
    QDate booksFrom;
    // The first month closes and the opening balances lock on this day.
    QDate closesOn;
    bool editable = false;
    QList<OpeningRow> rows;

    static AccOpening fromJson(const QJsonObject &json);

    bool operator==(const AccOpening &) const = default;
};
