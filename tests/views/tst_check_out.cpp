// The check-out panel on the fake service: the due taken in the same step and posted once per
// press, the amount's checks, a check-out leaving money due, the last room that cannot be
// unpicked, a refusal kept in the panel with the board read again, and pictures for review.

#include "calendar_desk.h"
#include "core/live/live_tick.h"
#include "core/state/provider_container.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/desk/desk_bits.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/small_controls.h"
#include "features/frontdesk/check_out/check_out_panel.h"
#include "features/frontdesk/frontdesk_data/frontdesk_state.h"
#include "front_desk.h"
#include "shot_rows.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QJsonArray>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The usual rights of these tests. The second one decides whether the panel offers an amount at
// all.
const QStringList checkOutRights { u"frontdesk.check_in_out"_s, u"money.collect"_s };

// The desk with a check-out panel on top. `shown` belongs to the derived struct, so it is
// destroyed before the window and the container in the base that its task was started with.
struct CheckOutDesk : FrontDesk {
    std::optional<QCoro::Task<std::optional<Booking>>> shown;

    // With `modes` false no payment modes are put into the setup, which leaves the panel with
    // nothing to pick. The answer is registered here with a wait of 1 s on the fake clock, so a
    // check-out stays in flight until a test advances it. A test that wants another answer sets it
    // after this call.
    bool openWith(const QStringList &rights = checkOutRights, bool modes = true)
    {
        if (modes)
            setup.insert(u"hotel"_s, QJsonObject { { u"name"_s, u"Sagarika"_s },
                                         { u"paymentModes"_s, QJsonArray { u"cash"_s, u"upi"_s } } });
        QJsonObject left = BoardFixture::booking(u"bS"_s, 21, u"Asha Roy"_s, u"2026-03-03T14:00:00"_s,
            u"2026-03-05T10:00:00"_s, { u"r103"_s });
        desk.service.on("POST", u"/api/v1/hotels/:id/bookings/:b/check-out"_s, FakeAnswer::json(left).after(1s));
        return open(rights);
    }

    // Opens a new panel on each call and replaces the task of the one before, so a test calls it
    // once and keeps the pointer. The board must already be loaded with booking bS on it, because
    // the lookup is used without a check.
    CheckOutPanel *panel()
    {
        const Booking booking = *desk.container.read(boardProvider).value().booking(u"bS"_s);
        shown.emplace(openCheckOut(desk.container, &window, booking));
        settle();
        settle();
        return window.findChild<CheckOutPanel *>();
    }

    QLineEdit *amount() { return named<QLineEdit>(u"co-amount"_s); }
    GoButton *go() { return named<GoButton>(u"check-out-go"_s); }
};

} // namespace

class TestCheckOut : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void takesTheDueOncePerPress()
    {
        CheckOutDesk desk;
        QVERIFY(desk.openWith());
        desk.show();
        QVERIFY(desk.panel());
        // Two of four nights used: 3,000 less the 1,000 paid.
        QCOMPARE(desk.amount()->text(), u"2000"_s);
        QCOMPARE(desk.go()->label(), u"Check out 1 room"_s);
        QVERIFY(desk.named<ToneNote>(u"co-timing"_s)->text().startsWith(u"The stay becomes 2 nights: total ₹3,000"_s));
        // Two taps and Return arrive while the first request still waits for its answer, as the
        // clock has not moved yet.
        desk.go()->tap();
        desk.go()->tap();
        QTest::keyClick(desk.amount(), Qt::Key_Return);
        QTRY_COMPARE(desk.posts(u"bookings/bS/check-out"_s), 1);
        desk.desk.clock.advance(1s);
        QVERIFY(finishes(*desk.shown));
        // Counted again after the panel has finished, so a second post sent late would show up
        // too.
        QCOMPARE(desk.posts(u"bookings/bS/check-out"_s), 1);
        QCOMPARE(desk.lastPost(u"bookings/bS/check-out"_s),
            (QJsonObject { { u"roomIds"_s, QJsonArray { u"r103"_s } },
                { u"payment"_s, QJsonObject { { u"amount"_s, 2000 }, { u"mode"_s, u"cash"_s } } } }));
        QVERIFY(toastTexts(desk.window).contains(u"Checked out 103 of booking 21"_s));
    }

    void anAmountAboveTheDueOrWithoutAModeIsRefused()
    {
        CheckOutDesk desk;
        QVERIFY(desk.openWith());
        desk.show();
        CheckOutPanel *panel = desk.panel();
        // One rupee above the due of 2,000 is refused in the panel and nothing is posted. Exactly
        // 2,000 is the highest amount that passes, and changing the text clears the old message.
        desk.amount()->setText(u"2001"_s);
        settle();
        desk.go()->tap();
        settle();
        QCOMPARE(panel->error(), u"More than the due (₹2,000)"_s);
        QCOMPARE(desk.posts(u"bookings/bS/check-out"_s), 0);
        desk.amount()->setText(u"2000"_s);
        settle();
        QVERIFY(panel->error().isEmpty());
        desk.go()->tap();
        QTRY_COMPARE(desk.posts(u"bookings/bS/check-out"_s), 1);
    }

    void aHotelWithoutModesCannotTakeMoney()
    {
        CheckOutDesk desk;
        QVERIFY(desk.openWith(checkOutRights, false));
        desk.show();
        CheckOutPanel *panel = desk.panel();
        // The field still holds the 2,000 it was filled with, and money needs a mode, so the press
        // stops here.
        desk.go()->tap();
        settle();
        QCOMPARE(panel->error(), u"Pick how they paid"_s);
        // Emptying the amount is the way past the missing mode: the whole due stays on the
        // booking, the button and the note say so, and the body goes out without a payment.
        desk.amount()->setText(QString());
        settle();
        QCOMPARE(desk.go()->label(), u"Check out with ₹2,000 due"_s);
        QVERIFY(desk.named<ToneNote>(u"co-due-stays"_s));
        QCOMPARE(desk.named<ToneNote>(u"co-due-stays"_s)->text(), u"₹2,000 stays due on booking 21."_s);
        desk.go()->tap();
        QTRY_COMPARE(desk.posts(u"bookings/bS/check-out"_s), 1);
        QVERIFY(!desk.lastPost(u"bookings/bS/check-out"_s).contains(u"payment"_s));
    }

    void theLastRoomStaysPickedAndTheAmountFollowsTheDue()
    {
        CheckOutDesk desk;
        QVERIFY(desk.openWith());
        desk.show();
        CheckOutPanel *panel = desk.panel();
        // 500 is typed first so that the last check can tell a refilled amount from an untouched
        // one. The tap leaves 103 picked, as it is the only room, yet it puts the amount back to
        // the full due of 2,000.
        desk.amount()->setText(u"500"_s);
        settle();
        desk.named<PickChip>(u"co-103"_s)->tap();
        settle();
        QVERIFY(panel->picked().contains(u"r103"_s));
        QCOMPARE(desk.amount()->text(), u"2000"_s);
    }

    // Without the right to collect money there is no amount field, so the button names the whole
    // due as left open.
    void withoutTheRightNoMoneyIsTaken()
    {
        CheckOutDesk desk;
        QVERIFY(desk.openWith({ u"frontdesk.check_in_out"_s }));
        desk.show();
        QVERIFY(desk.panel());
        QVERIFY(!desk.amount());
        QCOMPARE(desk.go()->label(), u"Check out with ₹2,000 due"_s);
    }

    void aRefusalStaysInThePanelAndTheBoardIsReadAgain()
    {
        CheckOutDesk desk;
        QVERIFY(desk.openWith());
        // Has to follow openWith(), which registers its own answer for the same path.
        desk.desk.service.on("POST", u"/api/v1/hotels/:id/bookings/:b/check-out"_s,
            FakeAnswer::problem(409, u"Gone"_s, u"Room 103 was checked out at another desk"_s, u"gone"_s));
        desk.show();
        CheckOutPanel *panel = desk.panel();
        const int boardReads = desk.reads(u"board"_s);
        desk.go()->tap();
        QTRY_COMPARE(panel->error(), u"Room 103 was checked out at another desk"_s);
        QTRY_VERIFY(desk.reads(u"board"_s) > boardReads);
        QCOMPARE(desk.amount()->text(), u"2000"_s);
        // The panel has not closed, and the amount is still there for another press.
        QVERIFY(!desk.shown->isReady());
    }

    void aCheckOutAtAnotherDeskLeavesNothingToTake()
    {
        CheckOutDesk desk;
        QVERIFY(desk.openWith());
        desk.show();
        CheckOutPanel *panel = desk.panel();
        QVERIFY(panel);
        QCOMPARE(desk.amount()->text(), u"2000"_s);
        // Another desk checks the guest out: the board lets the booking go and the notice comes.
        QJsonArray onBoard;
        // The list is built again without bS and put back into the board, since toArray() gives a
        // copy.
        for (const QJsonValue &booking : desk.board.value(u"bookings"_s).toArray())
            if (booking.toObject().value(u"id"_s) != u"bS"_s)
                onBoard.append(booking);
        desk.board.insert(u"bookings"_s, onBoard);
        // The booking can still be read by its own id after it has left the board, which is how
        // the panel can learn what became of it.
        desk.desk.service.on("GET", u"/api/v1/hotels/:id/bookings/bS"_s,
            FakeAnswer::json(BoardFixture::booking(u"bS"_s, 21, u"Asha Roy"_s, u"2026-03-03T14:00:00"_s,
                u"2026-03-05T10:00:00"_s, { u"r103"_s })));
        // Comes after both changes, because a board read set off by the notice would otherwise
        // still find the booking there.
        desk.desk.container.notifier(liveTickProvider).bump();
        QTRY_VERIFY(desk.named<InfoNote>(u"co-left"_s));
        // The field may be gone or just hidden, and either will do. The button must also have no
        // press left, so nothing can be posted for a guest who is already out.
        QVERIFY(!desk.amount() || !desk.amount()->isVisibleTo(&desk.window));
        QVERIFY(!desk.go()->hasOnPressed());
        QVERIFY(panel->picked().isEmpty());
        QCOMPARE(desk.posts(u"bookings/bS/check-out"_s), 0);
    }

    void pictures_data() { addShotRows({ 390, 1280 }); }
    void pictures()
    {
        CheckOutDesk desk;
        QVERIFY(desk.openWith());
        const ShotSetup shot = shotRow();
        desk.show(shot);
        QVERIFY(desk.panel());
        // 1,500 of the 2,000 due, so the picture shows a payment that leaves 500 open.
        desk.amount()->setText(u"1500"_s);
        settle();
        QVERIFY(!saveShot(picture(&desk.window), shotName(u"check-out"_s, shot)).isEmpty());
    }
};

TOLLORA_TEST_MAIN(TestCheckOut)
#include "tst_check_out.moc"
