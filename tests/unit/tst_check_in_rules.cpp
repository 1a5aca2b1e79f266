// The check-in's room rules on a small hotel: "Fill for me" and taps by type, AC, rooms to
// clean, repair and held rooms; what each tile stands for; the order the rooms are sent in; the
// rooms that go without AC; the time box's filter; each check and its words.

#include "check_in_scene.h"
#include "core/theme/ctx.h"
#include "core/widgets/desk/clock_formatter.h"
#include "features/frontdesk/check_in/check_in_words.h"
#include "features/frontdesk/frontdesk_data/check_in_rooms.h"
#include "features/setup/setup_data/setup_data.h"
#include "test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Scene = CheckInScene::BoardRoom;

namespace {

// The inputs the room rules take, built together so that a test can pass them straight on. held
// starts empty; a test that needs held rooms inserts them once the Hotel is made.
struct Hotel {
    SetupData setup = SetupData::fromJson(CheckInScene::setup(), u"h1"_s);
    Booking booking;
    BoardData board;
    HeldRooms held;

    // The booking under test is read twice from one JSON: once as booking and once as the last
    // entry on the board, so the two views of it agree. rooms sets what the board says of single
    // rooms, such as a guest in or a dirty mark; others are bookings that share the board.
    Hotel(const QJsonObject &bookingJson, const QList<Scene> &rooms = {}, bool cleanOn = true,
        const QJsonArray &others = {})
        : booking(Booking::fromJson(bookingJson))
    {
        QJsonArray bookings = others;
        bookings.append(bookingJson);
        board = BoardData::fromJson(CheckInScene::board(rooms, bookings, cleanOn));
    }
    // The lookup is dereferenced without a check, so id must be a room of the scene's setup.
    Room room(const QString &id) const { return *setup.room(id); }
};

QStringList checkInIds(const QList<Room> &rooms)
{
    QStringList list;
    for (const Room &room : rooms)
        list << room.id;
    return list;
}

using Lines = QList<CheckInScene::Line>;
using Stays = QList<CheckInScene::Stay>;

// Differs from a plain Ctx {} in language alone, so the English and Bengali words for one problem
// can be compared side by side.
Ctx bengaliCtx()
{
    Ctx ctx;
    ctx.language = Language::Bn;
    return ctx;
}

} // namespace

// Qt Test runs a slot once for each row that its _data twin adds and pairs the two by name, so
// they must be renamed together. Rows that need a hotel build a fresh one, so no picks or holds
// carry over.
class CheckInRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // For each type, the rooms still wanted are the booked count less the guests already in and
    // less the picks. The order of the expected list matters: picks first, as they came, then the
    // added rooms.
    void fillTopsEachTypeUpFromTheFillOrder_data()
    {
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<Stays>("stays");
        QTest::addColumn<QList<Scene>>("rooms");
        QTest::addColumn<bool>("cleanOn");
        QTest::addColumn<QStringList>("held");
        QTest::addColumn<QStringList>("picked");
        QTest::addColumn<QStringList>("filled");

        const Lines twoDeluxe { { u"dlx"_s, 2 } };
        QTest::newRow("ground floor and low numbers first")
            << twoDeluxe << Stays {} << QList<Scene> {} << true << QStringList {} << QStringList {}
            << QStringList { u"r101"_s, u"r102"_s };
        // r101 has the lowest number but is dirty, so it falls behind the clean rooms; two clean
        // ones are enough and it is not used at all.
        QTest::newRow("clean rooms before rooms to clean")
            << twoDeluxe << Stays {} << QList<Scene> { { u"r101"_s, {}, {}, true } } << true << QStringList {}
            << QStringList {} << QStringList { u"r102"_s, u"r201"_s };
        // The same dirty r101 as in the row before, but with cleanOn false it goes back to its
        // place by number and comes first.
        QTest::newRow("with cleaning off the dirty mark counts for nothing")
            << twoDeluxe << Stays {} << QList<Scene> { { u"r101"_s, {}, {}, true } } << false << QStringList {}
            << QStringList {} << QStringList { u"r101"_s, u"r102"_s };
        // r101 is held and r102 has another booking's guest in, so both places on the ground floor
        // are lost and the fill moves up to r201 and r202.
        QTest::newRow("held rooms and guests in are left out")
            << twoDeluxe << Stays {} << QList<Scene> { { u"r102"_s, u"staying"_s, u"bX"_s } } << true
            << QStringList { u"r101"_s } << QStringList {} << QStringList { u"r201"_s, u"r202"_s };
        // The pick r202 uses one of the two places and keeps its spot at the front; only the one
        // added room comes from the fill order. The result is not sorted again.
        QTest::newRow("picks stay and count")
            << twoDeluxe << Stays {} << QList<Scene> {} << true << QStringList {} << QStringList { u"r202"_s }
            << QStringList { u"r202"_s, u"r101"_s };
        // Two picks for two booked leave nothing to add. They come back as r202, r201, which shows
        // that existing picks are neither sorted nor swapped for lower rooms.
        QTest::newRow("a full type gains nothing and loses nothing")
            << twoDeluxe << Stays {} << QList<Scene> {} << true << QStringList {}
            << QStringList { u"r202"_s, u"r201"_s } << QStringList { u"r202"_s, u"r201"_s };
        // 3 booked - 1 in - 1 picked = 1 to add. r101 is taken by the stay, so the next in order
        // is r102.
        QTest::newRow("three booked, one in, one picked: one more")
            << Lines { { u"dlx"_s, 3 } } << Stays { { u"r101"_s } } << QList<Scene> {} << true << QStringList {}
            << QStringList { u"r201"_s } << QStringList { u"r201"_s, u"r102"_s };
        // The stay moved out of r101 does not use up a place: 2 booked - 1 in (r102) = 1 to add.
        // Yet r101 itself is passed over, so the place goes to r201. Counting the moved stay would
        // leave the list empty.
        QTest::newRow("a room moved out of is never offered again")
            << Lines { { u"dlx"_s, 2 } } << Stays { { u"r101"_s, false, true }, { u"r102"_s } } << QList<Scene> {}
            << true << QStringList {} << QStringList {} << QStringList { u"r201"_s };
        // Three are wanted, but only r103 and r203 can be given. The fill returns the shorter list
        // instead of failing or borrowing from another type.
        QTest::newRow("repair is left out; too few free rooms fill what there is")
            << Lines { { u"std"_s, 3 } } << Stays {} << QList<Scene> {} << true << QStringList {} << QStringList {}
            << QStringList { u"r103"_s, u"r203"_s };
        // The deluxe lines, one with AC and one without, add up to two wanted. Rooms are listed
        // type by type, which is why r103 stands before the lower r101 and r102.
        QTest::newRow("lines with and without AC of one type count together; each type in its order")
            << Lines { { u"std"_s, 1 }, { u"dlx"_s, 1 }, { u"dlx"_s, 1, true } } << Stays {} << QList<Scene> {}
            << true << QStringList {} << QStringList {} << QStringList { u"r103"_s, u"r101"_s, u"r102"_s };
        // Five booked takes in every free deluxe room, so the list shows the whole fill order,
        // with r301 at its end.
        QTest::newRow("a room on an unknown floor comes after every known floor")
            << Lines { { u"dlx"_s, 5 } } << Stays {} << QList<Scene> {} << true << QStringList {} << QStringList {}
            << QStringList { u"r101"_s, u"r102"_s, u"r201"_s, u"r202"_s, u"r301"_s };
    }

    void fillTopsEachTypeUpFromTheFillOrder()
    {
        QFETCH(Lines, lines);
        QFETCH(Stays, stays);
        QFETCH(QList<Scene>, rooms);
        QFETCH(bool, cleanOn);
        QFETCH(QStringList, held);
        QFETCH(QStringList, picked);
        QFETCH(QStringList, filled);
        // This booking is on the board in every row, yet r102 is still filled in the first one.
        // What blocks the room is the board's own mark of a guest in, which the "held rooms and
        // guests in" row sets for bX.
        QJsonArray others { CheckInScene::guestBooking(u"bX"_s, u"Amit Pal"_s, u"r102"_s) };
        Hotel hotel(CheckInScene::booking(lines, {}, stays), rooms, cleanOn, others);
        // Holds are keyed by room id, and the holder carries the same id again; both must name the
        // same room.
        for (const QString &id : held)
            hotel.held.insert(id, RoomHolder { id, u"Dipa Roy"_s, 40 });
        QCOMPARE(fillCheckIn(hotel.booking, hotel.setup, hotel.board, hotel.held, picked), filled);
    }

    void fillTakesTheGivenRoomsBeforeTheFillOrder()
    {
        // Given 202, which was not free when the panel opened; the picks were cleared since.
        Hotel hotel(CheckInScene::booking({ { u"dlx"_s, 2 } }, { u"r202"_s }, {}));
        // r202 comes ahead of r101 although the fill order alone would put it near the end: given
        // rooms go first, then the fill order tops up to two.
        QCOMPARE(fillCheckIn(hotel.booking, hotel.setup, hotel.board, hotel.held, {}),
            (QStringList { u"r202"_s, u"r101"_s }));
        // Picks outrank given rooms. r102 takes the first place, the given r202 the second, and
        // nothing is left for r101.
        QCOMPARE(fillCheckIn(hotel.booking, hotel.setup, hotel.board, hotel.held, { u"r102"_s }),
            (QStringList { u"r102"_s, u"r202"_s }));
    }

    // Of the three given rooms, r201 has another guest in and r102 is already checked in on this
    // booking, which leaves r101. Three are booked, but the first picks are not topped up; that is
    // left to fillCheckIn.
    void theFirstPicksAreTheGivenRoomsStillFree()
    {
        Hotel hotel(CheckInScene::booking({ { u"dlx"_s, 3 } }, { u"r201"_s, u"r101"_s, u"r102"_s }, { { u"r102"_s } }),
            { { u"r201"_s, u"staying"_s, u"bX"_s } }, true,
            { CheckInScene::guestBooking(u"bX"_s, u"Amit Pal"_s, u"r201"_s) });
        QCOMPARE(initialPicks(hotel.booking, hotel.setup, hotel.board, hotel.held), QStringList { u"r101"_s });
    }

    void tapsPickWhileTheTypeWantsMore_data()
    {
        QTest::addColumn<QStringList>("picked");
        QTest::addColumn<QString>("room");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("after");

        QTest::newRow("picks") << QStringList {} << u"r201"_s << int(TapOutcome::Picked) << QStringList { u"r201"_s };
        // The type is full here, with two of two picked. A room already picked has to be
        // recognised before the count is looked at, or this tap would be refused as TypeFull.
        QTest::newRow("unpicks") << QStringList { u"r101"_s, u"r201"_s } << u"r101"_s << int(TapOutcome::Unpicked)
                                 << QStringList { u"r201"_s };
        // The two deluxe lines of one room each give a limit of two across lines. A refused tap
        // must leave the picks as they were.
        QTest::newRow("a full type refuses") << QStringList { u"r101"_s, u"r102"_s } << u"r201"_s
                                             << int(TapOutcome::TypeFull) << QStringList { u"r101"_s, u"r102"_s };
        // The one standard room booked is used by the stay in r203, so r103 is refused even though
        // nothing is picked.
        QTest::newRow("a checked-in stay counts") << QStringList {} << u"r103"_s << int(TapOutcome::TypeFull)
                                                  << QStringList {};
    }

    void tapsPickWhileTheTypeWantsMore()
    {
        QFETCH(QStringList, picked);
        QFETCH(QString, room);
        QFETCH(int, outcome);
        QFETCH(QStringList, after);
        Hotel hotel(CheckInScene::booking({ { u"dlx"_s, 1 }, { u"dlx"_s, 1 }, { u"std"_s, 1 } }, {}, { { u"r203"_s } }));
        // tapRoom changes picked in place and returns only the outcome, so the list is compared
        // after the call.
        QCOMPARE(int(tapRoom(hotel.booking, hotel.setup, picked, hotel.room(room))), outcome);
        QCOMPARE(picked, after);
    }

    // The rows share one scene, built in the test below, and differ only in the room they look at.
    // name is the guest or holder shown on the tile and stays empty for the other cases.
    void eachTileStandsForTheFirstCaseThatFits_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("name");

        // The board also shows r101 as staying, but a stay of this booking gives CheckedIn, not
        // GuestIn.
        QTest::newRow("checked in") << u"r101"_s << int(CheckInTileCase::CheckedIn) << QString();
        QTest::newRow("checked out") << u"r102"_s << int(CheckInTileCase::CheckedOut) << QString();
        // The tile treats a room moved out of as free, whereas fillCheckIn passes it over: it can
        // be tapped by hand but is not offered by the fill.
        QTest::newRow("moved out of: free again") << u"r103"_s << int(CheckInTileCase::Free) << QString();
        QTest::newRow("repair") << u"r104"_s << int(CheckInTileCase::Repair) << QString();
        // r201 has Amit Pal in and is held by Dipa Roy. The guest comes before the hold, so the
        // name must be the guest's.
        QTest::newRow("another guest in, held too") << u"r201"_s << int(CheckInTileCase::GuestIn) << u"Amit Pal"_s;
        QTest::newRow("held") << u"r202"_s << int(CheckInTileCase::Held) << u"Dipa Roy"_s;
        QTest::newRow("to clean") << u"r203"_s << int(CheckInTileCase::ToClean) << QString();
        QTest::newRow("free") << u"r301"_s << int(CheckInTileCase::Free) << QString();
    }

    void eachTileStandsForTheFirstCaseThatFits()
    {
        QFETCH(QString, room);
        QFETCH(int, which);
        QFETCH(QString, name);
        Hotel hotel(CheckInScene::booking({ { u"dlx"_s, 3 }, { u"std"_s, 2 } }, {},
                        { { u"r101"_s }, { u"r102"_s, true }, { u"r103"_s, false, true } }),
            { { u"r101"_s, u"staying"_s, u"b7"_s }, { u"r201"_s, u"leaving"_s, u"bX"_s }, { u"r203"_s, {}, {}, true } },
            true, { CheckInScene::guestBooking(u"bX"_s, u"Amit Pal"_s, u"r201"_s) });
        hotel.held.insert(u"r201"_s, RoomHolder { u"r201"_s, u"Dipa Roy"_s, 40 });
        hotel.held.insert(u"r202"_s, RoomHolder { u"r202"_s, u"Dipa Roy"_s, 40 });
        const CheckInTile tile = checkInTile(hotel.booking, hotel.board, hotel.held, hotel.room(room));
        QCOMPARE(int(tile.which), which);
        QCOMPARE(tile.name, name);
        // Only a free room or one to clean can be tapped. The other cases, CheckedOut and Held
        // among them, must say no.
        QCOMPARE(tile.tappable(), which == int(CheckInTileCase::ToClean) || which == int(CheckInTileCase::Free));
        if (tile.which == CheckInTileCase::Held)
            QCOMPARE(tile.holderNumber, 40);
    }

    void roomsGoOutByFloorThenNumber()
    {
        const SetupData setup = SetupData::fromJson(CheckInScene::setup(), u"h1"_s);
        // The order of the picks going in is ignored. "gone" is not in the setup and is dropped,
        // so the result may be shorter than the input.
        QCOMPARE(orderedPicks(setup, { u"r301"_s, u"r201"_s, u"r102"_s, u"gone"_s, u"r101"_s }),
            (QStringList { u"r101"_s, u"r102"_s, u"r201"_s, u"r301"_s }));
    }

    // Within a type, the rooms with AC that are booked and not yet used are given out first, and
    // the picks left over go without. Picks chosen with AC come first, then unchosen ones by
    // number, then those chosen without.
    void roomsWithoutAcFollowTheBookingAndTheChoices_data()
    {
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<Stays>("stays");
        QTest::addColumn<QStringList>("picked");
        QTest::addColumn<QStringList>("chosenOff");
        QTest::addColumn<QStringList>("chosenOn");
        QTest::addColumn<QStringList>("off");

        const Lines twoAcOneNot { { u"dlx"_s, 2 }, { u"dlx"_s, 1, true } };
        // Not in number order on purpose: going by the order of picking, r102 would be last, while
        // by number it is r201.
        const QStringList three { u"r201"_s, u"r101"_s, u"r102"_s };
        QTest::newRow("no choices: the last by number") << twoAcOneNot << Stays {} << three << QStringList {}
                                                        << QStringList {} << QStringList { u"r201"_s };
        QTest::newRow("chosen without AC first") << twoAcOneNot << Stays {} << three << QStringList { u"r101"_s }
                                                 << QStringList {} << QStringList { u"r101"_s };
        // Two picks fit the two places with AC, so none goes without, although one room without AC
        // is booked and still open.
        QTest::newRow("chosen with AC keeps it before unchosen")
            << twoAcOneNot << Stays {} << QStringList { u"r101"_s, u"r102"_s } << QStringList {}
            << QStringList { u"r102"_s } << QStringList {};
        // r202 uses one of the two places with AC, which leaves one for two picks: r101 gets it
        // and r102 goes without.
        QTest::newRow("an AC room in already") << twoAcOneNot << Stays { { u"r202"_s } }
                                               << QStringList { u"r101"_s, u"r102"_s } << QStringList {}
                                               << QStringList {} << QStringList { u"r102"_s };
        // The choice of r101 without AC has no effect, because the booking has no line without AC
        // to meet it.
        QTest::newRow("a type all with AC sends none")
            << Lines { { u"dlx"_s, 3 } } << Stays {} << three << QStringList { u"r101"_s } << QStringList {}
            << QStringList {};
        QTest::newRow("a type all without AC sends none")
            << Lines { { u"dlx"_s, 3, true } } << Stays {} << three << QStringList {} << QStringList {}
            << QStringList {};
        // The stay in r202 belongs to the pinned line. Counted against the plain AC line it would
        // use up its one place, and both picks would go without AC instead of r102 alone.
        QTest::newRow("a pinned line's room is not counted in")
            << Lines { { u"dlx"_s, 1 }, { u"dlx"_s, 1, true }, { u"dlx"_s, 1, false, u"r202"_s } }
            << Stays { { u"r202"_s } } << QStringList { u"r101"_s, u"r102"_s } << QStringList {} << QStringList {}
            << QStringList { u"r102"_s };
    }

    void roomsWithoutAcFollowTheBookingAndTheChoices()
    {
        QFETCH(Lines, lines);
        QFETCH(Stays, stays);
        QFETCH(QStringList, picked);
        QFETCH(QStringList, chosenOff);
        QFETCH(QStringList, chosenOn);
        QFETCH(QStringList, off);
        Hotel hotel(CheckInScene::booking(lines, {}, stays));
        // true means without AC and false means with AC; a room missing from the hash has no
        // choice made. Swapping the two values would turn the choice round.
        QHash<QString, bool> choices;
        for (const QString &id : chosenOff)
            choices.insert(id, true);
        for (const QString &id : chosenOn)
            choices.insert(id, false);
        const QSet<QString> result = offRooms(hotel.booking, hotel.setup, picked, choices);
        QCOMPARE(result, QSet<QString>(off.cbegin(), off.cend()));
    }

    void theTimeBoxKeepsDigitsAndAColon_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("as typed") << u"10:30"_s << u"10:30"_s;
        QTest::newRow("bengali digits") << u"১০:৩০"_s << u"10:30"_s;
        // Characters are dropped and nothing is put in their place: "9.a5b" becomes "95", not
        // "9:5".
        QTest::newRow("letters and dots dropped") << u"9.a5b"_s << u"95"_s;
        QTest::newRow("a sixth character dropped") << u"10:301"_s << u"10:30"_s;
    }

    void theTimeBoxKeepsDigitsAndAColon()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        ClockFormatter formatter;
        const EditValue shown = formatter.format({ typed, int(typed.size()) });
        QCOMPARE(shown.text, kept);
        // The caret goes in at the end of the typed text and must come out at the end of the kept
        // text. For "9.a5b" it moves from 5 to 2; left at 5 it would point past the text.
        QCOMPARE(shown.caret, int(kept.size()));
    }

    void theChecksRunInOrderAndSayWhatIsWrong_data()
    {
        QTest::addColumn<QStringList>("picked");
        QTest::addColumn<bool>("timeSet");
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("amount");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("bengali");
        QTest::addColumn<QString>("sentTime");

        const QStringList one { u"r101"_s };
        // Both the room and the time are wrong here. The words about the room show that it is
        // checked first.
        QTest::newRow("no room, a time ahead") << QStringList {} << true << u"11:00"_s << 0 << u"cash"_s
                                               << u"Pick at least one room"_s << u"অন্তত একটা রুম বাছুন"_s
                                               << QString();
        // Minutes need two digits, so "9:5" is not read, while the single-digit hour of "7:05"
        // further down is accepted and padded. An unread time gets the same words as one ahead.
        QTest::newRow("a time not read") << one << true << u"9:5"_s << 0 << u"cash"_s
                                         << u"Pick a time today, up to now"_s
                                         << u"আজকের এখন পর্যন্ত কোনো সময় দিন"_s << QString();
        QTest::newRow("24:00") << one << true << u"24:00"_s << 0 << u"cash"_s << u"Pick a time today, up to now"_s
                               << u"আজকের এখন পর্যন্ত কোনো সময় দিন"_s << QString();
        QTest::newRow("a minute ahead") << one << true << u"10:01"_s << 0 << u"cash"_s
                                        << u"Pick a time today, up to now"_s
                                        << u"আজকের এখন পর্যন্ত কোনো সময় দিন"_s << QString();
        QTest::newRow("this minute passes") << one << true << u"10:00"_s << 0 << u"cash"_s << QString() << QString()
                                            << u"10:00"_s;
        QTest::newRow("an early time, padded") << one << true << u"7:05"_s << 0 << u"cash"_s << QString()
                                               << QString() << u"07:05"_s;
        // With timeSet false the text is neither checked nor sent, so even "99:99" raises no
        // problem.
        QTest::newRow("a time left as filled is not sent") << one << false << u"99:99"_s << 0 << u"cash"_s
                                                           << QString() << QString() << QString();
        // The due is 5000 and the limit includes it: 5000 passes, 5001 in the next row does not.
        QTest::newRow("the due passes") << one << false << QString() << 5000 << u"cash"_s << QString() << QString()
                                        << QString();
        QTest::newRow("a rupee more") << one << false << QString() << 5001 << u"cash"_s
                                      << u"More than the due (₹5,000)"_s << u"বাকির চেয়ে বেশি (₹৫,০০০)"_s
                                      << QString();
        QTest::newRow("no mode") << one << false << QString() << 100 << QString() << u"Pick how they paid"_s
                                 << u"কীভাবে দিলেন বাছুন"_s << QString();
        QTest::newRow("nothing taken needs no mode") << one << false << QString() << 0 << QString() << QString()
                                                     << QString() << QString();
    }

    void theChecksRunInOrderAndSayWhatIsWrong()
    {
        QFETCH(QStringList, picked);
        QFETCH(bool, timeSet);
        QFETCH(QString, time);
        QFETCH(int, amount);
        QFETCH(QString, mode);
        QFETCH(QString, english);
        QFETCH(QString, bengali);
        QFETCH(QString, sentTime);
        // The clock stands 30 seconds into the minute, so "10:00" is already past and "10:01" is
        // still ahead. The due is 5000 for every row.
        const CheckInAsk ask { picked, timeSet, time, CheckInScene::at.addSecs(30), amount, 5000, mode };
        const std::optional<CheckInProblem> problem = checkInProblem(ask);
        QCOMPARE(problem ? checkInProblemWords(Ctx {}, *problem, ask.due) : QString(), english);
        QCOMPARE(problem ? checkInProblemWords(bengaliCtx(), *problem, ask.due) : QString(), bengali);
        // sentTime counts only for rows that pass. An empty value there means checkInTime gave no
        // time to send.
        if (!problem)
            QCOMPARE(checkInTime(ask).value_or(QString()), sentTime);
    }

    void anOverpaidBookingHoldsTheDueAtZero()
    {
        // 6500 paid against 6000 would make the due -500. It is held at zero, so taking a single
        // rupee is already too much and the words show ₹0.
        Hotel hotel(CheckInScene::booking({ { u"dlx"_s, 1 } }, {}, {}, 6000, 6500));
        const CheckInAsk ask { { u"r101"_s }, false, {}, CheckInScene::at, 1, hotel.booking.money.due(), u"cash"_s };
        QCOMPARE(checkInProblem(ask), std::optional(CheckInProblem::OverDue));
        QCOMPARE(checkInProblemWords(Ctx {}, CheckInProblem::OverDue, ask.due), u"More than the due (₹0)"_s);
    }
};

TOLLORA_TEST_MAIN(CheckInRulesTest)
#include "tst_check_in_rules.moc"
