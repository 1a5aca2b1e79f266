// The bill money windows on the fake service: each sends its one request with its body, refreshes
// the bills and closes with a toast; a failure keeps what was typed; Enter does not cancel a
// bill; the advance moves to the guest's other booking; an old copy is read once.

#include "access_audit.h"
#include "accessible.h"
#include "bill_json.h"
#include "booking_json.h"
#include "calendar_json.h"
#include "core/overlay/overlay_entry.h"
#include "core/widgets/form/field_box.h"
#include "features/bills/bill_state.h"
#include "features/bills/maker/bill_maker.h"
#include "features/bills/panels/advance_panel.h"
#include "features/bills/panels/bill_panels.h"
#include "features/bills/panels/dues_pay_panel.h"
#include "features/bills/panels/give_back_panel.h"
#include "focused_keys.h"
#include "session_desk.h"
#include "shoot.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <tuple>

using namespace Qt::StringLiterals;

namespace billPanels {

// One text both sets the fake answer and looks up the requests sent, so the tests below cannot
// register one route and count another.
const QString backPath = QStringLiteral("/api/v1/hotels/:id/bills/:b/give-back");

// Granted to the session in BillPanelDesk::open, before any window is opened.
const QStringList billPanelRights { u"money.collect"_s, u"money.refund"_s, u"bill.cancel"_s, u"bill.make"_s };

// The shared calendar setup with two payment modes in its hotel. Cash stands first on purpose:
// modesShown waits for its tile, and the tests expect "cash" in the request body without ever
// pressing a mode.
QJsonObject panelSetupJson()
{
    QJsonObject setup = calSetupJson();
    QJsonObject hotel = setup.value(u"hotel"_s).toObject();
    hotel.insert(u"paymentModes"_s, QJsonArray { u"cash"_s, u"upi"_s });
    // value() handed out a copy, so the changed hotel has to be put back or the modes would be
    // lost.
    setup.insert(u"hotel"_s, hotel);
    return setup;
}

// A bill on which nothing is paid yet, as the total and the due are the same figure. The booking
// id is derived from the bill id, so "bl1" gives "b-bl1"; the booking number is 41 on each of
// them.
QJsonObject panelDueBill(const QString &id, const QString &number, double due)
{
    return { { u"id"_s, id }, { u"number"_s, number }, { u"bookingId"_s, u"b-"_s + id }, { u"bookingNumber"_s, 41 },
        { u"madeAt"_s, u"2026-03-07T12:40:00"_s }, { u"total"_s, due }, { u"due"_s, due }, { u"days"_s, 3 },
        { u"mobile"_s, u"9830012345"_s }, { u"guest"_s, u"Ravi Das"_s } };
}

// Ravi Das owes on three bills, oldest first: 500, 300 and 200.
QJsonArray panelThreeDues()
{
    // The group's due has to stay the sum of its bills, 500 + 300 + 200 = 1000, because the dues
    // window is expected to show 1000 with all three ticked and 500 once A/1 is unticked.
    return { QJsonObject { { u"mobile"_s, u"9830012345"_s }, { u"name"_s, u"Ravi Das"_s }, { u"due"_s, 1000 }, { u"days"_s, 3 },
        { u"bills"_s, QJsonArray { panelDueBill(u"bl1"_s, u"A/1"_s, 500), panelDueBill(u"bl2"_s, u"A/2"_s, 300), panelDueBill(u"bl3"_s, u"A/3"_s, 200) } },
        { u"mobiles"_s, QJsonArray { u"9830012345"_s } } } };
}

// Starts from the sample bill and lays the changes over it. Keys are replaced whole at the top
// level, so a nested object or list given here takes the place of the sample's and is not merged
// into it. With no changes the result is the sample with the id "bl2".
Bill panelBill(const QJsonObject &changes)
{
    // The id is read ahead of the loop because the sample is built around it; a change set without
    // an id falls back to "bl2".
    QJsonObject json = billJson(changes.value(u"id"_s).toString(u"bl2"_s));
    for (auto it = changes.begin(); it != changes.end(); ++it)
        json.insert(it.key(), it.value());
    return Bill::fromJson(json);
}

// One signed-in desk with one host window, made anew by each test so that counted requests and
// toasts belong to that test alone. The order of use is open, then any further fake answers, then
// run or one of the open helpers. Members are destroyed in reverse order, so the window and the
// panels inside it go before the desk whose container they were given.
struct BillPanelDesk {
    SessionDesk desk;
    QWidget window;
    // Shared, not a plain bool, because the coroutine in run holds its own copy and can still
    // write to it however long the window takes to close.
    std::shared_ptr<bool> closed = std::make_shared<bool>(false);

    bool open(const ShotSetup &setup = {})
    {
        // Both answers are registered before the session is opened and the window shown, so
        // whatever reads them first finds them there.
        desk.service.on("GET", u"/api/v1/hotels/:id/setup"_s, FakeAnswer::json(panelSetupJson()));
        desk.service.on("GET", u"/api/v1/hotels/:id/bills/dues"_s, FakeAnswer::json(panelThreeDues()));
        if (!desk.openedWith(ownHotelJson(billPanelRights)))
            return false;
        ShotSetup shown = setup;
        // Only a setup that names no height gets 900; the picture tests pass their own.
        shown.height = shown.height.value_or(900);
        showWithContext(&window, shown);
        return true;
    }

    // Starts a window's task and returns while the window is still open. `closed` turns true only
    // when that task has ended, which is how the tests tell that a window has closed. The final
    // settle lets the window appear before the caller looks for its controls.
    void run(std::function<QCoro::Task<>()> opening)
    {
        // The lambda takes everything as parameters and captures nothing. Parameters are kept in
        // the coroutine's own frame, while captures would sit in this temporary lambda and be gone
        // at the first suspension. Keeping `open` there also keeps alive what the opening function
        // itself has captured.
        [](std::function<QCoro::Task<>()> open, std::shared_ptr<bool> into) -> QCoro::Task<> {
            co_await open();
            *into = true;
        }(std::move(opening), closed);
        settle();
    }

    // The setup is read and the first payment mode chosen.
    bool modesShown() const { return window.findChild<QWidget *>(u"mode-cash"_s) != nullptr; }

    QLineEdit *line(const QString &key) { return window.findChild<QLineEdit *>(key); }
    template <typename T> T *named(const QString &key) { return window.findChild<T *>(key); }
    // Works the control by keyboard. When the control is missing the test is marked failed, but
    // the check returns from this helper only, so the caller's next lines still run.
    void press(const QString &key)
    {
        QWidget *control = named<QWidget>(key);
        QVERIFY2(control, qPrintable(key));
        QTest::keyClick(control, Qt::Key_Space);
    }
    // The found box goes straight to keyClick, so callers first wait until the window shows it.
    void enterIn(const QString &key) { QTest::keyClick(line(key), Qt::Key_Return); }

    // The give back of ₹100.5 paid over, its box showing the whole rupees once the modes are read.
    bool openGiveBackOfPaise()
    {
        // Nothing is due and half a rupee is in play, so the shown amount, 101, and the exact one,
        // 100.5, differ and a test can tell which was sent.
        const Bill over = panelBill({ { u"due"_s, 0 }, { u"giveBack"_s, 100.5 } });
        // The bill is captured by value because the window stays open after this method has
        // returned.
        run([this, over] { return openGiveBack(desk.container, &window, over); });
        return QTest::qWaitFor([this] { return modesShown() && line(u"back-amount"_s)->text() == u"101"_s; });
    }

    // Opens the bill window named `panel` (dues, cancel, back, advance, old, pick) on its sample
    // and waits until it shows all it reads.
    bool openNamed(const QString &panel)
    {
        // The sample booking under another id and number, so it keeps the same guest. The number
        // 57 names the tile "adv-to-57" that is waited for below, and the id "b9" is what a move
        // sends.
        QJsonObject other = bookingJson();
        other.insert(u"id"_s, u"b9"_s);
        other.insert(u"number"_s, 57);
        desk.service.on("GET", u"/api/v1/hotels/:id/bookings"_s,
            FakeAnswer::json(QJsonObject { { u"items"_s, QJsonArray { other } },
                { u"counts"_s, QJsonObject { { u"upcoming"_s, 1 }, { u"past"_s, 0 }, { u"cancelled"_s, 1 } } },
                { u"freeByDate"_s, QJsonObject {} } }));
        // 300 to give back leaves room for the 250 that the typed amount test enters.
        const Bill bill = panelBill({ { u"giveBack"_s, 300 }, { u"due"_s, 0 } });
        QJsonObject cancelled = bookingJson();
        cancelled.insert(u"status"_s, u"cancelled"_s);
        const Booking booking = Booking::fromJson(cancelled);
        if (panel == u"dues"_s)
            run([this] { return openDuesPay(desk.container, &window, DueGroup::fromJson(panelThreeDues().first().toObject())); });
        else if (panel == u"cancel"_s)
            run([this, bill] { return openCancelBill(desk.container, &window, bill); });
        else if (panel == u"back"_s)
            run([this, bill] { return openGiveBack(desk.container, &window, bill); });
        else if (panel == u"advance"_s)
            run([this, booking] { return openAdvance(desk.container, &window, booking, u"move"_s); });
        else if (panel == u"old"_s)
            run([this, bill] { return openOldCopy(desk.container, &window, bill, bill.edits.first()); });
        else
            run([this] { return openBillPick(desk.container, &window); });
        // The control that appears last tells that the window has read its data. Only the bookings
        // answer is set in this method: for "old" and "pick" the caller must have registered the
        // old copy or the to-make list beforehand, or the wait runs out and false is returned.
        const QString last = panel == u"advance"_s ? u"adv-to-57"_s
            : panel == u"old"_s                    ? u"bill-paper"_s
            : panel == u"pick"_s                   ? u"pick-42"_s
            : panel == u"cancel"_s                 ? QString()
                                                   : u"mode-cash"_s;
        // The cancel window has no such control to wait for, so it counts as open once run has
        // settled.
        return last.isEmpty() || QTest::qWaitFor([this, last] { return named<QWidget>(last) != nullptr; });
    }
};

} // namespace billPanels

using namespace billPanels;

// Each slot is one test and builds its own desk; a slot ending in _data supplies the rows for the
// test of the same name. Answers are registered before the window that needs them is opened, and
// requests are counted after waiting for the window to close or for an error to show.
class TestBillPanels : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Opened with one bill and no group, the panel has to find the guest's other bills by itself
    // from the dues list. All three are then listed while only the given bill is ticked, hence 300
    // in the box and not 1000.
    void duesForOneBillListsTheGuestsBillsAndPaysOnce()
    {
        BillPanelDesk p;
        QVERIFY(p.open());
        const QString payPath = u"/api/v1/hotels/:id/bills/pay"_s;
        p.desk.service.on("POST", payPath,
            FakeAnswer::json(QJsonObject { { u"parts"_s,
                QJsonArray { QJsonObject { { u"amount"_s, 300 }, { u"billId"_s, u"bl2"_s }, { u"number"_s, u"A/2"_s } } } } }));
        const Bill only = panelBill({ { u"id"_s, u"bl2"_s }, { u"number"_s, u"A/2"_s }, { u"due"_s, 300 } });
        p.run([&p, only] { return openDuesPay(p.desk.container, &p.window, std::nullopt, only); });
        auto *panel = p.window.findChild<DuesPayPanel *>();
        QVERIFY(panel);
        // Retried, not checked at once, as the group is filled when the dues answer arrives.
        QTRY_COMPARE(panel->group()->bills.size(), 3);
        QTRY_COMPARE(p.line(u"dues-amount"_s)->text(), u"300"_s);
        QTRY_VERIFY(p.modesShown());
        QTRY_VERIFY(p.named<QWidget>(u"dues-pick-A/1"_s));
        p.enterIn(u"dues-amount"_s);
        // Pressed again with no wait for the first answer: two Enters must still make one payment.
        p.enterIn(u"dues-amount"_s);
        QTRY_VERIFY(*p.closed);
        const QList<FakeRequest> pays = p.desk.service.requestsTo("POST", payPath);
        QCOMPARE(pays.size(), 1);
        // The whole body is compared, so an extra field fails as well as a missing one.
        QCOMPARE(pays.first().json(),
            (QJsonObject { { u"billIds"_s, QJsonArray { u"bl2"_s } }, { u"amount"_s, 300 }, { u"mode"_s, u"cash"_s } }));
        QTRY_VERIFY(toastTexts(p.window).contains(u"Took ₹300 from Ravi Das for 1 bill"_s));
    }

    void aTypedAmountGoesOldestBillFirstAndAFailureKeepsIt()
    {
        BillPanelDesk p;
        QVERIFY(p.open());
        const QString payPath = u"/api/v1/hotels/:id/bills/pay"_s;
        p.desk.service.on("POST", payPath, FakeAnswer::problem(500, u"Oops"_s, u"The books are closed."_s, u"closed"_s));
        const DueGroup group = DueGroup::fromJson(panelThreeDues().first().toObject());
        p.run([&p, group] { return openDuesPay(p.desk.container, &p.window, group); });
        QTRY_COMPARE(p.line(u"dues-amount"_s)->text(), u"1000"_s);
        // Enter is pressed further down without choosing a mode, so the modes must have been read
        // by then.
        QTRY_VERIFY(p.modesShown());
        QVERIFY(typeInto(p.line(u"dues-amount"_s), u"650"_s));
        settle();
        auto *panel = p.window.findChild<DuesPayPanel *>();
        QCOMPARE(panel->amount(), 650.0);
        p.enterIn(u"dues-amount"_s);
        QTRY_COMPARE(p.desk.service.requestsTo("POST", payPath).size(), 1);
        // All three ticked bills are sent even though the first two, 500 + 300 = 800, would
        // already cover 650. The typed amount does not change which bills are named.
        QCOMPARE(p.desk.service.requestsTo("POST", payPath).first().json().value(u"billIds"_s).toArray().size(), 3);
        QTRY_VERIFY(!panel->error().isEmpty());
        QVERIFY(!*p.closed);
        QCOMPARE(p.line(u"dues-amount"_s)->text(), u"650"_s);
        // Unticking the oldest drops the typed amount.
        p.press(u"dues-pick-A/1"_s);
        // The box goes back to the sum of what is still ticked, 300 + 200 = 500, in place of the
        // typed 650. The error from the failed payment goes with it.
        QTRY_COMPARE(p.line(u"dues-amount"_s)->text(), u"500"_s);
        QVERIFY(panel->error().isEmpty());
    }

    // Shows that typing changes what the box means. The text 101 is what the untouched box already
    // shows, yet once typed it is taken as 101 rupees, compared with 100.5 and refused. 100 is
    // within the limit and is sent as typed.
    void giveBackLeftAsShownGivesBackTheExactAmount()
    {
        BillPanelDesk p;
        QVERIFY(p.open());
        p.desk.service.on("POST", backPath, FakeAnswer::json(billJson(u"bl2"_s)));
        QVERIFY(p.openGiveBackOfPaise());
        auto *panel = p.window.findChild<GiveBackPanel *>();
        // Typed, 101 is more than the exact ₹100.5.
        QVERIFY(typeInto(p.line(u"back-amount"_s), u"101"_s));
        p.enterIn(u"back-amount"_s);
        QTRY_COMPARE(panel->error(), u"More than the due (₹100.5)"_s);
        // The refusal comes from the panel itself, before anything is sent.
        QCOMPARE(p.desk.service.requestsTo("POST", backPath).size(), 0);
        QVERIFY(typeInto(p.line(u"back-amount"_s), u"100"_s));
        p.enterIn(u"back-amount"_s);
        QTRY_VERIFY(*p.closed);
        const QList<FakeRequest> backs = p.desk.service.requestsTo("POST", backPath);
        QCOMPARE(backs.size(), 1);
        QCOMPARE(backs.first().json(), (QJsonObject { { u"amount"_s, 100 }, { u"mode"_s, u"cash"_s } }));
        QTRY_VERIFY(toastTexts(p.window).contains(u"Gave back ₹100 to Ravi Das"_s));
    }

    // The box reads 101 throughout, but as nobody typed in it the request carries the exact 100.5.
    void giveBackUntouchedSendsThePaise()
    {
        BillPanelDesk p;
        QVERIFY(p.open());
        p.desk.service.on("POST", backPath, FakeAnswer::json(billJson(u"bl2"_s)));
        QVERIFY(p.openGiveBackOfPaise());
        p.enterIn(u"back-amount"_s);
        QTRY_VERIFY(*p.closed);
        QCOMPARE(p.desk.service.requestsTo("POST", backPath).first().json().value(u"amount"_s).toDouble(), 100.5);
    }

    // Walks through what must not cancel and then what must: the button without a reason, Enter in
    // the note box, and at last the button with a reason chosen.
    void enterDoesNotCancelABillItsButtonDoes()
    {
        BillPanelDesk p;
        QVERIFY(p.open());
        const QString cancelPath = u"/api/v1/hotels/:id/bills/:b/cancel"_s;
        QJsonObject answer = billJson(u"bl2"_s);
        answer.insert(u"status"_s, u"cancelled"_s);
        // The toast at the end is checked for this number, which is set on the server's answer.
        answer.insert(u"number"_s, u"SG/25-26/0009"_s);
        p.desk.service.on("POST", cancelPath, FakeAnswer::json(answer));
        p.run([&p] { return openCancelBill(p.desk.container, &p.window, panelBill({})); });
        QTRY_VERIFY(p.named<QWidget>(u"cx-go"_s));
        // No reason has been chosen yet, so the window has to stay open.
        p.press(u"cx-go"_s);
        settle();
        QVERIFY(!*p.closed);
        p.press(u"cx-other"_s);
        QVERIFY(typeInto(p.line(u"cx-note"_s), u"Typed twice"_s));
        p.enterIn(u"cx-note"_s);
        settle();
        // Counts from the start of the test, so it covers both the early button press and the
        // Enter in the note.
        QCOMPARE(p.desk.service.requestsTo("POST", cancelPath).size(), 0);
        // Changing the reason from other to guest must not drop the note; the body below carries
        // both.
        p.press(u"cx-guest"_s);
        p.press(u"cx-go"_s);
        QTRY_VERIFY(*p.closed);
        const QList<FakeRequest> cancels = p.desk.service.requestsTo("POST", cancelPath);
        QCOMPARE(cancels.size(), 1);
        QCOMPARE(cancels.first().json(), (QJsonObject { { u"reason"_s, u"guest"_s }, { u"note"_s, u"Typed twice"_s } }));
        QTRY_VERIFY(toastTexts(p.window).contains(u"Bill SG/25-26/0009 cancelled. Make it again from the booking."_s));
    }

    // A form window narrowed below 600 px becomes the bottom sheet and back, its buttons and what is
    // typed kept, and the cancel still goes out with the note.
    void aWindowFollowsTheWidthKeepingTheNote()
    {
        BillPanelDesk p;
        QVERIFY(p.open());
        const QString cancelPath = u"/api/v1/hotels/:id/bills/:b/cancel"_s;
        QJsonObject answer = billJson(u"bl2"_s);
        answer.insert(u"status"_s, u"cancelled"_s);
        p.desk.service.on("POST", cancelPath, FakeAnswer::json(answer));
        p.run([&p] { return openCancelBill(p.desk.container, &p.window, panelBill({})); });
        QTRY_VERIFY(p.named<QWidget>(u"cx-go"_s));
        p.press(u"cx-other"_s);
        // The pointer is kept across the resizes and compared with the focused widget later, so a
        // panel that rebuilt its box instead of moving it would fail.
        QLineEdit *note = p.line(u"cx-note"_s);
        QVERIFY(typeInto(note, u"Typed twice"_s));
        // Selects backwards by one letter. "Typed twice" has 11 characters, so the cursor goes
        // from 11 to 10 and the selection is the final "e", a state that a rebuilt or refocused
        // box would hardly keep.
        QVERIFY(pressOnFocus(Qt::Key_Left, Qt::ShiftModifier));
        // The two sides of the limit in this order: 599 turns the window into a sheet and 600
        // turns it back.
        for (const int width : { 599, 600 }) {
            p.window.resize(width, p.window.height());
            settle();
            const bool sheet = width < 600;
            QCOMPARE(p.window.findChild<OverlayEntry *>()->placement(), sheet ? OverlayPlacement::Sheet : OverlayPlacement::Window);
            const auto *hint = p.named<QWidget>(u"cancel-bill-window"_s)->findChild<QWidget *>(u"key-hint"_s);
            // On the sheet the key hint may be either missing or hidden; in the window it must be
            // there and visible.
            QCOMPARE(hint && hint->isVisible(), !sheet);
            QVERIFY(p.named<QWidget>(u"cx-keep"_s)->isVisible() && p.named<QWidget>(u"cx-go"_s)->isVisible());
            QCOMPARE(QApplication::focusWidget(), note);
            QCOMPARE(note->selectedText(), u"e"_s);
            QCOMPARE(note->cursorPosition(), 10);
        }
        p.press(u"cx-guest"_s);
        p.press(u"cx-go"_s);
        QTRY_VERIFY(*p.closed);
        const QList<FakeRequest> cancels = p.desk.service.requestsTo("POST", cancelPath);
        QCOMPARE(cancels.size(), 1);
        QCOMPARE(cancels.first().json(), (QJsonObject { { u"reason"_s, u"guest"_s }, { u"note"_s, u"Typed twice"_s } }));
    }

    // The other booking is found by searching with the guest's mobile, shown as a tile named by
    // its number, 57, and sent by its id, "b9".
    void anAdvanceMovesToTheGuestsOtherBooking()
    {
        BillPanelDesk p;
        QVERIFY(p.open());
        QJsonObject other = bookingJson();
        other.insert(u"id"_s, u"b9"_s);
        other.insert(u"number"_s, 57);
        p.desk.service.on("GET", u"/api/v1/hotels/:id/bookings"_s,
            FakeAnswer::json(QJsonObject { { u"items"_s, QJsonArray { other } },
                { u"counts"_s, QJsonObject { { u"upcoming"_s, 1 }, { u"past"_s, 0 }, { u"cancelled"_s, 1 } } },
                { u"freeByDate"_s, QJsonObject {} } }));
        const QString advancePath = u"/api/v1/hotels/:id/bookings/:b/advance"_s;
        p.desk.service.on("POST", advancePath, FakeAnswer::json(bookingJson()));
        QJsonObject cancelled = bookingJson();
        cancelled.insert(u"status"_s, u"cancelled"_s);
        const Booking booking = Booking::fromJson(cancelled);
        p.run([&p, booking] { return openAdvance(p.desk.container, &p.window, booking, u"move"_s); });
        QTRY_VERIFY(p.named<QWidget>(u"adv-to-57"_s));
        QCOMPARE(p.desk.service.requestsTo("GET", u"/api/v1/hotels/:id/bookings"_s).first().queryValue(u"q"_s), booking.mobile);
        QVERIFY(accessible(p.named<QWidget>(u"adv-to-57"_s))->state().checkable);
        // Nothing is chosen beforehand, so the move needs a deliberate press on the tile.
        QVERIFY(!accessible(p.named<QWidget>(u"adv-to-57"_s))->state().checked);
        p.press(u"adv-to-57"_s);
        settle();
        // A radio tile is heard as checked, not as selected.
        QVERIFY(accessible(p.named<QWidget>(u"adv-to-57"_s))->state().checked);
        QTest::keyClick(p.named<QWidget>(u"adv-go"_s), Qt::Key_Space);
        QTRY_VERIFY(*p.closed);
        const QList<FakeRequest> moves = p.desk.service.requestsTo("POST", advancePath);
        QCOMPARE(moves.size(), 1);
        // A move names only the target: an amount or a mode in the body would fail this
        // comparison.
        QCOMPARE(moves.first().json(), (QJsonObject { { u"how"_s, u"move"_s }, { u"toBookingId"_s, u"b9"_s } }));
    }

    // Without a mobile there is nothing to search the guest's other bookings by. The window is
    // asked for "move" all the same, and must fall back to "back", leave out the move choice and
    // send no search.
    void noMobileOffersNoMove()
    {
        BillPanelDesk p;
        QVERIFY(p.open());
        QJsonObject cancelled = bookingJson();
        cancelled.insert(u"status"_s, u"cancelled"_s);
        cancelled.insert(u"mobile"_s, QString());
        const Booking booking = Booking::fromJson(cancelled);
        p.run([&p, booking] { return openAdvance(p.desk.container, &p.window, booking, u"move"_s); });
        auto *panel = p.window.findChild<AdvancePanel *>();
        QVERIFY(panel);
        QCOMPARE(panel->how(), u"back"_s);
        QVERIFY(!p.named<QWidget>(u"adv-move"_s));
        QVERIFY(p.desk.service.requestsTo("GET", u"/api/v1/hotels/:id/bookings"_s).isEmpty());
    }

    // An old copy does not change, so a refresh of the bills must not fetch it again.
    void anOldCopyIsReadOnce()
    {
        BillPanelDesk p;
        QVERIFY(p.open());
        const QString oldPath = u"/api/v1/hotels/:id/bills/:b/old/:no"_s;
        p.desk.service.on("GET", oldPath, FakeAnswer::json(billJson(u"bl2"_s)));
        const Bill bill = panelBill({});
        p.run([&p, bill] { return openOldCopy(p.desk.container, &p.window, bill, bill.edits.first()); });
        QTRY_COMPARE(p.desk.service.requestsTo("GET", oldPath).size(), 1);
        // Lets the first answer land before the refresh, so that the count after it shows whether
        // the refresh caused a second read.
        settle();
        p.desk.container.invalidate(billProvider);
        settle();
        QCOMPARE(p.desk.service.requestsTo("GET", oldPath).size(), 1);
    }

    // The pick window's task has to end before the maker is looked for, so the two steps are
    // waited for in that order.
    void theBillPickClosesThenOpensTheMaker()
    {
        BillPanelDesk p;
        QVERIFY(p.open());
        p.desk.service.on("GET", u"/api/v1/hotels/:id/bills/to-make"_s, FakeAnswer::json(toBillJson()));
        p.run([&p] { return openBillPick(p.desk.container, &p.window); });
        QTRY_VERIFY(p.named<QWidget>(u"pick-42"_s));
        p.press(u"pick-42"_s);
        QTRY_VERIFY(*p.closed);
        QTRY_VERIFY(p.window.findChild<BillMaker *>());
        // A pick window that is destroyed and one that is merely hidden both pass; the first half
        // also guards the second against a null pointer.
        QVERIFY(!p.named<QWidget>(u"bill-pick"_s) || !p.named<QWidget>(u"bill-pick"_s)->isVisible());
    }

    void anEmptyBillPickSaysEveryGuestHasABill()
    {
        BillPanelDesk p;
        QVERIFY(p.open());
        p.desk.service.on("GET", u"/api/v1/hotels/:id/bills/to-make"_s, FakeAnswer::json(QJsonArray {}));
        p.run([&p] { return openBillPick(p.desk.container, &p.window); });
        // Searches the labels afresh on each call, because QTRY_VERIFY repeats it until the text
        // appears and the label may not exist on the first tries.
        const auto says = [&p] {
            const QList<QLabel *> labels = p.window.findChildren<QLabel *>();
            return std::any_of(labels.cbegin(), labels.cend(),
                [](const QLabel *label) { return label->text() == u"Every guest who checked in has a bill."_s; });
        };
        QTRY_VERIFY(says());
    }

    // Each amount is below what its window allows: 650 of the 1000 due, 250 of the 300 to give
    // back, 600 of the 1000 advance. None is the full sum, so a box that ignored the typing would
    // send a different figure.
    void anAmountTypedKeyByKeyIsSentWhole_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("path");
        QTest::addColumn<double>("amount");
        QTest::newRow("dues") << u"dues"_s << u"dues-amount"_s << u"/api/v1/hotels/:id/bills/pay"_s << 650.0;
        QTest::newRow("give back") << u"back"_s << u"back-amount"_s << backPath << 250.0;
        QTest::newRow("advance given back") << u"advance"_s << u"adv-amount"_s << u"/api/v1/hotels/:id/bookings/:b/advance"_s
                                            << 600.0;
    }
    void anAmountTypedKeyByKeyIsSentWhole()
    {
        QFETCH(QString, panel);
        QFETCH(QString, box);
        QFETCH(QString, path);
        QFETCH(double, amount);
        BillPanelDesk p;
        QVERIFY(p.open());
        // The answer only has to be there, as nothing after the request is checked.
        p.desk.service.on("POST", path, FakeAnswer::json(panel == u"advance"_s ? bookingJson() : billJson(u"bl2"_s)));
        if (panel == u"advance"_s) {
            // openNamed opens the advance window on "move", where no amount is sent. This row
            // needs "back" and a booking with a paid advance, here 1000, to give 600 back from.
            QJsonObject cancelled = bookingJson();
            cancelled.insert(u"status"_s, u"cancelled"_s);
            cancelled.insert(u"payments"_s, QJsonArray { QJsonObject { { u"id"_s, u"p1"_s }, { u"amount"_s, 1000 },
                { u"mode"_s, u"cash"_s }, { u"advance"_s, true }, { u"takenAt"_s, u"2026-02-20T10:15:00"_s } } });
            const Booking booking = Booking::fromJson(cancelled);
            p.run([&p, booking] { return openAdvance(p.desk.container, &p.window, booking, u"back"_s); });
            QTRY_VERIFY(p.modesShown());
        } else {
            QVERIFY(p.openNamed(panel));
        }
        QLineEdit *line = p.line(box);
        // QString::number writes 650.0 as "650", so the text typed is a plain whole number.
        QVERIFY(typeInto(line, QString::number(amount)));
        // Catches a box that loses or rewrites characters while they are being typed.
        QCOMPARE(line->text(), QString::number(amount));
        // Sent to whatever holds the focus and not to the box by name, so the test also fails if
        // typing has moved the focus away.
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QTRY_COMPARE(p.desk.service.requestsTo("POST", path).size(), 1);
        QCOMPARE(p.desk.service.requestsTo("POST", path).first().json().value(u"amount"_s).toDouble(), amount);
    }

    // When no answer comes, the client cannot know whether the money was booked. The second press
    // must therefore carry the same Idempotency-Key, by which a server can recognise the repeat
    // and not pay twice.
    void aGiveBackWithNoAnswerRepeatsItsKeyWhenPressedAgain()
    {
        BillPanelDesk p;
        QVERIFY(p.open());
        int sent = 0;
        p.desk.service.on("POST", backPath, [&sent](const FakeRequest &) {
            // The counter is 0 on the first request, which is dropped; the later ones are
            // answered.
            return sent++ == 0 ? FakeAnswer::drop() : FakeAnswer::json(billJson(u"bl2"_s));
        });
        const Bill over = panelBill({ { u"due"_s, 0 }, { u"giveBack"_s, 300 } });
        p.run([&p, over] { return openGiveBack(p.desk.container, &p.window, over); });
        QTRY_VERIFY(p.modesShown());
        p.enterIn(u"back-amount"_s);
        auto *panel = p.window.findChild<GiveBackPanel *>();
        QTRY_VERIFY(!panel->error().isEmpty());
        QVERIFY(!*p.closed);
        p.enterIn(u"back-amount"_s);
        QTRY_VERIFY(*p.closed);
        const QList<FakeRequest> backs = p.desk.service.requestsTo("POST", backPath);
        QCOMPARE(backs.size(), 2);
        // Checked first because two missing headers would also compare as equal.
        QVERIFY(!backs[0].header("Idempotency-Key").isEmpty());
        QCOMPARE(backs[1].header("Idempotency-Key"), backs[0].header("Idempotency-Key"));
    }

    void everyWindowIsMetByTabAndScreenReaders_data()
    {
        QTest::addColumn<QString>("panel");
        for (const QString &panel : { u"dues"_s, u"cancel"_s, u"back"_s, u"advance"_s })
            QTest::newRow(qPrintable(panel)) << panel;
    }

    void everyWindowIsMetByTabAndScreenReaders()
    {
        QFETCH(QString, panel);
        BillPanelDesk p;
        QVERIFY(p.open());
        QVERIFY(p.openNamed(panel));
        settle();
        // Both lists are joined so that one failed run names the faults of the audit and of the
        // tab walk together.
        const QStringList faults = accessFaults(&p.window) + tabWalkFaults(&p.window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n"_s)));
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("bengali");
        // Six panels in four settings make 24 pictures. Each width is taken once light and once
        // dark, once in English and once in Bengali, but not in every combination. A row is named
        // like "dues-390-light-en".
        for (const QString &panel : { u"dues"_s, u"cancel"_s, u"back"_s, u"advance"_s, u"old"_s, u"pick"_s })
            for (const auto &[width, dark, bengali] : { std::tuple(390, false, false), std::tuple(390, true, true),
                     std::tuple(1280, false, true), std::tuple(1280, true, false) })
                QTest::addRow("%s-%d-%s-%s", qPrintable(panel), width, dark ? "dark" : "light", bengali ? "bn" : "en")
                    << panel << width << dark << bengali;
    }

    void pictures()
    {
        QFETCH(QString, panel);
        QFETCH(int, width);
        QFETCH(bool, dark);
        QFETCH(bool, bengali);
        // The narrow width gets 844 and the wide one 900, split at the same 600 px at which a
        // window becomes a sheet.
        const ShotSetup setup { .width = width, .height = width < 600 ? 844 : 900, .dark = dark,
            .language = bengali ? Language::Bn : Language::En };
        BillPanelDesk p;
        QVERIFY(p.open(setup));
        // These two answers serve the "pick" and "old" rows and must be set before openNamed,
        // which waits for what they bring.
        p.desk.service.on("GET", u"/api/v1/hotels/:id/bills/to-make"_s, FakeAnswer::json(toBillJson()));
        p.desk.service.on("GET", u"/api/v1/hotels/:id/bills/:b/old/:no"_s, FakeAnswer::json(billJson()));
        QVERIFY(p.openNamed(panel));
        settle();
        saveShot(picture(&p.window), shotName(u"bill-panel-"_s + panel, setup));
    }
};

TOLLORA_TEST_MAIN(TestBillPanels)
#include "tst_bill_panels.moc"
