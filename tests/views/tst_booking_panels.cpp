// The booking windows on the fake service: take money sends once per press and closes with the
// answered booking, cancel refuses "Other" without a note in the window, room numbers fills,
// saves and shows a failed read with a retry that reads the setup again; pictures for review.

#include "booking_json.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/panel_submit.h"
#include "core/widgets/form/setup_input.h"
#include "features/bookings/panels/booking_panels.h"
#include "features/bookings/panels/number_tile.h"
#include "features/bookings/panels/room_numbers_panel.h"
#include "features/setup/setup_data/setup_state.h"
#include "session_desk.h"
#include "setup_json.h"
#include "shoot.h"
#include "shot_rows.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QStringList panelRights { u"money.collect"_s, u"booking.cancel"_s, u"booking.edit"_s };
// One pattern both registers an answer with on() and finds the recorded requests with
// requestsTo(), so the two uses stay in step when a path changes here.
const QString paymentsPath = u"/api/v1/hotels/:id/bookings/:b/payments"_s;
const QString cancelPath = u"/api/v1/hotels/:id/bookings/:b/cancel"_s;
const QString roomsPath = u"/api/v1/hotels/:id/bookings/:b/rooms"_s;
const QString holdersPath = u"/api/v1/hotels/:id/bookings/:b/room-holders"_s;
const QString setupPath = u"/api/v1/hotels/:id/setup"_s;

// Booking 12 of Asha Roy: two t1 rooms, ₹6,000, ₹3,500.50 paid.
QJsonObject dueJson()
{
    QJsonObject json = bookingJson();
    // 6000 less 3500.5 leaves 2499.5 due. The half rupee lets a test tell the amount shown, 2500,
    // from the amount sent, 2499.5.
    json.insert(u"money"_s, bookingMoneyJson(6000, 3500.5));
    return json;
}

QJsonObject numbersSetupJson()
{
    // Six rooms of one type on two floors, and a third floor without rooms. With 101 under repair
    // and 102 held by another booking, 103, 104, 201 and 202 stay free, in that order.
    return setupSampleJson({
        .floors = { { u"g"_s, u"Ground"_s }, { u"f1"_s, u"First"_s }, { u"f9"_s, u"Roof"_s } },
        .rooms = { { u"g"_s, { u"101"_s, u"102"_s, u"103"_s, u"104"_s } }, { u"f1"_s, { u"201"_s, u"202"_s } } },
        .types = { u"t1"_s },
        .underRepair = { u"101"_s },
    });
}

QJsonArray holdersJson()
{
    return { QJsonObject { { u"roomId"_s, u"r-102"_s }, { u"bookingId"_s, u"b7"_s }, { u"name"_s, u"Das family"_s },
        { u"number"_s, 7 } } };
}

// Call open(), then show(), then one of takeMoney(), cancel() or roomNumbers(). The opener starts
// a coroutine that waits for the panel to end and writes to ended or closed, which the test polls.
// The session desk is declared before the window, so it is destroyed after it and outlives the
// panels.
struct PanelDesk {
    SessionDesk desk;
    QWidget window;
    // The outer optional tells whether the panel has ended, the inner one whether it ended with a
    // booking. Shared, because the coroutine holds its own copy of the pointer and a test may
    // finish with the panel still open, as the failed payment does.
    std::shared_ptr<std::optional<std::optional<Booking>>> ended = std::make_shared<std::optional<std::optional<Booking>>>();
    std::shared_ptr<bool> closed = std::make_shared<bool>(false);

    bool open()
    {
        desk.service.on("GET", setupPath, FakeAnswer::json(numbersSetupJson()));
        desk.service.on("GET", holdersPath, FakeAnswer::json(holdersJson()));
        return desk.openedWith(ownHotelJson(panelRights));
    }

    void show(ShotSetup setup = {})
    {
        // A height of zero means it was left out: width 390 gets 844, width 600 or more gets 860.
        if (!setup.height)
            setup.height = setup.width < 600 ? 844 : 860;
        showWithContext(&window, setup);
    }

    // The modes are the ways to pay that the window offers. With an empty list no mode stands
    // chosen, so even a valid amount is refused.
    void takeMoney(const QJsonObject &booking, const QStringList &modes = { u"cash"_s, u"upi"_s })
    {
        // The lambda captures nothing and takes everything as parameters: parameters are copied
        // into the coroutine's frame, while captures would live in the lambda object, which is
        // gone at the end of this statement although the coroutine still waits. After the wait,
        // self is not touched again.
        [](PanelDesk *self, Booking b, QStringList m, auto into) -> QCoro::Task<> {
            auto shown = openTakeMoney(self->desk.container, &self->window, b, m);
            *into = co_await shown;
        }(this, Booking::fromJson(booking), modes, ended);
        settle();
    }

    void cancel(const QJsonObject &booking)
    {
        [](PanelDesk *self, Booking b, auto into) -> QCoro::Task<> {
            auto shown = openCancelBooking(self->desk.container, &self->window, b);
            *into = co_await shown;
        }(this, Booking::fromJson(booking), ended);
        settle();
    }

    void roomNumbers(const QJsonObject &booking)
    {
        [](PanelDesk *self, Booking b, std::shared_ptr<bool> into) -> QCoro::Task<> {
            auto shown = openRoomNumbers(self->desk.container, &self->window, b);
            co_await shown;
            *into = true;
        }(this, Booking::fromJson(booking), closed);
        settle();
    }

    // Searches the whole tree under the window by object name and gives null when no child has
    // both the name and the type T.
    template <typename T> T *named(const QString &key) { return window.findChild<T *>(key); }
    // FieldBox has no meta-object of its own: found by name as a widget.
    FieldBox *field(const QString &key) { return static_cast<FieldBox *>(named<QWidget>(key)); }
    QList<FakeRequest> sent(const QString &path) { return desk.service.requestsTo("POST", path); }
};

} // namespace

// Qt Test runs each private slot as a test, except the _data slots, which feed rows to the slot of
// the same name. A test builds its own PanelDesk, so no request, toast or clock time carries over.
class TestBookingPanels : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void takeMoneySendsOncePerPressAndClosesWithTheBooking()
    {
        PanelDesk desk;
        QVERIFY(desk.open());
        QJsonObject paid = dueJson();
        paid.insert(u"money"_s, bookingMoneyJson(6000, 6000));
        // The answer waits for 1000 ms on the desk's clock, which stands still until advance().
        // That holds the window busy for as long as the test needs to press again.
        desk.desk.service.on("POST", paymentsPath, FakeAnswer::json(paid).after(1000ms));
        desk.show();
        desk.takeMoney(dueJson());
        auto *amount = desk.named<QLineEdit>(u"take-amount"_s);
        QVERIFY(amount);
        // The due of ₹2,499.50 shows rounded and is taken as it stands.
        QCOMPARE(amount->text(), u"2500"_s);
        auto *go = desk.named<BusyButton>(u"take-money-go"_s);
        QCOMPARE(go->label(), u"Take ₹2,500"_s);
        // Two taps and Return come in a row, then Enter and a third tap once the request is out:
        // the window has to hold back both before and after the request has reached the service.
        go->tap();
        go->tap();
        QTest::keyClick(amount, Qt::Key_Return);
        QTRY_COMPARE(desk.sent(paymentsPath).size(), 1);
        QTest::keyClick(amount, Qt::Key_Enter);
        go->tap();
        settle();
        QVERIFY(go->isBusy());
        // The untouched field sends the exact due, 2499.5, though it shows 2500. No mode was
        // tapped, so cash, the first of the two offered, is what goes out.
        QCOMPARE(desk.sent(paymentsPath).first().json(), (QJsonObject { { u"amount"_s, 2499.5 }, { u"mode"_s, u"cash"_s } }));
        desk.desk.clock.advance(1000ms);
        QTRY_VERIFY(desk.ended->has_value());
        QVERIFY(desk.ended->value().has_value());
        QCOMPARE(desk.ended->value()->money.paid, 6000);
        QCOMPARE(desk.sent(paymentsPath).size(), 1);
        QVERIFY(toastTexts(desk.window).contains(u"Took ₹2,500 for booking 12"_s));
    }

    void takeMoneyRefusesInTheWindowAndKeepsItOpenOnAFailure()
    {
        PanelDesk desk;
        QVERIFY(desk.open());
        desk.desk.service.on("POST", paymentsPath, FakeAnswer::problem(500, u"Error"_s, u"Books are closed"_s, u"x"_s));
        desk.show();
        // No modes are offered, so each press on this desk is refused and the notes come in turn:
        // 2501 is over the 2499.5 due, an empty field asks for the amount, and 100 passes the
        // amount check and stops at the missing mode.
        desk.takeMoney(dueJson(), {});
        auto *amount = desk.named<QLineEdit>(u"take-amount"_s);
        auto *go = desk.named<BusyButton>(u"take-money-go"_s);
        amount->setText(u"2501"_s);
        go->tap();
        settle();
        const auto note = [&] { return desk.field(u"take-amount-field"_s)->noteShown(); };
        QCOMPARE(note(), u"More than the due (₹2,499.5)"_s);
        amount->clear();
        QCOMPARE(note(), QString());
        QCOMPARE(go->label(), u"Take money"_s);
        go->tap();
        settle();
        QCOMPARE(note(), u"Enter the amount"_s);
        amount->setText(u"100"_s);
        go->tap();
        settle();
        QCOMPARE(note(), u"Pick how they paid"_s);
        QVERIFY(desk.sent(paymentsPath).isEmpty());

        // A second desk with the default modes, so that the press gets past the window's own
        // checks and reaches the service.
        PanelDesk failing;
        QVERIFY(failing.open());
        failing.desk.service.on("POST", paymentsPath, FakeAnswer::problem(500, u"Error"_s, u"Books are closed"_s, u"x"_s));
        failing.show();
        failing.takeMoney(dueJson());
        failing.named<QLineEdit>(u"take-amount"_s)->setText(u"700"_s);
        failing.named<BusyButton>(u"take-money-go"_s)->tap();
        QTRY_VERIFY(toastTexts(failing.window).contains(u"Books are closed"_s));
        // The button comes free again and the typed 700 stays, so the payment can be tried once
        // more; ended stays empty because the window has not closed.
        QTRY_VERIFY(!failing.named<BusyButton>(u"take-money-go"_s)->isBusy());
        QCOMPARE(failing.named<QLineEdit>(u"take-amount"_s)->text(), u"700"_s);
        QVERIFY(!failing.ended->has_value());
    }

    // The service keeps the payment but the connection drops before its answer.
    void takeMoneyLeftUnconfirmedSaysSoAndItsRepeatIsKeptOnce()
    {
        PanelDesk desk;
        QVERIFY(desk.open());
        QJsonObject paid = dueJson();
        paid.insert(u"money"_s, bookingMoneyJson(6000, 6000));
        int stored = 0;
        desk.desk.service.on("POST", paymentsPath, [&](const FakeRequest &) {
            ++stored;
            return FakeAnswer::json(paid).lost();
        });
        desk.show();
        desk.takeMoney(dueJson());
        auto *go = desk.named<BusyButton>(u"take-money-go"_s);
        go->tap();
        QTRY_VERIFY(toastTexts(desk.window).contains(
            u"The save could not be confirmed. What is stored is shown again; press again to send it once more."_s));
        QTRY_VERIFY(!go->isBusy());
        QVERIFY(!desk.ended->has_value());
        QCOMPARE(desk.named<QLineEdit>(u"take-amount"_s)->text(), u"2500"_s);
        go->tap();
        QTRY_VERIFY(desk.ended->has_value());
        QCOMPARE(desk.ended->value()->money.paid, 6000);
        // Two requests went out but the handler ran once. Both carry the same idempotency key,
        // which is how a service knows a repeat from a second payment; a new key per press could
        // charge the guest twice.
        QCOMPARE(stored, 1);
        const auto sent = desk.sent(paymentsPath);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[1].header("idempotency-key"), sent[0].header("idempotency-key"));
        QVERIFY(toastTexts(desk.window).contains(u"Took ₹2,500 for booking 12"_s));
    }

    void cancelWithOtherAndNoNoteIsRefusedInline()
    {
        PanelDesk desk;
        QVERIFY(desk.open());
        QJsonObject cancelled = dueJson();
        cancelled.insert(u"status"_s, u"cancelled"_s);
        desk.desk.service.on("POST", cancelPath, FakeAnswer::json(cancelled));
        desk.show();
        desk.cancel(dueJson());
        auto *go = desk.named<BusyButton>(u"cancel-go"_s);
        QVERIFY(go);
        const auto note = [&] { return desk.field(u"cancel-why"_s)->noteShown(); };
        // Enter in the window does not cancel a booking.
        QTest::keyClick(desk.named<QWidget>(u"cancel-booking"_s), Qt::Key_Return);
        settle();
        QCOMPARE(note(), QString());
        go->tap();
        settle();
        QCOMPARE(note(), u"Pick a reason"_s);
        desk.named<PaintedControl>(u"choice-other"_s)->tap();
        settle();
        QCOMPARE(note(), QString());
        auto *typed = desk.named<QLineEdit>(u"cancel-note"_s);
        QVERIFY(typed->isVisible());
        typed->setText(u"   "_s);
        go->tap();
        settle();
        QCOMPARE(note(), u"Write the reason"_s);
        QVERIFY(desk.sent(cancelPath).isEmpty());
        // The note typed under "Other" goes, trimmed, with another reason too.
        typed->setText(u"  Wedding moved "_s);
        desk.named<PaintedControl>(u"choice-guest"_s)->tap();
        settle();
        QVERIFY(!typed->isVisible());
        go->tap();
        QTRY_COMPARE(desk.sent(cancelPath).size(), 1);
        QCOMPARE(desk.sent(cancelPath).first().json(),
            (QJsonObject { { u"reason"_s, u"guest"_s }, { u"note"_s, u"Wedding moved"_s } }));
        QTRY_VERIFY(desk.ended->has_value());
        QVERIFY(desk.ended->value()->cancelled());
        QVERIFY(toastTexts(desk.window).contains(u"Booking 12 cancelled. 2 rooms free again."_s));
    }

    void roomNumbersFillAndSave()
    {
        PanelDesk desk;
        QVERIFY(desk.open());
        QJsonObject given = bookingJson();
        given.insert(u"rooms"_s,
            QJsonArray { QJsonObject { { u"id"_s, u"r-103"_s }, { u"number"_s, u"103"_s }, { u"roomTypeId"_s, u"t1"_s } },
                QJsonObject { { u"id"_s, u"r-104"_s }, { u"number"_s, u"104"_s }, { u"roomTypeId"_s, u"t1"_s } } });
        desk.desk.service.on("PUT", roomsPath, FakeAnswer::json(given));
        desk.show();
        desk.roomNumbers(bookingJson());
        auto *panel = desk.named<RoomNumbersPanel>(u"room-numbers"_s);
        QVERIFY(panel);
        QTRY_VERIFY(panel->tileOf(u"r-103"_s));
        // 101 is under repair and 102 held by booking 7: neither can be tapped.
        QVERIFY(!panel->tileOf(u"r-101"_s)->enabledNow());
        QVERIFY(!panel->tileOf(u"r-102"_s)->enabledNow());
        QCOMPARE(desk.named<KitLabel>(u"numbers-count"_s)->text(), u"0 of 2 given"_s);
        desk.named<PaintedControl>(u"numbers-fill"_s)->tap();
        settle();
        // Filling takes the first free rooms in setup order: 101 and 102 are passed over, 103 and
        // 104 make up the two, and 201 is left.
        QCOMPARE(panel->pick()->picked(), (QStringList { u"r-103"_s, u"r-104"_s }));
        QCOMPARE(desk.named<KitLabel>(u"numbers-count"_s)->text(), u"2 of 2 given"_s);
        // The booking's two t1 places are taken, so a third t1 room is refused with a message and
        // does not replace a given one.
        panel->tileOf(u"r-201"_s)->tap();
        settle();
        QCOMPARE(panel->errorShown(), u"All Type t1 rooms are given. Tap one to take it back."_s);
        // Tapping a given room takes it back, which also clears the message; the next tap gives
        // 104 again so that the save has both rooms.
        panel->tileOf(u"r-104"_s)->tap();
        settle();
        QCOMPARE(panel->errorShown(), QString());
        panel->tileOf(u"r-104"_s)->tap();
        desk.named<BusyButton>(u"numbers-save"_s)->tap();
        QTRY_VERIFY(*desk.closed);
        const QList<FakeRequest> puts = desk.desk.service.requestsTo("PUT", roomsPath);
        QCOMPARE(puts.size(), 1);
        QCOMPARE(puts.first().json(), (QJsonObject { { u"roomIds"_s, QJsonArray { u"r-103"_s, u"r-104"_s } } }));
        QVERIFY(toastTexts(desk.window).contains(u"Gave 2 rooms to booking 12"_s));
    }

    void aFailedSetupReadShowsTheErrorBoxAndItsRetryReadsTheSetupAgain()
    {
        PanelDesk desk;
        QVERIFY(desk.open());
        desk.desk.service.on("GET", setupPath, FakeAnswer::problem(500, u"Error"_s, u"Setup is away"_s, u"x"_s));
        // Drops a setup that may have been read at opening, so the panel has to ask the service
        // and meets the 500.
        desk.desk.container.invalidate(setupProvider);
        desk.show();
        desk.roomNumbers(bookingJson());
        QTRY_VERIFY(desk.window.findChild<ErrorBox *>());
        QVERIFY(!desk.named<BusyButton>(u"numbers-save"_s)->isVisible());
        const qsizetype reads = desk.desk.service.requestsTo("GET", setupPath).size();
        desk.desk.service.on("GET", setupPath, FakeAnswer::json(numbersSetupJson()));
        desk.window.findChild<ErrorBox *>()->retryButton()->click();
        QTRY_VERIFY(desk.named<RoomNumbersPanel>(u"room-numbers"_s)->tileOf(u"r-103"_s));
        QVERIFY(desk.desk.service.requestsTo("GET", setupPath).size() > reads);
        QVERIFY(desk.named<BusyButton>(u"numbers-save"_s)->isVisible());
    }

    // Rows for a desktop and a phone width, one on each side of the 600 pixel step in show(). The
    // pictures() test runs once per row.
    void pictures_data() { addShotRows({ 1280, 390 }); }

    void pictures()
    {
        const ShotSetup setup = shotRow();
        // The real 50 ms between the two settle() calls leave time for whatever does not follow
        // the desk's clock. A failed QVERIFY in here returns from the lambda alone; the test is
        // marked failed but goes on to the next picture.
        const auto shot = [&](PanelDesk &desk, const QString &base) {
            settle();
            QTest::qWait(50);
            settle();
            QVERIFY(!saveShot(picture(&desk.window), shotName(base, setup)).isEmpty());
        };
        {
            PanelDesk desk;
            QVERIFY(desk.open());
            desk.show(setup);
            desk.takeMoney(dueJson(), { u"cash"_s, u"upi"_s, u"card"_s, u"bank"_s });
            desk.named<QLineEdit>(u"take-amount"_s)->setText(u"3000"_s);
            desk.named<BusyButton>(u"take-money-go"_s)->tap();
            shot(desk, u"take-money"_s);
        }
        {
            PanelDesk desk;
            QVERIFY(desk.open());
            desk.show(setup);
            desk.cancel(dueJson());
            desk.named<PaintedControl>(u"choice-other"_s)->tap();
            shot(desk, u"cancel-booking"_s);
        }
        {
            PanelDesk desk;
            QVERIFY(desk.open());
            desk.show(setup);
            QJsonObject booking = bookingJson({ bookingLineJson(u"t1"_s, 3) });
            // 101 is given to this booking and also under repair, so the picture shows a tile in
            // both states; with 201 tapped, two of the three rooms are given.
            booking.insert(u"rooms"_s,
                QJsonArray { QJsonObject { { u"id"_s, u"r-101"_s }, { u"number"_s, u"101"_s }, { u"roomTypeId"_s, u"t1"_s } } });
            desk.roomNumbers(booking);
            QTRY_VERIFY(desk.named<RoomNumbersPanel>(u"room-numbers"_s)->tileOf(u"r-103"_s));
            desk.named<RoomNumbersPanel>(u"room-numbers"_s)->tileOf(u"r-201"_s)->tap();
            shot(desk, u"room-numbers"_s);
        }
    }
};

// The moc include after this line is needed because the Q_OBJECT class is declared in a .cpp file.
TOLLORA_TEST_MAIN(TestBookingPanels)
#include "tst_booking_panels.moc"
