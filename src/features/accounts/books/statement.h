#pragma once
// A ledger's statement for a period, as the service works it out. Immutable values read by the
// accounts reading rules (acc_fields.h); one malformed row fails the whole statement.

#include "books.h"
#include "parties.h"
#include "voucher.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct StatementRow {
    Voucher voucher;
    // This line's amounts for the ledger.
    double debit = 0;
    double credit = 0;
    // The running balance after the line; positive a debit.
    double balance = 0;
    // The joined ledger the line came from.
    std::optional<QString> from;

    static StatementRow fromJson(const QJsonObject &json);

    qint64 debitPaise() const;
    qint64 creditPaise() const;

    bool operator==(const StatementRow &) const = default;
};

// A bill of the party still due.
struct StatementDue {
    QString number;
    QDate day;
    double total = 0;
    double due = 0;

    static StatementDue fromJson(const QJsonObject &json);

    bool operator==(const StatementDue &) const = default;
};

struct AccStatement {
    QDate from;
    QDate to;
    // Positive a debit, as is the closing.
    double opening = 0;
    double debit = 0;
    double credit = 0;
    double closing = 0;
    // The opening is the ledger's opening balance in the books.
    bool openingFromBooks = false;
    QList<StatementRow> rows;
    QList<StatementDue> dues;
    std::optional<AccLedger> ledger;
    // Ledgers joined into this one.
    QList<JoinedLedger> joined;
    // The ledger this one was joined into.
    std::optional<JoinedLedger> joinedInto;
    QList<LookAlike> lookAlikes;

    static AccStatement fromJson(const QJsonObject &json);

    // The first joined ledger with that id; none for none or no match.
    const JoinedLedger *joinedLedger(const std::optional<QString> &id) const;

    bool operator==(const AccStatement &) const = default;
};
