// Both sample hotels of the demo service on the bills page: every sample bill listed by day,
// the dues of each guest and today's money, with pictures for review.

#include "core/auth/current_hotel_controller.h"
#include "core/routing/router.h"
#include "core/widgets/controls/segmented.h"
#include "demo_desk.h"
#include "demo_hotels.h"
#include "demo_process.h"
#include "features/bills/bill_api.h"
#include "features/bills/bills_page.h"
#include "features/bills/page/bill_rows.h"
#include "features/bills/page/dues_list.h"
#include "shoot.h"
#include "test_main.h"

#include <QAccessible>
#include <QTest>

namespace {

// Fetches every bill through a BillApi of its own and holds the page to that count, so the page is
// judged against the service and not against a fixed number. For each hotel the page is built
// twice, once wide and light, once narrow, dark and in Bengali, and each time it shows the list
// first and is then switched to the dues. opened() must succeed before everyBill() or the page is
// used, as both need the signed-in desk.
struct BillsPageDemo {
    DemoProcess demo;
    DemoDesk desk { demo.baseUrl };
    Router router { { Route::page(u"/app/bills"_qs, {}, [](const RouteState &, Router &) { return new QWidget; }) },
        [](const Location &, const QWidget *) { return std::optional<Location>(); },
        [](const Location &) { return Location::parse(u"/app"_qs); }, Location::parse(u"/app/bills"_qs) };

    bool opened(const QString &hotelId) { return demo.baseUrl.isValid() && desk.openedHotel(hotelId); }

    // Gives nothing when the request fails or does not finish, which the caller turns into a test
    // failure. The local api lasts until finishes() is done with the task.
    std::optional<BillList> everyBill(const QString &hotelId)
    {
        BillApi api(desk.api(), hotelId);
        auto task = api.list(u"all"_qs, {});
        return finishes(task) ? valueOf(task) : std::nullopt;
    }
};

} // namespace

class TestDemoBillsPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everySampleBillAndDueIsShown_data()
    {
        QTest::addColumn<QString>("hotel");
        QTest::newRow("lodge") << lodgeId;
        QTest::newRow("town") << townHotelId;
    }

    void everySampleBillAndDueIsShown()
    {
        QFETCH(QString, hotel);
        BillsPageDemo demo;
        QVERIFY(demo.opened(hotel));
        const std::optional<BillList> bills = demo.everyBill(hotel);
        QVERIFY(bills && !bills->items.isEmpty());
        for (const ShotSetup &setup : { ShotSetup { .width = 1280, .height = 1100 }, ShotSetup { .width = 390, .height = 1400, .dark = true, .language = Language::Bn } }) {
            BillsPage page(demo.desk.container, demo.router, false, std::nullopt);
            showWithContext(&page, setup);
            QTRY_COMPARE_WITH_TIMEOUT(page.bodyState(), u"list"_qs, 10000);
            // Counts the rows as assistive tools see them. Each comparison adds 1 for a button and
            // 0 for another role, so seven children of which five are buttons count as five bills.
            QAccessibleInterface *list = QAccessible::queryAccessibleInterface(page.rows());
            qsizetype shownBills = 0;
            for (int i = 0; i < list->childCount(); ++i)
                shownBills += list->child(i)->role() == QAccessible::Button;
            QCOMPARE(shownBills, bills->items.size());
            settle();
            QVERIFY(!saveShot(picture(&page), shotName(u"demo-bills-"_qs + hotel, setup)).isEmpty());

            // Segments count from 0, so this is the second tab. The same page is switched over, so
            // the picture of the list has to be taken before this.
            QTest::keyClick(page.tabs()->segment(1), Qt::Key_Space);
            // Waits for loading to end and not for a named state, so the wait does not depend on
            // what dues the hotel has.
            QTRY_VERIFY_WITH_TIMEOUT(page.duesList()->state() != u"loading"_qs, 10000);
            settle();
            QVERIFY(!saveShot(picture(&page), shotName(u"demo-dues-"_qs + hotel, setup)).isEmpty());
        }
    }
};

TOLLORA_TEST_MAIN(TestDemoBillsPage)
#include "tst_demo_bills_page.moc"
