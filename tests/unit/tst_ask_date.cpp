/*
 * Runs parseAskDate over a table of typed texts in English and Bengali and checks the date or the
 * error it gives back. reads_data lists the text, the day that counts as today and the expected
 * AskDate; reads then runs once for each row and compares date and error apart. Today comes from
 * the row and not from the system clock, so the results hold on whatever day the test is run.
 */
#include "features/calendar/ask_date.h"
#include "test_main.h"

using namespace Qt::StringLiterals;

// QTest::addColumn takes only types known to Qt's meta-type system, and the "expected" column
// holds an AskDate.
Q_DECLARE_METATYPE(AskDate)

namespace {

AskDate usable(QDate date) { return { date, std::nullopt }; }
// A past day keeps its date beside the error, so the rows using it check both.
AskDate past(QDate date) { return { date, AskDateError::past }; }
const AskDate unclear { std::nullopt, AskDateError::unclear };
const AskDate empty { std::nullopt, AskDateError::empty };

// 12 December 2026 is a Saturday and the 15th a Tuesday, which lets the weekday rows be counted by
// hand.
const QDate saturday(2026, 12, 12);
const QDate tuesday(2026, 12, 15);

} // namespace

class TestAskDate : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reads_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<AskDate>("expected");

        QTest::newRow("blank") << u"   "_s << tuesday << empty;
        QTest::newRow("tonight with blanks") << u"  Tonight "_s << tuesday << usable(tuesday);
        QTest::newRow("AAJ") << u"AAJ"_s << tuesday << usable(tuesday);
        QTest::newRow("আজ রাত") << u"আজ রাত"_s << tuesday << usable(tuesday);
        // The row above has one blank and means today; with two, the text matches no today word
        // and is not guessed at.
        QTest::newRow("two blanks inside a today word") << u"আজ  রাত"_s << tuesday << unclear;
        QTest::newRow("KAL") << u"KAL"_s << tuesday << usable(tuesday.addDays(1));
        QTest::newRow("আগামীকাল") << u"আগামীকাল"_s << QDate(2026, 12, 31) << usable(QDate(2027, 1, 1));

        // A day and month without a year mean the next time they come, today included. On 20
        // January the 16th has gone, so 2027 is expected; on 10 January it is still ahead, so
        // 2026.
        QTest::newRow("16 jan after it") << u"16 jan"_s << QDate(2026, 1, 20) << usable(QDate(2027, 1, 16));
        QTest::newRow("16 jan before it") << u"16 jan"_s << QDate(2026, 1, 10) << usable(QDate(2026, 1, 16));
        QTest::newRow("jan 16") << u"jan 16"_s << QDate(2026, 1, 10) << usable(QDate(2026, 1, 16));
        QTest::newRow("a month inside a word") << u"16 January"_s << QDate(2026, 1, 10) << usable(QDate(2026, 1, 16));
        QTest::newRow("four-digit year") << u"16 jan 2020"_s << tuesday << past(QDate(2020, 1, 16));
        // Beside a month name "26" is passed over: the next 16 January after 15 December 2026 is
        // in 2027. Read as 2026, the date would be past.
        QTest::newRow("two-digit number is no year") << u"16 jan 26"_s << tuesday << usable(QDate(2027, 1, 16));
        QTest::newRow("month name alone") << u"mar"_s << tuesday << unclear;
        // A month name counts only where a word starts with it and its last letter ends there.
        QTest::newRow("the coming 15th") << u"আগামী ১৫"_s << QDate(2026, 12, 20) << usable(QDate(2027, 1, 15));
        QTest::newRow("Bengali August") << u"১৫ আগস্ট"_s << tuesday << usable(QDate(2027, 8, 15));
        QTest::newRow("Bengali August, short") << u"১৫ আগ"_s << tuesday << usable(QDate(2027, 8, 15));
        // "summary" has "mar" inside it. Were that taken for March, the result would be 16 March
        // 2027 and not the 16th of this month.
        QTest::newRow("an English month inside a word") << u"summary 16"_s << tuesday << usable(QDate(2026, 12, 16));
        QTest::newRow("a month right after the day") << u"16jan"_s << QDate(2026, 1, 10) << usable(QDate(2026, 1, 16));
        QTest::newRow("Bengali month") << u"২০ জানুয়ারি"_s << tuesday << usable(QDate(2027, 1, 20));
        // The coming February is that of 2027, which has no 29th. The text is refused, not carried
        // on to 2028; from 1 March 2027 the coming February is the leap one, as a later row shows.
        QTest::newRow("29 feb without a leap day") << u"29 feb"_s << tuesday << unclear;
        QTest::newRow("last day of the year") << u"৩১ ডিসে"_s << QDate(2026, 12, 31) << usable(QDate(2026, 12, 31));
        QTest::newRow("first day of the next year") << u"১ জানু"_s << QDate(2026, 12, 31) << usable(QDate(2027, 1, 1));
        QTest::newRow("31 dec just gone") << u"31 dec"_s << QDate(2027, 1, 1) << usable(QDate(2027, 12, 31));
        QTest::newRow("Bengali month end") << u"৩০ নভেম্বর"_s << QDate(2026, 11, 30) << usable(QDate(2026, 11, 30));
        QTest::newRow("day at a month end") << u"1"_s << QDate(2026, 11, 30) << usable(QDate(2026, 12, 1));
        QTest::newRow("29 feb with one ahead") << u"29 feb"_s << QDate(2027, 3, 1) << usable(QDate(2028, 2, 29));

        QTest::newRow("day is today") << u"25"_s << QDate(2026, 1, 25) << usable(QDate(2026, 1, 25));
        QTest::newRow("day passed this month") << u"25"_s << QDate(2026, 1, 26) << usable(QDate(2026, 2, 25));
        // On 31 January the 30th has gone and the next month has none, so the search does not go
        // on to March.
        QTest::newRow("30 February") << u"30"_s << QDate(2026, 1, 31) << unclear;
        QTest::newRow("day over the year end") << u"5"_s << QDate(2026, 12, 20) << usable(QDate(2027, 1, 5));
        QTest::newRow("day 0") << u"0"_s << tuesday << unclear;
        QTest::newRow("day 32") << u"32"_s << tuesday << unclear;

        QTest::newRow("Bengali digits") << u"১৬/১"_s << tuesday << usable(QDate(2027, 1, 16));
        // Written in numbers, a two-digit year does count: 26 is 2026, and 16 January 2026 lies
        // before today.
        QTest::newRow("two-digit year") << u"16/1/26"_s << tuesday << past(QDate(2026, 1, 16));
        QTest::newRow("three-digit year") << u"16.1.126"_s << tuesday << past(QDate(126, 1, 16));
        // The day comes first, so 1/16 asks for month 16; day and month are not swapped to make it
        // fit.
        QTest::newRow("month 16") << u"1/16"_s << tuesday << unclear;
        QTest::newRow("31 April") << u"31/4"_s << tuesday << unclear;
        QTest::newRow("leading zeros") << u"05/01"_s << tuesday << usable(QDate(2027, 1, 5));
        QTest::newRow("further numbers ignored") << u"20/12/2026/9"_s << tuesday << usable(QDate(2026, 12, 20));
        // The number is too big even for 64 bits and has to end as unclear, not wrap round to some
        // day.
        QTest::newRow("a number too long") << u"99999999999999999999999/1"_s << tuesday << unclear;

        // A weekday means today if today is that day, else the next one: from Tuesday the 15th,
        // Saturday is four days on, the 19th.
        QTest::newRow("sat on a Saturday") << u"sat"_s << saturday << usable(saturday);
        QTest::newRow("sat on a Tuesday") << u"sat"_s << tuesday << usable(QDate(2026, 12, 19));
        QTest::newRow("sunday") << u"Sunday"_s << saturday << usable(QDate(2026, 12, 13));
        QTest::newRow("two letters, English") << u"sa"_s << saturday << unclear;
        QTest::newRow("two letters, Bengali") << u"সো"_s << tuesday << usable(QDate(2026, 12, 21));
        QTest::newRow("Monday on a Monday") << u"সোমবার"_s << QDate(2026, 12, 14) << usable(QDate(2026, 12, 14));
        // The number wins over the weekday: 5 January 2027 is a Tuesday, not a Monday.
        QTest::newRow("a weekday and a number") << u"monday 5"_s << tuesday << usable(QDate(2027, 1, 5));
        QTest::newRow("a name") << u"ravi"_s << tuesday << unclear;
    }

    void reads()
    {
        QFETCH(QString, typed);
        QFETCH(QDate, today);
        QFETCH(AskDate, expected);
        const AskDate read = parseAskDate(typed, today);
        QCOMPARE(read.date, expected.date);
        // Whether there is an error is compared first. QCOMPARE leaves the test on a mismatch, so
        // the line below reads *read.error only when it holds a value.
        QCOMPARE(read.error.has_value(), expected.error.has_value());
        if (expected.error)
            QCOMPARE(int(*read.error), int(*expected.error));
    }
};

TOLLORA_TEST_MAIN(TestAskDate)
#include "tst_ask_date.moc"
