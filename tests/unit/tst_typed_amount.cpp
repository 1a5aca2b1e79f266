/*
 * Checks how typed text and service figures become whole paise and how paise become text again.
 * One table of texts goes through three readers, which agree on plain amounts and part ways on
 * refused and negative ones. Amounts written for editing are read back to the same paise, and the
 * input filter's cleaned text is handed to a reader as well.
 */
#include "core/format/number_format.h"
#include "features/accounts/typed_amount.h"
#include "test_main.h"

#include <QValidator>

#include <memory>

using namespace Qt::StringLiterals;

using Paise = std::optional<qint64>;
// Lets the optional stand in a test column, so that a refused text differs from a typed zero.
Q_DECLARE_METATYPE(Paise)

class TypedAmountTest : public QObject {
    Q_OBJECT

private slots:
    // typedPaise answers with no value for a text it refuses, entryPaise with 0 but keeps a minus,
    // and amountPaise with 0 for refused and negative texts alike.
    void everyReaderReadsTheSameTextItsOwnWay_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Paise>("typed");
        QTest::addColumn<qint64>("entry");
        QTest::addColumn<qint64>("amount");
        QTest::newRow("bengali digits and a comma") << u"১,৫০০"_s << Paise(150000) << qint64(150000) << qint64(150000);
        QTest::newRow("grouped with paise") << u"1,500.50"_s << Paise(150050) << qint64(150050) << qint64(150050);
        QTest::newRow("blanks around") << u"  12 "_s << Paise(1200) << qint64(1200) << qint64(1200);
        QTest::newRow("two points") << u"1.2.3"_s << Paise() << qint64(0) << qint64(0);
        QTest::newRow("letters") << u"abc"_s << Paise() << qint64(0) << qint64(0);
        QTest::newRow("a minus") << u"-5"_s << Paise() << qint64(-500) << qint64(0);
        QTest::newRow("empty") << QString() << Paise() << qint64(0) << qint64(0);
        QTest::newRow("a minus alone") << u"-"_s << Paise() << qint64(0) << qint64(0);
        QTest::newRow("a point alone") << u"."_s << Paise() << qint64(0) << qint64(0);
        QTest::newRow("paise only") << u".5"_s << Paise(50) << qint64(50) << qint64(50);
        // 0.005 is half a paisa and becomes 1; the next row shows the same rounding below zero, to
        // -1.
        QTest::newRow("half a paisa rounds away from zero") << u"0.005"_s << Paise(1) << qint64(1) << qint64(1);
        QTest::newRow("negative half a paisa") << u"-0.005"_s << Paise() << qint64(-1) << qint64(0);
        QTest::newRow("too many digits") << u"99999999999999"_s << Paise() << qint64(0) << qint64(0);
        // Thirteen digits before the point are the limit; the fourteen of the row above are
        // refused, not cut.
        QTest::newRow("the largest") << u"9999999999999.99"_s << Paise(999999999999999) << qint64(999999999999999)
                                      << qint64(999999999999999);
    }

    void everyReaderReadsTheSameTextItsOwnWay()
    {
        QFETCH(QString, text);
        QFETCH(Paise, typed);
        QFETCH(qint64, entry);
        QFETCH(qint64, amount);
        QCOMPARE(typedPaise(text), typed);
        QCOMPARE(entryPaise(text), entry);
        QCOMPARE(amountPaise(text), amount);
    }

    void plainWritesPaiseBackForEditing_data()
    {
        QTest::addColumn<qint64>("paise");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << qint64(150000) << u"1500"_s;
        QTest::newRow("with paise") << qint64(1250) << u"12.50"_s;
        QTest::newRow("one paisa") << qint64(1) << u"0.01"_s;
        QTest::newRow("zero") << qint64(0) << u"0"_s;
        QTest::newRow("negative") << qint64(-1250) << u"-12.50"_s;
    }

    void plainWritesPaiseBackForEditing()
    {
        QFETCH(qint64, paise);
        QFETCH(QString, text);
        QCOMPARE(plainAmount(paise), text);
        // entryPaise reads the text back because it is the reader that keeps the sign: -12.50 must
        // return as -1250.
        QCOMPARE(entryPaise(text), paise);
    }

    void serviceAmountsBecomePaiseOnTheirWrittenDigits()
    {
        QCOMPARE(paiseOf(12.5), 1250);
        // The double nearest 1.005 lies slightly below it, so rounding its binary value would give
        // 100. Going by the written digits gives 101.
        QCOMPARE(paiseOf(1.005), 101);
        QCOMPARE(paiseOf(-0.005), -1);
        QCOMPARE(paiseOf(0.1 + 0.2), 30);
        // Sums made on paise are exact where sums of doubles are not.
        QCOMPARE(paiseOf(0.1) + paiseOf(0.2), paiseOf(0.3));
    }

    void theFilterKeepsOnlyDigitsPointsAndCommasWhereTheyStood()
    {
        // Made without a parent, the validator belongs to the test and is freed by the pointer.
        const std::unique_ptr<QValidator> filter(amountFilter(nullptr));
        QString text = u"₹1,2a৩-4.5 x"_s;
        int caret = 6; // after the "৩"
        // validate changes both arguments in place.
        QCOMPARE(filter->validate(text, caret), QValidator::Acceptable);
        QCOMPARE(text, u"1,2৩4.5"_s);
        // Two characters before the caret are dropped, the rupee sign and the "a", so it moves
        // from 6 to 4 and still stands after the same digit.
        QCOMPARE(caret, 4);
        QCOMPARE(amountPaise(text), 123450);
    }
};

TOLLORA_TEST_MAIN(TypedAmountTest)
#include "tst_typed_amount.moc"
