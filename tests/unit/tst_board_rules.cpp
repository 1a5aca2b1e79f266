// The room board's rules on a board of every state: counts, chips and filters, dimming, the
// words of each room, the warnings, the floors, the room panel's five cases by right, today's
// rows, the badges' inks and the cleaned toast.

#include "core/auth/hotel_summary.h"
#include "core/format/l10n_x.h"
#include "core/settings/prefs.h"
#include "core/state/provider_container.h"
#include "core/theme/board_tones.h"
#include "core/widgets/rooms/room_state.h"
#include "features/frontdesk/board/board_floors.h"
#include "features/frontdesk/board/room_panel_plan.h"
#include "features/frontdesk/board/room_words.h"
#include "features/frontdesk/frontdesk_data/frontdesk_state.h"
#include "features/frontdesk/frontdesk_widgets/rooms_cleaning.h"
#include "features/frontdesk/frontdesk_widgets/room_paint.h"
#include "features/frontdesk/today_row.h"
#include "features/setup/setup_data/setup_data.h"
#include "board_fixture.h"
#include "fake_clock.h"
#include "memory_prefs.h"
#include "test_main.h"
#include "test_languages.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The expected texts below hold for one moment: a guest due at 9:50 AM is 10 minutes late and
// seven days on is Thu, 12 Mar, which makes it 10:00 on 5 March 2026. Moving it shifts states,
// late minutes and day words together.
const QDateTime at = BoardFixture::at;

// Each test builds its own, so a board changed in one test doesn't reach the next. Members are
// built in the order they are declared, so the fake clock has to stay first: the board notes the
// clock's time while it is being read.
struct Fixture {
    FakeClock clock { at };
    BoardData board = BoardData::fromJson(BoardFixture::board());
    SetupData setup = SetupData::fromJson(BoardFixture::setup(), u"h1"_s);

    // Gives a copy, so a test may change the room without touching the board. The lookup's result
    // is dereferenced unchecked, so the id must be one the fixture has.
    BoardRoom room(const QString &id) const { return *board.room(id); }
};


// The keys become a set, so their order and repeats don't count. The other fields are fixed, so
// two plans for the same room and moment can differ by rights alone.
HotelSummary rights(const QStringList &keys)
{
    return { u"h1"_s, u"Sagarika"_s, u"Digha"_s, u"Desk"_s, u"FrontDesk"_s, QSet<QString>(keys.begin(), keys.end()), 1 };
}

// Returns the ids in board order, and the table below compares that order too. AC off is a flag on
// the room, not a state, so that chip reads the flag while the others go through filterMatches.
QStringList undimmed(const Fixture &f, const QString &filter)
{
    QStringList ids;
    for (const BoardRoom &room : f.board.rooms) {
        const QString state = f.board.stateOf(room, at);
        if (filter == u"acoff"_s ? room.acOff : filterMatches(filter, state))
            ids << room.id;
    }
    return ids;
}

// Adds no separator, so the dots and spaces in the expected strings have to come from the parts
// themselves.
QString joined(const QList<TodayPart> &parts)
{
    QString text;
    for (const TodayPart &part : parts)
        text += part.text;
    return text;
}

} // namespace

using Actions = QList<RoomAction>;
// The panel's table has a room case and an action list as columns, which Qt Test stores by meta
// type. The declarations must stand at global scope, outside the unnamed namespace, and before the
// class that uses them.
Q_DECLARE_METATYPE(RoomCase)
Q_DECLARE_METATYPE(Actions)

class BoardRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void countsJudgeGuestsAtTheHotelClock()
    {
        const Fixture f;
        const QMap<QString, int> counts = f.board.counts(at);
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments. The counts add up to 8, the number of rooms on the board, so each room falls
        // under one state.
        QCOMPARE(counts, (QMap<QString, int> { { u"free"_s, 2 }, { u"arriving"_s, 1 }, { u"staying"_s, 1 },
                             { u"leaving"_s, 1 }, { u"late"_s, 1 }, { u"clean"_s, 1 }, { u"repair"_s, 1 } }));
        // Counted apart from the states: this room is r103, which is already counted as staying.
        QCOMPARE(f.board.acOff().size(), 1);
        // At the check-out minute the leaving guest is late.
        QCOMPARE(f.board.counts(QDateTime(QDate(2026, 3, 5), QTime(11, 0))).value(u"late"_s), 2);
    }

    // The leaving chip spans two states and the late chip one: r201 shows under both, r104 under
    // leaving alone. A filter therefore can't be replaced by a plain comparison with the state.
    void everyChipLeavesItsRoomsUndimmed_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("rooms");
        QTest::newRow("all") << u"all"_s
                             << QStringList { u"r101"_s, u"r102"_s, u"r103"_s, u"r104"_s, u"r201"_s, u"r202"_s, u"r203"_s, u"r301"_s };
        QTest::newRow("free") << u"free"_s << QStringList { u"r101"_s, u"r301"_s };
        QTest::newRow("arriving") << u"arriving"_s << QStringList { u"r102"_s };
        QTest::newRow("staying") << u"staying"_s << QStringList { u"r103"_s };
        QTest::newRow("leaving takes the late too") << u"leaving"_s << QStringList { u"r104"_s, u"r201"_s };
        QTest::newRow("late dims the leaving") << u"late"_s << QStringList { u"r201"_s };
        QTest::newRow("clean") << u"clean"_s << QStringList { u"r202"_s };
        QTest::newRow("repair") << u"repair"_s << QStringList { u"r203"_s };
        QTest::newRow("acoff") << u"acoff"_s << QStringList { u"r103"_s };
        QTest::newRow("a state no room has dims all") << u"nothing"_s << QStringList {};
    }
    void everyChipLeavesItsRoomsUndimmed()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, rooms);
        QCOMPARE(undimmed(Fixture(), filter), rooms);
    }

    // A room with a guest in or arriving is titled by the guest, the others by their room type.
    // The late row's 10 min runs from 9:50 to 10:00.
    void theWordsOfEachRoom_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("free") << u"r101"_s << u"AC 2 Bed"_s << QStringList { u"₹1,500 a night"_s, u"Next: Dipa Roy, tomorrow"_s };
        QTest::newRow("arriving") << u"r102"_s << u"Rina Das"_s << QStringList { u"Arrives 2:00 PM"_s, u"Booking 31"_s };
        QTest::newRow("staying") << u"r103"_s << u"Asha Roy"_s << QStringList { u"Till Sat 11:00 AM"_s };
        QTest::newRow("leaving") << u"r104"_s << u"Sunil Ghosh"_s << QStringList { u"Leaves 11:00 AM"_s };
        QTest::newRow("late") << u"r201"_s << u"Mitali Sen"_s << QStringList { u"Was due 9:50 AM · 10 min"_s };
        QTest::newRow("clean") << u"r202"_s << u"AC 2 Bed"_s << QStringList { u"Left 9:05 AM · Papiya Sen"_s };
        QTest::newRow("repair") << u"r203"_s << u"AC 2 Bed"_s << QStringList {};
        QTest::newRow("type unknown") << u"r301"_s << u"—"_s << QStringList {};
    }
    void theWordsOfEachRoom()
    {
        QFETCH(QString, room);
        QFETCH(QString, title);
        QFETCH(QStringList, lines);
        Fixture f;
        // r301 is the last room on the board. Giving it a type the setup doesn't know makes its
        // title fall back to a dash, and this has to happen before the room is copied out below.
        if (room == u"r301"_s)
            f.board.rooms.last().roomTypeId = u"gone"_s;
        const BoardRoom shown = *f.board.room(room);
        const RoomWords words = roomWords(english, f.board, shown, f.setup, f.board.stateOf(shown, at), at);
        QCOMPARE(words.title, title);
        QCOMPARE(words.lines, lines);
    }

    // The flag set to true drops the word "Left" but keeps the time and name. The room is changed
    // step by step, so the later checks build on the earlier changes: the name goes first, then
    // the time.
    void leftAndDayWordsInBothLanguages()
    {
        const Fixture f;
        BoardRoom clean = f.room(u"r202"_s);
        QCOMPARE(leftWords(english, clean), u"Left 9:05 AM · Papiya Sen"_s);
        QCOMPARE(leftWords(english, clean, true), u"9:05 AM · Papiya Sen"_s);
        clean.leftBy = u""_s;
        QCOMPARE(leftWords(english, clean, true), u"9:05 AM"_s);
        clean.cleanSince.reset();
        // With no time there are no words at all, not a lone "Left".
        QCOMPARE(leftWords(english, clean), QString());
        QCOMPARE(dayInLine(english, at.date().addDays(1)), u"tomorrow"_s);
        QCOMPARE(dayInLine(bengali, at.date().addDays(1)), u"আগামীকাল"_s);
        QCOMPARE(dayInLine(english, at.date().addDays(7)), u"Thu, 12 Mar"_s);
        QCOMPARE(nextGuestWords(english, f.board, f.room(u"r202"_s)), std::optional(u"next: Amit Pal, 1:00 PM"_s));
        // The guest's name doesn't depend on the booking entry, but the hour does: with the
        // booking removed, "1:00 PM" gives way to the day word and the name stays.
        BoardData without = f.board;
        without.bookings.remove(u"bN"_s);
        QCOMPARE(nextGuestWords(english, without, f.room(u"r202"_s)), std::optional(u"next: Amit Pal, today"_s));
    }

    // A warning's text carries nameMark where the guest's name belongs, so the name can be set in
    // bold afterwards. Check-in is offered for booking 32, which has no numbers yet, but not for
    // booking 31, whose room 103 still has a guest in it.
    void warningsListRoomsNotReadyAndArrivalsWithoutNumbers()
    {
        const Fixture f;
        const QList<ArrivalWarning> warnings = arrivalWarnings(english, f.board, at);
        QCOMPARE(warnings.size(), 2);
        QCOMPARE(warnings[0].text, QString(nameMark) + u" (booking 31) arrives today. Not ready yet: 103 (Staying)."_s);
        QVERIFY(!warnings[0].offersCheckIn);
        QCOMPARE(warnings[1].text, QString(nameMark) + u" (booking 32) arrives today: 1 room, no room numbers yet."_s);
        QVERIFY(warnings[1].offersCheckIn);
        // The name is escaped before the bold tags go round it, so angle brackets in a name show
        // as text and don't act as markup.
        QCOMPARE(withBoldName(warnings[1].text, u"Amit <Pal>"_s),
            u"<b>Amit &lt;Pal&gt;</b> (booking 32) arrives today: 1 room, no room numbers yet."_s);
        QCOMPARE(idDueWarning(english, f.board), u"103: a guest’s ID still to add."_s);
        QCOMPARE(idDueWarning(bengali, f.board), u"103: অতিথির আইডি এখনো দেওয়া বাকি।"_s);
    }

    // The sizes 4 + 3 + 1 cover all eight rooms, so a room on a floor the setup doesn't know is
    // still shown. The heading of that last group follows the language, while a known floor keeps
    // the name from the setup.
    void roomsOfUnknownFloorsStandUnderOtherRooms()
    {
        const Fixture f;
        const QList<BoardFloor> floors = boardFloors(bengali, f.board, f.setup);
        QCOMPARE(floors.size(), 3);
        QCOMPARE(floors[0].name, u"Ground"_s);
        QCOMPARE(floors[0].rooms.size(), 4);
        QCOMPARE(floors[1].rooms.size(), 3);
        QCOMPARE(floors[2].name, u"অন্যান্য রুম"_s);
        QCOMPARE(floors[2].rooms.first().id, u"r301"_s);
    }

    // The lists are compared with their order, so a reordered panel fails as well. Opening the
    // booking needs no right; the other actions shown for a guest or an arrival go when the rights
    // are empty.
    void thePanelsCaseAndActionsFollowStateAndRights_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<RoomCase>("which");
        QTest::addColumn<Actions>("actions");
        const QStringList all { u"frontdesk.check_in_out"_s, u"frontdesk.room_change"_s, u"money.collect"_s,
            u"rooms.clean"_s, u"booking.create"_s };
        using A = RoomAction;
        QTest::newRow("guest in, every right") << u"r103"_s << all << RoomCase::GuestIn
                                               << Actions { A::CheckOut, A::MoveRoom, A::StayLonger, A::AcSwitch, A::TakeMoney, A::OpenBooking };
        // This one right brings moving, staying longer and the AC switch together. Check-out and
        // taking money are absent because their keys are not in the list.
        QTest::newRow("guest in, room change only") << u"r103"_s << QStringList { u"frontdesk.room_change"_s }
                                                    << RoomCase::GuestIn
                                                    << Actions { A::MoveRoom, A::StayLonger, A::AcSwitch, A::OpenBooking };
        // The collecting right is held here too, so it is the settled booking that removes
        // TakeMoney.
        QTest::newRow("guest in, paid in full") << u"r104"_s << all << RoomCase::GuestIn
                                                << Actions { A::CheckOut, A::MoveRoom, A::StayLonger, A::AcSwitch, A::OpenBooking };
        QTest::newRow("guest in, no right") << u"r201"_s << QStringList {} << RoomCase::GuestIn << Actions { A::OpenBooking };
        QTest::newRow("arriving") << u"r102"_s << all << RoomCase::Arriving << Actions { A::CheckIn, A::OpenBooking };
        QTest::newRow("arriving, no right") << u"r102"_s << QStringList {} << RoomCase::Arriving << Actions { A::OpenBooking };
        QTest::newRow("to clean") << u"r202"_s << all << RoomCase::ToClean << Actions { A::Cleaned };
        QTest::newRow("to clean, no right") << u"r202"_s << QStringList {} << RoomCase::ToClean << Actions {};
        QTest::newRow("free") << u"r101"_s << all << RoomCase::Free << Actions { A::WalkIn };
        // Being allowed to check guests in is not enough for a walk-in, which also makes a
        // booking.
        QTest::newRow("free, no booking right") << u"r101"_s << QStringList { u"frontdesk.check_in_out"_s }
                                                << RoomCase::Free << Actions {};
        // Every right is held, yet a free room without a night to sell offers nothing.
        QTest::newRow("free, no walk-in night") << u"r301"_s << all << RoomCase::Free << Actions {};
        QTest::newRow("repair") << u"r203"_s << all << RoomCase::OutOfService << Actions {};
    }
    void thePanelsCaseAndActionsFollowStateAndRights()
    {
        QFETCH(QString, room);
        QFETCH(QStringList, keys);
        QFETCH(RoomCase, which);
        QFETCH(Actions, actions);
        const Fixture f;
        const RoomPanelPlan plan = roomPanelPlan(f.board, f.room(room), f.setup, at, rights(keys));
        QCOMPARE(plan.which, which);
        QCOMPARE(plan.actions, actions);
    }

    // No hotel at all gives the same list as a hotel with an empty set of rights: opening the
    // booking stays.
    void withoutAnOpenHotelNoRightHolds()
    {
        const Fixture f;
        QCOMPARE(roomPanelPlan(f.board, f.room(u"r102"_s), f.setup, at, std::nullopt).actions, Actions { RoomAction::OpenBooking });
    }

    // The room still points at bS, but without that booking there is no guest to show, so the
    // panel falls back to the case that offers no guest actions.
    void aGuestInRoomWhoseBookingIsGoneIsOutOfService()
    {
        Fixture f;
        f.board.bookings.remove(u"bS"_s);
        QCOMPARE(roomPanelPlan(f.board, f.room(u"r103"_s), f.setup, at, rights({})).which, RoomCase::OutOfService);
    }

    // The filled button follows lateness, not rights: the key list is empty and it is still set
    // for r201, while r103, whose guest isn't late, leaves it unset.
    void aLateGuestsCheckOutIsFilledAndWordedLate()
    {
        const Fixture f;
        const RoomPanelPlan late = roomPanelPlan(f.board, f.room(u"r201"_s), f.setup, at, rights({}));
        QVERIFY(late.checkOutFilled);
        const QList<RoomFact> facts = roomFacts(english, late, f.board, f.room(u"r201"_s), f.setup, at);
        // The position matters: check-out is the second fact. Label, words and tone are compared
        // as one value.
        QCOMPARE(facts[1], (RoomFact { u"Check-out"_s, u"Today 9:50 AM · 10 min late"_s, FactTone::Late }));
        QVERIFY(!roomPanelPlan(f.board, f.room(u"r103"_s), f.setup, at, rights({})).checkOutFilled);
    }

    // The figures are those of the room's type, not of this one room: 2 free out of 7. The Bengali
    // note writes both in Bengali digits.
    void aFreeRoomTellsWhatItsTypeHasFreeTonight()
    {
        Fixture f;
        const BoardRoom free = f.room(u"r101"_s);
        const RoomPanelPlan plan = roomPanelPlan(f.board, free, f.setup, at, rights({}));
        QCOMPARE(roomFacts(english, plan, f.board, free, f.setup, at).first(),
            (RoomFact { u"Free tonight"_s, u"2/7"_s, FactTone::Ok }));
        QCOMPARE(freeRoomNote(english, f.board, free, f.setup), u"AC 2 Bed: 2 of 7 free tonight"_s);
        QCOMPARE(freeRoomNote(bengali, f.board, free, f.setup), u"AC 2 Bed: আজ রাতে ৭টির মধ্যে ২টি খালি"_s);
        // The first type is the one this room belongs to. With none free the note takes another
        // form, and just its opening is checked.
        f.board.types.first().freeTonight = 0;
        QVERIFY(freeRoomNote(english, f.board, free, f.setup).startsWith(u"AC 2 Bed is full tonight"_s));
    }

    // The flag tells an arrival from a departure: false words the time in and the amount due, true
    // the time out.
    void todayRowsWordTheirRoomsTimesAndDue()
    {
        const Fixture f;
        const Booking arriving = *f.board.booking(std::optional(u"bN"_s));
        QCOMPARE(joined(todayRowParts(english, arriving, false, at)),
            u"1 room · No numbers yet · In 1:00 PM · Due ₹5,000"_s);
        const Booking leaving = *f.board.booking(std::optional(u"bL"_s));
        QCOMPARE(joined(todayRowParts(english, leaving, true, QDateTime(QDate(2026, 3, 5), QTime(10, 59)))),
            u"104 · Out 11:00 AM"_s);
        // The check-out minute itself already counts as late, so the wording turns between 10:59
        // and 11:00 and starts at 0 min.
        QCOMPARE(joined(todayRowParts(english, leaving, true, QDateTime(QDate(2026, 3, 5), QTime(11, 0)))),
            u"104 · Late · 0 min"_s);
    }

    // Apart from white, the expected colours are read from the theme, so a new palette doesn't
    // break the test but a state taking another state's ink does.
    void badgesTakeTheirStatesInks()
    {
        const TolloraColors c = TolloraColors::light();
        QCOMPARE(RoomPaint::numberInk(c, RoomState::staying), QColor(Qt::white));
        QCOMPARE(RoomPaint::numberInk(c, RoomState::free), c.ink);
        QCOMPARE(RoomPaint::iconInk(c, RoomState::repair), c.danger);
        QCOMPARE(RoomPaint::iconInk(c, RoomState::late), BoardTones::of(c, RoomState::late).fg);
    }

    // Three numbers in a row fold into one range, and a single room stays a plain number. Room
    // numbers keep their digits in Bengali.
    void theCleanedToastNamesTheRoomsAsRanges()
    {
        QList<BoardRoom> rooms;
        for (const QString &number : { u"101"_s, u"102"_s, u"103"_s })
            rooms << BoardRoom { .id = u"r"_s + number, .number = number };
        QCOMPARE(RoomsCleaning::toastText(english, rooms), u"101–103 cleaned · free on every screen"_s);
        QCOMPARE(RoomsCleaning::toastText(bengali, rooms.mid(0, 1)), u"101 পরিষ্কার · সব স্ক্রিনে খালি"_s);
    }

    // With nothing stored the choice reads false. Setting it writes the text "true" under
    // board.tiles, and that key and text must stay readable for choices already kept.
    void theTilesChoiceIsKeptAndAListAtFirst()
    {
        auto prefs = std::make_shared<MemoryPrefs>();
        ProviderContainer container({ sharedPrefsProvider.overrideWithValue(prefs) });
        QCOMPARE(container.read(boardTilesProvider), false);
        container.notifier(boardTilesProvider).set(true);
        QCOMPARE(container.read(boardTilesProvider), true);
        QCOMPARE(prefs->getString(u"board.tiles"_s), std::optional(u"true"_s));
        // A second container over the same preferences has no state of its own, so a true here was
        // read back from the store.
        ProviderContainer again({ sharedPrefsProvider.overrideWithValue(prefs) });
        QCOMPARE(again.read(boardTilesProvider), true);
    }
};

// Q_OBJECT stands in a .cpp file here, so the moc output has to be included at the end, after the
// class it describes.
TOLLORA_TEST_MAIN(BoardRulesTest)
#include "tst_board_rules.moc"
