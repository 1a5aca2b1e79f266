// The move-room panel on the fake service: the plan tells which rooms can take the guest, the
// refusals come in order and post nothing, a move is posted once per press with its body and
// closes with the booking, a failure stays in the panel, and pictures of the panel for review.

#include "core/state/provider_container.h"
#include "core/widgets/desk/desk_bits.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "features/frontdesk/frontdesk_data/frontdesk_state.h"
#include "features/frontdesk/move_room/move_room_panel.h"
#include "front_desk.h"
#include "shot_rows.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QJsonArray>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The first right allows the move itself; with the second, the panel also offers to put the old
// room under repair.
const QStringList moveRights { u"frontdesk.room_change"_s, u"setup.rooms_rates"_s };

// The desk with a booking in room 103, a move that succeeds, and the running panel.
struct MoveDesk : FrontDesk {
    // The panel's task, empty until panel() starts it. It stays here so that a test can ask
    // whether the panel has closed and with which booking.
    std::optional<QCoro::Task<std::optional<Booking>>> shown;

    // Sets the answers before the desk opens. The move takes a second of fake time, which leaves a
    // gap where a second press can fall, and its answer has the booking in room 101.
    bool openWith(const QStringList &rights = moveRights)
    {
        QJsonObject moved = BoardFixture::booking(u"bS"_s, 21, u"Asha Roy"_s, u"2026-03-03T14:00:00"_s,
            u"2026-03-07T11:00:00"_s, { u"r101"_s }, { u"r101"_s });
        desk.service.on("POST", u"/api/v1/hotels/:id/bookings/:b/move"_s, FakeAnswer::json(moved).after(1s));
        desk.service.on("GET", u"/api/v1/hotels/:id/bookings/:b/room-holders"_s,
            FakeAnswer::json(QJsonArray { QJsonObject { { u"roomId"_s, u"r202"_s }, { u"bookingId"_s, u"bN"_s },
                { u"name"_s, u"Amit Pal"_s }, { u"number"_s, 32 } } }));
        return open(rights);
    }

    // Opens the panel for the booking in room 103 and waits for the tile of room 101, so that the
    // plan is there to tap. Needs openWith() first: the booking is taken from the board already
    // read.
    MoveRoomPanel *panel()
    {
        const Booking booking = *desk.container.read(boardProvider).value().booking(u"bS"_s);
        shown.emplace(openMoveRoom(desk.container, &window, booking, u"r103"_s));
        QTest::qWaitFor([this] { return named<QWidget>(u"mv-101"_s) != nullptr; });
        settle();
        return window.findChild<MoveRoomPanel *>();
    }

    void tap(const QString &key)
    {
        named<PaintedControl>(key)->tap();
        settle();
    }
    GoButton *go() { return named<GoButton>(u"move-go"_s); }
};

} // namespace

class TestMoveRoom : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void onlyFreeRoomsCanBePicked()
    {
        MoveDesk desk;
        QVERIFY(desk.openWith());
        desk.show();
        QVERIFY(desk.panel());
        // Room 103 is refused like the others: it is the one the guest is leaving.
        for (const QString &number : { u"103"_s, u"104"_s, u"201"_s, u"202"_s, u"203"_s })
            QVERIFY2(!desk.named<PaintedControl>(u"mv-"_s + number)->hasTap(), qPrintable(number));
        QVERIFY(desk.named<PaintedControl>(u"mv-101"_s)->hasTap());
        QCOMPARE(desk.named<PaintedControl>(u"mv-101"_s)->accessibleName(), u"Room 101"_s);
        desk.tap(u"mv-101"_s);
        QCOMPARE(desk.go()->label(), u"Move to 101"_s);
        QVERIFY(desk.named<PaintedControl>(u"mv-101"_s)->isSelected());
        // A second tap on the picked room lets it go, and the button asks for a room again.
        desk.tap(u"mv-101"_s);
        QCOMPARE(desk.go()->label(), u"Pick the new room"_s);
    }

    void refusalsComeInOrderAndPostNothing()
    {
        MoveDesk desk;
        QVERIFY(desk.openWith());
        desk.show();
        MoveRoomPanel *panel = desk.panel();
        // Each press supplies only what the last refusal asked for, so the three messages show the
        // order of the checks: room, reason, note.
        desk.go()->tap();
        settle();
        QCOMPARE(panel->error(), u"Pick the new room"_s);
        desk.tap(u"mv-101"_s);
        desk.go()->tap();
        settle();
        QCOMPARE(panel->error(), u"Pick why they are moving"_s);
        desk.tap(u"mv-why-other"_s);
        // Spaces alone do not count as a reason.
        desk.named<QLineEdit>(u"mv-note"_s)->setText(u"   "_s);
        desk.go()->tap();
        settle();
        QCOMPARE(panel->error(), u"Write the reason"_s);
        QCOMPARE(desk.posts(u"bookings/bS/move"_s), 0);
    }

    void movesOncePerPressAndPutsTheOldRoomUnderRepair()
    {
        MoveDesk desk;
        QVERIFY(desk.openWith());
        desk.show();
        QVERIFY(desk.panel());
        desk.tap(u"mv-101"_s);
        // Picks "other" to type the note and then changes to "broken": the note is kept and sent
        // with the new reason.
        desk.tap(u"mv-why-other"_s);
        desk.named<QLineEdit>(u"mv-note"_s)->setText(u" Noisy "_s);
        desk.tap(u"mv-why-broken"_s);
        desk.tap(u"mv-repair"_s);
        QVERIFY(desk.named<ToggleSwitch>(u"mv-repair"_s)->isOn());
        // Counted before the move, so that only a read caused by it can raise the number.
        const int setupReads = desk.reads(u"setup"_s);
        desk.go()->tap();
        // The second press falls while the first is still unanswered and must not post again.
        desk.go()->tap();
        QTRY_COMPARE(desk.posts(u"bookings/bS/move"_s), 1);
        // Releases the delayed answer; only then can the panel close. The count is checked again
        // afterwards, in case the second press had merely been put off.
        desk.desk.clock.advance(1s);
        QVERIFY(finishes(*desk.shown));
        QCOMPARE(desk.posts(u"bookings/bS/move"_s), 1);
        // The note goes out without the spaces typed around it.
        QCOMPARE(desk.lastPost(u"bookings/bS/move"_s),
            (QJsonObject { { u"fromRoomId"_s, u"r103"_s }, { u"toRoomId"_s, u"r101"_s }, { u"reason"_s, u"broken"_s },
                { u"note"_s, u"Noisy"_s }, { u"repair"_s, true } }));
        QVERIFY(toastTexts(desk.window).contains(u"Moved Booking 21 from 103 to 101"_s));
        // The repair changes the room itself, so the setup is read again and not only the booking.
        QTRY_VERIFY(desk.reads(u"setup"_s) > setupReads);
        const std::optional<std::optional<Booking>> moved = valueOf(*desk.shown);
        // The task has ended and it gave a booking.
        QVERIFY(moved && *moved);
    }

    void anotherReasonTurnsTheRepairOffAndNoRightShowsNoSwitch()
    {
        MoveDesk desk;
        QVERIFY(desk.openWith({ u"frontdesk.room_change"_s }));
        desk.show();
        QVERIFY(desk.panel());
        desk.tap(u"mv-why-broken"_s);
        // Even the reason that normally offers the repair brings no switch without the setup
        // right.
        QVERIFY(!desk.named<ToggleSwitch>(u"mv-repair"_s));
        desk.tap(u"mv-101"_s);
        desk.go()->tap();
        QTRY_COMPARE(desk.posts(u"bookings/bS/move"_s), 1);
        // The field is sent as false and not left out; a missing one would not compare equal.
        QCOMPARE(desk.lastPost(u"bookings/bS/move"_s).value(u"repair"_s), QJsonValue(false));
    }

    void aFailureStaysInThePanelAndTheBoardIsReadAgain()
    {
        MoveDesk desk;
        QVERIFY(desk.openWith());
        // Set after openWith(), because it takes the place of the successful answer given there.
        desk.desk.service.on("POST", u"/api/v1/hotels/:id/bookings/:b/move"_s,
            FakeAnswer::problem(409, u"Taken"_s, u"Room 101 was just taken"_s, u"room_taken"_s));
        desk.show();
        MoveRoomPanel *panel = desk.panel();
        desk.tap(u"mv-101"_s);
        desk.tap(u"mv-why-asked"_s);
        const int boardReads = desk.reads(u"board"_s);
        desk.go()->tap();
        // The service's own words are shown, as they name the room that was lost.
        QTRY_COMPARE(panel->error(), u"Room 101 was just taken"_s);
        // The refusal means the board on show is out of date, so it is read again.
        QTRY_VERIFY(desk.reads(u"board"_s) > boardReads);
        QVERIFY(!desk.go()->isBusy());
        // The task has not ended: the panel stays open and its button is free for another choice.
        QVERIFY(!desk.shown->isReady());
    }

    void pictures_data() { addShotRows({ 390, 1280 }); }
    void pictures()
    {
        MoveDesk desk;
        QVERIFY(desk.openWith());
        const ShotSetup shot = shotRow();
        desk.show(shot);
        QVERIFY(desk.panel());
        desk.tap(u"mv-101"_s);
        // With this reason and both rights the repair switch is in the picture too.
        desk.tap(u"mv-why-broken"_s);
        QVERIFY(!saveShot(picture(&desk.window), shotName(u"move-room"_s, shot)).isEmpty());
    }
};

TOLLORA_TEST_MAIN(TestMoveRoom)
#include "tst_move_room.moc"
