// The trial balance, profit and loss and balance sheet as printed: every group open, the profit
// and loss top to bottom, the balance sheet's two sides one under the other. Sums of lines are
// added in paise; the service's totals are printed as sent.

#include "account_reports.h"
#include "report_cells.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/number_format.h"
#include "features/accounts/accounts_words.h"
#include "features/accounts/reports/trial_lines.h"

#include <QStringBuilder>

using namespace Qt::StringLiterals;

namespace {

// Builds the trial balance, the profit and loss and the balance sheet as report documents, and
// words the sentence that says whether two sides agree. Amounts arrive in rupees; comparisons with
// zero and sums of lines go through whole paise, and this helper turns the result back for
// printing. The profit and loss and the balance sheet share two-column rows and a common way of
// listing ledgers, while the trial balance places each signed balance under Debit or Credit. The
// public functions at the end hold copies of their data and build on demand.
double rupeesOf(qint64 paise) { return double(paise) / 100; }

// Adds whole paise so that many small amounts don't drift: 0.10 and 0.20 are added as 10 and 20
// and give 30. An empty list gives 0.
qint64 paiseSum(const QList<LedgerAmount> &entries)
{
    qint64 sum = 0;
    for (const LedgerAmount &entry : entries)
        sum += entry.amountPaise();
    return sum;
}

// The day is put after the words in English and before them in Bengali, so each language needs its
// own whole phrase.
QString asOn(const Ctx &ctx, const QDate &on)
{
    const QString day = BookingWordsX::longDate(ctx, on);
    return tr2(ctx, u"As on "_s % day, day % u" অনুযায়ী");
}

// Names the row in both the trial balance and the balance sheet. trialWords quotes the same words
// inside its sentence, so a change here has to be made there as well.
QString differenceWords(const Ctx &ctx)
{
    return tr2(ctx, u"Difference in opening balances"_s, u"শুরুর ব্যালেন্সে তফাত"_s);
}

QString totalWord(const Ctx &ctx) { return tr2(ctx, u"Total"_s, u"মোট"_s); }

// Takes a signed gap in paise and drops the sign: -12500 is told as a difference of 125 rupees.
// Which side is larger is not said.
QString apartWords(const Ctx &ctx, qint64 apart)
{
    return tr2(ctx, u"Not equal: "_s, u"সমান নয়: "_s) % AccWordsX::rupees2(ctx, rupeesOf(std::abs(apart)))
        % tr2(ctx, u" difference"_s, u" তফাত"_s);
}

// A line or a head of the profit and loss or the balance sheet: "−" before a negative figure, as
// on the tabs; their totals stay unsigned.
RCell lineAmount(const Ctx &ctx, double amount)
{
    RCell cell = AccCells::amount0(ctx, amount);
    // The sign is tested in paise and put only into the text; the rest of the cell stays as
    // amount0 made it. The character is the Unicode minus sign, not a hyphen.
    if (paiseOf(amount) < 0)
        cell.text.prepend(QChar(0x2212));
    return cell;
}

// A row for the documents with only a name and an amount column; the trial balance has three
// columns and must not use it.
RRow amountRow(const QString &name, RCell amount, RKind kind, int depth, const QString &note = {})
{
    return { .cells = { RCell::t(name), std::move(amount) }, .kind = kind, .depth = depth, .note = note };
}

// Every ledger is listed in the order given, zero amounts included, at depth 1 so that it sits
// below a heading at depth 0.
QList<RRow> ledgerLines(const Ctx &ctx, const AccBooks &books, const QList<LedgerAmount> &entries)
{
    QList<RRow> rows;
    for (const LedgerAmount &entry : entries)
        rows.append(amountRow(AccWordsX::ledgerName(ctx, books, entry.ledgerId), lineAmount(ctx, entry.amount),
            RKind::row, 1));
    return rows;
}

// ---- Trial balance

// The balance under Debit when above 0, under Credit when below.
QList<RCell> sideCells(const Ctx &ctx, const QString &name, qint64 paise)
{
    // The sign picks the column: 25000 paise goes under Debit, -25000 under Credit, and 0 leaves
    // both blank.
    const RCell amount = AccCells::amount(ctx, rupeesOf(paise));
    return { RCell::t(name), paise > 0 ? amount : RCell::t({}), paise < 0 ? amount : RCell::t({}) };
}

// Puts the opening difference first, then the groups and ledgers, then the profit or loss, and
// last the totals. The totals come from the trial balance itself and are not added from the rows.
ReportDoc trialDoc(const Ctx &ctx, const GroupWalk &walk, const TrialBalance &trial)
{
    using AccCells::col;
    // The books are taken from the walk, because the lines below carry positions in its lists of
    // ledgers and groups.
    const AccBooks &books = walk.books();
    const QString language = AccWordsX::lang(ctx);
    ReportDoc doc = AccCells::doc(ctx, u"tb"_s, tr2(ctx, u"Trial Balance"_s, u"ট্রায়াল ব্যালেন্স"_s), asOn(ctx, trial.on));
    doc.cols = { col(ctx, u"Particulars"_s, u"বিবরণ"_s, 30, false, 40),
        col(ctx, u"Debit (Dr)"_s, u"ডেবিট (Dr)"_s, 12, true, 16), col(ctx, u"Credit (Cr)"_s, u"ক্রেডিট (Cr)"_s, 12, true, 16) };
    doc.rollCols = { 1, 2 };
    doc.rollColsNarrow = QList<int> { 1, 2 };
    // The side is the reverse of sideCells, since this row fills the gap: a difference of 50
    // rupees is 5000 paise and goes under Credit, -50 goes under Debit. At 0 there is no row.
    if (const qint64 difference = paiseOf(trial.openingDifference); difference != 0) {
        // On the side that balances it, with the difference's own sign.
        const RCell amount = AccCells::amount(ctx, trial.openingDifference);
        doc.rows.append({ .cells = { RCell::t(differenceWords(ctx)), difference < 0 ? amount : RCell::t({}),
                              difference > 0 ? amount : RCell::t({}) },
            .kind = RKind::group });
    }
    for (const TrialLine &line : trialLines(walk, trial, language, std::nullopt)) {
        // The kind decides which list the position belongs to: the ledgers here, the groups below.
        // Mixing them up would name a wrong entry or run past the end of the list.
        if (line.kind == TrialLine::Kind::ledger) {
            doc.rows.append({ .cells = sideCells(ctx, books.ledgers[line.at].nameIn(language), line.paise),
                .depth = line.depth });
            continue;
        }
        const AccGroup &group = books.groups[line.at];
        // Only a group at depth 0 is a main heading and carries its Tally name as a note; deeper
        // groups are subheadings without one.
        const bool top = line.depth == 0;
        doc.rows.append({ .cells = sideCells(ctx, AccWordsX::groupName(ctx, books, group.code), line.paise),
            .kind = top ? RKind::group : RKind::sub,
            .depth = line.depth,
            .note = top ? group.tally : QString() });
    }
    // The profit or loss so far is worked out from the balances and has no line among the groups,
    // so it gets its own row; at 0 it is left out.
    if (const qint64 paise = trialProfitLoss(books, trialBalances(trial)); paise != 0)
        doc.rows.append({ .cells = sideCells(ctx, AccWordsX::groupName(ctx, books, QString()), paise), .kind = RKind::group });
    doc.rows.append({ .cells = { RCell::t(totalWord(ctx)), AccCells::amount0(ctx, trial.debit),
                          AccCells::amount0(ctx, trial.credit) },
        .kind = RKind::total });
    // The flag asks for the printed wording, which looks first at the gap between the two totals.
    doc.notes << trialWords(ctx, trial, true);
    return doc;
}

// ---- Profit and loss

QList<RCol> amountCols(const Ctx &ctx, double nameWidth)
{
    using AccCells::col;
    // The profit and loss and the balance sheet use the same two columns and differ only in the
    // width given for the name.
    return { col(ctx, u"Particulars"_s, u"বিবরণ"_s, 30, false, nameWidth), col(ctx, u"Amount"_s, u"টাকার অঙ্ক"_s, 12, true, 16) };
}

void section(const Ctx &ctx, const AccBooks &books, ReportDoc &doc, const QString &name, const QString &note,
    const QList<LedgerAmount> &entries)
{
    // A section without entries leaves no heading behind. Entries that add up to 0 still print,
    // with a heading of 0.
    if (entries.isEmpty())
        return;
    doc.rows.append(amountRow(name, lineAmount(ctx, rupeesOf(paiseSum(entries))), RKind::group, 0, note));
    doc.rows.append(ledgerLines(ctx, books, entries));
}

// Runs from income and direct costs to the gross result, then through running costs and other
// income to the net result. Both results are taken from the given figures, so the sections above
// them explain the amounts but don't produce them.
ReportDoc profitDoc(const Ctx &ctx, const AccBooks &books, const ProfitLoss &pl)
{
    ReportDoc doc = AccCells::doc(
        ctx, u"pl"_s, tr2(ctx, u"Profit & Loss A/c"_s, u"লাভ-ক্ষতি"_s), AccCells::period(ctx, pl.from, pl.to));
    doc.cols = amountCols(ctx, 40);
    doc.rollCols = { 1 };
    doc.rollColsNarrow = QList<int> { 1 };
    // The two lists are joined before the sum, so the heading covers both and the sales ledgers
    // come first.
    section(ctx, books, doc, tr2(ctx, u"Income"_s, u"আয়"_s), u"Sales Accounts · Direct Incomes"_s,
        pl.sales + pl.directIncomes);
    section(ctx, books, doc, tr2(ctx, u"Costs of the stays"_s, u"থাকার খরচ"_s), u"Direct Expenses · Purchase Accounts"_s,
        pl.directExpenses + pl.purchases);
    // The word carries the sign, because the amount is printed without one: -1200 reads as a gross
    // loss of 1200. Exactly 0 counts as a profit.
    const bool gross = paiseOf(pl.grossProfit) >= 0;
    doc.rows.append(amountRow(gross ? tr2(ctx, u"Gross profit"_s, u"মোট লাভ"_s) : tr2(ctx, u"Gross loss"_s, u"মোট ক্ষতি"_s),
        AccCells::amount0(ctx, pl.grossProfit), RKind::total, 0));
    section(ctx, books, doc, tr2(ctx, u"Running costs"_s, u"চালানোর খরচ"_s), u"Indirect Expenses"_s, pl.indirectExpenses);
    section(ctx, books, doc, tr2(ctx, u"Other income"_s, u"অন্য আয়"_s), u"Indirect Incomes"_s, pl.indirectIncomes);
    // Chosen in the same way as the gross result, with 0 again called a profit.
    const bool net = paiseOf(pl.netProfit) >= 0;
    doc.rows.append(amountRow(net ? tr2(ctx, u"Profit"_s, u"লাভ"_s) : tr2(ctx, u"Loss"_s, u"ক্ষতি"_s),
        AccCells::amount0(ctx, pl.netProfit), RKind::total, 0));
    doc.notes << tr2(ctx, u"Income"_s, u"আয়"_s) % u' ' % AccWordsX::rupees2(ctx, pl.income) % u" · "
            % tr2(ctx, u"Costs"_s, u"খরচ"_s) % u' ' % AccWordsX::rupees2(ctx, pl.costs);
    return doc;
}

// ---- Balance sheet

struct ExtraLine {
    QString name;
    // In rupees and with its sign; a negative amount lowers the total of its block.
    double amount = 0;
};

// A group's block: its total with the Tally name, its ledgers, then each extra line not 0;
// nothing for no ledgers and a total of 0.
void block(const Ctx &ctx, const AccBooks &books, ReportDoc &doc, const QString &code,
    const QList<LedgerAmount> &entries, const QList<ExtraLine> &extra = {})
{
    // The heading has to cover the extra lines as well as the ledgers: ledgers of 1000, an old
    // loss of -200 and a profit of 50 give 100000 - 20000 + 5000 = 85000 paise, printed as 850.
    qint64 total = paiseSum(entries);
    for (const ExtraLine &line : extra)
        total += paiseOf(line.amount);
    if (entries.isEmpty() && total == 0)
        return;
    doc.rows.append(amountRow(AccWordsX::groupName(ctx, books, code), lineAmount(ctx, rupeesOf(total)), RKind::sub,
        0, AccWordsX::groupTally(ctx, books, code)));
    doc.rows.append(ledgerLines(ctx, books, entries));
    for (const ExtraLine &line : extra) {
        if (paiseOf(line.amount) != 0)
            doc.rows.append(amountRow(line.name, lineAmount(ctx, line.amount), RKind::row, 1));
    }
}

// Prints the liabilities with their total, then the assets with theirs. Headings and blocks are
// added in print order, so moving a call moves that part of the sheet.
ReportDoc sheetDoc(const Ctx &ctx, const AccBooks &books, const BalanceSheet &bs)
{
    ReportDoc doc = AccCells::doc(ctx, u"bs"_s, tr2(ctx, u"Balance Sheet"_s, u"ব্যালেন্স শিট"_s), asOn(ctx, bs.on));
    doc.cols = amountCols(ctx, 44);
    doc.rollCols = { 1 };
    doc.rollColsNarrow = QList<int> { 1 };
    // Kept in paise because its sign decides further down which of the two sides shows the
    // difference.
    const qint64 difference = paiseOf(bs.openingDifference);

    doc.rows.append(amountRow(tr2(ctx, u"Where it came from"_s, u"কোথা থেকে এল"_s) % u" · Liabilities", RCell::t({}),
        RKind::group, 0));
    // A positive difference belongs to the liabilities, as it goes under Credit in the trial
    // balance; a negative one is shown with the assets.
    if (difference > 0)
        doc.rows.append(amountRow(differenceWords(ctx), AccCells::amount0(ctx, bs.openingDifference), RKind::row, 1));
    const QString since = BookingWordsX::day(ctx, bs.booksFrom);
    // Profit is not a ledger here, so it joins the capital block as two extra lines; the second
    // label names the day the books start.
    block(ctx, books, doc, u"capital"_s, bs.capital,
        { { tr2(ctx, u"Profit kept from the old books"_s, u"পুরনো খাতার রাখা লাভ"_s), bs.oldProfit },
            { tr2(ctx, u"Profit since "_s % since, since % u" থেকে লাভ"), bs.profit } });
    block(ctx, books, doc, u"loans"_s, bs.loans);
    block(ctx, books, doc, u"current_liabilities"_s, bs.currentLiabilities,
        { { tr2(ctx, u"Advances from guests"_s, u"অতিথিদের অগ্রিম"_s), bs.advancesFromGuests } });
    // These ledgers have no group heading of their own and follow straight after the last block.
    doc.rows.append(ledgerLines(ctx, books, bs.otherLiabilities));
    // The side's total is the given figure, not a sum of the blocks above.
    doc.rows.append(amountRow(totalWord(ctx), AccCells::amount0(ctx, bs.liabilities), RKind::total, 0));

    doc.rows.append(
        amountRow(tr2(ctx, u"What the hotel has"_s, u"হোটেলের যা আছে"_s) % u" · Assets", RCell::t({}), RKind::group, 0));
    // Negated so that the row shows a positive amount: -300 is printed as 300 on this side.
    if (difference < 0)
        doc.rows.append(amountRow(differenceWords(ctx), AccCells::amount0(ctx, -bs.openingDifference), RKind::row, 1));
    block(ctx, books, doc, u"fixed_assets"_s, bs.fixedAssets);
    block(ctx, books, doc, u"current_assets"_s, bs.currentAssets,
        { { tr2(ctx, u"Guests and tour operators owe"_s, u"অতিথি ও ট্যুর অপারেটরের বাকি"_s), bs.guestsOwe },
            { tr2(ctx, u"Paid ahead to suppliers"_s, u"সাপ্লায়ারকে আগাম দেওয়া"_s), bs.paidAhead } });
    doc.rows.append(ledgerLines(ctx, books, bs.otherAssets));
    doc.rows.append(amountRow(totalWord(ctx), AccCells::amount0(ctx, bs.assets), RKind::total, 0));
    doc.notes << balanceSheetWords(ctx, bs);
    return doc;
}

} // namespace

QString trialWords(const Ctx &ctx, const TrialBalance &trial, bool printed)
{
    // When the sides agree, one amount speaks for both, so only the debit total is named.
    if (trial.equal())
        return tr2(ctx, u"Both sides are equal: "_s, u"দুই দিক সমান: "_s) % AccWordsX::rupees2(ctx, trial.debit);
    const qint64 apart = paiseOf(trial.debit) - paiseOf(trial.credit);
    // In print, any gap between the totals is reported first, and the opening difference is
    // explained only when the totals match. Otherwise the opening difference comes first and the
    // gap is told only when there is none. With totals of 1000 and 950 and an opening difference
    // of 50, print says "Not equal" and the other wording explains the opening balances.
    if (printed ? apart != 0 : paiseOf(trial.openingDifference) == 0)
        return apartWords(ctx, apart);
    const QString amount = AccWordsX::rupees2(ctx, std::abs(trial.openingDifference));
    return tr2(ctx,
        u"Difference: "_s % amount % u". The trial balance shows it as \"Difference in opening balances\" until it is 0.",
        u"তফাত: "_s % amount % u"। ০ না হওয়া পর্যন্ত ট্রায়াল ব্যালেন্সে এটা “শুরুর ব্যালেন্সে তফাত” হয়ে দেখায়।");
}

QString balanceSheetWords(const Ctx &ctx, const BalanceSheet &sheet)
{
    // Compared in paise, since two rupee amounts that print alike may differ slightly as doubles.
    const qint64 apart = paiseOf(sheet.assets) - paiseOf(sheet.liabilities);
    if (apart == 0)
        return tr2(ctx, u"Equal: "_s, u"সমান: "_s) % AccWordsX::rupees2(ctx, sheet.assets);
    return apartWords(ctx, apart);
}

ReportSource AccReportSource::trialBalance(const AccBooks &books, const TrialBalance &trial)
{
    // The group walk is made afresh on each call from the captured books and lives until trialDoc
    // has returned, so the reference taken from it there stays valid.
    return ReportSource::of(
        [books, trial](const Ctx &ctx) { return trialDoc(ctx, GroupWalk(books), trial); }, false, nullptr);
}

ReportSource AccReportSource::profitLoss(const AccBooks &books, const ProfitLoss &profitLoss)
{
    // Holds copies of the books and the figures, so the caller's objects may go away before the
    // document is built.
    return ReportSource::of(
        [books, profitLoss](const Ctx &ctx) { return profitDoc(ctx, books, profitLoss); }, false, nullptr);
}

ReportSource AccReportSource::balanceSheet(const AccBooks &books, const BalanceSheet &sheet)
{
    return ReportSource::of([books, sheet](const Ctx &ctx) { return sheetDoc(ctx, books, sheet); }, false, nullptr);
}
