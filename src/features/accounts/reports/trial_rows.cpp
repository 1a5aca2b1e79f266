#include "trial_rows.h"

#include "core/format/l10n_x.h"
#include "core/format/number_format.h"
#include "features/accounts/accounts_words.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal depthIndent = 16;

QList<TCol> columns(bool phone)
{
    return phone ? QList<TCol> { { .flex = 10 }, { .flex = 6 }, { .flex = 6 } }
                 : QList<TCol> { { .flex = 30 }, { .flex = 10 }, { .flex = 10 } };
}

NumWords figure(QString text, bool bold = false) { return { .text = std::move(text), .bold = bold }; }

// A signed amount in the debit cell when above 0, in the credit cell when below.
std::pair<NumWords, NumWords> side(const Ctx &ctx, qint64 paise, bool bold)
{
    const QString words = paise == 0 ? QString() : AccWordsX::amt(ctx, double(paise) / 100);
    return { figure(paise > 0 ? words : QString(), bold), figure(paise < 0 ? words : QString(), bold) };
}

class Walk {
public:
    Walk(const Ctx &ctx, const GroupWalk &tree, const TrialBalance &trial, const TrialAsk &ask, const TrialTaps &taps,
        QList<TRow> &rows)
        : ctx(ctx)
        , tree(tree)
        , ask(ask)
        , taps(taps)
        , rows(rows)
        , cols(columns(ask.phone))
        , language(AccWordsX::lang(ctx))
    {
        // The first row of a ledger counts.
        for (const LedgerAmount &row : trial.rows) {
            if (!balances.contains(row.ledgerId))
                balances.insert(row.ledgerId, row.amountPaise());
        }
        const qsizetype groups = tree.books().groups.size();
        totals.fill(0, groups);
        kept.fill(false, groups);
        QSet<int> seen;
        for (const int top : tree.tops())
            sum(top, seen);
    }

    void group(int at, int depth, QSet<int> &seen)
    {
        if (!kept[at] || seen.contains(at))
            return;
        seen.insert(at);
        const AccGroup &g = tree.books().groups[at];
        const bool open = ask.open.contains(g.code);
        const auto [debit, credit] = side(ctx, totals[at], true);
        const QString tally = ask.phone ? QString() : g.tally;
        rows.append({ .cols = cols,
            .cells
            = { NameSubWords { .name = AccWordsX::groupName(ctx, tree.books(), g.code), .sub = tally, .bold = true },
                debit, credit },
            .onTap = [toggle = taps.toggle, code = g.code] { toggle(code); },
            .indent = depth * depthIndent,
            .key = u"tb-g-"_s + g.code,
            .icon = open ? u"expand_more"_s : u"chevron_right"_s,
            .iconInk = ThemedColor(&TolloraColors::muted),
            .open = open });
        if (!open)
            return;
        for (const int sub : tree.subGroups(at))
            group(sub, depth + 1, seen);
        for (const int ledger : tree.ownLedgers(at, language)) {
            const AccLedger *one = &tree.books().ledgers[ledger];
            if (balanceOf(one->id) == 0)
                continue;
            const auto [ledgerDebit, ledgerCredit] = side(ctx, balanceOf(one->id), false);
            rows.append({ .cols = cols,
                .cells = { NameSubWords { .name = one->nameIn(language) }, ledgerDebit, ledgerCredit },
                .onTap = [open = taps.ledger, id = one->id] { open(id); },
                .indent = depth * depthIndent + TRow::iconRoom,
                .key = u"tb-l-"_s + one->id });
        }
    }

    qint64 balanceOf(const QString &ledgerId) const { return balances.value(ledgerId, 0); }

private:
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
            const qint64 paise = balanceOf(tree.books().ledgers[ledger].id);
            totals[at] += paise;
            kept[at] = kept[at] || paise != 0;
        }
    }

    const Ctx &ctx;
    const GroupWalk &tree;
    const TrialAsk &ask;
    const TrialTaps &taps;
    QList<TRow> &rows;
    const QList<TCol> cols;
    const QString language;
    QHash<QString, qint64> balances;
    QList<qint64> totals;
    QList<bool> kept;
};

} // namespace

QList<TRow> trialRows(
    const Ctx &ctx, const GroupWalk &tree, const TrialBalance &trial, const TrialAsk &ask, const TrialTaps &taps)
{
    const QList<TCol> cols = columns(ask.phone);
    QList<TRow> rows;
    rows.append({ .cols = cols,
        .cells = { tr2(ctx, u"Particulars"_s, u"বিবরণ"_s),
            figure(ask.phone ? u"Dr"_s : tr2(ctx, u"Debit (Dr)"_s, u"ডেবিট (Dr)"_s)),
            figure(ask.phone ? u"Cr"_s : tr2(ctx, u"Credit (Cr)"_s, u"ক্রেডিট (Cr)"_s)) },
        .kind = TRowKind::head,
        .key = u"tb-head"_s });
    if (const qint64 difference = paiseOf(trial.openingDifference); difference != 0) {
        // On the side that balances it.
        const auto [debit, credit] = side(ctx, -difference, true);
        rows.append({ .cols = cols,
            .cells = { NameSubWords { .name = tr2(ctx, u"Difference in opening balances"_s, u"শুরুর ব্যালেন্সে তফাত"_s),
                           .bold = true },
                debit, credit },
            .onTap = taps.opening,
            .key = u"tb-diff"_s,
            .icon = u"warning_amber"_s,
            .ink = ThemedColor(&TolloraColors::accentInk) });
    }
    Walk walk(ctx, tree, trial, ask, taps, rows);
    QSet<int> seen;
    for (const int top : tree.tops())
        walk.group(top, 0, seen);
    const auto profitLoss = std::find_if(tree.books().ledgers.cbegin(), tree.books().ledgers.cend(),
        [](const AccLedger &ledger) { return ledger.profitLoss(); });
    if (profitLoss != tree.books().ledgers.cend()) {
        if (const qint64 paise = walk.balanceOf(profitLoss->id); paise != 0) {
            const auto [debit, credit] = side(ctx, paise, true);
            rows.append({ .cols = cols,
                .cells = { NameSubWords { .name = AccWordsX::groupName(ctx, tree.books(), QString()), .bold = true },
                    debit, credit },
                .indent = TRow::iconRoom,
                .key = u"tb-pl"_s });
        }
    }
    rows.append({ .cols = cols,
        .cells = { tr2(ctx, u"Total"_s, u"মোট"_s), figure(AccWordsX::amt(ctx, trial.debit), true),
            figure(AccWordsX::amt(ctx, trial.credit), true) },
        .kind = TRowKind::total,
        .key = u"tb-total"_s });
    return rows;
}

QString trialSummary(const Ctx &ctx, const TrialBalance &trial)
{
    if (trial.equal())
        return tr2(ctx, u"Both sides are equal: "_s, u"দুই দিক সমান: "_s) + AccWordsX::rupees2(ctx, trial.debit);
    if (paiseOf(trial.openingDifference) == 0) {
        const double apart = double(std::abs(paiseOf(trial.debit) - paiseOf(trial.credit))) / 100;
        return tr2(ctx, u"Not equal: "_s, u"সমান নয়: "_s) + AccWordsX::rupees2(ctx, apart)
            + tr2(ctx, u" difference"_s, u" তফাত"_s);
    }
    const QString amount = AccWordsX::rupees2(ctx, std::abs(trial.openingDifference));
    return tr2(ctx,
        u"Difference: "_s + amount
            + u". The trial balance shows it as \"Difference in opening balances\" until it is 0."_s,
        u"তফাত: "_s + amount + u"। ০ না হওয়া পর্যন্ত ট্রায়াল ব্যালেন্সে এটা “শুরুর ব্যালেন্সে তফাত” হয়ে দেখায়।"_s);
}

bool allTopsOpen(const GroupWalk &tree, const QSet<QString> &open)
{
    return std::all_of(tree.tops().cbegin(), tree.tops().cend(),
        [&](int top) { return open.contains(tree.books().groups[top].code); });
}

QSet<QString> allGroupCodes(const AccBooks &books)
{
    QSet<QString> codes;
    for (const AccGroup &group : books.groups)
        codes.insert(group.code);
    return codes;
}

// The capital group goes by either of its codes.
QSet<QString> trialOpenAtStart() { return { u"current_assets"_s, u"capital"_s, AccWordsX::groupTwin(u"capital"_s) }; }
