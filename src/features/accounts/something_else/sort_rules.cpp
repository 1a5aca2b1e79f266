/*
 * Narrows a month's vouchers to those that may be moved off one ledger head, then groups, picks
 * and sums them. The eligible list is the base: both the payee groups and the ticked subset are
 * drawn from it and keep its order. The first pick is an index into the group list it was given,
 * so it must be used with that same list.
 */
#include "sort_rules.h"

#include "core/format/l10n_x.h"
#include "core/format/number_format.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

// The pointer aims into desk.heads, so it holds only while that list lives unchanged.
const AccLedger *somethingElseHead(const AccDesk &desk)
{
    for (const AccLedger &head : desk.heads) {
        if (head.system == u"other_expenses"_s)
            return &head;
    }
    return nullptr;
}

QList<Voucher> sortEligible(const AccExpenses &month, const AccDesk &desk, const AccBooks &books)
{
    const AccLedger *head = somethingElseHead(desk);
    if (!head)
        return {};
    QList<Voucher> eligible;
    for (const Voucher &expense : month.items) {
        if (expense.status == u"cancelled"_s || !expense.expense || !books.isOpen(expense.day))
            continue;
        // Only the first line with a positive debit counts; a voucher that debits this head on a
        // later line stays out.
        const auto firstDebit = std::find_if(
            expense.lines.cbegin(), expense.lines.cend(), [](const VLine &line) { return line.debitPaise() > 0; });
        if (firstDebit != expense.lines.cend() && firstDebit->ledgerId == head->id)
            eligible << expense;
    }
    return eligible;
}

QList<PayeeGroup> payeeGroups(const QList<Voucher> &eligible)
{
    QList<PayeeGroup> groups;
    // Maps each payee to its position in groups, which stays right while the loop only appends.
    QHash<QString, qsizetype> at;
    for (const Voucher &expense : eligible) {
        const QString payee = expense.payee.trimmed();
        if (payee.isEmpty())
            continue;
        const auto found = at.constFind(payee);
        if (found == at.cend()) {
            at.insert(payee, groups.size());
            groups.append({ payee, { expense.id } });
        } else {
            groups[*found].ids << expense.id;
        }
    }
    // Runs after the loop, since removing earlier would shift the positions held in the hash.
    groups.removeIf([](const PayeeGroup &group) { return group.ids.size() < 2; });
    return groups;
}

std::optional<qsizetype> firstPickOf(const QList<PayeeGroup> &groups)
{
    std::optional<qsizetype> best;
    for (qsizetype at = 0; at < groups.size(); ++at) {
        // The strict comparison keeps the earlier of equals: sizes 2, 3, 3 give index 1.
        if (!best || groups[at].ids.size() > groups[*best].ids.size())
            best = at;
    }
    return best;
}

QList<Voucher> tickedOf(const QList<Voucher> &eligible, const QStringList &ticked)
{
    // Ticked ids that are no longer eligible simply match nothing.
    const QSet<QString> chosen(ticked.cbegin(), ticked.cend());
    QList<Voucher> shown;
    for (const Voucher &expense : eligible) {
        if (chosen.contains(expense.id))
            shown << expense;
    }
    return shown;
}

qint64 amountPaise(const QList<Voucher> &expenses)
{
    qint64 sum = 0;
    for (const Voucher &expense : expenses)
        sum += paiseOf(expense.amount);
    return sum;
}

QString expenseCount(const Ctx &ctx, qint64 count)
{
    const QString n = L10nX::n(ctx, double(count));
    if (L10nX::isBn(ctx))
        return n + u"টি খরচ"_s;
    return count == 1 ? u"1 expense"_s : n + u" expenses"_s;
}
