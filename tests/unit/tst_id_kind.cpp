/*
 * Pins which ID numbers are accepted for each kind of ID, which two sides each kind has, and which
 * words are shown for kinds and sides. Each _data slot fills a table, and QtTest runs the slot of
 * the same name once per row, fetching the columns by name. Kinds and sides are plain string
 * codes, so the rows also fix what an empty or unknown code gives.
 */
#include "features/guests/id_kind.h"
#include "test_languages.h"
#include "test_main.h"

using namespace Qt::StringLiterals;

class IdKindTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void looksRight_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("right");
        QTest::newRow("aadhaar, four digits") << u"aadhaar"_s << u"4821"_s << true;
        QTest::newRow("aadhaar, three digits") << u"aadhaar"_s << u"482"_s << false;
        // Only the last four digits count as a right number here, so a full number must be cut
        // down before this check.
        QTest::newRow("aadhaar, all twelve") << u"aadhaar"_s << u"123456784821"_s << false;
        // Bengali digits are digits to Unicode too, so a check by QChar::isDigit alone would let
        // this row through.
        QTest::newRow("aadhaar, Bengali digits") << u"aadhaar"_s << u"৪৮২১"_s << false;
        QTest::newRow("voter") << u"voter"_s << u"ABC1234567"_s << true;
        QTest::newRow("voter, lower case") << u"voter"_s << u"abc1234567"_s << false;
        QTest::newRow("voter, six digits") << u"voter"_s << u"ABC123456"_s << false;
        QTest::newRow("passport") << u"passport"_s << u"K1234567"_s << true;
        QTest::newRow("passport, two letters") << u"passport"_s << u"KL123456"_s << false;
        QTest::newRow("passport, eight digits") << u"passport"_s << u"K12345678"_s << false;
        QTest::newRow("driving") << u"driving"_s << u"WB0120191234567"_s << true;
        // Hyphens and spaces are ignored, which leaves WB and 13 digits as in the row above; a dot
        // is not.
        QTest::newRow("driving, hyphens and spaces") << u"driving"_s << u"WB-01 2019-1234567"_s << true;
        QTest::newRow("driving, twelve digits") << u"driving"_s << u"WB012019123456"_s << false;
        QTest::newRow("driving, a dot") << u"driving"_s << u"WB01.20191234567"_s << false;
        QTest::newRow("other, anything") << u"other"_s << u"x"_s << true;
        QTest::newRow("other, empty") << u"other"_s << QString() << false;
        // An unknown code behaves like "other": some text is enough.
        QTest::newRow("unknown, anything") << u"ration"_s << u"12"_s << true;
        QTest::newRow("no kind, empty") << QString() << QString() << false;
    }
    void looksRight()
    {
        QFETCH(QString, kind);
        QFETCH(QString, number);
        QFETCH(bool, right);
        QCOMPARE(IdKind::looksRight(kind, number), right);
    }

    void sides_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("sides");
        const QStringList card { u"front"_s, u"back"_s };
        QTest::newRow("passport") << u"passport"_s << QStringList { u"photo"_s, u"visa"_s };
        // Passport alone has its own sides; the empty and the unknown kind fall back to front and
        // back.
        for (const char *kind : { "aadhaar", "voter", "driving", "other", "", "ration" })
            QTest::newRow(kind) << QString::fromLatin1(kind) << card;
    }
    void sides()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, sides);
        QCOMPARE(IdKind::sides(kind), sides);
    }

    void wordsOfKindsAndSides()
    {
        // The extra parentheses stop the macro from splitting its arguments at the commas inside
        // the braces.
        QCOMPARE(IdKind::all(), (QStringList { u"aadhaar"_s, u"voter"_s, u"passport"_s, u"driving"_s, u"other"_s }));
        QCOMPARE(idKindWords(english, u"driving"_s), u"Driving licence"_s);
        QCOMPARE(idKindWords(english, u"voter"_s), u"Voter ID"_s);
        QCOMPARE(idKindWords(english, QString()), u"ID"_s);
        QCOMPARE(idKindWords(english, u"ration"_s), u"ID"_s);
        QCOMPARE(idKindWords(bengali, u"passport"_s), u"পাসপোর্ট"_s);
        QCOMPARE(sideWords(english, u"photo"_s), u"Photo page"_s);
        QCOMPARE(sideWords(english, u"back"_s), u"Back"_s);
        QCOMPARE(sideWords(english, u"visa"_s), u"Visa"_s);
        // An unknown side is worded as the front.
        QCOMPARE(sideWords(english, u"edge"_s), u"Front"_s);
        QCOMPARE(sideWords(bengali, u"front"_s), u"সামনে"_s);
    }
};

// The moc output comes last because it needs the whole class, which is declared in this source
// file.
TOLLORA_TEST_MAIN(IdKindTest)
#include "tst_id_kind.moc"
