// The check-in panel in the whole program on the fake service: two rooms with money taken send
// the check-in once with its whole body, toast and close with the booking; a refusal returns a
// phone to the rooms step with the service's words, every pick kept and the board read again;
// Fill, taps and the without-AC chips change the picks; and pictures of both window layouts and
// both phone steps for review.

#include "check_in_scene.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/form/small_controls.h"
#include "features/frontdesk/check_in/check_in_panel.h"
#include "features/frontdesk/check_in/check_in_parts.h"
#include "features/frontdesk/desk_panels/pick_floors.h"
#include "features/setup/setup_data/setup_state.h"
#include "focused_keys.h"
#include "guests_after.h"
#include "shell_desk.h"
#include "shot_rows.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QAccessible>
#include <QLineEdit>
#include <QScrollArea>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Starts from the owner's hotel and adds the three rights to whatever list it already has, so the
// desk may check in, take money and mark rooms clean.
QJsonObject frontDeskHotel()
{
    QJsonObject hotel = ownerHotel(u"h1"_s, u"Sagarika"_s);
    QJsonArray rights = hotel.value(u"permissions"_s).toArray();
    for (const QString &key : { u"frontdesk.check_in_out"_s, u"money.collect"_s, u"rooms.clean"_s })
        rights.append(key);
    // toArray() gave a copy, so the longer list has to be put back or the hotel would keep its old
    // rights.
    hotel.insert(u"permissions"_s, rights);
    return hotel;
}

// One Deluxe with AC and one without, 101 and 102 given; 201 still to clean; 202 held.
QJsonObject arriving()
{
    return CheckInScene::booking({ { u"dlx"_s, 1 }, { u"dlx"_s, 1, true }, { u"std"_s, 1 } }, { u"r101"_s, u"r102"_s });
}

// The program, the booking and the running panel for one test. The board answer reads `booking`
// afresh on each request, so a test that changes it changes what the next board read shows.
// `opening` is declared last and so is destroyed first, while the container and the window it was
// started with still exist. An answer to the check-in can be set before open(), since open()
// registers none for that path.
struct CheckInDesk {
    ShellDesk shell;
    QJsonObject booking = arriving();
    std::optional<QCoro::Task<std::optional<Booking>>> opening;

    bool open(const ShotSetup &setup)
    {
        shell.hotels = { frontDeskHotel() };
        if (!shell.open())
            return false;
        FakeService &service = shell.desk.service;
        service.on("GET", u"/api/v1/hotels/:id/setup"_s, FakeAnswer::json(CheckInScene::setup()));
        // The board's own time follows the fake clock: 30 s after this point it reports
        // CheckInScene::at plus 30 s. Without this the clock and the board would drift apart in
        // tests that advance it.
        const qint64 startMs = shell.desk.clock.nowMs();
        service.on("GET", u"/api/v1/hotels/:id/board"_s, [this, startMs](const FakeRequest &) {
            // 201 is the one room marked here as still to clean, and the test's booking is the
            // only one on the board.
            QJsonObject board = CheckInScene::board({ { u"r201"_s, {}, {}, true } }, { booking });
            board.insert(u"now"_s, CheckInScene::at.addMSecs(shell.desk.clock.nowMs() - startMs).toString(Qt::ISODate));
            return FakeAnswer::json(board);
        });
        // Booking 40 holds 202, which is why that tile later reads "Booking 40" and takes no tap.
        service.on("GET", u"/api/v1/hotels/:id/bookings/:bookingId/room-holders"_s,
            FakeAnswer::json(QJsonArray { QJsonObject {
                { u"roomId"_s, u"r202"_s }, { u"bookingId"_s, u"bX"_s }, { u"name"_s, u"Dipa Roy"_s }, { u"number"_s, 40 } } }));
        // The shell opened before the setup answer above was registered, so the setup has to be
        // read again to get the rooms of this scene.
        shell.desk.container.refresh(setupProvider);
        shell.show(setup);
        // The task stays in the struct for the whole test: it is ready once the panel has closed
        // with a result and unfinished while the panel is open.
        opening.emplace(openCheckIn(shell.desk.container, shell.app.get(), Booking::fromJson(booking)));
        settle();
        const bool loaded = QTest::qWaitFor([this] { return panel() && panel()->isLoaded(); });
        // On a failed load, the list of requests shows how far the panel got before the wait ran
        // out.
        if (!loaded) {
            qWarning() << "panel" << bool(panel()) << opening->isReady();
            for (const FakeRequest &r : shell.desk.service.log())
                qWarning() << r.method << r.path;
        }
        return loaded;
    }
    void answerCheckIn(const FakeAnswer &answer) { shell.desk.service.on("POST", u"/api/v1/hotels/:id/bookings/:bookingId/check-in"_s, answer); }
    QList<FakeRequest> checkIns()
    {
        return shell.desk.service.requestsTo("POST", u"/api/v1/hotels/:id/bookings/:bookingId/check-in"_s);
    }
    // The log only grows, so a test takes this count before an action and checks that it is higher
    // afterwards.
    int reads(const QString &path) { return int(shell.desk.service.requestsTo("GET", path).size()); }
    CheckInPanel *panel() { return shell.app->findChild<CheckInPanel *>(); }
    template <typename T> T *find(const QString &key) { return shell.app->findChild<T *>(key); }
    PickFloors *floors() { return shell.app->findChild<PickFloors *>(); }
    GoButton *go(const QString &key) { return find<GoButton>(key); }
    bool typeAmount(const QString &text) { return appendInto(find<QLineEdit>(u"ci-amount"_s), text); }
};

// Works on its own copy of the booking and adds a stay for each of the two given rooms. The room
// number is the id without its first letter: "r101" gives "101". The Standard room gets no stay,
// so that part of the booking remains open.
QJsonObject checkedIn(QJsonObject booking)
{
    QJsonArray stays;
    for (const QString &room : { u"r101"_s, u"r102"_s })
        stays.append(QJsonObject { { u"id"_s, u"s-"_s + room }, { u"roomId"_s, room }, { u"number"_s, room.mid(1) },
            { u"roomTypeId"_s, u"dlx"_s }, { u"in"_s, u"2026-03-05T10:00:00"_s }, { u"inBy"_s, u"Owner"_s } });
    booking.insert(u"stays"_s, stays);
    return booking;
}

} // namespace

class CheckInPanelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void twoRoomsWithAPaymentSendTheBodyOnce()
    {
        CheckInDesk desk;
        // The answer waits 300 ms on the fake clock, which keeps the check-in running while the
        // test presses again.
        desk.answerCheckIn(FakeAnswer::json(checkedIn(desk.booking)).after(300ms));
        QVERIFY(desk.open({ .width = 1280 }));
        QCOMPARE(desk.panel()->state().picked, (QStringList { u"r101"_s, u"r102"_s }));
        QCOMPARE(desk.go(u"check-in-go"_s)->label(), u"Check in 2 rooms"_s);
        QVERIFY(desk.typeAmount(u"2000"_s));
        desk.find<PickChip>(u"pay-upi"_s)->tap();
        settle();
        desk.go(u"check-in-go"_s)->tap();
        // The second tap must meet a check-in that is already running, so the test waits for busy
        // first.
        QTRY_VERIFY(desk.panel()->state().busy);
        desk.go(u"check-in-go"_s)->tap();
        QTest::keyClick(desk.find<QLineEdit>(u"ci-amount"_s), Qt::Key_Return);
        // A running check-in keeps the panel open.
        QTest::keyClick(desk.panel(), Qt::Key_Escape);
        settle();
        QVERIFY(desk.panel());
        // The answer's wait starts when the request arrives, so the clock moves only after that.
        QTRY_COMPARE(desk.checkIns().size(), 1);
        desk.shell.desk.clock.advance(300ms);
        QVERIFY(closeGuestsWindow(*desk.shell.app));
        QTRY_VERIFY(desk.opening->isReady());
        // Counted again after the panel has closed: two taps and Return together made one request.
        QCOMPARE(desk.checkIns().size(), 1);
        // One of the two Deluxe rooms was booked without AC, and 102 carries that mark, so it
        // alone is in noAcRoomIds. The amount goes out as the number 2000, not as the typed text.
        QCOMPARE(desk.checkIns().first().json(),
            (QJsonObject { { u"roomIds"_s, QJsonArray { u"r101"_s, u"r102"_s } },
                { u"payment"_s, QJsonObject { { u"amount"_s, 2000 }, { u"mode"_s, u"upi"_s } } },
                { u"noAcRoomIds"_s, QJsonArray { u"r102"_s } } }));
        // Two layers of optional: the outer one is the task's value, the inner one the booking,
        // and both must be filled before the stays are read.
        const std::optional<std::optional<Booking>> result = valueOf(*desk.opening);
        QVERIFY(result && *result);
        QCOMPARE((*result)->stays.size(), 2);
        QVERIFY(toastTexts(*desk.shell.app).contains(u"Checked in booking 7: 101–102"_s));
    }

    void aRefusalReturnsToTheRoomsStepWithTheServiceWordsAndThePicksKept()
    {
        CheckInDesk desk;
        desk.answerCheckIn(FakeAnswer::problem(409, u"Conflict"_s, u"Room 101 is no longer free."_s, u"taken"_s));
        QVERIFY(desk.open({ .width = 390 }));
        QVERIFY(desk.find<QScrollArea>(u"ci-step-1"_s));
        // 103 is a Standard room, so this tap fills the third and last place of the booking.
        desk.floors()->tile(u"r103"_s)->tap();
        settle();
        const QStringList picks { u"r101"_s, u"r102"_s, u"r103"_s };
        QCOMPARE(desk.panel()->state().picked, picks);
        desk.go(u"check-in-next"_s)->tap();
        QTRY_VERIFY(desk.find<QScrollArea>(u"ci-step-2"_s));
        QCOMPARE(desk.panel()->state().step, 2);
        // Both counts are taken just before the submit, so the higher counts below can only come
        // from reads made after it.
        const int boardReads = desk.reads(u"/api/v1/hotels/:id/board"_s);
        const int holderReads = desk.reads(u"/api/v1/hotels/:id/bookings/:bookingId/room-holders"_s);
        QTRY_VERIFY(desk.go(u"check-in-go"_s));
        desk.go(u"check-in-go"_s)->tap();
        QTRY_COMPARE(desk.panel()->state().step, 1);
        QCOMPARE(desk.checkIns().size(), 1);
        // No amount was typed, so the body has no payment at all rather than one of zero.
        QVERIFY(!desk.checkIns().first().json().contains(u"payment"_s));
        QCOMPARE(desk.panel()->state().roomsError, u"Room 101 is no longer free."_s);
        QCOMPARE(desk.panel()->state().picked, picks);
        QVERIFY(!desk.panel()->state().busy);
        QTRY_VERIFY(desk.find<QScrollArea>(u"ci-step-1"_s));
        QTRY_VERIFY(desk.reads(u"/api/v1/hotels/:id/board"_s) > boardReads);
        QTRY_VERIFY(desk.reads(u"/api/v1/hotels/:id/bookings/:bookingId/room-holders"_s) > holderReads);
        // A refusal does not end the task: the panel is still open for another try.
        QVERIFY(!desk.opening->isReady());
    }

    // The service checks the guests in but the connection drops before its answer: the board read
    // again shows them in, so the panel ends as done, with one check-in sent.
    void aCheckInStoredButUnansweredIsFoundOnTheBoardAndShownAsDone()
    {
        CheckInDesk desk;
        // The handler stores the stays first and only then loses the answer. The order matters,
        // because the next board read takes `booking` as it stands and must already show the
        // guests in.
        desk.shell.desk.service.on("POST", u"/api/v1/hotels/:id/bookings/:bookingId/check-in"_s, [&](const FakeRequest &) {
            desk.booking = checkedIn(desk.booking);
            return FakeAnswer::json(desk.booking).lost();
        });
        QVERIFY(desk.open({ .width = 1280 }));
        desk.go(u"check-in-go"_s)->tap();
        QVERIFY(closeGuestsWindow(*desk.shell.app));
        QTRY_VERIFY(desk.opening->isReady());
        QCOMPARE(desk.checkIns().size(), 1);
        const std::optional<std::optional<Booking>> result = valueOf(*desk.opening);
        QVERIFY(result && *result);
        QCOMPARE((*result)->stays.size(), 2);
        QVERIFY(toastTexts(*desk.shell.app).contains(u"Checked in booking 7: 101–102"_s));
    }

    // The other way an answer can fail to come: the request times out, and the board does not show
    // the stays until later. The next press then has to look at the board before it may send
    // anything.
    void aCheckInThatLandedUnansweredIsReadBackBeforeAnotherSubmit()
    {
        CheckInDesk desk;
        desk.answerCheckIn(FakeAnswer::hold());
        QVERIFY(desk.open({ .width = 1280 }));
        desk.go(u"check-in-go"_s)->tap();
        QTRY_COMPARE(desk.checkIns().size(), 1);
        // The held answer never arrives, so moving the clock is what ends the wait. The panel is
        // then marked unanswered, no longer busy, with both picks kept.
        desk.shell.desk.clock.advance(30s);
        QTRY_VERIFY(desk.panel()->state().unanswered && !desk.panel()->state().busy);
        QCOMPARE(desk.panel()->state().picked, (QStringList { u"r101"_s, u"r102"_s }));
        // It landed, and no notice told this desk.
        desk.booking = checkedIn(desk.booking);
        const int boardReads = desk.reads(u"/api/v1/hotels/:id/board"_s);
        QTRY_VERIFY(desk.go(u"check-in-go"_s)->hasOnPressed());
        // This press reads the board instead of posting: the board count rises while the check-in
        // count stays at one. Both picked rooms turn out to be in, so the picks are emptied and
        // the button has nothing left to do.
        desk.go(u"check-in-go"_s)->tap();
        QTRY_VERIFY(!desk.panel()->state().unanswered && !desk.panel()->state().busy);
        QVERIFY(desk.panel()->state().picked.isEmpty());
        QVERIFY(desk.reads(u"/api/v1/hotels/:id/board"_s) > boardReads);
        QCOMPARE(desk.checkIns().size(), 1);
        QVERIFY(!desk.go(u"check-in-go"_s)->hasOnPressed());
        QStringList counted;
        // The count is the last word of each counter's accessible name, so section() with -1 takes
        // what follows the last space, such as "2/2".
        for (TypeCounter *counter : desk.panel()->findChildren<TypeCounter *>())
            counted << QAccessible::queryAccessibleInterface(counter)->text(QAccessible::Name).section(u' ', -1);
        // Both Deluxe rooms are in, and the one Standard room is still to come.
        QCOMPARE(counted, (QStringList { u"2/2"_s, u"0/1"_s }));
    }

    void fillTapsAndTheAcChipsChangeThePicks()
    {
        CheckInDesk desk;
        QVERIFY(desk.open({ .width = 1280 }));
        desk.find<PaintedControl>(u"ci-clear"_s)->tap();
        settle();
        QVERIFY(desk.panel()->state().picked.isEmpty());
        desk.find<PaintedControl>(u"ci-fill"_s)->tap();
        settle();
        // 201 waits to be cleaned and 202 is held: the Deluxe rooms of the ground floor, then Standard.
        QCOMPARE(desk.panel()->state().picked, (QStringList { u"r101"_s, u"r102"_s, u"r103"_s }));
        QVERIFY(desk.find<QWidget>(u"ci-noac-dlx"_s));
        QCOMPARE(desk.find<PickChip>(u"ci-ac-102"_s)->look(), PickLook::on);
        // Only one Deluxe room is booked without AC, so marking 101 takes the mark off 102 instead
        // of adding a second.
        desk.find<PickChip>(u"ci-ac-101"_s)->tap();
        settle();
        QCOMPARE(desk.find<PickChip>(u"ci-ac-101"_s)->look(), PickLook::on);
        QCOMPARE(desk.find<PickChip>(u"ci-ac-102"_s)->look(), PickLook::normal);
        // 203 is Standard too, and 103 already fills the only Standard place, so the tap brings
        // the message and no pick.
        desk.floors()->tile(u"r203"_s)->tap();
        settle();
        QCOMPARE(desk.panel()->state().roomsError, u"All Standard rooms are picked. Tap one to leave it out."_s);
        QVERIFY(!desk.floors()->tile(u"r202"_s)->hasTap());
        QCOMPARE(desk.floors()->tile(u"r202"_s)->look().status, u"Booking 40"_s);
    }

    void pictures_data() { addShotRows({ 1280, 800, 390 }); }

    // Below 600 wide the panel has two steps, so 390 gives the pictures step1 and step2, while 800
    // and 1280 give the whole panel before and after the amount is typed.
    void pictures()
    {
        const ShotSetup setup = shotRow();
        CheckInDesk desk;
        QVERIFY(desk.open(setup));
        // 102 stays, 201 (still to clean) comes in for 101, and the Standard room is filled.
        desk.floors()->tile(u"r101"_s)->tap();
        desk.floors()->tile(u"r201"_s)->tap();
        desk.floors()->tile(u"r103"_s)->tap();
        settle();
        QVERIFY(desk.find<QWidget>(u"ci-dirty"_s));
        const bool phone = setup.width < 600;
        QVERIFY(!saveShot(picture(desk.shell.app.get()), shotName(phone ? u"check-in-step1"_s : u"check-in"_s, setup))
                     .isEmpty());
        // On a phone the amount is on the second step, so the test has to go there before it can
        // type.
        if (phone) {
            desk.go(u"check-in-next"_s)->tap();
            QTRY_VERIFY(desk.find<QScrollArea>(u"ci-step-2"_s));
            settle();
        }
        QVERIFY(desk.typeAmount(u"900"_s));
        settle();
        QVERIFY(!saveShot(picture(desk.shell.app.get()), shotName(phone ? u"check-in-step2"_s : u"check-in-money"_s, setup))
                     .isEmpty());
    }
};

TOLLORA_TEST_MAIN(CheckInPanelTest)
#include "tst_check_in_panel.moc"
