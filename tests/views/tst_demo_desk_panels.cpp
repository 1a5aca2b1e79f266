// The desk panels of a stay on the demo service's sample hotel, each opened from the board's
// openers and saved: a walk-in into a free room, a stay made longer, a room's AC switched, a guest
// moved to a free room of the same type, and a check-out; the board reads each change. Each box
// of the panels takes a value typed key by key while the panel draws itself again.

#include "core/auth/current_hotel_controller.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/desk/go_button.h"
#include "demo_desk.h"
#include "demo_hotels.h"
#include "demo_process.h"
#include "features/frontdesk/ac_switch/ac_switch_panel.h"
#include "features/frontdesk/ac_switch/ac_switch_parts.h"
#include "features/frontdesk/check_out/check_out_panel.h"
#include "features/frontdesk/desk_openers.h"
#include "features/frontdesk/frontdesk_data/frontdesk_state.h"
#include "features/frontdesk/move_room/move_room_panel.h"
#include "features/frontdesk/stay_longer/stay_longer_panel.h"
#include "features/frontdesk/walk_in/walk_in_panel.h"
#include "features/guests/guests_screens.h"
#include "features/setup/setup_data/setup_state.h"
#include "focused_keys.h"
#include "shoot.h"
#include "test_languages.h"
#include "test_main.h"

#include <QLineEdit>

namespace {

// Milliseconds, shared by the helpers' waits and the tests' own.
constexpr int demoWait = 10000;

// `board` and `setup` are replaced whenever their watches deliver. The finders below return
// copies, so a booking taken from them keeps the state it had then and has to be read again after
// an action.
struct DeskDemo {
    DemoProcess demo;
    DemoDesk desk { demo.baseUrl };
    QWidget window;
    AsyncValue<BoardData> board = AsyncValue<BoardData>::loading();
    AsyncValue<SetupData> setup = AsyncValue<SetupData>::loading();

    // Both values must be in before this returns true, because the finders call `value()` on them
    // without asking.
    bool ready()
    {
        if (!demo.baseUrl.isValid() || !desk.openedHotel(lodgeId))
            return false;
        showWithContext(&window, { .width = 1280, .height = 860 });
        desk.container.watch(boardProvider, &window, [this](const AsyncValue<BoardData> &value) { board = value; });
        desk.container.watch(setupProvider, &window, [this](const AsyncValue<SetupData> &value) { setup = value; });
        return QTest::qWaitFor([this] { return board.hasValue() && setup.hasValue(); }, demoWait);
    }

    // A booking with a guest in and no bill, in a room of a type let without AC too.
    std::optional<Booking> staying(const QSet<QString> &skip = {}) const
    {
        // Takes the first booking that has a guest in, has no bill and is not in `skip`; the type
        // of its room plays no part.
        for (const Booking &booking : board.value().bookings)
            if (!booking.inNow().isEmpty() && !booking.bill() && !skip.contains(booking.id))
                return booking;
        return std::nullopt;
    }

    // A room with a guest in whose type is let with and without AC.
    std::optional<std::pair<Booking, QString>> switchable() const
    {
        for (const Booking &booking : board.value().bookings) {
            if (booking.bill())
                continue;
            // Only rooms with a guest in now are tried. The type must have AC and a rate both with
            // and without it for this kind of booking, so that a switch has two prices to move
            // between.
            for (const RoomStay &stay : booking.inNow()) {
                const std::optional<RoomType> type = setup.value().typeOf(stay.roomTypeId);
                if (type && type->ac && type->rateOf(booking.kind, true) && type->rateOf(booking.kind, false))
                    return std::pair(booking, stay.roomId);
            }
        }
        return std::nullopt;
    }

    // What one room's nights of the booking cost.
    double roomMoney(const Booking &booking, const QString &roomId) const
    {
        const std::optional<Room> room = setup.value().room(roomId);
        // An unknown room, or one with no line in the booking, ends in an empty list and a sum of
        // 0 rather than a failure.
        const std::optional<BookingLine> line = room ? booking.lineOf(roomId, room->roomTypeId) : std::nullopt;
        double sum = 0;
        for (const RatePart &part : line ? booking.partsOf(*line) : QList<RatePart>())
            sum += part.amount(1);
        return sum;
    }

    std::optional<BoardRoom> freeRoom() const
    {
        for (const BoardRoom &room : board.value().rooms)
            if (room.state == u"free"_qs && room.walkInNights >= 1)
                return room;
        return std::nullopt;
    }

    template <typename T> T *named(const QString &key) { return window.findChild<T *>(key); }
    // Opens the panel a typing row names.
    bool openPanel(const QString &panel)
    {
        if (panel == u"walk-in"_qs) {
            const std::optional<BoardRoom> free = freeRoom();
            if (!free)
                return false;
            // The opener returns an action, and the trailing parentheses run it at once.
            DeskOpeners::walkIn(desk.container, &window, *free)();
        } else {
            const std::optional<std::pair<Booking, QString>> ac = switchable();
            if (!ac)
                return false;
            DeskOpeners::acSwitch(desk.container, &window, ac->first, ac->second)();
        }
        return true;
    }
    bool tapGo(const QString &key)
    {
        auto *go = named<GoButton>(key);
        // The button is found again on each poll, so the one tapped is the one last seen with a
        // handler, even if the panel has rebuilt itself meanwhile. False means that none became
        // ready in time.
        if (!QTest::qWaitFor([&] { return (go = named<GoButton>(key)) && go->hasOnPressed(); }, demoWait))
            return false;
        go->tap();
        return true;
    }
    int guestRows()
    {
        const QList<QWidget *> all = window.findChildren<QWidget *>();
        // The rows share only the start of their object names, so they are counted by that prefix.
        return int(std::count_if(all.cbegin(), all.cend(), [](const QWidget *w) { return w->objectName().startsWith(u"gd-guest-"_qs); }));
    }
    bool panelGone(const char *className)
    {
        return QTest::qWaitFor([&] {
            const QList<QObject *> all = window.findChildren<QObject *>();
            // `inherits` compares class names as text. A name that matches nothing passes at once,
            // so the strings given by the tests must follow any renaming of the panels.
            return std::none_of(all.cbegin(), all.cend(), [&](const QObject *o) { return o->inherits(className); });
        }, demoWait);
    }
};

} // namespace

class TestDemoDeskPanels : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { qunsetenv("TOLLORA_API_URL"); }

    // One run of the service carries all five actions, and their order counts: the booking made
    // longer is the one then moved and at last checked out.
    void eachActionWorksFromTheBoard()
    {
        DeskDemo run;
        QVERIFY(run.ready());

        const std::optional<BoardRoom> free = run.freeRoom();
        QVERIFY(free);
        DeskOpeners::walkIn(run.desk.container, &run.window, *free)();
        QTRY_VERIFY_WITH_TIMEOUT(run.named<QLineEdit>(u"wi-mobile"_qs), demoWait);
        // Typed key by key, Tab to the name, Enter: the walk-in keeps every key.
        QVERIFY(typeInto(run.named<QLineEdit>(u"wi-mobile"_qs), u"9830055555"_qs));
        QVERIFY(pressOnFocus(Qt::Key_Tab));
        QVERIFY(typeOnFocus(u"Demo Walker"_qs));
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QVERIFY(run.panelGone("WalkInPanel"));
        // The panel is gone before the board has necessarily been read again, so each action waits
        // for the board on its own.
        QTRY_VERIFY_WITH_TIMEOUT(RoomState::guestIn(run.board.value().room(free->id)->state), demoWait);
        // This points into the board's current list, which the next delivery replaces. The checks
        // on it therefore come before anything that runs the event loop.
        const auto walkedIn = std::find_if(run.board.value().bookings.cbegin(), run.board.value().bookings.cend(),
            [&](const Booking &booking) { return booking.stayIn(free->id).has_value() && !booking.inNow().isEmpty(); });
        QVERIFY(walkedIn != run.board.value().bookings.cend());
        QCOMPARE(walkedIn->name, u"Demo Walker"_qs);
        QCOMPARE(walkedIn->mobile, u"9830055555"_qs);

        const std::optional<Booking> longer = run.staying();
        QVERIFY(longer);
        // `longer` is a copy, so this remains the old check-out after the save.
        const QDateTime before = longer->checkOut;
        DeskOpeners::stayLonger(run.desk.container, &run.window, *longer)();
        // Nothing is chosen in the panel, so its starting choice is saved, and that must be one
        // more day: a check-out on the 5th moves to the 6th.
        QVERIFY(run.tapGo(u"extend-go"_qs));
        QVERIFY(run.panelGone("StayLongerPanel"));
        QTRY_VERIFY_WITH_TIMEOUT(run.board.value().booking(longer->id)->checkOut.date() == before.date().addDays(1),
            demoWait);

        // The sample stays run in a season that prices nights without AC too: the panel's promise
        // is what the service saves.
        std::optional<std::pair<Booking, QString>> ac = run.switchable();
        QVERIFY(ac);
        // Taken before the panel opens, as the board will hold only the new price afterwards.
        const double wasMoney = run.roomMoney(ac->first, ac->second);
        DeskOpeners::acSwitch(run.desk.container, &run.window, ac->first, ac->second)();
        QTRY_VERIFY_WITH_TIMEOUT(run.named<TextBlock>(u"ac-change"_qs), demoWait);
        // The words are copied now because the panel and its text are gone once the switch is
        // saved.
        const QString promised = run.named<TextBlock>(u"ac-change"_qs)->text();
        QVERIFY(promised != acChangeWords(english, 0));
        QVERIFY(run.tapGo(u"ac-go"_qs));
        QVERIFY(run.panelGone("AcSwitchPanel"));
        // Waits for the sum to move before comparing. If the room's nights came to 4000 before and
        // 3400 after, the words for -600 must be the ones the panel showed.
        QTRY_VERIFY_WITH_TIMEOUT(run.roomMoney(*run.board.value().booking(ac->first.id), ac->second) != wasMoney, demoWait);
        QCOMPARE(acChangeWords(english, run.roomMoney(*run.board.value().booking(ac->first.id), ac->second) - wasMoney),
            promised);

        // Read again from the board: `longer` dates from before the stay was extended, and the AC
        // switch may have been on this same booking.
        const Booking moving = *run.board.value().booking(longer->id);
        const RoomStay from = moving.inNow().first();
        DeskOpeners::moveRoom(run.desk.container, &run.window, moving, from.roomId)();
        QTRY_VERIFY_WITH_TIMEOUT(run.named<PaintedControl>(u"mv-why-asked"_qs), demoWait);
        PaintedControl *target = nullptr;
        // Picks the first room tile that can be tapped. The reasons' names also start with "mv-",
        // so they are ruled out by their longer prefix.
        for (PaintedControl *tile : run.window.findChildren<PaintedControl *>())
            if (tile->objectName().startsWith(u"mv-"_qs) && !tile->objectName().startsWith(u"mv-why"_qs)
                && tile->hasTap()) {
                target = tile;
                break;
            }
        QVERIFY(target);
        target->tap();
        run.named<PaintedControl>(u"mv-why-asked"_qs)->tap();
        QVERIFY(run.tapGo(u"move-go"_qs));
        QVERIFY(run.panelGone("MoveRoomPanel"));
        // The move is known by the old room: the booking must no longer have a stay there.
        QTRY_VERIFY_WITH_TIMEOUT(run.board.value().booking(moving.id)->stayIn(from.roomId) == std::nullopt, demoWait);

        // Read once more so that its room is the one moved into. The copy still has that stay
        // after the check-out, which is how `leftRoom` can be taken from it below.
        const Booking leaving = *run.board.value().booking(moving.id);
        DeskOpeners::checkOut(run.desk.container, &run.window, leaving)();
        QVERIFY(run.tapGo(u"check-out-go"_qs));
        QVERIFY(run.panelGone("CheckOutPanel"));
        const QString leftRoom = leaving.inNow().first().roomId;
        QTRY_VERIFY_WITH_TIMEOUT(!RoomState::guestIn(run.board.value().room(leftRoom)->state), demoWait);
    }
    void aValueTypedKeyByKeyStaysWhole_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("typed");
        // Boxes and typed values are matched by position, so the two lists of a row must be
        // equally long.
        QTest::newRow("walk-in") << u"walk-in"_qs << QStringList { u"wi-mobile"_qs, u"wi-name"_qs, u"wi-amount"_qs }
                                 << QStringList { u"9830011223"_qs, u"Dipankar Bose"_qs, u"1000"_qs };
        QTest::newRow("AC") << u"ac"_qs << QStringList { u"ac-rate"_qs } << QStringList { u"1350"_qs };
    }
    void aValueTypedKeyByKeyStaysWhole()
    {
        QFETCH(QString, panel);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, typed);
        DeskDemo run;
        QVERIFY(run.ready());
        QVERIFY(run.openPanel(panel));
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            // Waited for one box at a time, since a later box may be built or shown only after an
            // earlier one is filled.
            QTRY_VERIFY_WITH_TIMEOUT(run.named<QLineEdit>(boxes[i]) && run.named<QLineEdit>(boxes[i])->isVisible(), demoWait);
            QLineEdit *line = run.named<QLineEdit>(boxes[i]);
            QVERIFY(typeInto(line, typed[i]));
            QCOMPARE(line->text(), typed[i]);
            // The focus must still be on the very same widget, which shows that redrawing neither
            // replaced the box nor took the focus from it.
            QCOMPARE(QApplication::focusWidget(), line);
            // The cursor must stand after the last key, at 4 for "1350"; text set anew during
            // typing could leave it elsewhere.
            QCOMPARE(line->cursorPosition(), int(typed[i].size()));
        }
    }

    void aSampleBookingsGuestsShowRoomByRoom()
    {
        DeskDemo run;
        QVERIFY(run.ready());
        // A fixed booking of the sample data; the six guest rows expected below belong to it.
        const auto found = run.board.value().booking(u"b-sg-2050"_qs);
        QVERIFY(found);
        // Holds the running task for the rest of the test. Being declared after `run`, it is
        // destroyed before the window and container it was given.
        std::optional<QCoro::Task<>> shown;
        shown.emplace(openGuests(run.desk.container, &run.window, *found));
        QTRY_VERIFY_WITH_TIMEOUT(run.named<QWidget>(u"guests-frame"_qs), demoWait);
        QTRY_COMPARE_WITH_TIMEOUT(run.guestRows(), 6, demoWait);
        settle();
        // A desktop takes them by the phone's QR code.
        QVERIFY(run.named<QWidget>(u"gd-qr"_qs));
        QVERIFY(!saveShot(picture(&run.window), u"demo-guests-window"_qs).isEmpty());
    }
};

TOLLORA_TEST_MAIN(TestDemoDeskPanels)
#include "tst_demo_desk_panels.moc"
