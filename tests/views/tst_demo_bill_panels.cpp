// The bill money windows on the demo service: the rest taken on a part-paid bill, money given back
// on an over-paid one, a bill cancelled and a cancelled booking's advance moved to the guest's new
// booking; the bills the screens watch follow each.

#include "demo_desk.h"
#include "demo_hotels.h"
#include "demo_process.h"
#include "features/bills/bill_state.h"
#include "features/bills/panels/bill_panels.h"
#include "features/bookings/booking_api.h"
#include "features/bookings/booking_state.h"
#include "shoot.h"
#include "test_main.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace demoBillPanels {

// Keeps two live copies of the service's state, one followed bill and the list of bills, both
// filled by provider watches on the desk's container. A test opens the fixture, follows a bill,
// hands that Bill to a money window, works the window by keys and waits for the copies to change,
// which shows that the action reached the watched providers and not just the service. open() must
// come first, because it signs in and starts the list watch. The advance test reads its bookings
// through BookingApi instead.
struct DemoPanels {
    DemoProcess demo;
    DemoDesk desk { demo.baseUrl };
    // Passed to the watches and to the panels alike. It stands after desk, so it is destroyed
    // while the container still exists.
    QWidget window;
    // Empty until the first settled value arrives, so it may be dereferenced only after follow()
    // has returned true.
    std::optional<Bill> watched;
    std::optional<QList<BillBrief>> listed;

    bool open()
    {
        if (!demo.baseUrl.isValid() || !desk.openedHotel(lodgeId))
            return false;
        showWithContext(&window, { .width = 1366, .height = 900 });
        desk.container.watch(billListProvider(BillListQuery { u"all"_s, QString() }), &window,
            [this](const AsyncValue<BillList> &value) {
                // A value can be present while a refresh is under way. Such values are passed over
                // and the last settled list stays in place.
                if (value.hasValue() && !value.isLoading())
                    listed = value.value().items;
            });
        return true;
    }

    // The bill as the screens see it, followed from now on.
    bool follow(const QString &id)
    {
        desk.container.watch(billProvider(id), &window, [this](const AsyncValue<Bill> &value) {
            if (value.hasValue() && !value.isLoading())
                watched = value.value();
        });
        // Follow one bill per fixture: watched is not cleared here, so a second call would return
        // at once with the earlier bill still in it.
        return QTest::qWaitFor([this] { return watched.has_value(); }, 10000);
    }

    // Gives nothing both before the first list has come and when the id is not in it, so callers
    // test the result before reading it. The item is copied out and outlives the list being
    // replaced.
    std::optional<BillBrief> brief(const QString &id) const
    {
        if (listed)
            for (const BillBrief &item : *listed)
                if (item.id == id)
                    return item;
        return std::nullopt;
    }

    // The hotel's payment modes are on screen: its setup is read and the first mode chosen.
    bool modesShown() const
    {
        // The end of the name differs from mode to mode, as in mode-cash, so the search goes by
        // prefix.
        const QList<QWidget *> all = window.findChildren<QWidget *>();
        return std::any_of(all.cbegin(), all.cend(), [](const QWidget *w) { return w->objectName().startsWith(u"mode-"_s); });
    }

    template <typename T> T *named(const QString &key) { return window.findChild<T *>(key); }
    // The key goes straight to the widget, which therefore needs no focus. Wait until named()
    // finds it before calling, as a missing widget is not checked for here.
    void press(const QString &key) { QTest::keyClick(named<QWidget>(key), Qt::Key_Space); }
};

} // namespace demoBillPanels

using namespace demoBillPanels;

class TestDemoBillPanels : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { qunsetenv("TOLLORA_API_URL"); }

    void theRestIsTakenOnAPartPaidBill()
    {
        DemoPanels p;
        QVERIFY(p.open());
        QVERIFY(p.follow(u"bl-sg-0414"_s));
        QVERIFY(p.watched->due > 0);
        openDuesPay(p.desk.container, &p.window, std::nullopt, *p.watched);
        QTRY_VERIFY_WITH_TIMEOUT(p.named<QLineEdit>(u"dues-amount"_s), 10000);
        // The amount field can be there before the modes are, and Return should be pressed only
        // when a mode is chosen.
        QTRY_VERIFY_WITH_TIMEOUT(p.modesShown(), 10000);
        saveShot(picture(&p.window), u"bill-dues-demo"_s);
        // Nothing is typed, so the field must already hold the full due. The fall to 0.0 below
        // confirms it.
        QTest::keyClick(p.named<QLineEdit>(u"dues-amount"_s), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(p.watched->due, 0.0, 10000);
        // The list comes from a provider of its own and may follow later than the bill, so it is
        // awaited separately. The first brief() guards the second against an empty result.
        QTRY_VERIFY_WITH_TIMEOUT(p.brief(u"bl-sg-0414"_s) && p.brief(u"bl-sg-0414"_s)->due == 0, 10000);
    }

    void moneyPaidOverABillIsGivenBack()
    {
        DemoPanels p;
        QVERIFY(p.open());
        QVERIFY(p.follow(u"bl-sg-0415"_s));
        // A failure prints total, paid and due in that order, the figures that show why there is
        // nothing to give back.
        QVERIFY2(p.watched->giveBack > 0, qPrintable(QString::number(p.watched->total) + u" "_s + QString::number(p.watched->paid) + u" "_s + QString::number(p.watched->due)));
        openGiveBack(p.desk.container, &p.window, *p.watched);
        QTRY_VERIFY_WITH_TIMEOUT(p.named<QLineEdit>(u"back-amount"_s), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(p.modesShown(), 10000);
        saveShot(picture(&p.window), u"bill-give-back-demo"_s);
        QTest::keyClick(p.named<QLineEdit>(u"back-amount"_s), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(p.watched->giveBack, 0.0, 10000);
    }

    void aBillIsCancelled()
    {
        DemoPanels p;
        QVERIFY(p.open());
        QVERIFY(p.follow(u"bl-sg-0413"_s));
        // On a bill already cancelled the wait below would pass without anything being done.
        QVERIFY(!p.watched->cancelled());
        openCancelBill(p.desk.container, &p.window, *p.watched);
        QTRY_VERIFY_WITH_TIMEOUT(p.named<QWidget>(u"cx-twice"_s), 10000);
        p.press(u"cx-twice"_s);
        p.press(u"cx-go"_s);
        QTRY_VERIFY_WITH_TIMEOUT(p.watched->cancelled(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(p.brief(u"bl-sg-0413"_s) && p.brief(u"bl-sg-0413"_s)->status == u"cancelled"_s, 10000);
    }

    void aCancelledBookingsAdvanceMovesToTheGuestsNewBooking()
    {
        DemoPanels p;
        QVERIFY(p.open());
        const std::shared_ptr<BookingApi> api = p.desk.container.read(bookingApiProvider);
        QVERIFY(api);
        auto reading = api->get(u"b-sg-2052"_s);
        QVERIFY(finishes(reading));
        const std::optional<Booking> cancelled = valueOf(reading);
        QVERIFY(cancelled && cancelled->cancelled());
        openAdvance(p.desk.container, &p.window, *cancelled, u"move"_s);
        // The name ends in the number of the booking that is to receive the money, here 2086,
        // which is read back below as b-sg-2086.
        QTRY_VERIFY_WITH_TIMEOUT(p.named<QWidget>(u"adv-to-2086"_s), 10000);
        p.press(u"adv-to-2086"_s);
        settle();
        saveShot(picture(&p.window), u"bill-advance-demo"_s);
        p.press(u"adv-go"_s);
        // The button's disappearance is taken as the sign that the move is finished. Reading the
        // booking sooner could return its old figure.
        QTRY_VERIFY_WITH_TIMEOUT(!p.named<QWidget>(u"adv-go"_s), 10000);
        auto again = api->get(u"b-sg-2086"_s);
        QVERIFY(finishes(again));
        const std::optional<Booking> moved = valueOf(again);
        QVERIFY(moved);
        // This is all that booking 2086 has paid, not just the sum moved, so it depends on the
        // sample payments of both bookings.
        QCOMPARE(moved->money.paid, 2000.0);
    }
};

TOLLORA_TEST_MAIN(TestDemoBillPanels)
#include "tst_demo_bill_panels.moc"
