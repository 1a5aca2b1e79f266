/*
 * Checks the lookups that accounts records offer once they are read: ledgers and groups by key,
 * walks up the parents of a group, open days, the worth of a voucher and the equality of a trial
 * balance. Most checks are rows of one table of named functions, built from JSON fixtures and run
 * one by one through a Qt data test. The data slot passes on a row's index, and the test slot
 * builds the table again and calls the function at that index. Two further tests cover what the
 * table doesn't: adding ledgers to existing books, and looking up ledgers in copies of books.
 */
#include "accounts_json.h"
#include "features/accounts/books/books.h"
#include "features/accounts/books/day_book_page.h"
#include "features/accounts/books/figures.h"
#include "features/accounts/books/parties.h"
#include "features/accounts/books/reports.h"
#include "features/accounts/books/statement.h"
#include "features/accounts/books/voucher.h"
#include "test_main.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The small books with two more groups: one whose parent no group has, one top group without a nature.
AccBooks smallBooks()
{
    // The extra groups go after the fixture's own, so rows that rely on a fixture group, such as
    // position 3 for bank_accounts, still hold.
    QJsonObject json = accBooksJson();
    QJsonArray groups = json[u"groups"_s].toArray();
    groups.append(accGroupJson(u"orphan"_s, u"asset"_s, u"gone"_s, 9));
    // With an empty nature and a null parent, this group is its own root and has nothing to
    // inherit, so natureOf must fall back to liability.
    groups.append(accGroupJson(u"plain"_s, QString(), QJsonValue::Null, 10));
    // Two groups each naming the other as parent: a walk up must still end.
    groups.append(accGroupJson(u"ring_a"_s, u"asset"_s, u"ring_b"_s, 11));
    // A walk from ring_a goes to ring_b and back to ring_a. The rows below expect root to give
    // back the code it started from, and under to answer false for a group outside the ring.
    groups.append(accGroupJson(u"ring_b"_s, u"asset"_s, u"ring_a"_s, 12));
    json.insert(u"groups"_s, groups);
    return AccBooks::fromJson(json);
}

// Books without settings have no start day, so isOpen is left with the list of months: a day in
// January 2024 is open, while one in the closed April 2025 is not.
AccBooks booksWithoutSettings()
{
    QJsonObject json = accBooksJson();
    json.remove(u"settings"_s);
    return AccBooks::fromJson(json);
}

Voucher voucherOf(const QJsonObject &json) { return Voucher::fromJson(json); }

// One row of the table: the name is shown when the row fails, and the function gives true when the
// lookup answers as expected.
struct AccLookupCase {
    const char *name;
    std::function<bool()> holds;
};

// Builds the fixtures anew on each call and gives one function per rule. The functions capture by
// value, because they run after this function's locals are gone. Rows that follow a result with ->
// need that id or code to stay in the fixture.
QList<AccLookupCase> accLookupCases()
{
    const AccBooks b = smallBooks();
    const AccDesk desk = AccDesk::fromJson(accDeskJson());
    const TrialBalance trial = TrialBalance::fromJson(trialBalanceJson());
    const AccStatement statement = AccStatement::fromJson(accStatementJson());
    const DayBookPage page = DayBookPage::fromJson(dayBookPageJson(3));
    const AccLedgerNames names = AccLedgerNames::fromJson(ledgerNamesJson());
    // The first day of the books. The day before it, 31 March 2025, must be refused although no
    // closed month is involved in that rule.
    const QDate start(2025, 4, 1);
    return {
        { "ledger of none", [=] { return !b.ledger(std::nullopt); } },
        { "ledger of an unknown id", [=] { return !b.ledger(u"zz"_s); } },
        { "ledger by id", [=] { return b.ledger(u"tea"_s)->name == u"Tea and snacks"_s; } },
        { "group of an unknown code", [=] { return !b.group(u"zz"_s); } },
        { "group by code", [=] { return b.group(u"bank_accounts"_s)->position == 3; } },
        { "root of a child", [=] { return b.root(u"cash_in_hand"_s) == u"current_assets"_s; } },
        { "root of a top group", [=] { return b.root(u"current_assets"_s) == u"current_assets"_s; } },
        { "root of an unknown code", [=] { return b.root(u"zz"_s) == u"zz"_s; } },
        { "root of a group whose parent is unknown", [=] { return b.root(u"orphan"_s) == u"orphan"_s; } },
        { "under its parent", [=] { return b.under(u"cash_in_hand"_s, u"current_assets"_s); } },
        { "under itself", [=] { return b.under(u"cash_in_hand"_s, u"cash_in_hand"_s); } },
        { "an unknown code under itself", [=] { return !b.under(u"zz"_s, u"zz"_s); } },
        { "a parent not under its child", [=] { return !b.under(u"current_assets"_s, u"cash_in_hand"_s); } },
        { "not under past an unknown parent", [=] { return !b.under(u"orphan"_s, u"gone"_s); } },
        { "root of a ring of parents", [=] { return b.root(u"ring_a"_s) == u"ring_a"_s; } },
        { "under in a ring of parents",
            [=] { return b.under(u"ring_a"_s, u"ring_b"_s) && !b.under(u"ring_a"_s, u"current_assets"_s); } },
        { "nature of a ring of parents", [=] { return b.natureOf(u"ring_b"_s) == u"asset"_s; } },
        { "nature of the empty code", [=] { return b.natureOf(QString()) == u"liability"_s; } },
        { "nature of an unknown code", [=] { return b.natureOf(u"zz"_s) == u"liability"_s; } },
        { "nature from the top group", [=] { return b.natureOf(u"sundry_debtors"_s) == u"asset"_s; } },
        { "nature of a top group without one", [=] { return b.natureOf(u"plain"_s) == u"liability"_s; } },
        { "month of a listed day", [=] { return b.monthOf(QDate(2025, 5, 20))->status == u"reopened"_s; } },
        { "month of an unlisted day", [=] { return !b.monthOf(QDate(2025, 7, 2)); } },
        { "open: an unlisted month after the start", [=] { return b.isOpen(QDate(2025, 7, 2)); } },
        { "open: a reopened month", [=] { return b.isOpen(QDate(2025, 5, 31)); } },
        { "not open: a closed month after the start", [=] { return !b.isOpen(QDate(2025, 4, 10)); } },
        { "not open: before the start", [=] { return !b.isOpen(start.addDays(-1)); } },
        { "without settings: open before any start", [=] { return booksWithoutSettings().isOpen(QDate(2024, 1, 5)); } },
        { "without settings: a closed month still closed",
            [=] { return !booksWithoutSettings().isOpen(QDate(2025, 4, 3)); } },
        { "guest: automatic under sundry debtors", [=] { return b.ledger(u"g1"_s)->guest(); } },
        { "not a guest: a supplier", [=] { return !b.ledger(u"fish"_s)->guest(); } },
        { "profit and loss ledger",
            [=] { return b.ledger(u"pl"_s)->profitLoss() && !b.ledger(u"cash"_s)->profitLoss(); } },
        { "name in Bengali, and without one",
            [=] {
                // Cash has a Bengali name; tea has none and falls back to its plain name instead
                // of giving an empty text.
                return b.ledger(u"cash"_s)->nameIn(u"bn"_s) == u"নগদ"_s
                    && b.ledger(u"tea"_s)->nameIn(u"bn"_s) == u"Tea and snacks"_s
                    && b.ledger(u"cash"_s)->nameIn(u"en"_s) == u"Cash"_s;
            } },
        { "joined ledger of none", [=] { return !statement.joinedLedger(std::nullopt); } },
        { "joined ledger by id", [=] { return statement.joinedLedger(u"g3"_s)->canUndo; } },
        { "joined ledger unknown", [=] { return !statement.joinedLedger(u"g1"_s); } },
        { "debits and credits in line order",
            [=] {
                // The food credit must come second, as in the voucher's lines: debits and credits
                // filter the lines without sorting them.
                const Voucher sale = voucherOf(saleVoucherJson());
                return sale.debits().size() == 1 && sale.credits().size() == 2
                    && sale.credits()[1].ledgerId == u"food"_s;
            } },
        { "worth of a sale: its first line's debit", [=] { return voucherOf(saleVoucherJson()).worth() == 5600; } },
        { "worth of a cancelled sale: its first line's credit",
            [=] { return voucherOf(saleReversalJson()).worth() == 5600; } },
        { "worth of a sale without lines: its amount",
            [=] {
                // The amount becomes 99 so that it can't be confused with the 5600 of the removed
                // lines. With no first line to read, worth must take the amount.
                QJsonObject json = saleVoucherJson();
                json.insert(u"lines"_s, QJsonArray {});
                json.insert(u"amount"_s, 99);
                return voucherOf(json).worth() == 99;
            } },
        { "worth of a receipt: its amount", [=] { return voucherOf(receiptVoucherJson()).worth() == 3000; } },
        { "an account move",
            [=] { return voucherOf(journalVoucherJson()).accountMove() && !voucherOf(journalVoucherJson()).join(); } },
        { "a join",
            [=] {
                // Changing the source alone turns the journal from an account move into a join.
                // The two exclude each other, and a sale isn't a join either.
                QJsonObject json = journalVoucherJson();
                json.insert(u"source"_s, u"ledger.join"_s);
                return voucherOf(json).join() && !voucherOf(json).accountMove() && !voucherOf(saleVoucherJson()).join();
            } },
        { "trial balance equal", [=] { return trial.equal(); } },
        { "trial balance equal to the paisa",
            [=] {
                // 17600.004 is 1760000.4 paise, which rounds to 1760000, so a remainder below half
                // a paisa must not upset the balance.
                TrialBalance off = trial;
                off.credit = 17600.004;
                return off.equal();
            } },
        { "trial balance unequal by a paisa",
            [=] {
                // 17600.01 is 1760001 paise, one more than the other side, and that is enough to
                // make the totals unequal.
                TrialBalance off = trial;
                off.credit = 17600.01;
                return !off.equal();
            } },
        { "trial balance with an opening difference",
            [=] {
                // The debit and credit totals still agree here; an opening difference on its own
                // must make the trial balance unequal.
                TrialBalance off = trial;
                off.openingDifference = 0.5;
                return !off.equal();
            } },
        { "balance of a ledger's row", [=] { return trial.balanceOf(u"rent"_s) == -5000; } },
        { "balance of a ledger without a row", [=] { return trial.balanceOf(u"sbi"_s) == 0; } },
        { "desk ledger of none", [=] { return !desk.ledger(std::nullopt); } },
        { "desk ledger: a head first",
            [=] {
                // The twin has the id of the first head but another name, and it stands first
                // among the money ledgers. Getting the head's name back shows that heads are
                // searched before money ledgers, while upi shows that a ledger which is no twin is
                // still found.
                AccDesk both = desk;
                AccLedger twin = both.heads.first();
                twin.name = u"Tea money"_s;
                both.moneyLedgers.prepend(twin);
                return both.ledger(u"tea"_s)->name == u"Tea and snacks"_s && both.ledger(u"upi"_s)->id == u"upi"_s;
            } },
        { "desk open today", [=] { return desk.isOpen(QDate(2025, 6, 14)); } },
        { "desk not open after its day", [=] { return !desk.isOpen(QDate(2025, 6, 15)); } },
        { "desk not open before the books",
            [=] {
                // March is made an open month, so the only reason left to refuse 31 March is that
                // it lies before the start of the books.
                AccDesk early = desk;
                early.openMonths.prepend(QDate(2025, 3, 1));
                return !early.isOpen(QDate(2025, 3, 31));
            } },
        { "desk not open in a month not open", [=] { return !desk.isOpen(QDate(2025, 4, 30)); } },
        { "desk without a start open in an open month",
            [=] {
                // Without a start day there is no lower limit, and the list of open months decides
                // alone: 2 May falls in a listed month.
                AccDesk unknown = desk;
                unknown.booksFrom.reset();
                return unknown.isOpen(QDate(2025, 5, 2));
            } },
        { "cash or bank",
            [] {
                // This row needs none of the fixtures, as the answer depends on the group code
                // alone.
                return G::cashOrBank(u"cash_in_hand"_s) && G::cashOrBank(u"bank_accounts"_s)
                    && G::cashOrBank(u"bank_od"_s) && !G::cashOrBank(u"sundry_debtors"_s);
            } },
        { "ledger names' group",
            [=] { return names.group(u"sales_accounts"_s)->nature == u"income"_s && !names.group(u"zz"_s); } },
        { "a page's card", [=] { return page.card(u"sales"_s).count == 2; } },
        { "a page's missing card",
            [=] {
                // A type without a card gives a card of zeros that carries the type asked for, so
                // a caller can show it without a check for a missing one.
                const DayBookCard contra = page.card(u"contra"_s);
                return contra.type == u"contra"_s && contra.count == 0 && contra.amount == 0;
            } },
    };
}

} // namespace

// Qt Test finds the private slots by name: the slot ending in _data supplies the rows for the slot
// with the same name without that ending, so the two must be renamed together.
class AccLookupsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachLookupHolds_data()
    {
        // A row carries just its place in the table. This works because accLookupCases gives the
        // same rows in the same order on each call.
        QTest::addColumn<int>("at");
        const QList<AccLookupCase> cases = accLookupCases();
        for (int at = 0; at < cases.size(); ++at)
            QTest::newRow(cases[at].name) << at;
    }
    void eachLookupHolds()
    {
        QFETCH(int, at);
        // The table is built again for each row, so a row can't be affected by an earlier one.
        QVERIFY(accLookupCases().at(at).holds());
    }

    void withLedgersGivesTheSameBooksWhenNoneIsNew()
    {
        const AccBooks b = smallBooks();
        // Both ledgers are already in the books and are handed over in another order than the
        // books keep, yet the result must count as the same books.
        const AccBooks same = b.withLedgers({ *b.ledger(u"tea"_s), *b.ledger(u"cash"_s) });
        QVERIFY(same.sameAs(b));
        QCOMPARE(same.ledger(u"tea"_s), b.ledger(u"tea"_s));

        // The copy differs from tea in id and name, which makes it a ledger the books don't have
        // yet.
        AccLedger fresh = *b.ledger(u"tea"_s);
        fresh.id = u"laundry"_s;
        fresh.name = u"Laundry"_s;
        // Of the two ledgers given, tea is known and laundry is new, so the list grows by one and
        // not by two, with the new ledger at the end.
        const AccBooks grown = b.withLedgers({ *b.ledger(u"tea"_s), fresh });
        QVERIFY(!grown.sameAs(b));
        QCOMPARE(grown.ledgers.size(), b.ledgers.size() + 1);
        QCOMPARE(grown.ledgers.last().id, u"laundry"_s);
        QCOMPARE(grown.ledger(u"laundry"_s)->name, u"Laundry"_s);
        // The books that were added to must stay as they were: withLedgers gives its result as a
        // separate value.
        QVERIFY(!b.ledger(u"laundry"_s));
        QCOMPARE(grown.groups, b.groups);
        QCOMPARE(grown.settings, b.settings);
    }

    void theLedgerIndexIsSharedByCopiesAndKeepsTheFirstOfAnId()
    {
        QJsonObject json = accBooksJson();
        QJsonArray ledgers = json[u"ledgers"_s].toArray();
        // A second ledger with the id tea goes at the end. The lookup must answer with the earlier
        // one, so an index that let later entries overwrite earlier ones would fail here.
        ledgers.append(accLedgerJson(u"tea"_s, u"A second tea"_s, u"indirect_expenses"_s));
        json.insert(u"ledgers"_s, ledgers);
        const AccBooks b = AccBooks::fromJson(json);
        const AccBooks copy = b;
        QCOMPARE(copy.ledger(u"tea"_s), b.ledger(u"tea"_s));
        QCOMPARE(b.ledger(u"tea"_s)->name, u"Tea and snacks"_s);

        // A copy whose ledgers were changed apart is searched, never answered from the shared index.
        AccBooks changed = b;
        // Removing the first ledger moves each later one down a place. An index of places made for
        // the old list would then still find cash and would be one off for upi.
        changed.ledgers.removeFirst();
        QVERIFY(!changed.ledger(u"cash"_s));
        QCOMPARE(changed.ledger(u"upi"_s)->id, u"upi"_s);
        QCOMPARE(b.ledger(u"cash"_s)->id, u"cash"_s);
    }
};

// The class has Q_OBJECT and is defined in a .cpp file, so the generated .moc file has to be
// included after it.
TOLLORA_TEST_MAIN(AccLookupsTest)
#include "tst_acc_lookups.moc"
