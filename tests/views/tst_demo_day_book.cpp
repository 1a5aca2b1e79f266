// The lodge's day book on the demo service: this month and its financial year, the type cards
// filtering, day totals only on complete days, Detailed and Columnar, with pictures for review.

#include "accessible.h"
#include "demo_desk.h"
#include "demo_hotels.h"
#include "demo_process.h"
#include "shoot.h"
#include "test_main.h"

#include "core/routing/router.h"
#include "features/accounts/accounts_page.h"
#include "features/accounts/day_book/day_book_tab.h"
#include "features/accounts/day_book/desk_table.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The router starts at its only route, the day book's own address, and never redirects. It is
// declared after `desk` and `demo`, so it is destroyed before them.
struct DayBookDemo {
    DemoProcess demo;
    DemoDesk desk { demo.baseUrl };
    Router router { { Route::page(u"/app/accounts/day"_s, {}, [](const RouteState &, Router &) { return new QWidget; }) },
        [](const Location &, const QWidget *) { return std::optional<Location>(); },
        [](const Location &) { return Location::parse(u"/app"_s); }, Location::parse(u"/app/accounts/day"_s) };
};

// Every day total stands under a day whose vouchers are all shown.
bool totalsOnlyOnCompleteDays(const DeskTable *table, const DayBookShown &shown)
{
    // Goes through what the table has painted and looks only at the day total lines. A table with
    // no such line passes, so the callers check separately that there are vouchers.
    for (const PaintedItem &item : table->paintedItems()) {
        if (!item.key.startsWith(u"dk-day-total-"_s))
            continue;
        // The prefix is 13 characters long, so "dk-day-total-2025-04-07" leaves "2025-04-07" to be
        // read as the day.
        const QDate day = QDate::fromString(item.key.mid(13), Qt::ISODate);
        const qint64 rows = std::count_if(shown.vouchers.cbegin(), shown.vouchers.cend(), [&](const Voucher &v) { return v.day == day; });
        // The page's own count for the day must match the rows loaded. If a day has 12 vouchers
        // and 9 are shown, a total painted under it fails the check.
        const std::optional<DayBookTotals> totals = shown.page.totalsOf(day);
        if (!totals || totals->count != rows)
            return false;
    }
    return true;
}

} // namespace

class TestDemoDayBook : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The steps build on each other: one tab is kept throughout, and each step starts from the
    // period and group the one before it left.
    void theLodgesDayBookReadsThisMonthAndItsYear()
    {
        DayBookDemo demo;
        QVERIFY(demo.demo.baseUrl.isValid() && demo.desk.signedIn(demoOwnerEmail, u"Ananya Sen"_s)
            && demo.desk.openHotel(lodgeId));
        AccountsPage page(demo.desk.container, demo.router, AccTab::day, std::nullopt, std::nullopt);
        const ShotSetup setup { .width = 1280, .height = 1100 };
        showWithContext(&page, setup);
        // The tab is looked up afresh until it has something shown; the pointer below is taken
        // only after that.
        QTRY_VERIFY_WITH_TIMEOUT(page.findChild<DayBookTab *>() && page.findChild<DayBookTab *>()->shown(), 10000);
        DayBookTab *tab = page.findChild<DayBookTab *>();

        tab->setPeriod(DkPeriod::month);
        // The end of loading alone does not tell which range is shown, so the range must also
        // start on the first of a month.
        QTRY_VERIFY_WITH_TIMEOUT(!tab->loading() && tab->shown() && tab->range().from.day() == 1, 10000);
        QVERIFY(!tab->shown()->vouchers.isEmpty());
        QVERIFY(totalsOnlyOnCompleteDays(tab->table(), *tab->shown()));
        settle();
        QVERIFY(!saveShot(picture(&page), shotName(u"demo-day-book-month"_s, setup)).isEmpty());

        tab->setPeriod(DkPeriod::fy);
        QTRY_VERIFY_WITH_TIMEOUT(!tab->loading(), 10000);
        // The year from 1 April, or from the books' first day when they started later.
        QVERIFY(tab->range().from.daysTo(tab->range().to) > 60);
        const qint64 yearCount = tab->shown()->page.total.count;
        // The page's total can count more vouchers than are loaded so far, so it is only required
        // to be no smaller than the list.
        QVERIFY(yearCount >= qint64(tab->shown()->vouchers.size()));
        QVERIFY(totalsOnlyOnCompleteDays(tab->table(), *tab->shown()));

        tab->setGroup(u"sales"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!tab->loading() && tab->group() == u"sales"_s && tab->shown(), 10000);
        // `all_of` is true for an empty list, so the check for vouchers that follows is needed to
        // give this one meaning.
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(tab->shown()->vouchers.cbegin(), tab->shown()->vouchers.cend(),
                                     [](const Voucher &v) { return v.type == u"sales"_s; }),
            10000);
        QVERIFY(!tab->shown()->vouchers.isEmpty());
        QVERIFY(totalsOnlyOnCompleteDays(tab->table(), *tab->shown()));

        // An empty group takes the filter off again, so the Detailed and Columnar pictures show
        // the month with every type.
        tab->setGroup({});
        tab->setPeriod(DkPeriod::month);
        QTRY_VERIFY_WITH_TIMEOUT(!tab->loading() && tab->group().isEmpty(), 10000);
        tab->runKey(DkKey::detailed);
        // The first open line's box has its words before the picture is taken.
        QTRY_VERIFY_WITH_TIMEOUT(tab->table()->boxOf(tab->shown()->vouchers.first().id)
                && !tab->table()->boxOf(tab->shown()->vouchers.first().id)->findChildren<QWidget *>().isEmpty()
                && tab->table()->boxOf(tab->shown()->vouchers.first().id)->findChildren<QWidget *>().first()->isVisible(),
            10000);
        settle();
        QVERIFY(!saveShot(picture(&page), shotName(u"demo-day-book-detailed"_s, setup)).isEmpty());
        tab->runKey(DkKey::detailed);
        tab->runKey(DkKey::columnar);
        // Read straight after the key with no wait, so the columns must already have changed when
        // `runKey` returns.
        QCOMPARE(tab->table()->columns().size(), 12);
        settle();
        QVERIFY(!saveShot(picture(&page), shotName(u"demo-day-book-columnar"_s, setup)).isEmpty());
    }
};

TOLLORA_TEST_MAIN(TestDemoDayBook)
#include "tst_demo_day_book.moc"
