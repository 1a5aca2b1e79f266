/*
 * Checks how booking and board JSON is read and what is worked out from it: stays, rooms, AC,
 * rates, money, room states and the hotel's clock. Small builders make the JSON, and bookingWith
 * lays a case's changes over a complete booking, so a test states just what differs. Pricing
 * functions are called directly with plain values. A slot ending in _data fills the table for its
 * namesake, which Qt Test runs once per row. The default booking runs from 3 March 2026 at 14:00
 * to 7 March at 11:00, and many expected values rest on those dates, so changing it moves them
 * all.
 */
#include "core/format/money_box.h"
#include "features/bookings/booking.h"
#include "features/bookings/booking_prices.h"
#include "features/frontdesk/frontdesk_data/board_data.h"
#include "booking_json.h"
#include "fake_clock.h"
#include "test_main.h"

#include <QJsonArray>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The season keys are left out, not sent empty, when no season id is given, and a name without an
// id is dropped. The rate is 1500 in each part, so tests built on this tell parts apart by nights,
// AC and season.
QJsonObject partJson(const QStringList &nights, bool noAc, const QString &seasonId = {}, const QString &name = {})
{
    QJsonObject part{{u"nights"_s, QJsonArray::fromStringList(nights)}, {u"rate"_s, 1500}, {u"noAc"_s, noAc}};
    if (!seasonId.isEmpty()) {
        part.insert(u"seasonId"_s, seasonId);
        part.insert(u"seasonName"_s, name);
    }
    return part;
}

// A closed stay leaves at 9:00 on 4 March. The reason and the link back to an earlier stay are
// independent of that, so a move takes two calls: a closed stay with the reason "moved" and an
// open one naming the first as its source.
QJsonObject stayJson(const QString &id, const QString &roomId, const QString &number, bool open = true,
                     const QString &outReason = {}, const QString &movedFrom = {})
{
    QJsonObject stay{{u"id"_s, id},         {u"roomId"_s, roomId}, {u"number"_s, number},
                     {u"roomTypeId"_s, u"t1"_s}, {u"in"_s, u"2026-03-03T14:00:00"_s}};
    if (!open)
        stay.insert(u"out"_s, u"2026-03-04T09:00:00"_s);
    if (!outReason.isEmpty())
        stay.insert(u"outReason"_s, outReason);
    if (!movedFrom.isEmpty())
        stay.insert(u"movedFromStayId"_s, movedFrom);
    return stay;
}

QJsonObject roomJson(const QString &id, const QString &number, const QString &typeId = u"t1"_s)
{
    return QJsonObject{{u"id"_s, id}, {u"number"_s, number}, {u"roomTypeId"_s, typeId}};
}

// Each change replaces its key whole: giving "lines" drops the default lines and adds nothing to
// them. The JSON is taken by value, so the caller's object stays as it was.
Booking bookingWith(std::initializer_list<std::pair<QString, QJsonValue>> changes, QJsonObject json = bookingJson())
{
    for (const auto &[key, value] : changes)
        json.insert(key, value);
    return Booking::fromJson(json);
}

// Builds local times in 2026, the form in which the reader holds a time sent without a zone.
QDateTime dataAt(int month, int day, int hour, int minute = 0, int second = 0)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute, second));
}

// Prices room type t1 by the night and nothing else. A rate left empty means the season has none
// of that kind, which differs from a rate of 0. Both the first and the last day belong to the
// season.
Season seasonOf(const QString &id, QDate first, QDate last, std::optional<double> night,
                std::optional<double> nightNoAc = std::nullopt)
{
    return Season{id, u"Season "_s + id, first, last, {{u"t1"_s, SeasonRate{night, std::nullopt, nightNoAc, std::nullopt}}}};
}

} // namespace

class BookingDataTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Lists and amounts fall back to empty and 0, while the cancel fields stay unset, so "not
    // cancelled" can be told from an empty reason.
    void aBookingWithoutOptionalKeysTakesTheDefaults()
    {
        const Booking booking = Booking::fromJson(bookingJson());
        QVERIFY(booking.rooms.isEmpty() && booking.payments.isEmpty() && booking.stays.isEmpty() && booking.bills.isEmpty());
        QCOMPARE(booking.children, 0);
        QCOMPARE(booking.extraAdultRate, 0.0);
        QCOMPARE(booking.childRate, 0.0);
        QCOMPARE(booking.note, QString());
        QVERIFY(!booking.cancelReason && !booking.cancelledAt);
        QCOMPARE(booking.checkIn, dataAt(3, 3, 14));
    }

    // An undefined value in the table means the key is taken out; other values replace it. The
    // rows cover an absent key, a wrong type, a number out of range, an unreadable time and a
    // fault nested inside a line.
    void aMissingOrWrongRequiredKeyRefusesTheBooking_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::newRow("no lines") << u"lines"_s << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("no money") << u"money"_s << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("number as text") << u"number"_s << QJsonValue(u"12"_s);
        QTest::newRow("lines not a list") << u"lines"_s << QJsonValue(QJsonObject());
        QTest::newRow("length beyond any stay") << u"length"_s << QJsonValue(3661);
        QTest::newRow("unreadable time") << u"checkIn"_s << QJsonValue(u"tomorrow"_s);
        QTest::newRow("a line without its amount") << u"lines"_s
                                                   << QJsonValue(QJsonArray{QJsonObject{{u"roomTypeId"_s, u"t1"_s},
                                                                                        {u"roomTypeName"_s, u"D"_s},
                                                                                        {u"rooms"_s, 1},
                                                                                        {u"rate"_s, 1}}});
    }
    void aMissingOrWrongRequiredKeyRefusesTheBooking()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QJsonObject json = bookingJson();
        if (value.isUndefined())
            json.remove(key);
        else
            json.insert(key, value);
        // One bad key refuses the whole booking by throwing, so a half-read booking never reaches
        // the caller.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Booking::fromJson(json));
    }

    // Flags are lenient where required keys are strict: text, a number or null reads as false and
    // doesn't throw. The same rule is checked on the booking and on one of its lines.
    void onlyTheJsonTrueIsAFlag_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("flag");
        QTest::newRow("true") << QJsonValue(true) << true;
        QTest::newRow("text") << QJsonValue(u"true"_s) << false;
        QTest::newRow("one") << QJsonValue(1) << false;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << false;
    }
    void onlyTheJsonTrueIsAFlag()
    {
        QFETCH(QJsonValue, value);
        QFETCH(bool, flag);
        QCOMPARE(bookingWith({{u"walkIn"_s, value}}).walkIn, flag);
        QJsonObject line = bookingLineJson(u"t1"_s, 1);
        line.insert(u"noAc"_s, value);
        QCOMPARE(Booking::fromJson(bookingJson({line})).lines.first().noAc, flag);
    }

    // The expected time is converted in the same way as the booking's, so the test holds in
    // whatever zone the machine runs.
    void aTimeWithAZoneIsHeldInLocalTime()
    {
        const Booking booking = bookingWith({{u"checkIn"_s, u"2026-03-03T08:30:00Z"_s}});
        const QDateTime expected = QDateTime(QDate(2026, 3, 3), QTime(8, 30), Qt::UTC).toLocalTime();
        QCOMPARE(booking.checkIn, expected);
        // Comparing two QDateTime values compares instants, so a time still held in UTC would pass
        // the check above. The spec and the clock reading are therefore checked apart.
        QCOMPARE(booking.checkIn.timeSpec(), Qt::LocalTime);
        QCOMPARE(booking.checkIn.time(), expected.time());
    }

    // 2.9 rooms become 2, not 3: the fraction is cut, not rounded.
    void fractionalRoomsAreCutTowardZero()
    {
        QCOMPARE(Booking::fromJson(bookingJson({bookingLineJson(u"t1"_s, 2.9)})).lines.first().rooms, 2);
    }

    // One guest has two stays: sA, closed as moved, and sB, open and linked to sA. The lines ask
    // for 2 + 3 = 5 rooms, and the move counts as a single check-in, so 5 - 1 = 4 are left.
    // Counting both stays would give 3.
    void aMovedGuestCountsOnce()
    {
        const Booking booking = bookingWith(
            {{u"lines"_s, QJsonArray{bookingLineJson(u"t1"_s, 2), bookingLineJson(u"t2"_s, 3)}},
             {u"stays"_s, QJsonArray{stayJson(u"sA"_s, u"rA"_s, u"101"_s, false, u"moved"_s),
                                     stayJson(u"sB"_s, u"rB"_s, u"102"_s, true, {}, u"sA"_s)}}});
        QCOMPARE(booking.roomCount(), 5);
        QCOMPARE(booking.checkedIn().size(), 1);
        QCOMPARE(booking.checkedIn().first().id, u"sB"_s);
        QCOMPARE(booking.toCheckIn(), 4);
        QCOMPARE(booking.inNow().size(), 1);
        QCOMPARE(booking.inNow().first().id, u"sB"_s);
        QVERIFY(booking.anyIn());
        QVERIFY(!booking.allOut());
        // Walks the link back from the current stay to where the guest first came in.
        QCOMPARE(booking.firstOf(booking.stays.last()).id, u"sA"_s);
        QCOMPARE(booking.stayIn(u"rB"_s)->id, u"sB"_s);
        // The guest has left rA, and a closed stay doesn't occupy its room.
        QVERIFY(!booking.stayIn(u"rA"_s));
    }

    // The booking asks for 2 rooms, and toGive is that less the rooms already given. With no stays
    // at all allOut is false: a booking nobody has come in on has not left.
    void countsOfGivenRooms_data()
    {
        QTest::addColumn<QJsonArray>("rooms");
        QTest::addColumn<QJsonArray>("stays");
        QTest::addColumn<int>("toGive");
        QTest::addColumn<QStringList>("waiting");
        QTest::addColumn<bool>("allOut");
        QTest::newRow("none given") << QJsonArray() << QJsonArray() << 2 << QStringList() << false;
        // Three rooms given against two asked makes 2 - 3 = -1, which is not held at zero. Room
        // 101 has a stay, so it no longer waits, and the other two come out sorted by number.
        QTest::newRow("waiting in number order")
            << QJsonArray{roomJson(u"r102"_s, u"102"_s), roomJson(u"r101"_s, u"101"_s), roomJson(u"r110"_s, u"110"_s)}
            << QJsonArray{stayJson(u"s1"_s, u"r101"_s, u"101"_s)} << -1 << QStringList{u"102"_s, u"110"_s} << false;
        // A room whose guest has left doesn't wait again. allOut looks at the stays there are, so
        // it is true even though 2 - 1 = 1 room was not given.
        QTest::newRow("all left") << QJsonArray{roomJson(u"r101"_s, u"101"_s)}
                                  << QJsonArray{stayJson(u"s1"_s, u"r101"_s, u"101"_s, false)} << 1 << QStringList()
                                  << true;
    }
    void countsOfGivenRooms()
    {
        QFETCH(QJsonArray, rooms);
        QFETCH(QJsonArray, stays);
        QFETCH(int, toGive);
        QFETCH(QStringList, waiting);
        QFETCH(bool, allOut);
        const Booking booking = bookingWith({{u"rooms"_s, rooms}, {u"stays"_s, stays}});
        QCOMPARE(booking.toGive(), toGive);
        QStringList numbers;
        for (const BookedRoom &room : booking.waiting())
            numbers.append(room.number);
        QCOMPARE(numbers, waiting);
        QCOMPARE(booking.allOut(), allOut);
    }

    // r7 is not among the given rooms, so its number comes from the stay. A room found in neither
    // gives no number.
    void numbersComeFromGivenRoomsThenStays()
    {
        const Booking booking = bookingWith({{u"rooms"_s, QJsonArray{roomJson(u"r1"_s, u"101"_s), roomJson(u"r3"_s, u"9"_s, u"t2"_s),
                                                                     roomJson(u"r2"_s, u"10"_s, u"t2"_s)}},
                                             {u"stays"_s, QJsonArray{stayJson(u"s1"_s, u"r7"_s, u"207"_s)}}});
        QCOMPARE(booking.numberOf(u"r1"_s), u"101"_s);
        QCOMPARE(booking.numberOf(u"r7"_s), u"207"_s);
        QVERIFY(!booking.numberOf(u"r8"_s));
        const QList<BookedRoom> ofType = booking.roomsOfType(u"t2"_s);
        QCOMPARE(ofType.size(), 2);
        // The rooms of a type keep the order in which they were given. Sorted as text, "10" would
        // come before "9".
        QCOMPARE(ofType.first().number, u"9"_s);
    }

    // The walk back through moves is capped, so links that form a circle can't hang the caller.
    // The cap shows in a long chain too, where the result is then not the true first stay.
    void aLoopingChainOfMovesEndsAfterFiftySteps()
    {
        QJsonArray stays;
        // Builds 61 stays, s0 to s60, each moved from the one before, with the last one open.
        // Fifty steps back from s60 end at s10.
        for (int i = 0; i <= 60; ++i)
            stays.append(stayJson(u"s%1"_s.arg(i), u"r%1"_s.arg(i), u"%1"_s.arg(i), i == 60, i < 60 ? u"moved"_s : QString(),
                                  i > 0 ? u"s%1"_s.arg(i - 1) : QString()));
        const Booking chain = bookingWith({{u"stays"_s, stays}});
        QCOMPARE(chain.firstOf(chain.stays.last()).id, u"s10"_s);

        // Two stays that name each other: each step swaps between them, and after 50 steps, an
        // even number, the walk is back at the one it began with.
        const Booking loop = bookingWith({{u"stays"_s, QJsonArray{stayJson(u"a"_s, u"r1"_s, u"1"_s, true, {}, u"b"_s),
                                                                  stayJson(u"b"_s, u"r2"_s, u"2"_s, true, {}, u"a"_s)}}});
        QCOMPARE(loop.firstOf(loop.stays.first()).id, u"a"_s);
    }

    // A cancelled bill stays in the list but is passed over, so the second one is the booking's
    // bill. With no bills there is none, and a bill sent without a kind counts as "stay".
    void theBillIsTheFirstNotCancelled()
    {
        const auto billJson = [](const QString &id, const QString &status) {
            return QJsonObject{{u"id"_s, id}, {u"number"_s, id}, {u"status"_s, status}, {u"total"_s, 100},
                               {u"madeAt"_s, u"2026-03-07T11:00:00"_s}};
        };
        const Booking booking = bookingWith({{u"bills"_s, QJsonArray{billJson(u"x"_s, u"cancelled"_s), billJson(u"y"_s, u"ok"_s)}}});
        QCOMPARE(booking.bill()->id, u"y"_s);
        QCOMPARE(booking.bills.first().kind, u"stay"_s);
        QVERIFY(!bookingWith({}).bill());
    }

    // The line's own flag is false, so what makes it switched is its parts: 1 to 3 March with AC,
    // 4 and 5 March without. A line that has no parts is not switched.
    void aSwitchedLineKnowsItsNightsWithoutAc()
    {
        const Booking booking = Booking::fromJson(bookingJson(
            {bookingLineJson(u"t1"_s, 1,
                      {partJson({u"2026-03-01"_s, u"2026-03-02"_s, u"2026-03-03"_s}, false),
                       partJson({u"2026-03-04"_s, u"2026-03-05"_s}, true)},
                      false, u"r1"_s)}));
        const BookingLine &line = booking.lines.first();
        QVERIFY(line.switched());
        QVERIFY(line.noAcOn(QDate(2026, 3, 4)));
        QVERIFY(!line.noAcOn(QDate(2026, 3, 1)));
        // 9 March lies in neither part, and the night isn't taken as one without AC.
        QVERIFY(!line.noAcOn(QDate(2026, 3, 9)));
        // Asked through the booking, the line is found by the room pinned to it, and the night is
        // then looked up in that line's parts.
        QVERIFY(booking.noAcOn(u"r1"_s, u"t1"_s, QDate(2026, 3, 5)));
        QVERIFY(!BookingLine::fromJson(bookingLineJson(u"t1"_s, 1)).switched());
    }

    // When a room is pinned to no line, the booking can't tell which line of its type it belongs
    // to. One line with AC is enough to count such a room as having it; it goes without when the
    // type's lines all do.
    void unpinnedRoomsGoWithoutAcOnlyWhenAllDo()
    {
        const Booking both = Booking::fromJson(bookingJson({bookingLineJson(u"t1"_s, 1, {}, false), bookingLineJson(u"t1"_s, 2, {}, true)}));
        QVERIFY(!both.unpinnedNoAc(u"t1"_s));
        QCOMPARE(both.lineOf(u"rX"_s, u"t1"_s)->noAc, false);
        QVERIFY(!both.noAcOn(u"rX"_s, u"t1"_s, QDate(2026, 3, 4)));

        const Booking withoutAc = Booking::fromJson(bookingJson({bookingLineJson(u"t1"_s, 2, {}, true)}));
        QVERIFY(withoutAc.unpinnedNoAc(u"t1"_s));
        QCOMPARE(withoutAc.lineOf(u"rX"_s, u"t1"_s)->noAc, true);
        // A type that is on no line gives no line, so callers have to check before using it.
        QVERIFY(!withoutAc.lineOf(u"rX"_s, u"t9"_s));

        const Booking pinned = Booking::fromJson(bookingJson({bookingLineJson(u"t1"_s, 1, {}, true, u"r1"_s)}));
        QCOMPARE(pinned.lineOf(u"r1"_s, u"t1"_s)->roomId, u"r1"_s);
        QCOMPARE(pinned.lineOf(u"r2"_s, u"t1"_s)->roomId, u"r1"_s); // the first line of the type
    }

    // A line without parts is treated as one part that takes its rate and has no season. Three
    // nights from 30 January are the 30th, the 31st and 1 February, so the month's end is crossed
    // by date and not by day number.
    void partsOfALineWithoutPartsCoverTheStay()
    {
        const Booking booking = bookingWith({{u"checkIn"_s, u"2026-01-30T14:00:00"_s}, {u"length"_s, 3}});
        const QList<RatePart> parts = booking.partsOf(booking.lines.first());
        QCOMPARE(parts.size(), 1);
        QCOMPARE(parts.first().nights, (QList<QDate>{QDate(2026, 1, 30), QDate(2026, 1, 31), QDate(2026, 2, 1)}));
        QCOMPARE(parts.first().rate, 1500.0);
        QVERIFY(!parts.first().seasonId);
    }

    // Both lines hold the same two season nights. Summed they would make 4, but the guest stays 2,
    // so the largest single part counts. The night of 3 October has no season and isn't listed.
    void seasonNightsTakeTheMostOfOnePart()
    {
        const QStringList two{u"2026-10-01"_s, u"2026-10-02"_s};
        const Booking booking = Booking::fromJson(bookingJson({bookingLineJson(u"t1"_s, 1, {partJson(two, false, u"s1"_s, u"Puja"_s)}),
                                                               bookingLineJson(u"t2"_s, 1, {partJson(two, false, u"s1"_s, u"Puja"_s),
                                                                                     partJson({u"2026-10-03"_s}, false)})}));
        QCOMPARE(booking.seasonNights(), (QList<std::pair<QString, qint64>>{{u"Puja"_s, 2}}));
    }

    // A length of zero or below gives an empty list, so a caller needs no check of its own before
    // looping.
    void rateNightsRollOverMonthsAndYears()
    {
        QCOMPARE(rateNights(QDate(2026, 12, 31), 2), (QList<QDate>{QDate(2026, 12, 31), QDate(2027, 1, 1)}));
        QVERIFY(rateNights(QDate(2026, 1, 1), 0).isEmpty());
        QVERIFY(rateNights(QDate(2026, 1, 1), -2).isEmpty());
    }

    // due and balance are both total less paid, but due stops at 0 and balance keeps its sign:
    // 6000 - 6500 gives a due of 0 and a balance of -500.
    void aDueBelowZeroIsHeldAtZero_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("paid");
        QTest::addColumn<double>("due");
        QTest::addColumn<double>("balance");
        QTest::newRow("owing") << 6000.0 << 1000.0 << 5000.0 << 5000.0;
        QTest::newRow("paid up") << 6000.0 << 6000.0 << 0.0 << 0.0;
        QTest::newRow("paid more") << 6000.0 << 6500.0 << 0.0 << -500.0;
    }
    void aDueBelowZeroIsHeldAtZero()
    {
        QFETCH(double, total);
        QFETCH(double, paid);
        QFETCH(double, due);
        QFETCH(double, balance);
        const BookingMoney money = BookingMoney::fromJson(bookingMoneyJson(total, paid));
        QCOMPARE(money.due(), due);
        QCOMPARE(money.balance(), balance);
    }

    // A box prefilled with a due or rate that has paise shows whole rupees; left as shown it
    // means the exact figure and passes its own check.
    void aPrefilledBoxMeansTheExactFigure_data()
    {
        QTest::addColumn<double>("due");
        QTest::addColumn<qint64>("typed");
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("above");
        // 1500.6 is shown as 1501. Typing the shown figure means the untouched due, so the amount
        // goes back to 1500.6 and isn't above it.
        QTest::newRow("rounded up, untouched") << 1500.6 << qint64(1501) << 1500.6 << false;
        QTest::newRow("rounded down, untouched") << 1500.4 << qint64(1500) << 1500.4 << false;
        // Here the box showed 1500, so 1501 is a real change. It is taken as typed, and 1501 is
        // more than 1500.4.
        QTest::newRow("one rupee more") << 1500.4 << qint64(1501) << 1501.0 << true;
        QTest::newRow("less") << 1500.4 << qint64(1000) << 1000.0 << false;
        // A due of -200 counts as 0, so even one rupee is above it.
        QTest::newRow("a negative due is zero") << -200.0 << qint64(1) << 1.0 << true;
    }
    void aPrefilledBoxMeansTheExactFigure()
    {
        QFETCH(double, due);
        QFETCH(qint64, typed);
        QFETCH(double, amount);
        QFETCH(bool, above);
        QCOMPARE(boxAmount(typed, due), amount);
        // The check gets the amount that boxAmount returned, not the typed figure: 1501 held
        // against 1500.6 would count as too much for an untouched box.
        QCOMPARE(aboveDue(boxAmount(typed, due), due), above);
    }

    // Four nights from 30 December, with the season on the middle two. Nights of one price are
    // gathered into one part even when they don't touch, so the 30th and 2 January share the
    // first. Parts stand in the order of their first night, and the season's last day is still
    // priced by it.
    void pricePartsAcrossASeasonEdge()
    {
        const QList<Season> seasons{seasonOf(u"s1"_s, QDate(2026, 12, 31), QDate(2027, 1, 1), 2500)};
        const QList<RatePart> parts = priceParts(u"t1"_s, u"night"_s, QDate(2026, 12, 30), 4, 1500, seasons);
        QCOMPARE(parts.size(), 2);
        QVERIFY(!parts[0].seasonId);
        QCOMPARE(parts[0].nights, (QList<QDate>{QDate(2026, 12, 30), QDate(2027, 1, 2)}));
        QCOMPARE(parts[0].rate, 1500.0);
        QCOMPARE(parts[1].seasonId, u"s1"_s);
        QCOMPARE(parts[1].seasonName, u"Season s1"_s);
        QCOMPARE(parts[1].nights, (QList<QDate>{QDate(2026, 12, 31), QDate(2027, 1, 1)}));
        QCOMPARE(parts[1].rate, 2500.0);
    }

    // Both seasons cover the same day. The first in the list wins if it has a rate of the kind
    // asked for. Without AC the first has none, so the search goes on to the second and its 1200;
    // the ordinary 1500 isn't reached in either row.
    void theFirstSeasonWithARatePrices_data()
    {
        QTest::addColumn<bool>("noAc");
        QTest::addColumn<QString>("season");
        QTest::addColumn<double>("rate");
        QTest::newRow("with AC: the earlier") << false << u"s1"_s << 2000.0;
        QTest::newRow("without AC: the later, the earlier has none") << true << u"s2"_s << 1200.0;
    }
    void theFirstSeasonWithARatePrices()
    {
        QFETCH(bool, noAc);
        QFETCH(QString, season);
        QFETCH(double, rate);
        const QDate day(2026, 10, 5);
        const QList<Season> seasons{seasonOf(u"s1"_s, day, day, 2000), seasonOf(u"s2"_s, day, day, 1800, 1200)};
        const QList<RatePart> parts = priceParts(u"t1"_s, u"night"_s, day, 1, 1500, seasons, std::nullopt, noAc);
        QCOMPARE(parts.size(), 1);
        QCOMPARE(parts.first().seasonId, season);
        QCOMPARE(parts.first().rate, rate);
        QCOMPARE(parts.first().noAc, noAc);
    }

    // Agreed rates are keyed by season id. The first night takes 1750.5 in place of 2000, the
    // second keeps its own season's rate, and the third lies in no season and takes the ordinary
    // 1500. Three prices make three parts.
    void agreedRatesOverrideTheirSeasonsOnly()
    {
        const QDate day(2026, 10, 5);
        const QList<Season> seasons{seasonOf(u"s1"_s, day, day, 2000), seasonOf(u"s2"_s, day.addDays(1), day.addDays(1), 0)};
        const QList<RatePart> parts
            = priceParts(u"t1"_s, u"night"_s, day, 3, 1500, seasons, QHash<QString, double>{{u"s1"_s, 1750.5}});
        QCOMPARE(parts.size(), 3);
        QCOMPARE(parts[0].rate, 1750.5);
        QCOMPARE(parts[1].seasonId, u"s2"_s); // a zero rate still prices
        QCOMPARE(parts[1].rate, 0.0);
        QCOMPARE(parts[2].rate, 1500.0);
        // No nights give no parts, not one part with an empty list.
        QVERIFY(priceParts(u"t1"_s, u"night"_s, day, 0, 1500, seasons).isEmpty());
    }

    // 2 rooms × 3 nights × 1500 = 9000. The amount takes the number of rooms from outside, as a
    // part holds just its nights and rate.
    void aPartAmountsToRoomsTimesNightsTimesRate()
    {
        const RatePart part{std::nullopt, {}, rateNights(QDate(2026, 3, 1), 3), 1500, false};
        QCOMPARE(part.amount(2), 9000.0);
    }

    // Extra adults are those above the 4 guests included: 5 adults make 1 extra, and 3 make 0, not
    // -1. Each costs 500 × 3 nights = 1500. The child costs 300 × 3 = 900 in both rows, even in
    // the second, where an included place is still open.
    void bookingMoneyChargesExtrasPerHeadPerNight_data()
    {
        QTest::addColumn<qint64>("adults");
        QTest::addColumn<qint64>("extraAdults");
        QTest::addColumn<double>("total");
        QTest::newRow("one extra adult and a child") << qint64(5) << qint64(1) << 9000.0 + 1500 + 900;
        QTest::newRow("fewer adults than included") << qint64(3) << qint64(0) << 9000.0 + 900;
    }
    void bookingMoneyChargesExtrasPerHeadPerNight()
    {
        QFETCH(qint64, adults);
        QFETCH(qint64, extraAdults);
        QFETCH(double, total);
        const BookingMoney money = bookingMoney({PricedLine{2, 3, 1500, 2}}, 3, adults, 1, 500, 300, 1000, 9000);
        QCOMPARE(money.rooms, 2);
        QCOMPARE(money.guestsIncluded, 4);
        QCOMPARE(money.maxGuests, 6);
        QCOMPARE(money.extraAdults, extraAdults);
        QCOMPARE(money.extraAmount, 1500.0 * double(extraAdults));
        QCOMPARE(money.childAmount, 900.0);
        QCOMPARE(money.total, total);
        // The 1000 already paid comes off the total: 11400 leaves 10400 due in the first row, and
        // 9900 leaves 8900 in the second.
        QCOMPARE(money.due(), total - 1000);
    }

    // The list of arrivals names b1 and b9, but the board carries a booking for b1 alone, so the
    // other id is dropped without an error.
    void theBoardReadsItsOptionalKeys()
    {
        QJsonObject json = boardJson({boardRoomJson(u"101"_s, u"free"_s)}, {bookingJson()}, {u"b1"_s, u"b9"_s});
        QCOMPARE(BoardData::fromJson(json).cleanOn, true);
        QCOMPARE(BoardData::fromJson(json).arriving.size(), 1);
        // cleanOn is on unless the JSON says false. Null and 0 leave it on, the reverse of the
        // other flags, which are off unless the JSON says true.
        for (const QJsonValue &value : {QJsonValue(QJsonValue::Null), QJsonValue(0)}) {
            json.insert(u"cleanOn"_s, value);
            QCOMPARE(BoardData::fromJson(json).cleanOn, true);
        }
        json.insert(u"cleanOn"_s, false);
        QCOMPARE(BoardData::fromJson(json).cleanOn, false);
        // The day itself is required: without it the whole board is refused.
        json.remove(u"today"_s);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, BoardData::fromJson(json));
    }

    // An undefined value means the key isn't sent. Walk-in nights fall back to 0, and 3.0 is
    // accepted because its value is whole. The text "true" doesn't set the ID flag.
    void aBoardRoomReadsStrictly_data()
    {
        QTest::addColumn<QJsonValue>("walkInNights");
        QTest::addColumn<QJsonValue>("idDue");
        QTest::addColumn<qint64>("nights");
        QTest::addColumn<bool>("due");
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << QJsonValue(QJsonValue::Undefined) << qint64(0) << false;
        QTest::newRow("null and text") << QJsonValue(QJsonValue::Null) << QJsonValue(u"true"_s) << qint64(0) << false;
        QTest::newRow("3.0 and true") << QJsonValue(3.0) << QJsonValue(true) << qint64(3) << true;
    }
    void aBoardRoomReadsStrictly()
    {
        QFETCH(QJsonValue, walkInNights);
        QFETCH(QJsonValue, idDue);
        QFETCH(qint64, nights);
        QFETCH(bool, due);
        QJsonObject json = boardRoomJson(u"101"_s, u"free"_s);
        if (!walkInNights.isUndefined())
            json.insert(u"walkInNights"_s, walkInNights);
        if (!idDue.isUndefined())
            json.insert(u"idDue"_s, idDue);
        const BoardRoom room = BoardRoom::fromJson(json);
        QCOMPARE(room.walkInNights, nights);
        QCOMPARE(room.idDue, due);
        QVERIFY(!room.next && !room.heldTonight);
    }

    // Staying, leaving and late are worked out again from the booking's check-out, so a board read
    // earlier doesn't go stale. Before the last day the guest is staying, on that day leaving, and
    // from the check-out instant late. Without the booking the sent state stands, and arriving is
    // kept whatever the time.
    void guestStatesAreJudgedAgainAtTheHotelClock_data()
    {
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("bookingId");
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<QString>("state");
        // The fixture's booking leaves on 7 March at 11:00.
        QTest::newRow("staying, check-out passed") << u"staying"_s << u"b1"_s << dataAt(3, 7, 11, 30) << u"late"_s;
        QTest::newRow("staying, later the same day") << u"staying"_s << u"b1"_s << dataAt(3, 7, 8) << u"leaving"_s;
        QTest::newRow("leaving, on an earlier day") << u"leaving"_s << u"b1"_s << dataAt(3, 5, 8) << u"staying"_s;
        QTest::newRow("at the check-out instant") << u"staying"_s << u"b1"_s << dataAt(3, 7, 11) << u"late"_s;
        QTest::newRow("late, booking missing") << u"late"_s << u"b9"_s << dataAt(3, 5, 8) << u"late"_s;
        QTest::newRow("arriving is kept") << u"arriving"_s << u"b1"_s << dataAt(3, 8, 8) << u"arriving"_s;
    }
    void guestStatesAreJudgedAgainAtTheHotelClock()
    {
        QFETCH(QString, sent);
        QFETCH(QString, bookingId);
        QFETCH(QDateTime, at);
        QFETCH(QString, state);
        const BoardData board = BoardData::fromJson(boardJson({boardRoomJson(u"101"_s, sent, bookingId)}));
        QCOMPARE(board.stateOf(board.rooms.first(), at), state);
    }

    // Whole minutes are counted and the rest is cut: 61 min 30 s gives 61. Before check-out the
    // result is 0, not a negative number.
    void lateMinutesDropSeconds_data()
    {
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<qint64>("minutes");
        QTest::newRow("before") << dataAt(3, 7, 10, 59) << qint64(0);
        QTest::newRow("59 seconds") << dataAt(3, 7, 11, 0, 59) << qint64(0);
        QTest::newRow("61 min 30 s") << dataAt(3, 7, 12, 1, 30) << qint64(61);
    }
    void lateMinutesDropSeconds()
    {
        QFETCH(QDateTime, at);
        QFETCH(qint64, minutes);
        const BoardData board = BoardData::fromJson(boardJson({}));
        QCOMPARE(board.lateMinutes(board.bookings.first(), at), minutes);
    }

    // Rooms to clean come out with the longest waiting first, and one without a time goes last.
    // The board is given in another order on purpose, with the untimed room ahead of the timed
    // ones, so an unsorted list would fail.
    void roomsToCleanAndIdsDue()
    {
        QJsonObject late = boardRoomJson(u"103"_s, u"clean"_s);
        late.insert(u"cleanSince"_s, u"2026-03-05T09:00:00"_s);
        QJsonObject early = boardRoomJson(u"102"_s, u"clean"_s);
        early.insert(u"cleanSince"_s, u"2026-03-05T03:00:00Z"_s);
        QJsonObject noTime = boardRoomJson(u"104"_s, u"clean"_s);
        QJsonObject dueA = boardRoomJson(u"201"_s, u"staying"_s, u"b1"_s);
        dueA.insert(u"idDue"_s, true);
        QJsonObject dueB = boardRoomJson(u"105"_s, u"late"_s, u"b1"_s);
        dueB.insert(u"idDue"_s, true);
        const BoardData board = BoardData::fromJson(boardJson({dueA, noTime, late, boardRoomJson(u"101"_s, u"free"_s), early, dueB}));
        QStringList clean;
        for (const BoardRoom &room : board.toClean())
            clean.append(room.number);
        // The two times compare differently by the machine's zone: 3:00 UTC is 8:30 at UTC+5:30,
        // before 9:00, but 10:00 at UTC+7, after it. The expected order is therefore worked out
        // here and not fixed.
        const bool utcEarlier = QDateTime(QDate(2026, 3, 5), QTime(3, 0), Qt::UTC) < dataAt(3, 5, 9);
        QCOMPARE(clean, utcEarlier ? (QStringList{u"102"_s, u"103"_s, u"104"_s}) : (QStringList{u"103"_s, u"102"_s, u"104"_s}));
        QStringList due;
        for (const BoardRoom &room : board.idDue())
            due.append(room.number);
        // Rooms with an ID due are not sorted: they keep the board's order, so 201 stands before
        // 105.
        QCOMPARE(due, (QStringList{u"201"_s, u"105"_s}));
    }

    // The hotel's time is the one sent with the board plus what has passed on the device since the
    // board was read. Ten minutes on, 10:00 has become 10:10, while fetchedAt stays at the moment
    // of reading. The clock must exist before the board is read.
    void theHotelClockMovesWithTheDevice()
    {
        FakeClock clock;
        const BoardData board = BoardData::fromJson(boardJson({}));
        QCOMPARE(board.hotelNow(), dataAt(3, 5, 10));
        clock.advance(10min);
        QCOMPARE(board.hotelNow(), dataAt(3, 5, 10, 10));
        QCOMPARE(board.fetchedAt, clock.now().addSecs(-600));
    }

    // The stay has the nights of 3, 4, 5 and 6 March. A night runs until the check-out hour of the
    // next morning, so at 9:30 on the 5th the night of the 4th can still be switched, and at 11:00
    // sharp it can't.
    void acSwitchNightsFollowTheCheckOutHour_data()
    {
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<QString>("checkOutTime");
        QTest::addColumn<QList<int>>("days");
        QTest::newRow("before the hour") << dataAt(3, 5, 9, 30) << u"11:00"_s << QList<int>{4, 5, 6};
        QTest::newRow("at the hour") << dataAt(3, 5, 11) << u"11:00"_s << QList<int>{5, 6};
        // The guest leaves this morning, but the night of the 6th lasts until 11:00, so one night
        // is left. At 11:00 the list is empty.
        QTest::newRow("the last morning") << dataAt(3, 7, 8) << u"11:00"_s << QList<int>{6};
        QTest::newRow("after the stay") << dataAt(3, 7, 11) << u"11:00"_s << QList<int>{};
        // With no readable hour the night ends as for a 10 o'clock check-out: at 10:30 the night
        // of the 4th is over, while at 9:59, in the next row, it still counts.
        QTest::newRow("an unreadable hour counts as 10") << dataAt(3, 5, 10, 30) << u"xx:30"_s << QList<int>{5, 6};
        QTest::newRow("before 10 with an unreadable hour") << dataAt(3, 5, 9, 59) << u"noon"_s << QList<int>{4, 5, 6};
        // Absent or unreadable minutes count as 0, and the hour is still used: "11" lets the 4th
        // count at 10:59, and "11:xx" ends it at 11:00.
        QTest::newRow("an hour without minutes") << dataAt(3, 5, 10, 59) << u"11"_s << QList<int>{4, 5, 6};
        QTest::newRow("minutes that are no number") << dataAt(3, 5, 11) << u"11:xx"_s << QList<int>{5, 6};
    }
    void acSwitchNightsFollowTheCheckOutHour()
    {
        QFETCH(QDateTime, at);
        QFETCH(QString, checkOutTime);
        QFETCH(QList<int>, days);
        const Booking booking = bookingWith({{u"checkIn"_s, u"2026-03-03T14:00:00"_s}, {u"length"_s, 4}});
        QList<QDate> expected;
        for (int day : days)
            expected.append(QDate(2026, 3, day));
        QCOMPARE(acSwitchNights(booking, at, checkOutTime), expected);
    }
};

TOLLORA_TEST_MAIN(BookingDataTest)
#include "tst_booking_data.moc"
