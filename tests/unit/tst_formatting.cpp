/*
 * Checks the English and Bengali wording of money, numbers, dates, times, errors and labels, and
 * the widths at which the screen size changes. Expected values are either written out in tables or
 * made by calling ICU directly through the helpers at the top, which gives a result independent of
 * the app's formatters. Each _data() function fills the rows that Qt Test feeds to the test of the
 * same name, one run per row. Tests whose wording depends on the current time set a FakeClock
 * before they call the formatter.
 */
#include "core/format/booking_words.h"
#include "core/format/date_format.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/format/number_format.h"
#include "core/format/relative_time.h"
#include "core/layout/screen_size.h"
#include "core/net/api_exception.h"
#include "core/net/json_fields.h"
#include "fake_clock.h"
#include "test_main.h"
#include "test_languages.h"

#include <unicode/datefmt.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>

#include <QRandomGenerator>

#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {


QString fromIcu(const icu::UnicodeString &text)
{
    // Both types hold UTF-16 units, so the buffer can be reinterpreted. The length is passed
    // because ICU does not promise a terminating null in getBuffer().
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

// ICU's own formatting, rounding half up to at most three decimals, as ours does.
QString icuNumber(const char *locale, double value)
{
    // ICU functions do nothing when handed a status that already holds an error, so it has to
    // start at zero.
    UErrorCode status = U_ZERO_ERROR;
    // maxFraction(3) drops trailing zeros, so 1234.5 stays at one decimal. The rounding mode is
    // set because ICU rounds half to even by default, which would turn 0.0005 into 0.
    const auto formatter = icu::number::NumberFormatter::withLocale(icu::Locale(locale))
                               .precision(icu::number::Precision::maxFraction(3))
                               .roundingMode(UNUM_ROUND_HALFUP);
    return fromIcu(formatter.formatDouble(value, status).toString(status));
}

// ICU's own date formatting in its default zone (the test's TZ), with plain spaces.
QString icuDate(Language language, const QDateTime &moment, const char *skeleton)
{
    UErrorCode status = U_ZERO_ERROR;
    // A skeleton only names the wanted fields; ICU picks their order and punctuation for the
    // locale. The caller owns the returned format, hence the unique_ptr.
    std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createInstanceForSkeleton(
        icu::UnicodeString(skeleton), icu::Locale(language == Language::Bn ? "bn" : "en"), status));
    icu::UnicodeString out;
    // UDate is a count of milliseconds since the epoch, the same unit Qt returns, so no scaling is
    // needed.
    format->format(UDate(moment.toMSecsSinceEpoch()), out);
    // ICU may put a narrow no-break space (U+202F) or a no-break space (U+00A0) between the time
    // and AM or PM. Both become plain spaces so that text such as "9:00 AM" compares equal.
    return fromIcu(out).replace(QChar(0x202F), u' ').replace(QChar(0x00A0), u' ');
}

// ICU's own words for a pattern, made afresh each time, in its default zone.
QString icuPattern(Language language, const QDateTime &moment, const QString &pattern)
{
    UErrorCode status = U_ZERO_ERROR;
    // Unlike a skeleton, a pattern fixes the order and punctuation itself; the locale supplies
    // only names and digits.
    const icu::SimpleDateFormat format(icu::UnicodeString(reinterpret_cast<const UChar *>(pattern.utf16()), int32_t(pattern.size())),
        icu::Locale(language == Language::Bn ? "bn" : "en"), status);
    icu::UnicodeString out;
    format.format(UDate(moment.toMSecsSinceEpoch()), out);
    return fromIcu(out).replace(QChar(0x202F), u' ').replace(QChar(0x00A0), u' ');
}

// Builds the moment in local time, so ICU's default zone has to be the same zone for the
// comparisons to hold.
QDateTime at(int year, int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// Now, in every test of times: Tuesday 15 December 2026, 10:00.
const QDateTime now = at(2026, 12, 15, 10);

} // namespace

class FormattingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Indian grouping takes the last three digits and then pairs, so 1234567 becomes 12,34,567.
    // Money uses it in both languages.
    void moneyIsRupeesInIndianGrouping_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("bn");
        QTest::newRow("zero") << 0.0 << u"₹0"_s << u"₹০"_s;
        // The minus goes between the rupee sign and the digits, not in front of the sign.
        QTest::newRow("negative") << -250.0 << u"₹-250"_s << u"₹-২৫০"_s;
        QTest::newRow("lakh") << 100000.0 << u"₹1,00,000"_s << u"₹১,০০,০০০"_s;
        QTest::newRow("three decimals kept") << 99.999 << u"₹99.999"_s << u"₹৯৯.৯৯৯"_s;
        // 99.9999 rounds to 100.000 at three decimals; the carry runs into the whole part and the
        // zeros are then dropped.
        QTest::newRow("four decimals rounded") << 99.9999 << u"₹100"_s << u"₹১০০"_s;
        QTest::newRow("trailing zero dropped") << 1234.5 << u"₹1,234.5"_s << u"₹১,২৩৪.৫"_s;
        QTest::newRow("ten lakh") << 1234567.0 << u"₹12,34,567"_s << u"₹১২,৩৪,৫৬৭"_s;
        QTest::newRow("crore") << 123456789.0 << u"₹12,34,56,789"_s << u"₹১২,৩৪,৫৬,৭৮৯"_s;
        // The five sits just after the third decimal, so half up gives 0.001 where half to even
        // would give 0.
        QTest::newRow("half up on the written digits") << 0.0005 << u"₹0.001"_s << u"₹০.০০১"_s;
        // A sign on nothing reads as a debt: a tiny negative rounds to plain zero.
        QTest::newRow("negative rounding to zero") << -0.0001 << u"₹0"_s << u"₹০"_s;
    }
    void moneyIsRupeesInIndianGrouping()
    {
        QFETCH(double, amount);
        QFETCH(QString, en);
        QFETCH(QString, bn);
        QCOMPARE(L10nX::money(english, amount), en);
        QCOMPARE(L10nX::money(bengali, amount), bn);
    }

    void numbersMatchIcu_data()
    {
        QTest::addColumn<double>("value");
        // Hand-picked values around the rounding and grouping limits: 999.9995, for one, has to
        // carry over into 1,000 and so gains a separator.
        for (double value : {0.0, -250.0, 100000.0, 99.999, 99.9999, 1234.5, 1234567.0, 0.5, -1234.5678, 999.9995,
                             12.0005, 9876543210.25})
            QTest::newRow(qPrintable(QString::number(value, 'g', 12))) << value;
        // Counts, money and measures of every size, whole and with up to four decimals.
        QRandomGenerator random(20261218);
        // The generator's fixed seed gives the same 300 rows on each run, so a failing row can be
        // reproduced.
        for (int drawn = 0; drawn < 300; ++drawn) {
            // bounded(13) gives 0 to 12, so the upper limit of a draw lies between 1 and 10^12 and
            // small values are as well covered as large ones.
            const double magnitude = std::pow(10.0, random.bounded(13));
            const double scale = std::pow(10.0, random.bounded(5));
            // The scale sets how many decimals survive: 12.34567 with scale 100 becomes 1234.567,
            // rounds to 1235 and ends as 12.35. Every third value, beginning with the first, is
            // turned negative.
            const double value = std::round(random.bounded(magnitude) * scale) / scale * (drawn % 3 ? 1 : -1);
            QTest::newRow(qPrintable(u"drawn "_s + QString::number(value, 'g', 12))) << value;
        }
    }
    void numbersMatchIcu()
    {
        QFETCH(double, value);
        QCOMPARE(formatNumber(value, NumberPattern::En), icuNumber("en", value));
        QCOMPARE(formatNumber(value, NumberPattern::EnIn), icuNumber("en_IN", value));
        QCOMPARE(formatNumber(value, NumberPattern::Bn), icuNumber("bn", value));
        // Bengali money is the Bengali number with the rupee sign in front, so a minus stays
        // inside ICU's part of the text.
        QCOMPARE(L10nX::money(bengali, value), u"₹"_s + icuNumber("bn", value));
    }

    // English groups plain numbers by thousands but money by lakhs: 1234567 is 1,234,567 here and
    // ₹12,34,567 as money. Bengali uses lakh grouping for both.
    void plainNumbersGroupByThousandsInEnglish()
    {
        QCOMPARE(L10nX::n(english, 1234567), u"1,234,567"_s);
        QCOMPARE(L10nX::n(bengali, 1234567), u"১২,৩৪,৫৬৭"_s);
        QCOMPARE(L10nX::n(english, -1234.5678), u"-1,234.568"_s);
        QCOMPARE(L10nX::n(english, 999.9996), u"1,000"_s);
    }

    // In English only the count 1 takes the singular, so zero reads "rooms". Bengali keeps one
    // noun and attaches its suffix to the number.
    void roomCounts_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("bn");
        QTest::newRow("0") << 0 << u"0 rooms"_s << u"০টি রুম"_s;
        QTest::newRow("1") << 1 << u"1 room"_s << u"১টি রুম"_s;
        QTest::newRow("12") << 12 << u"12 rooms"_s << u"১২টি রুম"_s;
        QTest::newRow("1250") << 1250 << u"1,250 rooms"_s << u"১,২৫০টি রুম"_s;
    }
    void roomCounts()
    {
        QFETCH(int, count);
        QFETCH(QString, en);
        QFETCH(QString, bn);
        QCOMPARE(L10nX::rooms(english, count), en);
        QCOMPARE(L10nX::rooms(bengali, count), bn);
    }

    void clockTimes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QTime>("time"); // what ICU is asked to show
        // Missing minutes count as zero.
        QTest::newRow("hour alone") << u"9"_s << u"9:00 AM"_s << QTime(9, 0);
        // Text without a readable hour is shown as midnight and not as an error or a blank.
        QTest::newRow("empty") << QString() << u"12:00 AM"_s << QTime(0, 0);
        QTest::newRow("letters") << u"ab"_s << u"12:00 AM"_s << QTime(0, 0);
        QTest::newRow("evening") << u"18:05"_s << u"6:05 PM"_s << QTime(18, 5);
        // The hour wraps at 24, so 24:30 is shown as half past midnight.
        QTest::newRow("rolls over") << u"24:30"_s << u"12:30 AM"_s << QTime(0, 30);
    }
    void clockTimes()
    {
        QFETCH(QString, text);
        QFETCH(QString, en);
        QFETCH(QTime, time);
        QCOMPARE(L10nX::clock(english, text), en);
        // The date is only a carrier for the time, since the skeleton "jm" shows the hour and
        // minute alone.
        const QDateTime moment(QDate(2000, 1, 1), time);
        // English is checked both by hand and against ICU, which also ties the time column to the
        // written text before Bengali relies on it.
        QCOMPARE(L10nX::clock(english, text), icuDate(Language::En, moment, "jm"));
        QCOMPARE(L10nX::clock(bengali, text), icuDate(Language::Bn, moment, "jm"));
    }

    // Only the digits change in Bengali; PM stays in Latin letters.
    void bengaliClockHasBengaliDigits() { QCOMPARE(L10nX::clock(bengali, u"18:05"_s), u"৬:০৫ PM"_s); }

    // A year takes no grouping separator, so it cannot go through the plain number format, which
    // would give 2,026.
    void years()
    {
        QCOMPARE(L10nX::year(english, 2026), u"2026"_s);
        QCOMPARE(L10nX::year(bengali, 2026), u"২০২৬"_s);
    }

    // The rows step through the ranges of relativeTime(): just now, minutes, hours, the time of
    // day, yesterday, and a full date.
    void relativeTimes_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("bn"); // empty: the Bengali form is checked against ICU below
        QTest::newRow("59 s") << now << now.addSecs(-59) << u"Just now"_s << u"এইমাত্র"_s;
        // A time ahead of the clock, here by five minutes, reads as just now and never as a
        // negative age.
        QTest::newRow("future") << now << now.addSecs(300) << u"Just now"_s << u"এইমাত্র"_s;
        // Part units are cut off, not rounded: 90 seconds is one and a half minutes and shows as
        // 1.
        QTest::newRow("90 s") << now << now.addSecs(-90) << u"1 min ago"_s << u"১ মিনিট আগে"_s;
        QTest::newRow("59 min") << now << now.addSecs(-59 * 60) << u"59 min ago"_s << u"৫৯ মিনিট আগে"_s;
        QTest::newRow("1 h") << now << now.addSecs(-3600) << u"1 hour ago"_s << u"১ ঘণ্টা আগে"_s;
        QTest::newRow("2 h") << now << now.addSecs(-7200) << u"2 hours ago"_s << u"২ ঘণ্টা আগে"_s;
        // Thirteen hours back but still on the same date: the age gives way to the time of day,
        // with no day word.
        QTest::newRow("13 h same day") << at(2026, 12, 15, 23, 30) << at(2026, 12, 15, 10, 30) << u"10:30 AM"_s
                                       << u"১০:৩০ AM"_s;
        // 10:00 less 13 hours is 21:00 on the day before.
        QTest::newRow("13 h, yesterday") << now << now.addSecs(-13 * 3600) << u"Yesterday 9:00 PM"_s
                                         << u"গতকাল ৯:০০ PM"_s;
        // The calendar date outranks the age. Two hours within one day reads "2 hours ago", but
        // here midnight lies between, so it is yesterday.
        QTest::newRow("2 h, just after midnight") << at(2026, 12, 16, 0, 30) << at(2026, 12, 15, 22, 30)
                                                  << u"Yesterday 10:30 PM"_s << u"গতকাল ১০:৩০ PM"_s;
        QTest::newRow("days ago") << now << at(2026, 12, 12, 10) << u"Dec 12, 10:00 AM"_s << QString();
    }
    void relativeTimes()
    {
        // Shadows the file-level now, because some rows move the clock to late evening or just
        // past midnight.
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, time);
        QFETCH(QString, en);
        QFETCH(QString, bn);
        // relativeTime() is not passed the current moment, so the clock must be set before the
        // call for the row's now to count.
        FakeClock clock(now);
        QCOMPARE(relativeTime(english, time), en);
        // Day and time are asked of ICU separately and joined here, so the comma between them is
        // fixed by this test and not by ICU's locale data.
        const QString bnExpected = bn.isEmpty() ? icuDate(Language::Bn, time, "MMMd") + u", "_s +
                                                      icuDate(Language::Bn, time, "jm")
                                                : bn;
        QCOMPARE(relativeTime(bengali, time), bnExpected);
    }

    void dayLabels_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("bn");
        QTest::newRow("today") << now << at(2026, 12, 15, 0, 5) << u"Today"_s << u"আজ"_s;
        QTest::newRow("yesterday") << now << at(2026, 12, 14, 23) << u"Yesterday"_s << u"গতকাল"_s;
        // Only twenty minutes apart, yet on different dates: the label follows the calendar and
        // not the hours passed.
        QTest::newRow("just after midnight") << at(2026, 12, 16, 0, 10) << at(2026, 12, 15, 23, 50) << u"Yesterday"_s
                                             << u"গতকাল"_s;
        QTest::newRow("earlier") << now << at(2026, 12, 13, 9) << u"Sunday, December 13"_s << QString();
    }
    void dayLabels()
    {
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, time);
        QFETCH(QString, en);
        QFETCH(QString, bn);
        FakeClock clock(now);
        QCOMPARE(dayLabel(english, time), en);
        // An empty Bengali cell means that ICU's weekday, month and day are expected. For the same
        // rows the written English is compared with ICU as well.
        QCOMPARE(dayLabel(bengali, time), bn.isEmpty() ? icuDate(Language::Bn, time, "MMMMEEEEd") : bn);
        if (bn.isEmpty())
            QCOMPARE(dayLabel(english, time), icuDate(Language::En, time, "MMMMEEEEd"));
    }

    void skeletonsMatchIcu()
    {
        // An evening hour, a one-digit day and a minute below ten make differences in the 12-hour
        // form and in zero padding visible.
        const QDateTime moment = at(2026, 3, 5, 21, 7);
        for (const char *skeleton : {"jm", "y", "MMMd", "MMMMEEEEd"}) {
            for (Language language : {Language::En, Language::Bn})
                QCOMPARE(formatDateSkeleton(language, moment, QString::fromLatin1(skeleton)),
                         icuDate(language, moment, skeleton));
        }
    }

    // Words are kept per moment that reads alike; moments that differ only where the pattern
    // shows nothing share them, and no others do.
    void keptWordsFollowWhatThePatternShows_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::newRow("day") << u"dd-MMM-yy"_s;
        QTest::newRow("time of day") << u"h:mm a"_s;
        QTest::newRow("day and time") << u"d MMM, HH:mm"_s;
        QTest::newRow("seconds") << u"HH:mm:ss"_s;
        QTest::newRow("millis") << u"ss.SSS"_s;
        QTest::newRow("quoted letters") << u"'at' HH 'h'"_s;
        QTest::newRow("weekday") << u"EEEE"_s;
    }

    void keptWordsFollowWhatThePatternShows()
    {
        QFETCH(QString, pattern);
        // Seconds and milliseconds are set too, so that patterns showing them have something other
        // than zero to print.
        const QDateTime first = QDateTime(QDate(2026, 3, 5), QTime(21, 7, 10, 250));
        // The steps are a millisecond, a second, a minute, an hour and a day. Adding 50 s gives
        // 21:08:00 and 60 s gives 21:08:10: alike under "h:mm a", different under "HH:mm:ss". The
        // last moment has a negative epoch count in zones at or ahead of UTC, where a division
        // that rounds toward zero would land on the wrong second.
        const QList<QDateTime> moments { first, first.addMSecs(1), first.addSecs(1), first.addSecs(50), first.addSecs(60),
            first.addSecs(3600), first.addDays(1), first.addDays(1).addSecs(1), first.addDays(-400), QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59, 999)) };
        // The second pass asks for the same words once more, so results that were kept from the
        // first are compared with ICU too. The languages alternate, so words shared between them
        // by mistake would also fail.
        for (int pass = 0; pass < 2; ++pass) {
            for (const QDateTime &moment : moments) {
                for (Language language : { Language::En, Language::Bn })
                    QCOMPARE(formatDatePattern(language, moment, pattern), icuPattern(language, moment, pattern));
            }
        }
    }

    void dayDates_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("bnPattern");
        // The year is left out when it is the clock's own. The next row shows it although that day
        // is only 18 days away. English shortens the month, while the Bengali pattern spells it
        // out.
        QTest::newRow("this year") << at(2026, 12, 18, 14) << u"Fri, 18 Dec"_s << u"EEE, d MMMM"_s;
        QTest::newRow("next year") << at(2027, 1, 2, 9) << u"Sat, 2 Jan 2027"_s << u"EEE, d MMMM y"_s;
    }
    void dayDates()
    {
        QFETCH(QDateTime, time);
        QFETCH(QString, en);
        QFETCH(QString, bnPattern);
        FakeClock clock(now);
        QCOMPARE(BookingWordsX::dayDate(english, time), en);
        // The Bengali text comes from formatDatePattern(), which
        // keptWordsFollowWhatThePatternShows() compares with ICU; this line therefore tests the
        // choice of pattern.
        QCOMPARE(BookingWordsX::dayDate(bengali, time), formatDatePattern(Language::Bn, time, bnPattern));
    }

    // dayDates() gets its Bengali text from the app's own formatter, so this test pins the digits
    // and the month name as literal text.
    void bengaliDayDateHasBengaliNames()
    {
        FakeClock clock(now);
        const QString text = BookingWordsX::dayDate(bengali, at(2026, 12, 18, 14));
        QVERIFY2(text.contains(u"১৮"_s) && text.contains(u"ডিসেম্বর"_s), qPrintable(text));
    }

    void sinceTimes_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("bn");
        // Later today than the clock's 10:00, and still shown as a bare time: sinceTime() accepts
        // moments on both sides of now.
        QTest::newRow("today") << at(2026, 12, 15, 15, 30) << u"3:30 PM"_s << u"৩:৩০ PM"_s;
        QTest::newRow("tomorrow") << at(2026, 12, 16, 9, 5) << u"Tomorrow 9:05 AM"_s << u"আগামীকাল ৯:০৫ AM"_s;
        QTest::newRow("yesterday") << at(2026, 12, 14, 23) << u"Yesterday 11:00 PM"_s << u"গতকাল ১১:০০ PM"_s;
        // Beyond the neighbouring days there is no day word, and the date form of dayDate() is
        // used with the time after it.
        QTest::newRow("next week") << at(2026, 12, 22, 11) << u"Tue, 22 Dec, 11:00 AM"_s << QString();
    }
    void sinceTimes()
    {
        QFETCH(QDateTime, time);
        QFETCH(QString, en);
        QFETCH(QString, bn);
        FakeClock clock(now);
        QCOMPARE(BookingWordsX::sinceTime(english, time), en);
        // For an empty cell the expected text is put together from dayDate(), tested above, and
        // ICU's time.
        const QString bnExpected =
            bn.isEmpty() ? BookingWordsX::dayDate(bengali, time) + u", "_s + icuDate(Language::Bn, time, "jm") : bn;
        QCOMPARE(BookingWordsX::sinceTime(bengali, time), bnExpected);
    }

    void errorTexts_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("bn");
        const QString generic = u"Something went wrong. Please try again."_s;
        const QString genericBn = u"কিছু একটা গোলমাল হয়েছে। আবার চেষ্টা করুন।"_s;
        // The word "error" and an empty message both carry nothing to show, so they give the
        // generic sentence. "network" is also replaced, while other wording passes through
        // unchanged, even for a Bengali reader.
        QTest::newRow("error") << u"error"_s << generic << genericBn;
        QTest::newRow("empty") << QString() << generic << genericBn;
        QTest::newRow("network") << u"network"_s << u"Cannot reach Tollora. Check the internet and try again."_s
                                 << u"Tollora-এ পৌঁছানো যাচ্ছে না। ইন্টারনেট দেখে আবার চেষ্টা করুন।"_s;
        QTest::newRow("service wording") << u"Room 204 is taken for these nights"_s
                                         << u"Room 204 is taken for these nights"_s
                                         << u"Room 204 is taken for these nights"_s;
    }
    void errorTexts()
    {
        QFETCH(QString, message);
        QFETCH(QString, en);
        QFETCH(QString, bn);
        QCOMPARE(errorText(english, message), en);
        QCOMPARE(errorText(bengali, message), bn);
        // A message has to read the same whether it is passed as plain text or carried by an
        // ApiException.
        QCOMPARE(errorText(english, ApiException(message, 409, std::nullopt, {})), en);
        QCOMPARE(errorText(bengali, ApiException(message, 409, std::nullopt, {})), bn);
    }

    // A reader's complaint about an answer, or any failure that is not the service's, is worded
    // generically in the user's language; its own text never shows.
    void failuresOtherThanTheServicesAreWordedGenerically()
    {
        const QString generic = u"Something went wrong. Please try again."_s;
        const QString genericBn = u"কিছু একটা গোলমাল হয়েছে। আবার চেষ্টা করুন।"_s;
        try {
            // The field is present but holds the number 7, so requiredText() has to throw instead
            // of converting it.
            json_fields::requiredText(QJsonObject{{u"id"_s, 7}}, u"id"_s);
            QFAIL("a number read as a text");
        } catch (const std::invalid_argument &unreadable) {
            QCOMPARE(errorText(english, unreadable), generic);
            QCOMPARE(errorText(bengali, unreadable), genericBn);
        }
        // The exception's own English text must not come through here, whereas the wording carried
        // by an ApiException does.
        QCOMPARE(errorText(bengali, std::runtime_error("the hotel last used could not be remembered")), genericBn);
    }

    void roleLabels_data()
    {
        QTest::addColumn<QString>("name");
        // The kind may be absent. Then the name itself is looked up, and a name that is not known
        // is shown as it stands.
        QTest::addColumn<std::optional<QString>>("kind");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("bn");
        using K = std::optional<QString>;
        QTest::newRow("built-in by name") << u"Front desk"_s << K() << u"Front desk"_s << u"ফ্রন্ট ডেস্ক"_s;
        QTest::newRow("kind wins over name") << u"Boss"_s << K(u"Owner"_s) << u"Owner"_s << u"মালিক"_s;
        QTest::newRow("platform admin") << u"Superadmin"_s << K() << u"Tollora admin"_s << u"Tollora অ্যাডমিন"_s;
        QTest::newRow("accountant") << u"x"_s << K(u"Accountant"_s) << u"Accountant"_s << u"হিসাবরক্ষক"_s;
        // The kind "Custom" has no label of its own, so the hotel's name for the role is shown
        // untranslated in both languages.
        QTest::newRow("hotel's own role") << u"Night auditor"_s << K(u"Custom"_s) << u"Night auditor"_s
                                          << u"Night auditor"_s;
        QTest::newRow("unknown name, no kind") << u"Cook"_s << K() << u"Cook"_s << u"Cook"_s;
    }
    void roleLabels()
    {
        QFETCH(QString, name);
        QFETCH(std::optional<QString>, kind);
        QFETCH(QString, en);
        QFETCH(QString, bn);
        QCOMPARE(roleLabel(english, name, kind), en);
        QCOMPARE(roleLabel(bengali, name, kind), bn);
    }

    void paymentAndPlatformLabels()
    {
        QCOMPARE(paymentLabel(english, u"bank"_s), u"Bank transfer"_s);
        QCOMPARE(paymentLabel(bengali, u"cash"_s), u"নগদ"_s);
        QCOMPARE(paymentLabel(bengali, u"upi"_s), u"UPI"_s);
        QCOMPARE(paymentLabel(bengali, u"card"_s), u"কার্ড"_s);
        // An unknown payment key comes back unchanged.
        QCOMPARE(paymentLabel(bengali, u"cheque"_s), u"cheque"_s);
        QCOMPARE(platformLabel(english, u"windows"_s), u"PC"_s);
        QCOMPARE(platformLabel(bengali, u"phone"_s), u"ফোন, QR কোড দিয়ে"_s);
        QCOMPARE(platformLabel(english, u"server"_s), u"Tollora, by itself"_s);
        // Unlike payments, an empty or unknown platform does not show its key but falls back to
        // the general word for a device.
        QCOMPARE(platformLabel(english, QString()), u"Device"_s);
        QCOMPARE(platformLabel(bengali, u"ios"_s), u"ডিভাইস"_s);
    }

    void everyPermissionKeyHasItsLabel()
    {
        const QStringList keys{
            u"booking.create"_s,        u"booking.edit"_s,        u"booking.rate_change"_s, u"booking.cancel"_s,
            u"frontdesk.check_in_out"_s, u"frontdesk.room_change"_s, u"rooms.clean"_s,        u"guest.id_view"_s,
            u"money.collect"_s,         u"money.discount"_s,      u"money.delete_payment"_s, u"money.refund"_s,
            u"bill.make"_s,             u"bill.cancel"_s,         u"bill.edit"_s,           u"setup.rooms_rates"_s,
            u"reports.view"_s,          u"register.export"_s,     u"team.manage"_s,         u"activity.view"_s,
            u"accounts.view"_s,         u"accounts.expense"_s,    u"accounts.entry"_s,      u"accounts.change"_s,
            u"accounts.setup"_s,
        };
        // Sets drop duplicates, so their sizes show whether two keys share a label. The trailing
        // underscores keep the names apart from the language values english and bengali.
        QSet<QString> english_, bengali_;
        for (const QString &key : keys) {
            english_ << permLabel(english, key);
            bengali_ << permLabel(bengali, key);
            // permLabel() returns an unknown key unchanged, so a label equal to its key means that
            // the key has no entry.
            QVERIFY(permLabel(english, key) != key);
        }
        // The list above has 25 keys. A key added there needs both counts raised, and a label used
        // twice would leave a set one short.
        QCOMPARE(english_.size(), 25);
        QCOMPARE(bengali_.size(), 25);
        QCOMPARE(permLabel(english, u"guest.id_view"_s), u"Open guests’ ID photos"_s);
        QCOMPARE(permLabel(bengali, u"accounts.setup"_s), u"শুরুর ব্যালেন্স আর হিসাবের সেটিংস"_s);
        QCOMPARE(permLabel(bengali, u"booking.create"_s), u"বুকিং নেওয়া"_s);
        QCOMPARE(permLabel(english, u"team.fire"_s), u"team.fire"_s);
        QCOMPARE(permLabel(bengali, u"team.fire"_s), u"team.fire"_s);
    }

    void screenSizes_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<ScreenSize>("size");
        QTest::addColumn<qreal>("readable11");
        QTest::addColumn<qreal>("tap30");
        // The limits belong to the larger size: 600 is already a tablet and 1024 a desktop, while
        // 599.9 and 1023.9 fall just below. Only the phone raises small sizes, text from 11 to
        // 12.5 and tap height from 30 to 44.
        QTest::newRow("599.9") << 599.9 << ScreenSize::Phone << 12.5 << 44.0;
        QTest::newRow("600") << 600.0 << ScreenSize::Tablet << 11.0 << 30.0;
        QTest::newRow("1023.9") << 1023.9 << ScreenSize::Tablet << 11.0 << 30.0;
        QTest::newRow("1024") << 1024.0 << ScreenSize::Desktop << 11.0 << 30.0;
    }
    void screenSizes()
    {
        QFETCH(qreal, width);
        QFETCH(ScreenSize, size);
        QFETCH(qreal, readable11);
        QFETCH(qreal, tap30);
        // Only the width is given and the other members keep their defaults, so the outcome rests
        // on the width alone.
        const Ctx ctx{.width = width};
        QCOMPARE(ScreenSizeX::screen(ctx), size);
        QCOMPARE(ScreenSizeX::isPhone(ctx), size == ScreenSize::Phone);
        QCOMPARE(ScreenSizeX::isDesktop(ctx), size == ScreenSize::Desktop);
        QCOMPARE(ScreenSizeX::readable(ctx, 11), readable11);
        // The phone values are minimums and not replacements: 14 is above 12.5, and 48 below is
        // above 44, so both stay as they are at every width.
        QCOMPARE(ScreenSizeX::readable(ctx, 14), 14.0);
        QCOMPARE(ScreenSizeX::tapHeight(ctx, 30), tap30);
        QCOMPARE(ScreenSizeX::tapHeight(ctx, 48), 48.0);
    }

    void textsArePickedByLanguage()
    {
        // The English text comes first and the Bengali second. Both are strings, so swapping them
        // would still compile.
        QCOMPARE(tr2(english, u"Save"_s, u"সেভ"_s), u"Save"_s);
        QCOMPARE(tr2(bengali, u"Save"_s, u"সেভ"_s), u"সেভ"_s);
        QVERIFY(!L10nX::isBn(english));
        QVERIFY(L10nX::isBn(bengali));
    }
};

TOLLORA_TEST_MAIN(FormattingTest)
#include "tst_formatting.moc"
