#pragma once
// The party side of the books: whose ledger holds a booking's money, the short ledger names of
// pickers and the palette, ledgers joined into another and ledgers that look like one party.
// Immutable values read by the accounts reading rules (acc_fields.h).

#include "books.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// A ledger a booking's money can be put in.
struct AccountChoice {
    QString id;
    QString name;
    QString mobile;
    // What that ledger owes.
    double owes = 0;
    // How many bookings are in it.
    qint64 bookings = 0;

    static AccountChoice fromJson(const QJsonObject &json);

    bool operator==(const AccountChoice &) const = default;
};

struct BookingAccount {
    bool started = false;
    // The account line shows the note on the ledger of the booking's number.
    bool note = false;
    std::optional<QString> ledgerId;
    QString name;
    QString mobile;
    // "number" (also when absent), "own" or "chosen".
    QString kind;
    // The number the next Journal will take.
    QString nextJournal;
    // The booking's money in the books: above 0 owed by the guest, below 0 paid ahead.
    double money = 0;
    std::optional<AccountChoice> number;
    std::optional<AccountChoice> own;

    static BookingAccount fromJson(const QJsonObject &json);

    bool operator==(const BookingAccount &) const = default;
};

// Group and ledger names. Each ledger carries only its id, names, group, mobile and whether the
// service made it; the rest is fixed (no GSTIN, opening and balance 0, no system code).
struct AccLedgerNames {
    QList<AccGroup> groups;
    QList<AccLedger> ledgers;

    static AccLedgerNames fromJson(const QJsonObject &json);

    // The first group with that code, or none.
    const AccGroup *group(const QString &code) const;

    bool operator==(const AccLedgerNames &) const = default;
};

// One side of a join of two ledgers, as a statement shows it.
struct JoinedLedger {
    QString id;
    QString name;
    QString mobile;
    // The day of the join.
    QDate day;
    bool canUndo = false;

    static JoinedLedger fromJson(const QJsonObject &json);

    bool operator==(const JoinedLedger &) const = default;
};

// A ledger that may be the same party as the statement's.
struct LookAlike {
    QString id;
    QString name;
    QString mobile;
    // What makes them look alike ("gstin" or another reason).
    QString why;
    // Positive a debit.
    double balance = 0;

    static LookAlike fromJson(const QJsonObject &json);

    bool operator==(const LookAlike &) const = default;
};
