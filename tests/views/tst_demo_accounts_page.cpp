// The accounts page on the demo service's sample hotels: the owner's overview with the
// "Something else" card at the lodge and the cash-opening note at Bolpur, the front desk's
// expenses page and the accountant's menu without setup, the lodge's final accounts, with pictures
// for review.

#include "accessible.h"
#include "demo_desk.h"
#include "demo_hotels.h"
#include "demo_process.h"
#include "shoot.h"
#include "test_main.h"

#include "core/routing/router.h"
#include "features/accounts/acc_widgets/equal_box.h"
#include "features/accounts/acc_widgets/table_card.h"
#include "features/accounts/accounts_page.h"
#include "features/accounts/desk_expenses_page.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Each test starts a demo service process of its own, signs a desk in to it and opens one hotel,
// then builds an AccountsPage by hand on the desk's container instead of going through the app's
// routes. The page's data arrives from the service after the page is shown, so the tests wait up
// to ten seconds for a named widget or state before they make plain checks, and they take pictures
// only after settle(). opened() has to succeed before a page is built.
struct AccountsDemo {
    DemoProcess demo;
    // Declared after demo because members are initialised in order and this one reads
    // demo.baseUrl. They are destroyed the other way round, so the desk goes before the process it
    // talks to.
    DemoDesk desk { demo.baseUrl };
    // One route with an empty widget is enough, since the page under test is built by hand and
    // only needs a router to refer to. The first callback returns no location, the second answers
    // /app whatever it is asked.
    Router router { { Route::page(u"/app/accounts"_s, {}, [](const RouteState &, Router &) { return new QWidget; }) },
        [](const Location &, const QWidget *) { return std::optional<Location>(); },
        [](const Location &) { return Location::parse(u"/app"_s); }, Location::parse(u"/app/accounts"_s) };

    // The email decides whose rights the page is opened with. The checks stop at the first
    // failure, so no sign-in is tried when the service gave no valid address.
    bool opened(const QString &hotelId, const QString &email = demoOwnerEmail, const QString &name = u"Ananya Sen"_s)
    {
        return demo.baseUrl.isValid() && desk.signedIn(email, name) && desk.openHotel(hotelId);
    }
};

} // namespace

class TestDemoAccountsPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs a hotel with the object name of the notice expected on its home page. The
    // hotel id also goes into the picture's name.
    void theOwnerSeesTheLodgesSomethingElseAndBolpursMissingCash_data()
    {
        QTest::addColumn<QString>("hotel");
        QTest::addColumn<QString>("notice");
        QTest::newRow("lodge") << lodgeId << u"acc-something-else"_s;
        QTest::newRow("town") << townHotelId << u"acc-no-cash-opening"_s;
    }
    void theOwnerSeesTheLodgesSomethingElseAndBolpursMissingCash()
    {
        QFETCH(QString, hotel);
        QFETCH(QString, notice);
        AccountsDemo demo;
        QVERIFY(demo.opened(hotel));
        for (const ShotSetup &setup : { ShotSetup { .width = 1280, .height = 1000 },
                 ShotSetup { .width = 390, .height = 1000, .dark = true, .language = Language::Bn } }) {
            AccountsPage page(demo.desk.container, demo.router, AccTab::home, std::nullopt, std::nullopt);
            showWithContext(&page, setup);
            // The section can be on show before its figures are, so acc-today is awaited as well.
            // The notice is then looked for once, so it must be there by the time acc-today is.
            QTRY_COMPARE_WITH_TIMEOUT(page.shown(), AccShown::section, 10000);
            QTRY_VERIFY_WITH_TIMEOUT(page.findChild<QWidget *>(u"acc-today"_s), 10000);
            QVERIFY(page.findChild<QWidget *>(notice));
            settle();
            QVERIFY(!saveShot(picture(&page), shotName(u"demo-accounts-"_s + hotel, setup)).isEmpty());
        }
    }

    void theLodgesFinalAccountsAreEqual()
    {
        AccountsDemo demo;
        QVERIFY(demo.opened(lodgeId));
        AccountsPage trial(demo.desk.container, demo.router, AccTab::tb, std::nullopt, std::nullopt);
        showWithContext(&trial, { .width = 1280, .height = 1000 });
        QTRY_VERIFY_WITH_TIMEOUT(trial.findChild<TableCard *>(u"tb-table"_s), 10000);
        // The wait above has found tb-table, so the lookup is used here without a null check.
        TableRows *rows = trial.findChild<TableCard *>(u"tb-table"_s)->table();
        // Its openings were put right: no difference row, both sides equal.
        QCOMPARE(indexOf(rows, u"tb-diff"_s), -1);
        QVERIFY(trial.findChild<EqualBox *>()->isEqual());
        // No row has been tapped, so this holds the group to being open when the table is first
        // shown.
        QVERIFY(itemOf(rows, u"tb-g-current_assets"_s).expanded);
        settle();
        QVERIFY(!saveShot(picture(&trial), u"demo-accounts-tb"_s).isEmpty());
        for (const AccTab tab : { AccTab::pl, AccTab::bs }) {
            AccountsPage page(demo.desk.container, demo.router, tab, std::nullopt, std::nullopt);
            showWithContext(&page, { .width = 1280, .height = 1000 });
            // A tab counts as loaded when a table of its own exists, pl-cr for pl and bs-a for bs.
            // Waiting for the wrong one would run out the ten seconds.
            const QString card = tab == AccTab::pl ? u"pl-cr"_s : u"bs-a"_s;
            QTRY_VERIFY_WITH_TIMEOUT(page.findChild<TableCard *>(card), 10000);
            if (tab == AccTab::bs)
                QVERIFY(page.findChild<EqualBox *>()->isEqual());
            // The service's sales and purchases groups head their sections by name, never by code.
            if (tab == AccTab::pl) {
                // The card can exist before its section has its name, so this check is retried.
                // The one on pl-dr runs once and relies on both tables being filled by then.
                QTRY_VERIFY(itemOf(page.findChild<TableCard *>(u"pl-cr"_s)->table(), u"pl-sales"_s).name.startsWith(u"Sales"_s));
                QVERIFY(itemOf(page.findChild<TableCard *>(u"pl-dr"_s)->table(), u"pl-purchases"_s).name.startsWith(u"Purchases"_s));
            }
            settle();
            QVERIFY(!saveShot(picture(&page), u"demo-accounts-"_s + tab.name()).isEmpty());
        }
    }

    void theFrontDeskSeesTodaysExpensesAndTheCash()
    {
        AccountsDemo demo;
        QVERIFY(demo.opened(lodgeId, u"rupa.das@sagarika.in"_s, u"Rupa Das"_s));
        AccountsPage page(demo.desk.container, demo.router, AccTab::home, std::nullopt, std::nullopt);
        showWithContext(&page, { .width = 1280, .height = 800 });
        // The tab asked for is home, as in the owner's test, yet the desk view must come up,
        // because the person signed in decides. There is no wait, so the choice has to be made by
        // the time showWithContext() returns.
        QCOMPARE(page.shown(), AccShown::desk);
        auto *expenses = page.findChild<DeskExpensesPage *>();
        QTRY_COMPARE_WITH_TIMEOUT(expenses->state(), u"today"_s, 10000);
        QVERIFY(page.findChild<QWidget *>(u"dk-cash-now"_s));
        QVERIFY(!page.findChildren<ExpenseRow *>().isEmpty());
        settle();
        QVERIFY(!saveShot(picture(&page), u"demo-accounts-desk"_s).isEmpty());
    }

    void theAccountantHasNoSetupItems()
    {
        AccountsDemo demo;
        QVERIFY(demo.opened(lodgeId, u"debasish.mondal@sagarika.in"_s, u"Debasish Mondal"_s));
        AccountsPage page(demo.desk.container, demo.router, AccTab::home, std::nullopt, std::nullopt);
        showWithContext(&page, { .width = 1280, .height = 1000 });
        QTRY_COMPARE_WITH_TIMEOUT(page.shown(), AccShown::section, 10000);
        // The menu card follows the books' answer.
        QTRY_VERIFY_WITH_TIMEOUT(page.findChild<QWidget *>(u"acc-menu-Create"_s), 10000);
        // A missing item proves something only once the menu is built, which is why
        // acc-menu-Create is awaited first. On a page still loading these checks would pass for
        // the wrong reason.
        QVERIFY(!page.findChild<QWidget *>(u"acc-menu-Expense at the desk"_s));
        QVERIFY(!page.findChild<QWidget *>(u"acc-add-expense"_s));
        QVERIFY(page.findChild<QWidget *>(u"acc-new-entry"_s));
        QTRY_VERIFY_WITH_TIMEOUT(page.findChild<QWidget *>(u"acc-today"_s), 10000);
        // Looked for only after acc-today is there, the point at which the owner's test expects
        // this same notice for the town hotel.
        QVERIFY(!page.findChild<QWidget *>(u"acc-no-cash-opening"_s));
    }
};

TOLLORA_TEST_MAIN(TestDemoAccountsPage)
#include "tst_demo_accounts_page.moc"
