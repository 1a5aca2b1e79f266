// The rules of the booking windows: which rooms "Fill for me" picks (floors in order, repair,
// rooms other bookings hold, other types), taps on a full type, and the checks of take money
// and cancel, where a prefilled rounded due is accepted as shown.

#include "booking_json.h"
#include "core/format/money_box.h"
#include "core/theme/ctx.h"
#include "features/bookings/panels/money_checks.h"
#include "features/bookings/panels/room_pick.h"
#include "setup_json.h"
#include "test_main.h"
#include "test_languages.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {


// Ground "g" (101–104), first "f1" (201–203) and a floor the setup lists last, "f2" (301).
// Types t1 and t2: 103 and 203 are t2.
SetupData hotel(const QStringList &underRepair = {}, bool lostFloor = false)
{
    // The floors are listed out of their natural order, and the ground floor's rooms out of number
    // order, so a test can tell the setup's floor order and the sorting by number from mere luck.
    SetupSample sample {
        .floors = { { u"f2"_s, u"Second"_s }, { u"g"_s, u"Ground"_s }, { u"f1"_s, u"First"_s } },
        .rooms = { { u"g"_s, { u"102"_s, u"101"_s, u"103"_s, u"104"_s } }, { u"f1"_s, { u"201"_s, u"202"_s, u"203"_s } },
            { u"f2"_s, { u"301"_s } } },
        .types = { u"t1"_s, u"t2"_s },
        .underRepair = underRepair,
    };
    QJsonObject json = setupSampleJson(sample);
    QJsonArray rooms = json.value(u"rooms"_s).toArray();
    // Toggles each room's type by its number. Qt's JSON values are copies, so the changed room has
    // to be written back into the array, and the array into the object, or the change is lost.
    for (int i = 0; i < rooms.size(); ++i) {
        QJsonObject room = rooms[i].toObject();
        const QString number = room.value(u"number"_s).toString();
        room.insert(u"roomTypeId"_s, number.endsWith(u'3') ? u"t2"_s : u"t1"_s);
        if (number == u"301"_s) {
            // Points the room at a floor id that isn't in the list, while the floor "f2" itself
            // stays.
            if (lostFloor)
                room.insert(u"floorId"_s, u"gone"_s);
        }
        rooms[i] = room;
    }
    json.insert(u"rooms"_s, rooms);
    return SetupData::fromJson(json, u"h1"_s);
}

// The listed floors: "f2" first, so the fill starts on "Second".
SetupData groundFirst(const QStringList &underRepair = {})
{
    // Ground is listed before first, and the rooms are given in falling order so the picks must be
    // sorted. Room 001 sits on "x", a floor not in the list: its number is the lowest, yet it has
    // to come last.
    QJsonObject json = setupSampleJson({
        .floors = { { u"g"_s, u"Ground"_s }, { u"f1"_s, u"First"_s } },
        .rooms = { { u"f1"_s, { u"202"_s, u"201"_s } }, { u"g"_s, { u"110"_s, u"102"_s, u"101"_s } }, { u"x"_s, { u"001"_s } } },
        .types = { u"t1"_s },
        .underRepair = underRepair,
    });
    return SetupData::fromJson(json, u"h1"_s);
}

// The given rooms replace whatever the sample booking holds, so by default the booking has none.
Booking booking(const QJsonArray &lines, const QJsonArray &given = {})
{
    QJsonObject json = bookingJson(lines);
    json.insert(u"rooms"_s, given);
    return Booking::fromJson(json);
}

// The id is "r-" and the number, the same form ids() builds and the tests look up in the setup. A
// change to one has to be made in all.
QJsonObject given(const QString &number, const QString &type = u"t1"_s)
{
    return { { u"id"_s, u"r-"_s + number }, { u"number"_s, number }, { u"roomTypeId"_s, type } };
}

QStringList ids(const QStringList &numbers)
{
    QStringList out;
    for (const QString &number : numbers)
        out.append(u"r-"_s + number);
    return out;
}

} // namespace

// Every test makes its own RoomPick from a booking and a setup, so no picks carry over. The money
// and cancel checks are plain functions that return a message, empty when there is nothing to
// object to.
class BookingPanelRulesTest : public QObject {
    Q_OBJECT

private slots:
    // Rooms are written by number and turned into ids in the test. "already" holds rooms the
    // booking has, "held" those of other bookings, and "expected" is compared in order.
    void fillPicksByFloorThenNumber_data()
    {
        QTest::addColumn<QJsonArray>("lines");
        QTest::addColumn<QJsonArray>("already");
        QTest::addColumn<QStringList>("repair");
        QTest::addColumn<QStringList>("held");
        QTest::addColumn<QStringList>("expected");

        const auto t1 = [](int rooms) { return bookingLineJson(u"t1"_s, rooms); };
        QTest::newRow("lowest numbers of the ground floor")
            << QJsonArray { t1(2) } << QJsonArray() << QStringList() << QStringList() << QStringList { u"101"_s, u"102"_s };
        // Ground has only three rooms, so 110 is taken before the fourth comes from the first
        // floor.
        QTest::newRow("floor order beats lower numbers")
            << QJsonArray { t1(4) } << QJsonArray() << QStringList() << QStringList()
            << QStringList { u"101"_s, u"102"_s, u"110"_s, u"201"_s };
        QTest::newRow("rooms under repair are skipped")
            << QJsonArray { t1(2) } << QJsonArray() << QStringList { u"101"_s } << QStringList()
            << QStringList { u"102"_s, u"110"_s };
        // With 101 and 110 held, ground has only 102 to offer and the second room comes from
        // upstairs.
        QTest::newRow("rooms other bookings hold are skipped")
            << QJsonArray { t1(2) } << QJsonArray() << QStringList() << QStringList { u"101"_s, u"110"_s }
            << QStringList { u"102"_s, u"201"_s };
        // One of two rooms is already there, so just one is added, behind 202 although 101 has the
        // lower number.
        QTest::newRow("rooms already given count and stay first")
            << QJsonArray { t1(2) } << QJsonArray { given(u"202"_s) } << QStringList() << QStringList()
            << QStringList { u"202"_s, u"101"_s };
        // Lines with and without AC share one count for the type: 1 + 1 = 2 rooms, picked in a
        // single run.
        QTest::newRow("a second line of the type adds nothing more")
            << QJsonArray { t1(1), bookingLineJson(u"t1"_s, 1, {}, true) } << QJsonArray() << QStringList() << QStringList()
            << QStringList { u"101"_s, u"102"_s };
        QTest::newRow("a floor the setup does not know comes last")
            << QJsonArray { t1(6) } << QJsonArray() << QStringList() << QStringList()
            << QStringList { u"101"_s, u"102"_s, u"110"_s, u"201"_s, u"202"_s, u"001"_s };
        // Nine are wanted, but of the six rooms 201 is under repair and 001 is held, so the fill
        // stops at four without failing.
        QTest::newRow("not enough free rooms fills what there is")
            << QJsonArray { t1(9) } << QJsonArray() << QStringList { u"201"_s } << QStringList { u"001"_s }
            << QStringList { u"101"_s, u"102"_s, u"110"_s, u"202"_s };
    }

    void fillPicksByFloorThenNumber()
    {
        QFETCH(QJsonArray, lines);
        QFETCH(QJsonArray, already);
        QFETCH(QStringList, repair);
        QFETCH(QStringList, held);
        QFETCH(QStringList, expected);
        RoomPick pick(booking(lines, already), groundFirst(repair));
        const QStringList heldIds = ids(held);
        // The held ids are passed to each fill and not kept by the constructor, so the caller
        // supplies the current ones.
        pick.fill(QSet<QString>(heldIds.cbegin(), heldIds.cend()));
        QCOMPARE(pick.picked(), ids(expected));
    }

    void fillLeavesOtherTypesAlone()
    {
        // The t2 line comes first. That order shows both in types() and in the picks, where t2's
        // 103 stands before t1's 301.
        RoomPick pick(booking({ bookingLineJson(u"t2"_s, 1), bookingLineJson(u"t1"_s, 1) }), hotel());
        pick.fill({});
        // Floors in the setup's order: "Second" (301, t1) before "Ground".
        QCOMPARE(pick.picked(), ids({ u"103"_s, u"301"_s }));
        QCOMPARE(pick.types(), (QStringList { u"t2"_s, u"t1"_s }));
        QCOMPARE(pick.got(u"t1"_s), 1);
        QCOMPARE(pick.got(u"t2"_s), 1);
        QVERIFY(!pick.bookedType(u"t3"_s));
    }

    void aRoomOnAnUnknownFloorIsFilledAfterTheKnownOnes()
    {
        // With "f2" known, 301 would be picked first, as in the test above; on a lost floor it
        // moves behind all the others.
        RoomPick pick(booking({ bookingLineJson(u"t1"_s, 6) }), hotel({}, true));
        pick.fill({});
        QCOMPARE(pick.picked(), ids({ u"101"_s, u"102"_s, u"104"_s, u"201"_s, u"202"_s, u"301"_s }));
    }

    void aTapOnAFullTypeChangesNothing()
    {
        const SetupData setup = groundFirst();
        RoomPick pick(booking({ bookingLineJson(u"t1"_s, 2) }), setup);
        // A tap answers true when it changed the picks and false when the type was full, so the
        // window can tell the two apart.
        QVERIFY(pick.tap(*setup.room(u"r-101"_s)));
        QVERIFY(pick.tap(*setup.room(u"r-201"_s)));
        QVERIFY(!pick.tap(*setup.room(u"r-102"_s)));
        QCOMPARE(pick.picked(), ids({ u"101"_s, u"201"_s }));
        // Giving one back makes room again; the order of picking is the order sent.
        QVERIFY(pick.tap(*setup.room(u"r-101"_s)));
        QVERIFY(pick.tap(*setup.room(u"r-102"_s)));
        QCOMPARE(pick.picked(), ids({ u"201"_s, u"102"_s }));
    }

    void aGivenRoomOfAnUnknownKindCountsForNoType()
    {
        // Room 999 isn't in the setup. The booking's own JSON calls it t1, but it still counts for
        // no type.
        RoomPick pick(booking({ bookingLineJson(u"t1"_s, 1) }, { given(u"999"_s) }), groundFirst());
        QCOMPARE(pick.picked(), QStringList { u"r-999"_s });
        QCOMPARE(pick.got(u"t1"_s), 0);
        pick.fill({});
        // As 999 filled no place, the one booked t1 room is still missing and 101 is added behind
        // it.
        QCOMPARE(pick.picked(), ids({ u"999"_s, u"101"_s }));
    }

    // "sent" is compared only when "problem" is empty, so the 0.0 in failing rows means nothing.
    // The numbers are cast to qint64 because Qt Test wants each value to have exactly its column's
    // type.
    void takeMoneyChecks_data()
    {
        QTest::addColumn<qint64>("typed");
        QTest::addColumn<double>("due");
        QTest::addColumn<bool>("mode");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<double>("sent");

        QTest::newRow("the due itself") << qint64(2500) << 2500.0 << true << QString() << 2500.0;
        QTest::newRow("one rupee above the due") << qint64(2501) << 2500.0 << true << u"More than the due (₹2,500)"_s << 0.0;
        // The box holds whole rupees, so a due of 2499.50 is shown as 2500. That is above the due,
        // but it must pass and settle exactly 2499.50.
        QTest::newRow("a prefilled rounding up stands for the exact due")
            << boxRupees(2499.5) << 2499.5 << true << QString() << 2499.5;
        // Here the box shows 1200. Sending that as typed would leave 0.40 unpaid, so the exact due
        // is sent.
        QTest::newRow("a prefilled rounding down too") << boxRupees(1200.4) << 1200.4 << true << QString() << 1200.4;
        QTest::newRow("less than the due is sent as typed") << qint64(1000) << 2499.5 << true << QString() << 1000.0;
        QTest::newRow("nothing typed") << qint64(0) << 2500.0 << true << u"Enter the amount"_s << 0.0;
        // Both amount and mode are missing, and only the amount is reported.
        QTest::newRow("the amount comes before the mode") << qint64(0) << 2500.0 << false << u"Enter the amount"_s << 0.0;
        QTest::newRow("no mode") << qint64(100) << 2500.0 << false << u"Pick how they paid"_s << 0.0;
        // When the guest has been charged too little to owe anything, the due is negative; the
        // message shows ₹0 and not a minus amount.
        QTest::newRow("nothing due") << qint64(1) << -300.0 << true << u"More than the due (₹0)"_s << 0.0;
    }

    void takeMoneyChecks()
    {
        QFETCH(qint64, typed);
        QFETCH(double, due);
        QFETCH(bool, mode);
        QFETCH(QString, problem);
        QFETCH(double, sent);
        QCOMPARE(takeMoneyProblem(english, typed, due, mode ? std::optional(u"cash"_s) : std::nullopt), problem);
        if (problem.isEmpty())
            QCOMPARE(takeMoneyAmount(typed, due), sent);
    }

    void takeMoneyWordsInBengali()
    {
        // Amounts inside Bengali messages use Bengali digits, with the same grouping as in
        // English.
        QCOMPARE(takeMoneyProblem(bengali, 2501, 2500, u"cash"_s), u"বাকির চেয়ে বেশি (₹২,৫০০)"_s);
        QCOMPARE(takeMoneyProblem(bengali, 0, 2500, u"cash"_s), u"টাকার অঙ্ক লিখুন"_s);
    }

    void cancelChecks_data()
    {
        // The reason is optional because none may be picked yet, which differs from a picked
        // reason with an empty note.
        QTest::addColumn<std::optional<QString>>("reason");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("problem");

        // The typed note doesn't stand in for a reason: the missing reason is reported all the
        // same.
        QTest::newRow("no reason") << std::optional<QString>() << u"typed"_s << u"Pick a reason"_s;
        QTest::newRow("other without a note") << std::optional(u"other"_s) << QString() << u"Write the reason"_s;
        // Blanks count as no note, so the text is judged after trimming.
        QTest::newRow("other with blanks only") << std::optional(u"other"_s) << u"   "_s << u"Write the reason"_s;
        QTest::newRow("other with a note") << std::optional(u"other"_s) << u"Flood"_s << QString();
        // Only "other" needs words of its own; a reason such as "guest" passes with an empty note.
        QTest::newRow("guest needs no note") << std::optional(u"guest"_s) << QString() << QString();
    }

    void cancelChecks()
    {
        QFETCH(std::optional<QString>, reason);
        QFETCH(QString, note);
        QFETCH(QString, problem);
        QCOMPARE(cancelProblem(english, reason, note), problem);
    }
};

TOLLORA_TEST_MAIN(BookingPanelRulesTest)
#include "tst_booking_panel_rules.moc"
