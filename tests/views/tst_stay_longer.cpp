// The stay-longer panel on the fake service: the availability of the added nights decides the
// button, a clash warns of a room another booking takes, an extension is posted once per press
// and toasted, failures stay in the panel (a failed availability read offers a retry), and
// pictures of the panel for review.

#include "calendar_desk.h"
#include "core/state/provider_container.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/desk/desk_bits.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/form/small_controls.h"
#include "features/frontdesk/frontdesk_data/frontdesk_state.h"
#include "features/frontdesk/stay_longer/stay_longer_panel.h"
#include "front_desk.h"
#include "shot_rows.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QJsonArray>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A front desk prepared for booking bS in room 103. openWith() must run first, as it edits the
// board and scripts the service; panel() then opens the panel and keeps its task, and the
// remaining helpers act on what is in the window.
struct LongerDesk : FrontDesk {
    // Holds the running panel's result, so a test can ask whether it has ended. It is empty until
    // panel() fills it and must not be read before that.
    std::optional<QCoro::Task<std::optional<Booking>>> shown;
    // Rooms of t1 free for a stay of that many added nights; any other asks answer none free.
    QMap<qint64, qint64> freeFor { { 1, 2 }, { 2, 1 } };
    // Looked up at each availability request, not when the answer is scripted, so changing it
    // mid-test affects the next read.
    bool failAvailability = false;

    bool openWith()
    {
        QJsonArray rooms = board.value(u"rooms"_s).toArray();
        // at() hands out a copy of the room, so the changed object has to be put back with
        // replace(), and the array back on the board before open() serves it.
        for (qsizetype i = 0; i < rooms.size(); ++i) {
            QJsonObject room = rooms.at(i).toObject();
            // Gives room 103 a following guest from 8 March. One added night ends on the 8th and
            // does not collide; two end on the 9th and do.
            if (room.value(u"id"_s) == u"r103"_s)
                room.insert(u"next"_s, QJsonObject { { u"bookingId"_s, u"bN"_s }, { u"number"_s, 32 },
                                           { u"name"_s, u"Amit Pal"_s }, { u"checkInDate"_s, u"2026-03-08"_s } });
            rooms.replace(i, room);
        }
        board.insert(u"rooms"_s, rooms);
        desk.service.on("GET", u"/api/v1/hotels/:id/availability"_s, [this](const FakeRequest &request) {
            if (failAvailability)
                return FakeAnswer::problem(500, u"Server error"_s, u"The rooms could not be counted"_s, u"error"_s);
            // The length asked for is the number of added nights: 1 finds 2 rooms free, 2 finds 1,
            // and 3 is not in the map and finds 0. The dates in the answer stay the same whatever
            // the length.
            const qint64 length = request.queryValue(u"length"_s).toLongLong();
            return FakeAnswer::json(QJsonObject { { u"checkIn"_s, u"2026-03-07T11:00:00"_s },
                { u"checkOut"_s, u"2026-03-08T11:00:00"_s }, { u"nights"_s, QJsonArray() },
                { u"types"_s, QJsonArray { QJsonObject { { u"roomTypeId"_s, u"t1"_s }, { u"inService"_s, 6 },
                                  { u"free"_s, freeFor.value(length, 0) }, { u"heldBy"_s, QJsonArray() } } } } });
        });
        // The answer is held back for one second of the fake clock. That keeps the request open
        // while a test presses again, until it moves the clock on.
        QJsonObject longer = BoardFixture::booking(u"bS"_s, 21, u"Asha Roy"_s, u"2026-03-03T14:00:00"_s,
            u"2026-03-08T11:00:00"_s, { u"r103"_s }, { u"r103"_s });
        desk.service.on("POST", u"/api/v1/hotels/:id/bookings/:b/extend"_s, FakeAnswer::json(longer).after(1s));
        return open({ u"frontdesk.room_change"_s, u"frontdesk.check_in_out"_s });
    }

    // Takes the booking from the board already read, so the desk must be open and bS on the board.
    // settle() gives the panel time to appear before it is looked up.
    StayLongerPanel *panel()
    {
        const Booking booking = *desk.container.read(boardProvider).value().booking(u"bS"_s);
        shown.emplace(openStayLonger(desk.container, &window, booking));
        settle();
        return window.findChild<StayLongerPanel *>();
    }

    // Waits for the availability to allow or forbid saving and returns false on a timeout. It
    // returns at once if the panel is already in the wanted state.
    bool answered(StayLongerPanel *panel, bool can)
    {
        const bool done = QTest::qWaitFor([&] { return panel->canSave() == can; });
        settle();
        return done;
    }

    void raise()
    {
        named<NumberStepper>(u"ex-add"_s)->raiseButton()->tap();
        settle();
    }
    GoButton *go() { return named<GoButton>(u"extend-go"_s); }
};

} // namespace

class TestStayLonger : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void extendsOncePerPressAndToasts()
    {
        LongerDesk desk;
        QVERIFY(desk.openWith());
        desk.show();
        StayLongerPanel *panel = desk.panel();
        QVERIFY(desk.answered(panel, true));
        QCOMPARE(desk.go()->label(), u"Stay 1 night longer"_s);
        // The new check-out is the 8th, the day the next guest arrives, so one night needs no
        // warning.
        QVERIFY(!desk.named<ToneNote>(u"ex-clash-103"_s));
        desk.go()->tap();
        // The second tap and the Return key arrive while the first request is still waiting for
        // its second to pass; neither may send another.
        desk.go()->tap();
        QTest::keyClick(desk.go(), Qt::Key_Return);
        QTRY_COMPARE(desk.posts(u"bookings/bS/extend"_s), 1);
        desk.desk.clock.advance(1s);
        QVERIFY(finishes(*desk.shown));
        // Counted again after the panel has finished, to catch a press that was merely put off.
        // The body holds the added nights only, not a new date.
        QCOMPARE(desk.posts(u"bookings/bS/extend"_s), 1);
        QCOMPARE(desk.lastPost(u"bookings/bS/extend"_s), (QJsonObject { { u"add"_s, 1 } }));
        QVERIFY(toastTexts(desk.window).contains(u"Booking 21 stays 1 night longer"_s));
    }

    void aClashWarnsAndTooManyNightsCannotBeSaved()
    {
        LongerDesk desk;
        QVERIFY(desk.openWith());
        desk.show();
        StayLongerPanel *panel = desk.panel();
        QVERIFY(desk.answered(panel, true));
        // Two nights still leave one room of the type free. The clash is therefore a warning and
        // saving stays possible.
        desk.raise();
        QVERIFY(desk.answered(panel, true));
        // Amit Pal arrives on the 8th, before the new check-out on the 9th.
        QVERIFY(desk.named<ToneNote>(u"ex-clash-103"_s));
        QVERIFY(desk.named<ToneNote>(u"ex-clash-103"_s)->text().startsWith(u"Room 103 is given to Amit Pal (booking 32)"_s));
        desk.raise();
        // The button is off while the added nights are counted, and stays off once they are full.
        QTRY_VERIFY(shownTexts(&desk.window).contains(u"t1: not free on these nights"_s));
        QVERIFY(!panel->canSave());
        QVERIFY(!desk.go()->hasOnPressed());
        QTest::keyClick(desk.go(), Qt::Key_Return);
        settle();
        QVERIFY(shownTexts(&desk.window).contains(u"t1: not free on these nights"_s));
        QCOMPARE(desk.posts(u"bookings/bS/extend"_s), 0);
        // From 3 nights, 20 more presses would make 23; the stepper stops at 14.
        for (int i = 0; i < 20; ++i)
            desk.raise();
        QCOMPARE(panel->add(), 14);
    }

    void aFailedAvailabilityReadOffersARetry()
    {
        LongerDesk desk;
        desk.failAvailability = true;
        QVERIFY(desk.openWith());
        desk.show();
        StayLongerPanel *panel = desk.panel();
        QTRY_VERIFY(desk.named<ErrorBox>(u"ex-free-error"_s));
        QVERIFY(!panel->canSave());
        // The service must be able to answer before the retry is clicked. The read count taken
        // next shows that the click really asked again.
        desk.failAvailability = false;
        const int reads = desk.reads(u"availability"_s);
        desk.named<ErrorBox>(u"ex-free-error"_s)->retryButton()->click();
        QVERIFY(desk.answered(panel, true));
        QVERIFY(desk.reads(u"availability"_s) > reads);
        // The box may be removed or only hidden after a good read; both count as gone.
        QVERIFY(!desk.named<ErrorBox>(u"ex-free-error"_s) || !desk.named<ErrorBox>(u"ex-free-error"_s)->isVisible());
    }

    void aRefusedExtensionStaysAndCountsTheRoomsAgain()
    {
        LongerDesk desk;
        QVERIFY(desk.openWith());
        // Scripted after openWith(), so it takes the place of the delayed success set there.
        desk.desk.service.on("POST", u"/api/v1/hotels/:id/bookings/:b/extend"_s,
            FakeAnswer::problem(409, u"Taken"_s, u"Room 103 is booked from tomorrow"_s, u"room_taken"_s));
        desk.show();
        StayLongerPanel *panel = desk.panel();
        QVERIFY(desk.answered(panel, true));
        const int reads = desk.reads(u"availability"_s);
        desk.go()->tap();
        QTRY_COMPARE(panel->error(), u"Room 103 is booked from tomorrow"_s);
        // A refusal means the rooms may have changed, so they are counted again. The task must
        // still be unfinished, which shows the panel stayed open with the error in it.
        QTRY_VERIFY(desk.reads(u"availability"_s) > reads);
        QVERIFY(!desk.shown->isReady());
    }

    void pictures_data() { addShotRows({ 390, 1280 }); }
    void pictures()
    {
        LongerDesk desk;
        QVERIFY(desk.openWith());
        const ShotSetup shot = shotRow();
        desk.show(shot);
        StayLongerPanel *panel = desk.panel();
        QVERIFY(desk.answered(panel, true));
        // A second night brings the clash warning into the picture.
        desk.raise();
        QVERIFY(desk.answered(panel, true));
        QVERIFY(!saveShot(picture(&desk.window), shotName(u"stay-longer"_s, shot)).isEmpty());
    }
};

TOLLORA_TEST_MAIN(TestStayLonger)
#include "tst_stay_longer.moc"
