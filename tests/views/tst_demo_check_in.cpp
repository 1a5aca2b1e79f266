// An arriving booking of the demo service's sample hotel checked in from the board's opener: the
// panel picks the booking's given rooms, the check-in is kept and the board reads the guests in.

#include "core/widgets/desk/go_button.h"
#include "demo_desk.h"
#include "demo_hotels.h"
#include "demo_process.h"
#include "features/frontdesk/check_in/check_in_panel.h"
#include "features/frontdesk/desk_openers.h"
#include "features/frontdesk/frontdesk_data/frontdesk_state.h"
#include "shoot.h"
#include "test_main.h"

namespace {


// `board` holds the latest value the watch in `ready` has delivered, so the test sees a change
// only once the event loop has run.
struct CheckInDemo {
    DemoProcess demo;
    DemoDesk desk { demo.baseUrl };
    QWidget window;
    AsyncValue<BoardData> board = AsyncValue<BoardData>::loading();

    // Returns true only when a first board has arrived, which is what lets `arrivalWithRooms` take
    // `board.value()` without a check.
    bool ready()
    {
        if (!demo.baseUrl.isValid() || !desk.openedHotel(lodgeId))
            return false;
        showWithContext(&window, { .width = 1280, .height = 860 });
        desk.container.watch(boardProvider, &window, [this](const AsyncValue<BoardData> &value) { board = value; });
        return QTest::qWaitFor([this] { return board.hasValue(); }, 10000);
    }

    // The arrival of today whose rooms are given.
    std::optional<Booking> arrivalWithRooms() const
    {
        // A booking with any stay is passed over even if it has rooms, since someone has already
        // been checked in on it. With no match the result is empty and the test stops there.
        for (const Booking &booking : board.value().arriving)
            if (!booking.rooms.isEmpty() && booking.stays.isEmpty())
                return booking;
        return std::nullopt;
    }

    // Null while no panel is open, which the test also uses as the sign that the panel has closed.
    CheckInPanel *panel() { return window.findChild<CheckInPanel *>(); }
};

} // namespace

class TestDemoCheckIn : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { qunsetenv("TOLLORA_API_URL"); }

    void anArrivalIsCheckedInFromTheBoard()
    {
        CheckInDemo run;
        QVERIFY(run.ready());
        const std::optional<Booking> arriving = run.arrivalWithRooms();
        QVERIFY(arriving);
        // The opener only gives back an action, which can be empty; it is tested before it is
        // called to open the panel.
        const DeskAction checkIn = DeskOpeners::checkIn(run.desk.container, &run.window, *arriving);
        QVERIFY(checkIn);
        checkIn();
        QTRY_VERIFY_WITH_TIMEOUT(run.panel() && run.panel()->isLoaded(), 10000);
        QStringList given;
        for (const BookedRoom &room : arriving->waiting())
            given << room.id;
        // Lists compare in order, so the panel must pick the rooms in the order the booking gives
        // them.
        QCOMPARE(run.panel()->state().picked, given);
        auto *go = run.window.findChild<GoButton *>(u"check-in-go"_qs);
        QVERIFY(go && go->hasOnPressed());
        go->tap();
        QTRY_VERIFY_WITH_TIMEOUT(!run.panel(), 10000);
        // The panel closing does not mean the board has been read again, so this waits separately.
        // The value and the booking are tested on each poll before they are used.
        QTRY_VERIFY_WITH_TIMEOUT(run.board.hasValue() && run.board.value().booking(arriving->id)
                && run.board.value().booking(arriving->id)->inNow().size() == given.size(),
            10000);
        // `given` was taken from the copy made before the check-in, so it still names the rooms
        // that were waiting then.
        for (const QString &roomId : given)
            QVERIFY(RoomState::guestIn(run.board.value().room(roomId)->state));
    }
};

TOLLORA_TEST_MAIN(TestDemoCheckIn)
#include "tst_demo_check_in.moc"
