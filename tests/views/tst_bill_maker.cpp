// The bill maker on the fake service: a bill made with the keyboard alone, previews answered out
// of order, the caret kept across previews, a failed save that keeps the form, the money taken
// when the bill cannot be read again, the head's guides, the saved paper's place across a payment,
// the phone's discount shortcut and two steps, a change of a saved bill, and
// pictures for review.

#include "accessible.h"
#include "bill_json.h"
#include "booking_json.h"
#include "calendar_json.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/small_controls.h"
#include "features/bills/bill_ask.h"
#include "features/bills/maker/bill_maker.h"
#include "focused_keys.h"
#include "session_desk.h"
#include "shoot.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace billMaker {

// The rights the signed-in user has in these tests: making and changing bills, changing rates,
// giving discounts, and taking and returning money.
const QStringList makerRights { u"bill.make"_s, u"bill.edit"_s, u"booking.rate_change"_s, u"money.discount"_s,
    u"money.collect"_s, u"money.refund"_s };

// The fake service matches these with placeholders, so one path covers the hotel whatever its id
// is. The same text is used to answer requests and to count them.
const QString previewPath = u"/api/v1/hotels/:id/bills/preview"_s;
const QString makePath = u"/api/v1/hotels/:id/bills"_s;

// The bill as the service works it out for the form: no id yet, `total` as given.
QJsonObject previewJson(double total = 9975)
{
    QJsonObject bill = billJson();
    bill.remove(u"id"_s);
    bill.insert(u"total"_s, total);
    // Keeps the due in step with the total, with 5000 already paid: 9975 leaves 4975.
    bill.insert(u"due"_s, total - 5000);
    return bill;
}

QJsonObject makerSetupJson()
{
    QJsonObject setup = calSetupJson();
    // toObject() gives a copy, so the changed hotel has to be put back into the setup afterwards.
    QJsonObject hotel = setup.value(u"hotel"_s).toObject();
    hotel.insert(u"paymentModes"_s, QJsonArray { u"cash"_s, u"upi"_s });
    setup.insert(u"hotel"_s, hotel);
    return setup;
}

// One session on the fake service and one window with a maker in it. A test calls open(), may then
// give a path a new answer, and calls start(); answers the maker needs at once have to be set
// before start().
struct MakerDesk {
    SessionDesk desk;
    QWidget window;
    // Shared with the coroutine in start(), which keeps its own hold on the flag until it ends.
    std::shared_ptr<bool> ended = std::make_shared<bool>(false);

    bool open()
    {
        // The usual answers are set before the session opens. A test that wants another one sets
        // the same path again after open(), and the later answer counts.
        desk.service.on("GET", u"/api/v1/hotels/:id/setup"_s, FakeAnswer::json(makerSetupJson()));
        desk.service.on("GET", u"/api/v1/hotels/:id/bookings/:b"_s, FakeAnswer::json(bookingJson()));
        desk.service.on("GET", u"/api/v1/hotels/:id/bill-settings"_s, FakeAnswer::json(billSettingsJson()));
        desk.service.on("POST", previewPath, FakeAnswer::json(previewJson()));
        desk.service.on("POST", makePath, FakeAnswer::json(billJson(), 201));
        return desk.openedWith(ownHotelJson(makerRights));
    }

    BillMaker *start(ShotSetup setup = {}, BillMakerStart from = {})
    {
        // A height of 0 means the test gave none: 844 is used for widths under 600 and 900 for the
        // rest.
        if (!setup.height)
            setup.height = setup.width < 600 ? 844 : 900;
        showWithContext(&window, setup);
        // A coroutine lambda without captures. It gets what it needs as parameters, since those
        // are copied into the coroutine's frame, while captures would be gone with this temporary
        // lambda as soon as the call suspends.
        [](MakerDesk *self, BillMakerStart given, std::shared_ptr<bool> into) -> QCoro::Task<> {
            auto shown = openBillMaker(self->desk.container, &self->window, u"b1"_s, given);
            co_await shown;
            *into = true;
        }(this, from, ended);
        settle();
        BillMaker *maker = window.findChild<BillMaker *>();
        // The maker counts as started when its first preview is there and nothing is loading.
        // Otherwise null is returned, which is why each test checks the pointer before it goes on.
        if (!maker || !QTest::qWaitFor([maker] { return maker->preview() && !maker->loading(); }, 10000))
            return nullptr;
        settle();
        return maker;
    }

    // Finds the box anew at each call, so a test does not depend on a box from before a redraw
    // unless it keeps the pointer on purpose.
    QLineEdit *line(const QString &key) { return window.findChild<QLineEdit *>(key); }
    template <typename T> T *named(const QString &key) { return window.findChild<T *>(key); }
    QList<FakeRequest> previews() { return desk.service.requestsTo("POST", previewPath); }
    QList<FakeRequest> makes() { return desk.service.requestsTo("POST", makePath); }

    // After a pause in typing: the `count`th preview asked, answered and drawn.
    bool previewed(qsizetype count)
    {
        // Moves the fake clock past the typing pause, so no real time is spent on it. The count
        // includes the preview made by start(), so the first edit is number 2. It must match
        // exactly: a preview too many fails the wait as well.
        desk.clock.advance(BillMaker::typingPause);
        BillMaker *maker = window.findChild<BillMaker *>();
        const bool drawn = maker && QTest::qWaitFor([&] { return previews().size() == count && !maker->loading(); });
        settle();
        return drawn;
    }
};

// Space sent straight to the control, as a keyboard user would press it.
void pressControl(QWidget *control) { QTest::keyClick(control, Qt::Key_Space); }

QScrollArea *scrollAround(QWidget *widget)
{
    // Climbs from the parent upwards and gives null when no scroll area is found, since the cast
    // of a null pointer is null.
    QWidget *up = widget->parentWidget();
    while (up && !qobject_cast<QScrollArea *>(up))
        up = up->parentWidget();
    return qobject_cast<QScrollArea *>(up);
}

} // namespace billMaker

using namespace billMaker;

class TestBillMaker : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aBillMadeWithTheKeyboardAloneSendsTheRequestOnce()
    {
        MakerDesk m;
        QVERIFY(m.open());
        BillMaker *maker = m.start();
        QVERIFY(maker);
        // The first answer fills the guest once.
        QCOMPARE(m.line(u"bill-name"_s)->text(), u"Ravi Das"_s);
        QCOMPARE(m.line(u"bill-gstin"_s)->text(), u"19AABCU9603R1ZM"_s);
        QCOMPARE(m.previews().size(), 1);
        // The first preview goes out before the guest's boxes are filled, so it must not send a
        // guest at all.
        QVERIFY(!m.previews().first().json().contains(u"guest"_s));

        // Typed with a space in the middle; the request further down has to carry the ten digits
        // without it.
        QVERIFY(typeInto(m.line(u"bill-mobile"_s), u"98300 55555"_s));
        QVERIFY(m.previewed(2));
        // The preview's answer drew the maker again; the keyboard is still in the box.
        QCOMPARE(QApplication::focusWidget(), m.line(u"bill-mobile"_s));
        // Both presses go to whatever holds the focus at that moment, not to a named box, so the
        // way from the mobile number to the save has to work without a mouse.
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QTRY_COMPARE(m.makes().size(), 1);
        // Built with the maker's own request type, and the whole body is compared, so a field too
        // many or too few fails too.
        BillAsk expected(u"b1"_s);
        expected.name = u"Ravi Das"_s;
        expected.mobile = u"9830055555"_s;
        expected.address = u"Salt Lake, Kolkata"_s;
        expected.gstin = u"19AABCU9603R1ZM"_s;
        // The late check-out rule's charge, filled in while the box was empty.
        expected.lateAmount = 1250;
        QCOMPARE(m.makes().first().json(), expected.toJson());
        QTRY_VERIFY(maker->saved());
        QTRY_VERIFY(toastTexts(m.window).contains(u"Saved bill SG/25-26/0007"_s));
        QTRY_VERIFY(m.named<QWidget>(u"bill-done"_s));
        // Counted again once the saved view is up, to catch a second request that went out after
        // the first was seen.
        QCOMPARE(m.makes().size(), 1);
    }

    // A company of another state still pays CGST + SGST of the place of the stay, and is told so.
    void aGuestGstinOfAnotherStateIsToldTheStaysTax()
    {
        MakerDesk m;
        QVERIFY(m.open());
        QVERIFY(m.start());
        QVERIFY(typeInto(m.line(u"bill-gstin"_s), u"27AABCU9603R1ZM"_s));
        QVERIFY(m.previewed(2));
        // Looks for the whole sentence among the labels that are visible, so a hidden label with
        // the same words does not count.
        const auto told = [&] {
            for (const QLabel *words : m.window.findChildren<QLabel *>())
                if (words->isVisible() && words->text() == u"From Maharashtra. The stay is in West Bengal, so the bill still has CGST + SGST of West Bengal."_s)
                    return true;
            return false;
        };
        QVERIFY(told());
        QCOMPARE(QApplication::focusWidget(), m.line(u"bill-gstin"_s));
    }

    void onlyTheNewestPreviewCounts()
    {
        MakerDesk m;
        QVERIFY(m.open());
        BillMaker *maker = m.start();
        QVERIFY(maker);
        // Counts from here on. The preview of start() was answered before this handler was set, so
        // `asked` 1 is the second request in previews() and `asked` 2 the third.
        int asked = 0;
        m.desk.service.on("POST", previewPath, [&asked](const FakeRequest &) {
            ++asked;
            // The older request is answered last.
            return asked == 1 ? FakeAnswer::json(previewJson(1111)).after(2s) : FakeAnswer::json(previewJson(2222));
        });
        QVERIFY(appendInto(m.line(u"bill-address"_s), u", West"_s));
        // The clock is moved by hand because previewed() waits for loading to end, and the first
        // of these answers is held back for two seconds.
        m.desk.clock.advance(BillMaker::typingPause);
        QTRY_COMPARE(m.previews().size(), 2);
        QVERIFY(typeOnFocus(u" Bengal"_s));
        m.desk.clock.advance(BillMaker::typingPause);
        QTRY_COMPARE(m.previews().size(), 3);
        QTRY_COMPARE(maker->preview()->total, 2222.0);
        // The newest answer ends the loading, although the older request has not been answered
        // yet.
        QVERIFY(!maker->loading());
        // Now the older answer with 1111 falls due. The short real wait gives it time to arrive,
        // and the total has to stay at 2222 with no loading shown.
        m.desk.clock.advance(2s);
        QTest::qWait(50);
        settle();
        QCOMPARE(maker->preview()->total, 2222.0);
        QVERIFY(!maker->loading());
    }

    void typingWhilePreviewsComeKeepsTheCaret()
    {
        MakerDesk m;
        QVERIFY(m.open());
        BillMaker *maker = m.start();
        QVERIFY(maker);
        QLineEdit *name = m.line(u"bill-name"_s);
        name->setFocus();
        // Position 4 is just after "Ravi", so the letter gives "RaviK Das" with the caret at 5. A
        // box that is filled again by the answer would usually move the caret to the end.
        name->setCursorPosition(4);
        QTest::keyClicks(name, u"K"_s);
        QVERIFY(m.previewed(2));
        // Compares pointers: it has to be the same box, not a new one with the same text.
        QCOMPARE(m.line(u"bill-name"_s), name);
        QCOMPARE(name->text(), u"RaviK Das"_s);
        // Asks the window for its focus child, which does not depend on the window being the
        // active one.
        QCOMPARE(m.window.focusWidget(), name);
        QCOMPARE(name->cursorPosition(), 5);
    }

    void anEmptiedLateChargeWaitsForWhatIsTyped()
    {
        MakerDesk m;
        QVERIFY(m.open());
        QJsonObject lateOnTheBill = previewJson();
        QJsonArray rows = lateOnTheBill.value(u"rows"_s).toArray();
        rows << QJsonObject { { u"kind"_s, u"late"_s }, { u"count"_s, 1 }, { u"minutes"_s, 95 }, { u"part"_s, u"half"_s },
            { u"amount"_s, 1250 } };
        lateOnTheBill.insert(u"rows"_s, rows);
        // Set before start(), so the very first answer carries the late row and fills the box with
        // 1250.
        m.desk.service.on("POST", previewPath, FakeAnswer::json(lateOnTheBill));
        BillMaker *maker = m.start();
        QVERIFY(maker);
        QLineEdit *late = m.line(u"bill-late-amount"_s);
        QCOMPARE(late->text(), u"1250"_s);
        QVERIFY(clickInto(late));
        late->selectAll();
        QVERIFY(pressOnFocus(Qt::Key_Backspace));
        // The answer again holds 1250 while the box is empty and has the focus. Filling it now
        // would get in the way of what is typed next.
        QVERIFY(m.previewed(2));
        // The answer leaves the box the user is in as they left it.
        QCOMPARE(m.line(u"bill-late-amount"_s)->text(), QString());
        QVERIFY(typeOnFocus(u"600"_s));
        QVERIFY(m.previewed(3));
        QCOMPARE(m.line(u"bill-late-amount"_s)->text(), u"600"_s);
        // The amount goes out as a number under "late", so the typed text has been turned into a
        // value.
        QCOMPARE(m.previews().last().json().value(u"late"_s).toObject().value(u"amount"_s).toDouble(), 600.0);

        // Left empty, the box takes the rule's amount from the next answer.
        m.line(u"bill-late-amount"_s)->selectAll();
        QVERIFY(pressOnFocus(Qt::Key_Backspace));
        // Going to another box is what frees the late charge to be filled again. The clock has not
        // moved since the box was emptied, so that change and the comma fall into one pause and
        // make a single preview, the fourth.
        QVERIFY(clickInto(m.line(u"bill-address"_s)));
        QVERIFY(typeOnFocus(u","_s));
        QVERIFY(m.previewed(4));
        QCOMPARE(m.line(u"bill-late-amount"_s)->text(), u"1250"_s);
    }

    void aChangeNamesItsRateBoxesInTheWindowsLanguage()
    {
        MakerDesk m;
        QVERIFY(m.open());
        // A change of a saved bill asks for its previews on a path of its own, which open() does
        // not answer.
        m.desk.service.on("POST", u"/api/v1/hotels/:id/bills/:bill/edit/preview"_s, FakeAnswer::json(previewJson()));
        BillMaker *maker = m.start({ .width = 1366, .language = Language::Bn }, { .edit = Bill::fromJson(billJson()) });
        QVERIFY(maker);
        QLineEdit *rate = m.line(u"bill-rate-0"_s);
        QVERIFY(rate);
        QCOMPARE(accessible(rate)->text(QAccessible::Name), u"ভাড়া"_s);
    }

    void aFailedSaveKeepsEveryField_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("409") << 409;
        QTest::newRow("500") << 500;
    }
    void aFailedSaveKeepsEveryField()
    {
        QFETCH(int, status);
        MakerDesk m;
        QVERIFY(m.open());
        // Replaces the good answer that open() set for saving. Both a conflict and a server error
        // have to leave the form as it was.
        m.desk.service.on("POST", makePath, FakeAnswer::problem(status, u"No"_s, u"Refused"_s, u"refused"_s));
        BillMaker *maker = m.start();
        QVERIFY(maker);
        QTest::keyClick(m.line(u"bill-name"_s), Qt::Key_Return);
        QTRY_COMPARE(m.makes().size(), 1);
        // The fault is kept under "save", apart from the faults of single fields, and is shown in
        // a label of its own.
        QTRY_VERIFY(maker->errors().contains(u"save"_s));
        settle();
        QVERIFY(!maker->saved());
        QVERIFY(m.named<KitLabel>(u"bill-error-save"_s));
        QCOMPARE(m.line(u"bill-name"_s)->text(), u"Ravi Das"_s);
        QCOMPARE(m.line(u"bill-address"_s)->text(), u"Salt Lake, Kolkata"_s);
    }

    void moneyTakenStandsWhenTheBillCannotBeReadAgain()
    {
        MakerDesk m;
        QVERIFY(m.open());
        m.desk.service.on("POST", u"/api/v1/hotels/:id/bills/pay"_s, FakeAnswer::json(QJsonObject { { u"parts"_s, QJsonArray() } }));
        // The payment succeeds, but the bill cannot be read afterwards. The user must still be
        // told that the money was taken.
        m.desk.service.on("GET", u"/api/v1/hotels/:id/bills/:bill"_s, FakeAnswer::problem(500, u"Down"_s, u"Down"_s, u"down"_s));
        BillMaker *maker = m.start();
        QVERIFY(maker);
        QTest::keyClick(m.line(u"bill-name"_s), Qt::Key_Return);
        QTRY_VERIFY(maker->saved());
        settle();
        QLineEdit *amount = m.line(u"bill-pay-amount"_s);
        QVERIFY(amount);
        // The box offers what is still due: 9975 − 5000 = 4975.
        QCOMPARE(amount->text(), u"4975"_s);
        pressControl(m.named<QWidget>(u"mode-cash"_s));
        settle();
        QTest::keyClick(amount, Qt::Key_Return);
        QTRY_COMPARE(m.desk.service.requestsTo("POST", u"/api/v1/hotels/:id/bills/pay"_s).size(), 1);
        QTRY_VERIFY(toastTexts(m.window).contains(u"Took ₹4,975 for SG/25-26/0007"_s));
        settle();
        // The failed read is not shown as a failed payment, and the emptied box no longer offers
        // the amount that was just taken.
        QVERIFY(!maker->errors().contains(u"pay"_s));
        QCOMPARE(m.line(u"bill-pay-amount"_s)->text(), QString());
        const QJsonObject paid = m.desk.service.requestsTo("POST", u"/api/v1/hotels/:id/bills/pay"_s).first().json();
        QCOMPARE(paid.value(u"amount"_s).toDouble(), 4975.0);
        QCOMPARE(paid.value(u"mode"_s).toString(), u"cash"_s);
    }

    void moneyWhoseAnswerIsLostIsTakenOnceAndShownAsStored_data()
    {
        QTest::addColumn<bool>("readable");
        QTest::newRow("found stored") << true;
        QTest::newRow("not read, pressed again") << false;
    }

    void moneyWhoseAnswerIsLostIsTakenOnceAndShownAsStored()
    {
        QFETCH(bool, readable);
        MakerDesk m;
        QVERIFY(m.open());
        const QString payPath = u"/api/v1/hotels/:id/bills/pay"_s;
        // Counts how often the service really takes the money, which can be less than the number
        // of requests that reach it.
        int stored = 0;
        m.desk.service.on("POST", payPath, [&](const FakeRequest &) {
            ++stored;
            // The money is stored and then the answer is lost, so the maker cannot tell from this
            // request whether it went through.
            return FakeAnswer::json(QJsonObject { { u"parts"_s, QJsonArray() } }).lost();
        });
        QJsonObject paidUp = billJson();
        paidUp.insert(u"paid"_s, 9975);
        paidUp.insert(u"due"_s, 0);
        // Either the bill can be read and shows itself paid in full, or the read fails too and the
        // user has to press again.
        m.desk.service.on("GET", u"/api/v1/hotels/:id/bills/:bill"_s,
            readable ? FakeAnswer::json(paidUp) : FakeAnswer::problem(500, u"Down"_s, u"Down"_s, u"down"_s));
        BillMaker *maker = m.start();
        QVERIFY(maker);
        QTest::keyClick(m.line(u"bill-name"_s), Qt::Key_Return);
        QTRY_VERIFY(maker->saved());
        settle();
        pressControl(m.named<QWidget>(u"mode-cash"_s));
        settle();
        // hasFocus() is true only in the active window, and pressTake relies on it.
        QApplication::setActiveWindow(&m.window);
        // Finds the box again for each press, since the view may have been drawn anew in between,
        // and gives false when the click did not bring the focus.
        const auto pressTake = [&m] {
            QLineEdit *amount = m.line(u"bill-pay-amount"_s);
            QTest::mouseClick(amount, Qt::LeftButton);
            return amount->hasFocus() && pressOnFocus(Qt::Key_Return);
        };
        QVERIFY(pressTake());
        QTRY_COMPARE(m.desk.service.requestsTo("POST", payPath).size(), 1);
        if (!readable) {
            // With nothing known for sure, the maker asks for another press and keeps the amount
            // in the box.
            QTRY_VERIFY(maker->errors().value(u"pay"_s).contains(u"press again"_s));
            settle();
            QCOMPARE(m.line(u"bill-pay-amount"_s)->text(), u"4975"_s);
            QVERIFY(pressTake());
            QTRY_COMPARE(m.desk.service.requestsTo("POST", payPath).size(), 2);
        }
        QTRY_VERIFY(toastTexts(m.window).contains(u"Took ₹4,975 for SG/25-26/0007"_s));
        settle();
        QVERIFY(!maker->errors().contains(u"pay"_s));
        // In the second case two requests went out but the handler ran once: the repeat carries
        // the same idempotency key and is answered without taking the money again. A new key for
        // the second press would make this 2.
        QCOMPARE(stored, 1);
        const QList<FakeRequest> sent = m.desk.service.requestsTo("POST", payPath);
        for (const FakeRequest &each : sent)
            QCOMPARE(each.header("idempotency-key"), sent.first().header("idempotency-key"));
        // The bill shown is the one read back from the service, with nothing due any more.
        if (readable)
            QCOMPARE(maker->saved()->due, 0.0);
    }

    // The guide in the head follows the state: making the bill before the save, printing or
    // sending it afterwards.
    void theHeadNamesTheGuideOfWhatIsShown()
    {
        MakerDesk m;
        QVERIFY(m.open());
        BillMaker *maker = m.start();
        QVERIFY(maker);
        QVERIFY(m.named<QWidget>(u"how-make-the-bill"_s));
        QTest::keyClick(m.line(u"bill-name"_s), Qt::Key_Return);
        QTRY_VERIFY(maker->saved());
        settle();
        QVERIFY(m.named<QWidget>(u"how-print-or-send-the-bill"_s));
    }

    void theSavedPaperKeepsItsPlaceAcrossAPayment()
    {
        MakerDesk m;
        QVERIFY(m.open());
        m.desk.service.on("POST", u"/api/v1/hotels/:id/bills/pay"_s, FakeAnswer::json(QJsonObject { { u"parts"_s, QJsonArray() } }));
        m.desk.service.on("GET", u"/api/v1/hotels/:id/bills/:bill"_s, FakeAnswer::json(billJson()));
        // A height of 700 leaves the saved paper longer than its view, so there is something to
        // scroll.
        BillMaker *maker = m.start({ .width = 1366, .height = 700 });
        QVERIFY(maker);
        QTest::keyClick(m.line(u"bill-name"_s), Qt::Key_Return);
        QTRY_VERIFY(maker->saved());
        settle();
        const auto paperScroll = [&m]() -> QScrollBar * {
            // Takes the first visible scroll area with a range above 100, so the value of 90 set
            // below fits and is not cut to the maximum.
            for (QScrollArea *scroll : m.window.findChildren<QScrollArea *>())
                if (scroll->isVisible() && scroll->verticalScrollBar()->maximum() > 100)
                    return scroll->verticalScrollBar();
            return nullptr;
        };
        QTRY_VERIFY(paperScroll());
        paperScroll()->setValue(90);
        pressControl(m.named<QWidget>(u"mode-cash"_s));
        settle();
        QTest::keyClick(m.line(u"bill-pay-amount"_s), Qt::Key_Return);
        QTRY_VERIFY(toastTexts(m.window).contains(u"Took ₹4,975 for SG/25-26/0007"_s));
        settle();
        // The scroll bar is looked up again because the payment draws the saved view anew. The
        // comparison then waits for the place to be put back.
        QTRY_VERIFY(paperScroll());
        QTRY_COMPARE(paperScroll()->value(), 90);
    }

    void thePhoneDiscountShortcutGlidesToTheDiscount()
    {
        MakerDesk m;
        QVERIFY(m.open());
        BillMaker *maker = m.start({ .width = 390, .height = 700 });
        QVERIFY(maker);
        QWidget *discount = m.named<QWidget>(u"bill-discount"_s);
        QVERIFY(discount);
        QScrollArea *scroll = scrollAround(discount);
        QVERIFY(scroll);
        QCOMPARE(scroll->verticalScrollBar()->value(), 0);
        // More than one control can have this name, so the visible one is picked; pressing a
        // hidden one would not show what the user gets.
        const QList<PaintedControl *> shortcuts = m.window.findChildren<PaintedControl *>(u"bill-top-discount"_s);
        const auto shown = std::find_if(shortcuts.cbegin(), shortcuts.cend(), [](QWidget *w) { return w->isVisible(); });
        QVERIFY(shown != shortcuts.cend());
        (*shown)->tap();
        // Part of the way after a frame, in place at the end of the glide.
        m.desk.clock.advance(100ms);
        // After 100 ms the view has left the top. It has to glide there on the fake clock, and the
        // checked place is reached after 400 ms in all.
        QVERIFY(scroll->verticalScrollBar()->value() > 0);
        m.desk.clock.advance(300ms);
        const auto placed = [&] {
            // The discount's top has to lie within 40 of a fifth of the view's height. In a view
            // 600 high that is 120, so 80 to 160 passes.
            const int top = discount->mapTo(scroll->viewport(), QPoint()).y();
            return std::abs(top - scroll->viewport()->height() / 5) <= 40;
        };
        QVERIFY(placed());
    }

    void thePhoneGoesToTheGuestOnlyWithTheRowsRight()
    {
        MakerDesk m;
        QVERIFY(m.open());
        BillMaker *maker = m.start({ .width = 390 });
        QVERIFY(maker);
        QCOMPARE(maker->step(), 1);
        // Adds a row of the user's own. With an amount but no words it is not complete, so Next
        // has to stay on step 1.
        pressControl(m.named<QWidget>(u"bill-add-other"_s));
        settle();
        QVERIFY(typeInto(m.line(u"bill-other-amount-0"_s), u"300"_s));
        settle();
        pressControl(m.named<QWidget>(u"bill-next"_s));
        settle();
        QCOMPARE(maker->step(), 1);
        // Faults of these rows are kept by their place, "o0" for the first. Once the words are
        // filled in, the same press leads on to step 2.
        QCOMPARE(maker->errors().value(u"o0"_s), u"Write what it is for"_s);
        QVERIFY(typeInto(m.line(u"bill-other-text-0"_s), u"Lunch"_s));
        settle();
        pressControl(m.named<QWidget>(u"bill-next"_s));
        settle();
        QCOMPARE(maker->step(), 2);
        QVERIFY(m.line(u"bill-name"_s)->isVisible());
    }

    // On a phone each rebuild makes both steps' views; the step not shown goes, and nothing is
    // left behind as a window of its own.
    void thePhoneLeavesNoViewOfTheStepNotShown()
    {
        MakerDesk m;
        QVERIFY(m.open());
        BillMaker *maker = m.start({ .width = 390 });
        QVERIFY(maker);
        settle();
        // A widget left without a parent counts as a window of its own, so a forgotten view shows
        // up as a higher number here.
        const qsizetype windows = QApplication::topLevelWidgets().size();
        pressControl(m.named<QWidget>(u"bill-next"_s));
        settle();
        QCOMPARE(maker->step(), 2);
        // Typing on step 2 makes the maker build its views again, beyond the change of step
        // itself.
        QVERIFY(appendInto(m.line(u"bill-name"_s), u" Roy"_s));
        settle();
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
    }

    void aChangeSendsTheEditBody()
    {
        MakerDesk m;
        QVERIFY(m.open());
        const QString editPreview = u"/api/v1/hotels/:id/bills/:bill/edit/preview"_s;
        m.desk.service.on("POST", editPreview, FakeAnswer::json(previewJson()));
        m.desk.service.on("PUT", u"/api/v1/hotels/:id/bills/:bill"_s, FakeAnswer::json(billJson()));
        BillMaker *maker = m.start({}, { .edit = Bill::fromJson(billJson()) });
        QVERIFY(maker);
        QVERIFY(m.named<QWidget>(u"how-change-a-saved-bill"_s));
        // The start makes one preview on the path for changes.
        QCOMPARE(m.desk.service.requestsTo("POST", editPreview).size(), 1);
        QTest::keyClick(m.line(u"bill-name"_s), Qt::Key_Return);
        settle();
        // A change needs a reason first. Picking "other" is not enough either: it asks for a note,
        // and no PUT goes out until both are there.
        QCOMPARE(maker->errors().value(u"reason"_s), u"Pick why the bill is changed"_s);
        pressControl(m.named<PickChip>(u"be-other"_s));
        settle();
        QTest::keyClick(m.line(u"bill-name"_s), Qt::Key_Return);
        settle();
        QCOMPARE(maker->errors().value(u"reason"_s), u"Write the reason"_s);
        // Typed with spaces around it; the body sent must hold "Kitchen count" without them.
        QVERIFY(typeInto(m.line(u"be-note"_s), u"  Kitchen count  "_s));
        QTest::keyClick(m.line(u"be-note"_s), Qt::Key_Return);
        QTRY_COMPARE(m.desk.service.requestsTo("PUT", u"/api/v1/hotels/:id/bills/:bill"_s).size(), 1);
        const QJsonObject body = m.desk.service.requestsTo("PUT", u"/api/v1/hotels/:id/bills/:bill"_s).first().json();
        QCOMPARE(body.value(u"reason"_s).toString(), u"other"_s);
        QCOMPARE(body.value(u"note"_s).toString(), u"Kitchen count"_s);
        // The booking comes along in the body although the path names just the bill.
        QCOMPARE(body.value(u"bookingId"_s).toString(), u"b1"_s);
        QTRY_VERIFY(toastTexts(m.window).contains(u"Changed bill SG/25-26/0007"_s));
    }

    void pictures_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<Language>("language");
        // Three widths, two themes and two languages give twelve rows, with names such as
        // "390-dark-bn".
        for (const int width : { 1366, 1080, 390 })
            for (const bool dark : { false, true })
                for (const Language language : { Language::En, Language::Bn })
                    QTest::addRow("%d-%s-%s", width, dark ? "dark" : "light", language == Language::Bn ? "bn" : "en")
                        << width << dark << language;
    }
    void pictures()
    {
        QFETCH(int, width);
        QFETCH(bool, dark);
        QFETCH(Language, language);
        MakerDesk m;
        QVERIFY(m.open());
        const ShotSetup setup { .width = width, .height = width < 600 ? 844 : 900, .dark = dark, .language = language };
        BillMaker *maker = m.start(setup);
        QVERIFY(maker);
        QTest::qWait(100);
        settle();
        saveShot(picture(&m.window), shotName(u"bill-maker"_s, setup));
        // Phones have two steps, and the guest's name, where Return saves the bill, is on the
        // second. Wider windows show it at once and skip this part.
        if (width < 600) {
            pressControl(m.named<QWidget>(u"bill-next"_s));
            settle();
            QCOMPARE(maker->step(), 2);
            QTest::qWait(100);
            settle();
            saveShot(picture(&m.window), shotName(u"bill-maker-step2"_s, setup));
        }
        // The same press saves on both layouts, and the last picture shows the saved bill.
        QTest::keyClick(m.line(u"bill-name"_s), Qt::Key_Return);
        QTRY_VERIFY(maker->saved());
        QTest::qWait(100);
        settle();
        saveShot(picture(&m.window), shotName(u"bill-maker-saved"_s, setup));
    }
};

TOLLORA_TEST_MAIN(TestBillMaker)
#include "tst_bill_maker.moc"
