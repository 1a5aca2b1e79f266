// The booking detail in the whole program on the fake service: removing a payment asks first,
// sends once and reads the booking again; a refused removal keeps the question; the phone page
// shows the action bar only once the booking is read; a booking's page on a desktop-wide window
// ends on the list with "?open=" and the drawer shows that booking; and pictures for review.

#include "booking_json.h"
#include "calendar_json.h"
#include "core/live/live_controller.h"
#include "core/overlay/overlay.h"
#include "core/widgets/band/page_header.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/small_controls.h"
#include "features/bookings/booking_detail.h"
#include "features/bookings/booking_screens.h"
#include "features/bookings/booking_state.h"
#include "features/bookings/detail/booking_action_bar.h"
#include "features/bookings/detail/booking_detail_view.h"
#include "features/bookings/detail/booking_drawer.h"
#include "features/bookings/editor/booking_editor.h"
#include "features/setup/setup_data/setup_state.h"
#include "shell_desk.h"
#include "shot_rows.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QJsonArray>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Route of the one booking these tests read. The "h1" in it is the id detailDeskHotel() is given,
// and the payment removals hang off the same path as "/payments/p1".
const QString bookingPath = u"/api/v1/hotels/h1/bookings/b1"_s;

// Adds the given rights to those ownerHotel() already lists. toArray() hands out a copy, so the
// longer list has to be put back into the hotel, or the added rights would be lost.
QJsonObject detailDeskHotel(const QStringList &more)
{
    QJsonObject hotel = ownerHotel(u"h1"_s, u"Sagarika"_s);
    QJsonArray rights = hotel.value(u"permissions"_s).toArray();
    for (const QString &key : more)
        rights.append(key);
    hotel.insert(u"permissions"_s, rights);
    return hotel;
}

// Who took the money and when are the same for each payment, so the tests tell payments apart by
// id, amount and mode.
QJsonObject paymentJson(const QString &id, double amount, const QString &mode)
{
    return { { u"id"_s, id }, { u"amount"_s, amount }, { u"mode"_s, mode }, { u"takenBy"_s, u"Papiya Sen"_s },
        { u"takenAt"_s, u"2026-12-14T15:00:00"_s } };
}

// Builds its ids from the room number: "101" gives stay "st-101" in room "r101", the id
// stayingJson() uses for that room. There is an arrival time and no departure time.
QJsonObject stayJson(const QString &number)
{
    return { { u"id"_s, u"st-"_s + number }, { u"roomId"_s, u"r"_s + number }, { u"number"_s, number },
        { u"roomTypeId"_s, u"t1"_s }, { u"in"_s, u"2026-12-14T12:40:00"_s }, { u"inBy"_s, u"Papiya Sen"_s } };
}

// In since yesterday in rooms 101 and 102, leaving tomorrow, with two payments.
QJsonObject stayingJson(const QJsonArray &payments)
{
    // The booking is for two rooms of one type. The two rooms and two stays inserted below have to
    // agree with that count.
    QJsonObject booking = bookingJson({ bookingLineJson(u"t1"_s, 2) });
    // Four digits on purpose of the title check: the phone page is expected to show this as
    // "Booking 2,041", with the separator.
    booking.insert(u"number"_s, 2041);
    booking.insert(u"name"_s, u"Subhajit Das"_s);
    booking.insert(u"checkIn"_s, u"2026-12-14T12:00:00"_s);
    booking.insert(u"checkOut"_s, u"2026-12-16T11:00:00"_s);
    booking.insert(u"length"_s, 2);
    booking.insert(u"note"_s, u"Sea-facing rooms asked for."_s);
    booking.insert(u"bookedBy"_s, u"Ananya Sen"_s);
    booking.insert(u"rooms"_s, QJsonArray { QJsonObject { { u"id"_s, u"r101"_s }, { u"number"_s, u"101"_s }, { u"roomTypeId"_s, u"t1"_s } },
                                   QJsonObject { { u"id"_s, u"r102"_s }, { u"number"_s, u"102"_s }, { u"roomTypeId"_s, u"t1"_s } } });
    booking.insert(u"stays"_s, QJsonArray { stayJson(u"101"_s), stayJson(u"102"_s) });
    // What was paid is summed from the payments given, so the money block cannot disagree with the
    // list. twoPayments gives 1000 + 500 = 1500; with p1 gone it is 500.
    double paid = 0;
    for (const QJsonValue &payment : payments)
        paid += payment.toObject().value(u"amount"_s).toDouble();
    booking.insert(u"payments"_s, payments);
    booking.insert(u"money"_s, bookingMoneyJson(6000, paid));
    return booking;
}

const QJsonArray twoPayments { paymentJson(u"p1"_s, 1000, u"cash"_s), paymentJson(u"p2"_s, 500, u"upi"_s) };

// The program opened on one hotel, with a service that answers from `booking` at the time of each
// read. A test changes what the server holds by assigning that field. The read handler keeps a
// pointer to this object, so a desk must stay where it was made.
struct DetailDesk {
    ShellDesk shell;
    QJsonObject booking = stayingJson(twoPayments);

    // `first`: the answer of the first read, when not the booking.
    bool open(const ShotSetup &setup, const QStringList &rights, std::optional<FakeAnswer> first = std::nullopt)
    {
        shell.hotels = { detailDeskHotel(rights) };
        if (!shell.open())
            return false;
        // `first` is copied into the handler because the argument is gone by the time a read
        // arrives. With a 500 given as `first`, read one gets the 500 and read two gets the
        // booking, which is what lets a retry succeed.
        shell.desk.service.on("GET", bookingPath, [this, first](const FakeRequest &) {
            return first && reads++ == 0 ? *first : FakeAnswer::json(booking);
        });
        shell.show(setup);
        // The hub's connect raises the live tick, which reads a watched booking again.
        return shell.waitLive();
    }
    // Goes by address, as a link would, and lets the transition end, so a redirect made for the
    // window's width has already happened when this returns.
    void openPage()
    {
        shell.router().go(Location(u"/app/bookings/b1"_s));
        shell.finishTransitions();
    }
    // Looks by type and object name below the app, and gives null when either does not match.
    // Tests that build their own BookingDrawer search that drawer instead.
    template <typename T> T *find(const QString &key) { return shell.app->findChild<T *>(key); }
    BookingDetail *detail() { return shell.app->findChild<BookingDetail *>(); }
    // Counted from the service's own record of requests, so it holds for handlers a test registers
    // later as well.
    int bookingReads() { return int(shell.desk.service.requestsTo("GET", bookingPath).size()); }
    int removals() { return int(shell.desk.service.requestsTo("DELETE", bookingPath + u"/payments/p1"_s).size()); }

    // Moves only when `first` was given, as the && stops before the increment otherwise. It is no
    // count of reads; bookingReads() is.
    int reads = 0;
};

// Enough to collect money, remove a payment and edit the booking. The pictures add the front
// desk's rights on top.
const QStringList moneyRights { u"money.collect"_s, u"money.delete_payment"_s, u"booking.edit"_s };

} // namespace

// Each test makes its own desk, so no booking, count or route carries over from one to the next.
class BookingDetailTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Goes through the question twice: first answered with "keep", which must send nothing, then
    // confirmed, with a second tap while the first request is still out.
    void removingAPaymentAsksSendsOnceAndReadsTheBookingAgain()
    {
        DetailDesk desk;
        QVERIFY(desk.open({ .width = 390 }, moneyRights));
        // The server's booking changes before the answer is built, so the read that follows finds
        // only p2. The 200 ms delay leaves time to look at the busy state and to tap again.
        desk.shell.desk.service.on("DELETE", bookingPath + u"/payments/p1"_s, [&desk](const FakeRequest &) {
            desk.booking = stayingJson({ paymentJson(u"p2"_s, 500, u"upi"_s) });
            return FakeAnswer::json(desk.booking).after(200ms);
        });
        desk.openPage();
        QTRY_VERIFY(desk.find<SmallButton>(u"payment-remove-p1"_s));
        QVERIFY(!desk.find<QWidget>(u"payment-ask"_s));

        desk.find<SmallButton>(u"payment-remove-p1"_s)->tap();
        QTRY_VERIFY(desk.find<QWidget>(u"payment-ask"_s));
        QCOMPARE(desk.detail()->asking(), std::optional(u"p1"_s));
        // The question takes the place of the remove button, so the same payment cannot be asked
        // about twice.
        QVERIFY(!desk.find<SmallButton>(u"payment-remove-p1"_s));
        desk.find<SmallButton>(u"payment-keep"_s)->tap();
        QTRY_VERIFY(!desk.find<QWidget>(u"payment-ask"_s));
        QCOMPARE(desk.removals(), 0);

        desk.find<SmallButton>(u"payment-remove-p1"_s)->tap();
        QTRY_VERIFY(desk.find<DangerButton>(u"payment-remove-confirm"_s));
        // Taken before the confirm, so that the later comparison proves a read made after the
        // removal and not the one that opened the page.
        const int readsBefore = desk.bookingReads();
        desk.find<DangerButton>(u"payment-remove-confirm"_s)->tap();
        settle();
        QVERIFY(desk.detail()->isBusy());
        QTRY_VERIFY(desk.find<DangerButton>(u"payment-remove-confirm"_s)->isBusy());
        // The request is still unanswered here. This tap must be swallowed by the busy button; the
        // count of removals is checked now and once more at the end.
        desk.find<DangerButton>(u"payment-remove-confirm"_s)->tap();
        QTRY_COMPARE(desk.removals(), 1);
        // 250 ms goes past the 200 ms delay and lets the answer in. Until the clock moves, the
        // removal stays under way.
        desk.shell.desk.clock.advance(250ms);
        QTRY_VERIFY(toastTexts(*desk.shell.app).contains(u"Removed the ₹1,000 entry"_s));
        QTRY_VERIFY(desk.bookingReads() > readsBefore);
        QTRY_VERIFY(!desk.find<QWidget>(u"payment-p1"_s));
        QVERIFY(desk.find<QWidget>(u"payment-p2"_s));
        QVERIFY(!desk.detail()->isBusy());
        QCOMPARE(desk.detail()->asking(), std::nullopt);
        QCOMPARE(desk.removals(), 1);
    }

    // Runs in the drawer at desktop width, with a 403 for the removal. The question must stay on
    // p1 and its button become usable again, so the desk can retry or keep the payment.
    void aRefusedRemovalKeepsTheQuestionOpen()
    {
        DetailDesk desk;
        QVERIFY(desk.open({ .width = 1280 }, moneyRights));
        desk.shell.desk.service.on("DELETE", bookingPath + u"/payments/p1"_s,
            FakeAnswer::problem(403, u"Forbidden"_s, u"You may not remove payments."_s, u"forbidden"_s));
        // Declared after the desk, so it is destroyed first: it works with the desk's container
        // and router until its end.
        BookingDrawer drawer(desk.shell.desk.container, desk.shell.router(), u"b1"_s);
        showWithContext(&drawer, { .width = BookingDrawer::width, .height = 900 });
        QTRY_VERIFY(drawer.findChild<SmallButton *>(u"payment-remove-p1"_s));
        drawer.findChild<SmallButton *>(u"payment-remove-p1"_s)->tap();
        QTRY_VERIFY(drawer.findChild<DangerButton *>(u"payment-remove-confirm"_s));
        drawer.findChild<DangerButton *>(u"payment-remove-confirm"_s)->tap();
        QTRY_COMPARE(desk.removals(), 1);
        auto *detail = drawer.findChild<BookingDetail *>();
        QTRY_VERIFY(!detail->isBusy());
        QCOMPARE(detail->asking(), std::optional(u"p1"_s));
        // Looks the button up again on each try, because the detail may draw itself anew after the
        // refusal and leave an earlier pointer behind. The null check below covers the moment
        // between.
        const auto confirm = [&drawer] { return drawer.findChild<DangerButton *>(u"payment-remove-confirm"_s); };
        QTRY_VERIFY(confirm() && !confirm()->isBusy());
        QVERIFY(drawer.findChild<QWidget *>(u"payment-p1"_s));
    }

    // Checks for the bar at three moments: before the answer with the page just opened, with the
    // read sent but unanswered, and after the answer.
    void thePhonePageShowsTheBarOnlyOnceTheBookingIsRead()
    {
        DetailDesk desk;
        QVERIFY(desk.open({ .width = 390 }, moneyRights));
        // Takes over from the handler open() registered, with the same booking one second late.
        desk.shell.desk.service.on("GET", bookingPath, [&desk](const FakeRequest &) { return FakeAnswer::json(desk.booking).after(1s); });
        desk.openPage();
        auto *page = desk.find<BookingDetailPage>(u"BookingDetailPage"_s);
        QVERIFY(page);
        QVERIFY(!page->actionBar());
        QVERIFY(!desk.find<BookingActionBar>(u"bk-bar"_s));
        // The read is out but its answer waits on the desk's clock, so the next check sees the
        // page in the middle of loading.
        QTRY_COMPARE(desk.bookingReads(), 1);
        QVERIFY(!page->actionBar());
        desk.shell.desk.clock.advance(1100ms);
        QTRY_VERIFY(page->actionBar());
        QTRY_VERIFY(page->actionBar()->isVisible());
        QVERIFY(desk.find<QWidget>(u"bar-money"_s));
        QCOMPARE(page->header()->title(), u"Booking 2,041"_s);
    }

    // The first read fails and the second succeeds, so one test covers both the error box and the
    // way out of it.
    void aFailedFirstReadShowsTheErrorBoxAndNoBar()
    {
        DetailDesk desk;
        QVERIFY(desk.open({ .width = 390 }, moneyRights,
            FakeAnswer::problem(500, u"Server error"_s, u"Could not read the booking."_s, u"error"_s)));
        desk.openPage();
        auto *page = desk.find<BookingDetailPage>(u"BookingDetailPage"_s);
        QTRY_COMPARE(desk.bookingReads(), 1);
        QTRY_VERIFY(desk.find<ErrorBox>(u"booking-error"_s));
        QVERIFY(!page->actionBar());
        // With no booking read there is no number to show, so the title falls back to the list's
        // name.
        QCOMPARE(page->header()->title(), u"Bookings"_s);
        // The desk's handler has given its one failure, so this retry reads the booking and the
        // bar can come.
        desk.find<ErrorBox>(u"booking-error"_s)->retryButton()->click();
        QTRY_VERIFY(page->actionBar());
    }

    void aTabletPageHasNoBar()
    {
        DetailDesk desk;
        QVERIFY(desk.open({ .width = 800 }, moneyRights));
        desk.openPage();
        auto *page = desk.find<BookingDetailPage>(u"BookingDetailPage"_s);
        QVERIFY(page);
        // Waits for the detail itself. Without this the missing bar would prove nothing, since a
        // page still loading has none either.
        QTRY_VERIFY(page->holder()->detail());
        settle();
        QVERIFY(!page->actionBar());
    }

    // At 1280 the booking's address does not keep its page: "/app/bookings/b1" has to become
    // "/app/bookings?open=b1".
    void aBookingsPageOnADesktopEndsOnTheListWithTheDrawerOpen()
    {
        DetailDesk desk;
        QVERIFY(desk.open({ .width = 1280 }, moneyRights));
        desk.openPage();
        const Location at = desk.shell.router().location();
        QCOMPARE(at.path(), u"/app/bookings"_s);
        QCOMPARE(at.query(u"open"_s), std::optional(u"b1"_s));
        QVERIFY(!desk.find<BookingDetailPage>(u"BookingDetailPage"_s));

        ProviderContainer &container = desk.shell.desk.container;
        // The test plays the list's part here: it takes the id from the query, marks that booking
        // as selected and opens a drawer on it.
        container.notifier(selectedBookingProvider).set(*at.query(u"open"_s));
        BookingDrawer drawer(container, desk.shell.router(), *at.query(u"open"_s));
        showWithContext(&drawer, { .width = BookingDrawer::width, .height = 900 });
        QTRY_VERIFY(drawer.holder()->detail());
        QCOMPARE(drawer.holder()->detail()->booking().name, u"Subhajit Das"_s);
        // Closing the drawer must clear the selection too, or the booking would still count as
        // open.
        drawer.findChild<PaintedControl *>(u"drawer-close"_s)->tap();
        QCOMPARE(container.read(selectedBookingProvider), std::nullopt);
    }

    // Calls showBooking() directly at 1280 and expects the list's path with b1 selected.
    void showingABookingOpensTheDrawersListOnADesktopAndItsPageElsewhere()
    {
        DetailDesk desk;
        QVERIFY(desk.open({ .width = 1280 }, moneyRights));
        showBooking(desk.shell.desk.container, desk.shell.router(), desk.shell.app.get(), u"b1"_s);
        desk.shell.finishTransitions();
        QCOMPARE(desk.shell.router().location().path(), u"/app/bookings"_s);
        QCOMPARE(desk.shell.desk.container.read(selectedBookingProvider), std::optional(u"b1"_s));
    }

    void aSavedNewBookingIsShownAndADismissedEditorLeavesThePage_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::newRow("saved, numbers next") << true;
        QTest::newRow("dismissed") << false;
    }
    // Ends the editor by closing its overlay with or without a result, so the test is about what
    // startNewBooking() does next and not about filling in the form.
    void aSavedNewBookingIsShownAndADismissedEditorLeavesThePage()
    {
        QFETCH(bool, saved);
        DetailDesk desk;
        QVERIFY(desk.open({ .width = 1280 }, moneyRights));
        ProviderContainer &container = desk.shell.desk.container;
        desk.shell.desk.service.on("GET", u"/api/v1/hotels/:id/setup"_s, FakeAnswer::json(calSetupJson()));
        // The setup may have been read before the answer above was registered, so it is read
        // again. The rooms must be ready before the new booking starts.
        container.refresh(setupProvider);
        QTRY_VERIFY(container.read(setupProvider).hasValue() && container.read(setupProvider).value().roomsReady());
        startNewBooking(container, desk.shell.router(), desk.shell.app.get(), QDate(2026, 12, 20));
        QTRY_VERIFY(desk.shell.app->findChild<BookingEditor *>());
        auto *editor = desk.shell.app->findChild<BookingEditor *>();
        if (saved)
            Overlay::close(editor, QVariant::fromValue(EditorResult { EditorAction::numbers, Booking::fromJson(desk.booking) }));
        else
            Overlay::close(editor);
        desk.shell.finishTransitions();
        if (saved) {
            QTRY_COMPARE(desk.shell.router().location().path(), u"/app/bookings"_s);
            QCOMPARE(container.read(selectedBookingProvider), std::optional(u"b1"_s));
        } else {
            // A dismissed editor leaves the desk on "/app", where it stood before, with nothing
            // selected.
            QCOMPARE(desk.shell.router().location().path(), u"/app"_s);
            QCOMPARE(container.read(selectedBookingProvider), std::nullopt);
        }
    }

    void pictures_data() { addShotRows({ 390 }); }
    void pictures()
    {
        // One setup serves both pictures: the page at the row's width first, then the drawer, for
        // which the width is replaced below.
        ShotSetup setup = shotRow(1400);
        DetailDesk desk;
        QVERIFY(desk.open(setup, moneyRights + QStringList { u"frontdesk.check_in_out"_s, u"frontdesk.room_change"_s }));
        desk.openPage();
        QTRY_VERIFY(desk.find<BookingActionBar>(u"bk-bar"_s));
        settle();
        QVERIFY(!saveShot(picture(desk.shell.app.get()), shotName(u"booking-page"_s, setup)).isEmpty());

        setup.width = BookingDrawer::width;
        BookingDrawer drawer(desk.shell.desk.container, desk.shell.router(), u"b1"_s);
        showWithContext(&drawer, setup);
        QTRY_VERIFY(drawer.holder()->detail());
        settle();
        QVERIFY(!saveShot(picture(&drawer), shotName(u"booking-drawer"_s, setup)).isEmpty());
    }
};

TOLLORA_TEST_MAIN(BookingDetailTest)
#include "tst_booking_detail.moc"
