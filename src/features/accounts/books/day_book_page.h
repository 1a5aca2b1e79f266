#pragma once
// One page of the day book: its vouchers in the service's order, with the period's cards and
// totals. Immutable values read by the accounts reading rules (acc_fields.h); one malformed
// voucher fails the whole page.

#include "voucher.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

struct DayBookTotals {
    // Vouchers.
    qint64 count = 0;
    double debit = 0;
    double credit = 0;
    // Still due on the bills.
    double due = 0;

    static DayBookTotals fromJson(const QJsonObject &json);

    qint64 debitPaise() const;
    qint64 creditPaise() const;
    qint64 duePaise() const;

    bool operator==(const DayBookTotals &) const = default;
};

// Count and amount of one voucher type over the period.
struct DayBookCard {
    QString type;
    qint64 count = 0;
    double amount = 0;

    static DayBookCard fromJson(const QJsonObject &json);

    bool operator==(const DayBookCard &) const = default;
};

struct DayBookPage {
    QList<Voucher> items;
    // The skip this page answers.
    qint64 skip = 0;
    // More vouchers follow.
    bool more = false;
    QList<DayBookCard> cards;
    // Totals by day, in the order sent; a day sent twice keeps its place and its later totals.
    QList<std::pair<QDate, DayBookTotals>> days;
    // The whole period; all 0 when not sent.
    DayBookTotals total;

    static DayBookPage fromJson(const QJsonObject &json);

    // The card of that type, or one of that type with count and amount 0.
    DayBookCard card(const QString &type) const;
    // The totals of that day, none when the page has none.
    std::optional<DayBookTotals> totalsOf(const QDate &day) const;

    bool operator==(const DayBookPage &) const = default;
};
