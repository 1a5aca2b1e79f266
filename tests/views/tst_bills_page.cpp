// The bills page on the fake service: the search waits for a pause and sends the trimmed text
// once, the filters and tabs carry their counts, "?open=" opens the drawer once, the table
// gives way to cards below 860, the dues cards with their keys and the WhatsApp reminder, the
// money tiles and the home page's money card; pictures for review.

#include "accessible.h"
#include "bill_json.h"
#include "core/auth/current_hotel_controller.h"
#include "core/routing/router.h"
#include "core/widgets/controls/painted_button.h"
#include "core/widgets/controls/segmented.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/controls/text_block.h"
#include "fake_plugins.h"
#include "features/bills/bill_screens.h"
#include "features/bills/bill_state.h"
#include "features/bills/bills_page.h"
#include "features/bills/page/bill_rows.h"
#include "features/bills/page/dues_list.h"
#include "features/bills/page/dues_reminder.h"
#include "features/bills/page/money_figures.h"
#include "features/bills/page/money_tiles.h"
#include "focused_keys.h"
#include "session_desk.h"
#include "shoot.h"
#include "shot_rows.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QAccessible>
#include <QJsonArray>
#include <QLineEdit>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Runs the bills page, the dues list, the money tiles and the home card on the answers BillsDesk
// registers. The desk's clock moves only when a test advances it, which makes the pause of the
// search exact to the millisecond. Taps end in the selected bill, in the router's location or in
// the URL launcher, and the tests read the result there. lists() counts the requests for a filter
// and a text, which shows what was sent and how often. Data that should be in the first answer is
// set before the page is shown.
const QString billsPath = u"/api/v1/hotels/:id/bills"_s;
const QString duesPath = u"/api/v1/hotels/:id/bills/dues"_s;
const QString todayPath = u"/api/v1/hotels/:id/bills/today"_s;
const QString settingsPath = u"/api/v1/hotels/:id/bill-settings"_s;

// The text carries no zone and is read as local time; noon keeps it well away from a change of
// day.
QString isoOn(int day, int hour = 12)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, 0)).toString(Qt::ISODate);
}

QJsonObject brief(const QString &id, const QString &number, int day, double total, double paid,
    const QString &status = u"ok"_s, double giveBack = 0)
{
    QJsonObject json = billBriefJson(id);
    json.insert(u"number"_s, number);
    json.insert(u"madeAt"_s, isoOn(day));
    json.insert(u"total"_s, total);
    json.insert(u"paid"_s, paid);
    // A cancelled bill owes nothing, and an overpaid one is held at 0: 1,500 with 2,000 paid gives
    // a due of 0. The 500 to give back is passed separately and not worked out here.
    json.insert(u"due"_s, status == u"cancelled"_s ? 0 : std::max(0.0, total - paid));
    json.insert(u"status"_s, status);
    json.insert(u"giveBack"_s, giveBack);
    return json;
}

// The counts are not taken from the items. The defaults fit sampleBills(): five bills, two of them
// due (b and e) and one cancelled (c). Other items need counts of their own.
QJsonObject listOf(const QJsonArray &items, qint64 all = 5, qint64 due = 2, qint64 cancelled = 1)
{
    return { { u"counts"_s, QJsonObject { { u"all"_s, all }, { u"due"_s, due }, { u"cancelled"_s, cancelled } } },
        { u"items"_s, items } };
}

// Three bills of the 15th (one cancelled), one of the 14th, then the 15th again.
QJsonArray sampleBills()
{
    return { brief(u"a"_s, u"SG/26-27/0005"_s, 15, 2000, 2000), brief(u"b"_s, u"SG/26-27/0004"_s, 15, 3000, 1000),
        brief(u"c"_s, u"SG/26-27/0003"_s, 15, 9000, 0, u"cancelled"_s), brief(u"d"_s, u"SG/26-27/0002"_s, 14, 1500, 2000, u"ok"_s, 500),
        brief(u"e"_s, u"SG/26-27/0001"_s, 15, 800, 0) };
}

// The number of days is given and not derived from madeAt, which is the 10th in all of them, so a
// test can set how late a bill is without moving its date.
QJsonObject dueBill(const QString &id, const QString &number, qint64 days, const QString &mobile, const QString &guest)
{
    return { { u"id"_s, id }, { u"number"_s, number }, { u"bookingId"_s, u"b1"_s }, { u"madeAt"_s, isoOn(10) },
        { u"total"_s, 4000 }, { u"due"_s, 1500 }, { u"days"_s, days }, { u"mobile"_s, mobile }, { u"guest"_s, guest } };
}

QJsonObject dueGroup(const QString &mobile, const QString &name, const QJsonArray &bills, const QJsonValue &ledger = {},
    const QJsonArray &mobiles = {})
{
    // Each dueBill() owes 1,500, so the group's sum follows from their number: two bills make
    // 3,000.
    QJsonObject json { { u"mobile"_s, mobile }, { u"name"_s, name }, { u"due"_s, 1500.0 * bills.size() }, { u"days"_s, 0 },
        { u"bills"_s, bills }, { u"mobiles"_s, mobiles } };
    // A default QJsonValue is null and not undefined, so a group made without a ledger still
    // carries ledgerId, with null in it.
    if (!ledger.isUndefined())
        json.insert(u"ledgerId"_s, ledger);
    return json;
}

// The first group has a ledger, two mobiles, and bills of 7 and 8 days, on either side of the step
// to late. The other two have neither ledger nor mobile, so only their place in the list can tell
// them apart.
QJsonArray sampleDues()
{
    return { dueGroup(u"9830012345"_s, u"Ravi Das"_s,
                 { dueBill(u"d1"_s, u"SG/0001"_s, 7, u"9830012345"_s, u"Ravi Das"_s),
                     dueBill(u"d2"_s, u"SG/0002"_s, 8, u"9830099999"_s, u"Ravi Das & Co"_s) },
                 u"L7"_s, { u"9830012345"_s, u"9830099999"_s }),
        dueGroup({}, u"Walk-in one"_s, { dueBill(u"d3"_s, u"SG/0003"_s, 0, {}, {}) }),
        dueGroup({}, u"Walk-in two"_s, { dueBill(u"d4"_s, u"SG/0004"_s, 1, {}, {}) }) };
}

// Empty widgets are enough, as the tests look at the location and not at the page reached. The
// route with :id is where a phone opens a bill.
std::vector<Route> billsRoutes()
{
    std::vector<Route> routes;
    for (const QString &path : { u"/app"_s, u"/app/bills"_s, u"/app/bills/:id"_s, u"/app/settings"_s })
        routes.push_back(Route::page(path, {}, [](const RouteState &, Router &) { return new QWidget; }));
    return routes;
}

// The page is declared after the desk and the router it is built on, so it is destroyed before
// them. The handlers hold the address of this struct, which must not move once open() has run.
struct BillsDesk {
    SessionDesk desk;
    Router router { billsRoutes(), [](const Location &, const QWidget *) { return std::optional<Location>(); },
        [](const Location &) { return Location::parse(u"/app"_s); }, Location::parse(u"/app/bills"_s) };
    std::unique_ptr<BillsPage> page;
    // The key is the filter, a bar and the search text: "all|zz" is a search, "all|" the plain
    // list. A request without an entry gets the five sample bills.
    QHash<QString, FakeAnswer> answers;
    QJsonArray dues = sampleDues();
    QJsonObject settings = billSettingsJson();

    bool open(const QStringList &rights = { u"bill.make"_s, u"money.collect"_s })
    {
        desk.service.on("GET", billsPath, [this](const FakeRequest &request) {
            return answers.value(request.queryValue(u"filter"_s) + u'|' + request.queryValue(u"q"_s),
                FakeAnswer::json(listOf(sampleBills())));
        });
        desk.service.on("GET", duesPath, [this](const FakeRequest &) { return FakeAnswer::json(dues); });
        desk.service.on("GET", todayPath, [](const FakeRequest &) { return FakeAnswer::json(moneyTodayJson()); });
        desk.service.on("GET", settingsPath, [this](const FakeRequest &) { return FakeAnswer::json(settings); });
        return desk.openedWith(ownHotelJson(rights));
    }

    // A look under 600 wide gets a phone's height of 844, others 900, unless a height is given.
    // Another call replaces the page, so pointers into the old one are dead afterwards.
    BillsPage *show(ShotSetup setup = {}, bool onDues = false, std::optional<QString> openId = std::nullopt)
    {
        if (!setup.height)
            setup.height = setup.width < 600 ? 844 : 900;
        page = std::make_unique<BillsPage>(desk.container, router, onDues, openId);
        showWithContext(page.get(), setup);
        return page.get();
    }

    bool listed() { return QTest::qWaitFor([&] { return page->bodyState() == u"list"_s; }); }

    // An empty optional asks for requests that carry no "q" at all, which is not the same as an
    // empty "q". The text must match exactly, so an untrimmed search would not be counted.
    QList<FakeRequest> lists(const QString &filter, const std::optional<QString> &q)
    {
        QList<FakeRequest> found;
        for (const FakeRequest &request : desk.service.requestsTo("GET", billsPath)) {
            const bool hasQ = request.query.hasQueryItem(u"q"_s);
            if (request.queryValue(u"filter"_s) == filter && (q ? hasQ && request.queryValue(u"q"_s) == *q : !hasQ))
                found.append(request);
        }
        return found;
    }
};

} // namespace

class TestBillsPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void searchSendsTheTrimmedTextOnceAfterAPause()
    {
        BillsDesk desk;
        QVERIFY(desk.open());
        BillsPage *page = desk.show();
        QVERIFY(desk.listed());
        auto *field = page->findChild<QLineEdit *>(u"bills-search"_s);
        QVERIFY(field);
        // Four keys, each followed by 100 ms, which is less than the pause. The pause has to start
        // afresh with each key, or a search for "1" would go out on the way.
        for (const QChar key : u" 12 "_s) {
            QTest::keyClick(field, key.toLatin1());
            desk.desk.clock.advance(100ms);
        }
        // With the 100 ms after the last key this makes 299 ms. The single millisecond further
        // down completes 300, and the request leaves just then.
        desk.desk.clock.advance(199ms);
        settle();
        QVERIFY(desk.lists(u"all"_s, u"1"_s).isEmpty());
        QVERIFY(desk.lists(u"all"_s, u"12"_s).isEmpty());
        desk.desk.clock.advance(1ms);
        QTRY_COMPARE(desk.lists(u"all"_s, u"12"_s).size(), 1);
        QCOMPARE(page->search(), u"12"_s);
        // A timer left running by an earlier key would fire in this time and raise the count.
        desk.desk.clock.advance(1000ms);
        settle();
        QCOMPARE(desk.lists(u"all"_s, u"12"_s).size(), 1);

        // Emptied: the list again without "q".
        const qsizetype before = desk.lists(u"all"_s, std::nullopt).size();
        field->clear();
        desk.desk.clock.advance(300ms);
        // Counted from before, because the page had already asked for the plain list when it
        // opened.
        QTRY_COMPARE(desk.lists(u"all"_s, std::nullopt).size(), before + 1);
        QCOMPARE(page->search(), QString());
    }

    void filtersAndTabsCarryTheirCounts()
    {
        BillsDesk desk;
        QVERIFY(desk.open());
        BillsPage *page = desk.show();
        QVERIFY(desk.listed());
        // The first number is the service's count of all bills. The second counts the groups with
        // dues, three, and not their four bills.
        QTRY_COMPARE(page->tabs()->labels(), (QStringList { u"Bills 5"_s, u"Dues 3"_s }));
        auto *dueChip = page->findChild<PaintedControl *>(u"bills-filter-due"_s);
        QVERIFY(dueChip);
        QAccessibleInterface *chip = QAccessible::queryAccessibleInterface(dueChip);
        QVERIFY(chip->text(QAccessible::Name).startsWith(u"Due"_s));
        dueChip->tap();
        QTRY_COMPARE(desk.lists(u"due"_s, std::nullopt).size(), 1);
        QCOMPARE(page->filter(), u"due"_s);
        // The chip is not a switch: tapping the chosen one neither goes back to all nor asks the
        // service again.
        dueChip->tap();
        settle();
        QCOMPARE(desk.lists(u"due"_s, std::nullopt).size(), 1);

        // The search and filter stay across the dues tab, and the list shows again on return.
        QTRY_COMPARE(page->bodyState(), u"list"_s);
        page->tabs()->segment(1)->setFocus();
        QTest::keyClick(page->tabs()->segment(1), Qt::Key_Space);
        QTRY_VERIFY(page->onDues());
        // The field is hidden and not destroyed on the dues tab, so the lookup still finds it.
        QVERIFY(!page->findChild<QLineEdit *>(u"bills-search"_s)->isVisible());
        QTRY_COMPARE(page->duesList()->state(), u"list"_s);
        QTest::keyClick(page->tabs()->segment(0), Qt::Key_Space);
        QTRY_VERIFY(!page->onDues());
        QCOMPARE(page->filter(), u"due"_s);
        QVERIFY(page->rows()->isVisible());
        QVERIFY(!page->duesList()->isVisible());
    }

    // A new group starts whenever the day differs from the bill before, and groups of the same day
    // are not joined. The 15th therefore comes twice, first from index 0 with three bills, then
    // from index 4 with one.
    void dayGroupsKeepTheServicesOrderAndCountCancelledBills()
    {
        BillsDesk desk;
        QVERIFY(desk.open());
        BillsPage *page = desk.show();
        QVERIFY(desk.listed());
        const QList<BillDay> days = page->rows()->days();
        QCOMPARE(days.size(), 3);
        QCOMPARE(days[0], (BillDay { QDate(2026, 12, 15), 0, 3 }));
        QCOMPARE(days[2], (BillDay { QDate(2026, 12, 15), 4, 1 }));
        QVERIFY(page->rows()->isTable());
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(page->rows());
        QVERIFY(list);
        // Three day headings and five bills share one list. Child 0 is the first heading and bills
        // a to c follow; child 4 is the next heading, which makes child 5 bill d.
        QCOMPARE(list->childCount(), 8);
        // The cancelled 9,000 is counted among the three bills but left out of the sum: 2,000 +
        // 3,000.
        QVERIFY(list->child(0)->text(QAccessible::Name).endsWith(u"3 bills · ₹5,000"_s));
        const QString given = list->child(5)->text(QAccessible::Name);
        QVERIFY2(given.endsWith(u"To give back ₹500"_s), qPrintable(given));
    }

    void moneyToGiveBackReadsWhole_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QStringList>("amounts");
        QTest::newRow("en") << Language::En << u"To give back"_s << QStringList { u"₹401"_s, u"₹905"_s };
        QTest::newRow("bn") << Language::Bn << u"ফেরত দিতে হবে"_s << QStringList { u"₹৪০১"_s, u"₹৯০৫"_s };
    }
    // The amount can arrive in two ways, as giveBack (401) or as a negative due (−905), and both
    // must read alike, in the table as in the cards.
    void moneyToGiveBackReadsWhole()
    {
        QFETCH(Language, language);
        QFETCH(QString, words);
        QFETCH(QStringList, amounts);
        BillsDesk desk;
        // Paid over the bill as the service words it, and as a due below zero.
        QJsonObject below = brief(u"f"_s, u"SG/26-27/0412"_s, 15, 1095, 2000);
        // brief() never lets due fall below 0, so 1,095 − 2,000 is written in afterwards, with
        // giveBack left at 0.
        below.insert(u"due"_s, -905);
        desk.answers.insert(u"all|"_s,
            FakeAnswer::json(listOf({ brief(u"d"_s, u"SG/26-27/0411"_s, 15, 1599, 2000, u"ok"_s, 401), below }, 2, 0, 0)));
        QVERIFY(desk.open());
        BillsPage *page = nullptr;
        // The due column is 108 wide: the tag holds the words, the sum stands under it.
        QVERIFY(Tag::measure(words).width() <= 108);
        for (const int width : { 1280, 390 }) {
            const ShotSetup setup { .width = width, .height = 760, .language = language };
            // Each round builds a new page, so the pointer is taken again; the one from the round
            // before is gone.
            page = desk.show(setup);
            QVERIFY(desk.listed());
            settle();
            QCOMPARE(page->rows()->isTable(), width > 860);
            QAccessibleInterface *list = QAccessible::queryAccessibleInterface(page->rows());
            for (int bill = 0; bill < 2; ++bill) {
                // Both bills are of one day, so the list starts with a single heading and the
                // bills begin at child 1.
                const QString name = list->child(bill + 1)->text(QAccessible::Name);
                QVERIFY2(name.endsWith(words + u' ' + amounts[bill]), qPrintable(name));
            }
            QVERIFY(!saveShot(picture(page), shotName(u"bills-give-back"_s, setup)).isEmpty());
        }
    }

    void theTableStandsFrom860AndCardsBelow()
    {
        BillsDesk desk;
        QVERIFY(desk.open());
        BillsPage *page = desk.show();
        QVERIFY(desk.listed());
        BillRows *rows = page->rows();
        // The rows are resized on their own: their width decides, not that of the window. The
        // height goes with it, since cards need another height than a table.
        rows->resize(860, rows->heightForWidth(860));
        QVERIFY(rows->isTable());
        rows->resize(859, rows->heightForWidth(859));
        QVERIFY(!rows->isTable());
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(rows);
        QVERIFY(list->child(1)->text(QAccessible::Name).startsWith(u"SG/26-27/0005"_s));
    }

    // An answer that counts no bills shows the empty hotel. One that counts four but lists none
    // for the search shows the message with the typed text.
    void emptyHotelAndNothingForASearch()
    {
        BillsDesk desk;
        desk.answers.insert(u"all|"_s, FakeAnswer::json(listOf({}, 0, 0, 0)));
        desk.answers.insert(u"all|zz"_s, FakeAnswer::json(listOf({}, 4, 0, 0)));
        QVERIFY(desk.open({}));
        BillsPage *page = desk.show();
        QTRY_COMPARE(page->bodyState(), u"empty"_s);
        QVERIFY(typeInto(page->findChild<QLineEdit *>(u"bills-search"_s), u"zz"_s));
        desk.desk.clock.advance(300ms);
        QTRY_COMPARE(page->bodyState(), u"nothing"_s);
        QCOMPARE(page->findChild<TextBlock *>(u"bills-nothing"_s)->text(), u"No bill matches “zz”"_s);
    }

    // The id given at the start is used up by the first opening, so closing the drawer and coming
    // back to the bills does not bring bill b again.
    void openInTheQueryOpensTheDrawerOnce()
    {
        BillsDesk desk;
        QVERIFY(desk.open());
        BillsPage *page = desk.show({ .width = 1366 }, false, u"b"_s);
        QVERIFY(desk.listed());
        QTRY_VERIFY(page->drawer());
        QCOMPARE(page->drawerBill(), std::optional(u"b"_s));
        QCOMPARE(page->drawer()->geometry().width(), BillsPage::drawerWidth);
        // The open bill is also kept in a shared provider, so the page and that value have to
        // agree.
        QCOMPARE(desk.desk.container.read(selectedBillProvider), std::optional(u"b"_s));

        // The dues tab closes it; the bills tab does not bring it back.
        QTest::keyClick(page->tabs()->segment(1), Qt::Key_Space);
        QTRY_VERIFY(!page->drawer());
        QTest::keyClick(page->tabs()->segment(0), Qt::Key_Space);
        // Gives a drawer that opens late the time to appear before its absence is checked.
        settle();
        QVERIFY(!page->drawer());

        // A tap on a row opens it in the drawer and stays on the page.
        const QRect place = page->rows()->placeOf(u"d"_s);
        QVERIFY(!place.isEmpty());
        // The bills are painted inside one widget and have no widgets of their own, so the click
        // goes to the place the rows report for the id.
        QTest::mouseClick(page->rows(), Qt::LeftButton, {}, place.center());
        QTRY_COMPARE(page->drawerBill(), std::optional(u"d"_s));
        // The router started at this path, so it shows that the tap opened the drawer without
        // moving anywhere.
        QCOMPARE(desk.router.location().path(), u"/app/bills"_s);
    }

    // At 390 wide the id from the query opens no drawer, and a tap goes to the bill's own route
    // instead.
    void onAPhoneABillOpensOnItsOwnPage()
    {
        BillsDesk desk;
        QVERIFY(desk.open());
        BillsPage *page = desk.show({ .width = 390 }, false, u"b"_s);
        QVERIFY(desk.listed());
        settle();
        QVERIFY(!page->drawer());
        QVERIFY(!page->rows()->isTable());
        const QRect place = page->rows()->placeOf(u"e"_s);
        QTest::mouseClick(page->rows(), Qt::LeftButton, {}, place.center());
        QTRY_COMPARE(desk.router.location().path(), u"/app/bills/e"_s);
    }

    // An item's key is built from the key of its group or the id of its bill, and the accessible
    // name holds the words shown, so both can be checked although the cards are painted.
    void duesCardsHaveKeysOfTheirOwnAndWordTheirBills()
    {
        BillsDesk desk;
        QVERIFY(desk.open());
        BillsPage *page = desk.show({}, true);
        QTRY_COMPARE(page->duesList()->state(), u"list"_s);
        const DueCards *cards = page->duesList()->cards();
        QVERIFY(indexOf(cards, u"due-L7"_s) >= 0);
        // Two groups without a ledger or a mobile are told apart by their place.
        QVERIFY(indexOf(cards, u"due-#2"_s) >= 0);
        QVERIFY(indexOf(cards, u"due-#3"_s) >= 0);
        QCOMPARE(itemOf(cards, u"due-joined-L7"_s).name,
            u"98300 99999 joined in Accounts · money taken pays the oldest bill first, on either number"_s);
        // A bill shows its mobile only when it differs from that of the group: d2 was made on the
        // second number, while d1 has the group's own and gets no such item.
        QCOMPARE(itemOf(cards, u"due-bill-mobile-d2"_s).name, u"98300 99999"_s);
        QVERIFY(indexOf(cards, u"due-bill-mobile-d1"_s) < 0);
        QVERIFY(itemOf(cards, u"due-#2"_s).name.endsWith(u"1 bill · due for Today"_s));
        // The pills: up to seven days quiet, eight and more late.
        QVERIFY(itemOf(cards, u"due-bill-d1"_s).name.contains(u", 7 days, "_s));
        QVERIFY(itemOf(cards, u"due-bill-d2"_s).name.contains(u", 8 days, "_s));
        // A tap on a bill opens it.
        const QRect bill = itemOf(cards, u"due-bill-d3"_s).rect;
        QVERIFY(!bill.isEmpty());
        QTest::mouseClick(page->duesList()->cards(), Qt::LeftButton, {}, bill.center());
        QTRY_COMPARE(desk.desk.container.read(selectedBillProvider), std::optional(u"d3"_s));
    }

    // The dues are one Tab stop whose bills and buttons the arrows walk; Enter presses one.
    void theKeyboardWalksTheDuesBillsAndButtons()
    {
        BillsDesk desk;
        QVERIFY(desk.open({ u"money.collect"_s }));
        QStringList paid;
        // The action is asked for per group and runs on the press, after the reference has ended,
        // so the group is copied into the inner function. The list of names is captured by
        // reference and must outlive the widget.
        DuesList list(desk.desk.container,
            { .payAction = [&paid](const DueGroup &group) { return [&paid, group] { paid.append(group.name); }; } });
        showWithContext(&list, { .width = 1280, .height = 1400 });
        QTRY_COMPARE(list.state(), u"list"_s);
        DueCards *cards = list.cards();
        // Keyboard focus is given only inside an active window, and the presses below go to
        // whatever has the focus.
        QApplication::setActiveWindow(list.window());
        cards->setFocus(Qt::TabFocusReason);
        QCOMPARE(cards->focusedItem(), u"due-bill-d1"_s);
        pressOnFocus(Qt::Key_Down);
        QCOMPARE(cards->focusedItem(), u"due-bill-d2"_s);
        pressOnFocus(Qt::Key_Right);
        // After the bills the arrows go on to the buttons of the same card. The key of the money
        // button ends in the group's mobile, while that of the reminder ends in its ledger id.
        QCOMPARE(cards->focusedItem(), u"due-take-9830012345"_s);
        pressOnFocus(Qt::Key_Right);
        QCOMPARE(cards->focusedItem(), u"due-remind-L7"_s);
        // Steps back from the reminder, so that Return presses the money button and the name is
        // recorded.
        pressOnFocus(Qt::Key_Left);
        pressOnFocus(Qt::Key_Return);
        QCOMPARE(paid, QStringList { u"Ravi Das"_s });
        pressOnFocus(Qt::Key_End);
        QCOMPARE(cards->focusedItem(), u"due-remind-#3"_s);
    }

    void takeMoneyIsOfferedOnlyToThoseWhoMayCollect_data()
    {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("offered");
        QTest::newRow("may collect") << QStringList { u"money.collect"_s } << true;
        QTest::newRow("may not") << QStringList() << false;
    }

    // Without the right the money buttons of the two walk-in groups are absent and not just
    // disabled. The reminder stays pressable either way, as it collects nothing.
    void takeMoneyIsOfferedOnlyToThoseWhoMayCollect()
    {
        QFETCH(QStringList, rights);
        QFETCH(bool, offered);
        BillsDesk desk;
        QVERIFY(desk.open(rights));
        QStringList paid;
        DuesList list(desk.desk.container,
            { .payAction = [&paid](const DueGroup &group) { return [&paid, group] { paid.append(group.name); }; } });
        showWithContext(&list, { .width = 1280, .height = 1400 });
        QTRY_COMPARE(list.state(), u"list"_s);
        const DueCards *cards = list.cards();
        const PaintedItem take = itemOf(cards, u"due-take-9830012345"_s);
        QCOMPARE(take.pressable, offered);
        // The groups without a mobile have buttons of their own.
        QCOMPARE(indexOf(cards, u"due-take-#2"_s) >= 0, offered);
        QCOMPARE(indexOf(cards, u"due-take-#3"_s) >= 0, offered);
        QVERIFY(itemOf(cards, u"due-remind-L7"_s).pressable);
        // Without the right there is no button left to press.
        if (!offered)
            return;
        QCOMPARE(take.name, u"Take money · ₹3,000"_s);
        QTest::mouseClick(list.cards(), Qt::LeftButton, {}, take.rect.center());
        QCOMPARE(paid, QStringList { u"Ravi Das"_s });
    }

    // The ledger id comes first, then the mobile, then the place counted from 1: index 1 alone
    // gives #2. The same group is filled in step by step, so each value is seen to take over from
    // the one before.
    void dueGroupKeysNeverRepeat()
    {
        DueGroup none;
        QCOMPARE(dueGroupKey(none, 0), u"#1"_s);
        QCOMPARE(dueGroupKey(none, 1), u"#2"_s);
        none.mobile = u"9830012345"_s;
        QCOMPARE(dueGroupKey(none, 1), u"9830012345"_s);
        none.ledgerId = u"L1"_s;
        QCOMPARE(dueGroupKey(none, 1), u"L1"_s);
    }

    // The number in the link has the country code 91 before the ten digits and no plus sign. The
    // count of opened links stays at 1 after the second press, since a group without a mobile only
    // raises the toast.
    void theReminderOpensTheGroupsChatAndNothingForABadMobile()
    {
        BillsDesk desk;
        QVERIFY(desk.open());
        BillsPage *page = desk.show({}, true);
        QTRY_COMPARE(page->duesList()->state(), u"list"_s);
        DueCards *cards = page->duesList()->cards();
        QVERIFY(itemOf(cards, u"due-remind-L7"_s).pressable);
        cards->pressItem(u"due-remind-L7"_s);
        FakeUrlLauncher *launcher = desk.desk.platform.urlLauncher;
        QTRY_COMPARE(launcher->opened.size(), 1);
        const QUrl link = launcher->opened.first();
        QCOMPARE(link.scheme(), u"https"_s);
        QCOMPARE(link.host(), u"wa.me"_s);
        QCOMPARE(link.path(), u"/919830012345"_s);
        // QUrlQuery leaves a plus sign as it is even when decoding fully, so a space encoded that
        // way is turned back before the text is compared.
        const QString text = QUrlQuery(link).queryItemValue(u"text"_s, QUrl::FullyDecoded).replace(u'+', u' ');
        QVERIFY2(text.contains(u"Namaskar Ravi Das, these bills are still due:"_s), qPrintable(text));
        // The line names what is still owed, 1,500, and not the bill's total of 4,000.
        QVERIFY(text.contains(u"SG/0002 · 10 Dec · ₹1,500"_s));

        // A group without a valid mobile opens nothing and says so.
        cards->pressItem(u"due-remind-#2"_s);
        QTRY_VERIFY(toastTexts(*page).contains(u"WhatsApp did not open on this device."_s));
        QCOMPARE(launcher->opened.size(), 1);
    }

    void theReminderHasSixLinesWithTheHotelsFacts()
    {
        DueGroup group;
        group.name = u"Ravi Das"_s;
        group.due = 3000;
        for (const QString &number : { u"SG/1"_s, u"SG/2"_s })
            group.bills.append(DueBill { .id = number, .number = number, .madeAt = QDateTime(QDate(2026, 12, 10), QTime(9, 0)), .due = 1500 });
        BillHotel hotel { .name = u"Sagarika"_s, .phones = { u"03220 255 100"_s } };
        Ctx ctx;
        const QStringList lines = dueReminderText(ctx, group, hotel).split(u'\n');
        // The hotel's name, the greeting, one line for each of the two bills, the total and the
        // phone make six. Without a hotel the first and the last fall away, which leaves four.
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines.first(), u"*Sagarika*"_s);
        QCOMPARE(lines[4], u"Total due ₹3,000. Thank you!"_s);
        QCOMPARE(lines.last(), u"Questions? Call 03220 255 100"_s);
        QCOMPARE(dueReminderText(ctx, group, std::nullopt).split(u'\n').size(), 4);
        QVERIFY(!dueReminderLink(u"12345"_s, u"x"_s));
        // Spaces, the plus and the hyphen are taken out and the country code is not doubled. A
        // number that is too short gives no link.
        QCOMPARE(dueReminderLink(u"+91 98300-12345"_s, u"x"_s)->path(), u"/919830012345"_s);
    }

    // GST is switched off before the desk opens, so the second tile has a dash and a reason in
    // place of an amount. One pixel decides the layout: four columns at 860, two at 859.
    void tilesStandFourInARowFrom860()
    {
        BillsDesk desk;
        desk.settings.insert(u"gst"_s, false);
        QVERIFY(desk.open());
        MoneyTiles tiles(desk.desk.container);
        showWithContext(&tiles, { .width = 860 });
        // A figure has no value until its answer arrives, so this wait stands for the first load.
        QTRY_VERIFY(tiles.figures().first()->words().value);
        QCOMPARE(tiles.grid()->columns(), 4);
        tiles.resize(859, tiles.heightForWidth(859));
        QCOMPARE(tiles.grid()->columns(), 2);
        // This tile depends on the settings, which come by a request of their own, so it is waited
        // for separately.
        QTRY_COMPARE(tiles.figures()[1]->words().value, std::optional(u"—"_s));
        QCOMPARE(tiles.figures()[1]->words().small, u"No GSTIN in Hotel setup"_s);
        QCOMPARE(tiles.figures()[2]->words().small, u"UPI ₹5,000 · Cash ₹2,000"_s);
        QCOMPARE(tiles.figures()[3]->words().small, u"1 guest"_s);
    }

    void theHomeCardLeadsToTheBillsAndTheDues()
    {
        BillsDesk desk;
        QVERIFY(desk.open());
        // The card comes without a parent and belongs to the test.
        std::unique_ptr<QWidget> card(moneyTodayCard(desk.desk.container, desk.router, Ctx {}));
        showWithContext(card.get(), { .width = 700 });
        auto *dues = card->findChild<MoneyFigure *>(u"home-dues"_s);
        QVERIFY(dues);
        QTRY_COMPARE(dues->words().small, u"Ravi Das ₹4,975"_s);
        const QList<MoneyFigure *> panels = card->findChildren<MoneyFigure *>();
        QTRY_COMPARE(panels.first()->words().small, u"1 bill · GST ₹475"_s);
        QCOMPARE(card->findChild<FigureGrid *>()->columns(), 3);
        dues->tap();
        QTRY_COMPARE(desk.router.location().path(), u"/app/bills"_s);
        // Both figures lead to the same path, so only the query tells the dues from the bills: the
        // first tap sets "tab", the second must leave it out.
        QCOMPARE(desk.router.location().query(u"tab"_s), std::optional(u"dues"_s));
        panels.first()->tap();
        QTRY_VERIFY(!desk.router.location().query(u"tab"_s));
        // At 700 the figures stand in three columns; at the 455 set here they stack in one.
        card->resize(419 + 36, card->heightForWidth(419 + 36));
        QCOMPARE(card->findChild<FigureGrid *>()->columns(), 1);
        // In Bengali the GST reads as on the bills page.
        std::unique_ptr<QWidget> bengali(moneyTodayCard(desk.desk.container, desk.router, Ctx { .language = Language::Bn }));
        showWithContext(bengali.get(), { .width = 700, .language = Language::Bn });
        QTRY_COMPARE(bengali->findChildren<MoneyFigure *>().first()->words().small, u"১টি বিল · জিএসটি ₹৪৭৫"_s);
    }

    void pictures_data() { addShotRows({ 1280, 900, 390 }); }

    void pictures()
    {
        const ShotSetup setup = shotRow();
        BillsDesk desk;
        QVERIFY(desk.open());
        BillsPage *page = desk.show(setup);
        QVERIFY(desk.listed());
        settle();
        QVERIFY(!saveShot(picture(page), shotName(u"bills-list"_s, setup)).isEmpty());
        // The second picture reuses the page of the first, so the list has to be saved before the
        // tab is changed.
        QTest::keyClick(page->tabs()->segment(1), Qt::Key_Space);
        QTRY_COMPARE(page->duesList()->state(), u"list"_s);
        settle();
        QVERIFY(!saveShot(picture(page), shotName(u"bills-dues"_s, setup)).isEmpty());
    }
};

// The class with Q_OBJECT stands in this .cpp, so its moc output is included after it, on the next
// line.
TOLLORA_TEST_MAIN(TestBillsPage)
#include "tst_bills_page.moc"
