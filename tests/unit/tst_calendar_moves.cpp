// The calendar page's moves, the month grid's cells and marks on a fixture, the month summary,
// the night panel's words, and the midnight timer on the fake clock.

#include "calendar_json.h"
#include "core/async/midnight_timer.h"
#include "core/theme/ctx.h"
#include "fake_clock.h"
#include "features/calendar/cal_moves.h"
#include "features/calendar/calendar_texts.h"
#include "features/calendar/month_cells.h"
#include "features/calendar/night_words.h"
#include "test_main.h"
#include "fixture_day.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {


// With no focus given, the page opens on today: the month is today's, and the days strip starts
// two days before the focus, so the 15th gives a start of 13 December.
CalPlace opened() { return CalMoves::opened(today, std::nullopt); }

// Builds an expected place field by field. `today` is the fixture's day in each one, so the rows
// where midnight passes must overwrite it afterwards.
CalPlace placeOf(const QDate &day, const QDate &month, const QDate &start)
{
    CalPlace place;
    place.today = today;
    place.day = day;
    place.month = month;
    place.start = start;
    return place;
}

using Move = std::function<CalPlace(const CalPlace &)>;

// 15th: 1 of 6 booked; 20th: 4 of t1 and 2 of t2 (full); 10th (past): 2 booked; 16th: 5 booked.
CalendarData december()
{
    // Each pair holds the booked rooms of t1 and t2 for that night. The house has 4 of t1 and 2 of
    // t2, and a night left out of the map has nothing booked, so the 17th shows all 6 free.
    return CalendarData::fromJson(calendarRangeJson(QDate(2026, 12, 1), QDate(2026, 12, 31),
        { { today, { 1, 0 } }, { QDate(2026, 12, 20), { 4, 2 } }, { QDate(2026, 12, 10), { 2, 0 } },
            { QDate(2026, 12, 16), { 4, 1 } } }));
}

SetupData calendarSetup() { return SetupData::fromJson(calSetupJson(), u"h1"_s); }

} // namespace

// QTest keeps column values by metatype, so both types are declared to Qt. The macro specialises a
// Qt template and therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(CalPlace)
Q_DECLARE_METATYPE(Move)

class TestCalendarMoves : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row carries a starting place, the move as a callable and the place it must give. Day,
    // month and start are separate parts, and the rows pin down which of them a move may touch and
    // which it must leave alone.
    void theMovesOfThePage_data()
    {
        QTest::addColumn<CalPlace>("from");
        QTest::addColumn<Move>("move");
        QTest::addColumn<CalPlace>("expected");
        const CalPlace start = opened();
        // A place with neither today's day, month nor start, so a move that forgets to reset or to
        // keep one of them shows up in the comparison.
        const CalPlace elsewhere = placeOf(QDate(2027, 2, 10), QDate(2027, 2, 1), QDate(2027, 2, 3));
        QTest::newRow("opened on today") << start << Move([](const CalPlace &p) { return p; })
                                         << placeOf(today, QDate(2026, 12, 1), QDate(2026, 12, 13));
        // Showing a date moves all three parts. The start is again two days before the focus,
        // which here crosses into February: 1 March gives 27 February.
        QTest::newRow("a focus from the palette")
            << start << Move([](const CalPlace &p) { return CalMoves::show(p, QDate(2027, 3, 1)); })
            << placeOf(QDate(2027, 3, 1), QDate(2027, 3, 1), QDate(2027, 2, 27));
        QTest::newRow("opened on a focus") << CalMoves::opened(today, QDate(2027, 1, 5)) << Move([](const CalPlace &p) { return p; })
                                           << placeOf(QDate(2027, 1, 5), QDate(2027, 1, 1), QDate(2027, 1, 3));
        // Stepping months turns only the grid's page. The focused day and the start stay in
        // December although January is shown.
        QTest::newRow("next month") << start << Move([](const CalPlace &p) { return CalMoves::stepMonths(p, 1); })
                                    << placeOf(today, QDate(2027, 1, 1), QDate(2026, 12, 13));
        QTest::newRow("previous month") << start << Move([](const CalPlace &p) { return CalMoves::stepMonths(p, -1); })
                                        << placeOf(today, QDate(2026, 11, 1), QDate(2026, 12, 13));
        // Stepping days moves only the start, 13 December plus 14 days being the 27th; focus and
        // month stay.
        QTest::newRow("rooms view steps days") << start << Move([](const CalPlace &p) { return CalMoves::stepDays(p, 14); })
                                               << placeOf(today, QDate(2026, 12, 1), QDate(2026, 12, 27));
        QTest::newRow("today from elsewhere") << elsewhere << Move([](const CalPlace &p) { return CalMoves::toToday(p); })
                                              << placeOf(today, QDate(2026, 12, 1), QDate(2026, 12, 13));
        // Picking moves the focus but not the start, so the strip does not jump under the user:
        // the 28th is focused while the start is still the 13th.
        QTest::newRow("a picked date") << start << Move([](const CalPlace &p) { return CalMoves::pick(p, QDate(2026, 12, 28)); })
                                       << placeOf(QDate(2026, 12, 28), QDate(2026, 12, 1), QDate(2026, 12, 13));
        QTest::newRow("the focus's own month keeps it")
            << elsewhere << Move([](const CalPlace &p) { return CalMoves::pickMonth(p, QDate(2027, 2, 1)); }) << elsewhere;
        // Picking the month that holds today focuses today and not the 1st. Unlike `toToday`, it
        // leaves the start at 3 February.
        QTest::newRow("the current month goes to today")
            << elsewhere << Move([](const CalPlace &p) { return CalMoves::pickMonth(p, QDate(2026, 12, 1)); })
            << placeOf(today, QDate(2026, 12, 1), QDate(2027, 2, 3));
        QTest::newRow("another month goes to its first day")
            << elsewhere << Move([](const CalPlace &p) { return CalMoves::pickMonth(p, QDate(2027, 5, 1)); })
            << placeOf(QDate(2027, 5, 1), QDate(2027, 5, 1), QDate(2027, 2, 3));
        // The focus was on the old today, so it moves to the 16th and the start follows to two
        // days before it, the 14th.
        CalPlace afterMidnight = placeOf(QDate(2026, 12, 16), QDate(2026, 12, 1), QDate(2026, 12, 14));
        afterMidnight.today = QDate(2026, 12, 16);
        QTest::newRow("midnight takes a focus on today along")
            << start << Move([](const CalPlace &p) { return CalMoves::newDay(p, QDate(2026, 12, 16)); }) << afterMidnight;
        // When the focus is on some other day, midnight may change nothing but `today`; otherwise
        // the user would lose the date being looked at.
        CalPlace stays = elsewhere;
        stays.today = QDate(2026, 12, 16);
        QTest::newRow("midnight leaves another focus")
            << elsewhere << Move([](const CalPlace &p) { return CalMoves::newDay(p, QDate(2026, 12, 16)); }) << stays;
    }
    // The fields are compared one by one, so a failure names the part of the place that went
    // wrong.
    void theMovesOfThePage()
    {
        QFETCH(CalPlace, from);
        QFETCH(Move, move);
        QFETCH(CalPlace, expected);
        const CalPlace moved = move(from);
        QCOMPARE(moved.today, expected.today);
        QCOMPARE(moved.day, expected.day);
        QCOMPARE(moved.month, expected.month);
        QCOMPARE(moved.start, expected.start);
    }

    // A focus in the past is raised to today before free rooms are asked for: 2 December becomes
    // the 15th, while the 22nd passes unchanged.
    void freeRoomsNeverAsksForANightGoneBy()
    {
        QCOMPARE(CalMoves::freeRoomsDate(CalMoves::pick(opened(), QDate(2026, 12, 2))), today);
        QCOMPARE(CalMoves::freeRoomsDate(CalMoves::pick(opened(), QDate(2026, 12, 22))), QDate(2026, 12, 22));
    }

    // The blanks before the 1st equal its distance from Sunday, and the total is filled up to
    // whole weeks. August 2026 has 6 blanks and 31 days, 37 cells, which makes 42; November needs
    // 30 and gets 35.
    void weeksStartOnSunday_data()
    {
        QTest::addColumn<QDate>("month");
        QTest::addColumn<int>("blanks");
        QTest::addColumn<int>("cells");
        QTest::newRow("starts on a Sunday") << QDate(2026, 11, 1) << 0 << 35;
        QTest::newRow("starts on a Saturday") << QDate(2026, 8, 1) << 6 << 42;
        QTest::newRow("February of four rows") << QDate(2026, 2, 1) << 0 << 28;
    }
    void weeksStartOnSunday()
    {
        QFETCH(QDate, month);
        QFETCH(int, blanks);
        QFETCH(int, cells);
        const QList<std::optional<QDate>> grid = monthCells(month);
        // The size is checked first because a failed QCOMPARE leaves the function, which keeps the
        // `at()` calls below within the list.
        QCOMPARE(grid.size(), cells);
        for (int i = 0; i < blanks; ++i)
            QVERIFY(!grid.at(i));
        QCOMPARE(grid.at(blanks), std::optional(month));
    }

    // A past day shows how many rooms were booked, in either mode, and nothing if there were none.
    // From today on the figure is the free rooms, or the booked ones in booked mode, where zero is
    // left blank.
    void theMarksOfTheDays_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("booked");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("past with bookings") << QDate(2026, 12, 10) << false << u"2"_s << u"were booked"_s
                                            << u"Thursday, 10 December · 2 booked"_s;
        QTest::newRow("past without") << QDate(2026, 12, 9) << false << QString() << QString()
                                      << u"Wednesday, 9 December · 0 booked"_s;
        QTest::newRow("all free") << QDate(2026, 12, 17) << false << u"6"_s << u"all free"_s
                                  << u"Thursday, 17 December · 6 free"_s;
        QTest::newRow("partly booked") << today << false << u"5"_s << u"free · 1 booked"_s
                                       << u"Tuesday, 15 December · 5 free"_s;
        QTest::newRow("full") << QDate(2026, 12, 20) << false << u"Full"_s << u"all 6 booked"_s
                              << u"Sunday, 20 December · Full"_s;
        // Only the figure and caption follow the mode. The spoken text still tells the free rooms:
        // 5 of 6 are booked, so it says 1 free.
        QTest::newRow("booked mode") << QDate(2026, 12, 16) << true << u"5"_s << u"booked · 1 free"_s
                                     << u"Wednesday, 16 December · 1 free"_s;
        QTest::newRow("booked mode, nothing booked") << QDate(2026, 12, 17) << true << QString() << u"6 free"_s
                                                     << u"Thursday, 17 December · 6 free"_s;
        QTest::newRow("booked mode keeps past days") << QDate(2026, 12, 10) << true << u"2"_s << u"were booked"_s
                                                     << u"Thursday, 10 December · 2 booked"_s;
    }
    void theMarksOfTheDays()
    {
        QFETCH(QDate, date);
        QFETCH(bool, booked);
        // The selected day is the 1st, which no row uses, so selection plays no part in these
        // results.
        const DayLook look = dayLook(Ctx {}, december(), calendarSetup(),
            { .date = date, .today = today, .selected = QDate(2026, 12, 1), .showBooked = booked });
        QTEST(look.figure, "figure");
        QTEST(look.caption, "caption");
        QTEST(look.spoken, "spoken");
    }

    void theColoursOfTheDays()
    {
        const CalendarData data = december();
        // Varies only what a check is about: by default the figures are of free rooms and the
        // selected day is one that is not looked at, except where today is passed as selected.
        const auto look = [&](const QDate &date, bool booked = false, QDate selected = QDate(2026, 12, 1)) {
            return dayLook(Ctx {}, data, calendarSetup(), { .date = date, .today = today, .selected = selected, .showBooked = booked });
        };
        const DayLook past = look(QDate(2026, 12, 10));
        // Colours are compared as members of TolloraColors, so the checks fix the role a day gets
        // and not a shade. An unset background means the day has no fill of its own.
        QVERIFY(past.figureColor == &TolloraColors::muted && !past.background && past.barColor == &TolloraColors::muted);
        // The bar shows the booked share, not the free one: 2 of 6 rooms on the 10th, and 1.0 on
        // the full 20th.
        QCOMPARE(past.barShare, 2.0 / 6);
        QVERIFY(look(QDate(2026, 12, 17)).figureColor == &TolloraColors::greenInk);
        QVERIFY(look(QDate(2026, 12, 16)).figureColor == &TolloraColors::accentInk);
        const DayLook full = look(QDate(2026, 12, 20));
        QVERIFY(full.figureColor == &TolloraColors::danger && full.background == &TolloraColors::dangerSoft);
        QCOMPARE(full.barShare, 1.0);
        // Booked mode has its own ink, which wins over the danger colour even on a full night.
        QVERIFY(look(QDate(2026, 12, 20), true).figureColor == &TolloraColors::blueInk);
        const DayLook onToday = look(today);
        QVERIFY(onToday.outline == &TolloraColors::primary && onToday.outlineWidth == 2 && onToday.today);
        // When today is also the selected day, the selection's accent outline replaces today's
        // primary one and is wider, 2.5 against 2.
        const DayLook chosenToday = look(today, false, today);
        QVERIFY(chosenToday.outline == &TolloraColors::accent && chosenToday.outlineWidth == 2.5);
        // The season mark begins exactly on the 24th, the first day of Christmas in the setup.
        QVERIFY(look(QDate(2026, 12, 24)).season && !look(QDate(2026, 12, 23)).season);
    }

    void aTypeWithoutRoomsInServiceIsFull()
    {
        QJsonObject json = calendarRangeJson(QDate(2026, 12, 1), QDate(2026, 12, 31));
        // Inserting under an existing key replaces its value, so t2 is left with no rooms to let
        // while t1 keeps its 4.
        json.insert(u"inService"_s, QJsonObject { { u"t1"_s, 4 }, { u"t2"_s, 0 } });
        const CalendarData data = CalendarData::fromJson(json);
        const DayLook look
            = dayLook(Ctx {}, data, calendarSetup(), { .date = QDate(2026, 12, 18), .today = today, .typeId = u"t2"_s });
        QCOMPARE(look.figure, u"Full"_s);
        QCOMPARE(look.caption, u"all 0 booked"_s);
        // With no rooms the share would be 0 divided by 0; it has to come out as 0 and not as NaN,
        // which could not be drawn.
        QCOMPARE(look.barShare, 0.0);
        // All 31 nights count as full although nothing is booked, the percentage is 0 in spite of
        // the zero total, and no busiest night is named.
        QCOMPARE(monthSummary(Ctx {}, data, QDate(2026, 12, 1), u"t2"_s), u"Room-nights booked 0 of 0 · 0% · Nights full 31"_s);
    }

    // Nights gone by count too, so the 2 of the 10th are in the 14. Dividing 14 by 186 gives 7.5%,
    // shown rounded as 8%.
    void theMonthSummary()
    {
        // 1 + 4 + 2 + 5 + 6 (the 20th) booked of 6 × 31 rooms; the busiest is the full 20th.
        QCOMPARE(monthSummary(Ctx {}, december(), QDate(2026, 12, 1), std::nullopt),
            u"Room-nights booked 14 of 186 · 8% · Nights full 1 · Busiest Sun, 20 Dec"_s);
        // Two nights with 2 rooms booked each: the earlier one is named as the busiest.
        const CalendarData tie = CalendarData::fromJson(calendarRangeJson(QDate(2026, 12, 1), QDate(2026, 12, 31),
            { { QDate(2026, 12, 1), { 2, 0 } }, { QDate(2026, 12, 5), { 2, 0 } } }));
        QVERIFY(monthSummary(Ctx {}, tie, QDate(2026, 12, 1), std::nullopt).endsWith(u"Busiest Tue, 1 Dec"_s));
        const Ctx bengali { .language = Language::Bn };
        QVERIFY(monthSummary(bengali, december(), QDate(2026, 12, 1), std::nullopt).startsWith(u"রুম-রাত বুক ১৮৬-এর মধ্যে ১৪ · ৮%"_s));
    }

    void weekdaysAndMonths()
    {
        QCOMPARE(weekdayNames(Ctx {}), (QStringList { u"Sun"_s, u"Mon"_s, u"Tue"_s, u"Wed"_s, u"Thu"_s, u"Fri"_s, u"Sat"_s }));
        QCOMPARE(weekdayName(Ctx {}, today), u"Tue"_s);
        QCOMPARE(monthShort(Ctx {}, today), u"Dec"_s);
        // Any day of the month gives the whole month, with both ends included, as ISO text.
        QCOMPARE(monthRange(QDate(2027, 2, 14)), (CalendarRange { u"2027-02-01"_s, u"2027-02-28"_s }));
        QCOMPARE(nightNote(Ctx {}, calendarSetup()), u"A date is its night: 11:00 AM to 10:00 AM next day"_s);
    }

    void theNightsWords()
    {
        const Ctx ctx;
        // For a past night the line speaks of booked rooms, and the noun follows that count: 7
        // gives "rooms", 1 gives "room". For a night to come it follows the free rooms instead.
        QCOMPARE(nightFigure(ctx, 0, 6, 7, true).line, u"rooms were booked, of 6"_s);
        QCOMPARE(nightFigure(ctx, 5, 6, 1, false).line, u"rooms free of 6 · 1 booked"_s);
        QCOMPARE(nightFigure(ctx, 1, 20, 19, false).line, u"room free of 20 · 19 booked"_s);
        QCOMPARE(nightFigure(ctx, 0, 6, 1, true).line, u"room was booked, of 6"_s);
        const NightFigure full = nightFigure(ctx, 0, 6, 6, false);
        QCOMPARE(full.figure, u"Full"_s);
        QCOMPARE(full.line, u"all 6 rooms are booked"_s);
        QCOMPARE(typeStanding(ctx, 3, 4, 1, false), u"3 free of 4"_s);
        QCOMPARE(typeStanding(ctx, 3, 4, 1, true), u"1 booked"_s);
        QCOMPARE(typeStanding(Ctx { .language = Language::Bn }, 3, 4, 1, false), u"৪টির ৩টি খালি"_s);
        const SetupData doc = calendarSetup();
        QCOMPARE(typeDetails(ctx, *doc.typeOf(u"t1"_s), doc, QDate(2026, 12, 24)), u"₹3,200 a night"_s);
        const CalBooking waiting = CalBooking::fromJson(calBookingJson(7, u"Ravi"_s, today, 2, std::nullopt, 2));
        QCOMPARE(bookingRooms(ctx, waiting, doc, today).waiting, u"Room not given yet"_s);
        const CalBooking given = CalBooking::fromJson(calBookingJson(8, u"Mita"_s, today, 2, u"r2"_s));
        QCOMPARE(bookingRooms(ctx, given, doc, today).given, u"Room 102"_s);
        QCOMPARE(calLinesWords(ctx, given, doc), u"AC Double × 1"_s);
        // One row for each room type, full ones included. A single night has one rate, so low and
        // high are equal; the 20th lies before Christmas and costs the ordinary 2500.
        const QList<FreeRoomsRow> rows = nightRows(december(), doc, QDate(2026, 12, 20));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).free, 0);
        QCOMPARE(rows.at(0).high, std::optional(2500.0));
        QCOMPARE(rows.at(0).low, rows.at(0).high);
    }

    void theMidnightTimerFiresAtEachLocalMidnight()
    {
        // The timer is not handed the clock, so the fake must be in place before the timer is
        // made. Being declared first, it also outlives the timer.
        FakeClock clock(QDateTime(today, QTime(23, 59, 30)));
        QCOMPARE(untilMidnight(clock.now()), 30s);
        int days = 0;
        // The callback counts through a reference, so `days` must be declared before the timer and
        // outlive it.
        MidnightTimer midnight([&] { ++days; });
        clock.advance(29s);
        QCOMPARE(days, 0);
        clock.advance(1s);
        QCOMPARE(days, 1);
        // Nobody restarts the timer, so a second firing a day later shows that it sets itself
        // again for the next midnight.
        clock.advance(24h);
        QCOMPARE(days, 2);
        // After two firings one timer is running: each midnight replaces the last wait and does
        // not pile up another.
        QCOMPARE(clock.activeTimers(), 1);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output is included here, after the
// class is complete.
TOLLORA_TEST_MAIN(TestCalendarMoves)
#include "tst_calendar_moves.moc"
