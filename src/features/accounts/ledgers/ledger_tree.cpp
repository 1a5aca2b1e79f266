/*
 * Turns a books value and a search into the flat list of rows that the ledger list shows.
 * GroupWalk does the costly part once: it links groups to their sub-groups and ledgers and sums
 * the totals. For each ask, ledgerTree() runs a short-lived TreeBuild over that walk, which
 * filters by the search and nests the blocks by recursion. Rows hold indexes into the walk's books
 * rather than copies, so key() and ledgerRowWords() must be given the walk the rows were made
 * from.
 */
#include "ledger_tree.h"

#include "core/format/l10n_x.h"
#include "core/whatsapp/mobile_number.h"
#include "features/accounts/accounts_words.h"

#include <QHash>
#include <QStringBuilder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString debtors = u"sundry_debtors"_s;
// This order is both the order of the sections and the order of the single column on phones.
const QStringList natures { u"liability"_s, u"asset"_s, u"income"_s, u"expense"_s };

int languageSlot(const QString &language) { return language == u"bn" ? 1 : 0; }

// One build of the rows: the ask as matched, over one walk.
class TreeBuild {
public:
    // The build keeps references to the walk and the ask, so both must outlive it. The digits are
    // worked out from q, so q must stay declared before them.
    TreeBuild(const Ctx &ctx, const GroupWalk &walk, const LedgerTreeAsk &ask)
        : walk(walk)
        , books(walk.books())
        , ask(ask)
        , q(ledgerQuery(ask.query))
        , digits(typedDigits(q))
        , language(AccWordsX::lang(ctx))
    {
        Q_UNUSED(ctx)
    }

    bool matches(int at) const
    {
        if (q.isEmpty())
            return true;
        const AccLedger &ledger = books.ledgers[at];
        // The mobile is searched from three digits on: "98" is looked for in the names alone,
        // "987" in the mobile too.
        return walk.lowerName(at).contains(q) || ledger.nameBn.contains(q)
            || (digits.size() >= 3 && ledger.mobile.contains(digits));
    }

    // The group's block, or nothing when it is not shown.
    std::optional<QList<LedgerRow>> block(int group, int depth) const
    {
        QList<LedgerRow> inner;
        bool anyBlock = false;
        // This recursion ends even if parents in the books form a loop: each group in a loop has a
        // parent inside it, so none of them is a top group or hangs under one.
        for (int sub : walk.subGroups(group)) {
            if (std::optional<QList<LedgerRow>> rows = block(sub, depth + 1)) {
                inner << *rows;
                anyBlock = true;
            }
        }
        const AccGroup &g = books.groups[group];
        // Without a search, the debtors' automatic ledgers with a zero balance are left out, and
        // one note with the count from the books stands in their place. A search lists them again,
        // so that they can be found.
        const bool settledHidden = g.code == debtors && q.isEmpty();
        QList<int> own;
        for (int at : walk.ownLedgers(group, language)) {
            const AccLedger &ledger = books.ledgers[at];
            if (ledger.removed || !matches(at) || (settledHidden && ledger.isAuto && ledger.balancePaise() == 0))
                continue;
            own << at;
        }
        const qint64 settled = settledHidden ? books.guestsSettled : 0;
        // Without a search, a group needs a shown sub-group, a ledger of its own or settled
        // guests, unless showAll is on. With a search, showAll no longer helps: a group with no
        // match in or under it is dropped.
        const bool shown = (anyBlock || !own.isEmpty() || settled > 0 || ask.showAll)
            && (q.isEmpty() || anyBlock || !own.isEmpty());
        if (!shown)
            return std::nullopt;
        // Only top groups can be closed. A search opens them too, so that no match stays hidden.
        const bool open = depth > 0 || !q.isEmpty() || ask.showAll || ask.open.contains(g.code);
        // The total is the walk's for the whole group, so it does not shrink when a search hides
        // some of the ledgers.
        QList<LedgerRow> rows { { .kind = LedgerRow::Kind::group, .depth = depth, .at = group, .open = open,
            .totalPaise = walk.totalPaise(group) } };
        if (!open)
            return rows;
        rows << inner;
        for (int at : own)
            rows << LedgerRow { .kind = LedgerRow::Kind::ledger, .depth = depth, .at = at };
        if (settled > 0)
            rows << LedgerRow { .kind = LedgerRow::Kind::settled, .depth = depth, .at = group, .count = settled };
        if (!anyBlock && own.isEmpty() && settled == 0)
            rows << LedgerRow { .kind = LedgerRow::Kind::empty, .depth = depth, .at = group };
        return rows;
    }

    std::optional<LedgerRow> profitLoss() const
    {
        // The first ledger marked as profit and loss decides. If the search does not match it,
        // there is no row.
        for (int at = 0; at < books.ledgers.size(); ++at) {
            if (books.ledgers[at].profitLoss())
                return matches(at) ? std::optional(LedgerRow { .kind = LedgerRow::Kind::profitLoss, .at = at,
                                         .totalPaise = books.ledgers[at].balancePaise() })
                                   : std::nullopt;
        }
        return std::nullopt;
    }

    QList<LedgerRow> section(const QString &nature) const
    {
        QList<LedgerRow> rows;
        for (int top : walk.tops()) {
            if (books.groups[top].nature != nature)
                continue;
            if (std::optional<QList<LedgerRow>> block = this->block(top, 0))
                rows << *block;
        }
        // The profit and loss row comes after the liability groups and is enough by itself to make
        // the section appear.
        if (nature == u"liability") {
            if (std::optional<LedgerRow> row = profitLoss())
                rows << *row;
        }
        return rows;
    }

private:
    const GroupWalk &walk;
    const AccBooks &books;
    const LedgerTreeAsk &ask;
    QString q;
    QString digits;
    QString language;
};

} // namespace

QString ledgerSub(const Ctx &ctx, const AccLedger &ledger)
{
    QStringList parts;
    if (!ledger.mobile.isEmpty())
        parts << mobileWords(ledger.mobile);
    if (!ledger.gstin.isEmpty())
        parts << u"GSTIN "_s + ledger.gstin;
    if (!parts.isEmpty())
        return parts.join(u" · "_s);
    static const QStringList ready { u"room_rent"_s, u"food_sales"_s, u"cancellation"_s, u"round_off"_s,
        u"discount"_s, u"profit_loss"_s };
    if (ledger.system && ready.contains(*ledger.system))
        return tr2(ctx, u"Auto"_s, u"নিজে থেকে"_s);
    return {};
}

// The other lists are sized from `of`, so it must stay declared before them.
GroupWalk::GroupWalk(AccBooks books)
    : of(std::move(books))
    , children(of.groups.size())
    , own(of.groups.size())
    , totals(of.groups.size(), 0)
{
    QHash<QString, int> groupAt;
    // Going backwards lets the first of two groups with the same code win: with one code at 2 and
    // 5, 5 goes in first and 2 replaces it.
    for (int at = int(of.groups.size()) - 1; at >= 0; --at)
        groupAt.insert(of.groups[at].code, at);
    for (int at = 0; at < of.groups.size(); ++at) {
        const AccGroup &group = of.groups[at];
        // A group whose parent code is not in the books becomes neither a top group nor a child,
        // so it gets no row.
        if (!group.parent)
            topGroups << at;
        else if (const auto parent = groupAt.constFind(*group.parent); parent != groupAt.cend())
            children[*parent] << at;
    }
    std::stable_sort(topGroups.begin(), topGroups.end(),
        [this](int a, int b) { return of.groups[a].position < of.groups[b].position; });
    lowerNames.reserve(of.ledgers.size());
    for (int at = 0; at < of.ledgers.size(); ++at) {
        const AccLedger &ledger = of.ledgers[at];
        // Added before the check below can skip the ledger, so that lowerNames keeps the same
        // indexes as the ledgers.
        lowerNames << ledger.name.toLower();
        const auto group = groupAt.constFind(ledger.group);
        if (ledger.group.isEmpty() || group == groupAt.cend())
            continue;
        own[*group] << at;
        // Up the parents, each once, so a loop in the books ends.
        const qint64 paise = ledger.balancePaise();
        QSet<int> seen;
        for (int up = *group; up >= 0 && !seen.contains(up);) {
            seen.insert(up);
            totals[up] += paise;
            const std::optional<QString> &parent = of.groups[up].parent;
            // -1 ends the climb, at a top group or at an unknown parent. A ledger of 500 paise in
            // a group with one parent above it adds 500 to both totals.
            up = parent ? groupAt.value(*parent, -1) : -1;
        }
    }
}

const QList<int> &GroupWalk::subGroups(int group) const { return children[group]; }

const QList<int> &GroupWalk::ownLedgers(int group, const QString &language) const
{
    // The first call for a slot sorts the ledgers of every group at once, and later calls reuse
    // that. The result is never cleared, since a walk has no way to change its books.
    std::optional<QList<QList<int>>> &sorted = sortedOwn[languageSlot(language)];
    if (!sorted) {
        QStringList keys;
        keys.reserve(of.ledgers.size());
        for (const AccLedger &ledger : of.ledgers)
            keys << ledger.nameIn(language).toLower();
        sorted = own;
        for (QList<int> &ledgers : *sorted)
            std::stable_sort(ledgers.begin(), ledgers.end(), [&keys](int a, int b) { return keys[a] < keys[b]; });
    }
    return (*sorted)[group];
}

QList<int> GroupWalk::ledgersUnder(int group, const QString &language, bool nonZero) const
{
    QList<int> under;
    for (int sub : children[group])
        under << ledgersUnder(sub, language, nonZero);
    for (int at : ownLedgers(group, language)) {
        if (!nonZero || of.ledgers[at].balancePaise() != 0)
            under << at;
    }
    return under;
}

QString ledgerQuery(const QString &typed) { return typed.trimmed().toLower(); }

QSet<QString> ledgerTreeOpenAtStart()
{
    // Sales and purchases go by either of their codes.
    return { u"current_liabilities"_s, u"current_assets"_s, u"sales"_s, u"direct_incomes"_s, u"indirect_incomes"_s,
        u"direct_expenses"_s, u"indirect_expenses"_s, u"purchases"_s, AccWordsX::groupTwin(u"sales"_s),
        AccWordsX::groupTwin(u"purchases"_s) };
}

QString LedgerRow::key(const GroupWalk &walk) const
{
    switch (kind) {
    case Kind::group:
        return u"grp-"_s + walk.books().groups[at].code;
    case Kind::ledger:
        return u"led-"_s + walk.books().ledgers[at].id;
    case Kind::profitLoss:
        return u"led-pl"_s;
    case Kind::settled:
        return u"led-settled-"_s + walk.books().groups[at].code;
    case Kind::empty:
        return u"led-none-"_s + walk.books().groups[at].code;
    }
    return {};
}

QList<LedgerSectionRows> ledgerTree(const Ctx &ctx, const GroupWalk &walk, const LedgerTreeAsk &ask)
{
    const TreeBuild build(ctx, walk, ask);
    QList<LedgerSectionRows> sections;
    for (const QString &nature : natures) {
        QList<LedgerRow> rows = build.section(nature);
        if (!rows.isEmpty())
            sections << LedgerSectionRows { nature, std::move(rows) };
    }
    return sections;
}

QString ledgerSectionTitle(const Ctx &ctx, const QString &nature)
{
    if (nature == u"liability")
        return tr2(ctx, u"Where it came from"_s, u"কোথা থেকে এল"_s);
    if (nature == u"asset")
        return tr2(ctx, u"What the hotel has"_s, u"হোটেলের যা আছে"_s);
    if (nature == u"income")
        return tr2(ctx, u"Income"_s, u"আয়"_s);
    // Expense ends here, and so would a nature not named above.
    return tr2(ctx, u"Costs of the stays · Running costs"_s, u"থাকার খরচ · চালানোর খরচ"_s);
}

QList<QStringList> ledgerColumns(bool phone)
{
    if (phone)
        return { natures };
    return { { u"liability"_s, u"income"_s }, { u"asset"_s, u"expense"_s } };
}

LedgerRowWords ledgerRowWords(const Ctx &ctx, const GroupWalk &walk, const LedgerRow &row)
{
    const AccBooks &books = walk.books();
    switch (row.kind) {
    case LedgerRow::Kind::group: {
        const AccGroup &group = books.groups[row.at];
        return { AccWordsX::groupName(ctx, books, group.code), group.tally,
            AccWordsX::drcr(ctx, double(row.totalPaise) / 100) };
    }
    case LedgerRow::Kind::ledger: {
        const AccLedger &ledger = books.ledgers[row.at];
        return { ledger.nameIn(AccWordsX::lang(ctx)), ledgerSub(ctx, ledger), AccWordsX::drcr(ctx, ledger.balance) };
    }
    case LedgerRow::Kind::profitLoss:
        // From paise to the amount shown: 12345 becomes 123.45.
        return { AccWordsX::groupName(ctx, books, QString()), AccWordsX::groupTally(ctx, books, QString()),
            AccWordsX::drcr(ctx, double(row.totalPaise) / 100) };
    case LedgerRow::Kind::settled: {
        const QString n = L10nX::n(ctx, double(row.count));
        return { row.count == 1 ? tr2(ctx, u"1 more with nothing due"_s, u"আরও "_s % n % u" জন, কিছু বাকি নেই")
                                : tr2(ctx, n % u" more with nothing due", u"আরও "_s % n % u" জন, কিছু বাকি নেই"),
            {}, {} };
    }
    case LedgerRow::Kind::empty:
        return { tr2(ctx, u"No ledger yet"_s, u"এখনও খাতা নেই"_s), {}, {} };
    }
    return {};
}
