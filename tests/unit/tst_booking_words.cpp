/*
 * Checks the English and Bengali words shown for a booking: dates, times, stay lengths, lateness,
 * cancel reasons and the confirmation message. Tests whose words depend on today first put a
 * FakeClock at a known moment, then compare what BookingWordsX returns with the expected text.
 * Bookings are built as JSON and read through Booking::fromJson, so the wording is tried on
 * records made by the reader itself. Expected Bengali dates mostly come from formatDatePattern,
 * which leaves the choice of pattern as the thing under test.
 */
#include "core/format/date_format.h"
#include "core/theme/ctx.h"
#include "core/whatsapp/mobile_number.h"
#include "features/bookings/booking_words.h"
#include "booking_json.h"
#include "fake_clock.h"
#include "test_main.h"
#include "test_languages.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {


QDateTime wordsAt(int year, int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// Now, in every test: Tuesday 15 December 2026, 10:00.
const QDateTime now = wordsAt(2026, 12, 15, 10);

// Formats the date at midnight, which is harmless as the patterns used here hold no time. Bengali
// month names thus need not be spelled out in the tests.
QString bn(const QDate &date, const QString &pattern) { return formatDatePattern(Language::Bn, wordsAt(date.year(), date.month(), date.day()), pattern); }

// The caller chooses only the assigned rooms; the rest is fixed, so the line words and the message
// can be compared with literal text. The stay runs from Friday 18 to Sunday 20 December, which
// matches the length of 2.
Booking bookingOf(const QJsonArray &rooms)
{
    // The closing true on the second line is what later reads as "without AC"; the first line
    // leaves it out and shows the bare type name.
    QJsonObject json = bookingJson({bookingLineJson(u"Deluxe"_s, 2), bookingLineJson(u"Family"_s, 1, {}, true)});
    json.insert(u"number"_s, 42);
    json.insert(u"checkIn"_s, u"2026-12-18T14:00:00"_s);
    json.insert(u"checkOut"_s, u"2026-12-20T11:00:00"_s);
    json.insert(u"length"_s, 2);
    json.insert(u"rooms"_s, rooms);
    // Paid 9500 against a total of 9000, so a plain subtraction would give a due of -500.
    json.insert(u"money"_s, bookingMoneyJson(9000, 9500));
    return Booking::fromJson(json);
}

QJsonObject wordsRoomJson(const QString &number)
{
    return QJsonObject{{u"id"_s, QString(u"r"_s + number)}, {u"number"_s, number}, {u"roomTypeId"_s, u"Deluxe"_s}};
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the rows for the slot
// named before that suffix, which then runs once per row.
class BookingWordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The calendar year decides, not the distance: 5 March 2026 is nine months back and shows no
    // year, while 5 March 2027 is only 80 days ahead and shows it.
    void daysShowTheYearOnlyWhenNotThisYears_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("bnPattern");
        QTest::newRow("this year") << QDate(2026, 3, 5) << u"5 Mar"_s << u"d MMMM"_s;
        QTest::newRow("next year") << QDate(2027, 3, 5) << u"5 Mar 2027"_s << u"d MMMM y"_s;
    }
    void daysShowTheYearOnlyWhenNotThisYears()
    {
        QFETCH(QDate, date);
        QFETCH(QString, en);
        QFETCH(QString, bnPattern);
        FakeClock clock(now);
        QCOMPARE(BookingWordsX::day(english, date), en);
        QCOMPARE(BookingWordsX::day(bengali, date), bn(date, bnPattern));
    }

    void longDatesAndMonths()
    {
        // The clock fixes the current year at 2026. longDate adds a year only for the 2027 date,
        // whereas monthYear names 2026 although it is the current year.
        FakeClock clock(now);
        QCOMPARE(BookingWordsX::longDate(english, QDate(2026, 12, 15)), u"Tuesday, 15 December"_s);
        QCOMPARE(BookingWordsX::longDate(english, QDate(2027, 1, 1)), u"Friday, 1 January 2027"_s);
        QCOMPARE(BookingWordsX::monthYear(english, QDate(2026, 12, 15)), u"December 2026"_s);
        QCOMPARE(BookingWordsX::monthYear(bengali, QDate(2026, 12, 15)), bn(QDate(2026, 12, 15), u"MMMM y"_s));
    }

    // nearDay compares dates, not elapsed hours. At 23:59 on the 15th the 16th is one minute away
    // and still "Tomorrow"; at 00:00 it turns into "Today".
    void nearDaysAroundMidnight_data()
    {
        QTest::addColumn<QDateTime>("clockAt");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("bn");
        QTest::newRow("today") << now << QDate(2026, 12, 15) << u"Today"_s << u"আজ"_s;
        QTest::newRow("tomorrow") << now << QDate(2026, 12, 16) << u"Tomorrow"_s << u"আগামীকাল"_s;
        QTest::newRow("yesterday") << now << QDate(2026, 12, 14) << u"Yesterday"_s << u"গতকাল"_s;
        // Beyond one day either way there is no near word, and the answer is an empty string in
        // both languages.
        QTest::newRow("two days on") << now << QDate(2026, 12, 17) << QString() << QString();
        QTest::newRow("a minute before midnight") << wordsAt(2026, 12, 15, 23, 59) << QDate(2026, 12, 16) << u"Tomorrow"_s
                                                  << u"আগামীকাল"_s;
        QTest::newRow("just after midnight") << wordsAt(2026, 12, 16, 0, 0) << QDate(2026, 12, 16) << u"Today"_s << u"আজ"_s;
        QTest::newRow("across the year end") << wordsAt(2026, 12, 31, 22) << QDate(2027, 1, 1) << u"Tomorrow"_s << u"আগামীকাল"_s;
    }
    void nearDaysAroundMidnight()
    {
        QFETCH(QDateTime, clockAt);
        QFETCH(QDate, date);
        QFETCH(QString, en);
        QFETCH(QString, bn);
        // The moment comes from the row here, as the rows move the clock rather than just the
        // date.
        FakeClock clock(clockAt);
        QCOMPARE(BookingWordsX::nearDay(english, date), en);
        QCOMPARE(BookingWordsX::nearDay(bengali, date), bn);
    }

    void dayTimes()
    {
        FakeClock clock(now);
        // The day part is the near word when there is one and the short weekday otherwise: the
        // 16th gives "Tomorrow", the 18th "Fri". Minutes are padded to two digits, hours are not.
        QCOMPARE(BookingWordsX::dayTime(english, wordsAt(2026, 12, 16, 9, 5)), u"Tomorrow 9:05 AM"_s);
        QCOMPARE(BookingWordsX::dayTime(english, wordsAt(2026, 12, 18, 14)), u"Fri 2:00 PM"_s);
        // 18:05 becomes 6:05 with Bengali digits, but PM stays in Latin letters.
        QCOMPARE(BookingWordsX::time(bengali, wordsAt(2026, 12, 18, 18, 5)), u"৬:০৫ PM"_s);
    }

    // Within one month the first day drops its month and the dash is tight; across months both
    // ends are full and the dash has spaces. Each end decides on its own year, so 30 December 2025
    // shows one and 2 January 2026 does not.
    void dayRanges_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QString>("en");
        QTest::newRow("one month") << QDate(2026, 3, 3) << QDate(2026, 3, 5) << u"3–5 Mar"_s;
        QTest::newRow("two months") << QDate(2026, 2, 28) << QDate(2026, 3, 3) << u"28 Feb – 3 Mar"_s;
        QTest::newRow("over the year end") << QDate(2025, 12, 30) << QDate(2026, 1, 2) << u"30 Dec 2025 – 2 Jan"_s;
    }
    void dayRanges()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QString, en);
        FakeClock clock(now);
        QCOMPARE(BookingWordsX::dayRange(english, first, last), en);
    }

    void bengaliRangesUseBengaliDigits()
    {
        FakeClock clock(now);
        QCOMPARE(BookingWordsX::dayRange(bengali, QDate(2026, 3, 3), QDate(2026, 3, 5)),
                 u"৩–"_s + bn(QDate(2026, 3, 5), u"d MMMM"_s));
    }

    // Nights are put in order first, then joined while each is one day after the last: 7, 3, 5, 4
    // becomes 3, 4, 5 and 7, hence "3–5 Mar, 7 Mar". A repeated night is zero days on, so it
    // starts an entry of its own instead of being merged.
    void nightListsRunConsecutiveNights_data()
    {
        QTest::addColumn<QList<QDate>>("nights");
        QTest::addColumn<QString>("en");
        QTest::newRow("out of order") << QList<QDate>{QDate(2026, 3, 7), QDate(2026, 3, 3), QDate(2026, 3, 5), QDate(2026, 3, 4)}
                                      << u"3–5 Mar, 7 Mar"_s;
        QTest::newRow("over a month end") << QList<QDate>{QDate(2026, 1, 30), QDate(2026, 1, 31), QDate(2026, 2, 1)}
                                          << u"30 Jan – 1 Feb"_s;
        QTest::newRow("a night twice") << QList<QDate>{QDate(2026, 3, 3), QDate(2026, 3, 3)} << u"3 Mar, 3 Mar"_s;
        QTest::newRow("none") << QList<QDate>{} << QString();
    }
    void nightListsRunConsecutiveNights()
    {
        QFETCH(QList<QDate>, nights);
        QFETCH(QString, en);
        FakeClock clock(now);
        QCOMPARE(BookingWordsX::nightList(english, nights), en);
    }

    // English drops the multiplier for a single 24-hour stay, while Bengali keeps "১ ×". The
    // English plural of night depends on the length; the Bengali word does not change.
    void stayLengths_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("bn");
        QTest::newRow("one night") << u"night"_s << qint64(1) << u"1 night"_s << u"১ রাত"_s;
        QTest::newRow("nights") << u"night"_s << qint64(3) << u"3 nights"_s << u"৩ রাত"_s;
        QTest::newRow("one day") << u"h24"_s << qint64(1) << u"24 hours"_s << u"১ × ২৪ ঘণ্টা"_s;
        QTest::newRow("days") << u"h24"_s << qint64(3) << u"3 × 24 hours"_s << u"৩ × ২৪ ঘণ্টা"_s;
    }
    void stayLengths()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, length);
        QFETCH(QString, en);
        QFETCH(QString, bn);
        QCOMPARE(BookingWordsX::stayLength(english, kind, length), en);
        QCOMPARE(BookingWordsX::stayLength(bengali, kind, length), bn);
    }

    // 125 minutes is 2 × 60 + 5. A part that is zero is left out, except that zero minutes in all
    // still gives "0 min" rather than nothing.
    void lateWords_data()
    {
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("bn");
        QTest::newRow("hours and minutes") << qint64(125) << u"2 h 5 min"_s << u"২ ঘণ্টা ৫ মিনিট"_s;
        QTest::newRow("whole hours") << qint64(120) << u"2 h"_s << u"২ ঘণ্টা"_s;
        QTest::newRow("minutes") << qint64(45) << u"45 min"_s << u"৪৫ মিনিট"_s;
        QTest::newRow("none") << qint64(0) << u"0 min"_s << u"০ মিনিট"_s;
    }
    void lateWords()
    {
        QFETCH(qint64, minutes);
        QFETCH(QString, en);
        QFETCH(QString, bn);
        QCOMPARE(BookingWordsX::lateWords(english, minutes), en);
        QCOMPARE(BookingWordsX::lateWords(bengali, minutes), bn);
    }

    // A known code wins over the note, as the "ignored" row shows. The note is used for "other" or
    // for no code, and then appears as typed in both languages; "other" without a note falls back
    // to its own label.
    void cancelReasons_data()
    {
        QTest::addColumn<std::optional<QString>>("code");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("bn");
        QTest::newRow("guest") << std::optional(u"guest"_s) << u"ignored"_s << u"Guest cancelled"_s << u"অতিথি বাতিল করেছেন"_s;
        QTest::newRow("later") << std::optional(u"later"_s) << QString() << u"Trip postponed"_s << u"বেড়ানো পিছিয়েছে"_s;
        QTest::newRow("mistake") << std::optional(u"mistake"_s) << QString() << u"Booked by mistake"_s
                                 << u"ভুল করে বুক হয়েছিল"_s;
        QTest::newRow("other, no note") << std::optional(u"other"_s) << QString() << u"Other"_s << u"অন্য কারণ"_s;
        QTest::newRow("other with a note") << std::optional(u"other"_s) << u"Flood"_s << u"Flood"_s << u"Flood"_s;
        QTest::newRow("no code, a note") << std::optional<QString>() << u"Flood"_s << u"Flood"_s << u"Flood"_s;
    }
    void cancelReasons()
    {
        QFETCH(std::optional<QString>, code);
        QFETCH(QString, note);
        QFETCH(QString, en);
        QFETCH(QString, bn);
        QCOMPARE(BookingWordsX::cancelReasonLabel(english, code, note), en);
        QCOMPARE(BookingWordsX::cancelReasonLabel(bengali, code, note), bn);
    }

    void linesAndBookingNumbers()
    {
        // No rooms are assigned, which does not matter here: the words come from the booked lines.
        // Type names stay as stored in Bengali, and only the digits and the AC phrase change.
        const Booking booking = bookingOf({});
        QCOMPARE(BookingWordsX::linesWords(english, booking), u"Deluxe × 2, Family without AC × 1"_s);
        QCOMPARE(BookingWordsX::linesWords(bengali, booking), u"Deluxe × ২, Family এসি ছাড়া × ১"_s);
        QCOMPARE(BookingWordsX::bookingNo(english, 42), u"Booking 42"_s);
        QCOMPARE(BookingWordsX::bookingNo(bengali, 42), u"বুকিং ৪২"_s);
    }

    void theConfirmationMessage()
    {
        FakeClock clock(now);
        // The rooms are handed over as 102, 101 and must come out as the range "101–102", so the
        // message orders them and joins neighbours.
        const QStringList lines = BookingWordsX::whatsappText(english, bookingOf({wordsRoomJson(u"102"_s), wordsRoomJson(u"101"_s)}),
                                                              u"Sea View"_s, u"9830012345"_s)
                                      .split(u'\n');
        QCOMPARE(lines, (QStringList{
                            u"Sea View"_s,
                            u"Booking confirmed: Booking 42"_s,
                            u"Asha Roy"_s,
                            u"Check-in: Fri, 18 Dec, 2:00 PM"_s,
                            u"Check-out: Sun, 20 Dec, 11:00 AM (2 nights)"_s,
                            u"Rooms: Deluxe × 2, Family without AC × 1 · 101–102"_s,
                            // More paid than the total: nothing is due.
                            u"Total ₹9,000 · Advance ₹9,500 · Due ₹0"_s,
                            u"Thank you! 9830012345"_s,
                        }));
    }

    // With no rooms assigned the rooms line ends after the types, without the dot and range. With
    // no contact the thanks line has no trailing space.
    void theConfirmationWithoutRoomsOrContact()
    {
        FakeClock clock(now);
        const QStringList lines = BookingWordsX::whatsappText(bengali, bookingOf({}), u"Sea View"_s, {}).split(u'\n');
        // The count is checked first because a failed QCOMPARE leaves the test, which keeps the
        // indexes 5 and 7 below within the list.
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines[5], u"রুম: Deluxe × ২, Family এসি ছাড়া × ১"_s);
        QCOMPARE(lines[7], u"ধন্যবাদ!"_s);
    }

    // Only the ten-digit number is split five and five; eleven digits pass unchanged and an empty
    // number shows a dash. The last check says the spaced form is for display: isMobile refuses
    // it, so it must not be stored or sent on as a number.
    void showingMobiles()
    {
        QCOMPARE(showMobile(u"9876543210"_s), u"98765 43210"_s);
        QCOMPARE(showMobile(QString()), u"—"_s);
        QCOMPARE(showMobile(u"09876543210"_s), u"09876543210"_s);
        QVERIFY(!isMobile(showMobile(u"9876543210"_s)));
    }
};

// The .moc include has to follow, since a Q_OBJECT class declared in a source file needs its
// generated code compiled into that same file.
TOLLORA_TEST_MAIN(BookingWordsTest)
#include "tst_booking_words.moc"
