/*
 * Turns a ProfitLoss answer into card items: two facing cards, one plain card, or a single summary
 * sentence. Both card builders read the answer's ledger lists through sec, which adds a bold head
 * and its ledgers, and put the results between those sections with result. The sections are summed
 * here in paise, while the gross and net profit are taken from the answer as given. The order of
 * the appends is the order on screen, so a bare total closes what was appended above it.
 */
#include "profit_loss_cards.h"

#include "core/format/l10n_x.h"
#include "core/format/number_format.h"
#include "features/accounts/accounts_words.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct Section {
    QString name;
    QString sub;
    QList<LedgerAmount> entries;
};

// No line at all for an empty list; else the head with the sum, then the ledgers.
void sec(QList<PlItem> &items, const Ctx &ctx, const AccBooks &books, const Section &section, const PlTaps &taps,
    const QString &key)
{
    // Emptiness is judged by the list, not by the sum: ledgers of 500 and -500 still give a head
    // with 0 and their two lines.
    if (section.entries.isEmpty())
        return;
    items.append(PlLine {
        .name = section.name, .sub = section.sub, .paise = sumPaise(section.entries), .head = true, .key = key });
    items.append(ledgerLines(ctx, books, section.entries, taps));
}

// The name comes from the books by group code and the fixed English one goes under it, so the head
// can be matched with Tally in either language.
Section tallySection(const Ctx &ctx, const AccBooks &books, const QString &group, const QString &tally,
    const QList<LedgerAmount> &entries)
{
    return { AccWordsX::groupName(ctx, books, group), tally, entries };
}

// A result is styled as a head but has no ledgers under it and no tap. Callers choose the sign of
// the amount; nothing is flipped here.
PlLine result(QString name, qint64 paise, const char *tone, const QString &key)
{
    return { .name = std::move(name), .paise = paise, .head = true, .tone = QString::fromLatin1(tone), .key = key };
}

} // namespace

QList<PlCard> profitLossSides(const Ctx &ctx, const AccBooks &books, const ProfitLoss &answer, const PlTaps &taps)
{
    const qint64 gp = paiseOf(answer.grossProfit);
    const qint64 np = paiseOf(answer.netProfit);
    // At most one of gain and grossLoss is above 0, so the gross result can be added to both sides
    // without first asking which it is.
    const qint64 gain = std::max<qint64>(gp, 0);
    const qint64 grossLoss = std::max<qint64>(-gp, 0);
    // Each side is summed with the result that balances it, and the larger sum closes both cards.
    // Sales 1000, direct costs 700 and gp 300 give max(1000 + 0, 700 + 300) = 1000. With sales 400
    // and gp -300 it is max(400 + 300, 700 + 0) = 700.
    const qint64 t1 = std::max(sumPaise(answer.sales) + sumPaise(answer.directIncomes) + grossLoss,
        sumPaise(answer.directExpenses) + sumPaise(answer.purchases) + gain);
    // The lower part starts from the gross result instead of the trading ledgers. With gp 300,
    // indirect expenses 100 and np 200 it is max(300, 100 + 200) = 300; with gp -300, the same
    // expenses and np -400 it is max(400, 100 + 300) = 400.
    const qint64 t2 = std::max(gain + sumPaise(answer.indirectIncomes) + std::max<qint64>(-np, 0),
        sumPaise(answer.indirectExpenses) + grossLoss + std::max<qint64>(np, 0));

    PlCard costs { .title = tr2(ctx, u"Costs"_s, u"খরচ"_s) + u" · Dr"_s, .key = u"pl-dr"_s };
    sec(costs.items, ctx, books,
        tallySection(ctx, books, u"direct_expenses"_s, u"Direct Expenses"_s, answer.directExpenses), taps,
        u"pl-direct-expenses"_s);
    sec(costs.items, ctx, books, tallySection(ctx, books, u"purchases"_s, u"Purchase Accounts"_s, answer.purchases),
        taps, u"pl-purchases"_s);
    // A gross profit closes the costs side above t1 and opens the income side below it; a gross
    // loss does the reverse. At exactly 0 neither card gets a line.
    if (gp > 0)
        costs.items.append(result(tr2(ctx, u"Gross profit c/o"_s, u"গ্রস প্রফিট c/o"_s), gp, "gp", u"pl-gp-co"_s));
    costs.items.append(t1);
    // Losses are negated, because on the side where they stand they add to the total.
    if (gp < 0)
        costs.items.append(result(tr2(ctx, u"Gross loss b/f"_s, u"গ্রস লস b/f"_s), -gp, "nl", u"pl-gl-bf"_s));
    sec(costs.items, ctx, books,
        tallySection(ctx, books, u"indirect_expenses"_s, u"Indirect Expenses"_s, answer.indirectExpenses), taps,
        u"pl-indirect-expenses"_s);
    if (np > 0)
        costs.items.append(result(tr2(ctx, u"Net profit"_s, u"নিট প্রফিট"_s), np, "np", u"pl-np"_s));
    // The same t2 also ends the income card, so the two cards close on one figure.
    costs.items.append(t2);

    PlCard income { .title = tr2(ctx, u"Income"_s, u"আয়"_s) + u" · Cr"_s, .key = u"pl-cr"_s };
    sec(income.items, ctx, books, tallySection(ctx, books, u"sales"_s, u"Sales Accounts"_s, answer.sales), taps,
        u"pl-sales"_s);
    sec(income.items, ctx, books,
        tallySection(ctx, books, u"direct_incomes"_s, u"Direct Incomes"_s, answer.directIncomes), taps,
        u"pl-direct-incomes"_s);
    if (gp < 0)
        income.items.append(result(tr2(ctx, u"Gross loss c/o"_s, u"গ্রস লস c/o"_s), -gp, "nl", u"pl-gl-co"_s));
    income.items.append(t1);
    if (gp > 0)
        income.items.append(result(tr2(ctx, u"Gross profit b/f"_s, u"গ্রস প্রফিট b/f"_s), gp, "gp", u"pl-gp-bf"_s));
    sec(income.items, ctx, books,
        tallySection(ctx, books, u"indirect_incomes"_s, u"Indirect Incomes"_s, answer.indirectIncomes), taps,
        u"pl-indirect-incomes"_s);
    if (np < 0)
        income.items.append(result(tr2(ctx, u"Net loss"_s, u"নিট লস"_s), -np, "nl", u"pl-nl"_s));
    income.items.append(t2);
    return { costs, income };
}

PlCard profitLossPlain(const Ctx &ctx, const AccBooks &books, const ProfitLoss &answer, const PlTaps &taps)
{
    const qint64 gp = paiseOf(answer.grossProfit);
    const qint64 np = paiseOf(answer.netProfit);
    PlCard card { .title = tr2(ctx, u"Particulars"_s, u"বিবরণ"_s), .key = u"pl-plain"_s };
    // The two lists are joined, so a single head carries their common sum, with the sales ledgers
    // listed before the direct incomes.
    sec(card.items, ctx, books,
        { tr2(ctx, u"Income"_s, u"আয়"_s), u"Sales Accounts · Direct Incomes"_s, answer.sales + answer.directIncomes },
        taps, u"pl-income"_s);
    sec(card.items, ctx, books,
        { tr2(ctx, u"Costs of the stays"_s, u"থাকার খরচ"_s), u"Direct Expenses · Purchase Accounts"_s,
            answer.directExpenses + answer.purchases },
        taps, u"pl-stay-costs"_s);
    // Unlike the two-sided cards, a loss keeps its minus sign here and 0 counts as a profit, so
    // this line is always present. The key is the same for both outcomes.
    card.items.append(gp >= 0 ? result(tr2(ctx, u"Gross profit"_s, u"মোট লাভ"_s), gp, "gp", u"pl-gross"_s)
                              : result(tr2(ctx, u"Gross loss"_s, u"মোট ক্ষতি"_s), gp, "nl", u"pl-gross"_s));
    sec(card.items, ctx, books,
        { tr2(ctx, u"Running costs"_s, u"চালানোর খরচ"_s), u"Indirect Expenses"_s, answer.indirectExpenses }, taps,
        u"pl-running"_s);
    sec(card.items, ctx, books,
        { tr2(ctx, u"Other income"_s, u"অন্য আয়"_s), u"Indirect Incomes"_s, answer.indirectIncomes }, taps,
        u"pl-other-income"_s);
    card.items.append(np >= 0 ? result(tr2(ctx, u"Profit"_s, u"লাভ"_s), np, "np", u"pl-net"_s)
                              : result(tr2(ctx, u"Loss"_s, u"ক্ষতি"_s), np, "nl", u"pl-net"_s));
    return card;
}

QString profitLossSummary(const Ctx &ctx, const ProfitLoss &answer)
{
    // The word carries the sign and the amount is shown without it: a net profit of -250 is a loss
    // of 250.
    const bool loss = paiseOf(answer.netProfit) < 0;
    return (loss ? tr2(ctx, u"Loss"_s, u"ক্ষতি"_s) : tr2(ctx, u"Profit"_s, u"লাভ"_s)) + u": "_s
        + AccWordsX::rupees2(ctx, std::abs(answer.netProfit)) + u" · "_s + tr2(ctx, u"Income"_s, u"আয়"_s) + u" "_s
        + AccWordsX::rupees2(ctx, answer.income) + u" · "_s + tr2(ctx, u"Costs"_s, u"খরচ"_s) + u" "_s
        + AccWordsX::rupees2(ctx, answer.costs);
}
