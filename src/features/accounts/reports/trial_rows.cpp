/*
 * Turns a trial balance into the flat list of rows a table card draws, from head to total.
 * trialRows goes through the lines that trialLines lays out for the open groups, looks each one up
 * in the books by index and hangs the caller's taps on the rows. Apart from the totals, amounts
 * travel as signed paise and become words in side, which picks the debit or the credit cell by
 * sign. The remaining functions give the summary words and tell which groups are or could be open.
 */
#include "trial_rows.h"

#include "core/format/l10n_x.h"
#include "core/format/number_format.h"
#include "features/accounts/accounts_words.h"
#include "features/accounts/report_print/account_reports.h"
#include "trial_lines.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal depthIndent = 16;

// Only the ratio of the flex values matters: each amount column gets 6 of 22 parts on a phone,
// about 27%, against 10 of 50, or 20%, elsewhere.
QList<TCol> columns(bool phone)
{
    return phone ? QList<TCol> { { .flex = 10 }, { .flex = 6 }, { .flex = 6 } }
                 : QList<TCol> { { .flex = 30 }, { .flex = 10 }, { .flex = 10 } };
}

NumWords figure(QString text, bool bold = false) { return { .text = std::move(text), .bold = bold }; }

// A signed amount in the debit cell when above 0, in the credit cell when below.
std::pair<NumWords, NumWords> side(const Ctx &ctx, qint64 paise, bool bold)
{
    // Dividing as double keeps the paise: 12550 becomes 125.5. Zero leaves both cells blank.
    const QString words = paise == 0 ? QString() : AccWordsX::amt(ctx, double(paise) / 100);
    return { figure(paise > 0 ? words : QString(), bold), figure(paise < 0 ? words : QString(), bold) };
}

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
    // The sign is turned before side picks the cell, so a difference of 50000 paise goes in as
    // -50000 and lands in the credit cell. At zero there is no row.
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
    const QString language = AccWordsX::lang(ctx);
    for (const TrialLine &line : trialLines(tree, trial, language, ask.open)) {
        const qreal indent = line.depth * depthIndent;
        if (line.kind == TrialLine::Kind::group) {
            const AccGroup &g = tree.books().groups[line.at];
            const auto [debit, credit] = side(ctx, line.paise, true);
            // The toggle and the group's code are copied into the row, so a later tap does not
            // reach back into the books.
            rows.append({ .cols = cols,
                .cells = { NameSubWords { .name = AccWordsX::groupName(ctx, tree.books(), g.code),
                               .sub = ask.phone ? QString() : g.tally,
                               .bold = true },
                    debit, credit },
                .onTap = [toggle = taps.toggle, code = g.code] { toggle(code); },
                .indent = indent,
                .key = u"tb-g-"_s + g.code,
                .icon = line.open ? u"expand_more"_s : u"chevron_right"_s,
                .iconInk = ThemedColor(&TolloraColors::muted),
                .open = line.open });
            continue;
        }
        const AccLedger &one = tree.books().ledgers[line.at];
        const auto [debit, credit] = side(ctx, line.paise, false);
        // A ledger has no arrow, so it steps back one indent and takes the icon's room instead: at
        // depth 2 it starts at 16 plus iconRoom.
        rows.append({ .cols = cols,
            .cells = { NameSubWords { .name = one.nameIn(language) }, debit, credit },
            .onTap = [open = taps.ledger, id = one.id] { open(id); },
            .indent = indent - depthIndent + TRow::iconRoom,
            .key = u"tb-l-"_s + one.id });
    }
    // Worked out here from the balances of the trial; unlike the ledger rows above, this one has
    // nothing to tap.
    if (const qint64 paise = trialProfitLoss(tree.books(), trialBalances(trial)); paise != 0) {
        const auto [debit, credit] = side(ctx, paise, true);
        rows.append({ .cols = cols,
            .cells = { NameSubWords { .name = AccWordsX::groupName(ctx, tree.books(), QString()), .bold = true },
                debit, credit },
            .indent = TRow::iconRoom,
            .key = u"tb-pl"_s });
    }
    // The totals are not added up from the rows above, so closing a group cannot change them.
    rows.append({ .cols = cols,
        .cells = { tr2(ctx, u"Total"_s, u"মোট"_s), figure(AccWordsX::amt(ctx, trial.debit), true),
            figure(AccWordsX::amt(ctx, trial.credit), true) },
        .kind = TRowKind::total,
        .key = u"tb-total"_s });
    return rows;
}

QString trialSummary(const Ctx &ctx, const TrialBalance &trial)
{
    return trialWords(ctx, trial, false);
}

bool allTopsOpen(const GroupWalk &tree, const QSet<QString> &open)
{
    // Groups deeper down are not looked at. With no top groups the answer is true, as all_of is on
    // an empty range.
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
