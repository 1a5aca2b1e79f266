// The figures of the desk panels of a stay: walk-in prices across a season's edge with extras and
// the walk-in's checks, the longer stay's total and clashes, the move plan's rules and checks,
// and the AC switch's parts, nights and words around the hotel's check-out hour.

#include "core/format/l10n_x.h"
#include "core/theme/ctx.h"
#include "features/frontdesk/ac_switch/ac_switch_parts.h"
#include "features/frontdesk/check_out/check_out_plan.h"
#include "features/frontdesk/move_room/move_rules.h"
#include "features/frontdesk/stay_longer/longer_total.h"
#include "features/frontdesk/walk_in/walk_in_price.h"
#include "board_fixture.h"
#include "test_main.h"
#include "test_languages.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {


// The numbers differ so that a wrong pick shows in a total: 1500 with AC, 1100 without, 400 for an
// adult beyond the two included, 200 for a child. `fair()` and `stay()` point at this type by the
// id `t1`, so the three must keep the same id.
RoomType acDouble()
{
    return { .id = u"t1"_s, .name = u"AC 2 Bed"_s, .beds = 2, .ac = true, .guestsIncluded = 2, .maxGuests = 4,
        .rateNight = 1500, .extraAdultRate = 400, .childRate = 200, .rateNightNoAc = 1100 };
}

// 10 to 12 March: the fair, 2500 with AC and 1800 without.
Season fair()
{
    // Both ends count as nights of the season: a stay of three nights from 10 March is priced
    // wholly at 2500, which makes 7500. The rates are keyed by room type id, so a type other than
    // `t1` finds no price here.
    return { .id = u"s1"_s, .name = u"Fair"_s, .firstNight = QDate(2026, 3, 10), .lastNight = QDate(2026, 3, 12),
        .rates = { { u"t1"_s, SeasonRate { .rateNight = 2500, .rateNightNoAc = 1800 } } } };
}

// One room of t1 from `in` for `nights` nights at 1500, two adults.
Booking stay(const QDate &in, qint64 nights, QList<RatePart> parts = {})
{
    // The amounts are worked out from 1500 a night whatever `parts` says. A test that passes parts
    // at another rate has to set `money.roomAmount` itself, and one that adds extras has to set
    // `money.total` if it needs the two to agree.
    Booking b;
    b.id = u"b1"_s;
    b.number = 21;
    b.name = u"Asha Roy"_s;
    b.kind = u"night"_s;
    b.checkIn = QDateTime(in, QTime(14, 0));
    // Check-out falls at 11:00, an hour after the 10:00 that `hotelSetup()` gives the hotel by
    // default. The AC switch tests lean on that gap to show which of the two times decides.
    b.checkOut = QDateTime(in.addDays(nights), QTime(11, 0));
    b.length = nights;
    b.lines = { BookingLine { .roomTypeId = u"t1"_s, .roomTypeName = u"AC 2 Bed"_s, .rooms = 1, .rate = 1500,
        .parts = parts } };
    b.money.roomAmount = 1500.0 * double(nights);
    b.money.total = b.money.roomAmount;
    b.stays = { RoomStay { .id = u"s-r103"_s, .roomId = u"r103"_s, .number = u"103"_s, .roomTypeId = u"t1"_s,
        .in = b.checkIn } };
    return b;
}

// Builds the setup through the same JSON reading the program uses, with the rates of `acDouble()`
// and the nights of `fair()` written out again. A change to a rate there must be made here too, or
// the plans priced from the setup and those priced from the structs drift apart.
SetupData hotelSetup(const QString &checkOutTime = u"10:00"_s)
{
    QJsonObject json = BoardFixture::setup();
    // `insert` replaces the whole value under a key, so the fixture's own hotel, room types and
    // seasons are dropped, not merged, while its other keys, such as the rooms, stay.
    json.insert(u"hotel"_s, QJsonObject { { u"name"_s, u"Sagarika"_s }, { u"checkOutTime"_s, checkOutTime } });
    QJsonArray types { QJsonObject { { u"id"_s, u"t1"_s }, { u"name"_s, u"AC 2 Bed"_s }, { u"beds"_s, 2 },
        { u"ac"_s, true }, { u"guestsIncluded"_s, 2 }, { u"maxGuests"_s, 3 }, { u"rateNight"_s, 1500 },
        { u"rateNightNoAc"_s, 1100 } } };
    json.insert(u"roomTypes"_s, types);
    json.insert(u"seasons"_s, QJsonArray { QJsonObject { { u"id"_s, u"s1"_s }, { u"name"_s, u"Fair"_s },
        { u"firstNight"_s, u"2026-03-10"_s }, { u"lastNight"_s, u"2026-03-12"_s },
        { u"rates"_s, QJsonArray { QJsonObject { { u"roomTypeId"_s, u"t1"_s }, { u"rateNight"_s, 2500 },
            { u"rateNightNoAc"_s, 1800 } } } } } });
    return SetupData::fromJson(json, u"h1"_s);
}

} // namespace

// Qt Test fills the table of each `_data` slot first and then runs the slot of the same name once
// for every row. The helpers above return fresh values on each call, so a test may change its
// booking or type without touching the next row.
class DeskFigures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void walkInPricesEachNightBySeasonWithExtras_data()
    {
        // A value streamed into a row must have exactly the type of its column, which is why whole
        // numbers below are wrapped in `qint64(...)` and amounts are written with a decimal point.
        QTest::addColumn<QDate>("first");
        QTest::addColumn<qint64>("nights");
        QTest::addColumn<bool>("noAc");
        QTest::addColumn<qint64>("adults");
        QTest::addColumn<qint64>("children");
        QTest::addColumn<double>("ownRate");
        QTest::addColumn<double>("total");
        // 8 and 9 March at the rate, 10 and 11 in the fair.
        QTest::newRow("across the edge") << QDate(2026, 3, 8) << qint64(4) << false << qint64(2) << qint64(0)
                                         << 3000.0 << 8000.0;
        // Extra adult 400 and child 200 a night over four nights.
        QTest::newRow("with extras") << QDate(2026, 3, 8) << qint64(4) << false << qint64(3) << qint64(1) << 3000.0
                                     << 8000.0 + 1600 + 800;
        // One night on each side of the edge: 9 March at the type's 1100 without AC and 10 March
        // at the fair's 1800, 2900 in all. The season has its own price without AC, so the 1100
        // must not leak into it.
        QTest::newRow("without AC") << QDate(2026, 3, 9) << qint64(2) << true << qint64(2) << qint64(0) << 1100.0
                                    << 1100.0 + 1800;
        // No night falls outside the fair, so the money at the typed rate is 0 while the total is
        // 3 × 2500. One adult where two are included brings no reduction.
        QTest::newRow("all in the season") << QDate(2026, 3, 10) << qint64(3) << false << qint64(1) << qint64(0)
                                           << 0.0 << 7500.0;
    }
    void walkInPricesEachNightBySeasonWithExtras()
    {
        QFETCH(QDate, first);
        QFETCH(qint64, nights);
        QFETCH(bool, noAc);
        QFETCH(qint64, adults);
        QFETCH(qint64, children);
        QFETCH(double, ownRate);
        QFETCH(double, total);
        const RoomType type = acDouble();
        // The default rate stands in for the one typed at the desk. It prices the nights outside
        // the season; the nights inside take the season's own rate.
        const WalkInPrice price = walkInPrice(type, { fair() }, first, nights, double(walkInDefaultRate(type, noAc)),
            adults, children, noAc);
        // Counts just the nights priced at the typed rate, without extras: from 8 March for four
        // nights that is 2 × 1500 = 3000, and it stays 3000 in the row with a third adult and a
        // child.
        QCOMPARE(price.ownRateMoney(), ownRate);
        QCOMPARE(price.total, total);
        // The season's parts must carry the AC choice as well as those at the typed rate, since a
        // part is priced and described by its own flag.
        for (const RatePart &part : price.parts)
            QCOMPARE(part.noAc, noAc);
    }

    void walkInDefaultsFollowTheAcChoice()
    {
        RoomType type = acDouble();
        QCOMPARE(walkInDefaultRate(type, false), 1500);
        QCOMPARE(walkInDefaultRate(type, true), 1100);
        QVERIFY(walkInOffersNoAc(type));
        // The rate without AC is optional. Once it is gone the choice is no longer offered, and
        // asking for the default without AC falls back to 1500 instead of giving 0.
        type.rateNightNoAc.reset();
        QVERIFY(!walkInOffersNoAc(type));
        QCOMPARE(walkInDefaultRate(type, true), 1500);
        // Nights are added to the calendar date and the hotel's time is put on the result: 5 March
        // and two nights give 7 March at 10:30.
        QCOMPARE(walkInCheckOut(QDate(2026, 3, 5), 2, u"10:30"_s), QDateTime(QDate(2026, 3, 7), QTime(10, 30)));
        // Blanks at the ends go, and a run of blanks within the name, tabs included, becomes one
        // space.
        QCOMPARE(walkInName(u"  Asha \t  Roy "_s), u"Asha Roy"_s);
    }

    void walkInChecksName_data()
    {
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("rate");
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("mode");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("all fine, cleaned mobile") << u"+91 98300-12345"_s << u"Asha"_s << qint64(1500) << 1500.0
                                                  << true << QStringList();
        // Bengali digits count as digits. With nothing paid, a missing payment mode is no problem.
        QTest::newRow("Bengali digits") << u"৯৮৩০০১২৩৪৫"_s << u"Asha"_s << qint64(1500) << 0.0 << false
                                        << QStringList();
        // A name made of blanks counts as empty, and a rate of 0 counts as not entered. All three
        // problems come back together, not just the first.
        QTest::newRow("empty") << u""_s << u"  "_s << qint64(0) << 0.0 << false
                               << QStringList { u"Enter the mobile number"_s, u"Enter a name"_s,
                                      u"Enter the amount"_s };
        // Ten digits are not enough: the number is also refused for its first digit, with the same
        // words as one of the wrong length.
        QTest::newRow("starts with 5") << u"5830012345"_s << u"Asha"_s << qint64(1500) << 0.0 << false
                                       << QStringList { u"A mobile number has 10 digits, like 98765 43210"_s };
        // The limit is the total of 3000 passed by the test, so 3001 is the smallest whole amount
        // over it.
        QTest::newRow("above the total") << u"9830012345"_s << u"Asha"_s << qint64(1500) << 3001.0 << true
                                         << QStringList { u"More than the due (₹3,000)"_s };
        // The same 3001 is over the total here too, yet the missing mode is the one problem told.
        // The payment gives one message at a time and the mode comes first.
        QTest::newRow("no mode") << u"9830012345"_s << u"Asha"_s << qint64(1500) << 3001.0 << false
                                 << QStringList { u"Pick how they paid"_s };
    }
    void walkInChecksName()
    {
        QFETCH(QString, mobile);
        QFETCH(QString, name);
        QFETCH(qint64, rate);
        QFETCH(double, amount);
        QFETCH(bool, mode);
        QFETCH(QStringList, messages);
        const QMap<QString, QString> errors = walkInErrors(english,
            { mobile, name, rate, amount, mode ? std::optional(u"cash"_s) : std::nullopt, 3000 });
        // `QMap::values()` goes by sorted key, not by the order in which the checks run. The
        // expected lists follow that order, so renaming a key inside `walkInErrors` can reorder
        // them and fail the row.
        QCOMPARE(errors.values(), messages);
    }

    void longerTotalPricesAddedNightsAtAgreedSeasonRates_data()
    {
        QTest::addColumn<QDate>("in");
        QTest::addColumn<qint64>("nights");
        QTest::addColumn<qint64>("add");
        QTest::addColumn<bool>("agreed");
        QTest::addColumn<double>("extras");
        QTest::addColumn<double>("total");
        // Two booked nights and one added, all before the fair: 3 × 1500 = 4500.
        QTest::newRow("no season") << QDate(2026, 3, 3) << qint64(2) << qint64(1) << false << 0.0 << 4500.0;
        // 9 March at 1500, 10 and 11 in the fair at 2500.
        QTest::newRow("into the season") << QDate(2026, 3, 7) << qint64(2) << qint64(3) << false << 0.0
                                         << 3000.0 + 1500 + 5000;
        // The booking agreed 2000 for the fair; the added night keeps it.
        QTest::newRow("agreed season rate") << QDate(2026, 3, 10) << qint64(1) << qint64(1) << true << 0.0
                                            << 2000.0 + 2000;
        // 300 of extras over 2 nights: 150 more for each night added.
        QTest::newRow("extras a night") << QDate(2026, 3, 3) << qint64(2) << qint64(2) << false << 300.0
                                        << 3000.0 + 3000 + 600;
    }
    void longerTotalPricesAddedNightsAtAgreedSeasonRates()
    {
        QFETCH(QDate, in);
        QFETCH(qint64, nights);
        QFETCH(qint64, add);
        QFETCH(bool, agreed);
        QFETCH(double, extras);
        QFETCH(double, total);
        QList<RatePart> parts;
        // The part covers the booked nights only, here 10 March. The added night of 11 March has
        // no part of its own, so its 2000 has to be found through the season id `s1`; without that
        // link it would cost the fair's present 2500.
        if (agreed)
            parts = { RatePart { u"s1"_s, u"Fair"_s, rateNights(in, nights), 2000, false } };
        Booking b = stay(in, nights, parts);
        // `stay()` has put the night down at 1500. Without this line the booked part would be
        // short by 500 and the total would come to 3500 instead of 4000.
        if (agreed)
            b.money.roomAmount = 2000.0 * double(nights);
        // `money.total` is left as it was, so the expected totals hold only if the sum is built
        // from the room and extra amounts. With 300 over two nights and two nights added: 3000 +
        // 3000 for the room, 300 + 2 × 150 for extras, 6600.
        b.money.extraAmount = extras;
        QCOMPARE(longerTotal(b, add, { fair() }), total);
    }

    void longerCheckOutKeepsTheClockTime()
    {
        Booking b = stay(QDate(2026, 3, 3), 2);
        // The 42 seconds are there to be dropped: the new check-out keeps the hour and minute and
        // starts at second 0.
        b.checkOut = QDateTime(QDate(2026, 3, 5), QTime(11, 0, 42));
        QCOMPARE(longerCheckOut(b, 1), QDateTime(QDate(2026, 3, 6), QTime(11, 0)));
    }

    void longerNeedsAddTheRoomsOfOneType()
    {
        Booking b = stay(QDate(2026, 3, 3), 2);
        // A second line of the same type at another rate and without AC. Rooms are counted by type
        // alone, so 1 + 2 rooms make a single need of 3, not two needs that would each seem to
        // fit.
        b.lines.append(BookingLine { .roomTypeId = u"t1"_s, .roomTypeName = u"AC 2 Bed"_s, .rooms = 2, .rate = 1100,
            .noAc = true });
        const QList<LongerNeed> needs = longerNeeds(b);
        QCOMPARE(needs.size(), 1);
        QCOMPARE(needs.first().rooms, 3);
        StayAvailability free { { TypeFree { .roomTypeId = u"t1"_s, .free = 2 } } };
        // Two free rooms are fewer than the three needed. The answer is a definite no, held in an
        // optional so that it can be told apart from not knowing yet.
        QCOMPARE(longerTypeOk(needs.first(), free), std::optional(false));
        QVERIFY(!longerCanSave(needs, free));
        // Exactly as many free as needed is enough.
        free.types.first().free = 3;
        QVERIFY(longerCanSave(needs, free));
        // While the availability is not known, saving is held back.
        QVERIFY(!longerCanSave(needs, std::nullopt));
        // A known availability that doesn't list the type means none free, so this is a no and not
        // an empty optional.
        QCOMPARE(longerTypeOk(needs.first(), StayAvailability {}), std::optional(false));
    }

    void longerClashesOnlyBeforeTheNewCheckOutDay_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QDate>("arrives");
        QTest::addColumn<bool>("clash");
        // The stay of four nights from 3 March ends on 7 March, and one night more moves that to 8
        // March. A guest arriving on the 8th can take the room after check-out, so the days may
        // touch.
        QTest::newRow("on the new check-out day") << u"b9"_s << QDate(2026, 3, 8) << false;
        // An arrival on 7 March needs the room on the very night that is being added.
        QTest::newRow("a day earlier") << u"b9"_s << QDate(2026, 3, 7) << true;
        // The date alone would clash, but the holder has the id of the booking being made longer,
        // and a booking doesn't stand in its own way.
        QTest::newRow("the booking itself") << u"b1"_s << QDate(2026, 3, 6) << false;
    }
    void longerClashesOnlyBeforeTheNewCheckOutDay()
    {
        QFETCH(QString, holder);
        QFETCH(QDate, arrives);
        QFETCH(bool, clash);
        const Booking b = stay(QDate(2026, 3, 3), 4);
        BoardData board;
        BoardRoom room { .id = u"r103"_s, .number = u"103"_s, .roomTypeId = u"t1"_s, .state = u"staying"_s };
        // The next holder sits on `r103`, the room that `stay()` gives the booking; a holder on a
        // room outside the stay would test nothing.
        room.next = BoardHolder { holder, 40, u"Tapan Das"_s, arrives };
        board.rooms = { room };
        QCOMPARE(longerClashes(b, board, longerCheckOut(b, 1)).size(), clash ? 1 : 0);
    }

    void moveRulesTellWhyARoomCannotBeTaken_data()
    {
        QTest::addColumn<QString>("roomId");
        QTest::addColumn<int>("rule");
        QTest::addColumn<bool>("pickable");
        QTest::addColumn<bool>("faded");
        QTest::newRow("old room") << u"r103"_s << int(MoveRule::OldRoom) << false << false;
        QTest::newRow("under repair") << u"r203"_s << int(MoveRule::UnderRepair) << false << false;
        QTest::newRow("guest in") << u"r201"_s << int(MoveRule::GuestIn) << false << false;
        // The hold comes from the `holders` list made below, which names `r202` and Tapan Das's
        // booking 40.
        QTest::newRow("held") << u"r202"_s << int(MoveRule::Held) << false << false;
        // `t1` has no room free tonight, but the move gives one room of the type back and takes
        // another, so the count doesn't matter.
        QTest::newRow("same type, none free tonight") << u"r101"_s << int(MoveRule::SameType) << true << false;
        QTest::newRow("other type free") << u"r102"_s << int(MoveRule::OtherTypeFree) << true << false;
        // This is the one row that is faded. The other rooms that can't be picked are refused for
        // something about the room itself, this one because its type has none left.
        QTest::newRow("other type full") << u"r104"_s << int(MoveRule::OtherTypeFull) << false << true;
    }
    void moveRulesTellWhyARoomCannotBeTaken()
    {
        QFETCH(QString, roomId);
        QFETCH(int, rule);
        QFETCH(bool, pickable);
        QFETCH(bool, faded);
        QJsonObject setupJson = BoardFixture::setup();
        QJsonArray types = setupJson.value(u"roomTypes"_s).toArray();
        // Two more types are needed so that a room can differ in type from the old one: `t2` will
        // have a room free tonight and `t3` none.
        for (const auto &[id, name] : { std::pair(u"t2"_s, u"Suite"_s), std::pair(u"t3"_s, u"Dorm"_s) })
            types.append(QJsonObject { { u"id"_s, id }, { u"name"_s, name }, { u"beds"_s, 2 },
                { u"guestsIncluded"_s, 2 }, { u"maxGuests"_s, 3 }, { u"rateNight"_s, 3000 } });
        setupJson.insert(u"roomTypes"_s, types);
        QJsonArray rooms = setupJson.value(u"rooms"_s).toArray();
        for (qsizetype i = 0; i < rooms.size(); ++i) {
            QJsonObject room = rooms.at(i).toObject();
            if (room.value(u"id"_s) == u"r102"_s)
                room.insert(u"roomTypeId"_s, u"t2"_s);
            if (room.value(u"id"_s) == u"r104"_s)
                room.insert(u"roomTypeId"_s, u"t3"_s);
            // `at(i).toObject()` gives a copy, so the changed room must be put back into the array
            // or the new type is lost.
            rooms.replace(i, room);
        }
        setupJson.insert(u"rooms"_s, rooms);
        const SetupData setup = SetupData::fromJson(setupJson, u"h1"_s);
        QJsonObject boardJson = BoardFixture::board();
        QJsonArray boardRooms;
        for (const QJsonValue &value : boardJson.value(u"rooms"_s).toArray()) {
            QJsonObject room = value.toObject();
            // `r104` has to be empty, with no booking, or the rule about a guest being in would
            // answer before the one about its type.
            if (room.value(u"id"_s) == u"r104"_s) {
                room.insert(u"state"_s, u"free"_s);
                room.remove(u"bookingId"_s);
            }
            boardRooms.append(room);
        }
        boardJson.insert(u"rooms"_s, boardRooms);
        // These counts decide between the last three rows: 0 for the old room's own type, 1 for
        // `t2` and 0 for `t3`.
        boardJson.insert(u"types"_s, QJsonArray {
            QJsonObject { { u"roomTypeId"_s, u"t1"_s }, { u"inService"_s, 6 }, { u"freeTonight"_s, 0 } },
            QJsonObject { { u"roomTypeId"_s, u"t2"_s }, { u"inService"_s, 1 }, { u"freeTonight"_s, 1 } },
            QJsonObject { { u"roomTypeId"_s, u"t3"_s }, { u"inService"_s, 1 }, { u"freeTonight"_s, 0 } } });
        const BoardData board = BoardData::fromJson(boardJson);
        const Room old = *setup.room(u"r103"_s);
        const QList<RoomHolder> holders { RoomHolder { u"r202"_s, u"Tapan Das"_s, 40 } };
        const MoveTile tile = moveTile(*setup.room(roomId), old, u"Asha Roy"_s, board, holders, setup);
        QCOMPARE(int(tile.rule), rule);
        QCOMPARE(tile.pickable(), pickable);
        QCOMPARE(moveTileFaded(*setup.room(roomId), old, board), faded);
        // The plan is made for the old room and takes no target, so its size is the same in every
        // row.
        QCOMPARE(movePlan(old, u"Asha Roy"_s, board, holders, setup).size(), 2);
    }

    void moveChecksComeInOrder_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("refusal");
        QTest::newRow("no room") << u""_s << u"broken"_s << u""_s << int(MoveRefusal::NoRoom);
        // The note is missing here as well, yet the reason is what gets refused: the checks run
        // room, reason, note and stop at the first that fails.
        QTest::newRow("no reason") << u"r101"_s << u""_s << u""_s << int(MoveRefusal::NoReason);
        // Only the reason `other` needs a note, and a note of blanks counts as none.
        QTest::newRow("other, blank note") << u"r101"_s << u"other"_s << u"   "_s << int(MoveRefusal::NoNote);
        QTest::newRow("other, note") << u"r101"_s << u"other"_s << u"Noise"_s << int(MoveRefusal::None);
        QTest::newRow("asked") << u"r101"_s << u"asked"_s << u""_s << int(MoveRefusal::None);
    }
    void moveChecksComeInOrder()
    {
        QFETCH(QString, to);
        QFETCH(QString, reason);
        QFETCH(QString, note);
        QFETCH(int, refusal);
        // A table cell can't be left out, so an empty text stands for nothing picked. The note is
        // passed as typed, since judging blanks is the check's own work.
        const auto given = [](const QString &text) { return text.isEmpty() ? std::nullopt : std::optional(text); };
        QCOMPARE(int(moveRefusal(given(to), given(reason), note)), refusal);
    }

    void acSwitchPartsKeepTheNightsBefore_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<int>("parts");
        QTest::addColumn<double>("becomes");
        // A stay of 8 to 12 March at 1500 with AC, switched off at 1100.
        QTest::newRow("from the check-in night") << QDate(2026, 3, 8) << 2 << 1100.0 * 2 + 1800 * 2;
        // 8 and 9 March keep 1500 and the two fair nights go to 1800: 3000 + 3600 = 6600. The 1100
        // is used on no night, because each night without AC falls in the season.
        QTest::newRow("from the season") << QDate(2026, 3, 10) << 2 << 1500.0 * 2 + 1800 * 2;
        // The nights of 8, 9 and 10 March stay at the booked 1500, even the 10th, which lies in
        // the fair: nights before the switch are not priced again. That gives 4500 + 1800.
        QTest::newRow("only the last night") << QDate(2026, 3, 11) << 2 << 1500.0 * 3 + 1800;
    }
    void acSwitchPartsKeepTheNightsBefore()
    {
        QFETCH(QDate, from);
        QFETCH(int, parts);
        QFETCH(double, becomes);
        const Booking b = stay(QDate(2026, 3, 8), 4);
        const QList<RatePart> made = acSwitchParts(b, b.lines.first(), acDouble(), from, 1100, true, { fair() });
        QCOMPARE(made.size(), parts);
        double sum = 0;
        // The amount is asked for one room, as the booking's line has one.
        for (const RatePart &part : made)
            sum += part.amount(1);
        QCOMPARE(sum, becomes);
        QVERIFY(made.last().noAc);
    }

    void acSwitchOffersTheRunningNightUntilCheckOut_data()
    {
        QTest::addColumn<QTime>("at");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QString>("word");
        QTest::addColumn<double>("difference");
        // The fair prices 10 and 11 March at 1800 without AC, above the stay's 1500.
        QTest::newRow("before check-out") << QTime(9, 59) << QDate(2026, 3, 9) << u"Last night (till check-out)"_s
                                          << -400.0 + 600;
        // The booking's own check-out is at 11:00, so the change at 10:00 shows that the hotel's
        // time ends the running night. 10 and 11 March each go from 1500 to 1800, 600 in all; a
        // minute earlier the night of 9 March still counts and takes off 400.
        QTest::newRow("at check-out") << QTime(10, 0) << QDate(2026, 3, 10) << u"Tonight"_s << 600.0;
    }
    void acSwitchOffersTheRunningNightUntilCheckOut()
    {
        QFETCH(QTime, at);
        QFETCH(QDate, first);
        QFETCH(QString, word);
        QFETCH(double, difference);
        const Booking b = stay(QDate(2026, 3, 8), 4);
        const QDateTime now(QDate(2026, 3, 10), at);
        // The empty choice at the end means that no night is picked and no rate typed, so the plan
        // has to settle on the first night it offers and on the rate from the setup.
        const AcSwitchPlan plan
            = acSwitchPlan(english, b, b.lines.first(), *hotelSetup().typeOf(u"t1"_s), u"r103"_s, hotelSetup(), now, {});
        QCOMPARE(plan.picked, std::optional(first));
        QCOMPARE(nightWord(english, first, now.date()), word);
        QVERIFY(plan.canSave);
        QVERIFY(!plan.turnsOn());
        // The list rate is the type's plain 1100 even when the nights being changed are priced by
        // the fair.
        QCOMPARE(plan.listRate, std::optional(1100.0));
        QCOMPARE(plan.difference(), difference);
        // The words go by the distance from today's date, so on 10 March the night of the 11th is
        // tomorrow's at either time of day.
        QCOMPARE(nightWord(english, QDate(2026, 3, 11), now.date()), u"Tomorrow night"_s);
    }

    void acSwitchRefusesWithoutARateOrAfterTheBill()
    {
        Booking b = stay(QDate(2026, 3, 8), 4);
        RoomType type = *hotelSetup().typeOf(u"t1"_s);
        // With no rate without AC in the setup and none typed, there is nothing to price the
        // change with: the plan says why, can't be saved and shows a difference of 0.
        type.rateNightNoAc.reset();
        const QDateTime now(QDate(2026, 3, 9), QTime(12, 0));
        AcSwitchPlan plan = acSwitchPlan(english, b, b.lines.first(), type, u"r103"_s, hotelSetup(), now, {});
        QVERIFY(!plan.canSave);
        QCOMPARE(plan.problem, u"AC 2 Bed isn’t given without AC. Put its rate without AC in Hotel setup first."_s);
        QCOMPARE(plan.difference(), 0.0);
        b.bills = { BookingBill { .id = u"bill1"_s, .number = u"T-12"_s, .kind = u"stay"_s, .status = u"ok"_s } };
        // The type has its rate again, but a typed rate of 0 is passed, which is refused by itself
        // further down. The bill is still the problem told, so it is checked ahead of the rate.
        plan = acSwitchPlan(english, b, b.lines.first(), *hotelSetup().typeOf(u"t1"_s), u"r103"_s, hotelSetup(), now,
            { .typedRate = 0 });
        QCOMPARE(plan.problem, u"Bill T-12 is made for this stay. To change the AC, change the bill."_s);
        // A stay with no bill shows that the typed 0 alone blocks saving: it is taken as a rate
        // that was entered, not as a sign to use the 1100 of the setup.
        plan = acSwitchPlan(english, stay(QDate(2026, 3, 8), 4), b.lines.first(), *hotelSetup().typeOf(u"t1"_s),
            u"r103"_s, hotelSetup(), now, { .typedRate = 0 });
        QVERIFY(!plan.canSave);
        QCOMPARE(acChangeWords(english, 0), u"No change"_s);
        // The sign turns into a word, so the amount is shown without its minus.
        QCOMPARE(acChangeWords(english, -400), u"₹400 less"_s);
    }

    void checkOutPlanBillsTheNightsUsed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("all");
        QTest::addColumn<qint64>("used");
        QTest::addColumn<qint64>("early");
        QTest::addColumn<qint64>("lateBy");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("due");
        // Four nights from 3 March 14:00 to 7 March 11:00 at 1500 with 300 of extras; 1000 paid.
        const QDate in(2026, 3, 3);
        QTest::newRow("on time") << u"night"_s << QDateTime(QDate(2026, 3, 7), QTime(11, 0)) << true << qint64(4)
                                 << qint64(0) << qint64(0) << 6300.0 << 5300.0;
        // Lateness is counted in minutes and told only; the nights and the money stay as they
        // were.
        QTest::newRow("a minute late") << u"night"_s << QDateTime(QDate(2026, 3, 7), QTime(11, 1)) << true << qint64(4)
                                       << qint64(0) << qint64(1) << 6300.0 << 5300.0;
        // Leaving on the day of arrival still costs one night. The extras shrink with the nights:
        // 300 × 1/4 = 75, so 1575 in all and 575 after the 1000 paid.
        QTest::newRow("on the check-in day") << u"night"_s << QDateTime(in, QTime(20, 0)) << true << qint64(1)
                                             << qint64(3) << qint64(0) << 1500.0 + 75 << 575.0;
        // Nights go by the calendar date, so 3 to 5 March is two however early the guest leaves:
        // 3000 plus half of the extras, 150.
        QTest::newRow("two nights early") << u"night"_s << QDateTime(QDate(2026, 3, 5), QTime(9, 0)) << true
                                          << qint64(2) << qint64(2) << qint64(0) << 3150.0 << 2150.0;
        // With one of two rooms picked the figures are still those of the whole booking; the total
        // isn't split by room.
        QTest::newRow("some rooms stay") << u"night"_s << QDateTime(QDate(2026, 3, 7), QTime(12, 0)) << false
                                         << qint64(4) << qint64(0) << qint64(60) << 6300.0 << 5300.0;
        // For `h24` each 24 hours begun from check-in is a unit: 25 hours are two, where counting
        // dates would give one.
        QTest::newRow("h24, 25 hours") << u"h24"_s << QDateTime(QDate(2026, 3, 4), QTime(15, 0)) << true << qint64(2)
                                       << qint64(2) << qint64(0) << 3150.0 << 2150.0;
        QTest::newRow("h24, 10 minutes") << u"h24"_s << QDateTime(in, QTime(14, 10)) << true << qint64(1) << qint64(3)
                                         << qint64(0) << 1575.0 << 575.0;
        // The time since check-in is negative here, and the count is still held at one.
        QTest::newRow("h24, before check-in") << u"h24"_s << QDateTime(in, QTime(13, 0)) << true << qint64(1)
                                              << qint64(3) << qint64(0) << 1575.0 << 575.0;
    }
    void checkOutPlanBillsTheNightsUsed()
    {
        QFETCH(QString, kind);
        QFETCH(QDateTime, now);
        QFETCH(bool, all);
        QFETCH(qint64, used);
        QFETCH(qint64, early);
        QFETCH(qint64, lateBy);
        QFETCH(double, total);
        QFETCH(double, due);
        Booking b = stay(QDate(2026, 3, 3), 4);
        b.kind = kind;
        b.checkOut = QDateTime(QDate(2026, 3, 7), QTime(11, 0));
        // Extras and the child amount together make the 300 that is shared out over the nights.
        // 6000 for the room and this 300 give the total of 6300 set by hand below.
        b.money.extraAmount = 200;
        b.money.childAmount = 100;
        b.money.total = 6300;
        b.money.paid = 1000;
        // A second room in the stay is what lets `picked` name all the rooms or only some. The
        // line still counts one room, so the money doesn't double.
        b.stays.append(RoomStay { .id = u"s-r104"_s, .roomId = u"r104"_s, .number = u"104"_s, .roomTypeId = u"t1"_s,
            .in = b.checkIn });
        const QSet<QString> picked = all ? QSet<QString> { u"r103"_s, u"r104"_s } : QSet<QString> { u"r103"_s };
        QCOMPARE(CheckOutPlan::of(b, picked, now), (CheckOutPlan { used, early, lateBy, total, due }));
    }

    void acRoomLineTellsALaterSwitch()
    {
        const QDate in(2026, 3, 8);
        // The AC is on for 8 and 9 March and off for 10 and 11 March, so on the evening of the 8th
        // the switch still lies ahead.
        Booking b = stay(in, 4,
            { RatePart { std::nullopt, {}, rateNights(in, 2), 1500, false },
                RatePart { std::nullopt, {}, rateNights(in.addDays(2), 2), 1100, true } });
        b.lines.first().roomId = u"r103"_s;
        const RoomType type = acDouble();
        AcLineWords words = acRoomLineWords(english, b, u"r103"_s, type.id, QDateTime(in, QTime(20, 0)));
        QVERIFY(!words.noAcTonight);
        // Only the opening is compared, as the day of the switch follows it.
        QVERIFY(words.text.startsWith(u"AC on tonight · AC off from "_s));
        // This stay has no parts and its line names no room, yet `r103` still gets its words; with
        // no switch ahead they stop after tonight.
        words = acRoomLineWords(english, stay(in, 4), u"r103"_s, type.id, QDateTime(in, QTime(20, 0)));
        QCOMPARE(words.text, u"AC on tonight"_s);
    }
};

// The class with `Q_OBJECT` is declared in a .cpp, so its moc output has to be included below, or
// the build lacks the code that lets Qt Test find the slots.
TOLLORA_TEST_MAIN(DeskFigures)
#include "tst_desk_figures.moc"
