#pragma once
// What the entry dialog sends and refuses, worked out from what is typed and chosen: the lines of
// the voucher, the first check that stops a save, and how a receipt's amount meets the guest's
// due bills, oldest first. Every amount is read as integer paise.

#include "features/accounts/books/books.h"
#include "features/accounts/books/voucher.h"
#include "features/bills/bill_answers.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The types in the order they are offered.
const QStringList &entryTypes();
// The function key's number: contra 4, payment 5, receipt 6, journal 7.
int entryKeyNumber(const QString &type);

struct EntryDraft {
    struct Line {
        std::optional<AccLedger> ledger;
        QString dr;
        QString cr;
    };

    QString type;
    // By type: received from and into; paid to and from; to and from.
    std::optional<AccLedger> first;
    std::optional<AccLedger> second;
    QString amount;
    QList<Line> lines;
    bool changing = false;
    QString reason;

    // The money of the button: the journal's debits, else the amount.
    qint64 totalPaise() const;
    // The journal's debits and credits, complete lines or not.
    qint64 debitPaise() const;
    qint64 creditPaise() const;
};

// The lines a save sends: the journal's complete lines in order; else the debited and the
// credited ledger with the amount, none while either is missing or the amount is 0 or less.
QList<VLine> draftLines(const EntryDraft &draft);

enum class EntryProblem { fewLines, unequal, noLedger, noMoneyLedger, noAmount, noReason };

// The last failing check, as the checks run in order; none when the draft may be sent.
std::optional<EntryProblem> entryProblem(const EntryDraft &draft);

// A first ledger that no longer suits a new type is let go: for a contra one that is not cash
// or bank, for the others one that is.
bool keepsFirstLedger(const QString &type, const AccLedger &ledger);

struct BillShare {
    DueBill bill;
    qint64 duePaise = 0;
    qint64 sharePaise = 0;
};

struct GuestBills {
    QList<BillShare> rows;
    // Left over after the last bill: an advance.
    qint64 restPaise = 0;
};

// The due bills of the guest with this ten-digit mobile made on or before `day`, in the service's
// order, the amount laid on them oldest first. No bills for a ledger without a valid mobile.
GuestBills guestBills(const QList<DueGroup> &dues, const QString &mobile, qint64 amountPaise, const QDate &day);
