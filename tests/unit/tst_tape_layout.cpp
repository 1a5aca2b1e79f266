// The rooms tape's layout on small answers: the kind of each bar, the lanes of bookings still
// waiting for rooms, bars cut by the window's edges, rooms under repair and the day under a point.

#include "calendar_json.h"
#include "core/theme/ctx.h"
#include "features/calendar/tape/tape_layout.h"
#include "features/calendar/tape/tape_words.h"
#include "test_main.h"
#include "test_languages.h"
#include "fixture_day.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// First day of the window. Fourteen days from here end on 26 December, the last day the tests
// expect to see.
const QDate start(2026, 12, 13);

SetupData setupWithRepair(bool repair)
{
    QJsonObject json = calSetupJson();
    QJsonArray rooms = json[u"rooms"_s].toArray();
    QJsonObject second = rooms[1].toObject();
    second.insert(u"underRepair"_s, repair);
    // Qt's JSON arrays and objects are values, so the changed room must be put back into the array
    // and the array into the object, or the change would stay in the copies.
    rooms[1] = second;
    json.insert(u"rooms"_s, rooms);
    return SetupData::fromJson(json, u"h1"_s);
}

CalendarData answer(const QJsonArray &bookings, const QDate &from = start, int days = 14)
{
    // The range names its last day, not the day after it, hence days - 1: 14 days from 13 December
    // give 13 to 26.
    QJsonObject json = calendarRangeJson(from, from.addDays(days - 1));
    json.insert(u"bookings"_s, bookings);
    return CalendarData::fromJson(json);
}

TapeLayout laid(const QJsonArray &bookings, bool phone = false, bool repair = false)
{
    // Beside a label 104 wide, 700 is left for 14 days, so a day is 50 wide. The points and
    // rectangles below rest on these numbers. Phones have another label width, so the sums do not
    // hold there.
    const TapeInputs inputs { .start = start, .today = today, .days = 14, .width = 104 + 14 * 50, .phone = phone };
    return TapeLayout(inputs, answer(bookings), setupWithRepair(repair));
}

// The key needs both row and bar, so the rows are searched in turn. The pointer leads into the
// layout, which must outlive it. Null means there is no such bar, and some tests check for just
// that.
const TapeBar *barNamed(const TapeLayout &layout, const QString &key)
{
    for (const TapeRow &row : layout.rows())
        for (const TapeBar &bar : row.bars)
            if (layout.barKey(row, bar) == key)
                return &bar;
    return nullptr;
}

// Keeps the layout's own order, so tests can pick rows by position. The pointers hold only while
// the layout lives; calls on a temporary layout use the size alone.
QList<const TapeRow *> rowsOf(const TapeLayout &layout, TapeRow::Kind kind)
{
    QList<const TapeRow *> found;
    for (const TapeRow &row : layout.rows())
        if (row.kind == kind)
            found.append(&row);
    return found;
}

} // namespace

class TestTapeLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aBarsKindFollowsItsRunAndToday_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<int>("nights");
        QTest::addColumn<bool>("given");
        QTest::addColumn<QString>("state");
        QTest::addColumn<TapeKind>("kind");
        // Without a room the run waits, whatever its dates and state are.
        QTest::newRow("waiting") << QDate(2026, 12, 16) << 2 << false << u"booked"_s << TapeKind::wait;
        // The state "in" outweighs the dates: guests who are still in keep their kind after their
        // last night.
        QTest::newRow("in, even when its nights have gone by") << QDate(2026, 12, 10) << 2 << true << u"in"_s << TapeKind::in;
        QTest::newRow("left, even when nights are to come") << QDate(2026, 12, 16) << 3 << true << u"left"_s << TapeKind::gone;
        // Two nights from 12 December are the 12th and 13th, so the last night is first + nights -
        // 1.
        QTest::newRow("booked, last night gone by") << QDate(2026, 12, 12) << 2 << true << u"booked"_s << TapeKind::gone;
        // Nights of the 14th and 15th: a run whose last night is today is not gone yet.
        QTest::newRow("booked, last night today") << QDate(2026, 12, 14) << 2 << true << u"booked"_s << TapeKind::booked;
        QTest::newRow("coming") << QDate(2026, 12, 20) << 2 << true << u"booked"_s << TapeKind::booked;
    }

    void aBarsKindFollowsItsRunAndToday()
    {
        QFETCH(QDate, first);
        QFETCH(int, nights);
        QFETCH(bool, given);
        QFETCH(QString, state);
        QFETCH(TapeKind, kind);
        CalRun run;
        // The room is set only for given runs; leaving it unset is what makes a run wait.
        if (given)
            run.roomId = u"r1"_s;
        run.first = first;
        run.nights = nights;
        run.state = state;
        QCOMPARE(tapeKindOf(run, today), kind);
    }

    void waitingRunsShareLanesWhenTheyDoNotOverlap()
    {
        // 1 and 2 overlap; 3 starts after 1 has ended; 4 lies outside the window; 5 is another type.
        QJsonObject other = calBookingJson(5, u"Other type"_s, QDate(2026, 12, 14), 2);
        QJsonArray runs = other[u"runs"_s].toArray();
        QJsonObject run = runs[0].toObject();
        // Moves the run to the other type, whose waiting runs get lanes of their own even where
        // the dates would fit a lane of t1.
        run.insert(u"typeId"_s, u"t2"_s);
        runs[0] = run;
        other.insert(u"runs"_s, runs);
        // Listed out of date order on purpose of the check: the lanes must come out by first day,
        // not by place in the answer.
        const QJsonArray bookings { calBookingJson(3, u"Third"_s, QDate(2026, 12, 17), 2),
            calBookingJson(1, u"First"_s, QDate(2026, 12, 13), 3), calBookingJson(2, u"Second"_s, QDate(2026, 12, 14), 5),
            calBookingJson(4, u"Far"_s, QDate(2027, 1, 20), 2), other };
        // The runs of t1 in the window; the layout below leaves out the others.
        const QList<QList<TapeRun>> lanes = waitingLanes(answer(bookings).bookings(), { { 0, 0 }, { 1, 0 }, { 2, 0 } });
        // Each pair is a booking's index and its run's index, so { 1, 0 } is booking 1. It takes
        // the nights of 13 to 15 December and booking 3 starts on the 17th, so they share a lane.
        // Booking 2 takes 14 to 18, overlaps both and needs a second lane.
        QCOMPARE(lanes.size(), 2);
        QCOMPARE(lanes[0], (QList<TapeRun> { { 1, 0 }, { 0, 0 } }));
        QCOMPARE(lanes[1], (QList<TapeRun> { { 2, 0 } }));

        const TapeLayout layout = laid(bookings);
        const QList<const TapeRow *> laneRows = rowsOf(layout, TapeRow::Kind::lane);
        QCOMPARE(laneRows.size(), 3); // two of t1, one of t2
        // The flag is set on the first lane of each type, so it comes up again at the lane of t2.
        QVERIFY(laneRows[0]->firstLane);
        QVERIFY(!laneRows[1]->firstLane);
        QVERIFY(laneRows[2]->firstLane);
        QVERIFY(barNamed(layout, u"cal-wait-3-t1"_s));
        // Its first night, 20 January, lies after the window's end, so it gets no bar at all.
        QVERIFY(!barNamed(layout, u"cal-wait-4-t1"_s));
        QCOMPARE(TapeWords::barNumber(english, answer(bookings).bookings()[2], answer(bookings).bookings()[2].runs[0]),
            u"#2 ×1"_s);
        // Phones put the lanes' label on a line of its own above them.
        QCOMPARE(rowsOf(laid(bookings, true), TapeRow::Kind::laneTitle).size(), 2);
        // On wide screens the lanes carry no title row, so the row count differs between the two
        // forms.
        QCOMPARE(rowsOf(layout, TapeRow::Kind::laneTitle).size(), 0);
    }

    void barsCutByTheWindowRunOffIt()
    {
        const QJsonArray bookings { calBookingJson(7, u"Across"_s, QDate(2026, 12, 10), 30, u"r1"_s),
            calBookingJson(8, u"Last day"_s, QDate(2026, 12, 26), 3, u"r3"_s),
            calBookingJson(9, u"Inside"_s, QDate(2026, 12, 15), 2, u"r4"_s) };
        const TapeLayout layout = laid(bookings);
        // The key keeps the run's own first day, 10 December, although the bar is drawn from the
        // 13th.
        const TapeBar *across = barNamed(layout, u"cal-bar-7-101-2026-12-10"_s);
        QVERIFY(across);
        QVERIFY(across->cutStart && across->cutEnd);
        // A bar stands 3 in from each side of its days, cut or not: left edge 107 and width 700 -
        // 6 = 694.
        QCOMPARE(across->rect.left(), 104 + 3.0);
        QCOMPARE(across->rect.width(), 14 * 50 - 6.0);
        const TapeBar *last = barNamed(layout, u"cal-bar-8-103-2026-12-26"_s);
        QVERIFY(last);
        QVERIFY(!last->cutStart && last->cutEnd);
        // Of the nights from 26 to 28 December only the first is in the window, so one day's 50
        // less 6 leaves 44.
        QCOMPARE(last->rect.width(), 50 - 6.0);
        const TapeBar *inside = barNamed(layout, u"cal-bar-9-104-2026-12-15"_s);
        // 15 December is day 2 counted from 0, so the left edge is 104 + 100 + 3 = 207 and two
        // nights are 94 wide. The top is taken from the bar itself, so only the other three
        // figures are checked.
        QCOMPARE(inside->rect, QRectF(104 + 2 * 50 + 3, inside->rect.top(), 2 * 50 - 6, TapeLayout::rowHeight - 8));
        QVERIFY(!inside->cutStart && !inside->cutEnd);
    }

    void aRoomUnderRepairHasItsBarUnderItsBookings()
    {
        const TapeLayout layout = laid({ calBookingJson(3, u"Guest"_s, QDate(2026, 12, 16), 2, u"r2"_s) }, false, true);
        const QList<const TapeRow *> rooms = rowsOf(layout, TapeRow::Kind::room);
        // Four rooms of t1 and two of t2. The head, bands and lanes are rows of other kinds.
        QCOMPARE(rooms.size(), 6);
        const TapeRow *repaired = rooms[1];
        QCOMPARE(repaired->room.number, u"102"_s);
        // Their order counts: the repair bar comes first and the booking's bar after it.
        QCOMPARE(repaired->bars.size(), 2);
        QCOMPARE(layout.barKey(*repaired, repaired->bars[0]), u"cal-repair-102"_s);
        QCOMPARE(repaired->bars[0].kind, TapeKind::repair);
        // A repair bar has no run behind it, so code that reads a bar's run must check for null
        // first.
        QVERIFY(!repaired->bars[0].run);
        QCOMPARE(layout.barKey(*repaired, repaired->bars[1]), u"cal-bar-3-102-2026-12-16"_s);
    }

    void rowsAndDaysAreFoundByPoint()
    {
        const TapeLayout layout = laid({});
        // Head, t1's band and 4 rooms, t2's band and 2 rooms.
        QCOMPARE(layout.rows().size(), 9);
        QCOMPARE(layout.height(), TapeLayout::headHeight + 2 * TapeLayout::bandHeight + 6 * TapeLayout::rowHeight);
        QCOMPARE(layout.rowAt(0), std::optional<qsizetype>(0));
        // One past t1's band falls in row 2, the first room, after the head at 0 and the band at
        // 1.
        QCOMPARE(layout.rowAt(TapeLayout::headHeight + TapeLayout::bandHeight + 1), std::optional<qsizetype>(2));
        QCOMPARE(layout.rowAt(layout.height() + 1), std::nullopt);
        // The second number is one past the last row touched: the stretch covers the band, row 1,
        // and part of the first room, row 2, which gives 1 and 3.
        const auto [first, end] = layout.rowsWithin(TapeLayout::headHeight + 1, TapeLayout::headHeight + 60);
        QCOMPARE(first, 1);
        QCOMPARE(end, 3);
        // A point over the label column belongs to no day.
        QCOMPARE(layout.dayAt(50), std::nullopt);
        QCOMPARE(layout.dayAt(104), std::optional(0));
        // x = 803 is the last whole point of day 13; one further, at 804, the window has ended.
        QCOMPARE(layout.dayAt(104 + 13 * 50 + 49), std::optional(13));
        QCOMPARE(layout.dayAt(104 + 14 * 50), std::nullopt);
        // On phones each type's name stands on a line above its free counts.
        const TapeLayout phone = laid({}, true);
        QCOMPARE(rowsOf(phone, TapeRow::Kind::typeTitle).size(), 2);
        QCOMPARE(phone.label(), TapeLayout::phoneLabelWidth);
    }

    void headAndBandFiguresFollowToday()
    {
        // Each pair holds the booked rooms of t1 and of t2. With 4 and 2 rooms to fill, { 4, 2 }
        // is a full day and { 4, 0 } leaves 2 free.
        const QMap<QDate, std::pair<qint64, qint64>> booked { { QDate(2026, 12, 14), { 2, 1 } }, { QDate(2026, 12, 20), { 4, 2 } },
            { QDate(2026, 12, 21), { 4, 0 } } };
        const CalendarData data = CalendarData::fromJson(calendarRangeJson(start, start.addDays(13), booked));
        // A day before today tells what was booked, 2 + 1 = 3, while today's and later days'
        // figures are about free rooms.
        QCOMPARE(TapeWords::headFigure(english, data, QDate(2026, 12, 14), today), u"3 booked"_s);
        // A past day without bookings gives one space, not an empty text as the band does.
        QCOMPARE(TapeWords::headFigure(english, data, QDate(2026, 12, 13), today), u" "_s);
        QCOMPARE(TapeWords::headFigure(english, data, QDate(2026, 12, 20), today), u"Full"_s);
        QCOMPARE(TapeWords::headFigure(english, data, QDate(2026, 12, 21), today), u"2 free"_s);
        QCOMPARE(TapeWords::bandFigure(english, data, QDate(2026, 12, 14), today, u"t1"_s), QString());
        // The band counts its own type alone: on the 21st t1 has 4 of 4 taken and t2 still has 2,
        // although the head says 2 free.
        QCOMPARE(TapeWords::bandFigure(english, data, QDate(2026, 12, 21), today, u"t1"_s), u"Full"_s);
        QCOMPARE(TapeWords::bandFigure(english, data, QDate(2026, 12, 21), today, u"t2"_s), u"2"_s);
        const Ctx bengali { .language = Language::Bn };
        // The digits change with the language too, not just the words.
        QCOMPARE(TapeWords::headFigure(bengali, data, QDate(2026, 12, 21), today), u"২টি খালি"_s);
    }
};

TOLLORA_TEST_MAIN(TestTapeLayout)
#include "tst_tape_layout.moc"
