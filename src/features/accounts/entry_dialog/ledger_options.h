#pragma once
// The ledgers a ledger field offers for a typed text: the books' own that fit the kind and match,
// with the service's finds merged in, by name, at most ten. The books' lower-cased names are
// worked out once per books and shared by every field on them.

#include "features/accounts/books/books.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

enum class LedgerKind {
    // Cash in hand and the banks.
    cashBank,
    // Anything but cash and the banks, guests' ledgers included.
    notCashBank,
    // Neither cash, a bank nor a guest's ledger.
    journal,
};

// Whether the ledger may be offered for the kind: never a removed ledger, nor one the books keep
// for their own sums (room rent, food sales, cancellation, round off, discount, profit and loss).
bool ledgerFits(const AccLedger &ledger, LedgerKind kind);

class LedgerOptions {
public:
    static constexpr int shownAtMost = 10;
    // Mobiles are matched from this many typed characters.
    static constexpr int mobileFrom = 3;

    // The one kept for these books (the same books as last asked: the same object).
    static std::shared_ptr<const LedgerOptions> of(const AccBooks &books);
    explicit LedgerOptions(AccBooks books);

    const AccBooks &books() const { return shape; }
    // The books' fitting ledgers that match `typed`, in book order; with nothing typed every
    // fitting one but the guests' ledgers with nothing owed either way.
    QList<AccLedger> local(const QString &typed, LedgerKind kind) const;

private:
    AccBooks shape;
    std::vector<QString> lowered;
};

// `local` with the service's fitting ledgers not among them, sorted by the name in `lang` code
// unit by code unit (capitals before small letters, Latin before Bengali), the first ten.
QList<AccLedger> ledgerChoices(
    QList<AccLedger> local, const QList<AccLedger> &found, LedgerKind kind, const QString &lang);
