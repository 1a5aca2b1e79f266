// The free-rooms answer and its words: the night rate by season, the WhatsApp message in both
// languages, the rooms free for a whole stay, the nearest dates with enough rooms and the quick
// dates, all on one calendar answer.

#include "calendar_json.h"
#include "core/format/booking_words.h"
#include "core/theme/ctx.h"
#include "fake_clock.h"
#include "features/calendar/calendar_words.h"
#include "features/calendar/free_rooms_answer.h"
#include "features/setup/setup_data/setup_data.h"
#include "test_main.h"
#include "test_languages.h"
#include "fixture_day.h"

using namespace Qt::StringLiterals;

namespace {


SetupData setup() { return SetupData::fromJson(calSetupJson(), u"h1"_s); }

// The name is fixed; town and phones vary because they decide which parts of the message appear.
HotelDetails hotel(const QString &town, const QStringList &phones)
{
    HotelDetails details;
    details.name = u"Sagarika"_s;
    details.town = town;
    details.phones = phones;
    return details;
}

// Callers give the low rate before the high one. The initialisers stand in the order of the
// struct's members, as C++ requires, so only their names keep the two apart.
FreeRoomsRow row(const QString &name, qint64 free, std::optional<double> low, std::optional<double> high)
{
    RoomType type;
    type.name = name;
    return { .free = free, .high = high, .low = low, .type = type };
}

// The whole window of a stay from `date`, with the free rooms of t1 given night by night.
CalendarData windowWith(const QDate &date, int nights, const QMap<QDate, std::pair<qint64, qint64>> &booked)
{
    // `booked` counts rooms taken, as {t1, t2}: to leave 1 of t1's 4 rooms free, give 3. A night
    // missing from the map is wholly free.
    const CalendarRange range = askWindow({ today, date, nights, 1 });
    return CalendarData::fromJson(calendarRangeJson(QDate::fromString(range.from, Qt::ISODate),
        QDate::fromString(range.to, Qt::ISODate), booked));
}

// A one-night window around `asked` with every night full but the nights `open` (days from
// `asked`), where `free` rooms of t1 are free.
CalendarData fullBut(const QDate &asked, const QList<int> &open, qint64 free)
{
    // Every night of the window is first filled with 4 and 2 rooms. The second loop then
    // overwrites the open ones, since QMap::insert replaces an existing value; t2 stays full, so
    // only t1 can meet a request. With `free` 2 an open night becomes {2, 2}.
    QMap<QDate, std::pair<qint64, qint64>> booked;
    const CalendarRange range = askWindow({ today, asked, 1, 2 });
    for (QDate d = QDate::fromString(range.from, Qt::ISODate); d <= QDate::fromString(range.to, Qt::ISODate); d = d.addDays(1))
        booked.insert(d, { 4, 2 });
    for (const int offset : open)
        booked.insert(asked.addDays(offset), { 4 - free, 2 });
    return windowWith(asked, 1, booked);
}

} // namespace

class TestCalendarWords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and `cleanup` after it, so each starts on a
    // fresh clock. The reset matters because the new clock is built before the assignment would
    // drop an old one.
    void init() { clock = std::make_unique<FakeClock>(); }
    void cleanup() { clock.reset(); }

    // A season's rate applies only if the season covers the night and names a rate for that type;
    // otherwise the type's ordinary rate stands. On 24 December t1 rises to 3200 while t2 stays at
    // 1200.
    void nightRateBySeason()
    {
        const SetupData data = setup();
        const RoomType ac = *data.typeOf(u"t1"_s);
        const RoomType fan = *data.typeOf(u"t2"_s);
        QCOMPARE(*nightRate(ac, data.seasons(), QDate(2026, 12, 24)), 3200.0);
        QCOMPARE(*nightRate(ac, data.seasons(), QDate(2027, 1, 1)), 2500.0);
        // Winter covers the night but has no rate for the type.
        QCOMPARE(*nightRate(ac, data.seasons(), QDate(2027, 1, 12)), 2500.0);
        QCOMPARE(*nightRate(fan, data.seasons(), QDate(2026, 12, 24)), 1200.0);
        // No rate without AC: no season is looked at.
        QVERIFY(!nightRate(ac, data.seasons(), QDate(2026, 12, 24), true));
    }

    void messageWithRoomsFree()
    {
        // The middle type has no free room and must not appear in the message. The first has two
        // different rates and is given as a range, the last has equal ones and is given as one
        // price.
        const QList<FreeRoomsRow> rows { row(u"AC Double"_s, 2, 2500, 3200), row(u"Non-AC Single"_s, 0, 1200, 1200),
            row(u"Suite"_s, 1, 4000, 4000) };
        // The first phone is only spaces and is passed over for the next one.
        const HotelDetails details = hotel(u"Digha"_s, { u"  "_s, u"98300 12345"_s });
        // The second date is the day of leaving, not the last night: two nights from the 23rd end
        // on the 25th.
        QCOMPARE(CalendarWordsX::freeRoomsText(english, QDate(2026, 12, 23), details, 2, rows),
            u"Sagarika, Digha\nRooms free for Wed, 23 Dec – Fri, 25 Dec (2 nights):\n"
            "• AC Double: 2 rooms, ₹2,500–₹3,200 a night\n• Suite: 1 room, ₹4,000 a night\n"
            "To book, reply here or call 98300 12345."_s);
        // The dates come from the same helper the message is expected to agree with, so this test
        // fixes the sentence around them. Counts and prices use Bengali digits, but the phone
        // number stays as it was entered.
        const QString stay = BookingWordsX::dayDate(bengali, QDate(2026, 12, 23)) + u" – "_s
            + BookingWordsX::dayDate(bengali, QDate(2026, 12, 25));
        QCOMPARE(CalendarWordsX::freeRoomsText(bengali, QDate(2026, 12, 23), details, 2, rows),
            u"Sagarika, Digha\n"_s + stay + u" (২ রাত) খালি রুম:\n• AC Double: ২টি রুম, রাতে ₹২,৫০০–₹৩,২০০\n"
            "• Suite: ১টি রুম, রাতে ₹৪,০০০\nবুক করতে এখানে লিখুন বা ফোন করুন 98300 12345।"_s);
    }

    void messageWithoutAPhoneOrATown()
    {
        const QList<FreeRoomsRow> rows { row(u"AC Double"_s, 1, std::nullopt, std::nullopt) };
        QCOMPARE(CalendarWordsX::freeRoomsText(english, today, hotel({}, { u" "_s }), 1, rows),
            u"Sagarika\nRooms free for Tue, 15 Dec – Wed, 16 Dec (1 night):\n• AC Double: 1 room,  a night\n"
            "To book, reply here."_s);
        // Only the last line is compared, the one that changes when there is no phone to call.
        QCOMPARE(CalendarWordsX::freeRoomsText(bengali, today, hotel({}, {}), 1, rows).section(u'\n', -1),
            u"বুক করতে এখানে লিখুন।"_s);
    }

    // A list whose types all have 0 free and an empty list both give the apology. The line about
    // other dates needs a phone, so without one the message ends after the first sentence.
    void messageWhenFull()
    {
        const QList<FreeRoomsRow> rows { row(u"AC Double"_s, 0, 2500, 2500) };
        QCOMPARE(CalendarWordsX::freeRoomsText(english, today, hotel(u"Digha"_s, { u"98300 12345"_s }), 3, rows),
            u"Sagarika, Digha\nSorry, we are full for Tue, 15 Dec – Fri, 18 Dec.\nCall 98300 12345 for other dates."_s);
        QCOMPARE(CalendarWordsX::freeRoomsText(english, today, hotel(u"Digha"_s, {}), 3, {}),
            u"Sagarika, Digha\nSorry, we are full for Tue, 15 Dec – Fri, 18 Dec."_s);
        const QString stay
            = BookingWordsX::dayDate(bengali, today) + u" – "_s + BookingWordsX::dayDate(bengali, today.addDays(3));
        QCOMPARE(CalendarWordsX::freeRoomsText(bengali, today, hotel(u"Digha"_s, { u"98300 12345"_s }), 3, rows),
            u"Sagarika, Digha\nদুঃখিত, "_s + stay + u" আমাদের সব রুম ভর্তি।\nঅন্য তারিখের জন্য ফোন করুন 98300 12345।"_s);
    }

    void windowOfAStay()
    {
        // The window reaches 14 days either side of the stay, counted from its first and last
        // night: 10 January less 14 is 27 December, and the last night, the 11th, plus 14 is the
        // 25th.
        QVERIFY(askWindow({ today, QDate(2027, 1, 10), 2, 1 }) == (CalendarRange { u"2026-12-27"_s, u"2027-01-25"_s }));
        // Never before today.
        QVERIFY(askWindow({ today, today, 1, 1 }) == (CalendarRange { u"2026-12-15"_s, u"2026-12-29"_s }));
    }

    void roomsFreeForTheWholeStay()
    {
        const QDate start(2026, 12, 20);
        // t1 (4 rooms) has 3, 1 and 2 free on the three nights.
        const CalendarData data = windowWith(start, 3, { { start, { 1, 0 } }, { start.addDays(1), { 3, 0 } },
                                                           { start.addDays(2), { 2, 0 } } });
        // A stay needs the room on each of its nights, so the scarcest night decides: of 3, 1 and
        // 2 free the answer is 1.
        QCOMPARE(stayFree(data, start, 3, u"t1"_s), 1);
        QCOMPARE(nightlyFree(data, start, 3, u"t1"_s), (QList<qint64> { 3, 1, 2 }));
        // Nights outside the answer do not count; none inside gives 0.
        QCOMPARE(stayFree(data, data.to(), 5, u"t1"_s), 4);
        // `data.to()` is itself a night of the answer, so a stay beginning there has one night to
        // count, while one beginning the day after has none.
        QCOMPARE(stayFree(data, data.to().addDays(1), 2, u"t1"_s), 0);
    }

    void rowsPricedBySeason()
    {
        const SetupData data = setup();
        // The nights are 30 and 31 December and 1 January. The first two fall in Christmas at 3200
        // and the third costs 2500, which gives the AC type different low and high rates.
        const QDate start(2026, 12, 30);
        const QList<FreeRoomsRow> rows = freeRoomsRows(data, windowWith(start, 3, {}), start, 3);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).free, 4);
        QCOMPARE(*rows.at(0).low, 2500.0);
        QCOMPARE(*rows.at(0).high, 3200.0);
        QVERIFY(rows.at(1).low == rows.at(1).high);
        QCOMPARE(totalFree(rows), 6);
        // Two Christmas nights and one after it.
        QCOMPARE(stayAmount(data, *data.typeOf(u"t1"_s), start, 3), 3200.0 * 2 + 2500);
    }

    // Free rooms are weighed against the number asked for: none is full, 2 of 3 is few, and
    // exactly 3 of 3 is already many.
    void answerLevels()
    {
        QVERIFY(answerFill(0, 1) == Fill::full);
        QVERIFY(answerFill(2, 3) == Fill::few);
        QVERIFY(answerFill(3, 3) == Fill::many);
    }

    void nearbyDatesNearestFirstShownInOrder()
    {
        // Far enough from today that the 14 days before it are not cut off, so dates on both sides
        // can be offered.
        const QDate asked(2027, 1, 10);
        // Five first nights would fit; the farthest is left out.
        const QList<NearbyDate> nearby = nearbyDates(setup(), fullBut(asked, { -3, -1, 1, 3, 9 }, 2), { today, asked, 1, 2 });
        QVERIFY(nearby
            == (QList<NearbyDate> { { asked.addDays(-3), 2 }, { asked.addDays(-1), 2 }, { asked.addDays(1), 2 },
                { asked.addDays(3), 2 } }));
    }

    // The distances are 4, 2, 1, 2 and 4 days, so the two farthest compete for the fourth and last
    // place. The earlier date, 4 days before, wins, and 2 days after becomes the last in date
    // order.
    void nearbyTieGoesToTheEarlier()
    {
        const QDate asked(2027, 1, 10);
        const QList<NearbyDate> nearby = nearbyDates(setup(), fullBut(asked, { -4, -2, 1, 2, 4 }, 4), { today, asked, 1, 2 });
        QCOMPARE(nearby.size(), 4);
        QCOMPARE(nearby.first().date, asked.addDays(-4));
        QCOMPARE(nearby.last().date, asked.addDays(2));
    }

    void nearbyStartsTodayForToday()
    {
        QMap<QDate, std::pair<qint64, qint64>> booked;
        // Only tonight is full, so the nearest date with room is tomorrow, and no day before today
        // may be offered.
        booked.insert(today, { 4, 2 });
        const QList<NearbyDate> nearby = nearbyDates(setup(), windowWith(today, 1, booked), { today, today, 1, 1 });
        QCOMPARE(nearby.first().date, today.addDays(1));
        QVERIFY(std::all_of(nearby.cbegin(), nearby.cend(), [](const NearbyDate &d) { return d.date > today; }));
    }

    // The dates are the day itself, the next day, the coming Saturday and the start of the next
    // season. Saturday is left out when it is already today or tomorrow, and a season starting on
    // the day itself is not ahead any more.
    void quickDates_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QList<QDate>>("dates");
        const QDate christmas(2026, 12, 24);
        QTest::newRow("a Tuesday") << today << QList<QDate> { today, today.addDays(1), QDate(2026, 12, 19), christmas };
        QTest::newRow("a Friday: no Saturday chip")
            << QDate(2026, 12, 18) << QList<QDate> { QDate(2026, 12, 18), QDate(2026, 12, 19), christmas };
        QTest::newRow("a Saturday: no Saturday chip")
            << QDate(2026, 12, 19) << QList<QDate> { QDate(2026, 12, 19), QDate(2026, 12, 20), christmas };
        // Christmas has begun: the next season to start is Winter, listed first.
        QTest::newRow("the coming season")
            << QDate(2026, 12, 24) << QList<QDate> { christmas, christmas.addDays(1), QDate(2026, 12, 26), QDate(2027, 1, 10) };
        QTest::newRow("no season ahead") << QDate(2027, 1, 10) << QList<QDate> { QDate(2027, 1, 10), QDate(2027, 1, 11),
            QDate(2027, 1, 16) };
    }

    void quickDates()
    {
        QFETCH(QDate, day);
        QFETCH(QList<QDate>, dates);
        QList<QDate> found;
        // The leading `::` is needed: inside the class the plain name finds this test slot and
        // hides the free function.
        for (const QuickDate &quick : ::quickDates(day, setup().seasons()))
            found.append(quick.date);
        QCOMPARE(found, dates);
    }

    // From 15 December both Christmas and Winter lie ahead. Winter comes first in the setup, so
    // the choice has to go by start date and not by list order.
    void seasonChipIsTheEarliestAhead()
    {
        const QList<QuickDate> dates = ::quickDates(today, setup().seasons());
        QVERIFY(dates.last().kind == QuickDateKind::season);
        QCOMPARE(dates.last().season, u"Christmas"_s);
    }

private:
    // The tests do not read it; holding it here keeps the fake clock in place from `init` to
    // `cleanup`.
    std::unique_ptr<FakeClock> clock;
};

TOLLORA_TEST_MAIN(TestCalendarWords)
#include "tst_calendar_words.moc"
