/*
 * Checks how a bill is read from JSON, with the reading rules first and the finished record after
 * them. Most cases start from the full sample of billJson(), apply one Change to it and pass the
 * result to Bill::fromJson, so a case differs from a good bill in one place. Qt Test runs a test
 * slot once for each row of the slot with the same name and the ending _data. The rows split the
 * members in two: numbers and flags of a wrong kind fall back to a value, while wrong texts,
 * lists, parts and required times throw std::invalid_argument.
 */
#include "features/bills/bill.h"
#include "features/bills/bill_fields.h"
#include "bill_json.h"
#include "test_main.h"
#include "json_change.h"

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The bill with one member of one of its parts changed.
void inFirst(QJsonObject &bill, const QString &list, const Change &change)
{
    // Qt's JSON containers are values, so the array and its first object are copies. They have to
    // be written back, or the change never reaches the bill. The list must hold at least one item,
    // as first() may not be called on an empty array.
    QJsonArray items = bill.value(list).toArray();
    QJsonObject first = items.first().toObject();
    change(first);
    items[0] = first;
    bill.insert(list, items);
}

void inPart(QJsonObject &bill, const QString &key, const Change &change)
{
    // A missing part reads as an empty object, so a change that sets a member would create the
    // part rather than fail.
    QJsonObject part = bill.value(key).toObject();
    change(part);
    bill.insert(key, part);
}

Change inRow(const Change &change)
{
    // The captures are copies, because the returned Change runs later, in the test slot, when the
    // arguments given here are gone.
    return [=](QJsonObject &json) { inFirst(json, u"rows"_s, change); };
}

Change inPayment(const Change &change)
{
    return [=](QJsonObject &json) { inFirst(json, u"payments"_s, change); };
}

Change inObject(const QString &key, const Change &change)
{
    return [=](QJsonObject &json) { inPart(json, key, change); };
}

// The two members a bill cannot be read without; the strict cases drop each of them in turn and
// expect a throw.
QJsonObject stayOnly() { return { { u"in"_s, u"2026-03-05T14:00:00"_s }, { u"out"_s, u"2026-03-07T11:00:00"_s } }; }

// Lets an exception of Bill::fromJson pass through, which the strict cases depend on.
Bill billWith(const Change &change)
{
    QJsonObject json = billJson();
    change(json);
    return Bill::fromJson(json);
}

} // namespace

using Holds = std::function<bool(const Bill &)>;

// Registers the callable types with Qt's meta-type system, so that a test table can carry them as
// columns and QFETCH can take them out again.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Holds)

class BillRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives one JSON value and what both readers make of it: number for num, whole for
    // whole. A NaN in the number column is a marker that num must throw, not a result to compare.
    void numbersReadLeniently_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<double>("number");
        QTest::addColumn<qint64>("whole");
        QTest::newRow("a fraction") << QJsonValue(3.25) << 3.25 << qint64(3);
        QTest::newRow("a text of a fraction") << QJsonValue(u"12.5"_s) << 12.5 << qint64(12);
        QTest::newRow("a text of a whole number") << QJsonValue(u"7"_s) << 7.0 << qint64(7);
        QTest::newRow("blanks around") << QJsonValue(u" 1234.50 "_s) << 1234.5 << qint64(1234);
        // Cut, not rounded or floored: -2.9 gives -2, where a floor would give -3.
        QTest::newRow("below zero, cut toward zero") << QJsonValue(-2.9) << -2.9 << qint64(-2);
        QTest::newRow("7.9") << QJsonValue(7.9) << 7.9 << qint64(7);
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << 0.0 << qint64(0);
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << 0.0 << qint64(0);
        QTest::newRow("true") << QJsonValue(true) << 0.0 << qint64(0);
        QTest::newRow("letters") << QJsonValue(u"twelve"_s) << 0.0 << qint64(0);
        QTest::newRow("not a number") << QJsonValue(u"nan"_s) << 0.0 << qint64(0);
        QTest::newRow("a list") << QJsonValue(QJsonArray { 5 }) << 0.0 << qint64(0);
        // A figure past what paise hold exactly is refused (NaN here); a count there is none.
        QTest::newRow("past 2^53") << QJsonValue(1e300) << qQNaN() << qint64(0);
        QTest::newRow("1e308 as a text") << QJsonValue(u"1e308"_s) << qQNaN() << qint64(0);
        // The two limits differ. 1e14 in paise is 1e16, past 2^53 (about 9.007e15), so num throws,
        // but as a plain count 1e14 is below 2^53 and whole returns it.
        QTest::newRow("below minus 2^53 paise") << QJsonValue(-1e14) << qQNaN() << qint64(-100000000000000);
        // The edge of the range: times 100 this is 9007199254740900, just 92 below 2^53. One more
        // would give 9007199254741000 and pass it.
        QTest::newRow("the largest figure") << QJsonValue(90071992547409.0) << 90071992547409.0
                                            << qint64(90071992547409);
    }
    void numbersReadLeniently()
    {
        QFETCH(QJsonValue, value);
        QFETCH(double, number);
        QFETCH(qint64, whole);
        QJsonObject json;
        // An undefined value stands for a missing member, so the key is left out altogether.
        if (!value.isUndefined())
            json.insert(u"n"_s, value);
        if (qIsNaN(number))
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument, bill_fields::num(json, u"n"_s));
        else
            QCOMPARE(bill_fields::num(json, u"n"_s), number);
        // Checked for the NaN rows too: whole gives a number even where num throws for the same
        // value.
        QCOMPARE(bill_fields::whole(json, u"n"_s), whole);
    }

    // A value that is not a text, or is an empty one, gives no time instead of an error.
    void clockTimesAreNoneUnlessAText_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("some");
        QTest::newRow("a date-time") << QJsonValue(u"2026-03-07T12:35:00"_s) << true;
        QTest::newRow("the empty text") << QJsonValue(QString()) << false;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << false;
        QTest::newRow("a number") << QJsonValue(5) << false;
    }
    void clockTimesAreNoneUnlessAText()
    {
        QFETCH(QJsonValue, value);
        QFETCH(bool, some);
        const std::optional<QDateTime> time = bill_fields::clockTime({ { u"at"_s, value } }, u"at"_s);
        QCOMPARE(time.has_value(), some);
        if (some)
            QCOMPARE(*time, QDateTime(QDate(2026, 3, 7), QTime(12, 35)));
        // A text that is there but cannot be read is an error, unlike an empty one. The check does
        // not depend on the row and simply repeats with each.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, bill_fields::clockTime({ { u"at"_s, u"soon"_s } }, u"at"_s));
    }

    void aWholeBillReadsEveryPart()
    {
        const Bill bill = Bill::fromJson(billJson());
        QCOMPARE(bill.id, u"bl1"_s);
        QCOMPARE(bill.checkIn, QDateTime(QDate(2026, 3, 5), QTime(14, 0)));
        QCOMPARE(bill.guestState->of(u"bn"_s), u"পশ্চিমবঙ্গ"_s);
        QCOMPARE(bill.placeOfSupply->of(u"en"_s), u"West Bengal"_s);
        const BillRow &row = bill.rows.first();
        QCOMPARE(row.firstNight, QDate(2026, 3, 5));
        QCOMPARE(row.roomNumbers, (QStringList { u"101"_s, u"102"_s }));
        QVERIFY(row.ac && row.first && !row.at);
        QCOMPARE(bill.discount, (BillDiscount { u"percent"_s, 5, u"Regular guest"_s }));
        // The figures agree with each other: 5 percent of 9500 is 475, in two halves of 237.5.
        QCOMPARE(bill.taxes.first(), (BillTax { u"996311"_s, 5, 9500, 237.5, 237.5, 475 }));
        QCOMPARE(bill.payments.first().billNumber, u"SG/25-26/0007"_s);
        QVERIFY(!bill.payments.first().otherBooking);
        QCOMPARE(bill.lateRule->minutes, 95);
        QVERIFY(!bill.lateRule->free());
        QVERIFY(!bill.earlyRule && !bill.cancel && !bill.remadeAs && !bill.cancelledOn);
        QCOMPARE(bill.edits.first().now, 10710);
        QCOMPARE(bill.editTill, QDate(2026, 4, 11));
        QVERIFY(bill.editOpen);
        QCOMPARE(bill.link->code(), u"k7Q2"_s);
        QCOMPARE(bill.madeAt, QDateTime(QDate(2026, 3, 7), QTime(12, 40)));
    }

    // Shows what each absent member becomes: no value for the optional ones, empty texts and
    // lists, zero amounts, flags off, and fixed words for kind, status, stayKind and language. A
    // new member with a default belongs here as well.
    void aBillOfOnlyItsStayReadsTheDefaults()
    {
        const Bill bill = Bill::fromJson(stayOnly());
        QVERIFY(!bill.id);
        QVERIFY(bill.number.isEmpty() && bill.guestName.isEmpty() && bill.wordsEn.isEmpty());
        QCOMPARE(bill.kind, u"stay"_s);
        QCOMPARE(bill.status, u"ok"_s);
        QCOMPARE(bill.stayKind, u"night"_s);
        QCOMPARE(bill.language, u"en"_s);
        QVERIFY(!bill.gst && !bill.taxIncluded && !bill.editOpen);
        QCOMPARE(bill.total + bill.paid + bill.due + bill.tax + bill.gross + bill.giveBack + bill.roundOff, 0);
        QCOMPARE(bill.nights + bill.adults + bill.children + bill.bookingNumber + bill.roomNightsAt18, 0);
        QVERIFY(bill.rows.isEmpty() && bill.taxes.isEmpty() && bill.payments.isEmpty() && bill.edits.isEmpty()
            && bill.roomNumbers.isEmpty());
        QVERIFY(!bill.discount && !bill.cancel && !bill.lateRule && !bill.earlyRule && !bill.link);
        QVERIFY(!bill.madeAt && !bill.editTill && !bill.cancelledOn && !bill.guestState && !bill.placeOfSupply);
    }

    // Pairs a change with a condition the resulting bill must meet. A number may come as text and
    // falls back to 0 when unreadable, and a flag is on only for a JSON true, so neither the text
    // "true" nor the number 1 turns it on.
    void numbersAndFlagsNeverFailTheBill_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<Holds>("holds");
        QTest::newRow("a total as text") << set(u"total"_s, u"1234.50"_s)
                                         << Holds([](const Bill &b) { return b.total == 1234.5; });
        QTest::newRow("a total of letters") << set(u"total"_s, u"abc"_s)
                                            << Holds([](const Bill &b) { return b.total == 0; });
        // Counts go the way of whole: 2.9 nights are cut to 2, not rounded to 3.
        QTest::newRow("nights as a fraction") << set(u"nights"_s, 2.9)
                                              << Holds([](const Bill &b) { return b.nights == 2; });
        QTest::newRow("gst as the text true") << set(u"gst"_s, u"true"_s)
                                              << Holds([](const Bill &b) { return !b.gst; });
        QTest::newRow("editOpen as 1") << set(u"editOpen"_s, 1)
                                       << Holds([](const Bill &b) { return !b.editOpen; });
        // Null counts as not given here, while an empty text in the same member fails the bill, as
        // the strict cases show.
        QTest::newRow("madeAt null") << set(u"madeAt"_s, QJsonValue::Null)
                                     << Holds([](const Bill &b) { return !b.madeAt; });
        // A row's time is more lenient than madeAt: the empty text means no time. A malformed text
        // such as "noon" still fails.
        QTest::newRow("a row's time empty") << inRow(set(u"at"_s, QString()))
                                            << Holds([](const Bill &b) { return !b.rows.first().at; });
        QTest::newRow("a row's rate as text") << inRow(set(u"rate"_s, u"2500"_s))
                                              << Holds([](const Bill &b) { return b.rows.first().rate == 2500; });
        // A number is cut to a whole one, 17.6 to 17, but the text "17" in this member fails the
        // bill.
        QTest::newRow("a moved payment") << inPayment(set(u"otherBooking"_s, 17.6))
                                         << Holds([](const Bill &b) { return b.payments.first().otherBooking == 17; });
        QTest::newRow("a payment of no kind") << inPayment(drop(u"kind"_s))
                                              << Holds([](const Bill &b) { return b.payments.first().kind == u"taken"_s; });
        QTest::newRow("a free late check-out") << inObject(u"lateRule"_s, set(u"part"_s, u"free"_s))
                                               << Holds([](const Bill &b) { return b.lateRule->free(); });
    }
    void numbersAndFlagsNeverFailTheBill()
    {
        QFETCH(Change, change);
        QFETCH(Holds, holds);
        QVERIFY(holds(billWith(change)));
    }

    // Each row breaks one member that the reader may not repair. Leaving out an optional member is
    // fine, as the bill of only its stay shows; giving it the wrong JSON type is not.
    void eachStrictMemberWrongFailsTheBill_data()
    {
        QTest::addColumn<Change>("change");
        // One wrong value of each JSON type, shared by the rows below. The list holds a number, so
        // it also serves where the list itself is right but its item is not.
        const QJsonValue number(7), text(u"x"_s), list(QJsonArray { 1 }), object(QJsonObject {});
        // The key goes into the row's name, so a failure tells which member was read too
        // leniently. newRow copies the name, so the temporary text behind qPrintable need not
        // outlive the statement.
        for (const QString &key : { u"id"_s, u"number"_s, u"kind"_s, u"status"_s, u"bookingId"_s, u"guestName"_s,
                 u"mobile"_s, u"address"_s, u"guestGstin"_s, u"hotelGstin"_s, u"stayKind"_s, u"wordsEn"_s, u"wordsBn"_s,
                 u"language"_s, u"madeBy"_s, u"madePlatform"_s, u"remadeAs"_s })
            QTest::newRow(qPrintable(key + u" as a number"_s)) << set(key, number);
        QTest::newRow("a text as true") << set(u"guestName"_s, true);
        QTest::newRow("a text as an object") << set(u"address"_s, object);
        for (const QString &key : { u"roomNumbers"_s, u"rows"_s, u"taxes"_s, u"payments"_s, u"edits"_s })
            QTest::newRow(qPrintable(key + u" as an object"_s)) << set(key, object);
        for (const QString &key : { u"guestState"_s, u"placeOfSupply"_s, u"discount"_s, u"cancel"_s, u"lateRule"_s,
                 u"earlyRule"_s, u"link"_s })
            QTest::newRow(qPrintable(key + u" as a text"_s)) << set(key, text);
        QTest::newRow("a room number as a number") << set(u"roomNumbers"_s, list);
        QTest::newRow("a row as a text") << set(u"rows"_s, QJsonArray { text });
        QTest::newRow("a tax as a number") << set(u"taxes"_s, list);
        QTest::newRow("no in") << drop(u"in"_s);
        QTest::newRow("no out") << drop(u"out"_s);
        QTest::newRow("a malformed out") << set(u"out"_s, u"7 March"_s);
        QTest::newRow("madeAt empty") << set(u"madeAt"_s, QString());
        QTest::newRow("a malformed day") << set(u"editTill"_s, u"2026-04"_s);
        QTest::newRow("a day as a number") << set(u"cancelledOn"_s, number);
        QTest::newRow("a state's name as a number") << inObject(u"guestState"_s, set(u"name"_s, number));
        QTest::newRow("a row's kind as a number") << inRow(set(u"kind"_s, number));
        // The code is all digits but is kept as text, so the same digits as a JSON number are
        // refused.
        QTest::newRow("a row's SAC as a number") << inRow(set(u"sac"_s, 996311));
        QTest::newRow("a row's rooms as a list") << inRow(set(u"roomNumbers"_s, text));
        QTest::newRow("a row's malformed time") << inRow(set(u"at"_s, u"noon"_s));
        QTest::newRow("a row's malformed first night") << inRow(set(u"firstNight"_s, u"5 March"_s));
        QTest::newRow("a payment without its time") << inPayment(drop(u"takenAt"_s));
        QTest::newRow("a payment's id as a number") << inPayment(set(u"id"_s, number));
        QTest::newRow("a payment's other booking as a text") << inPayment(set(u"otherBooking"_s, u"17"_s));
        QTest::newRow("a payment's bill number as a number") << inPayment(set(u"billNumber"_s, number));
        QTest::newRow("a cancel without its time") << set(u"cancel"_s, QJsonObject { { u"reason"_s, u"mistake"_s } });
        QTest::newRow("a late rule without its planned time") << inObject(u"lateRule"_s, drop(u"planned"_s));
        QTest::newRow("a late rule without its time") << inObject(u"lateRule"_s, drop(u"at"_s));
        QTest::newRow("a discount's reason as a number") << inObject(u"discount"_s, set(u"reason"_s, number));
        // Edits have no helper of their own like inRow, so the change is built in place on the
        // first edit.
        QTest::newRow("a change without its time")
            << Change([](QJsonObject &json) { inFirst(json, u"edits"_s, drop(u"at"_s)); });
        QTest::newRow("a link without its end") << inObject(u"link"_s, drop(u"endsAt"_s));
    }
    void eachStrictMemberWrongFailsTheBill()
    {
        QFETCH(Change, change);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, billWith(change));
    }

    // Covers what a bill works out from its members, and the copy that look makes for showing it
    // in another language and under another number.
    void derivedMembers()
    {
        Bill bill = Bill::fromJson(billJson());
        bill.number = u"ABC/25-26/0007"_s;
        // Each slash becomes a dash, since a slash would split a file name into folders; the dash
        // already in 25-26 stays.
        QCOMPARE(bill.fileNumber(), u"ABC-25-26-0007"_s);
        QCOMPARE(bill.words(u"bn"_s), u"নয় হাজার নয়শো পঁচাত্তর টাকা"_s);
        QCOMPARE(bill.words(u"en"_s), bill.wordsEn);
        // A language without words of its own falls back to the English ones.
        QCOMPARE(bill.words(u"hi"_s), bill.wordsEn);
        QVERIFY(!bill.cancelled() && !bill.isCharge());
        // The status is matched with its case, so "Cancelled" does not count as cancelled.
        QVERIFY(!billWith(set(u"status"_s, u"Cancelled"_s)).cancelled());
        QVERIFY(billWith(set(u"status"_s, u"cancelled"_s)).cancelled());
        QVERIFY(billWith(set(u"kind"_s, u"charge"_s)).isCharge());

        const Bill shown = bill.look(u"bn"_s, u"ABC/25-26/0008"_s);
        QCOMPARE(shown.language, u"bn"_s);
        QCOMPARE(shown.number, u"ABC/25-26/0008"_s);
        // Putting the two changed members back must give the first bill again, which proves that
        // look altered nothing else, including members added later if the comparison covers them.
        Bill back = shown;
        back.language = bill.language;
        back.number = bill.number;
        QCOMPARE(back, bill);
        // The copy shares the rows' storage instead of duplicating it. Keep calls such as
        // bill.rows.first() out of this test: on a bill that is not const they detach the list and
        // the check fails.
        QVERIFY(shown.rows.isSharedWith(bill.rows));
    }

    // Adds up rooms over the rows whose kind is "room" and whose first flag is set. Other rows are
    // passed over, so a stay spread over several lines does not count its rooms again.
    void roomCountTakesTheFirstRowsOfRoomLines()
    {
        const auto row = [](const QString &kind, bool first, int rooms, int count = 0) {
            return QJsonObject { { u"kind"_s, kind }, { u"first"_s, first }, { u"rooms"_s, rooms }, { u"count"_s, count } };
        };
        QJsonObject json = stayOnly();
        QCOMPARE(Bill::fromJson(json).roomCount(), 0);
        // Only the first and third rows count: 2 + 1 = 3. Taking the second as well would give 5,
        // and the count of 3 on the extra row must not be added either.
        json.insert(u"rows"_s,
            QJsonArray { row(u"room"_s, true, 2), row(u"room"_s, false, 2), row(u"room"_s, true, 1), row(u"extra"_s, true, 0, 3) });
        QCOMPARE(Bill::fromJson(json).roomCount(), 3);
    }
};

TOLLORA_TEST_MAIN(BillRecordTest)
#include "tst_bill_record.moc"
