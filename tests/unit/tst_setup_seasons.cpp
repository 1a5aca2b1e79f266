// Season and room type rules without views: a season's state around today and its wording in
// both languages, the room type checks, the fills, the clash of two seasons, copying to the next
// year across 29 February, the bookings with nights in a season and the year bar's labels.

#include "core/theme/ctx.h"
#include "features/bookings/booking.h"
#include "features/setup/seasons/season_rules.h"
#include "features/setup/seasons/season_words.h"
#include "features/setup/types/room_type_checks.h"
#include "fake_clock.h"
#include "test_main.h"
#include "test_languages.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// The tests work from this fixed day and pass it to the rules as an argument, so the result does
// not change with the machine's date. The expected words, such as "Starts tomorrow", hold only
// because their dates are counted from it.
const QDate today(2026, 10, 18);

// Builds the season directly instead of through JSON, so a test can give it rates for a type id
// that the setup does not hold. The first and last dates are both nights of the season.
Season seasonOf(const QString &id, const QDate &first, const QDate &last, QList<std::pair<QString, SeasonRate>> rates = {})
{
    return Season { id, u"Season "_s + id, first, last, std::move(rates) };
}

// Only the night rate and the naming vary. No 24-hour or no-AC rate is given, so a test that needs
// one has to set it on a draft or a RoomType itself.
QJsonObject seasonsTypeJson(const QString &id, const QString &name, double night)
{
    return { { u"id"_s, id }, { u"name"_s, name }, { u"beds"_s, 2 }, { u"ac"_s, true }, { u"guestsIncluded"_s, 2 },
        { u"maxGuests"_s, 3 }, { u"rateNight"_s, night } };
}

QJsonObject seasonsSeasonJson(const QString &id, const QString &first, const QString &last)
{
    return { { u"id"_s, id }, { u"name"_s, u"Season "_s + id }, { u"firstNight"_s, first }, { u"lastNight"_s, last } };
}

// Goes through SetupData::fromJson, so the types and seasons are read the way a stored document
// is. Floors and rooms are present but empty, since the rules tested here look only at types and
// seasons.
SetupData setupWith(const QJsonArray &types, const QJsonArray &seasons = {})
{
    return SetupData::fromJson({ { u"hotel"_s, QJsonObject { { u"name"_s, u"Sagarika"_s } } }, { u"floors"_s, QJsonArray() },
                                   { u"roomTypes"_s, types }, { u"rooms"_s, QJsonArray() }, { u"seasons"_s, seasons } },
        u"h1"_s);
}

// Check-in is put at the start of the day and the number of nights goes into length. With two
// nights from 18 October the guest sleeps there on the 18th and 19th and leaves on the 20th, which
// the season tests depend on.
Booking bookingOf(const QString &name, const QDate &checkIn, qint64 nights, bool cancelled = false)
{
    Booking booking;
    booking.name = name;
    booking.checkIn = checkIn.startOfDay();
    booking.length = nights;
    booking.status = cancelled ? u"cancelled"_s : u"confirmed"_s;
    return booking;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills a table first, and the
// slot of the same name then runs once for each row, so the two names must stay in step.
class SetupSeasonsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows sit on the edges between the states. A season that ends today is still on, because
    // its last night is tonight; one that ended yesterday is over. One day ahead has wording of
    // its own, and from two days the number is written out.
    void theStateFollowsToday_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("bn");
        QTest::newRow("tomorrow") << today.addDays(1) << today.addDays(3) << u"Starts tomorrow"_s << u"কাল থেকে"_s;
        QTest::newRow("two days ahead") << today.addDays(2) << today.addDays(3) << u"In 2 days"_s << u"২ দিন পরে"_s;
        QTest::newRow("ends today") << today.addDays(-3) << today << u"On now"_s << u"এখন চলছে"_s;
        QTest::newRow("ended yesterday") << today.addDays(-3) << today.addDays(-1) << u"Over"_s << u"শেষ হয়েছে"_s;
    }
    void theStateFollowsToday()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QString, en);
        QFETCH(QString, bn);
        const Season season = seasonOf(u"s"_s, first, last);
        QCOMPARE(SeasonWordsX::seasonStateLabel(english, season, today), en);
        QCOMPARE(SeasonWordsX::seasonStateLabel(bengali, season, today), bn);
    }

    // The second value of the pair is the number of days until the first night: 1 for a season
    // starting tomorrow, 0 once it is running. Both seasons here last a single night, so the first
    // and last date are the same.
    void daysAheadCountFromToday()
    {
        QCOMPARE(seasonState(seasonOf(u"s"_s, today.addDays(1), today.addDays(1)), today), std::pair(SeasonState::soon, qint64(1)));
        QCOMPARE(seasonState(seasonOf(u"s"_s, today, today), today), std::pair(SeasonState::now, qint64(0)));
        QCOMPARE(seasonStateTone(SeasonState::over), Tone::Muted);
    }

    void datesAndRatesAreWordedInBothLanguages()
    {
        // seasonDates is not given today's date, so the clock is held at the test's day while the
        // dates are worded.
        FakeClock clock(today.startOfDay());
        const Season oneNight = seasonOf(u"s"_s, QDate(2026, 10, 20), QDate(2026, 10, 20));
        // Only the ending is checked, which leaves the date part free to change. Both ends count
        // as nights: the 20th to the 20th is 1 night, and the 20th to the 26th is 26 - 20 + 1 = 7.
        QVERIFY(SeasonWordsX::seasonDates(english, oneNight).endsWith(u" · 1 night"_s));
        QVERIFY(SeasonWordsX::seasonDates(bengali, oneNight).endsWith(u" · ১ রাত"_s));
        const Season week = seasonOf(u"s"_s, QDate(2026, 10, 20), QDate(2026, 10, 26));
        QVERIFY(SeasonWordsX::seasonDates(english, week).endsWith(u" · 7 nights"_s));

        const SetupData setup = setupWith({ seasonsTypeJson(u"t1"_s, u"A"_s, 1000), seasonsTypeJson(u"t2"_s, u"B"_s, 1200), seasonsTypeJson(u"t3"_s, u"C"_s, 900) });
        // Two kinds of entry must not count as a season rate: one for a type id that the setup no
        // longer lists, and one that has no first value but only the second. With nothing else
        // left, the line says there are no rates yet, although the list has two entries.
        const Season none = seasonOf(u"s"_s, today, today, { { u"gone"_s, SeasonRate { 3000 } }, { u"t1"_s, SeasonRate { std::nullopt, 1800 } } });
        QCOMPARE(SeasonWordsX::seasonRates(english, none, setup), u"No season rates yet"_s);
        QCOMPARE(SeasonWordsX::seasonRates(bengali, none, setup), u"সিজনের ভাড়া এখনও দেওয়া হয়নি"_s);
        // The higher rate comes first in the list, so the expected "₹2,000 to ₹2,500" shows that
        // the range is ordered by amount and not by position. Type t2 has no rate and is left out
        // of the count.
        const Season ranged = seasonOf(u"s"_s, today, today, { { u"t1"_s, SeasonRate { 2500 } }, { u"t3"_s, SeasonRate { 2000 } } });
        QCOMPARE(SeasonWordsX::seasonRates(english, ranged, setup), u"2 room types · ₹2,000 to ₹2,500 a night"_s);
        QCOMPARE(SeasonWordsX::seasonRates(bengali, ranged, setup), u"২ ধরনের রুম · রাতে ₹২,০০০ থেকে ₹২,৫০০"_s);
        // When the lowest and highest rate are equal, one amount is written in place of a range.
        const Season same = seasonOf(u"s"_s, today, today, { { u"t1"_s, SeasonRate { 2000 } }, { u"t2"_s, SeasonRate { 2000 } },
                                                             { u"t3"_s, SeasonRate { 2000 } } });
        QCOMPARE(SeasonWordsX::seasonRates(english, same, setup), u"3 room types · ₹2,000 a night"_s);
        QCOMPARE(SeasonWordsX::seasonRates(bengali, same, setup), u"৩ ধরনের রুম · রাতে ₹২,০০০"_s);
        const Season one = seasonOf(u"s"_s, today, today, { { u"t2"_s, SeasonRate { 1500 } } });
        QCOMPARE(SeasonWordsX::seasonRates(english, one, setup), u"1 room type · ₹1,500 a night"_s);
    }

    void typeChecksNameTheirFields_data()
    {
        QTest::addColumn<RoomTypeDraft>("draft");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("first");
        // A draft without errors. The other rows copy it and change only what is needed for one
        // error, so the expected key can be traced to that change.
        RoomTypeDraft ok;
        ok.name = u"Sea View"_s;
        ok.rateNight = 1500;
        QTest::newRow("fine") << ok << QStringList() << QString();
        RoomTypeDraft noRate = ok;
        noRate.rateNight.reset();
        QTest::newRow("no night rate") << noRate << QStringList { u"night"_s } << u"Enter the rate per night"_s;
        // The setup used by the test holds "ac 2 bed", so this row is a duplicate only if the
        // comparison ignores case. The message repeats the name as it was typed.
        RoomTypeDraft duplicate = ok;
        duplicate.name = u"AC 2 BED"_s;
        QTest::newRow("duplicate name") << duplicate << QStringList { u"name"_s } << u"You already have AC 2 BED"_s;
        // Four guests in the rate with a maximum of three: the error goes to the maximum, not to
        // the guests included.
        RoomTypeDraft fewer = ok;
        fewer.guestsIncluded = 4;
        fewer.maxGuests = 3;
        QTest::newRow("most below included") << fewer << QStringList { u"max"_s } << u"Can’t be less than guests in the rate"_s;
        // The no-AC rate must be strictly lower, so 1500 against 1500 is refused as well.
        RoomTypeDraft equal = ok;
        equal.rateNightNoAc = 1500;
        QTest::newRow("no-AC equal") << equal << QStringList { u"nightNoAc"_s } << u"Keep it below the AC rate, ₹1,500"_s;
        // 1800 is below the 24-hour AC rate of 2000, so the amount itself is fine. The error goes
        // to the empty no-AC night field, because a 24-hour no-AC rate needs a night rate beside
        // it.
        RoomTypeDraft dayOnly = ok;
        dayOnly.rate24h = 2000;
        dayOnly.rate24hNoAc = 1800;
        QTest::newRow("24 h without a night") << dayOnly << QStringList { u"nightNoAc"_s } << u"Put the rate for a night first"_s;
        // The no-AC night rate passes here, 1000 against 1500. Only the 24-hour pair fails, with
        // 2000 against 2000, which shows that each pair is compared on its own.
        RoomTypeDraft dayHigh = ok;
        dayHigh.rate24h = 2000;
        dayHigh.rateNightNoAc = 1000;
        dayHigh.rate24hNoAc = 2000;
        QTest::newRow("24 h not below") << dayHigh << QStringList { u"h24NoAc"_s } << u"Keep it below the AC rate, ₹2,000"_s;
    }
    void typeChecksNameTheirFields()
    {
        QFETCH(RoomTypeDraft, draft);
        QFETCH(QStringList, keys);
        QFETCH(QString, first);
        const SetupData setup = setupWith({ seasonsTypeJson(u"t1"_s, u"ac 2 bed"_s, 1000) });
        // The last argument is the id of the type being edited. No type in the setup has the id
        // t9, so t1 counts as another type and its name can clash; the check below passes t1
        // itself.
        const QMap<QString, QString> errors = roomTypeErrors(english, draft, setup, u"t9"_s);
        // Compares the whole list of keys, so an unexpected extra error fails too. QMap returns
        // its keys sorted, and a row that expects several must list them in that order.
        QCOMPARE(errors.keys(), keys);
        if (!keys.isEmpty())
            QCOMPARE(errors.value(keys.first()), first);
        // The type's own name is no duplicate.
        QVERIFY(!roomTypeErrors(english, draft, setup, u"t1"_s).contains(u"name"_s));
    }

    // The percentage fills fit rounding to the nearest 50 with halves going up: 1250 plus 10% is
    // 1375 and becomes 1400, 1234 plus 15% is 1419.1 and becomes 1400. The fill of 500 is added
    // without rounding, 1234 to 1734. Clearing, or filling a rate that is missing, gives an empty
    // rate and not zero.
    void fillsRaiseEveryRate()
    {
        QCOMPARE(filledRate(1250, u"p10"_s), DraftRate(1400));
        QCOMPARE(filledRate(1234, u"p15"_s), DraftRate(1400));
        QCOMPARE(filledRate(1000, u"p20"_s), DraftRate(1200));
        QCOMPARE(filledRate(1000, u"p25"_s), DraftRate(1250));
        QCOMPARE(filledRate(1234, u"r500"_s), DraftRate(1734));
        QCOMPARE(filledRate(1234, u"clear"_s), DraftRate());
        QCOMPARE(filledRate(std::nullopt, u"p10"_s), DraftRate());
        RoomType noDay;
        noDay.ac = true;
        noDay.rateNight = 2000;
        noDay.rateNightNoAc = 1500;
        // The draft lists night, 24 hours, night without AC and 24 hours without AC. The type has
        // no 24-hour rates, so those two stay empty instead of being made up from the night rate.
        QCOMPARE(filledRates(noDay, u"p10"_s), (SeasonRateDraft { 2200, std::nullopt, 1650, std::nullopt }));
        // This type is not marked as having AC. Its no-AC night rate of 800 is therefore left out
        // of the fill, and only the two main rates rise by 500.
        RoomType fan;
        fan.rateNight = 1000;
        fan.rate24h = 1200;
        fan.rateNightNoAc = 800;
        QCOMPARE(filledRates(fan, u"r500"_s), (SeasonRateDraft { 1500, 1700, std::nullopt, std::nullopt }));
    }

    // The saved season runs from the 20th to the 25th. Both ends are nights, so starting on the
    // 25th shares a night and clashes, while ending on the 19th does not. The year counts too:
    // nearly the same days in 2027 are free.
    void seasonsClashOnASharedNight_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QString>("clash");
        QTest::newRow("starts on its last night") << QDate(2026, 10, 25) << QDate(2026, 10, 28) << u"s1"_s;
        QTest::newRow("ends the night before") << QDate(2026, 10, 10) << QDate(2026, 10, 19) << QString();
        QTest::newRow("overlaps") << QDate(2026, 10, 18) << QDate(2026, 10, 22) << u"s1"_s;
        QTest::newRow("another year") << QDate(2027, 10, 20) << QDate(2027, 10, 25) << QString();
    }
    void seasonsClashOnASharedNight()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QString, clash);
        const SetupData setup = setupWith({}, { seasonsSeasonJson(u"s1"_s, u"2026-10-20"_s, u"2026-10-25"_s) });
        // Without an id the dates belong to a season that is not saved yet, so it is compared with
        // every saved one. An empty text stands for no clash, which lets one comparison serve both
        // outcomes.
        const std::optional<Season> found = clashOf(setup, std::nullopt, first, last);
        QCOMPARE(found ? found->id : QString(), clash);
        // A saved season never clashes with itself.
        QVERIFY(!clashOf(setup, u"s1"_s, first, last));
    }

    // Day and month are kept, not the length. 28 February to 1 March 2024 is three nights with the
    // leap day, and the copy in 2025 has two. Adding a fixed number of days could not give both
    // dates: the first moves by 366 days and the last by 365.
    void copiesMoveToTheSameDaysNextYear()
    {
        const SeasonDraft leap = SeasonDraft::nextYear(seasonOf(u"s"_s, QDate(2024, 2, 28), QDate(2024, 3, 1)));
        QCOMPARE(leap.first, std::optional(QDate(2025, 2, 28)));
        QCOMPARE(leap.last, std::optional(QDate(2025, 3, 1)));
        QCOMPARE(leap.copiedFrom, std::optional(2024));
        // 29 February does not exist in 2025 and becomes 1 March. QDate::addYears would give 28
        // February, a night before the original start.
        const SeasonDraft fromLeapDay = SeasonDraft::nextYear(seasonOf(u"s"_s, QDate(2024, 2, 29), QDate(2024, 3, 2)));
        QCOMPARE(fromLeapDay.first, std::optional(QDate(2025, 3, 1)));
    }

    void bookingsInASeasonCountEveryOneAndNameSixGuests()
    {
        const Season season = seasonOf(u"s"_s, QDate(2026, 10, 20), QDate(2026, 10, 25));
        QList<Booking> five;
        const QStringList guests { u"Asha"_s, u"Bimal"_s, u"Chitra"_s, u"Dipak"_s, u"Esha"_s };
        // Seven bookings of two nights start on the 19th to the 25th. The first reaches the season
        // with its night of the 20th, and the last starts on the season's final night, so all
        // seven count. The sixth and seventh reuse the first two guests, which is why seven
        // bookings give five names.
        for (int i = 0; i < 7; ++i)
            five << bookingOf(guests[i % 5], QDate(2026, 10, 19).addDays(i), 2);
        // A cancelled booking is left out although its night lies inside the season. The next one
        // has its nights on the 18th and 19th and leaves on the 20th, so it has no night in the
        // season either.
        five << bookingOf(u"Farid"_s, QDate(2026, 10, 21), 1, true);
        five << bookingOf(u"Gita"_s, QDate(2026, 10, 18), 2);
        const SeasonBookings found = bookingsIn(five, season);
        QCOMPARE(found.count, 7);
        QCOMPARE(found.names, guests);
        QList<Booking> eight;
        // Eight different guests on the same night: the count stays complete while the names stop
        // at six. Numbering starts at 0, so the sixth name is "Guest 5", taken in the order of the
        // bookings.
        for (int i = 0; i < 8; ++i)
            eight << bookingOf(u"Guest %1"_s.arg(i), QDate(2026, 10, 20), 1);
        const SeasonBookings many = bookingsIn(eight, season);
        QCOMPARE(many.count, 8);
        QCOMPARE(many.names.size(), 6);
        QCOMPARE(many.names.last(), u"Guest 5"_s);
    }

    // The narrower the bar, the fewer labels it gets: each one at 600, every second at 400, every
    // third at 240. Positions run from 0 at the start to 1 a year later, and dates outside that
    // year are held at the nearer end.
    void theYearBarLabelsByItsWidth()
    {
        QCOMPARE(YearStripPlan::labelEvery(600), 1);
        QCOMPARE(YearStripPlan::labelEvery(400), 2);
        QCOMPARE(YearStripPlan::labelEvery(240), 3);
        const QDate start(2026, 10, 1);
        QCOMPARE(YearStripPlan::at(start, start), 0.0);
        QCOMPARE(YearStripPlan::at(start, QDate(2026, 9, 15)), 0.0);
        QCOMPARE(YearStripPlan::at(start, QDate(2027, 10, 1)), 1.0);
        QCOMPARE(YearStripPlan::at(start, QDate(2030, 1, 1)), 1.0);
        // From 1 October to 1 April there are 31 + 30 + 31 + 31 + 28 + 31 = 182 days. The
        // tolerance of 0.01 also accepts exactly half, so the test does not settle whether the bar
        // is divided by days or by months.
        QVERIFY(qAbs(YearStripPlan::at(start, QDate(2027, 4, 1)) - 182.0 / 365.0) < 0.01);
    }
};

TOLLORA_TEST_MAIN(SetupSeasonsTest)
#include "tst_setup_seasons.moc"
