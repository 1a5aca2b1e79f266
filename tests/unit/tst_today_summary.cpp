/*
 * Checks the daily summary from its JSON answer to the message and to the number it is sent to.
 * summaryWith() changes the sample answer and parses it, and summaryText() writes it in the
 * language of the Ctx. The later tests follow the choice of a recipient: summaryTo() turns a key
 * into a name and a number, and sendRefusal() says why that number cannot be used, if it cannot.
 */
#include "core/theme/ctx.h"
#include "features/reports/reports_api/rep_summary.h"
#include "features/reports/today_summary/summary_recipient.h"
#include "features/reports/today_summary/summary_text.h"
#include "report_json.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// A Ctx left at its defaults writes English.
const Ctx enSummaryDesk {};
const Ctx bnSummaryDesk { .language = Language::Bn };

// The sample with some of its figures changed.
RepSummary summaryWith(const QJsonObject &changes = {})
{
    // The changes go in before parsing, so each changed figure passes through fromJson() like a
    // real answer.
    QJsonObject json = repSummaryJson();
    for (auto it = changes.begin(); it != changes.end(); ++it)
        json.insert(it.key(), it.value());
    return RepSummary::fromJson(json);
}

// Lines count from 1, as one reads the message. A number beyond the eight lines would be out of
// range for at().
QString lineOf(const Ctx &ctx, const RepSummary &summary, int line)
{
    return summaryText(ctx, summary, u"Sea View Lodge"_s).split(u'\n').at(line - 1);
}

} // namespace

class TodaySummaryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theMessageHasItsEightLines()
    {
        // The figures hang together: 7 of 9 is 77.8, rounded to 78 percent, and 12,000 less 500 is
        // the 11,500 taken. A negative amount has a true minus sign before the rupee sign, not a
        // hyphen.
        QCOMPARE(summaryText(enSummaryDesk, summaryWith(), u"Sea View Lodge"_s),
            u"*Sea View Lodge* · Tue 15 Dec, 6:30 PM\n"
            "Rooms tonight: 7 of 9 (78%)\n"
            "Arrived 3 · Left 2 · To clean 1\n"
            "Money taken ₹11,500 (Cash ₹12,000 · UPI −₹500)\n"
            "Bills made ₹15,001 · Due on bills ₹3,500\n"
            "Expenses ₹850\n"
            "Tomorrow: 5 of 9 booked\n"
            "_Tollora_"_s);
    }

    void inBengaliEveryDigitIsBengaliAndTheFreeRoomsComeFirst()
    {
        const QStringList lines = summaryText(bnSummaryDesk, summaryWith(), u"সাগরিকা"_s).split(u'\n');
        QCOMPARE(lines.size(), 8);
        QVERIFY2(lines[0].startsWith(u"*সাগরিকা* · "_s), qPrintable(lines[0]));
        // Only the day and the time are checked, so the wording of the rest of the date is left
        // open.
        QVERIFY2(lines[0].contains(u"১৫"_s) && lines[0].contains(u"৬:৩০"_s), qPrintable(lines[0]));
        // Looks through all eight lines for an ASCII digit, which would show a figure that missed
        // the conversion.
        for (const QString &line : lines) {
            for (const QChar ch : line)
                QVERIFY2(ch < u'0' || ch > u'9', qPrintable(line));
        }
        // The total stands before the count here, the other way round than in English: of 9 rooms,
        // 7.
        QCOMPARE(lines[1], u"আজ রাতে রুম: ৯টির ৭টি (৭৮%)"_s);
        QCOMPARE(lines[2], u"এলেন ৩ · গেলেন ২ · পরিষ্কার বাকি ১"_s);
        QCOMPARE(lines[3], u"টাকা এল ₹১১,৫০০ (নগদ ₹১২,০০০ · UPI −₹৫০০)"_s);
        QCOMPARE(lines[4], u"বিল ₹১৫,০০১ · বিলে বাকি ₹৩,৫০০"_s);
        QCOMPARE(lines[5], u"খরচ ₹৮৫০"_s);
        QCOMPARE(lines[6], u"কাল: ৯টির ৫টি বুক"_s);
        QCOMPARE(lines[7], u"_Tollora_"_s);
    }

    void theLinesFollowTheFigures_data()
    {
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("said");
        // Without modes the brackets go too, not only what is in them.
        QTest::newRow("no modes") << QJsonObject { { u"byMode"_s, QJsonArray {} } } << 4 << u"Money taken ₹11,500"_s;
        // With no rooms to sell there is nothing to divide by, so a dash takes the place of the
        // percentage.
        QTest::newRow("nothing to sell") << QJsonObject { { u"sold"_s, 0 }, { u"avail"_s, 0 } } << 2 << u"Rooms tonight: 0 of 0 (—)"_s;
        // A null is a figure not known and gives a dash; the zero in the next row is a known
        // figure and is printed as money.
        QTest::newRow("no expenses figure") << QJsonObject { { u"expenses"_s, QJsonValue() } } << 6 << u"Expenses —"_s;
        QTest::newRow("no expenses today") << QJsonObject { { u"expenses"_s, 0 } } << 6 << u"Expenses ₹0"_s;
    }
    void theLinesFollowTheFigures()
    {
        QFETCH(QJsonObject, changes);
        QFETCH(int, line);
        QFETCH(QString, said);
        QCOMPARE(lineOf(enSummaryDesk, summaryWith(changes), line), said);
    }

    void anAnswerWithoutExpensesHasNoFigure()
    {
        // A missing key has to read the same as the null tested above.
        QJsonObject json = repSummaryJson();
        json.remove(u"expenses"_s);
        QCOMPARE(lineOf(enSummaryDesk, RepSummary::fromJson(json), 6), u"Expenses —"_s);
    }

    void theAnswerNeedsItsMomentAndTheUser_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        // Undefined stands for a key to be taken out; any other value replaces the one in the
        // sample.
        QTest::newRow("no moment") << u"at"_s << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("a moment that is none") << u"at"_s << QJsonValue(u"today"_s);
        QTest::newRow("no user") << u"me"_s << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("a user that is no object") << u"me"_s << QJsonValue(u"Ananya"_s);
        QTest::newRow("members that are no list") << u"members"_s << QJsonValue(3);
    }
    void theAnswerNeedsItsMomentAndTheUser()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QJsonObject json = repSummaryJson();
        if (value.isUndefined())
            json.remove(key);
        else
            json.insert(key, value);
        // A wrong type is refused just as a missing value is, so no half-filled summary comes out
        // of fromJson().
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, RepSummary::fromJson(json));
    }

    void aNumberInputKeepsDigitsAndSpacesOnly()
    {
        QCOMPARE(numberInputText(u"98a30-01 2345"_s), u"983001 2345"_s);
        QCOMPARE(numberInputText(u"৯৮৩০০ ১২৩৪৫"_s), u"৯৮৩০০ ১২৩৪৫"_s);
        // The plus sign goes, and so does a digit that is neither ASCII nor Bengali. The space
        // stays, even at the end.
        QCOMPARE(numberInputText(u"+91 ٣"_s), u"91 "_s);
        // The field keeps the digits as typed; only this step makes them ASCII and drops the
        // spaces.
        QCOMPARE(summaryDigits(u"৯৮৩০০ ১২৩৪৫"_s), u"9830012345"_s);
        QCOMPARE(summaryDigits(u"12345&x=yz"_s), u"12345"_s);
    }

    void everyMemberCanBeChosenAndFound()
    {
        const RepSummary summary = summaryWith();
        QCOMPARE(memberKey(summary.members[0], 0), u"u2"_s);
        // This key is made from the index passed in, so the members must keep their order between
        // making a key and looking it up.
        QCOMPARE(memberKey(summary.members[1], 1), u"member-1"_s);
        QCOMPARE(summaryTo(summary, u"u2"_s, {}).number, u"9830012345"_s);
        QCOMPARE(summaryTo(summary, u"member-1"_s, {}).name, u"Bapi"_s);
        QCOMPARE(summaryTo(summary, u"me"_s, {}).name, u"Ananya Sen"_s);
        // For a number typed by hand the third argument is the source. It comes back as plain
        // digits and without a name.
        const SummaryTo other = summaryTo(summary, u"other"_s, u"৯৮৩০০ ১২৩৪৫"_s);
        QCOMPARE(other.number, u"9830012345"_s);
        QCOMPARE(other.name, QString());
        // A key that matches nobody gives an empty number and no error; sendRefusal() then turns
        // it down.
        QCOMPARE(summaryTo(summary, u"u9"_s, {}).number, QString());
    }

    void aSendGoesOnlyToAMobile_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("refusal");
        const QString saveFirst = u"Save your number first, or pick another."_s;
        const QString tenDigits = u"A mobile number has 10 digits, like 98765 43210."_s;
        QTest::newRow("me, a mobile") << u"me"_s << u"9830012345"_s << QString();
        QTest::newRow("me without a number") << u"me"_s << QString() << saveFirst;
        // Under ten characters the own number counts as not saved yet. The next row has exactly
        // ten, so it gets the message about digits instead.
        QTest::newRow("me with nine characters") << u"me"_s << u"983001234"_s << saveFirst;
        QTest::newRow("me with a stored text that is no mobile") << u"me"_s << u"12345&x=yz"_s << tenDigits;
        // The same nine characters get another message here, because the advice to save a number
        // is only for the user's own.
        QTest::newRow("a member with nine characters") << u"u4"_s << u"983001234"_s << tenDigits;
        QTest::newRow("a member found nowhere") << u"u9"_s << QString() << tenDigits;
        QTest::newRow("another number") << u"other"_s << u"9830012345"_s << QString();
        // Ten digits alone are not enough to pass as a mobile.
        QTest::newRow("another that is no mobile") << u"other"_s << u"1234567890"_s << tenDigits;
    }
    void aSendGoesOnlyToAMobile()
    {
        QFETCH(QString, to);
        QFETCH(QString, number);
        QFETCH(QString, refusal);
        // No refusal is an empty optional, which the rows write as an empty text.
        QCOMPARE(sendRefusal(enSummaryDesk, to, number).value_or(QString()), refusal);
    }

    void theOwnNumberIsKeptOnlyAsAMobile()
    {
        // The number is accepted as typed, with Bengali digits and a space.
        QVERIFY(!mineRefusal(enSummaryDesk, u"৯৮৩০০ ১২৩৪৫"_s));
        QCOMPARE(mineRefusal(enSummaryDesk, u"98300"_s), u"A mobile number has 10 digits, like 98765 43210."_s);
        // The refusal follows the language of the Ctx, down to the digits of its example.
        QCOMPARE(mineRefusal(bnSummaryDesk, u"98300"_s), u"মোবাইল নম্বরে ১০টা সংখ্যা, যেমন ৯৮৭৬৫ ৪৩২১০।"_s);
    }
};

TOLLORA_TEST_MAIN(TodaySummaryTest)
#include "tst_today_summary.moc"
