#pragma once
// The trial balance's walk of the books, which its tab and its printed form share: the groups by
// the ledgers section's walk, each with the total of the ledgers under it, a group without a
// ledger in balance left out with all below it, sub-groups before the group's own ledgers, and
// a closed group's total alone. Balances in paise. Pure values.

#include "features/accounts/books/reports.h"
#include "features/accounts/ledgers/ledger_tree.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

struct TrialLine {
    enum class Kind { group, ledger };
    Kind kind = Kind::group;
    int depth = 0;
    // The group's or the ledger's place in the books.
    int at = -1;
    // A group's total, a ledger's balance: above 0 on the debit side.
    qint64 paise = 0;
    // A group is open.
    bool open = false;
};

// `open`: the codes of the open groups; none: every group open.
QList<TrialLine> trialLines(
    const GroupWalk &walk, const TrialBalance &trial, const QString &language, const std::optional<QSet<QString>> &open);

// Each ledger's balance in paise, its first row counting.
QHash<QString, qint64> trialBalances(const TrialBalance &trial);

// The profit and loss ledger's balance in paise; 0 without the ledger.
qint64 trialProfitLoss(const AccBooks &books, const QHash<QString, qint64> &balances);
