/*
 * Flattens the books' group tree into the lines of a trial balance. The rows are first put in a
 * table by ledger id, then one walk from the top groups adds up the totals and marks the groups to
 * keep, and a second walk emits the lines. The totals must be complete before the second walk,
 * since a group's line comes before those under it and a closed group shows its total without
 * being entered.
 */
#include "trial_lines.h"

#include <algorithm>

namespace {

class TrialWalk {
public:
    // The tree and the open set are held by reference, so the walk must not outlive the call that
    // made it.
    TrialWalk(const GroupWalk &tree, const TrialBalance &trial, const QString &language,
        const std::optional<QSet<QString>> &open)
        : tree(tree)
        , language(language)
        , open(open)
        , balances(trialBalances(trial))
    {
        const qsizetype groups = tree.books().groups.size();
        totals.fill(0, groups);
        kept.fill(false, groups);
        QSet<int> seen;
        for (const int top : tree.tops())
            sum(top, seen);
    }

    // Moves the result out, so it is meant to be called once per walk.
    QList<TrialLine> lines()
    {
        QSet<int> seen;
        for (const int top : tree.tops())
            group(top, 0, seen);
        return std::move(out);
    }

private:
    // A ledger without a row counts as 0 and therefore gets no line.
    qint64 balanceOf(int ledger) const { return balances.value(tree.books().ledgers[ledger].id, 0); }

    void group(int at, int depth, QSet<int> &seen)
    {
        // The seen set also ends the recursion when the groups' parents form a loop.
        if (!kept[at] || seen.contains(at))
            return;
        seen.insert(at);
        // No set at all opens every group, while an empty set opens none.
        const bool opened = !open || open->contains(tree.books().groups[at].code);
        out.append({ .kind = TrialLine::Kind::group, .depth = depth, .at = at, .paise = totals[at], .open = opened });
        if (!opened)
            return;
        for (const int sub : tree.subGroups(at))
            group(sub, depth + 1, seen);
        for (const int ledger : tree.ownLedgers(at, language)) {
            if (const qint64 paise = balanceOf(ledger); paise != 0)
                out.append({ .kind = TrialLine::Kind::ledger, .depth = depth + 1, .at = ledger, .paise = paise });
        }
    }

    // The total of every ledger under the group and whether any of them has a balance; a group
    // met twice (a loop in the books' parents) counts once.
    void sum(int at, QSet<int> &seen)
    {
        if (seen.contains(at))
            return;
        seen.insert(at);
        for (const int sub : tree.subGroups(at)) {
            sum(sub, seen);
            totals[at] += totals[sub];
            kept[at] = kept[at] || kept[sub];
        }
        for (const int ledger : tree.ownLedgers(at, language)) {
            const qint64 paise = balanceOf(ledger);
            totals[at] += paise;
            // Kept is tracked apart from the total, because balances can cancel out: ledgers of
            // 500 and -500 total 0, yet the group must still be listed.
            kept[at] = kept[at] || paise != 0;
        }
    }

    const GroupWalk &tree;
    const QString language;
    const std::optional<QSet<QString>> &open;
    const QHash<QString, qint64> balances;
    QList<qint64> totals;
    QList<bool> kept;
    QList<TrialLine> out;
};

} // namespace

QList<TrialLine> trialLines(
    const GroupWalk &walk, const TrialBalance &trial, const QString &language, const std::optional<QSet<QString>> &open)
{
    return TrialWalk(walk, trial, language, open).lines();
}

QHash<QString, qint64> trialBalances(const TrialBalance &trial)
{
    QHash<QString, qint64> balances;
    balances.reserve(trial.rows.size());
    for (const LedgerAmount &row : trial.rows) {
        // QHash's insert would overwrite, so the check lets the first row win: 500 followed by 200
        // for one ledger stays 500.
        if (!balances.contains(row.ledgerId))
            balances.insert(row.ledgerId, row.amountPaise());
    }
    return balances;
}

qint64 trialProfitLoss(const AccBooks &books, const QHash<QString, qint64> &balances)
{
    // Takes the first ledger marked as profit and loss; if it has no balance in the table, the
    // result is 0 as well.
    const auto ledger = std::find_if(
        books.ledgers.cbegin(), books.ledgers.cend(), [](const AccLedger &one) { return one.profitLoss(); });
    return ledger == books.ledgers.cend() ? 0 : balances.value(ledger->id, 0);
}
