// The year view's heat map on day totals: the level of a night by the share booked, rooms out of
// service, a month's booked share and full nights, and what a day box shows and says.

#include "calendar_json.h"
#include "core/format/booking_words.h"
#include "core/theme/ctx.h"
#include "features/calendar/heat_level.h"
#include "features/setup/setup_data/setup_data.h"
#include "features/setup/setup_data/setup_dates.h"
#include "test_main.h"
#include "test_languages.h"
#include "fixture_day.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Booked = QMap<QDate, std::pair<qint64, qint64>>;


// One night of `booked` and `free` out of `rooms` in service.
CalDays oneNight(qint64 booked, qint64 free, qint64 rooms)
{
    // The counts go into the JSON as doubles, the number type of JSON, and are small enough to
    // stay exact. The night is dated `today`, so the tests must ask for that same day.
    const QJsonObject night { { u"date"_s, ymdOf(today) }, { u"booked"_s, double(booked) }, { u"free"_s, double(free) } };
    return CalDays::fromJson(QJsonObject { { u"today"_s, ymdOf(today) }, { u"inService"_s, double(rooms) },
        { u"nights"_s, QJsonArray { night } } });
}

// December 2026 with `booked` of 6 rooms on the nights given.
CalDays heatDecember(const Booked &booked, qint64 rooms = 6)
{
    // Both numbers of a pair count against the rooms of that night. With 6 rooms, { 4, 2 } leaves
    // none free and { 2, 1 } leaves 3.
    return CalDays::fromJson(calDaysJson(QDate(2026, 12, 1), QDate(2026, 12, 31), booked, rooms));
}

} // namespace

// The tests go from one night to a whole month to a single day box. They build the answer as JSON
// and read it with CalDays::fromJson, so the reading of the answer is tested along with the
// figures.
class TestHeatLevel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows sit on or near the borders between levels. The share booked decides levels 0 to 4,
    // and having no free room gives level 5 whatever the share is.
    void levels_data()
    {
        QTest::addColumn<qint64>("booked");
        QTest::addColumn<qint64>("free");
        QTest::addColumn<qint64>("rooms");
        QTest::addColumn<int>("level");
        QTest::newRow("nothing booked") << qint64(0) << qint64(10) << qint64(10) << 0;
        QTest::newRow("2 of 10") << qint64(2) << qint64(8) << qint64(10) << 1;
        QTest::newRow("3 of 10") << qint64(3) << qint64(7) << qint64(10) << 2;
        // A share that equals a border belongs to the higher level: 5 of 10 is exactly 0.5 and
        // gives 3, and 8 of 10 in the next row gives 4.
        QTest::newRow("half is not below half") << qint64(5) << qint64(5) << qint64(10) << 3;
        QTest::newRow("0.8 is not below 0.8") << qint64(8) << qint64(2) << qint64(10) << 4;
        QTest::newRow("9 of 10") << qint64(9) << qint64(1) << qint64(10) << 4;
        QTest::newRow("none free") << qint64(10) << qint64(0) << qint64(10) << 5;
        // One room booked of 10 is a share of 0.1, yet the level is 5 because `free` is 0, as when
        // the other rooms are out of service.
        QTest::newRow("none free, few booked") << qint64(1) << qint64(0) << qint64(10) << 5;
        QTest::newRow("more booked than in service") << qint64(12) << qint64(0) << qint64(10) << 5;
        // With no rooms there is no share to work out, and the level must be 0. This case wins
        // over "none free", which would otherwise give 5 here and in the next row.
        QTest::newRow("no room in service") << qint64(0) << qint64(0) << qint64(0) << 0;
        QTest::newRow("booked, none in service") << qint64(3) << qint64(0) << qint64(0) << 0;
    }
    void levels()
    {
        QFETCH(qint64, booked);
        QFETCH(qint64, free);
        QFETCH(qint64, rooms);
        QFETCH(int, level);
        QCOMPARE(heatLevel(oneNight(booked, free, rooms), today), level);
    }

    // The answer holds one night, so the next day is not in it. Such a day has all 6 rooms in
    // service free, and its level is 0.
    void aNightMissingFromTheAnswerIsFreeOfAll()
    {
        const CalDays days = oneNight(3, 3, 6);
        QCOMPARE(heatLevel(days, today.addDays(1)), 0);
        QCOMPARE(days.free(today.addDays(1)), qint64(6));
    }

    // Levels outside the scale take the nearest end: -1 has the tone of 0, and 9 has the tone of
    // 5. The colours are written with full alpha because rgba() returns the alpha too.
    void tonesFollowTheTheme_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QRgb>("light");
        QTest::addColumn<QRgb>("dark");
        QTest::newRow("below 0") << -1 << QRgb(0xFFF1F6FD) << QRgb(0xFF13254F);
        QTest::newRow("0") << 0 << QRgb(0xFFF1F6FD) << QRgb(0xFF13254F);
        QTest::newRow("3") << 3 << QRgb(0xFF4B92EA) << QRgb(0xFF1F7DDC);
        QTest::newRow("4") << 4 << QRgb(0xFF0A5FD0) << QRgb(0xFF2F9BFF);
        QTest::newRow("full") << 5 << QRgb(0xFFC62828) << QRgb(0xFFD9473D);
        QTest::newRow("above full") << 9 << QRgb(0xFFC62828) << QRgb(0xFFD9473D);
    }
    void tonesFollowTheTheme()
    {
        QFETCH(int, level);
        QFETCH(QRgb, light);
        QFETCH(QRgb, dark);
        QCOMPARE(HeatTones::bg(TolloraColors::light(), level).rgba(), light);
        QCOMPARE(HeatTones::bg(TolloraColors::dark(), level).rgba(), dark);
    }

    // The share is booked room-nights over all room-nights of the month, and the part about full
    // nights is left out when there are none.
    void monthFigures_data()
    {
        QTest::addColumn<qint64>("rooms");
        QTest::addColumn<Booked>("booked");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("bengali");
        QTest::newRow("nothing booked") << qint64(6) << Booked {} << u"0% booked"_s
                                        << u"০% বুক"_s;
        // All 6 rooms are taken on one of 31 nights: 6 of 186 room-nights is 3.2%, shown as 3%.
        // Counting the 4 alone would give 2%, so this row also checks that both numbers of the
        // pair are added.
        QTest::newRow("one full night") << qint64(6) << Booked { { QDate(2026, 12, 25), { 4, 2 } } }
                                        << u"3% booked · 1 night full"_s << u"৩% বুক · ১ রাত ভর্তি"_s;
        // 12 of 186 room-nights is 6.5%, shown as 6%: the share is cut or rounded down from 6.45.
        // "Nights" is now in the plural.
        QTest::newRow("two full nights")
            << qint64(6)
            << Booked { { QDate(2026, 12, 25), { 4, 2 } }, { QDate(2026, 12, 26), { 4, 2 } } }
            << u"6% booked · 2 nights full"_s << u"৬% বুক · ২ রাত ভর্তি"_s;
        // With no rooms the share must be 0 and not a division by zero, while each of the 31
        // nights has nothing free and counts as full.
        QTest::newRow("no room in service") << qint64(0) << Booked {}
                                            << u"0% booked · 31 nights full"_s << u"০% বুক · ৩১ রাত ভর্তি"_s;
    }
    void monthFigures()
    {
        QFETCH(qint64, rooms);
        QFETCH(Booked, booked);
        QFETCH(QString, english);
        QFETCH(QString, bengali);
        const MonthHeat heat = monthHeat(heatDecember(booked, rooms), QDate(2026, 12, 1));
        // The :: reaches the language contexts, because the fetched texts named `english` and
        // `bengali` hide them inside this function.
        QCOMPARE(monthHeatText(::english, heat), english);
        QCOMPARE(monthHeatText(::bengali, heat), bengali);
    }

    // 5 of 10 rooms on each of 30 nights is 150 of 300 room-nights, exactly 50%. Dividing by 31
    // days would give 48%, so the length must come from the month itself. No night is full, since
    // 5 rooms stay free.
    void halfTheRoomNightsOfAThirtyDayMonthReadFifty()
    {
        Booked booked;
        for (int d = 1; d <= 30; ++d)
            booked.insert(QDate(2026, 11, d), { 5, 0 });
        const CalDays days = CalDays::fromJson(calDaysJson(QDate(2026, 11, 1), QDate(2026, 11, 30), booked, 10));
        QCOMPARE(monthHeat(days, QDate(2026, 11, 1)).bookedShare, qint64(50));
        QCOMPARE(monthHeat(days, QDate(2026, 11, 1)).fullNights, qint64(0));
    }

    // The fixture's `today` falls between 10 and 20 December, so the first day is past and the
    // other two are still to come. The last two arguments of yearDayLook are today and the
    // selected day.
    void aDayBoxShowsFreeRoomsOnComingDaysOnly()
    {
        const SetupData setup = SetupData::fromJson(calSetupJson(), u"h1"_s);
        const CalDays days = heatDecember({ { QDate(2026, 12, 10), { 2, 1 } }, { QDate(2026, 12, 25), { 4, 2 } },
            { QDate(2026, 12, 20), { 1, 0 } } });
        const YearDayLook past = yearDayLook(english, days, setup, QDate(2026, 12, 10), today, today);
        QCOMPARE(past.past, true);
        // A past day keeps its colour: 2 + 1 of 6 rooms is exactly half, which is level 3. Its
        // caption is empty, and the spoken text tells the rooms booked instead of the rooms free.
        QCOMPARE(past.level, 3);
        QCOMPARE(past.caption, QString());
        QCOMPARE(past.spoken, BookingWordsX::longDate(english, QDate(2026, 12, 10)) + u" · 3 booked"_s);
        const YearDayLook full = yearDayLook(english, days, setup, QDate(2026, 12, 25), today, today);
        QCOMPARE(full.caption, u"Full"_s);
        // The season mark comes from the setup and not from the bookings. It covers 25 December
        // but not 20 December, which is checked below.
        QCOMPARE(full.season, true);
        QCOMPARE(full.level, heatFull);
        // Here the selected day differs from today, so `selected` must follow the last argument.
        // One of 6 rooms is booked, which leaves the 5 in the caption.
        const YearDayLook coming = yearDayLook(bengali, days, setup, QDate(2026, 12, 20), today, QDate(2026, 12, 20));
        QCOMPARE(coming.caption, u"৫টি খালি"_s);
        QCOMPARE(coming.figure, u"২০"_s);
        QCOMPARE(coming.selected, true);
        QCOMPARE(coming.season, false);
        // Today itself counts as a coming day, so its spoken text gives free rooms. It has no
        // bookings in this data, so all 6 are free.
        const YearDayLook onToday = yearDayLook(english, days, setup, today, today, today);
        QCOMPARE(onToday.today && onToday.selected, true);
        QCOMPARE(onToday.spoken.endsWith(u" · 6 free"_s), true);
    }
};

TOLLORA_TEST_MAIN(TestHeatLevel)
#include "tst_heat_level.moc"
