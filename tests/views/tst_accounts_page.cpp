// The accounts page: what it shows by the rights and the books, its frame and strip, the
// overview with today's statement, the desk expenses page, the menu, the phone bar and the
// palette items.

#include "access_audit.h"
#include "accessible.h"
#include "accounts_json.h"
#include "accounts_routes.h"
#include "focused_keys.h"
#include "palette_probe.h"
#include "shell_desk.h"
#include "test_main.h"

#include "core/widgets/band/page_header.h"
#include "core/widgets/controls/error_box.h"
#include "features/accounts/acc_menu.h"
#include "features/accounts/acc_page.h"
#include "features/accounts/acc_stand_ins.h"
#include "features/accounts/plain_entry/new_entry.h"
#include "features/accounts/accounts_page.h"
#include "features/accounts/desk_expenses_page.h"
#include "features/accounts/overview_tab.h"
#include "features/shell/sidebar.h"

#include <QApplication>
#include <QJsonArray>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// The five accounts rights, without bill.make. A test that needs the bill window must add that
// right itself, as theEntryCardsChoicesOpenTheirWindows does.
const QStringList allRights { u"accounts.view"_s, u"accounts.expense"_s, u"accounts.entry"_s, u"accounts.change"_s,
    u"accounts.setup"_s };

// Goes through HotelSummary::fromJson, so the rights under test arrive as the permissions list of
// a summary. The role stays Manager whatever is passed, so two hotels made here differ in their
// rights alone. The id has to stay h1, because the faked routes below are spelled with
// /hotels/h1/.
HotelSummary hotelWith(const QStringList &rights)
{
    return HotelSummary::fromJson({ { u"id"_s, u"h1"_s }, { u"name"_s, u"Sagarika"_s }, { u"town"_s, u"Digha"_s },
        { u"roleName"_s, u"Manager"_s }, { u"roleKind"_s, u"Manager"_s },
        { u"permissions"_s, QJsonArray::fromStringList(rights) } });
}

// Inserting under a key that is already there replaces its value, so the result is the usual desk
// answer with started turned off and the rest left as accDeskJson gives it.
QJsonObject notStartedDesk()
{
    QJsonObject desk = accDeskJson();
    desk.insert(u"started"_s, false);
    return desk;
}

// Presses through the accessibility action instead of a mouse event, so a control has to offer a
// press action to assistive tools for the tests to work it. A null control fails the QVERIFY, but
// that returns from this helper alone: the calling test has its failure recorded and still runs on
// to its next line.
void press(QWidget *control)
{
    QVERIFY(control);
    accessible(control)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The program on the fake service's small books, in h1 with the given rights.
struct AccountsDesk {
    ShellDesk shell;
    // Motion runs on the fake clock; off unless a test asks.
    bool motion = false;

    // `answers` replaces answers of the small books.
    bool open(const QStringList &rights, int width, const QString &path = u"/app/accounts"_s,
        const std::function<void(FakeService &)> &answers = {})
    {
        // The hotel, the served books and the granted rights are all put in place before the shell
        // opens, so the first requests already meet them. The same rights go in twice, once in the
        // summary that the page reads and once as a grant to the fake service.
        shell.hotels = { hotelWith(rights).toJson() };
        serveAccounts(shell.desk.service);
        // Runs after serveAccounts so that a route set here takes the place of the small books'
        // answer for the same path.
        if (answers)
            answers(shell.desk.service);
        shell.desk.service.grant(rights);
        // On failure nothing is shown and no path is visited, so a test should wrap open in
        // QVERIFY before it touches the page.
        if (!shell.open())
            return false;
        shell.show({ .width = width, .reduceMotion = !motion });
        go(path);
        return true;
    }
    // Null when the accounts page is not up or when it holds no frame, so callers check it before
    // use.
    AccPage *frame() { return page() ? page()->findChild<AccPage *>() : nullptr; }
    // Writes the choice straight into the provider, as picking an entry would, and settles so the
    // drawer has reacted by the time this returns. An empty optional clears the choice.
    void choose(const std::optional<QString> &voucherId)
    {
        shell.desk.container.notifier(selectedVoucherProvider).set(voucherId);
        settle();
    }
    std::optional<QString> chosen() { return shell.desk.container.read(selectedVoucherProvider); }
    // Moves the fake clock and then lets the widgets catch up. Motion stands still between calls,
    // which lets a test look at an animation halfway through.
    void advance(int ms)
    {
        shell.desk.clock.advance(std::chrono::milliseconds(ms));
        settle();
    }
    // Changes the width alone and keeps the height at 800, so a test can cross the drawer's width
    // limits within one running window.
    void resizeTo(int width)
    {
        shell.app->resize(width, 800);
        settle();
    }
    // Finishes the page transition before returning, so that what a test looks up next belongs to
    // the place it went to.
    void go(const QString &path)
    {
        shell.router().go(Location::parse(path));
        shell.finishTransitions();
    }
    AccountsPage *page() { return shell.app->findChild<AccountsPage *>(); }
    QString location() { return shell.router().location().path(); }
    // Looks a widget up by its object name anywhere under the app and gives null when there is
    // none. With a type argument, a widget of that name but another class also counts as not
    // found.
    template <typename T = QWidget> T *find(const QString &key) { return shell.app->findChild<T *>(key); }
    // Shows the app with the given setup and saves a picture of it. The setup stays on afterwards:
    // a test that last shot a dark Bengali phone view goes on in that language and width, and its
    // later lookups must allow for that.
    void shoot(const QString &name, ShotSetup setup)
    {
        // A setup without a height gets 844 for widths under 600 and 800 otherwise, so 390 becomes
        // a 390 by 844 picture and 1280 becomes 1280 by 800.
        if (!setup.height)
            setup.height = setup.width < 600 ? 844 : 800;
        showWithContext(shell.app.get(), setup);
        settle();
        QVERIFY(!saveShot(picture(shell.app.get()), shotName(name, setup)).isEmpty());
    }
};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the rows for the slot
// of the same name without that ending. The tests on plain functions need no window, while those
// on the running page build their own AccountsDesk, so no state passes from one to the next.
class AccountsPageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aSectionHasItsLocationAndGuide_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("guide");
        QTest::newRow("home") << int(AccTab::home) << u"/app/accounts"_s << u"start-the-books"_s;
        QTest::newRow("day") << int(AccTab::day) << u"/app/accounts/day"_s << u"day-book"_s;
        QTest::newRow("exp") << int(AccTab::exp) << u"/app/accounts/expenses"_s << u"add-an-expense"_s;
        QTest::newRow("led") << int(AccTab::led) << u"/app/accounts/ledgers"_s << u"tour-operator-money"_s;
        QTest::newRow("pl") << int(AccTab::pl) << u"/app/accounts/profit-loss"_s << u"gst-for-the-ca"_s;
        // Home, settings and opening share one guide, so a guide cannot be turned back into a
        // section the way a location can.
        QTest::newRow("set") << int(AccTab::set) << u"/app/accounts/settings"_s << u"start-the-books"_s;
        QTest::newRow("open") << int(AccTab::open) << u"/app/accounts/opening"_s << u"start-the-books"_s;
    }
    void aSectionHasItsLocationAndGuide()
    {
        QFETCH(int, tab);
        const AccTab section = AccTab::Value(tab);
        QTEST(section.location(), "location");
        QTEST(accGuide(section), "guide");
        // The way back from location to section must give the same section, or a link to a section
        // would open another one.
        QCOMPARE(AccTab::of(section.location()), section);
    }

    // Each right is tested alone, together with a second right that must stay off, so a getter
    // that asks for a neighbour's key is caught. For instance, accounts.entry must turn on entry
    // and leave change off.
    void eachRightAsksItsOwnKeyAndNoSummaryGivesNone()
    {
        const auto only = [](const QString &key) { return AccPerms(hotelWith({ key })); };
        QVERIFY(only(u"accounts.view"_s).view() && !only(u"accounts.view"_s).expense());
        QVERIFY(only(u"accounts.expense"_s).expense() && !only(u"accounts.expense"_s).view());
        QVERIFY(only(u"accounts.entry"_s).entry() && !only(u"accounts.entry"_s).change());
        QVERIFY(only(u"accounts.change"_s).change() && !only(u"accounts.change"_s).setup());
        QVERIFY(only(u"accounts.setup"_s).setup() && !only(u"accounts.setup"_s).makeBill());
        QVERIFY(only(u"bill.make"_s).makeBill() && !only(u"bill.make"_s).entry());
        const AccPerms none(std::nullopt);
        QVERIFY(!none.view() && !none.expense() && !none.entry() && !none.change() && !none.setup() && !none.makeBill());
        // The books are still loading here, yet the answer is the notice: missing rights are
        // settled before the state of the books is looked at.
        QCOMPARE(accShown(none, AsyncValue<AccBooks>::loading(), false), AccShown::notice);
    }

    void theStartPagesFirstDayIsHeldWithinTheAllowedDays_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("earliest");
        QTest::addColumn<QDate>("from");
        QTest::newRow("the 1st of the month") << QDate(2025, 6, 14) << QDate(2025, 4, 1) << QDate(2025, 6, 1);
        // The later of the two days wins. The month begins on 1 June, but the books may start no
        // earlier than 10 June, so the start page proposes 10 June. In the row above, the earliest
        // day is 1 April and the 1st of June stands.
        QTest::newRow("earliest start after the 1st") << QDate(2025, 6, 14) << QDate(2025, 6, 10) << QDate(2025, 6, 10);
        QTest::newRow("today is the 1st") << QDate(2025, 6, 1) << QDate(2025, 4, 1) << QDate(2025, 6, 1);
    }
    void theStartPagesFirstDayIsHeldWithinTheAllowedDays()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, earliest);
        AccBooks books;
        books.today = today;
        books.earliestStart = earliest;
        QTEST(startBooksFrom(books), "from");
    }

    // The rows fix an order of precedence. Rights come first, then the state of the books, and the
    // entry link counts last: with books not started, an entry link still leads to the start page,
    // and the same link opens the entry once they are started.
    void thePageChoosesByRightsAndBooks_data()
    {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QString>("books");
        QTest::addColumn<bool>("entryLink");
        QTest::addColumn<int>("shown");
        QTest::newRow("expense without view") << QStringList { u"accounts.expense"_s } << u"started"_s << false
                                              << int(AccShown::desk);
        QTest::newRow("neither") << QStringList { u"accounts.entry"_s } << u"started"_s << false << int(AccShown::notice);
        QTest::newRow("not started") << allRights << u"not started"_s << false << int(AccShown::start);
        QTest::newRow("an entry link before the start") << allRights << u"not started"_s << true << int(AccShown::start);
        QTest::newRow("an entry") << allRights << u"started"_s << true << int(AccShown::voucher);
        QTest::newRow("a section") << allRights << u"started"_s << false << int(AccShown::section);
        QTest::newRow("loading") << allRights << u"loading"_s << false << int(AccShown::loading);
        QTest::newRow("failed") << allRights << u"failed"_s << false << int(AccShown::failed);
    }
    void thePageChoosesByRightsAndBooks()
    {
        QFETCH(QStringList, rights);
        QFETCH(QString, books);
        QFETCH(bool, entryLink);
        // The loading value is the fallback, so a row whose books are neither started, not started
        // nor failed is tested as loading. The started flag matters just for the two states that
        // carry data.
        AccBooks read;
        read.started = books == u"started"_s;
        AsyncValue<AccBooks> value = AsyncValue<AccBooks>::loading();
        if (books == u"started"_s || books == u"not started"_s)
            value = AsyncValue<AccBooks>::data(read);
        else if (books == u"failed"_s)
            value = AsyncValue<AccBooks>::failure(std::make_exception_ptr(std::runtime_error("down")));
        QTEST(int(accShown(AccPerms(hotelWith(rights)), value, entryLink)), "shown");
    }

    // The rows stand on the limits: hour 11 is still morning, 12 begins the afternoon and 17 the
    // evening. The name is cut at its first word, so an address without a space stays whole, and a
    // name of blanks drops the comma along with the name.
    void theGreetingFollowsTheHourAndTheFirstWord_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("greeting");
        QTest::newRow("11:59") << 11 << u"Ananya Sen"_s << u"Good morning, Ananya"_s;
        QTest::newRow("12:00") << 12 << u"Ananya Sen"_s << u"Good afternoon, Ananya"_s;
        QTest::newRow("17:00") << 17 << u"Ananya Sen"_s << u"Good evening, Ananya"_s;
        QTest::newRow("an e-mail address") << 9 << u"rupa@lodge.in"_s << u"Good morning, rupa@lodge.in"_s;
        QTest::newRow("no name") << 9 << u"  "_s << u"Good morning"_s;
    }
    void theGreetingFollowsTheHourAndTheFirstWord()
    {
        QFETCH(int, hour);
        QFETCH(QString, name);
        QTEST(accGreeting(Ctx {}, hour, name), "greeting");
    }

    // Flattens the groups into one list of titles in menu order. The view right alone gives 13
    // titles, and the full set gives 16 with Create at the head. Nothing is chosen here, so the
    // navigation callback may stay empty.
    void theMenuOffersWhatTheRightsAllow()
    {
        ProviderContainer container;
        const auto titles = [&](const QStringList &rights) {
            QStringList all;
            for (const AccMenuGroup &group : accMenu(container, Ctx {}, AccPerms(hotelWith(rights)), [](const QString &) {}))
                for (const AccMenuItem &item : group.items)
                    all << item.title;
            return all;
        };
        const QStringList viewOnly = titles({ u"accounts.view"_s });
        QCOMPARE(viewOnly,
            (QStringList { u"Alter"_s, u"Chart of Accounts"_s, u"Day Book"_s, u"Banking"_s, u"Opening Balances"_s,
                u"Balance Sheet"_s, u"Profit & Loss A/c"_s, u"Trial Balance"_s, u"Ledger"_s, u"GST for the CA"_s,
                u"Expenses"_s, u"Settings"_s, u"Quit"_s }));
        QCOMPARE(titles(allRights).size(), 16);
        QCOMPARE(titles(allRights).first(), u"Create"_s);
    }

    // The counts add up: entry with expense gives 12 items, view gives 10, and the three together
    // give 22. Entry without expense gives none, so the entry items hang on the expense right as
    // well.
    void thePaletteGivesItemsByTheRights_data()
    {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<int>("count");
        QTest::newRow("entry only") << QStringList { u"accounts.entry"_s } << 0;
        QTest::newRow("entry and expense") << QStringList { u"accounts.entry"_s, u"accounts.expense"_s } << 12;
        QTest::newRow("view only") << QStringList { u"accounts.view"_s } << 10;
        QTest::newRow("all three")
            << QStringList { u"accounts.entry"_s, u"accounts.expense"_s, u"accounts.view"_s } << 22;
        QTest::newRow("no summary") << QStringList() << 0;
    }
    void thePaletteGivesItemsByTheRights()
    {
        QFETCH(QStringList, rights);
        ProviderContainer container;
        QWidget context;
        showWithContext(&context, { .width = 400, .height = 100 });
        // An empty rights list stands for having no hotel summary at all, which is a different
        // input from a summary whose permissions are empty.
        const std::optional<HotelSummary> hotel = rights.isEmpty() ? std::nullopt : std::optional(hotelWith(rights));
        const QList<PaletteItem> items = accountsPalette(container, &context, hotel, [](const QString &) {});
        QTEST(int(items.size()), "count");
        // The positions are checked just for the row with all three rights. There the 12 entry and
        // expense items come first, at 0 to 11, and the 10 section items follow, from Day book at
        // 12 to Settings at 21. An item added or moved shifts these numbers.
        if (items.size() == 22) {
            QCOMPARE(items[0].label, u"Add expense"_s);
            QCOMPARE(items[1].label, u"I took money out"_s);
            QCOMPARE(items[1].keywords, u"entry এন্ট্রি draw"_s);
            QCOMPARE(items[8].label, u"New entry: Receipt"_s);
            QCOMPARE(items[8].keywords, u"voucher entry F6 এন্ট্রি ভাউচার"_s);
            QCOMPARE(items[10].keywords, u"voucher entry F4 এন্ট্রি ভাউচার"_s);
            QCOMPARE(items[12].label, u"Accounts · Day book"_s);
            QCOMPARE(items[21].label, u"Accounts · Settings"_s);
            QCOMPARE(items[21].keywords, u"accounts report tally হিসাব রিপোর্ট"_s);
        }
    }

    // The label follows the window's language while the keywords hold both English and Bengali
    // words, so a search typed in either script can find the item.
    void thePaletteInBengaliKeepsItsKeywords()
    {
        ProviderContainer container;
        QWidget context;
        showWithContext(&context, { .width = 400, .height = 100, .language = Language::Bn });
        const QList<PaletteItem> items = accountsPalette(container, &context, hotelWith(allRights), [](const QString &) {});
        QCOMPARE(items[0].label, u"খরচ লিখুন"_s);
        QCOMPARE(items[0].keywords, u"expense kharch khoroch খরচ লিখুন"_s);
        QCOMPARE(items[12].label, u"হিসাব · ডে বুক"_s);
    }

    // Items come in the order of the ledgers, one for each. The hint of a ledger with a ten-digit
    // mobile must end in that number split in the middle, so 1234567890 would read as 12345 67890.
    // A ledger without such a number has no hint checked.
    void aLedgerItemNamesItsGroupAndMobile()
    {
        QWidget context;
        showWithContext(&context, { .width = 400, .height = 100 });
        const AccLedgerNames names = AccLedgerNames::fromJson(
            { { u"groups"_s, accGroupsJson() }, { u"ledgers"_s, accLedgersJson() } });
        QString went;
        const QList<PaletteItem> items = accountsLedgerItems(&context, names, [&](const QString &to) { went = to; });
        QCOMPARE(items.size(), names.ledgers.size());
        for (int i = 0; i < items.size(); ++i) {
            const AccLedger &ledger = names.ledgers[i];
            QCOMPARE(items[i].label, u"Ledger: "_s + ledger.name);
            QCOMPARE(items[i].group, PaletteGroup::found);
            if (ledger.mobile.size() == 10)
                QVERIFY(items[i].hint->endsWith(u" · "_s + ledger.mobile.left(5) + u' ' + ledger.mobile.mid(5)));
        }
        // The item itself opens nothing. It hands its path to the callback, which is caught here
        // and compared with the ledger's own address.
        items.first().action();
        QCOMPARE(went, u"/app/accounts/ledger/"_s + names.ledgers.first().id);
    }

    void theOwnerSeesTheOverviewWithBothActionsAndTheStrip()
    {
        AccountsDesk desk;
        QVERIFY(desk.open(allRights, 1280));
        // The books arrive after the page is shown, so the section is waited for. Compared at
        // once, the page could still be in its loading state.
        QTRY_COMPARE(desk.page()->shown(), AccShown::section);
        QVERIFY(desk.find<OverviewTab>(u"OverviewTab"_s));
        QVERIFY(desk.find(u"acc-add-expense"_s));
        QVERIFY(desk.find(u"acc-new-entry"_s));
        QVERIFY(!desk.find(u"acc-print"_s));
        auto *home = desk.find<AccPill>(u"acc-tab-home"_s);
        QVERIFY(home && home->isSelected());
        QCOMPARE(accessible(home)->role(), QAccessible::PageTab);
        QTRY_VERIFY(desk.find(u"acc-today"_s));
        QVERIFY(desk.find(u"acc-menu"_s));
        QVERIFY(desk.find(u"acc-make-entry"_s));
        QVERIFY(desk.find(u"acc-something-else"_s));
        auto *row = desk.find<OverviewRow>(u"acc-overview-row"_s);
        QVERIFY(row);
        // The overview row takes its two-column form after layout, so this is waited for too. The
        // audits and pictures below then see the final arrangement.
        QTRY_VERIFY(row->sideBySide());
        // Joining the faults into one string and comparing it with an empty one makes a failing
        // run print the faults themselves, not just their number.
        QCOMPARE(accessFaults(desk.page()).join(u"\n"_s), QString());
        QCOMPARE(tabWalkFaults(desk.shell.app.get()).join(u"\n"_s), QString());
        desk.shoot(u"acc-overview"_s, { .width = 1280 });
        desk.shoot(u"acc-overview"_s, { .width = 1280, .dark = true, .language = Language::Bn });
    }

    // The day book offers both actions and the expenses page the expense action without a new
    // entry. The ledgers and the trial balance offer neither, even though the user holds all five
    // rights, so here the section decides and not the rights.
    void theHeaderActionsFollowTheSection_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("expense");
        QTest::addColumn<bool>("entry");
        QTest::newRow("day book") << u"/app/accounts/day"_s << true << true;
        QTest::newRow("expenses") << u"/app/accounts/expenses"_s << true << false;
        QTest::newRow("ledgers") << u"/app/accounts/ledgers"_s << false << false;
        QTest::newRow("trial balance") << u"/app/accounts/trial-balance"_s << false << false;
    }
    void theHeaderActionsFollowTheSection()
    {
        QFETCH(QString, path);
        AccountsDesk desk;
        QVERIFY(desk.open(allRights, 1280, path));
        QTRY_COMPARE(desk.page()->shown(), AccShown::section);
        QTEST(bool(desk.find(u"acc-add-expense"_s)), "expense");
        QTEST(bool(desk.find(u"acc-new-entry"_s)), "entry");
    }

    void theReportsPillNamesTheReportAndItsMenuGoesThere()
    {
        AccountsDesk desk;
        QVERIFY(desk.open(allRights, 1280, u"/app/accounts/trial-balance"_s));
        QTRY_COMPARE(desk.page()->shown(), AccShown::section);
        auto *reports = desk.find<AccPill>(u"acc-tab-reports"_s);
        QVERIFY(reports && reports->isSelected());
        // While a report is open the pill carries that report's name. It falls back to the plain
        // Reports once another section is chosen, which the last line of this test checks.
        QCOMPARE(reports->text(), u"Trial balance"_s);
        press(reports);
        // The menu has to be built before its rows can be looked up by name.
        settle();
        auto *pl = desk.find(u"acc-tab-pl"_s);
        QVERIFY(pl);
        QCOMPARE(accessible(pl)->role(), QAccessible::MenuItem);
        QVERIFY(pl->width() >= 250 && pl->height() >= 52);
        press(pl);
        desk.shell.finishTransitions();
        QCOMPARE(desk.location(), u"/app/accounts/profit-loss"_s);
        // One ledger's page has no pill of its own. It counts as part of the ledgers section, so
        // the led pill must light up for it.
        desk.go(u"/app/accounts/ledger/tea"_s);
        QTRY_VERIFY(desk.find<AccPill>(u"acc-tab-led"_s) && desk.find<AccPill>(u"acc-tab-led"_s)->isSelected());
        QCOMPARE(desk.find<AccPill>(u"acc-tab-reports"_s)->text(), u"Reports"_s);
    }

    void todaysStatementRowsGoWhereTheySay_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("location");
        QTest::newRow("sales") << u"Sales (1)"_s << u"/app/accounts/day"_s;
        QTest::newRow("opening") << u"Opening"_s << u"/app/accounts/ledger/cash"_s;
        QTest::newRow("guests owe") << u"Guests and tour operators owe"_s << u"/app/bills"_s;
        QTest::newRow("advances") << u"Advances for coming stays"_s << u"/app/accounts/ledgers"_s;
        QTest::newRow("gst") << u"GST for May 2025"_s << u"/app/accounts/gst"_s;
        QTest::newRow("profit") << u"Profit"_s << u"/app/accounts/profit-loss"_s;
    }
    void todaysStatementRowsGoWhereTheySay()
    {
        QFETCH(QString, label);
        AccountsDesk desk;
        QVERIFY(desk.open(allRights, 1280));
        QTRY_VERIFY(desk.find(u"acc-today"_s));
        // Rows say their names once they stand under the window.
        const auto rowOf = [&]() -> QWidget * {
            // The statement is looked up again on each try, so a card that is rebuilt while
            // waiting cannot leave the search holding an old widget.
            for (QWidget *row : desk.find(u"acc-today"_s)->findChildren<QWidget *>()) {
                QAccessibleInterface *a = accessible(row);
                // A row's accessible name is its label, a comma and then more text. Including the
                // comma in the match keeps a label such as Opening from matching a longer one that
                // merely begins with the same word.
                if (a && a->role() == QAccessible::Button && a->text(QAccessible::Name).startsWith(label + u", "_s))
                    return row;
            }
            return nullptr;
        };
        QWidget *target = nullptr;
        // Assigns inside the condition, so the search runs again until a row turns up and the row
        // found last is the one pressed below.
        QTRY_VERIFY((target = rowOf()) != nullptr);
        QVERIFY2(target, qPrintable(label));
        press(target);
        desk.shell.finishTransitions();
        QTEST(desk.location(), "location");
    }

    // Sets the limit from both sides: 879 stacks the blocks and 880 puts them side by side. Each
    // resize takes the height that the row itself asks for at that width, so the stacked blocks
    // have room.
    void theOverviewStacksBelow880()
    {
        auto *mainBlock = new QWidget;
        auto *sideBlock = new QWidget;
        mainBlock->setMinimumHeight(300);
        sideBlock->setMinimumHeight(200);
        OverviewRow row(mainBlock, sideBlock);
        showWithContext(&row, { .width = 879, .height = 600 });
        row.resize(879, row.heightForWidth(879));
        QVERIFY(!row.sideBySide());
        // QRect's bottom is the last row inside the rectangle, so one is added to reach the edge
        // before the gap is counted.
        QCOMPARE(sideBlock->geometry().top(), mainBlock->geometry().bottom() + 1 + OverviewRow::stackGap);
        row.resize(880, row.heightForWidth(880));
        QVERIFY(row.sideBySide());
        // The 20 pixel gap comes off first and the rest is split 11 to 10, rounded down. At 880
        // that is 860 * 11 / 21 = 450 for the main block, so the side block starts at 470 and has
        // the remaining 410.
        QCOMPARE(mainBlock->width(), (880 - 20) * 11 / 21);
        QCOMPARE(sideBlock->geometry().left(), mainBlock->width() + 20);
        QCOMPARE(sideBlock->geometry().right() + 1, 880);
    }

    void aPhoneHasNoActionsButABackArrowAndTheAccountsBar()
    {
        AccountsDesk desk;
        QVERIFY(desk.open(allRights, 390, u"/app/accounts/ledger/tea"_s));
        QTRY_COMPARE(desk.page()->shown(), AccShown::section);
        QVERIFY(!desk.find(u"acc-add-expense"_s));
        QVERIFY(!desk.find(u"acc-new-entry"_s));
        QVERIFY(!desk.find(u"acc-tabs"_s));
        auto *bar = qobject_cast<AccountsBar *>(desk.shell.shell()->bottomNavigation());
        QVERIFY(bar);
        // A ledger's page lights item 3, the one that opens the sheet further down, while the day
        // book has item 1 for itself.
        QCOMPARE(bar->selected(), 3);
        QCOMPARE(accessFaults(bar).join(u"\n"_s), QString());
        QCOMPARE(tabWalkFaults(desk.shell.app.get()).join(u"\n"_s), QString());
        press(bar->findChild<QWidget *>(u"accbar-1"_s));
        desk.shell.finishTransitions();
        QCOMPARE(desk.location(), u"/app/accounts/day"_s);
        // The bar is asked for again after going elsewhere, since the shell may hold a different
        // one by then and the old pointer should not be relied on.
        bar = qobject_cast<AccountsBar *>(desk.shell.shell()->bottomNavigation());
        QVERIFY(bar && bar->selected() == 1);
        desk.go(u"/app/accounts"_s);
        QTRY_VERIFY(desk.find(u"acc-greeting"_s));
        desk.shoot(u"acc-overview-phone"_s, { .width = 390 });
        desk.shoot(u"acc-overview-phone"_s, { .width = 390, .dark = true, .language = Language::Bn });
        bar = qobject_cast<AccountsBar *>(desk.shell.shell()->bottomNavigation());
        press(bar->findChild<QWidget *>(u"accbar-3"_s));
        QTRY_VERIFY(desk.find(u"acc-sheet"_s));
        // The fake clock moves when told to, so time is pushed on by 600 ms before the sheet's
        // picture is taken.
        desk.shell.desk.clock.advance(std::chrono::milliseconds(600));
        settle();
        desk.shoot(u"acc-sheet"_s, { .width = 390 });
        desk.shoot(u"acc-sheet"_s, { .width = 390, .dark = true, .language = Language::Bn });
        // The rows are keyed by their titles in the language shown last.
        press(desk.find(u"acc-menu-ডে বুক"_s));
        desk.shell.finishTransitions();
        QCOMPARE(desk.location(), u"/app/accounts/day"_s);
        QTRY_VERIFY(!desk.find(u"acc-sheet"_s));
    }

    // With the expense right alone the user gets the desk expenses page, although the path asks
    // for the ledgers. The right decides the page and the path does not override it.
    void theDeskSeesTodaysExpensesAndTheCashInHand()
    {
        AccountsDesk desk;
        QVERIFY(desk.open({ u"accounts.expense"_s }, 1280, u"/app/accounts/ledgers"_s));
        auto *expenses = desk.find<DeskExpensesPage>(u"DeskExpensesPage"_s);
        QVERIFY(expenses);
        QTRY_COMPARE(expenses->state(), u"today"_s);
        QVERIFY(desk.find(u"acc-add-expense"_s));
        QVERIFY(desk.find(u"dk-add-expense"_s));
        QVERIFY(desk.find(u"expense-v3"_s));
        // The cash in hand follows the desk's answer.
        QTRY_VERIFY(desk.find(u"dk-cash-now"_s)
            && accessible(desk.find(u"dk-cash-now"_s))->text(QAccessible::Name).contains(u"14,759.50"_s));
        QCOMPARE(accessFaults(expenses).join(u"\n"_s), QString());
        desk.shoot(u"acc-desk-expenses"_s, { .width = 1280 });
        desk.shoot(u"acc-desk-expenses"_s, { .width = 390, .dark = true, .language = Language::Bn });
    }

    void theDeskPageShowsItsFailureAndRetries()
    {
        AccountsDesk desk;
        // The handler captures this flag by reference and reads it at each request. Turning it off
        // later changes the answer to the retry without setting the route again.
        bool down = true;
        QVERIFY(desk.open({ u"accounts.expense"_s }, 1280, u"/app/accounts"_s, [&](FakeService &service) {
            service.on("GET", u"/api/v1/hotels/h1/accounts/desk"_s, [&](const FakeRequest &) {
                return down ? FakeAnswer::problem(500, u"Down"_s, u"Down"_s, u"error"_s)
                            : FakeAnswer::json(notStartedDesk());
            });
        }));
        auto *expenses = desk.find<DeskExpensesPage>(u"DeskExpensesPage"_s);
        QTRY_COMPARE(expenses->state(), u"failed"_s);
        QVERIFY(desk.find(u"acc-add-expense"_s));
        down = false;
        press(desk.shell.app->findChild<ErrorBox *>()->retryButton());
        // The retry brings books that are not started, so the test sees both that the page
        // recovers and that this state hides the page's own add button.
        QTRY_COMPARE(expenses->state(), u"not started"_s);
        QVERIFY(!desk.find(u"dk-add-expense"_s));
    }

    void neitherRightShowsTheNotice()
    {
        AccountsDesk desk;
        QVERIFY(desk.open({ u"accounts.entry"_s }, 1280, u"/app/accounts/day"_s));
        // Compared at once, without waiting, because the notice depends on the rights and not on
        // the books' answer. The path to the day book does not get past it either.
        QCOMPARE(desk.page()->shown(), AccShown::notice);
        QVERIFY(desk.find(u"acc-notice"_s));
        desk.shoot(u"acc-notice"_s, { .width = 1280 });
        desk.shoot(u"acc-notice"_s, { .width = 390, .dark = true, .language = Language::Bn });
    }

    void failedBooksKeepTheHeaderAndStripAndTryAgain()
    {
        // Every view of the failed frame finds its window's context.
        QTest::failOnWarning(QRegularExpression(u"outside every context root"_s));
        // The warning rule above has to be set before the app is built, or a warning raised while
        // the frame is first put together would not fail the test.
        AccountsDesk desk;
        bool down = true;
        QVERIFY(desk.open(allRights, 1280, u"/app/accounts/day"_s, [&](FakeService &service) {
            service.on("GET", u"/api/v1/hotels/h1/accounts"_s, [&](const FakeRequest &) {
                return down ? FakeAnswer::problem(500, u"Down"_s, u"Down"_s, u"error"_s)
                            : FakeAnswer::json(accBooksJson());
            });
        }));
        QTRY_COMPARE(desk.page()->shown(), AccShown::failed);
        QVERIFY(desk.find(u"acc-tab-exp"_s));
        desk.shoot(u"acc-failed"_s, { .width = 1280 });
        desk.shoot(u"acc-failed"_s, { .width = 390, .dark = true, .language = Language::Bn });
        down = false;
        // The error box is searched for inside the failed view, so the button pressed is the one
        // that belongs to the books. The retry must land on the day book, the section first asked
        // for, and not on the overview.
        press(desk.find(u"acc-failed"_s)->findChild<ErrorBox *>()->retryButton());
        QTRY_COMPARE(desk.page()->shown(), AccShown::section);
        QVERIFY(desk.find(u"DayBookTab"_s));
    }

    void loadingBooksShowTheLoadingFrame()
    {
        AccountsDesk desk;
        QVERIFY(desk.open(allRights, 1280, u"/app/accounts"_s, [](FakeService &service) {
            service.on("GET", u"/api/v1/hotels/h1/accounts"_s, FakeAnswer::hold());
        }));
        // The service holds its answer back, so the books stay in loading and this state can be
        // checked and pictured without a race. The strip of sections is already there.
        QCOMPARE(desk.page()->shown(), AccShown::loading);
        QVERIFY(desk.find(u"acc-loading"_s));
        QVERIFY(desk.find(u"acc-tab-home"_s));
        desk.shoot(u"acc-loading"_s, { .width = 1280, .reduceMotion = true });
        desk.shoot(u"acc-loading"_s, { .width = 390, .dark = true, .language = Language::Bn });
    }

    // The rows stand on both sides of each limit. Below 1024 the drawer is hidden, from 1024 it
    // floats over the page, from 1280 it stands beside it at 480 and from 1600 it widens to 560. A
    // hidden or floating drawer measures 600.
    void theEntryDrawerStandsByTheWindowsWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("drawer");
        QTest::newRow("1023") << 1023 << int(WideningSlot::Mode::hidden) << 600;
        QTest::newRow("1024") << 1024 << int(WideningSlot::Mode::over) << 600;
        QTest::newRow("1279") << 1279 << int(WideningSlot::Mode::over) << 600;
        QTest::newRow("1280") << 1280 << int(WideningSlot::Mode::beside) << 480;
        QTest::newRow("1599") << 1599 << int(WideningSlot::Mode::beside) << 480;
        QTest::newRow("1600") << 1600 << int(WideningSlot::Mode::beside) << 560;
    }
    void theEntryDrawerStandsByTheWindowsWidth()
    {
        QFETCH(int, width);
        const EntryDrawerPlace place = entryDrawerPlace(width);
        QTEST(int(place.mode), "mode");
        QTEST(place.width, "drawer");
    }

    void theChosenEntrysDrawerTakesItsPlaceAndEscClosesIt_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("motion");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("drawer");
        QTest::newRow("1300, sliding in") << 1300 << true << int(WideningSlot::Mode::beside) << 480;
        QTest::newRow("1300, reduced motion") << 1300 << false << int(WideningSlot::Mode::beside) << 480;
        QTest::newRow("1600") << 1600 << false << int(WideningSlot::Mode::beside) << 560;
        QTest::newRow("1100, floating") << 1100 << false << int(WideningSlot::Mode::over) << 600;
    }
    void theChosenEntrysDrawerTakesItsPlaceAndEscClosesIt()
    {
        QFETCH(int, width);
        QFETCH(bool, motion);
        QFETCH(int, mode);
        QFETCH(int, drawer);
        AccountsDesk desk;
        // Must be set before open, which turns it into the reduceMotion setting of the window it
        // shows.
        desk.motion = motion;
        QVERIFY(desk.open(allRights, width, u"/app/accounts/day"_s));
        QTRY_COMPARE(desk.page()->shown(), AccShown::section);
        AccPage *frame = desk.frame();
        QVERIFY(frame);
        // The page's own control holds the keyboard, as after a tap on a day book row.
        auto *pill = desk.find<AccPill>(u"acc-tab-day"_s);
        // Qt gives the keyboard focus to widgets of the active window, so the app is made active
        // before the pill asks for it.
        QApplication::setActiveWindow(desk.shell.app.get());
        pill->setFocus(Qt::TabFocusReason);
        desk.choose(u"v3"_s);
        WideningSlot *slot = frame->drawerSlot();
        QVERIFY(slot->drawer());
        QCOMPARE(int(slot->mode()), mode);
        QCOMPARE(slot->drawer()->width(), drawer);
        QVERIFY(desk.find(u"voucher-drawer"_s));
        const bool beside = slot->mode() == WideningSlot::Mode::beside;
        if (motion) {
            // After 150 ms the slot must be partly open, and after 200 more the slide must be
            // over. The checks in between would prove nothing without motion, which is why they
            // run for the sliding row alone.
            desk.advance(150);
            QVERIFY2(slot->slotWidth() > 0 && slot->slotWidth() < drawer, qPrintable(QString::number(slot->slotWidth())));
            // At its full width, cut off at the slot's edge.
            QCOMPARE(slot->drawer()->width(), drawer);
            // The drawer keeps its full width and is pushed out past the right edge. With 200 of
            // 480 pixels open it would start 200 from the edge, and the other 280 would be cut
            // off.
            QCOMPARE(slot->drawer()->x(), slot->width() - slot->slotWidth());
            QVERIFY(!saveShot(picture(desk.shell.app.get()), u"acc-drawer-sliding-1300"_s).isEmpty());
            desk.advance(200);
        }
        // A drawer beside the page takes its full width away from it, while a floating one takes
        // none. At 1300 the page is 480 narrower than the slot, and at 1100 it keeps the whole
        // width with the drawer lying on top.
        QCOMPARE(slot->slotWidth(), beside ? drawer : 0);
        QCOMPARE(slot->page()->width(), slot->width() - slot->slotWidth());
        QCOMPARE(slot->drawer()->geometry().right() + 1, slot->width());
        QCOMPARE(slot->drawer()->height(), slot->height());
        QWidget *focus = QApplication::focusWidget();
        // A floating drawer covers the page and so takes the keyboard. One standing beside it
        // leaves the focus where the user was working, here on the pill.
        QCOMPARE(slot->drawer()->isAncestorOf(focus), !beside);
        if (beside)
            QCOMPARE(focus, pill);
        const QString shot = u"acc-drawer-"_s + QString::number(width);
        desk.shoot(shot, { .width = width });
        desk.shoot(shot, { .width = width, .dark = true, .language = Language::Bn });
        // Another entry takes the drawer's place at once, without sliding again.
        desk.choose(u"v4"_s);
        QCOMPARE(slot->slotWidth(), beside ? drawer : 0);
        // Escape goes to whatever holds the focus. That lies inside a floating drawer but can
        // still be on the page when the drawer stands beside it, so closing has to work from both
        // places.
        QVERIFY(pressOnFocus(Qt::Key_Escape));
        QCOMPARE(desk.chosen(), std::nullopt);
        QVERIFY(!slot->drawer());
        QCOMPARE(slot->page()->width(), slot->width());
    }

    void aShrinkingWindowKeepsTheChosenEntry()
    {
        AccountsDesk desk;
        QVERIFY(desk.open(allRights, 1300, u"/app/accounts/day"_s));
        QTRY_COMPARE(desk.page()->shown(), AccShown::section);
        QApplication::setActiveWindow(desk.shell.app.get());
        QVERIFY(!desk.shell.shell()->sidebar()->isNarrow());
        desk.choose(u"v3"_s);
        WideningSlot *slot = desk.frame()->drawerSlot();
        QCOMPARE(slot->mode(), WideningSlot::Mode::beside);
        // The side bar folds away while the drawer shows an entry beside the page.
        QVERIFY(desk.shell.shell()->sidebar()->isNarrow());
        // Kept so the test can show that the same drawer widget lives on through the width
        // changes. Hiding it must neither delete it nor clear the choice, or the entry would be
        // lost when the window grows again.
        QWidget *shown = slot->drawer();
        desk.resizeTo(1100);
        QCOMPARE(slot->mode(), WideningSlot::Mode::over);
        QCOMPARE(slot->drawer(), shown);
        QCOMPARE(shown->width(), 600);
        // Going from beside to floating moves the keyboard into the drawer, the same rule as when
        // an entry is opened at that width.
        QVERIFY(shown->isAncestorOf(QApplication::focusWidget()));
        desk.resizeTo(900);
        QCOMPARE(slot->mode(), WideningSlot::Mode::hidden);
        QVERIFY(!shown->isVisible());
        QCOMPARE(desk.chosen(), std::optional(u"v3"_s));
        desk.resizeTo(1300);
        QCOMPARE(slot->mode(), WideningSlot::Mode::beside);
        QVERIFY(shown->isVisible());
        QCOMPARE(slot->slotWidth(), 480);
        // Its close button clears the choice too.
        press(shown->findChild<QWidget *>(u"voucher-close"_s));
        settle();
        QCOMPARE(desk.chosen(), std::nullopt);
        QVERIFY(!desk.shell.shell()->sidebar()->isNarrow());
    }

    void thePillsChangeTheirLookOver200Ms()
    {
        AccountsDesk desk;
        desk.motion = true;
        QVERIFY(desk.open(allRights, 1280, u"/app/accounts/ledgers"_s));
        QTRY_COMPARE(desk.page()->shown(), AccShown::section);
        auto *pill = desk.find<AccPill>(u"acc-tab-led"_s);
        QCOMPARE(pill->selectedShown(), 1.0);
        // Turns the pill off directly, without leaving the section, so the change of look is seen
        // apart from any page change. It runs from 1 to 0: after 100 ms it must lie strictly
        // between them, and 120 ms more carries it past the 200 ms end.
        pill->pick(false);
        desk.advance(100);
        QVERIFY(pill->selectedShown() > 0 && pill->selectedShown() < 1);
        desk.advance(120);
        QCOMPARE(pill->selectedShown(), 0.0);
        QVERIFY(!pill->isSelected());
    }

    void theEntryCardsChoicesOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("opened");
        QTest::newRow("everyday") << u"draw"_s << u"plain-entry-draw"_s;
        QTest::newRow("accountant's") << u"receipt"_s << u"entry-dialog"_s;
        QTest::newRow("expense") << u"expense"_s << u"expense-dialog"_s;
        QTest::newRow("bill") << u"sales"_s << u"bill-pick"_s;
    }
    void theEntryCardsChoicesOpenTheirWindows()
    {
        QFETCH(QString, choice);
        QFETCH(QString, opened);
        AccountsDesk desk;
        // Adds bill.make to the five accounts rights, since the last row goes through the sales
        // choice to the window for picking a bill.
        QVERIFY(desk.open(allRights + QStringList { u"bill.make"_s }, 1280));
        QTRY_VERIFY(desk.find(u"acc-make-entry"_s));
        // The choices are taken from the same factory but called directly, so this tests which
        // window each one opens and not the card's buttons. The card's widget is passed in as the
        // context, so it has to exist first.
        const EntryChoices choices
            = makeEntryChoices(desk.shell.desk.container, desk.find(u"acc-make-entry"_s), AccPerms(hotelWith(allRights)));
        if (choice == u"draw"_s)
            choices.plain(PlainKind::draw);
        else if (choice == u"receipt"_s)
            choices.tally(choice);
        else if (choice == u"expense"_s)
            choices.expense();
        else
            choices.sales();
        QTRY_VERIFY(desk.find(opened));
    }

    void theMenuCardAndThePaletteItemsAreWalkedAndNamed()
    {
        AccountsDesk desk;
        QVERIFY(desk.open(allRights, 1280));
        // The overview stands still once today's statement has come.
        QTRY_VERIFY(desk.find(u"acc-today"_s) && desk.find(u"acc-menu"_s));
        settle();
        QWidget *card = desk.find(u"acc-menu"_s);
        QStringList titles;
        // The expected order comes from accMenu itself and not from a written list, so a new menu
        // item needs no change here as long as the card shows it in the same place.
        for (const AccMenuGroup &group :
            accMenu(desk.shell.desk.container, Ctx {}, AccPerms(hotelWith(allRights)), [](const QString &) {}))
            for (const AccMenuItem &item : group.items)
                titles << item.title;
        // Tab from the first row reaches every row in the menu's order, each a button named by its
        // title, and then leaves the card.
        QApplication::setActiveWindow(desk.shell.app.get());
        tabStops(card).first()->setFocus(Qt::TabFocusReason);
        QStringList walked;
        // The walk ends when the focus is outside the card or nowhere. Comparing the collected
        // names with the titles then catches a row that was skipped, visited twice or put out of
        // order.
        for (QWidget *at = QApplication::focusWidget(); at && card->isAncestorOf(at); at = QApplication::focusWidget()) {
            QCOMPARE(accessible(at)->role(), QAccessible::Button);
            walked << accessible(at)->text(QAccessible::Name);
            QVERIFY(pressOnFocus(Qt::Key_Tab));
        }
        QCOMPARE(walked, titles);
        QCOMPARE(accessFaults(card).join(u"\n"_s), QString());
        // Today's statement read again leaves the keyboard on the row it was on.
        desk.find(u"acc-menu-Day Book"_s)->setFocus(Qt::TabFocusReason);
        // The number of reads is noted before the provider is invalidated and must grow
        // afterwards. Without that wait, the focus check could pass before the statement had been
        // read again.
        const qsizetype reads = desk.shell.desk.service.requestsTo("GET", u"/api/v1/hotels/h1/accounts/overview"_s).size();
        desk.shell.desk.container.invalidate(accOverviewProvider);
        QTRY_VERIFY(desk.shell.desk.service.requestsTo("GET", u"/api/v1/hotels/h1/accounts/overview"_s).size() > reads);
        settle();
        // Compares the object name and not the widget, so the check holds even if the row was
        // rebuilt, as long as the keyboard is on the row of that name.
        QCOMPARE(QApplication::focusWidget()->objectName(), u"acc-menu-Day Book"_s);

        QVERIFY(pressOnFocus(Qt::Key_K, Qt::ControlModifier));
        const PaletteProbe palette { desk.shell.app.get() };
        QTRY_VERIFY(palette.panel());
        palette.type(u"accounts"_s);
        QTRY_VERIFY(labelsOf(palette.panel()->rows()).contains(u"Accounts · Day book"_s));
        QAccessibleInterface *list = accessible(palette.panel()->findChild<QListView *>());
        QVERIFY(list);
        QStringList heard;
        // Reads the names from the accessible children of the list, which is what a screen reader
        // is given, and not from the palette's own rows checked just above.
        for (int row = 0; row < list->childCount(); ++row)
            heard << list->child(row)->text(QAccessible::Name);
        QVERIFY2(heard.contains(u"Accounts · Day book"_s), qPrintable(heard.join(u" | "_s)));
        QCOMPARE(accessFaults(palette.panel()).join(u"\n"_s), QString());
        // The search box keeps the keyboard; the arrows walk the items, each told by its label.
        const QAbstractItemModel *rows = palette.panel()->findChild<QListView *>()->model();
        for (int step = 0; step < 3; ++step) {
            palette.press(Qt::Key_Down);
            const int at = palette.panel()->selectedRow();
            QCOMPARE(rows->index(at, 0).data(Qt::AccessibleTextRole).toString(), palette.selectedLabel());
        }
        // The ledgers are found by what is typed, their group and mobile read as the second line.
        QTest::keyClick(palette.query(), Qt::Key_A, Qt::ControlModifier);
        // The key press before this selects the old query, so the typed word replaces it.
        // Otherwise the search would run on both words together.
        palette.type(u"tea"_s);
        QTRY_VERIFY(labelsOf(palette.panel()->rows()).contains(u"Ledger: Tea and snacks"_s));
        QStringList described;
        for (int row = 0; row < rows->rowCount(); ++row)
            if (rows->index(row, 0).data(Qt::AccessibleTextRole).toString() == u"Ledger: Tea and snacks"_s)
                described << rows->index(row, 0).data(Qt::AccessibleDescriptionRole).toString();
        // A list with exactly one element proves that the ledger is found once. It has no mobile
        // to show, so its second line is the group alone, without the dot that would divide the
        // two.
        QCOMPARE(described, QStringList { u"indirect_expenses"_s });
    }
};

// The test class is declared in this source file and carries Q_OBJECT, so the generated moc code
// has to be included here, after the class. Without it the class's meta-object would be missing at
// link time.
TOLLORA_TEST_MAIN(AccountsPageTest)
#include "tst_accounts_page.moc"
