// The register's cell wording, its document and the layout chosen, in both languages.

#include "core/format/booking_words.h"
#include "features/guests/register/register_doc.h"
#include "features/guests/register/register_value.h"
#include "test_languages.h"
#include "test_main.h"

#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

// Builds a row that holds a single value, so every other key reads as absent from it. The guest id
// is the same for each row because the checks here never tell rows apart by it.
RegisterRow rowOf(const QString &key, const QString &value)
{
    return { .guestId = u"g1"_s, .values = { { key, value } } };
}

// The id doubles as the name and the columns stay empty, so a check on the chosen layout needs to
// look at its id alone.
RegisterLayout layout(const QString &id, bool isDefault = false)
{
    return { .id = id, .name = id, .columns = {}, .isDefault = isDefault };
}

} // namespace

// Qt Test pairs a slot with its table by name: cells_data feeds cells, one run for each newRow.
// Renaming one without the other leaves the test without its rows.
class RegisterValueTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The index is the row's place counted from 0. A null value stands for a row without the key,
    // and {in} in the expected text is a placeholder that cells() fills in before comparing.
    void cells_data()
    {
        QTest::addColumn<bool>("bn");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("shown");
        // The serial comes from the index and not from the stored value: index 0 gives 1 although
        // the row holds "x".
        QTest::newRow("serial") << false << u"sl"_s << u"x"_s << 0 << u"1"_s;
        // Index 11 becomes 12, written in Bengali digits, and the row needs no values at all for
        // it.
        QTest::newRow("serial, Bengali digits") << true << u"sl"_s << QString() << 11 << u"১২"_s;
        QTest::newRow("arrival, hotel time")
            << false << u"inAt"_s << u"2026-03-09T14:05:00"_s << 0 << u"{in}, 2:05 PM"_s;
        // A time that is missing or can't be read shows a dash, while an unreadable birth day
        // further down leaves the cell blank.
        QTest::newRow("arrival, empty") << false << u"inAt"_s << QString() << 0 << u"—"_s;
        QTest::newRow("departure, not a time") << false << u"outAt"_s << u"soon"_s << 0 << u"—"_s;
        // The stored form is year first and the shown form is day first, so 1990-05-07 is the 7th
        // of May.
        QTest::newRow("birth day") << false << u"dob"_s << u"1990-05-07"_s << 0 << u"07-05-1990"_s;
        QTest::newRow("birth day, unreadable") << false << u"dob"_s << u"7 May"_s << 0 << QString();
        QTest::newRow("female") << false << u"sex"_s << u"F"_s << 0 << u"Female"_s;
        QTest::newRow("male, Bengali") << true << u"sex"_s << u"M"_s << 0 << u"পুরুষ"_s;
        QTest::newRow("other sex") << false << u"sex"_s << u"O"_s << 0 << u"Other"_s;
        // Codes are matched by exact case: "F" is worded as Female, but "f" matches nothing and
        // leaves the cell blank.
        QTest::newRow("sex, lower case") << false << u"sex"_s << u"f"_s << 0 << QString();
        QTest::newRow("ID kind") << false << u"idType"_s << u"passport"_s << 0 << u"Passport"_s;
        QTest::newRow("ID kind, empty") << false << u"idType"_s << QString() << 0 << QString();
        // An unknown ID kind still gets the general word, whereas an empty one stays blank. An
        // unknown purpose is treated differently and shows nothing.
        QTest::newRow("ID kind, unknown") << false << u"idType"_s << u"ration"_s << 0 << u"ID"_s;
        QTest::newRow("tourism") << false << u"purpose"_s << u"tourism"_s << 0 << u"Tourism"_s;
        QTest::newRow("work, Bengali") << true << u"purpose"_s << u"work"_s << 0 << u"কাজ"_s;
        QTest::newRow("family") << false << u"purpose"_s << u"family"_s << 0 << u"Family"_s;
        QTest::newRow("other purpose") << false << u"purpose"_s << u"other"_s << 0 << u"Other"_s;
        QTest::newRow("unknown purpose") << false << u"purpose"_s << u"Tourism"_s << 0 << QString();
        QTest::newRow("QR yes") << false << u"qr"_s << u"yes"_s << 0 << u"Yes"_s;
        // A "no" is left blank, so the column marks just the guests who have it.
        QTest::newRow("QR no") << false << u"qr"_s << u"no"_s << 0 << QString();
        QTest::newRow("rate") << false << u"rate"_s << u"2500"_s << 0 << u"₹2,500"_s;
        // Text that is no number counts as zero and is shown as an amount. An empty rate is kept
        // apart from that and shows nothing.
        QTest::newRow("rate, not a number") << false << u"rate"_s << u"abc"_s << 0 << u"₹0"_s;
        QTest::newRow("rate, empty") << false << u"rate"_s << QString() << 0 << QString();
        QTest::newRow("age") << false << u"age"_s << u"34"_s << 0 << u"34"_s;
        QTest::newRow("adults, Bengali") << true << u"adults"_s << u"2"_s << 0 << u"২"_s;
        // The booking number passes through the same grouping as other counts, so 12345 gains a
        // comma.
        QTest::newRow("booking number grouped") << false << u"bookingNo"_s << u"12345"_s << 0 << u"12,345"_s;
        QTest::newRow("children, not a number") << false << u"children"_s << u"two"_s << 0 << u"0"_s;
        QTest::newRow("name as it is") << false << u"name"_s << u"Rina Sen"_s << 0 << u"Rina Sen"_s;
        QTest::newRow("absent key") << false << u"visa"_s << QString() << 0 << QString();
    }
    void cells()
    {
        QFETCH(bool, bn);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(int, index);
        QFETCH(QString, shown);
        const Ctx &ctx = bn ? bengali : english;
        // A null value gives a row with no entries at all, which tests the missing key and not a
        // key with empty text.
        const RegisterRow row = value.isNull() ? RegisterRow {} : rowOf(key, value);
        // The day's wording is taken from the shared formatter in the row's language, so this
        // table doesn't fix how a date is written. Rows without the placeholder pass through
        // unchanged.
        shown.replace(u"{in}"_s, BookingWordsX::dayDate(ctx, QDate(2026, 3, 9)));
        QCOMPARE(registerValue(ctx, key, row, index), shown);
    }

    // A time that carries a zone is shown at the hotel's own clock.
    void zonedArrivalIsShownLocal()
    {
        // The expected text is worked out through toLocalTime and not typed in, so it holds in
        // whatever zone the test runs. At five and a half hours ahead of UTC, 08:35 would read as
        // 2:05 PM.
        const QDateTime utc(QDate(2026, 3, 9), QTime(8, 35), Qt::UTC);
        const QDateTime local = utc.toLocalTime();
        const QString expected = BookingWordsX::dayDate(english, local) + u", "_s + BookingWordsX::time(english, local);
        QCOMPARE(registerValue(english, u"inAt"_s, rowOf(u"inAt"_s, u"2026-03-09T08:35:00Z"_s), 0), expected);
    }

    void chosenLayoutPrefersIdThenDefaultThenFirst_data()
    {
        QTest::addColumn<QList<RegisterLayout>>("layouts");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("chosen");
        // The marked layout stands in the middle, so falling back to the default (b) can't be
        // mistaken for falling back to the first (a).
        const QList<RegisterLayout> marked { layout(u"a"_s), layout(u"b"_s, true), layout(u"c"_s) };
        QTest::newRow("picked") << marked << u"c"_s << u"c"_s;
        // An id that matches no layout, such as one since removed, counts as no choice and falls
        // back to the marked one.
        QTest::newRow("picked is gone") << marked << u"z"_s << u"b"_s;
        QTest::newRow("none picked") << marked << QString() << u"b"_s;
        QTest::newRow("none marked") << QList<RegisterLayout> { layout(u"a"_s), layout(u"c"_s) } << QString() << u"a"_s;
        QTest::newRow("no layouts") << QList<RegisterLayout> {} << u"a"_s << QString();
    }
    void chosenLayoutPrefersIdThenDefaultThenFirst()
    {
        QFETCH(QList<RegisterLayout>, layouts);
        QFETCH(QString, picked);
        QFETCH(QString, chosen);
        // An empty id in the table stands for no choice, and it is passed on as nullopt and not as
        // an empty string.
        const std::optional<RegisterLayout> got
            = chosenLayout(layouts, picked.isEmpty() ? std::nullopt : std::optional(picked));
        // With no layouts the result is nullopt, which is compared here as an empty id.
        QCOMPARE(got ? got->id : QString(), chosen);
    }

    void documentHoldsTheShownColumns()
    {
        // Of the four columns mobile is switched off, and each row lacks a value the other has, so
        // both the hiding of columns and the blank cells come into play.
        const RegisterGiving giving { .layout = { .id = u"p"_s,
                                          .name = u"Sadar thana"_s,
                                          .columns = { { u"sl"_s, u"No"_s, true }, { u"mobile"_s, u"Mobile"_s, false },
                                              { u"address"_s, u"Address"_s, true }, { u"sex"_s, u"Sex"_s, true } },
                                          .isDefault = true },
            .rows = { rowOf(u"sex"_s, u"F"_s), { .guestId = u"g2"_s, .values = { { u"address"_s, u"Puri"_s } } } },
            .from = QDate(2026, 3, 1),
            .to = QDate(2026, 3, 9),
            .givenTo = u"Sadar PS"_s };
        const ReportDoc doc = registerDoc(english, giving, false);
        QCOMPARE(doc.key, u"police"_s);
        QCOMPARE(doc.title, u"Sadar thana"_s);
        QCOMPARE(doc.subject, u"Given to Sadar PS"_s);
        // Cells are numbered after hiding: 0 is the serial, 1 the address and 2 the sex. Counting
        // from the layout's own four columns would give wrong places.
        QCOMPARE(doc.cols.size(), 3);
        QCOMPARE(doc.cols[0].weight, 5);
        QCOMPARE(doc.cols[1].weight, 22);
        QCOMPARE(doc.cols[1].xlsxWidth, 34.0);
        QCOMPARE(doc.cols[2].weight, 12);
        QCOMPARE(doc.rows.size(), 2);
        // The second row's serial is 2 although it stores no "sl" value, since it is counted from
        // the row's place in the document.
        QCOMPARE(doc.rows[1].cells[0].text, u"2"_s);
        QCOMPARE(doc.rows[0].cells[2].text, u"Female"_s);
        QCOMPARE(doc.rows[1].cells[1].text, u"Puri"_s);
        QVERIFY(doc.notes.isEmpty());
        QVERIFY(doc.subtitle.contains(u" – "_s));

        // The same data with the last argument true gains one note, where false gave none.
        const ReportDoc bn = registerDoc(bengali, giving, true);
        QVERIFY(bn.bn);
        QCOMPARE(bn.subject, u"Sadar PS-কে দেওয়া"_s);
        QVERIFY(bn.subtitle.contains(u" থেকে "_s));
        QCOMPARE(bn.notes.size(), 1);
    }

    void fileNameLosesRefusedCharacters()
    {
        // The name holds a colon, a slash and a question mark. They are dropped and not replaced,
        // so "Sadar: A/B?" becomes "Sadar AB".
        const RegisterGiving giving { .layout
            = { .id = u"p"_s, .name = u"Sadar: A/B?"_s, .columns = {}, .isDefault = false },
            .rows = {},
            .from = QDate(2026, 3, 1),
            .to = QDate(2026, 3, 9),
            .givenTo = u"x"_s };
        QCOMPARE(registerFileName(u"Hotel <Sea> View"_s, giving, u"pdf"_s),
            u"Tollora - Hotel Sea View - Sadar AB - 2026-03-01 to 2026-03-09.pdf"_s);
        // An empty hotel name keeps its place between the dashes, which leaves two spaces there.
        QCOMPARE(
            registerFileName(QString(), giving, u"xlsx"_s), u"Tollora -  - Sadar AB - 2026-03-01 to 2026-03-09.xlsx"_s);
    }

    void foreignRowsKeepTheirOrder()
    {
        // The first row isn't marked foreign and must fall out, while the other two must come back
        // in the order they were given.
        RegisterRow a = rowOf(u"name"_s, u"A"_s);
        RegisterRow b = rowOf(u"name"_s, u"B"_s);
        b.foreign = true;
        RegisterRow c = rowOf(u"name"_s, u"C"_s);
        c.foreign = true;
        const QList<RegisterRow> foreign = foreignRows({ a, b, c });
        QCOMPARE(foreign.size(), 2);
        QCOMPARE(foreign[0].v(u"name"_s), u"B"_s);
        QCOMPARE(foreign[1].v(u"name"_s), u"C"_s);
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included after it.
TOLLORA_TEST_MAIN(RegisterValueTest)
#include "tst_register_value.moc"
