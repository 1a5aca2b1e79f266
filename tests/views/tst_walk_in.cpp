// The walk-in panel on the fake service: one walk-in per press with the request's body, a refusal
// kept in place with the board read again, the mobile lookup that drops a slow answer for an
// earlier number, the checks in the panel, and pictures of the panel for review.

#include "access_audit.h"
#include "calendar_desk.h"
#include "core/overlay/overlay_entry.h"
#include "core/state/provider_container.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/desk/desk_bits.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/fit_scroll.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "features/frontdesk/frontdesk_data/frontdesk_state.h"
#include "features/frontdesk/walk_in/walk_in_panel.h"
#include "focused_keys.h"
#include "front_desk.h"
#include "guests_after.h"
#include "shot_rows.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QApplication>
#include <QJsonArray>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The full set, used unless a test names fewer. With the check-in right alone the rate box is
// hidden and the amount line is absent, as the rate error test shows.
const QStringList deskRights { u"frontdesk.check_in_out"_s, u"money.collect"_s, u"booking.rate_change"_s };

// The fixture's type with a rate without AC and extras, and a fair from tomorrow.
QJsonObject walkInSetup(double rate = 1500)
{
    // JSON values are copies, so the changed type has to be put back into the setup. The new array
    // holds that one type, and any others in the fixture are dropped.
    QJsonObject setup = BoardFixture::setup();
    QJsonObject type = setup.value(u"roomTypes"_s).toArray().first().toObject();
    // A rate of 0 stands for a type without a price, which the rate error test needs.
    type.insert(u"rateNight"_s, rate);
    type.insert(u"rateNightNoAc"_s, 1100);
    type.insert(u"extraAdultRate"_s, 400);
    type.insert(u"childRate"_s, 200);
    setup.insert(u"roomTypes"_s, QJsonArray { type });
    // No test here picks a payment mode, and the request expected below carries cash, the first of
    // these.
    setup.insert(u"hotel"_s, QJsonObject { { u"name"_s, u"Sagarika"_s }, { u"checkOutTime"_s, u"10:00"_s },
                                 { u"paymentModes"_s, QJsonArray { u"cash"_s, u"upi"_s } } });
    // The fair covers the nights of 6 to 8 March and tonight is the 5th, so one night costs 1500
    // and two cost 1500 + 2500 = 4000.
    setup.insert(u"seasons"_s, QJsonArray { QJsonObject { { u"id"_s, u"s1"_s }, { u"name"_s, u"Fair"_s },
        { u"firstNight"_s, u"2026-03-06"_s }, { u"lastNight"_s, u"2026-03-08"_s },
        { u"rates"_s, QJsonArray { QJsonObject { { u"roomTypeId"_s, u"t1"_s }, { u"rateNight"_s, 2500 },
            { u"rateNightNoAc"_s, 1800 } } } } } });
    return setup;
}

// Adds the walk-in's setup, its answer and short ways to the panel's fields to the shared front
// desk. A test calls openWith(), then show(), then panel(), and works the fields after that.
struct WalkInDesk : FrontDesk {
    // Holds the open panel's task, which exists once panel() has been called. The task's own
    // optional is the booking made, if there is one.
    std::optional<QCoro::Task<std::optional<Booking>>> shown;

    // Setup, answer and board are made ready first, and the desk is opened last, so what it reads
    // is already complete.
    bool openWith(const QStringList &rights = deskRights, double rate = 1500)
    {
        setup = walkInSetup(rate);
        QJsonObject made = BoardFixture::booking(u"bW"_s, 41, u"Asha Roy"_s, u"2026-03-05T10:00:00"_s,
            u"2026-03-06T10:00:00"_s, { u"r101"_s }, { u"r101"_s });
        // The answer is held back for a second of fake time, which leaves the panel busy long
        // enough for further presses to be tried against it.
        desk.service.on("POST", u"/api/v1/hotels/:id/walk-ins"_s, FakeAnswer::json(made).after(1s));
        changeRoom(u"r101"_s, { { u"walkInNights"_s, 3 } });
        return open(rights);
    }

    // Merges the fields into the room with this id: the named ones are overwritten and the others
    // stay, so two calls add up. An id that isn't on the board changes nothing.
    void changeRoom(const QString &id, const QJsonObject &fields)
    {
        QJsonArray rooms = board.value(u"rooms"_s).toArray();
        for (qsizetype i = 0; i < rooms.size(); ++i) {
            QJsonObject room = rooms.at(i).toObject();
            if (room.value(u"id"_s) != id)
                continue;
            for (auto field = fields.begin(); field != fields.end(); ++field)
                room.insert(field.key(), field.value());
            // The room, the array and the board are separate copies, so the change is written back
            // at both levels, here and after the loop.
            rooms.replace(i, room);
        }
        board.insert(u"rooms"_s, rooms);
    }

    // The room is taken from the board the container has read, so the desk must be open and the
    // room must be on it. The result is null if no panel came up, which the tests check.
    WalkInPanel *panel(const QString &roomId = u"r101"_s)
    {
        const BoardRoom room = *desk.container.read(boardProvider).value().room(roomId);
        shown.emplace(openWalkIn(desk.container, &window, room));
        settle();
        return window.findChild<WalkInPanel *>();
    }

    QLineEdit *line(const QString &key) { return named<QLineEdit>(key); }
    // Replaces the whole text, not adding to it, and lets the panel react. No key presses are
    // involved; the test that follows the window's width uses real keys instead. The line has to
    // exist.
    void type(const QString &key, const QString &text)
    {
        line(key)->setText(text);
        settle();
    }
    // The go button's label carries the amount to be taken, so tests read the total from it.
    GoButton *go() { return named<GoButton>(u"walk-in-go"_s); }
};

} // namespace

// Each test opens a desk of its own and presses go on the panel. Requests travel through the event
// loop, so they are waited for with QTRY, while delayed answers arrive when the fake clock is
// moved.
class TestWalkIn : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Follows a walk-in from typed fields to toast, with the answer held back so that repeated
    // presses meet a request still on its way.
    void sendsOneWalkInPerPressAndClosesWithTheBooking()
    {
        WalkInDesk desk;
        QVERIFY(desk.openWith());
        desk.show();
        QVERIFY(desk.panel());
        QCOMPARE(desk.go()->label(), u"Check in · ₹1,500"_s);
        // Typed the way people write it; the request must carry the ten digits 9830012345.
        desk.type(u"wi-mobile"_s, u"+91 98300 12345"_s);
        // The spaces at the ends are to be dropped and the run in the middle cut to one, giving
        // "Asha Roy" in the request.
        desk.type(u"wi-name"_s, u"  Asha   Roy "_s);
        desk.named<NumberStepper>(u"wi-nights"_s)->raiseButton()->tap();
        settle();
        // Tonight at 1500, tomorrow in the fair at 2500.
        QCOMPARE(desk.go()->label(), u"Check in · ₹4,000"_s);
        // The amount was not touched, so it follows the total as the nights change.
        QCOMPARE(desk.line(u"wi-amount"_s)->text(), u"4000"_s);
        // Two taps and a Return make three tries while the first request is unanswered.
        desk.go()->tap();
        desk.go()->tap();
        QTest::keyClick(desk.line(u"wi-name"_s), Qt::Key_Return);
        QTRY_COMPARE(desk.posts(u"walk-ins"_s), 1);
        QVERIFY(desk.go()->isBusy());
        // Releases the delayed answer.
        desk.desk.clock.advance(1s);
        QVERIFY(closeGuestsWindow(desk.window));
        QVERIFY(finishes(*desk.shown));
        // Counted again once the panel has finished, so that a second request sent late would show
        // up as well.
        QCOMPARE(desk.posts(u"walk-ins"_s), 1);
        const QJsonObject body = desk.lastPost(u"walk-ins"_s);
        // The whole body is compared, so an extra field fails too: with the rate and AC left
        // alone, neither "rate" nor "noAc" may be sent.
        QCOMPARE(body, (QJsonObject { { u"roomId"_s, u"r101"_s }, { u"nights"_s, 2 }, { u"adults"_s, 2 },
                           { u"children"_s, 0 }, { u"mobile"_s, u"9830012345"_s }, { u"name"_s, u"Asha Roy"_s },
                           { u"payment"_s, QJsonObject { { u"amount"_s, 4000 }, { u"mode"_s, u"cash"_s } } } }));
        // The outer optional says whether the task has a result, the inner one whether that result
        // is a booking.
        const std::optional<std::optional<Booking>> made = valueOf(*desk.shown);
        QVERIFY(made && *made);
        QCOMPARE((*made)->id, u"bW"_s);
        QVERIFY(toastTexts(desk.window).contains(u"Checked in Asha Roy to 101"_s));
    }

    void aChangedRateWithoutAcIsSentAndClearedAmountSendsNoPayment()
    {
        WalkInDesk desk;
        QVERIFY(desk.openWith());
        desk.show();
        QVERIFY(desk.panel());
        auto *ac = desk.named<ChoiceRow>(u"wi-ac"_s);
        // The second choice is the room without AC, which brings in that rate, 1100, in place of
        // 1500.
        ac->pieceAt(1)->tap();
        settle();
        QCOMPARE(desk.line(u"wi-rate"_s)->text(), u"1100"_s);
        desk.type(u"wi-rate"_s, u"1000"_s);
        // An emptied amount means nothing is paid now: the payment must be missing from the
        // request, not sent as zero.
        desk.type(u"wi-amount"_s, QString());
        desk.type(u"wi-mobile"_s, u"9830012345"_s);
        desk.type(u"wi-name"_s, u"Asha"_s);
        // The note names the listed rate without AC, 1100, which the typed 1000 departs from.
        QVERIFY(shownTexts(&desk.window).contains(u"Changed from ₹1,100"_s));
        desk.go()->tap();
        QTRY_COMPARE(desk.posts(u"walk-ins"_s), 1);
        const QJsonObject body = desk.lastPost(u"walk-ins"_s);
        QCOMPARE(body.value(u"noAc"_s), QJsonValue(true));
        QCOMPARE(body.value(u"rate"_s), QJsonValue(1000));
        QVERIFY(!body.contains(u"payment"_s));
    }

    void checksStopTheWalkInWithTheirMessages()
    {
        WalkInDesk desk;
        QVERIFY(desk.openWith());
        desk.show();
        WalkInPanel *panel = desk.panel();
        // Three faults at once: five digits for a mobile, 9000 against a due of 1500, and no name.
        // One press must report them together, not stop at the first.
        desk.type(u"wi-mobile"_s, u"12345"_s);
        desk.type(u"wi-amount"_s, u"9000"_s);
        desk.go()->tap();
        settle();
        QCOMPARE(panel->errors().value(u"mobile"_s), u"A mobile number has 10 digits, like 98765 43210"_s);
        QCOMPARE(panel->errors().value(u"name"_s), u"Enter a name"_s);
        QCOMPARE(panel->errors().value(u"amount"_s), u"More than the due (₹1,500)"_s);
        // The checks run before anything is sent, so the service must not have heard of this
        // walk-in.
        QCOMPARE(desk.posts(u"walk-ins"_s), 0);
        // Editing a field clears its own message only.
        desk.type(u"wi-name"_s, u"Asha"_s);
        QVERIFY(!panel->errors().contains(u"name"_s));
        QVERIFY(panel->errors().contains(u"mobile"_s));
    }

    void aRateErrorShowsWithoutARateBox()
    {
        WalkInDesk desk;
        // Rate 0 makes the rate wrong, and without the right to change rates the user has no box
        // to correct it in.
        QVERIFY(desk.openWith({ u"frontdesk.check_in_out"_s }, 0));
        desk.show();
        WalkInPanel *panel = desk.panel();
        // The rate line exists but is hidden, unlike the amount line, which is not there at all.
        QVERIFY(!desk.line(u"wi-rate"_s)->isVisible());
        desk.type(u"wi-mobile"_s, u"9830012345"_s);
        desk.type(u"wi-name"_s, u"Asha"_s);
        desk.go()->tap();
        settle();
        QCOMPARE(panel->errors().value(u"rate"_s), u"Enter the amount"_s);
        // The visible labels are searched as well, because errors() could hold a message that has
        // no place to appear without the box.
        QVERIFY(shownLabels(desk.window).contains(u"Enter the amount"_s));
        QVERIFY(!desk.line(u"wi-amount"_s));
    }

    void aRefusalStaysInThePanelAndTheBoardIsReadAgain()
    {
        WalkInDesk desk;
        QVERIFY(desk.openWith());
        // Takes the place of the booking answer that openWith() set for the same address, so it
        // has to come after that call.
        desk.desk.service.on("POST", u"/api/v1/hotels/:id/walk-ins"_s,
            FakeAnswer::problem(409, u"Taken"_s, u"Room 101 is no longer free"_s, u"room_taken"_s));
        desk.show();
        WalkInPanel *panel = desk.panel();
        desk.type(u"wi-mobile"_s, u"9830012345"_s);
        desk.type(u"wi-name"_s, u"Asha"_s);
        // Counted before the press, so that the reads made while opening are not taken for the one
        // that follows the refusal.
        const int boardReads = desk.reads(u"board"_s);
        desk.go()->tap();
        QTRY_VERIFY(panel->errors().contains(u"form"_s));
        QCOMPARE(panel->errors().value(u"form"_s), u"Room 101 is no longer free"_s);
        QTRY_VERIFY(desk.reads(u"board"_s) > boardReads);
        // The board read again redraws the panel: the refusal must still stand once it has.
        QTRY_VERIFY(desk.named<ToneNote>(u"wi-form-error"_s) && desk.named<ToneNote>(u"wi-form-error"_s)->isVisible());
        // A refusal must not cost the user what was typed, and the button must be ready for
        // another try.
        QCOMPARE(desk.line(u"wi-name"_s)->text(), u"Asha"_s);
        QVERIFY(!desk.go()->isBusy());
        // The task is still waiting, which means the panel has not closed.
        QVERIFY(!desk.shown->isReady());
    }

    void aSlowLookupForAnEarlierNumberIsDropped()
    {
        WalkInDesk desk;
        QVERIFY(desk.openWith());
        // The first number answers after two seconds and any other at once, so the answers come
        // back in the opposite order to the questions.
        desk.desk.service.on("GET", u"/api/v1/hotels/:id/bookings/lookup"_s, [](const FakeRequest &request) {
            const bool first = request.queryValue(u"mobile"_s) == u"9830011111"_s;
            const QJsonObject found { { u"name"_s, first ? u"Old Name"_s : u"Rina Das"_s },
                { u"number"_s, first ? 7 : 12 }, { u"checkInDate"_s, u"2026-01-10"_s } };
            return first ? FakeAnswer::json(found).after(2s) : FakeAnswer::json(found);
        });
        desk.show();
        QVERIFY(desk.panel());
        // Nine digits: not a whole number yet, so no lookup follows however long the pause.
        desk.type(u"wi-mobile"_s, u"98300 1111"_s);
        desk.desk.clock.advance(400ms);
        QCOMPARE(desk.reads(u"bookings/lookup"_s), 0);
        desk.type(u"wi-mobile"_s, u"98300 11111"_s);
        // The lookup waits for a pause in typing; 300 ms is enough to bring it on.
        desk.desk.clock.advance(300ms);
        QTRY_COMPARE(desk.reads(u"bookings/lookup"_s), 1);
        // The number changes while the answer for the first one is still two seconds away.
        desk.type(u"wi-mobile"_s, u"98300 22222"_s);
        desk.desk.clock.advance(300ms);
        QTRY_COMPARE(desk.line(u"wi-name"_s)->text(), u"Rina Das"_s);
        QTRY_VERIFY(shownLabels(desk.window).contains(u"Filled in from booking 12, 10 Jan"_s));
        // Now the old answer falls due. It would put "Old Name" in the line if it were not
        // dropped.
        desk.desk.clock.advance(2s);
        QTRY_COMPARE(desk.reads(u"bookings/lookup"_s), 2);
        settle();
        // Extra turns of the event loop give a late answer its chance to do harm before the name
        // is checked.
        settle();
        QCOMPARE(desk.line(u"wi-name"_s)->text(), u"Rina Das"_s);
        // A typed name is never replaced.
        desk.type(u"wi-name"_s, u"Rina"_s);
        // Once the name has been edited it no longer comes from the booking, so the note about its
        // source has to go.
        QVERIFY(!shownLabels(desk.window).contains(u"Filled in from booking 12, 10 Jan"_s));
    }

    // Narrowed below 600 px the window becomes the bottom sheet, widened it is a window again:
    // what is typed, the focus, the caret and the selection stay, and the keys go on landing.
    void followsTheWindowWidthKeepingWhatIsTyped()
    {
        // One desk is resized while the panel is open. The line edit is fetched once and compared
        // by address, so it must be the same widget throughout, not a new one with the text copied
        // in.
        WalkInDesk desk;
        QVERIFY(desk.openWith());
        desk.show();
        QVERIFY(desk.panel());
        QLineEdit *name = desk.line(u"wi-name"_s);
        QVERIFY(typeInto(name, u"Asha Roy"_s));
        // "Asha Roy" has eight letters: Shift and Left take the caret from 8 to 7 and leave the
        // "y" selected.
        QVERIFY(pressOnFocus(Qt::Key_Left, Qt::ShiftModifier));
        // The overlay is looked up on each call, since a change of width may build a new one.
        const auto placement = [&desk] { return desk.window.findChild<OverlayEntry *>()->placement(); };
        const auto keyHintShown = [&desk] {
            const auto *hint = desk.named<DeskFoot>(u"desk-foot"_s)->findChild<QWidget *>(u"key-hint"_s);
            return hint && hint->isVisible();
        };
        const auto held = [&] {
            return QApplication::focusWidget() == name && name->text() == u"Asha Roy"_s
                && name->selectedText() == u"y"_s && name->cursorPosition() == 7;
        };
        QCOMPARE(placement(), OverlayPlacement::Window);
        QVERIFY(keyHintShown());
        // 600 is the narrowest window and 599 the widest sheet. The first pass leaves the panel a
        // window, the second turns it into a sheet and the third turns it back.
        for (const int width : { 600, 599, 600 }) {
            desk.window.resize(width, desk.window.height());
            settle();
            const bool sheet = width < 600;
            QCOMPARE(placement(), sheet ? OverlayPlacement::Sheet : OverlayPlacement::Window);
            QCOMPARE(keyHintShown(), !sheet);
            // The body scrolls on a sheet only.
            const auto *frame = desk.named<DeskFrame>(u"desk-frame"_s);
            // Direct children alone are searched, so a scroll area deeper in the body does not
            // count.
            QCOMPARE(bool(frame->findChild<FitScroll *>(QString(), Qt::FindDirectChildrenOnly)), sheet);
            QVERIFY(held());
        }
        // The typed letter replaces the selected "y", which shows that focus and selection still
        // work and do not merely read back right.
        QVERIFY(typeOnFocus(u"a"_s));
        QCOMPARE(name->text(), u"Asha Roa"_s);
        // The sheet built anew is met by Tab and screen readers as one opened narrow.
        desk.window.resize(599, desk.window.height());
        settle();
        QWidget *card = desk.window.findChild<OverlayEntry *>()->card();
        // Both lists are joined so that a failure prints the faults of both kinds together.
        const QStringList faults = accessFaults(card) + readingOrderFaults(card);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n"_s)));
    }

    // One width on each side of the 600 px limit, so both the sheet and the window are pictured.
    void pictures_data() { addShotRows({ 390, 1280 }); }
    void pictures()
    {
        WalkInDesk desk;
        // Set before opening, so the board already has it when first read. openWith() then adds
        // its own field to the same room and leaves this one in place.
        desk.changeRoom(u"r101"_s, { { u"cleanSince"_s, u"2026-03-05T08:10:00"_s } });
        QVERIFY(desk.openWith());
        const ShotSetup shot = shotRow();
        desk.show(shot);
        QVERIFY(desk.panel());
        desk.named<NumberStepper>(u"wi-nights"_s)->raiseButton()->tap();
        // Goes from the default two adults to three, so the picture shows a stay with an extra
        // adult.
        desk.named<NumberStepper>(u"wi-adults"_s)->raiseButton()->tap();
        desk.type(u"wi-mobile"_s, u"98300 12345"_s);
        desk.type(u"wi-name"_s, u"Asha Roy"_s);
        settle();
        QVERIFY(!saveShot(picture(&desk.window), shotName(u"walk-in"_s, shot)).isEmpty());
    }
};

TOLLORA_TEST_MAIN(TestWalkIn)
#include "tst_walk_in.moc"
