// The room board in the whole program on the fake service and its hub: a change notice flashes
// exactly the rooms it names and reads the board once, the cleaned button posts and toasts, the
// minute tick turns a leaving guest late at the check-out minute, a desktop tap opens the room's
// panel beside the board, and pictures of the three forms for review.

#include "accessible.h"
#include "board_fixture.h"
#include "core/live/live_controller.h"
#include "core/overlay/overlay_entry.h"
#include "core/overlay/overlay_host.h"
#include "core/widgets/brand/mini_loader.h"
#include "features/frontdesk/board/board_views.h"
#include "features/frontdesk/board_page.h"
#include "features/frontdesk/clean_list.h"
#include "features/frontdesk/frontdesk_data/frontdesk_state.h"
#include "features/frontdesk/frontdesk_widgets/floor_tiles.h"
#include "features/frontdesk/frontdesk_widgets/live_chip.h"
#include "features/frontdesk/room_panel.h"
#include "features/frontdesk/today_panel.h"
#include "features/frontdesk/today_row.h"
#include "features/setup/setup_data/setup_state.h"
#include "paint_counts.h"
#include "shell_desk.h"
#include "shot_rows.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QJsonArray>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

QJsonObject deskHotel(const QString &id, const QString &name)
{
    QJsonObject hotel = ownerHotel(id, name);
    QJsonArray rights = hotel.value(u"permissions"_s).toArray();
    for (const QString &key : { u"frontdesk.check_in_out"_s, u"frontdesk.room_change"_s, u"rooms.clean"_s,
             u"money.collect"_s })
        rights.append(key);
    hotel.insert(u"permissions"_s, rights);
    return hotel;
}

// The board after room 202 was cleaned: free.
QJsonObject withRoom202Free(QJsonObject board)
{
    QJsonArray rooms = board.value(u"rooms"_s).toArray();
    for (qsizetype i = 0; i < rooms.size(); ++i) {
        QJsonObject room = rooms.at(i).toObject();
        if (room.value(u"id"_s).toString() == u"r202"_s) {
            room.insert(u"state"_s, u"free"_s);
            room.remove(u"cleanSince"_s);
            rooms.replace(i, room);
        }
    }
    board.insert(u"rooms"_s, rooms);
    return board;
}

struct BoardDesk {
    ShellDesk shell;
    bool cleaned = false;

    bool open(const ShotSetup &setup)
    {
        shell.hotels = { deskHotel(u"h1"_s, u"Sagarika"_s), deskHotel(u"h2"_s, u"Ashoka"_s) };
        if (!shell.open())
            return false;
        shell.desk.service.on("GET", u"/api/v1/hotels/:id/setup"_s, FakeAnswer::json(BoardFixture::setup()));
        // The service's clock moves with the test's, so a board read again keeps the hotel's time.
        const qint64 startMs = shell.desk.clock.nowMs();
        shell.desk.service.on("GET", u"/api/v1/hotels/:id/board"_s, [this, startMs](const FakeRequest &) {
            QJsonObject board = cleaned ? withRoom202Free(BoardFixture::board()) : BoardFixture::board();
            const QDateTime now = BoardFixture::at.addMSecs(shell.desk.clock.nowMs() - startMs);
            board.insert(u"now"_s, now.toString(Qt::ISODate));
            return FakeAnswer::json(board);
        });
        shell.desk.service.on("POST", u"/api/v1/hotels/:id/rooms/cleaned"_s, [this](const FakeRequest &) {
            cleaned = true;
            return FakeAnswer::json(QJsonObject {});
        });
        shell.desk.container.refresh(setupProvider);
        shell.show(setup);
        shell.router().go(Location(u"/app/rooms"_s));
        shell.finishTransitions();
        return true;
    }
    RoomBoardPage *page() { return shell.app->findChild<RoomBoardPage *>(); }
    // The hub's connect reads the board once more.
    bool live() { return shell.waitLive(); }
    int boardReads() { return int(shell.desk.service.requestsTo("GET", u"/api/v1/hotels/:id/board"_s).size()); }
    template <typename T> T *find(const QString &key) { return shell.app->findChild<T *>(key); }
    // The one on screen: a panel read again stands beside the old one until that one goes.
    template <typename T> T *shown(const QString &key)
    {
        for (T *each : shell.app->findChildren<T *>(key))
            if (each->isVisible())
                return each;
        return nullptr;
    }
    // The floor painting the tile keyed "tile-" and its number.
    FloorTiles *floorOf(const QString &key)
    {
        for (FloorTiles *floor : shell.app->findChildren<FloorTiles *>())
            if (floor->tile(key))
                return floor;
        return nullptr;
    }
    const BoardTile *tile(const QString &key)
    {
        FloorTiles *floor = floorOf(key);
        return floor ? floor->tile(key) : nullptr;
    }
    void tap(const QString &key) { floorOf(key)->pressItem(key); }
};

// The desk's clock moved on `frames` slow frames, each drawn.
void runFrames(BoardDesk &desk, int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        desk.shell.desk.clock.advance(AnimationClock::slowFrame);
        settle();
    }
}

// Where a painted item stands in its view; empty when the view has no such item.
QRect itemRect(const PaintedItems *view, const QString &key) { return itemOf(view, key).rect; }

} // namespace

class BoardPageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aChangedNoticeFlashesItsRoomsAndReadsTheBoardOnce()
    {
        BoardDesk desk;
        QVERIFY(desk.open({ .width = 1280, .reduceMotion = false }));
        QTRY_VERIFY(desk.tile(u"tile-101"_s));
        QVERIFY(desk.live());
        const int before = desk.boardReads();
        desk.shell.connectionFor(u"h1"_s)->sendChanged(QJsonObject { { u"kind"_s, u"booking"_s },
            { u"roomIds"_s, QJsonArray { u"r101"_s, u"r202"_s } }, { u"by"_s, u"Papiya"_s },
            { u"action"_s, u"rooms.cleaned"_s } });
        QTRY_COMPARE(desk.page()->flashing(), (QSet<QString> { u"r101"_s, u"r202"_s }));
        QTRY_COMPARE(desk.boardReads(), before + 1);
        desk.shell.desk.clock.advance(400ms);
        settle();
        for (FloorTiles *floor : desk.shell.app->findChildren<FloorTiles *>())
            for (const PaintedItem &item : floor->paintedItems()) {
                const BoardTile *tile = floor->tile(item.key);
                const bool named = tile->view().number == u"101"_s || tile->view().number == u"202"_s;
                QCOMPARE(tile->view().flashing, named);
                QCOMPARE(tile->ringNow().alpha() > 0, named);
            }
        QCOMPARE(desk.boardReads(), before + 1);
        desk.shell.desk.clock.advance(1300ms);
        QTRY_VERIFY(desk.page()->flashing().isEmpty());
    }

    void theLivePulseRepaintsItsOwnSquareAlone()
    {
        BoardDesk desk;
        QVERIFY(desk.open({ .width = 1280, .reduceMotion = false }));
        QVERIFY(desk.live());
        auto *pulse = desk.shell.app->findChild<LivePulse *>();
        QVERIFY(pulse);
        QTRY_VERIFY(pulse->isPulsing());
        // Its first frame after it was painted takes what lies beneath it, again while the board
        // still draws an answer that came late: the frames run until the take stands.
        int takes = 0;
        for (int frame = 0; frame < 20; ++frame) {
            desk.shell.desk.clock.advance(AnimationClock::slowFrame);
            settle();
            const int now = pulse->backdrop().takes();
            if (now > 0 && now == std::exchange(takes, now))
                break;
        }
        QVERIFY(takes > 0);
        const PaintCounts paints(pulse);
        runFrames(desk, 5);
        QVERIFY(paints.of(pulse) >= 5);
        QCOMPARE(paints.total(), paints.of(pulse));
        QCOMPARE(pulse->backdrop().takes(), takes);
    }

    // A late room's dot is a view of its own: its fade repaints its square, not the tile or the floor.
    void aLateRoomsDotRepaintsItsOwnSquareAlone()
    {
        BoardDesk desk;
        QVERIFY(desk.open({ .width = 1280, .reduceMotion = false }));
        QVERIFY(desk.live());
        QString late;
        QTRY_VERIFY([&] {
            for (FloorTiles *floor : desk.shell.app->findChildren<FloorTiles *>())
                for (const PaintedItem &item : floor->paintedItems())
                    if (floor->tile(item.key)->view().state == u"late"_s)
                        late = floor->tile(item.key)->view().number;
            return !late.isEmpty();
        }());
        QWidget *dot = nullptr;
        QTRY_VERIFY((dot = desk.shell.app->findChild<QWidget *>(u"late-dot-"_s + late)) && dot->isVisible());
        // Once the board has risen in and stands still but for the dot.
        runFrames(desk, 40);
        const PaintCounts paints(dot);
        runFrames(desk, 5);
        QVERIFY(paints.of(dot) >= 5);
        QCOMPARE(paints.total(), paints.of(dot));
    }

    void underReducedMotionTheLiveHaloStandsStill()
    {
        BoardDesk desk;
        QVERIFY(desk.open({ .width = 1280, .reduceMotion = true }));
        QVERIFY(desk.live());
        auto *pulse = desk.shell.app->findChild<LivePulse *>();
        QVERIFY(pulse);
        QTRY_COMPARE(pulse->phase(), LivePulse::stillPhase);
        QVERIFY(!pulse->isPulsing());
        settle();
        const PaintCounts paints(pulse);
        desk.shell.desk.clock.advance(LivePulse::period / 3);
        settle();
        QCOMPARE(paints.of(pulse), 0);
        QCOMPARE(pulse->phase(), LivePulse::stillPhase);
    }

    void aNarrowTileStacksItsIdAndAcPills()
    {
        QWidget window;
        showWithContext(&window, { .width = 400 });
        const BoardTileView idDue { .number = u"107"_s, .state = u"staying"_s, .title = u"Asha Roy"_s, .idDue = true };
        BoardTileView both = idDue;
        both.acOff = true;
        const BoardTile one(&window, idDue);
        const BoardTile two(&window, both);
        const int narrow = 140;
        const int wide = 320;
        QCOMPARE(two.heightAt(wide), one.heightAt(wide));
        QVERIFY(two.heightAt(narrow) > one.heightAt(narrow));
        QCOMPARE(one.heightAt(narrow), one.heightAt(wide));
    }

    // A click on a room's button in the list to clean posts once, with the spinner in the button
    // while the request runs, toasts, and the board read meanwhile is drawn once it is done.
    void theCleanedButtonPostsAndToasts()
    {
        BoardDesk desk;
        QVERIFY(desk.open({ .width = 1280 }));
        QVERIFY(desk.live());
        CleanList *list = nullptr;
        QTRY_VERIFY((list = desk.shown<CleanList>(u"clean-list"_s)));
        const int before = desk.boardReads();
        // Idle buttons have no spinner of their own.
        QVERIFY(!list->findChild<MiniLoader *>());
        const QRect button = itemRect(list, u"cleaned-202"_s);
        QTest::mouseClick(list, Qt::LeftButton, {}, button.center());
        QTest::mouseClick(list, Qt::LeftButton, {}, button.center());
        QVERIFY(list->isCleaning(u"202"_s));
        const MiniLoader *spinner = list->findChild<MiniLoader *>();
        QVERIFY(spinner && spinner->isVisible() && button.contains(spinner->geometry()));
        QTRY_VERIFY(toastTexts(*desk.shell.app).contains(u"202 cleaned · free on every screen"_s));
        QCOMPARE(desk.shell.desk.service.requestsTo("POST", u"/api/v1/hotels/:id/rooms/cleaned"_s).size(), 1);
        QCOMPARE(desk.shell.desk.service.requestsTo("POST", u"/api/v1/hotels/:id/rooms/cleaned"_s).first().json(),
            (QJsonObject { { u"roomIds"_s, QJsonArray { u"r202"_s } } }));
        QTRY_COMPARE(desk.boardReads(), before + 1);
        QTRY_COMPARE(desk.tile(u"tile-202"_s)->view().state, u"free"_s);
    }

    // The rooms to clean are one painted group: each row heard as its number and line, then its
    // button, which a screen reader presses as a tap would.
    void screenReadersHearEachRoomToCleanAndPressItsButton()
    {
        BoardDesk desk;
        QVERIFY(desk.open({ .width = 1280 }));
        // The hub's connect reads the board again, which builds the list anew.
        QVERIFY(desk.live());
        settle();
        CleanList *list = nullptr;
        QTRY_VERIFY((list = desk.shown<CleanList>(u"clean-list"_s)));
        QAccessibleInterface *group = accessible(list);
        QCOMPARE(group->role(), QAccessible::Grouping);
        QCOMPARE(group->text(QAccessible::Name), u"To clean"_s);
        QCOMPARE(group->childCount(), 2);
        QCOMPARE(group->child(0)->role(), QAccessible::StaticText);
        QVERIFY(group->child(0)->text(QAccessible::Name).startsWith(u"202, Left "_s));
        QCOMPARE(group->child(1)->role(), QAccessible::Button);
        QCOMPARE(group->child(1)->text(QAccessible::Name), u"Cleaned"_s);
        group->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(desk.shell.desk.service.requestsTo("POST", u"/api/v1/hotels/:id/rooms/cleaned"_s).size(), 1);
    }

    // Tab reaches the room's button and Enter presses it; a refusal toasts and reads nothing.
    void aFailedCleaningToastsTheErrorAndReadsNothing()
    {
        BoardDesk desk;
        QVERIFY(desk.open({ .width = 1280 }));
        desk.shell.desk.service.on("POST", u"/api/v1/hotels/:id/rooms/cleaned"_s,
            FakeAnswer::problem(403, u"Forbidden"_s, u"Not allowed"_s, u"forbidden"_s));
        QVERIFY(desk.live());
        settle();
        CleanList *list = nullptr;
        QTRY_VERIFY((list = desk.shown<CleanList>(u"clean-list"_s)));
        const int before = desk.boardReads();
        QApplication::setActiveWindow(list->window());
        list->setFocus(Qt::TabFocusReason);
        QCOMPARE(list->focusedItem(), u"cleaned-202"_s);
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(list->isCleaning(u"202"_s));
        QTRY_VERIFY(!toastTexts(*desk.shell.app).isEmpty());
        // Done, the list may be built again: the one on screen is asked.
        QTRY_VERIFY(desk.shown<CleanList>(u"clean-list"_s) && !desk.shown<CleanList>(u"clean-list"_s)->isCleaning(u"202"_s));
        QCOMPARE(desk.boardReads(), before);
    }

    void theMinuteTickTurnsALeavingGuestLateAtTheCheckOutMinute()
    {
        BoardDesk desk;
        QVERIFY(desk.open({ .width = 1280 }));
        QTRY_VERIFY(desk.tile(u"tile-104"_s));
        QVERIFY(desk.live());
        const BoardTile *tile = desk.tile(u"tile-104"_s);
        QCOMPARE(tile->view().state, u"leaving"_s);
        // A minute at a time, as the page's clock ticks; the check-out is at 11:00.
        for (int minute = 1; minute < 60; ++minute) {
            desk.shell.desk.clock.advance(1min);
            settle();
        }
        QCOMPARE(tile->view().state, u"leaving"_s);
        desk.shell.desk.clock.advance(1min);
        QTRY_COMPARE(tile->view().state, u"late"_s);
        QTRY_COMPARE(desk.find<StateChip>(u"chip-late"_s)->count(), 2);
        QVERIFY(!desk.find<StateChip>(u"chip-leaving"_s));
    }

    void aDesktopTapOpensTheRoomBesideTheBoardAndASecondTapClosesIt()
    {
        BoardDesk desk;
        QVERIFY(desk.open({ .width = 1280 }));
        QTRY_VERIFY(desk.tile(u"tile-103"_s));
        QVERIFY(desk.shell.app->findChild<TodayPanel *>());
        desk.tap(u"tile-103"_s);
        QTRY_VERIFY(desk.find<RoomPanel>(u"room-panel-r103"_s));
        QCOMPARE(desk.page()->picked(), std::optional(u"r103"_s));
        QTRY_VERIFY(desk.tile(u"tile-103"_s)->view().picked);
        desk.tap(u"tile-103"_s);
        QTRY_VERIFY(desk.shell.app->findChild<TodayPanel *>());
        QVERIFY(!desk.page()->picked());
    }

    // Tab walks a floor's tiles in reading order and goes on to the next floor's; Shift+Tab comes
    // back, and Enter opens the room the keyboard is on.
    void theKeyboardWalksTheTilesAndEnterOpensOne()
    {
        BoardDesk desk;
        QVERIFY(desk.open({ .width = 1280 }));
        QTRY_VERIFY(desk.tile(u"tile-201"_s));
        settle();
        FloorTiles *first = desk.floorOf(u"tile-101"_s);
        QApplication::setActiveWindow(first->window());
        first->setFocus(Qt::TabFocusReason);
        const auto focusedItem = [] {
            auto *floor = qobject_cast<FloorTiles *>(QApplication::focusWidget());
            return floor ? floor->focusedItem() : QString();
        };
        QStringList walked { focusedItem() };
        for (int press = 0; press < 4; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << focusedItem();
        }
        QCOMPARE(walked, (QStringList { u"tile-101"_s, u"tile-102"_s, u"tile-103"_s, u"tile-104"_s, u"tile-201"_s }));
        QCOMPARE(QApplication::focusWidget(), desk.floorOf(u"tile-201"_s));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), first);
        QCOMPARE(focusedItem(), u"tile-104"_s);
        QVERIFY(accessible(first)->child(3)->state().focused);
        QVERIFY(!accessible(first)->child(2)->state().focused);
        QTest::keyClick(first, Qt::Key_Return);
        QTRY_COMPARE(desk.page()->picked(), std::optional(u"r104"_s));
    }

    // Each floor is a group named as its head; its tiles are buttons named by number and state,
    // heard as picked, and pressed as a tap would.
    void screenReadersHearEachTileAndPressIt()
    {
        BoardDesk desk;
        QVERIFY(desk.open({ .width = 1280 }));
        QTRY_VERIFY(desk.tile(u"tile-201"_s));
        settle();
        QAccessibleInterface *floor = accessible(desk.floorOf(u"tile-201"_s));
        QCOMPARE(floor->role(), QAccessible::Grouping);
        QCOMPARE(floor->childCount(), 3);
        QAccessibleInterface *room = floor->child(0);
        QCOMPARE(room->role(), QAccessible::Button);
        QCOMPARE(room->text(QAccessible::Name), u"201, Late"_s);
        QVERIFY(room->state().selectable);
        QVERIFY(!room->state().selected);
        room->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(desk.page()->picked(), std::optional(u"r201"_s));
        QTRY_VERIFY(accessible(desk.floorOf(u"tile-201"_s))->child(0)->state().selected);
    }

    // Beside the board, a booking's line that wraps under its button is shown whole.
    void todaysRowsBesideTheBoardAreAsTallAsTheirWords()
    {
        BoardDesk desk;
        QVERIFY(desk.open({ .width = 1280 }));
        QTRY_VERIFY(desk.shell.app->findChild<TodayPanel *>());
        settle();
        const QList<TodayRow *> rows = desk.shell.app->findChildren<TodayRow *>();
        QVERIFY(!rows.isEmpty());
        const auto whole = [&rows] {
            return std::all_of(rows.cbegin(), rows.cend(),
                [](const TodayRow *row) { return row->height() == row->heightForWidth(row->width()); });
        };
        QTRY_VERIFY(whole());
        QVERIFY(std::any_of(rows.cbegin(), rows.cend(),
            [](const TodayRow *row) { return row->height() > row->minimumSizeHint().height(); }));
    }

    void aChipFiltersAndTappedAgainShowsAll()
    {
        BoardDesk desk;
        QVERIFY(desk.open({ .width = 1280 }));
        QTRY_VERIFY(desk.find<StateChip>(u"chip-leaving"_s));
        desk.find<StateChip>(u"chip-leaving"_s)->tap();
        QTRY_VERIFY(desk.tile(u"tile-101"_s)->view().dimmed);
        QVERIFY(!desk.tile(u"tile-201"_s)->view().dimmed);
        QVERIFY(!desk.tile(u"tile-104"_s)->view().dimmed);
        desk.find<StateChip>(u"chip-leaving"_s)->tap();
        QTRY_VERIFY(!desk.tile(u"tile-101"_s)->view().dimmed);
    }

    // On a phone a room opens as a sheet tall enough for its panel: its actions are not squeezed
    // into a strip that scrolls.
    void onAPhoneTheRoomSheetOpensTallEnoughForItsPanel()
    {
        BoardDesk desk;
        QVERIFY(desk.open({ .width = 390, .height = 844 }));
        desk.shell.desk.container.notifier(boardTilesProvider).set(true);
        QWidget *tile = nullptr;
        QTRY_VERIFY((tile = desk.shell.app->findChild<QWidget *>(u"ptile-201"_s)));
        accessible(tile)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        OverlayHost *layer = OverlayHost::find(desk.shell.app.get());
        QTRY_VERIFY(!layer->openEntries().isEmpty());
        desk.shell.desk.clock.advance(1s);
        settle();
        // The panel is made again as the board and the setup come in: the one standing now.
        QTRY_VERIFY(desk.find<RoomPanel>(u"room-panel-r201"_s));
        auto *panel = desk.find<RoomPanel>(u"room-panel-r201"_s);
        QWidget *card = layer->openEntries().last()->card();
        QVERIFY2(card->height() > 300, qPrintable(QString::number(card->height())));
        // The whole panel is in sight: the sheet does not scroll.
        QWidget *up = panel->parentWidget();
        while (up && !qobject_cast<QScrollArea *>(up))
            up = up->parentWidget();
        auto *scroll = qobject_cast<QScrollArea *>(up);
        QVERIFY(scroll);
        QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
        QVERIFY(!saveShot(picture(desk.shell.app.get()), u"board-room-sheet-390"_s).isEmpty());
    }

    void pictures_data() { addShotRows({ 1280, 800, 390 }); }
    void pictures()
    {
        ShotSetup setup = shotRow();
        setup.height = setup.width == 390 ? 1900 : 1250;
        const int width = setup.width;
        BoardDesk desk;
        QVERIFY(desk.open(setup));
        QTRY_VERIFY(desk.find<StateChip>(u"chip-all"_s));
        settle();
        QVERIFY(!saveShot(picture(desk.shell.app.get()), shotName(u"board"_s, setup)).isEmpty());
        if (width == 390) {
            desk.shell.desk.container.notifier(boardTilesProvider).set(true);
            QTRY_VERIFY(desk.shell.app->findChild<QWidget *>(u"ptile-101"_s));
            settle();
            QVERIFY(!saveShot(picture(desk.shell.app.get()), shotName(u"board-tiles"_s, setup)).isEmpty());
        }
        if (width == 1280) {
            // The keyboard's ring on a tile.
            FloorTiles *first = desk.floorOf(u"tile-101"_s);
            QApplication::setActiveWindow(first->window());
            first->setFocus(Qt::TabFocusReason);
            QTest::keyClick(first, Qt::Key_Tab);
            settle();
            QVERIFY(!saveShot(picture(desk.shell.app.get()), shotName(u"board-focus"_s, setup)).isEmpty());
            // The keyboard's ring on a room's cleaned button.
            QTRY_VERIFY(desk.shown<CleanList>(u"clean-list"_s));
            desk.shown<CleanList>(u"clean-list"_s)->setFocus(Qt::TabFocusReason);
            settle();
            QVERIFY(!saveShot(picture(desk.shell.app.get()), shotName(u"board-clean-focus"_s, setup)).isEmpty());
            desk.tap(u"tile-201"_s);
            QTRY_VERIFY(desk.find<RoomPanel>(u"room-panel-r201"_s));
            settle();
            QVERIFY(!saveShot(picture(desk.shell.app.get()), shotName(u"board-room"_s, setup)).isEmpty());
        }
    }
};

TOLLORA_TEST_MAIN(BoardPageTest)
#include "tst_board_page.moc"
