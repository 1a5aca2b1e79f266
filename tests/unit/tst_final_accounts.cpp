// The books' months; the trial balance's rows from one books fixture over a table of answers; the
// profit and loss in both layouts and the balance sheet's cards, in both languages, every sum the
// client adds checked against a hand sum in paise.

#include "accounts_json.h"
#include "test_languages.h"
#include "test_main.h"

#include "core/format/booking_words.h"
#include "features/accounts/reports/balance_sheet_cards.h"
#include "features/accounts/reports/book_months.h"
#include "features/accounts/reports/profit_loss_cards.h"
#include "features/accounts/reports/trial_rows.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// Parsed afresh on each call, so a test can change its copy without touching another test's books.
AccBooks finalBooks() { return AccBooks::fromJson(accBooksJson()); }

// Moves the two dates that bound the months. The settings are dereferenced unchecked, so the
// fixture has to carry them.
AccBooks finalBooksOn(const QDate &booksFrom, const QDate &today)
{
    AccBooks books = finalBooks();
    books.settings->booksFrom = booksFrom;
    books.today = today;
    return books;
}

// Keeps the rows' order, so comparing the result checks the sequence as well as which rows are
// there.
QStringList rowKeys(const QList<TRow> &rows)
{
    QStringList keys;
    for (const TRow &row : rows)
        keys << row.key;
    return keys;
}

// The pointer leads into the caller's list and is valid only as long as that list lives. It is
// null when no row has the key, which lets tests check that a row is absent.
const TRow *rowKeyed(const QList<TRow> &rows, const QString &key)
{
    for (const TRow &row : rows)
        if (row.key == key)
            return &row;
    return nullptr;
}

// Reads a cell as plain words whichever of the three kinds it holds. For a name with a second line
// only the name comes back, so tests of that second line read the cell directly. Another kind of
// cell would make the last std::get throw.
QString cellWords(const TRow &row, int cell)
{
    const TCell &one = row.cells[cell];
    if (const auto *text = std::get_if<QString>(&one))
        return *text;
    if (const auto *figure = std::get_if<NumWords>(&one))
        return figure->text;
    return std::get<NameSubWords>(one).name;
}

// The debit and the credit cell of a row, joined by "|".
QString sideWords(const QList<TRow> &rows, const QString &key)
{
    // A missing row gives "none" while a row with two empty cells gives "|", so a failure tells
    // the two apart.
    const TRow *row = rowKeyed(rows, key);
    return row ? cellWords(*row, 1) + u"|"_s + cellWords(*row, 2) : u"none"_s;
}

// Rows, sides and difference are set independently, so a test can build an answer that does not
// balance. Amounts are signed: above zero is a debit, below zero a credit, so rent at −990 shows
// as 990.00 on the credit side.
TrialBalance trialWith(QList<LedgerAmount> rows, double debit, double credit, double difference = 0)
{
    return { .on = QDate(2025, 6, 14),
        .rows = std::move(rows),
        .debit = debit,
        .credit = credit,
        .openingDifference = difference };
}

// The fixture's answer: cash 14,759.50 and Ravi 2,600 on the debit side, the rest on the credit.
TrialBalance fixtureTrialBalance() { return TrialBalance::fromJson(trialBalanceJson()); }

QList<TRow> trialRowsIn(const Ctx &ctx, const TrialBalance &trial, const QSet<QString> &open, bool phone = false)
{
    // The guests' ledgers come with the answer and are added to the books before the walk, so that
    // rows such as tb-l-g1 have a ledger and a group to stand under.
    const GroupWalk tree(finalBooks().withLedgers(trial.guests));
    // The handlers do nothing but are not empty functions, so a test can check whether a row was
    // given a tap.
    return trialRows(
        ctx, tree, trial, { .open = open, .phone = phone }, { [](const QString &) {}, [](const QString &) {}, [] {} });
}

// Records taps as words in the order they come. The handlers hold a pointer to this object, so it
// has to outlive the cards and rows made with them and must not be moved in between.
struct FinalTaps {
    QStringList done;
    PlTaps taps()
    {
        return { .ledger = [this](const QString &id) { done << u"ledger "_s + id; },
            .opening = [this] { done << u"opening"_s; },
            .profitLoss = [this] { done << u"pl"_s; },
            .dues = [this] { done << u"dues"_s; } };
    }
};

// The lines of a card as "key=figure", totals as "=figure".
QStringList cardLines(const Ctx &ctx, const PlCard &card)
{
    QStringList lines;
    // The first row is the heading and is skipped. A total's key loses the card's key and
    // "-total-", so the first total reads "1=5,600.25" on both sides and the expected lists need
    // not name the card. Only cell 1, the figure, is read.
    for (const TRow &row : card.rows(ctx).mid(1))
        lines << QString(row.key).replace(card.key + u"-total-"_s, QString()) + u"="_s + cellWords(row, 1);
    return lines;
}

// Gross and net profit are taken as given and not worked out from the lists, so a test can make
// them disagree. They agree at 4,399.75 (5,600.25 − 1,200.50) and 4,099.75 (4,399.75 − 300).
// Income and costs are the sums of the lists: 5,000 + 600.25 and 1,200.50 + 300.
ProfitLoss profitWith(double gp, double np)
{
    ProfitLoss pl;
    pl.from = QDate(2025, 6, 1);
    pl.to = QDate(2025, 6, 14);
    pl.sales = { { u"rent"_s, 5000 }, { u"food"_s, 600.25 } };
    pl.directExpenses = { { u"tea"_s, 1200.5 } };
    pl.indirectExpenses = { { u"power"_s, 300 } };
    pl.grossProfit = gp;
    pl.netProfit = np;
    pl.income = 5600.25;
    pl.costs = 1500.5;
    return pl;
}

// A sheet that balances: 14,759.50 + 50,000 + 2,600 on the assets' side and 59,000 + 5,159.50 +
// 3,200 on the other both make 67,359.50. Tests that change one field leave the two totals as they
// are unless they set them too.
BalanceSheet sheetWith()
{
    BalanceSheet sheet;
    sheet.on = QDate(2025, 6, 14);
    sheet.booksFrom = QDate(2025, 4, 1);
    sheet.currentAssets = { { u"cash"_s, 14759.5 }, { u"sbi"_s, 50000 } };
    sheet.capital = { { u"capital"_s, 59000 } };
    sheet.currentLiabilities = { { u"fish"_s, 3200 } };
    sheet.guestsOwe = 2600;
    sheet.profit = 5159.5;
    sheet.assets = 67359.5;
    sheet.liabilities = 67359.5;
    return sheet;
}

} // namespace

// A slot ending in _data fills the table for the slot of the same name, which Qt Test then runs
// once per row. QTEST compares a result with the column it names, so those column names have to
// match in both slots.
class FinalAccountsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theBooksMonthsRunBackToTheirFirst_data()
    {
        QTest::addColumn<QDate>("booksFrom");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QList<QDate>>("months");
        // A start in mid-month still counts its whole month, so the books' first day gives 1 June
        // and not an empty list.
        QTest::newRow("the first day") << QDate(2025, 6, 14) << QDate(2025, 6, 14) << QList { QDate(2025, 6, 1) };
        // The newest month comes first, and the step back from January has to change the year as
        // well: January 2025, December 2024, November 2024.
        QTest::newRow("January steps to December") << QDate(
            2024, 11, 20) << QDate(2025, 1, 3) << QList { QDate(2025, 1, 1), QDate(2024, 12, 1), QDate(2024, 11, 1) };
        // Nothing lies between a July start and a June today, so the list is empty rather than
        // running backwards.
        QTest::newRow("a start after today") << QDate(2025, 7, 1) << QDate(2025, 6, 14) << QList<QDate>();
    }
    void theBooksMonthsRunBackToTheirFirst()
    {
        QFETCH(QDate, booksFrom);
        QFETCH(QDate, today);
        QTEST(bookMonths(finalBooksOn(booksFrom, today)), "months");
    }

    void booksOlderThanAYearKeepEveryMonthAndBooksWithoutSettingsToday()
    {
        // Twelve months of 2024 and six of 2025 make 18, so the list is not cut off at a year.
        const QList<QDate> months = bookMonths(finalBooksOn(QDate(2024, 1, 15), QDate(2025, 6, 14)));
        QCOMPARE(months.size(), 18);
        QCOMPARE(months.first(), QDate(2025, 6, 1));
        QCOMPARE(months.last(), QDate(2024, 1, 1));
        AccBooks books = finalBooks();
        // Without settings there is no first day to run back to, and the month of the books' today
        // is the one entry left.
        books.settings.reset();
        QCOMPARE(bookMonths(books), QList { QDate(2025, 6, 1) });
    }

    void theTrialBalanceRows_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<TrialBalance>("trial");
        QTest::addColumn<QStringList>("open");
        QTest::addColumn<QStringList>("keys");
        // Row key, "debit|credit".
        QTest::addColumn<QStringList>("figures");
        QTest::addColumn<QString>("summary");

        // Capital is opened as well though no capital row is expected: being in the open set does
        // not bring in a group without balances.
        const QStringList fixtureOpen { u"current_assets"_s, u"capital"_s };
        QTest::newRow("the fixture, current assets open")
            << u"en"_s << fixtureTrialBalance() << fixtureOpen
            << QStringList { u"tb-head"_s, u"tb-g-current_assets"_s, u"tb-g-cash_in_hand"_s, u"tb-g-sundry_debtors"_s,
                   u"tb-g-current_liabilities"_s, u"tb-g-sales_accounts"_s, u"tb-g-indirect_expenses"_s, u"tb-total"_s }
            // 14,759.50 + 2,600 = 17,359.50; sales 5,000 + 600 = 5,600 on the credit side.
            << QStringList { u"tb-g-current_assets=17,359.50|"_s, u"tb-g-cash_in_hand=14,759.50|"_s,
                   u"tb-g-sales_accounts=|5,600.00"_s, u"tb-total=17,600.00|17,600.00"_s }
            << u"Both sides are equal: ₹17,600"_s;
        // The opening difference gets a row of its own right under the heading. A positive one
        // fills the credit cell, the side that is short here: 750 + 250 = 1,000. Bengali also
        // checks the digits and the summary's wording.
        QTest::newRow("a difference of 250, in Bengali")
            << u"bn"_s << trialWith({ { u"cash"_s, 1000 } }, 1000, 750, 250) << QStringList()
            << QStringList { u"tb-head"_s, u"tb-diff"_s, u"tb-g-current_assets"_s, u"tb-total"_s }
            << QStringList { u"tb-diff=|২৫০.০০"_s, u"tb-g-current_assets=১,০০০.০০|"_s }
            << u"তফাত: ₹২৫০। ০ না হওয়া পর্যন্ত ট্রায়াল ব্যালেন্সে এটা “শুরুর ব্যালেন্সে তফাত” হয়ে দেখায়।"_s;
        // The mirror case: a negative difference fills the debit cell without its sign, 750 + 250
        // = 1,000, and the summary gives it without the sign too.
        QTest::newRow("a difference of −250")
            << u"en"_s << trialWith({ { u"fish"_s, -1000 } }, 750, 1000, -250) << QStringList()
            << QStringList { u"tb-head"_s, u"tb-diff"_s, u"tb-g-current_liabilities"_s, u"tb-total"_s }
            << QStringList { u"tb-diff=250.00|"_s, u"tb-g-current_liabilities=|1,000.00"_s }
            << u"Difference: ₹250. The trial balance shows it as \"Difference in opening balances\" until it is 0."_s;
        // With no opening difference there is no tb-diff row, yet the sides are 10 apart. The
        // summary then says they are not equal, and the total row shows each side as the answer
        // gave it.
        QTest::newRow("1,000 against 990")
            << u"en"_s << trialWith({ { u"cash"_s, 1000 }, { u"rent"_s, -990 } }, 1000, 990) << QStringList()
            << QStringList { u"tb-head"_s, u"tb-g-current_assets"_s, u"tb-g-sales_accounts"_s, u"tb-total"_s }
            << QStringList { u"tb-total=1,000.00|990.00"_s } << u"Not equal: ₹10 difference"_s;
        // Zero balances and a ledger not in the rows are never listed; their groups are absent
        // though open.
        QTest::newRow("all-zero groups absent though open")
            << u"en"_s << trialWith({ { u"cash"_s, 0 }, { u"rent"_s, 500 }, { u"food"_s, -500 } }, 500, 500)
            << QStringList { u"current_assets"_s, u"cash_in_hand"_s, u"bank_accounts"_s, u"sales_accounts"_s }
            << QStringList { u"tb-head"_s, u"tb-g-sales_accounts"_s, u"tb-l-food"_s, u"tb-l-rent"_s, u"tb-total"_s }
            // Their balances cancel: the group keeps its row, both cells empty.
            << QStringList { u"tb-g-sales_accounts=|"_s, u"tb-l-rent=500.00|"_s, u"tb-l-food=|500.00"_s }
            << u"Both sides are equal: ₹500"_s;
        // The pl ledger has a row of its own, tb-pl, outside the groups. Both rows land on the
        // credit side from opposite signs: a ledger is a credit below zero, at −400.25, while a
        // difference is a credit above zero, at 400.25.
        QTest::newRow("only the head, difference, profit and loss and total")
            << u"en"_s << trialWith({ { u"pl"_s, -400.25 } }, 0, 400.25, 400.25) << QStringList()
            << QStringList { u"tb-head"_s, u"tb-diff"_s, u"tb-pl"_s, u"tb-total"_s }
            << QStringList { u"tb-pl=|400.25"_s, u"tb-diff=|400.25"_s }
            << u"Difference: ₹400.25. The trial balance shows it as \"Difference in opening balances\" until it is 0."_s;
        // Opening current assets shows its sub-groups, but each of those needs its own code in the
        // set to show ledgers. Sundry debtors has it and lists g1; cash in hand has not, so no
        // tb-l-cash row appears.
        QTest::newRow("sub-groups open closed, their ledgers by name")
            << u"en"_s << fixtureTrialBalance() << QStringList { u"current_assets"_s, u"sundry_debtors"_s }
            << QStringList { u"tb-head"_s, u"tb-g-current_assets"_s, u"tb-g-cash_in_hand"_s, u"tb-g-sundry_debtors"_s,
                   u"tb-l-g1"_s, u"tb-g-current_liabilities"_s, u"tb-g-sales_accounts"_s, u"tb-g-indirect_expenses"_s,
                   u"tb-total"_s }
            << QStringList { u"tb-l-g1=2,600.00|"_s } << u"Both sides are equal: ₹17,600"_s;
    }
    void theTrialBalanceRows()
    {
        QFETCH(QString, language);
        QFETCH(TrialBalance, trial);
        QFETCH(QStringList, open);
        QFETCH(QStringList, figures);
        const Ctx &ctx = language == u"bn"_s ? bengali : english;
        const QList<TRow> rows = trialRowsIn(ctx, trial, QSet<QString>(open.cbegin(), open.cend()));
        QTEST(rowKeys(rows), "keys");
        // The text before "=" is the row's key. The line is rebuilt from that key and the row's
        // actual cells, so a failure prints the key beside both figures.
        for (const QString &figure : figures)
            QCOMPARE(figure.section(u'=', 0, 0) + u"="_s + sideWords(rows, figure.section(u'=', 0, 0)), figure);
        QTEST(trialSummary(ctx, trial), "summary");
    }

    void groupRowsSayWhetherTheyAreOpenAndLedgerRowsSitUnderTheirName()
    {
        const QList<TRow> rows
            = trialRowsIn(english, fixtureTrialBalance(), { u"current_assets"_s, u"cash_in_hand"_s });
        // The flag is compared as an optional, so closed (false) stays distinct from a row that
        // has no such state.
        QCOMPARE(rowKeyed(rows, u"tb-g-current_assets"_s)->open, std::optional(true));
        QCOMPARE(rowKeyed(rows, u"tb-g-sundry_debtors"_s)->open, std::optional(false));
        // A sub-group is set in by 16. A ledger below it adds the room of the open-or-closed icon
        // it does not have, which brings its name in line with the group's.
        QCOMPARE(rowKeyed(rows, u"tb-g-cash_in_hand"_s)->indent, 16.0);
        QCOMPARE(rowKeyed(rows, u"tb-l-cash"_s)->indent, 16 + TRow::iconRoom);
        QCOMPARE(std::get<NameSubWords>(rowKeyed(rows, u"tb-g-current_assets"_s)->cells[0]).sub, u"CURRENT_ASSETS"_s);
        QVERIFY(rowKeyed(rows, u"tb-l-cash"_s)->onTap);
        QVERIFY(!rowKeyed(rows, u"tb-total"_s)->onTap);
    }

    void openAllThenCloseGroups()
    {
        // This tree only supplies the group codes. trialRowsIn walks a tree of its own with the
        // answer's guests added, and the codes open its groups just the same.
        const GroupWalk tree(finalBooks());
        QVERIFY(!allTopsOpen(tree, trialOpenAtStart()));
        const QSet<QString> all = allGroupCodes(tree.books());
        // The set has to hold all eight of the fixture's groups, sub-groups included. With the top
        // groups alone, allTopsOpen could still be true while ledgers such as cash stayed hidden.
        QCOMPARE(all.size(), 8);
        QVERIFY(allTopsOpen(tree, all));
        const QList<TRow> rows = trialRowsIn(english, fixtureTrialBalance(), all);
        // One missing ledger is enough to show that its group stayed closed; QVERIFY2 prints
        // which.
        for (const char *key : { "tb-l-cash", "tb-l-g1", "tb-l-fish", "tb-l-rent", "tb-l-food", "tb-l-tea" })
            QVERIFY2(rowKeyed(rows, QString::fromLatin1(key)), key);
    }

    void onAPhoneTheHeadingsAreDrAndCrAndGroupsHaveNoTallyLine()
    {
        // Bengali is used because its wide headings differ from "Dr" and "Cr", so the short forms
        // can only come from the phone flag. The same answer is laid out wide below for
        // comparison.
        const QList<TRow> rows = trialRowsIn(bengali, fixtureTrialBalance(), trialOpenAtStart(), true);
        QCOMPARE(sideWords(rows, u"tb-head"_s), u"Dr|Cr"_s);
        QCOMPARE(rows.first().cols.first().flex, 10);
        QCOMPARE(std::get<NameSubWords>(rowKeyed(rows, u"tb-g-current_assets"_s)->cells[0]).sub, QString());
        const QList<TRow> wide = trialRowsIn(bengali, fixtureTrialBalance(), trialOpenAtStart());
        QCOMPARE(sideWords(wide, u"tb-head"_s), u"ডেবিট (Dr)|ক্রেডিট (Cr)"_s);
    }

    void theProfitAndLossCards_data()
    {
        // One answer is laid out three ways: costs and income are the two sides of the Tally
        // layout, and plain is the single card that runs from income down to the net result.
        QTest::addColumn<ProfitLoss>("answer");
        QTest::addColumn<QStringList>("costs");
        QTest::addColumn<QStringList>("income");
        QTest::addColumn<QStringList>("plain");
        // Sales 5,000 + 600.25 = 5,600.25; direct expenses 1,200.50; indirect 300.
        QTest::newRow("a profit") << profitWith(4399.75, 4099.75)
                                  << QStringList { u"pl-direct-expenses=1,200.50"_s, u"line-tea=1,200.50"_s,
                                         u"pl-gp-co=4,399.75"_s, u"1=5,600.25"_s, u"pl-indirect-expenses=300.00"_s,
                                         u"line-power=300.00"_s, u"pl-np=4,099.75"_s, u"2=4,399.75"_s }
                                  << QStringList { u"pl-sales=5,600.25"_s, u"line-rent=5,000.00"_s,
                                         u"line-food=600.25"_s, u"1=5,600.25"_s, u"pl-gp-bf=4,399.75"_s,
                                         u"2=4,399.75"_s }
                                  << QStringList { u"pl-income=5,600.25"_s, u"line-rent=5,000.00"_s,
                                         u"line-food=600.25"_s, u"pl-stay-costs=1,200.50"_s, u"line-tea=1,200.50"_s,
                                         u"pl-gross=4,399.75"_s, u"pl-running=300.00"_s, u"line-power=300.00"_s,
                                         u"pl-net=4,099.75"_s };
        // A gross profit of 0 leaves its rows out of both sides, while the plain card still shows
        // 0.00. The net loss stands on the income side without its sign, so the second total is
        // the larger of 300 and 1,200. In the plain card it keeps the minus.
        QTest::newRow("gross profit 0, net −1,200")
            << profitWith(0, -1200)
            << QStringList { u"pl-direct-expenses=1,200.50"_s, u"line-tea=1,200.50"_s, u"1=5,600.25"_s,
                   u"pl-indirect-expenses=300.00"_s, u"line-power=300.00"_s, u"2=1,200.00"_s }
            << QStringList { u"pl-sales=5,600.25"_s, u"line-rent=5,000.00"_s, u"line-food=600.25"_s, u"1=5,600.25"_s,
                   u"pl-nl=1,200.00"_s, u"2=1,200.00"_s }
            << QStringList { u"pl-income=5,600.25"_s, u"line-rent=5,000.00"_s, u"line-food=600.25"_s,
                   u"pl-stay-costs=1,200.50"_s, u"line-tea=1,200.50"_s, u"pl-gross=0.00"_s, u"pl-running=300.00"_s,
                   u"line-power=300.00"_s, u"pl-net=−1,200.00"_s };
        // T1 the larger of 5,600.25 and 1,200.50 + 100 = 1,300.50; T2 of 100 and 300 + 50 = 350.
        QTest::newRow("lists that do not balance")
            << profitWith(100, 50)
            << QStringList { u"pl-direct-expenses=1,200.50"_s, u"line-tea=1,200.50"_s, u"pl-gp-co=100.00"_s,
                   u"1=5,600.25"_s, u"pl-indirect-expenses=300.00"_s, u"line-power=300.00"_s, u"pl-np=50.00"_s,
                   u"2=350.00"_s }
            << QStringList { u"pl-sales=5,600.25"_s, u"line-rent=5,000.00"_s, u"line-food=600.25"_s, u"1=5,600.25"_s,
                   u"pl-gp-bf=100.00"_s, u"2=350.00"_s }
            << QStringList { u"pl-income=5,600.25"_s, u"line-rent=5,000.00"_s, u"line-food=600.25"_s,
                   u"pl-stay-costs=1,200.50"_s, u"line-tea=1,200.50"_s, u"pl-gross=100.00"_s, u"pl-running=300.00"_s,
                   u"line-power=300.00"_s, u"pl-net=50.00"_s };
        ProfitLoss grossLoss = profitWith(-700, -1000);
        // The answer's income stays at 5,600.25, yet the expected block reads 500.00: a block's
        // figure is added up from its own lines. The gross loss of 700 is taken from the answer,
        // though the lines alone would give 499.50 of profit.
        grossLoss.sales = { { u"rent"_s, 500 } };
        grossLoss.purchases = { { u"fish"_s, 0.5 } };
        // An empty list gives no block, so pl-direct-expenses is absent. In the plain card
        // purchases and direct expenses share pl-stay-costs, which is then the 0.50 of fish alone.
        grossLoss.directExpenses = {};
        // T1: 500 + 700 = 1,200 against 0.50; T2: 300 + 700 against 1,000.
        QTest::newRow("a gross loss, purchases alone")
            << grossLoss
            << QStringList { u"pl-purchases=0.50"_s, u"line-fish=0.50"_s, u"1=1,200.00"_s, u"pl-gl-bf=700.00"_s,
                   u"pl-indirect-expenses=300.00"_s, u"line-power=300.00"_s, u"2=1,000.00"_s }
            << QStringList { u"pl-sales=500.00"_s, u"line-rent=500.00"_s, u"pl-gl-co=700.00"_s, u"1=1,200.00"_s,
                   u"pl-nl=1,000.00"_s, u"2=1,000.00"_s }
            << QStringList { u"pl-income=500.00"_s, u"line-rent=500.00"_s, u"pl-stay-costs=0.50"_s, u"line-fish=0.50"_s,
                   u"pl-gross=−700.00"_s, u"pl-running=300.00"_s, u"line-power=300.00"_s, u"pl-net=−1,000.00"_s };
    }
    void theProfitAndLossCards()
    {
        QFETCH(ProfitLoss, answer);
        FinalTaps taps;
        // The costs' side comes first and the income's second.
        const QList<PlCard> cards = profitLossSides(english, finalBooks(), answer, taps.taps());
        QTEST(cardLines(english, cards[0]), "costs");
        QTEST(cardLines(english, cards[1]), "income");
        QTEST(cardLines(english, profitLossPlain(english, finalBooks(), answer, taps.taps())), "plain");
    }

    void profitAndLossWordsAndTones()
    {
        const ProfitLoss loss = profitWith(0, -1200);
        // The word "Loss" carries the sign, so the amount is written without a minus, and whole
        // rupees are written without paise. Income and costs are the answer's own sums, 5,600.25
        // and 1,500.50.
        QCOMPARE(profitLossSummary(english, loss), u"Loss: ₹1,200 · Income ₹5,600.25 · Costs ₹1,500.50"_s);
        QCOMPARE(profitLossSummary(bengali, profitWith(4399.75, 4099.75)),
            u"লাভ: ₹৪,০৯৯.৭৫ · আয় ₹৫,৬০০.২৫ · খরচ ₹১,৫০০.৫০"_s);
        const QList<TRow> income = profitLossSides(bengali, finalBooks(), loss, {})[1].rows(bengali);
        const TRow *netLoss = rowKeyed(income, u"pl-nl"_s);
        QCOMPARE(cellWords(*netLoss, 0), u"নিট লস"_s);
        QCOMPARE(cellWords(*netLoss, 1), u"১,২০০.০০"_s);
        QVERIFY(netLoss->tint);
        // A cell's colour depends on the theme, so it is resolved against the light one before it
        // is compared with that theme's danger colour.
        QCOMPARE(
            std::get<NumWords>(netLoss->cells[1]).color->in(TolloraColors::light()), TolloraColors::light().danger);
        QCOMPARE(cellWords(income.first(), 0), u"আয় · Cr"_s);
        // A ledger the books do not know is "—", and still opens its statement.
        ProfitLoss unknown = loss;
        unknown.sales = { { u"gone"_s, 10 } };
        FinalTaps taps;
        const QList<TRow> rows = profitLossPlain(english, finalBooks(), unknown, taps.taps()).rows(english);
        QCOMPARE(cellWords(*rowKeyed(rows, u"line-gone"_s), 0), u"—"_s);
        // Called directly, as a tap on the row would. The id comes from the answer's line, so it
        // reaches the handler although the books have no name for it.
        rowKeyed(rows, u"line-gone"_s)->onTap();
        QCOMPARE(taps.done, QStringList { u"ledger gone"_s });
    }

    void theBalanceSheetCards_data()
    {
        // The sheet is laid out as two cards. Lines and blocks are expected in their order from
        // top to bottom, and the summary compares the sheet's two totals.
        QTest::addColumn<BalanceSheet>("sheet");
        QTest::addColumn<QStringList>("liabilities");
        QTest::addColumn<QStringList>("assets");
        QTest::addColumn<QString>("summary");
        // Capital 59,000 + profit 5,159.50 = 64,159.50; cash 14,759.50 + SBI 50,000 + owed 2,600 = 67,359.50.
        QTest::newRow("equal") << sheetWith()
                               << QStringList { u"bs-capital=64,159.50"_s, u"line-capital=59,000.00"_s,
                                      u"bs-profit=5,159.50"_s, u"bs-current_liabilities=3,200.00"_s,
                                      u"line-fish=3,200.00"_s, u"1=67,359.50"_s }
                               << QStringList { u"bs-current_assets=67,359.50"_s, u"line-cash=14,759.50"_s,
                                      u"line-sbi=50,000.00"_s, u"bs-guests-owe=2,600.00"_s, u"1=67,359.50"_s }
                               << u"Equal: ₹67,359.50"_s;
        // A difference above zero stands first among the liabilities, and guests owing 0 get no
        // row, leaving 14,759.50 + 50,000 = 64,759.50 of current assets. The totals 10,000 and
        // 9,900 come from the sheet, not from the lines, which is how the summary can be 100
        // apart.
        BalanceSheet above = sheetWith();
        above.openingDifference = 500;
        above.guestsOwe = 0;
        above.assets = 10000;
        above.liabilities = 9900;
        QTest::newRow("a difference of 500, guests owing nothing, 10,000 against 9,900")
            << above
            << QStringList { u"bs-diff=500.00"_s, u"bs-capital=64,159.50"_s, u"line-capital=59,000.00"_s,
                   u"bs-profit=5,159.50"_s, u"bs-current_liabilities=3,200.00"_s, u"line-fish=3,200.00"_s,
                   u"1=9,900.00"_s }
            << QStringList { u"bs-current_assets=64,759.50"_s, u"line-cash=14,759.50"_s, u"line-sbi=50,000.00"_s,
                   u"1=10,000.00"_s }
            << u"Not equal: ₹100 difference"_s;
        // A difference below zero moves to the assets' side and loses its sign there. The capital
        // block appears without a capital ledger because old and new profit stand in it, and its
        // own figure may go below zero.
        BalanceSheet below = sheetWith();
        below.openingDifference = -500;
        below.capital = {};
        below.profit = -1200.25;
        below.oldProfit = 300;
        QTest::newRow("a difference of −500, a loss since, no capital ledger")
            << below
            // 300 − 1,200.25 = −900.25.
            << QStringList { u"bs-capital=−900.25"_s, u"bs-old-profit=300.00"_s, u"bs-profit=−1,200.25"_s,
                   u"bs-current_liabilities=3,200.00"_s, u"line-fish=3,200.00"_s, u"1=67,359.50"_s }
            << QStringList { u"bs-diff=500.00"_s, u"bs-current_assets=67,359.50"_s, u"line-cash=14,759.50"_s,
                   u"line-sbi=50,000.00"_s, u"bs-guests-owe=2,600.00"_s, u"1=67,359.50"_s }
            << u"Equal: ₹67,359.50"_s;
        // With no capital ledger and no profit, old or new, the block has nothing to hold, and its
        // heading goes too.
        BalanceSheet bare = sheetWith();
        bare.capital = {};
        bare.profit = 0;
        QTest::newRow("no capital block")
            << bare << QStringList { u"bs-current_liabilities=3,200.00"_s, u"line-fish=3,200.00"_s, u"1=67,359.50"_s }
            << QStringList { u"bs-current_assets=67,359.50"_s, u"line-cash=14,759.50"_s, u"line-sbi=50,000.00"_s,
                   u"bs-guests-owe=2,600.00"_s, u"1=67,359.50"_s }
            << u"Equal: ₹67,359.50"_s;
    }
    void theBalanceSheetCards()
    {
        QFETCH(BalanceSheet, sheet);
        // The wide layout with no tap handlers: the figures have to come out without them.
        // Liabilities are the first card and assets the second.
        const QList<PlCard> cards = balanceSheetCards(english, finalBooks(), sheet, false, {});
        QTEST(cardLines(english, cards[0]), "liabilities");
        QTEST(cardLines(english, cards[1]), "assets");
        QTEST(balanceSheetSummary(english, sheet), "summary");
    }

    void balanceSheetTitlesTapsAndTheBengaliLines()
    {
        BalanceSheet sheet = sheetWith();
        // Gives the liabilities a bs-diff row, which is tapped below.
        sheet.openingDifference = 500;
        FinalTaps taps;
        const QList<PlCard> wide = balanceSheetCards(bengali, finalBooks(), sheet, false, taps.taps());
        QCOMPARE(wide[0].title, u"কোথা থেকে এল · Liabilities"_s);
        QCOMPARE(wide[1].title, u"হোটেলের যা আছে · Assets"_s);
        const QList<TRow> liabilities = wide[0].rows(bengali);
        // The profit line names the day the books start, not the sheet's own day, since the profit
        // is counted from there.
        QCOMPARE(cellWords(*rowKeyed(liabilities, u"bs-profit"_s), 0),
            BookingWordsX::day(bengali, QDate(2025, 4, 1)) + u" থেকে লাভ"_s);
        QCOMPARE(std::get<NameSubWords>(rowKeyed(liabilities, u"bs-current_liabilities"_s)->cells[0]).sub,
            u"CURRENT_LIABILITIES"_s);
        // A group the books do not know has no Tally line.
        QCOMPARE(std::get<NameSubWords>(rowKeyed(liabilities, u"bs-capital"_s)->cells[0]).sub, QString());
        // The taps are recorded in this order and compared as a list, so a row wired to another
        // row's handler fails the test.
        for (const QString key : { u"bs-diff"_s, u"bs-profit"_s, u"line-fish"_s })
            rowKeyed(liabilities, key)->onTap();
        // The row belongs to a temporary list that lives until the end of this statement, so the
        // tap has to be made here and the pointer not kept.
        rowKeyed(wide[1].rows(bengali), u"bs-guests-owe"_s)->onTap();
        QCOMPARE(taps.done, (QStringList { u"opening"_s, u"pl"_s, u"ledger fish"_s, u"dues"_s }));
        // An old profit of 0 gets no row, unlike the 300 in the table above.
        QVERIFY(!rowKeyed(liabilities, u"bs-old-profit"_s));
        // On a phone the titles drop the accounting term after the dot, and the groups their Tally
        // line, while the profit line keeps its date.
        const QList<PlCard> phone = balanceSheetCards(english, finalBooks(), sheet, true, {});
        QCOMPARE(phone[0].title, u"Where it came from"_s);
        QCOMPARE(std::get<NameSubWords>(rowKeyed(phone[0].rows(english), u"bs-current_liabilities"_s)->cells[0]).sub,
            QString());
        QCOMPARE(cellWords(*rowKeyed(phone[0].rows(english), u"bs-profit"_s), 0),
            u"Profit since "_s + BookingWordsX::day(english, QDate(2025, 4, 1)));
    }
};

TOLLORA_TEST_MAIN(FinalAccountsTest)
#include "tst_final_accounts.moc"
