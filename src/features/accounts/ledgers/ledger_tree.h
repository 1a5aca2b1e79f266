#pragma once
// The chart of accounts as rows: every ledger in its group, the groups nested under their parents
// and gathered by nature into four sections, each group with the total of every ledger under it.
// The walk over a books value's groups is worked out once per value (`GroupWalk`), so a typed
// letter only matches, filters and lays the rows out again. Pure values.

#include "features/accounts/books/books.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

struct Ctx;

// A ledger row's second line: the mobile and the GSTIN joined by " · "; "Auto" for a ready-made
// ledger with neither; else empty.
QString ledgerSub(const Ctx &ctx, const AccLedger &ledger);

// One books value's groups: each group's sub-groups in the books' order, its own ledgers, and
// the total in paise of every ledger under it (removed ones too).
class GroupWalk {
public:
    explicit GroupWalk(AccBooks books);

    const AccBooks &books() const { return of; }
    // The top groups by position.
    const QList<int> &tops() const { return topGroups; }
    const QList<int> &subGroups(int group) const;
    // The ledgers whose group is exactly this one, by their name in `language`, lower-cased.
    const QList<int> &ownLedgers(int group, const QString &language) const;
    qint64 totalPaise(int group) const { return totals[group]; }
    // The ledgers under the group (its own and its sub-groups', sub-groups first), in the walk's
    // order; with `nonZero` only those with a balance.
    QList<int> ledgersUnder(int group, const QString &language, bool nonZero) const;
    // Lower-cased, for the search.
    const QString &lowerName(int ledger) const { return lowerNames[ledger]; }

private:
    AccBooks of;
    QList<int> topGroups;
    QList<QList<int>> children;
    QList<QList<int>> own;
    mutable std::array<std::optional<QList<QList<int>>>, 2> sortedOwn;
    QList<qint64> totals;
    QStringList lowerNames;
};

// The search text as it is matched: trimmed, in lower case.
QString ledgerQuery(const QString &typed);

struct LedgerTreeAsk {
    QString query;
    bool showAll = false;
    QSet<QString> open;
};

// The eight top groups open at start.
QSet<QString> ledgerTreeOpenAtStart();

struct LedgerRow {
    enum class Kind { group, ledger, profitLoss, settled, empty };
    Kind kind = Kind::ledger;
    int depth = 0;
    // The group's or the ledger's place in the books; -1 for the notes.
    int at = -1;
    // A top group's mark: open or closed.
    bool open = true;
    // Groups and the profit and loss row.
    qint64 totalPaise = 0;
    // The settled guests' count for the note.
    qint64 count = 0;

    // "grp-" + code, "led-" + id, "led-pl", or the note's key.
    QString key(const GroupWalk &walk) const;
    // Top groups and ledgers take a tap.
    bool pressable() const { return kind == Kind::ledger || (kind == Kind::group && depth == 0); }
};

struct LedgerSectionRows {
    // "liability", "asset", "income" or "expense".
    QString nature;
    QList<LedgerRow> rows;
};

// The shown sections in the order liability, asset, income, expense; a section without rows is
// left out.
QList<LedgerSectionRows> ledgerTree(const Ctx &ctx, const GroupWalk &walk, const LedgerTreeAsk &ask);

QString ledgerSectionTitle(const Ctx &ctx, const QString &nature);
// The natures of each column: one on phones, else liability over income beside asset over expense.
QList<QStringList> ledgerColumns(bool phone);

// The words of a row as it shows and as screen readers hear it.
struct LedgerRowWords {
    QString name;
    QString sub;
    QString amount;
};
LedgerRowWords ledgerRowWords(const Ctx &ctx, const GroupWalk &walk, const LedgerRow &row);
