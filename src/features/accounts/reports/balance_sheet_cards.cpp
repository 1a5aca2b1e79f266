/*
 * Turns a balance sheet answer into the liabilities card and the assets card. Blocks writes the
 * repeated parts, a group's head with its ledgers and extra lines, while balanceSheetCards sets
 * the order of the groups and picks the side for the opening difference. Amounts are turned into
 * paise before they are added or compared. The lines carry the tap actions the caller passes in.
 */
#include "balance_sheet_cards.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/number_format.h"
#include "features/accounts/accounts_words.h"
#include "features/accounts/report_print/account_reports.h"

using namespace Qt::StringLiterals;

namespace {

// Holds references to the context, books and taps, so it must not outlive the call that made it.
class Blocks {
public:
    Blocks(const Ctx &ctx, const AccBooks &books, bool phone, const PlTaps &taps)
        : ctx(ctx)
        , books(books)
        , phone(phone)
        , taps(taps)
    { }

    // The group's head with the total of its ledgers and extra lines, the ledgers, then each
    // extra line that is not 0; nothing for no ledgers and a total of 0.
    void grp(QList<PlItem> &items, const QString &code, const QList<LedgerAmount> &entries,
        const QList<PlLine> &extra = {}) const
    {
        // Extra lines count in the head's total with their sign: ledgers of 50000 paise and an
        // extra line of -20000 give a head of 30000.
        qint64 total = sumPaise(entries);
        for (const PlLine &line : extra)
            total += line.paise;
        // A group whose ledgers cancel out to 0 still shows, as its ledgers have something to
        // tell.
        if (entries.isEmpty() && total == 0)
            return;
        items.append(PlLine { .name = AccWordsX::groupName(ctx, books, code),
            .sub = phone ? QString() : AccWordsX::groupTally(ctx, books, code),
            .paise = total,
            .head = true,
            .key = u"bs-"_s + code });
        items.append(ledgerLines(ctx, books, entries, taps));
        for (const PlLine &line : extra) {
            if (line.paise != 0)
                items.append(line);
        }
    }

    // Ledgers with no group head over them, for the accounts outside the named groups.
    void leds(QList<PlItem> &items, const QList<LedgerAmount> &entries) const
    {
        items.append(ledgerLines(ctx, books, entries, taps));
    }

    // Expects an amount above 0; the caller picks the card and turns the sign.
    PlLine difference(qint64 paise) const
    {
        return { .name = tr2(ctx, u"Difference in opening balances"_s, u"শুরুর ব্যালেন্সে তফাত"_s),
            .paise = paise,
            .head = true,
            .onTap = taps.opening,
            .tone = u"nl"_s,
            .key = u"bs-diff"_s };
    }

private:
    const Ctx &ctx;
    const AccBooks &books;
    bool phone;
    const PlTaps &taps;
};

} // namespace

QList<PlCard> balanceSheetCards(
    const Ctx &ctx, const AccBooks &books, const BalanceSheet &answer, bool phone, const PlTaps &taps)
{
    const Blocks blocks(ctx, books, phone, taps);
    // The sign picks the card for the difference: 2500 paise goes to liabilities as 2500, -2500
    // goes to assets as 2500, and 0 shows on neither.
    const qint64 difference = paiseOf(answer.openingDifference);

    PlCard liabilities { .title
        = tr2(ctx, u"Where it came from"_s, u"কোথা থেকে এল"_s) + (phone ? QString() : u" · Liabilities"_s),
        .key = u"bs-l"_s };
    if (difference > 0)
        liabilities.items.append(blocks.difference(difference));
    const QString since = BookingWordsX::day(ctx, answer.booksFrom);
    // Profit is part of capital here, so a loss lowers the head: capital ledgers of 100000 paise
    // with a profit of -15000 and no old profit give 85000. A profit line at 0 is left out.
    blocks.grp(liabilities.items, u"capital"_s, answer.capital,
        { { .name = tr2(ctx, u"Profit kept from the old books"_s, u"পুরনো খাতার রাখা লাভ"_s),
              .paise = paiseOf(answer.oldProfit),
              .key = u"bs-old-profit"_s },
            { .name = tr2(ctx, u"Profit since "_s + since, since + u" থেকে লাভ"_s),
                .paise = paiseOf(answer.profit),
                .onTap = taps.profitLoss,
                .key = u"bs-profit"_s } });
    blocks.grp(liabilities.items, u"loans"_s, answer.loans);
    blocks.grp(liabilities.items, u"current_liabilities"_s, answer.currentLiabilities,
        { { .name = tr2(ctx, u"Advances from guests"_s, u"অতিথিদের অগ্রিম"_s),
            .paise = paiseOf(answer.advancesFromGuests),
            .key = u"bs-advances"_s } });
    blocks.leds(liabilities.items, answer.otherLiabilities);
    // A bare number of paise, not a PlLine, stands for the side's total. It is the answer's own
    // figure, so it does not follow from the lines above it.
    liabilities.items.append(paiseOf(answer.liabilities));

    PlCard assets { .title
        = tr2(ctx, u"What the hotel has"_s, u"হোটেলের যা আছে"_s) + (phone ? QString() : u" · Assets"_s),
        .key = u"bs-a"_s };
    if (difference < 0)
        assets.items.append(blocks.difference(-difference));
    blocks.grp(assets.items, u"fixed_assets"_s, answer.fixedAssets);
    // What guests owe and what suppliers were paid ahead come as figures of the answer, not as
    // ledgers, so they go in as extra lines and count in the group's head.
    blocks.grp(assets.items, u"current_assets"_s, answer.currentAssets,
        { { .name = tr2(ctx, u"Guests and tour operators owe"_s, u"অতিথি ও ট্যুর অপারেটরের বাকি"_s),
              .paise = paiseOf(answer.guestsOwe),
              .onTap = taps.dues,
              .key = u"bs-guests-owe"_s },
            { .name = tr2(ctx, u"Paid ahead to suppliers"_s, u"সাপ্লায়ারকে আগাম দেওয়া"_s),
                .paise = paiseOf(answer.paidAhead),
                .key = u"bs-paid-ahead"_s } });
    blocks.leds(assets.items, answer.otherAssets);
    assets.items.append(paiseOf(answer.assets));
    // Callers take the cards by position: liabilities first, assets second.
    return { liabilities, assets };
}

QString balanceSheetSummary(const Ctx &ctx, const BalanceSheet &answer)
{
    return balanceSheetWords(ctx, answer);
}
