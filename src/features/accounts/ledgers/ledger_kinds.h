#pragma once
// The seven plain kinds a new ledger is asked as ("What is it?"), each standing for one group of
// the books, and what the ledger dialog shows for a choice of group. Pure values.

#include "features/accounts/books/books.h"
#include "features/accounts/books/call_results.h"

#include <QList>
#include <QString>

#include <optional>

struct Ctx;

enum class LedgerKindPick { supplier, bank, cost, things, loan, owner, income };

namespace LedgerKindPickGroups {

struct Words {
    QString label;
    QString example;
};

// In their order.
const QList<LedgerKindPick> &all();
// The group the kind stands for; a loan's is "secured_loans".
QString group(LedgerKindPick kind);
// The kind a group stands for; none for most groups.
std::optional<LedgerKindPick> of(const QString &code);
Words words(const Ctx &ctx, LedgerKindPick kind);
QString icon(LedgerKindPick kind);
// "supplier", "bank"…: the tile's key after "led-kind-".
QString name(LedgerKindPick kind);

} // namespace LedgerKindPickGroups

// The groups whose ledgers take a mobile and a GSTIN.
bool isPartyGroup(const QString &code);

// What the dialog offers for the chosen group, worked out on every rebuild.
struct LedgerChoice {
    // None when adding.
    std::optional<AccLedger> ledger;
    // The ledger's use, once it has arrived.
    std::optional<LedgerUse> use;
    bool entryRight = false;
    bool setupRight = false;
    QString group;

    bool adding() const { return !ledger; }
    bool canGroup() const;
    bool showOpening(const AccBooks &books) const;
    bool showParty() const;
};
