// The bill detail on the fake service: its actions by permission, the money rows and the due box,
// the old copies last change first, the history read only for a user who may see it, showBill's
// drawer on desktops and page on phones, and pictures for review.

#include "access_audit.h"
#include "bill_json.h"
#include "booking_json.h"
#include "core/routing/router.h"
#include "features/activity/activity_row.h"
#include "features/bills/bill_detail_page.h"
#include "features/bills/bill_screens.h"
#include "features/bills/bill_state.h"
#include "features/bills/detail/bill_detail.h"
#include "features/bills/detail/bill_drawer.h"
#include "shell_desk.h"
#include "shot_rows.h"
#include "test_main.h"

#include <QJsonArray>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace billDetailTests {

const QString billPath = u"/api/v1/hotels/h1/bills/bl1"_s;
const QString activityPath = u"/api/v1/hotels/h1/activity"_s;

// An owner's hotel with its permissions replaced by exactly the given keys. The tests steer what
// the detail offers through this list alone.
QJsonObject detailHotel(const QStringList &rights)
{
    QJsonObject hotel = ownerHotel(u"h1"_s, u"Sagarika"_s);
    QJsonArray all;
    for (const QString &key : rights)
        all.append(key);
    hotel.insert(u"permissions"_s, all);
    return hotel;
}

QJsonObject historyItem(qint64 id, const QJsonObject &data)
{
    return { { u"id"_s, id }, { u"userName"_s, u"Ananya Sen"_s }, { u"roleName"_s, u"Owner"_s }, { u"action"_s, u"bill.paid"_s },
        { u"summary"_s, u"Took money for the bill"_s }, { u"platform"_s, u"windows"_s }, { u"createdAt"_s, u"2026-03-07T13:00:00"_s },
        { u"data"_s, data } };
}

// A bill changed three times, with the history naming it 10 times and another bill once.
QJsonObject changedBill()
{
    QJsonObject bill = billJson();
    QJsonArray edits;
    // The copies are stored oldest first, 1 to 3, so showing number 3 at the top has to be the
    // detail's own work.
    for (int no = 1; no <= 3; ++no) {
        QJsonObject edit = billEditJson();
        edit.insert(u"no"_s, no);
        edits.append(edit);
    }
    bill.insert(u"edits"_s, edits);
    return bill;
}

// The signed-in shell together with the answers the bill detail needs. Set `bill` or call open()
// before a drawer is built, since the drawer reads from this service.
struct BillDesk {
    ShellDesk shell;
    QJsonObject bill = changedBill();

    bool open(const ShotSetup &setup, const QStringList &rights)
    {
        // The hotel has to be in place before the shell opens, because the rights come with it.
        shell.hotels = { detailHotel(rights) };
        if (!shell.open())
            return false;
        // Answers from the member at the time of each request, so a change of `bill` shows in the
        // next read. The handler keeps `this`, so the desk must stay where it is while the service
        // is in use.
        shell.desk.service.on("GET", billPath, [this](const FakeRequest &) { return FakeAnswer::json(bill); });
        shell.desk.service.on("GET", u"/api/v1/hotels/h1/bookings/b1"_s, FakeAnswer::json(bookingJson()));
        QJsonArray items;
        // Ten items carry this bill's number in their data and one, added below, carries another.
        // The detail has to sort them by that number.
        for (int i = 0; i < 10; ++i)
            items.append(historyItem(i, { { u"bill"_s, bill.value(u"number"_s) } }));
        items.append(historyItem(99, { { u"bill"_s, u"other"_s } }));
        shell.desk.service.on("GET", activityPath, FakeAnswer::json(QJsonObject { { u"items"_s, items } }));
        shell.show(setup);
        // The hub's connect reads what is open once more.
        return shell.waitLive();
    }
    // The bill's history reads; the home page reads the last few actions on its own.
    int historyReads()
    {
        const QList<FakeRequest> reads = shell.desk.service.requestsTo("GET", activityPath);
        // The activity path is shared with the home page, so the requests are told apart by their
        // limit of 200. The cast gives QCOMPARE the same type as the plain number it is compared
        // with.
        return int(std::count_if(reads.cbegin(), reads.cend(), [](const FakeRequest &r) { return r.queryValue(u"limit"_s) == u"200"_s; }));
    }
};

} // namespace billDetailTests

using namespace billDetailTests;

class TestBillDetail : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Three rights, and the actions that follow from them. Money can be taken and the bill
    // cancelled, so the cancel lock is gone; without the edit right there is no edit button.
    void aDueBillForAMoneyTakerOffersTakeMoneyAndHistory()
    {
        BillDesk desk;
        QVERIFY(desk.open({ .width = 1280 }, { u"money.collect"_s, u"bill.cancel"_s, u"activity.view"_s }));
        BillDrawer drawer(desk.shell.desk.container, desk.shell.router(), u"bl1"_s);
        showWithContext(&drawer, { .width = BillDrawer::width, .height = 1600 });
        // The bill arrives by a request, so the first check waits. The checks for missing buttons
        // come after it because they would pass on a drawer that is still empty.
        QTRY_VERIFY(drawer.findChild<QWidget *>(u"bill-detail-take"_s));
        QVERIFY(drawer.findChild<QWidget *>(u"bill-detail-cancel"_s));
        QVERIFY(!drawer.findChild<QWidget *>(u"bill-detail-back"_s));
        QVERIFY(!drawer.findChild<QWidget *>(u"bill-detail-edit"_s));
        QVERIFY(!drawer.findChild<QWidget *>(u"bill-cancel-lock"_s));
        QTRY_VERIFY(drawer.findChild<QWidget *>(u"bill-due"_s));
        // The old copies, the last change first.
        QTRY_VERIFY(drawer.findChild<QWidget *>(u"bill-old-3"_s));
        // Matches the start of the name, so any further old copy would be counted too. The list
        // follows the order of the children; the positions on the screen are compared separately
        // below.
        const QList<QWidget *> tiles = drawer.findChildren<QWidget *>(QRegularExpression(u"^bill-old-"_s));
        QCOMPARE(tiles.size(), 3);
        QCOMPARE(tiles.first()->objectName(), u"bill-old-3"_s);
        QTRY_VERIFY(tiles.first()->mapTo(&drawer, QPoint()).y() < tiles.last()->mapTo(&drawer, QPoint()).y());
        QTRY_COMPARE(desk.historyReads(), 1);
        // Ten of the eleven items belong to this bill, and the history stops at eight rows.
        QTRY_COMPARE(drawer.findChildren<ActivityRow *>().size(), 8);
    }

    void aUserWithoutTheHistoryRightMakesNoHistoryRequest()
    {
        BillDesk desk;
        QVERIFY(desk.open({ .width = 1280 }, {}));
        BillDrawer drawer(desk.shell.desk.container, desk.shell.router(), u"bl1"_s);
        showWithContext(&drawer, { .width = BillDrawer::width, .height = 1200 });
        QTRY_VERIFY(drawer.findChild<BillDetail *>());
        // Without the right to cancel the lock is shown. Waiting for it proves the detail is
        // drawn, so a count of no history reads below means none was made and not that it is still
        // too early.
        QTRY_VERIFY(drawer.findChild<QWidget *>(u"bill-cancel-lock"_s));
        settle();
        QVERIFY(!drawer.findChild<QWidget *>(u"bill-detail-take"_s));
        QVERIFY(!drawer.findChild<QWidget *>(u"bill-history"_s));
        QCOMPARE(desk.historyReads(), 0);
    }

    // Each width gets a desk in its own block, so the first shell is gone before the second opens.
    void showBillOpensTheDrawerOnDesktopsAndThePageOnPhones()
    {
        {
            BillDesk desk;
            QVERIFY(desk.open({ .width = 1280 }, {}));
            showBill(desk.shell.desk.container, desk.shell.router(), desk.shell.app.get(), u"bl1"_s);
            QCOMPARE(desk.shell.router().location().path(), u"/app/bills"_s);
            // On desktops the chosen bill is held by the provider and the path stays at the list;
            // on phones the id is part of the path.
            QCOMPARE(desk.shell.desk.container.read(selectedBillProvider), std::optional(u"bl1"_s));
        }
        {
            BillDesk desk;
            QVERIFY(desk.open({ .width = 390 }, {}));
            showBill(desk.shell.desk.container, desk.shell.router(), desk.shell.app.get(), u"bl1"_s);
            QCOMPARE(desk.shell.router().location().path(), u"/app/bills/bl1"_s);
            desk.shell.finishTransitions();
            auto *page = desk.shell.app->findChild<BillDetailPage *>();
            QVERIFY(page);
            QTRY_VERIFY(page->findChild<BillDetail *>());
        }
    }

    void theDetailIsMetByTabAndScreenReaders()
    {
        BillDesk desk;
        QVERIFY(desk.open({ .width = 1280 }, { u"money.collect"_s, u"bill.cancel"_s, u"bill.edit"_s, u"activity.view"_s }));
        BillDrawer drawer(desk.shell.desk.container, desk.shell.router(), u"bl1"_s);
        showWithContext(&drawer, { .width = BillDrawer::width, .height = 900 });
        // Waits for the old copies and the paper, which may come later than the first buttons, so
        // that the walk covers them.
        QTRY_VERIFY(drawer.findChild<QWidget *>(u"bill-old-1"_s));
        QTRY_VERIFY(drawer.findChild<QWidget *>(u"bill-paper"_s));
        settle();
        // Both lists of faults are joined, so one failure prints all that was found.
        const QStringList faults = accessFaults(&drawer) + tabWalkFaults(&drawer);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n"_s)));
    }

    void pictures_data() { addShotRows({ 390, 1280 }); }

    void pictures()
    {
        const ShotSetup setup = shotRow(1800);
        BillDesk desk;
        QVERIFY(desk.open(setup, { u"money.collect"_s, u"bill.cancel"_s, u"bill.edit"_s, u"activity.view"_s }));
        // The 390 row takes the page inside the shell and ends here; the 1280 row goes on to the
        // drawer.
        if (setup.width < BillDrawer::width) {
            // Phones show the bill's own page.
            desk.shell.router().go(Location(u"/app/bills/bl1"_s));
            desk.shell.finishTransitions();
            QTRY_VERIFY(desk.shell.app->findChild<QWidget *>(u"bill-due"_s));
            QTRY_VERIFY(desk.shell.app->findChild<QWidget *>(u"bill-paper"_s));
            // Waits until the history is visible and not merely present, so the picture does not
            // miss it.
            QTRY_VERIFY(desk.shell.app->findChild<QWidget *>(u"bill-history"_s)
                && desk.shell.app->findChild<QWidget *>(u"bill-history"_s)->isVisible());
            settle();
            saveShot(picture(desk.shell.app.get()), shotName(u"bill-detail"_s, setup));
            return;
        }
        BillDrawer drawer(desk.shell.desk.container, desk.shell.router(), u"bl1"_s);
        // The drawer is shown in a context of its own, so the row's theme and language are handed
        // on again. The height of 1800 gives the long detail room in one picture.
        showWithContext(&drawer, { .width = BillDrawer::width, .height = 1800, .dark = setup.dark, .language = setup.language });
        QTRY_VERIFY(drawer.findChild<QWidget *>(u"bill-due"_s));
        QTRY_VERIFY(drawer.findChild<QWidget *>(u"bill-paper"_s));
        QTRY_VERIFY(drawer.findChild<QWidget *>(u"bill-history"_s) && drawer.findChild<QWidget *>(u"bill-history"_s)->isVisible());
        settle();
        saveShot(picture(&drawer), shotName(u"bill-detail"_s, setup));
    }
};

TOLLORA_TEST_MAIN(TestBillDetail)
#include "tst_bill_detail.moc"
