// The trial balance, profit and loss and balance sheet sections on the fake service: each query
// follows its period bar, a failed read offers "Try again", which reads the family again, a live
// tick reads again keeping the open groups, the layout and the figures until the answer; the
// taps, the Tab walk and what screen readers hear; with pictures of each tab.

#include "access_audit.h"
#include "books_desk.h"
#include "focused_keys.h"
#include "test_main.h"

#include "core/live/live_tick.h"
#include "core/routing/route.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/segmented.h"
#include "core/widgets/form/small_controls.h"
#include "features/accounts/acc_widgets/equal_box.h"
#include "features/accounts/acc_widgets/table_card.h"
#include "features/accounts/reports/balance_sheet_tab.h"
#include "features/accounts/reports/month_chips.h"
#include "features/accounts/reports/profit_loss_tab.h"
#include "features/accounts/reports/trial_balance_tab.h"

#include <QJsonArray>
#include <QPushButton>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

// The stubs and the request look-ups below are built from this one base, so an answer set for a
// path and the check on what was asked of it can't drift apart.
const QString finalAccountsBase = u"/api/v1/hotels/h1/accounts"_s;

// The lodge's answer as on the 14th with ₹2,500 left in the opening balances.
QJsonObject trialWithOpeningDifference()
{
    // Credit and difference move together: 15,100 + 2,500 = 17,600, the credit the first test
    // later sends with a zero difference to bring the two sides level. Change one figure and the
    // other has to follow.
    QJsonObject trial = trialBalanceJson();
    trial[u"openingDifference"_s] = 2500;
    trial[u"credit"_s] = 15100;
    return trial;
}

// Both profits are negative, which turns the result into a loss: the net of -640.5 is looked for
// as 640.50 in the `pl-nl` row. The purchases are replaced by a single ledger, fish at 6,000.
QJsonObject profitWithNetLoss()
{
    QJsonObject pl = profitLossJson();
    pl[u"grossProfit"_s] = -400;
    pl[u"netProfit"_s] = -640.5;
    pl[u"purchases"_s] = QJsonArray { QJsonObject { { u"ledgerId"_s, u"fish"_s }, { u"amount"_s, 6000 } } };
    return pl;
}

// Gives null while the card isn't on the page, so it can be polled with QTRY_VERIFY until the
// answer has been drawn.
TableRows *finalRowsOf(BooksDesk &books, const QString &card)
{
    auto *table = books.find<TableCard>(card);
    return table ? table->table() : nullptr;
}

// Presses a row the way a screen reader does, through its accessible press action, using the row's
// position as the child index. `rows` must not be null. False means there was no such child or it
// takes no actions; true says only that the press was sent, so callers check its effect
// themselves.
bool pressFinalRow(TableRows *rows, const QString &key)
{
    QAccessibleInterface *item = accessible(rows)->child(int(indexOf(rows, key)));
    if (!item || !item->actionInterface())
        return false;
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

// Reads one query value from the newest GET to the path. With no request yet it gives "none", so a
// comparison fails with a readable value instead of calling last() on an empty list.
QString lastFinalQuery(BooksDesk &books, const QString &path, const QString &key)
{
    const QList<FakeRequest> asked = books.desk.service.requestsTo("GET", finalAccountsBase + path);
    return asked.isEmpty() ? u"none"_s : asked.last().queryValue(key);
}

// A section on its own, under a router that takes every place its taps lead to.
struct FinalTapDesk {
    // Only the address matters here, so each route builds an empty widget. `/app/accounts/opening`
    // is taken by `:section`, `/app/accounts/ledger/cash` by `ledger/:id`, and the dues tap by
    // `/app/bills`.
    Router router { { Route::page(u"/app/accounts"_s, {}, blank,
                          { Route::page(u"ledger/:id"_s, {}, blank), Route::page(u":section"_s, {}, blank) }),
                        Route::page(u"/app/bills"_s, {}, blank) },
        [](const Location &, const QWidget *) { return std::optional<Location>(); },
        [](const Location &) { return Location::parse(u"/app/accounts"_s); }, Location::parse(u"/app/accounts"_s) };
    // Declared after the router so that it is destroyed first: the section was handed a reference
    // to that router.
    std::unique_ptr<QWidget> tab;

    static QWidget *blank(const RouteState &, Router &) { return new QWidget; }

    // Puts a new section in place of the last one, which reset() deletes, so row pointers taken
    // from the earlier section are dead after this call. The router is kept, and its location
    // stays where the last tap led.
    template <typename Tab> Tab *open(BooksDesk &books)
    {
        auto *made = new Tab(books.desk.container, router, AccBooks::fromJson(accBooksJson()), AccPerms());
        tab.reset(made);
        showWithContext(made, { .width = 1280, .height = 900 });
        return made;
    }
    // Looks the table up afresh on each call, and gives null until the section has drawn the card.
    TableRows *rows(const QString &card)
    {
        auto *table = tab->findChild<TableCard *>(card);
        return table ? table->table() : nullptr;
    }
    // The path alone, without the query; a tap that also sets a query value needs a second check
    // on the location.
    QString at() { return router.location().path(); }
};

} // namespace

// Qt Test runs the private slots as separate tests, apart from the `_data` one, which feeds rows
// to its namesake. The class has no fields, so nothing passes from one test to the next.
class FinalAccountsViewsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theTrialBalanceOpensGroupsAndFollowsItsTaps()
    {
        BooksDesk books;
        QVERIFY(books.open(accountsRights(), AccTab::tb));
        // Set before the page is shown: the checks on the difference follow as soon as the table
        // is there and don't wait for a second read.
        books.desk.service.on(
            "GET", finalAccountsBase + u"/trial-balance"_s, FakeAnswer::json(trialWithOpeningDifference()));
        books.show({ .width = 1280 });
        QTRY_VERIFY(finalRowsOf(books, u"tb-table"_s));
        // Kept for the whole test on purpose. The later comparisons with this pointer show that
        // opening a group, a live tick and a new answer all refill the same table instead of
        // building another.
        TableRows *rows = finalRowsOf(books, u"tb-table"_s);
        QCOMPARE(lastFinalQuery(books, u"/trial-balance"_s, u"on"_s), u"2025-06-14"_s);
        QCOMPARE(BooksDesk::spoken(books.find(u"per-words"_s)), u"As on Saturday, 14 June 2025"_s);
        auto *box = books.page->findChild<EqualBox *>();
        QVERIFY(!box->isEqual());
        QVERIFY(BooksDesk::spoken(box).startsWith(u"Difference: ₹2,500."_s));
        // The difference on the credit side, leading to the opening balances.
        QVERIFY(itemOf(rows, u"tb-diff"_s).name.contains(u"2,500.00"_s));
        QTRY_VERIFY(books.find(u"acc-print"_s));
        QVERIFY(itemOf(rows, u"tb-g-current_assets"_s).expanded);
        QVERIFY(itemOf(rows, u"tb-g-cash_in_hand"_s).expandable);
        QVERIFY(!itemOf(rows, u"tb-g-cash_in_hand"_s).expanded);
        // A ledger inside a closed group has no row at all, so its index is -1 until the group is
        // pressed open.
        QCOMPARE(indexOf(rows, u"tb-l-cash"_s), -1);
        QVERIFY(pressFinalRow(rows, u"tb-g-cash_in_hand"_s));
        QVERIFY(itemOf(rows, u"tb-g-cash_in_hand"_s).expanded);
        QCOMPARE(itemOf(rows, u"tb-l-cash"_s).name, u"Cash, 14,759.50"_s);
        QCOMPARE(finalRowsOf(books, u"tb-table"_s), rows);
        // Open all groups, then close them.
        QTRY_COMPARE(BooksDesk::spoken(books.find(u"tb-all"_s)), u"Open all groups"_s);
        // One button does both jobs, and its words name what the next press will do. That is why
        // the wording is awaited before and after each press.
        QVERIFY(books.press(u"tb-all"_s));
        QTRY_COMPARE(BooksDesk::spoken(books.find(u"tb-all"_s)), u"Close groups"_s);
        QVERIFY(indexOf(rows, u"tb-l-fish"_s) > 0);
        // Audited while the groups are open, so the ledger rows are covered too. Joining the
        // faults into one string makes a failure print them instead of a bare count.
        QCOMPARE(accessFaults(books.page.get()).join(u"\n"_s), QString());
        QCOMPARE(tabWalkFaults(books.find(u"TrialBalanceTab"_s)).join(u"\n"_s), QString());
        QVERIFY(books.press(u"tb-all"_s));
        QTRY_COMPARE(BooksDesk::spoken(books.find(u"tb-all"_s)), u"Open all groups"_s);
        // Closing goes further than the state the page opened in: this group had a row at the
        // start, and has none now because the group above it is closed as well.
        QCOMPARE(indexOf(rows, u"tb-g-cash_in_hand"_s), -1);
        // The keyboard opens a group: one Tab stop, the arrows, Enter.
        rows->setFocus(Qt::TabFocusReason);
        QVERIFY(pressOnFocus(Qt::Key_Down));
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QVERIFY(itemOf(rows, u"tb-g-current_assets"_s).expanded || itemOf(rows, u"tb-g-current_assets"_s).expandable);

        // A live tick reads again; the open groups and the figures stay until the answer.
        QVERIFY(pressFinalRow(rows, u"tb-g-current_liabilities"_s));
        // The held answer stops the page in the middle of a second read, the only moment when lost
        // groups or blanked figures would show.
        books.desk.service.on("GET", finalAccountsBase + u"/trial-balance"_s, FakeAnswer::hold());
        const qsizetype before = books.desk.service.requestsTo("GET", finalAccountsBase + u"/trial-balance"_s).size();
        books.desk.container.notifier(liveTickProvider).bump();
        // Proves that the tick really sent a request. Without it the checks below would also pass
        // on a page that ignored the tick. The count is relative, as earlier reads are in the list
        // too.
        QTRY_COMPARE(books.desk.service.requestsTo("GET", finalAccountsBase + u"/trial-balance"_s).size(), before + 1);
        QVERIFY(itemOf(rows, u"tb-g-current_liabilities"_s).expanded);
        QCOMPARE(finalRowsOf(books, u"tb-table"_s), rows);
        QVERIFY(!books.find(u"acc-wait"_s));
        QVERIFY(itemOf(rows, u"tb-diff"_s).name.contains(u"2,500.00"_s));
        // The answer takes the same table, the groups still open.
        QJsonObject put = trialWithOpeningDifference();
        put[u"openingDifference"_s] = 0;
        put[u"credit"_s] = 17600;
        books.desk.service.on("GET", finalAccountsBase + u"/trial-balance"_s, FakeAnswer::json(put));
        // The held read is never answered in this test, so a second tick is needed to ask again
        // and receive the new figures.
        books.desk.container.notifier(liveTickProvider).bump();
        QTRY_COMPARE(indexOf(rows, u"tb-diff"_s), -1);
        QCOMPARE(finalRowsOf(books, u"tb-table"_s), rows);
        QVERIFY(itemOf(rows, u"tb-g-current_liabilities"_s).expanded);
        QTRY_VERIFY(BooksDesk::spoken(books.page->findChild<EqualBox *>()).startsWith(u"Both sides are equal"_s));
    }

    void aFailedReadOffersTryAgain()
    {
        BooksDesk books;
        QVERIFY(books.open(accountsRights(), AccTab::bs));
        // The failure is in place before the page is shown, so the page has no earlier figures to
        // fall back on: neither the cards nor the print button may appear.
        books.desk.service.on("GET", finalAccountsBase + u"/balance-sheet"_s,
            FakeAnswer::problem(500, u"Server error"_s, u"The books are busy"_s, u"busy"_s));
        books.show({ .width = 390 });
        QTRY_VERIFY(books.find(u"acc-wait-failed"_s));
        QVERIFY(!books.find(u"bs-l"_s));
        QVERIFY(!books.find(u"acc-print"_s));
        books.shoot(u"acc-bs-failed"_s, { .width = 390 });
        // Swapped before the button is pressed; otherwise the retry would fetch the same 500
        // again.
        books.desk.service.on("GET", finalAccountsBase + u"/balance-sheet"_s, FakeAnswer::json(balanceSheetJson()));
        auto *retry = books.page->findChild<ErrorBox *>()->retryButton();
        QVERIFY(BooksDesk::press(retry));
        QTRY_VERIFY(books.find(u"bs-l"_s));
        // Stacked on a phone, titled plainly, the box telling the two sides apart.
        QVERIFY(books.find(u"bs-a"_s)->y() > books.find(u"bs-l"_s)->y());
        QVERIFY(BooksDesk::spoken(books.page->findChild<EqualBox *>()).startsWith(u"Not equal: ₹200 difference"_s));
        QVERIFY(itemOf(books.find<TableCard>(u"bs-a"_s)->table(), u"bs-guests-owe"_s).pressable);
        // The answer on screen prints through the report sheet.
        QTRY_VERIFY(books.find(u"acc-print"_s));
        QVERIFY(books.press(u"acc-print"_s));
        QTRY_VERIFY(books.find(u"rp-preview"_s));
    }

    void theProfitAndLossFollowsItsBarAndLayout()
    {
        BooksDesk books;
        QVERIFY(books.open(accountsRights(), AccTab::pl));
        books.desk.service.on("GET", finalAccountsBase + u"/profit-loss"_s, FakeAnswer::json(profitWithNetLoss()));
        books.show({ .width = 1280 });
        QTRY_VERIFY(books.find(u"pl-dr"_s));
        QTRY_VERIFY(books.find(u"acc-print"_s));
        // The page opens on the month so far: from the 1st to the 14th of June.
        QCOMPARE(lastFinalQuery(books, u"/profit-loss"_s, u"from"_s), u"2025-06-01"_s);
        QCOMPARE(lastFinalQuery(books, u"/profit-loss"_s, u"to"_s), u"2025-06-14"_s);
        QVERIFY(books.press(u"per-year"_s));
        // The year runs from April, so on 14 June 2025 it starts at 2025-04-01 and not in January.
        QTRY_COMPARE(lastFinalQuery(books, u"/profit-loss"_s, u"from"_s), u"2025-04-01"_s);
        QTRY_VERIFY(books.find(u"pl-cr"_s));
        QVERIFY(itemOf(books.find<TableCard>(u"pl-cr"_s)->table(), u"pl-nl"_s).name.contains(u"640.50"_s));
        auto *layout = books.find<Segmented>(u"pl-layout"_s);
        QCOMPARE(layout->selected(), 0);
        QCOMPARE(layout->width(), ProfitLossTab::switchWidth);
        QCOMPARE(accessFaults(books.page.get()).join(u"\n"_s), QString());
        QCOMPARE(tabWalkFaults(books.find(u"ProfitLossTab"_s)).join(u"\n"_s), QString());
        books.shoot(u"acc-pl-two-sides"_s, { .width = 1280, .height = 1000 });
        books.shoot(u"acc-pl-two-sides"_s, { .width = 1280, .height = 1000, .dark = true, .language = Language::Bn });
        // The pictures above showed the page in another theme and language. This puts back the
        // plain wide one, and the switch is then looked up again instead of going through
        // `layout`.
        books.show({ .width = 1280 });
        QTRY_VERIFY(books.find<Segmented>(u"pl-layout"_s));
        // Segment 0 is the two-sided layout and segment 1 the plain one. The plain card takes the
        // place of the two sides, so `pl-dr` has to be gone.
        QVERIFY(BooksDesk::press(books.find<Segmented>(u"pl-layout"_s)->segment(1)));
        QTRY_VERIFY(books.find(u"pl-plain"_s));
        QVERIFY(!books.find(u"pl-dr"_s));
        QCOMPARE(books.find<Segmented>(u"pl-layout"_s)->selected(), 1);
        // Read with its value: the segment chosen is heard as selected.
        QVERIFY(accessible(books.find<Segmented>(u"pl-layout"_s)->segment(1))->state().selected);
        QVERIFY(!accessible(books.find<Segmented>(u"pl-layout"_s)->segment(0))->state().selected);
        // A live tick keeps the layout chosen.
        books.desk.container.notifier(liveTickProvider).bump();
        // `pl-plain` is already on screen, so the wait below could pass at once without the tick
        // having done anything; the flush comes first for that reason.
        books.desk.container.flush();
        QTRY_VERIFY(books.find(u"pl-plain"_s));
        QVERIFY(books.find<ProfitLossTab>(u"ProfitLossTab"_s)->twoSided() == false);
        books.shoot(u"acc-pl-plain"_s, { .width = 1280, .height = 1000, .dark = true });
        books.shoot(u"acc-pl-plain"_s, { .width = 390, .language = Language::Bn });
    }

    void eachTapGoesWhereItLeads()
    {
        BooksDesk books;
        // This desk is never shown. It lends its container and fake service, while FinalTapDesk
        // shows the sections.
        QVERIFY(books.open(accountsRights(), AccTab::home));
        books.desk.service.on(
            "GET", finalAccountsBase + u"/trial-balance"_s, FakeAnswer::json(trialWithOpeningDifference()));
        FinalTapDesk desk;
        desk.open<TrialBalanceTab>(books);
        QTRY_VERIFY(desk.rows(u"tb-table"_s));
        // The section isn't one of the router's pages, so a tap changes the address and leaves the
        // table standing, ready for the next press.
        QVERIFY(pressFinalRow(desk.rows(u"tb-table"_s), u"tb-diff"_s));
        QTRY_COMPARE(desk.at(), u"/app/accounts/opening"_s);
        // The cash ledger has no row until its group is open, so the group is pressed first. That
        // press leads nowhere; the next one does.
        QVERIFY(pressFinalRow(desk.rows(u"tb-table"_s), u"tb-g-cash_in_hand"_s));
        QVERIFY(pressFinalRow(desk.rows(u"tb-table"_s), u"tb-l-cash"_s));
        QTRY_COMPARE(desk.at(), u"/app/accounts/ledger/cash"_s);

        desk.open<BalanceSheetTab>(books);
        QTRY_VERIFY(desk.rows(u"bs-l"_s));
        QVERIFY(pressFinalRow(desk.rows(u"bs-l"_s), u"bs-profit"_s));
        QTRY_COMPARE(desk.at(), u"/app/accounts/profit-loss"_s);
        QVERIFY(pressFinalRow(desk.rows(u"bs-a"_s), u"bs-guests-owe"_s));
        QTRY_COMPARE(desk.at(), u"/app/bills"_s);
        // at() leaves the query out, so the tab that the bills page should open on is checked
        // here.
        QCOMPARE(desk.router.location().query(u"tab"_s), std::optional(u"dues"_s));
        // The keys of these rows are `line-` and the ledger's id, and the id is what ends up in
        // the address: `line-fish` leads to `ledger/fish`.
        QVERIFY(pressFinalRow(desk.rows(u"bs-l"_s), u"line-fish"_s));
        QTRY_COMPARE(desk.at(), u"/app/accounts/ledger/fish"_s);

        desk.open<ProfitLossTab>(books);
        QTRY_VERIFY(desk.rows(u"pl-cr"_s));
        QVERIFY(pressFinalRow(desk.rows(u"pl-cr"_s), u"line-rent"_s));
        QTRY_COMPARE(desk.at(), u"/app/accounts/ledger/rent"_s);
    }

    // The cases sit at the edges of the range. Books begun on 14 June 2025 still get a chip for
    // that June, so first and last are the same. Books from January 2023 stop at twelve, June 2025
    // back to July 2024. A start in July 2025 leaves no month to show, hence the empty list.
    void theMonthChipsShowTheTwelveNewestMonths_data()
    {
        QTest::addColumn<QDate>("booksFrom");
        QTest::addColumn<int>("count");
        // The first chip and the last.
        QTest::addColumn<QStringList>("chips");
        QTest::newRow("the first day") << QDate(2025, 6, 14) << 1
                                       << QStringList { u"month-2025-06-01"_s, u"month-2025-06-01"_s };
        QTest::newRow("older than a year")
            << QDate(2023, 1, 1) << 12 << QStringList { u"month-2025-06-01"_s, u"month-2024-07-01"_s };
        QTest::newRow("a start after today") << QDate(2025, 7, 1) << 0 << QStringList();
    }
    void theMonthChipsShowTheTwelveNewestMonths()
    {
        QFETCH(QDate, booksFrom);
        QFETCH(QStringList, chips);
        AccBooks books = AccBooks::fromJson(accBooksJson());
        // Only the start of the books differs between the rows; the rest comes from the shared
        // answer.
        books.settings->booksFrom = booksFrom;
        // Declared before the chips because their callback writes to it by reference, so it has to
        // outlive them.
        QList<QDate> picked;
        MonthChips row(books, QDate(2025, 6, 1), [&](const QDate &month) { picked << month; });
        showWithContext(&row, { .width = 1280 });
        const QList<PickChip *> shown = row.findChildren<PickChip *>();
        // QTEST compares with the `count` column directly, which is why that column isn't fetched
        // above.
        QTEST(int(shown.size()), "count");
        // With no chips the expected list is empty too, and first() and last() must not be called
        // on either.
        if (shown.isEmpty())
            return;
        QCOMPARE(shown.first()->objectName(), chips.first());
        QCOMPARE(shown.last()->objectName(), chips.last());
        // The newest month comes first, and it is the one chosen because the row was made with 1
        // June 2025.
        QCOMPARE(shown.first()->look(), PickLook::on);
        QCOMPARE(BooksDesk::spoken(shown.first()), u"June 2025"_s);
        QVERIFY(BooksDesk::press(shown.last()));
        // mid(6) drops the `month-` prefix: `month-2024-07-01` becomes 2024-07-01. Comparing the
        // whole list also shows that one press reports one date, the first of the month.
        QCOMPARE(picked, QList { QDate::fromString(chips.last().mid(6), Qt::ISODate) });
    }

    void picturesOfTheTrialBalanceAndTheBalanceSheet()
    {
        BooksDesk books;
        QVERIFY(books.open(accountsRights(), AccTab::tb));
        books.desk.service.on(
            "GET", finalAccountsBase + u"/trial-balance"_s, FakeAnswer::json(trialWithOpeningDifference()));
        books.show({ .width = 1280 });
        QTRY_VERIFY(finalRowsOf(books, u"tb-table"_s));
        // Opened first so that the pictures include the ledger rows inside the groups.
        QVERIFY(books.press(u"tb-all"_s));
        // Two themes, two languages and two widths make eight pictures. The phone ones are taller,
        // 1100 against 1000.
        for (const bool dark : { false, true })
            for (const Language language : { Language::En, Language::Bn })
                for (const int width : { 390, 1280 })
                    books.shoot(u"acc-tb"_s,
                        { .width = width, .height = width < 600 ? 1100 : 1000, .dark = dark, .language = language });
        BooksDesk sheet;
        QVERIFY(sheet.open(accountsRights(), AccTab::bs));
        sheet.show({ .width = 1280 });
        QTRY_VERIFY(sheet.find(u"bs-l"_s));
        // On a wide page the two sides stand next to each other, so x is compared here; at 390 the
        // failed-read test compares y, as they are stacked.
        QVERIFY(sheet.find(u"bs-a"_s)->x() > sheet.find(u"bs-l"_s)->x());
        QCOMPARE(accessFaults(sheet.page.get()).join(u"\n"_s), QString());
        QCOMPARE(tabWalkFaults(sheet.find(u"BalanceSheetTab"_s)).join(u"\n"_s), QString());
        for (const bool dark : { false, true })
            for (const Language language : { Language::En, Language::Bn })
                for (const int width : { 390, 1280 })
                    sheet.shoot(u"acc-bs"_s, { .width = width, .height = 1000, .dark = dark, .language = language });
    }
};

// The moc output is included after this because the Q_OBJECT class is declared in a .cpp and has
// to be complete before the generated code can use it.
TOLLORA_TEST_MAIN(FinalAccountsViewsTest)
#include "tst_final_accounts_views.moc"
