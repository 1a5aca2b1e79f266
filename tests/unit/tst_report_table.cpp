/*
 * Checks how a report table becomes its printable document, and how figures, dates and periods are
 * worded in English and Bengali. A RepTable filled by hand goes through doc() and the resulting
 * ReportDoc is compared piece by piece, while repSource is given a function that builds the table,
 * to be run again for each print. The cell helpers and RepWordsX are called directly with the two
 * contexts below. Expected Bengali dates come from the program's own date formatter, so these
 * tests pin the pattern and the digits, not the spelling of month names. Only the month test sets
 * a FakeClock.
 */
#include "core/format/date_format.h"
#include "core/format/l10n_x.h"
#include "core/format/number_format.h"
#include "core/theme/ctx.h"
#include "fake_clock.h"
#include "features/reports/rep_table/rep_cells.h"
#include "features/reports/rep_table/rep_source.h"
#include "features/reports/rep_table/rep_table.h"
#include "features/reports/reports_words/rep_words.h"
#include "test_main.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The tests take a default context to be English; the Bengali one differs in its language alone.
const Ctx en {};
const Ctx bn { .language = Language::Bn };

// The class holds the ASCII digits alone, so Bengali digits pass and a figure that was left
// untranslated is found.
bool hasAsciiDigits(const QString &text) { return text.contains(QRegularExpression(u"[0-9]"_s)); }

// Marks its column numeric whatever the title says, while flexible leaves the flag at its default;
// the test of the printed document relies on that difference.
RepCol fixed(const QString &title, qreal width) { return { .title = title, .width = width, .numeric = true }; }
RepCol flexible(const QString &title, int flex) { return { .title = title, .flex = flex }; }

// Columns of the given count and a row, in the context's language.
RepTable tableOf(const Ctx &ctx, int columns)
{
    // Only the title is worded for the context, which is how a test can tell in which language the
    // table was built.
    RepTable table { .key = u"rooms"_s, .title = tr2(ctx, u"Room by room"_s, u"রুম ধরে"_s), .subtitle = u"This month"_s };
    for (int at = 0; at < columns; ++at)
        table.cols << flexible(u"C%1"_s.arg(at), 1);
    // The row has two cells however many columns there are. The second is written in the context's
    // digits, 12 or ১২.
    table.rows << RepRow { .cells = { rt(u"101"_s), nCell(ctx, 12) } };
    return table;
}

// Digits are left to bnDigits where the result is compared. Some expected texts already hold
// Bengali digits by then, so bnDigits has to leave those as they are.
QString bnDate(const QDate &date, const QString &pattern)
{
    return formatDatePattern(Language::Bn, date.startOfDay(), pattern);
}

} // namespace

class ReportTableTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aTablePrintsAsItsDocument()
    {
        RepTable table { .key = u"register"_s, .title = u"Guest register"_s, .subtitle = u"This month · 1–15 Dec"_s,
            .note = u"Rooms without ID photos are marked."_s };
        table.cols = { fixed(u"No."_s, 92), fixed(u"In"_s, 36), fixed(u"Rooms"_s, 30), fixed(u"Guest"_s, 320),
            fixed(u"Adults"_s, 45), flexible(u"From"_s, 2), flexible(u"Note"_s, 0) };
        // Goes to the spreadsheet width alone: the document has xlsxWidth 28 for this column, yet
        // its print weight is 30.
        table.cols[3].sheetWidth = 28;
        // Four kinds of row: one with tags and a roll text, one with a sub-line and a tag, a link,
        // and a muted one.
        table.rows = { RepRow { .cells = { rt(u"1001"_s) },
                           .tags = { { u"Walk-in"_s, TagTone::amber }, { u"In now"_s, TagTone::green } },
                           .rollText = u"Rina"_s },
            RepRow { .cells = { rt(u"1002"_s) }, .sub = u"Salt Lake"_s, .tags = { { u"Bill due"_s, TagTone::red } } },
            RepRow { .cells = { rt(u"Show all payments"_s) }, .link = true },
            RepRow { .cells = { rt(u"1003"_s) }, .muted = true } };
        table.totals = QList<RCell> { rt(u"Grand Total"_s), nCell(en, 3) };
        table.rollCols = { 1, 2 };
        table.narrowCols = { 2 };
        table.main = 3;

        const ReportDoc doc = table.doc(en);
        QList<int> weights;
        for (const RCol &col : doc.cols)
            weights << col.weight;
        // The expected weights fit a tenth of a fixed width, rounded and kept within 4 and 30: 92
        // gives 9, 36 gives 4, 30 is raised to 4, 320 is held at 30 and 45 gives 5. A flexible
        // column gets 18 for each share, with 0 counted as one: 36 and 18.
        QCOMPARE(weights, (QList<int> { 9, 4, 4, 30, 5, 36, 18 }));
        QCOMPARE(doc.cols[3].xlsxWidth, 28.0);
        QVERIFY(doc.cols[0].numeric && !doc.cols[5].numeric);
        // Four rows go in and four come out, but not the same ones: the link row is dropped, as it
        // means nothing on paper, and the totals are added at the end. Index 2 below is therefore
        // "1003".
        QCOMPARE(doc.rows.size(), 4);
        QStringList firsts;
        for (const RRow &row : doc.rows)
            firsts << row.cell(0).text;
        QCOMPARE(firsts, (QStringList { u"1001"_s, u"1002"_s, u"1003"_s, u"Grand Total"_s }));
        // A row's sub-line and tags share one note, the sub-line first. A row with neither gets an
        // empty note without a separator.
        QCOMPARE(doc.rows[0].note, u"Walk-in · In now"_s);
        QCOMPARE(doc.rows[1].note, u"Salt Lake · Bill due"_s);
        QCOMPARE(doc.rows[2].note, QString());
        QCOMPARE(doc.rows[0].rollLabel, u"Rina"_s);
        QCOMPARE(doc.rows[0].kind, RKind::row);
        QCOMPARE(doc.rows[3].kind, RKind::total);
        QCOMPARE(doc.notes, QStringList { u"Rooms without ID photos are marked."_s });
        QCOMPARE(doc.key, u"register"_s);
        // With no subject of its own the table falls back to its subtitle; the second document
        // below shows a subject taking its place.
        QCOMPARE(doc.subject, doc.subtitle);
        QCOMPARE(doc.tree, 3);
        QCOMPARE(doc.rollCols, (QList<int> { 1, 2 }));
        QCOMPARE(doc.rollColsNarrow, (QList<int> { 2 }));
        QVERIFY(!doc.bn);
        QVERIFY(doc.parts.isEmpty());

        // The same table is changed and built again. An empty note must give an empty list, not a
        // list with one blank line.
        table.note.clear();
        table.subject = u"Rina Sen"_s;
        const ReportDoc bengali = table.doc(bn);
        QVERIFY(bengali.notes.isEmpty());
        QCOMPARE(bengali.subject, u"Rina Sen"_s);
        QVERIFY(bengali.bn);
    }

    void sevenColumnsOrMorePrintLying_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("lying");
        // Six and seven columns stand on either side of the limit, so a shift by one in either
        // direction fails.
        QTest::newRow("6") << 6 << false;
        QTest::newRow("7") << 7 << true;
    }
    void sevenColumnsOrMorePrintLying()
    {
        QFETCH(int, columns);
        QFETCH(bool, lying);
        // The function is kept and called again by build(), so the column count is captured by
        // value. Whether the paper lies is already settled here, before any print is built.
        const ReportSource source = repSource([columns](const Ctx &ctx) { return tableOf(ctx, columns); }, nullptr, en);
        QCOMPARE(source.landscape, lying);
        // Each print builds the table again in its own language.
        const ReportDoc printed = source.build(Language::Bn);
        QCOMPARE(printed.title, u"রুম ধরে"_s);
        QVERIFY(printed.bn);
        QCOMPARE(printed.rows[0].cell(1).text, u"১২"_s);
        QCOMPARE(source.build(Language::En).title, u"Room by room"_s);
    }

    void cellsAreWordedForTheLanguage()
    {
        const RCell owed = amtCell(en, -1234.5);
        // The sign is the true minus U+2212, not the hyphen on the keyboard; comparing with a
        // typed "-" would fail.
        QCOMPARE(owed.text, u"−1,234.50"_s);
        QCOMPARE(owed.number, -1234.5);
        QCOMPARE(amtCell(bn, -1234.5).text, u"−১,২৩৪.৫০"_s);
        // Indian grouping: the last three digits together, then pairs, so 1234567.5 reads
        // 12,34,567.50.
        QCOMPARE(amtCell(en, 1234567.5).text, u"12,34,567.50"_s);
        // A missing amount is a dash with no number behind it, which keeps it apart from a real
        // zero.
        const RCell none = amtCell(en, std::nullopt);
        QCOMPARE(none.text, u"—"_s);
        QCOMPARE(none.number, std::nullopt);
        // Rounds to zero at two decimals, and the minus must go with it: "−0.00" would look like a
        // debt.
        QCOMPARE(repAmt(en, -0.001), u"0.00"_s);
        QCOMPARE(nCell(en, 12345).text, u"12,345"_s);
        QCOMPARE(nCell(en, 12345).number, 12345.0);
        // No grouping, unlike nCell, so a year does not turn into "2,025".
        QCOMPARE(plainN(en, 2025), u"2025"_s);
        QCOMPARE(plainN(bn, 12345), u"১২৩৪৫"_s);
        QCOMPARE(pctOf(1, 3), 33);
        QCOMPARE(pctOf(2, 3), 67);
        // 12.5 rounds up to 13.
        QCOMPARE(pctOf(1, 8), 13);
        // A share of nothing has no value, so there is no division by zero, and pctText shows the
        // dash for it.
        QCOMPARE(pctOf(1, 0), std::nullopt);
        QCOMPARE(pctText(en, std::nullopt), u"—"_s);
        QCOMPARE(pctText(en, 67), u"67%"_s);
        QCOMPARE(pctText(bn, 67), u"৬৭%"_s);
        QCOMPARE(nOf(en, 3, 10), u"3 of 10"_s);
        // The arguments keep their order, part then whole, though Bengali words name the whole
        // first.
        QCOMPARE(nOf(bn, 3, 10), u"১০টির ৩টি"_s);
    }

    // What both ends share is written once: the month for a span within it, the year for one
    // across months. A single day also gets its weekday, and a span over two years shortens its
    // month names because both years are needed.
    void spansAreWordedByTheirReach_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("bengali");
        QTest::newRow("one day") << QDate(2025, 5, 5) << QDate(2025, 5, 5) << u"Mon, 5 May 2025"_s
                                 << bnDate(QDate(2025, 5, 5), u"EEE, d MMMM y"_s);
        QTest::newRow("one month") << QDate(2025, 5, 1) << QDate(2025, 5, 5) << u"1–5 May 2025"_s
                                   << u"১–"_s + bnDate(QDate(2025, 5, 5), u"d MMMM y"_s);
        QTest::newRow("one year") << QDate(2025, 4, 1) << QDate(2025, 5, 5) << u"1 April – 5 May 2025"_s
                                  << bnDate(QDate(2025, 4, 1), u"d MMMM"_s) + u" – "_s
                                         + bnDate(QDate(2025, 5, 5), u"d MMMM y"_s);
        QTest::newRow("two years") << QDate(2025, 3, 1) << QDate(2026, 1, 5) << u"1 Mar 2025 – 5 Jan 2026"_s
                                   << bnDate(QDate(2025, 3, 1), u"d MMM y"_s) + u" – "_s
                                          + bnDate(QDate(2026, 1, 5), u"d MMM y"_s);
    }
    void spansAreWordedByTheirReach()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, english);
        QFETCH(QString, bengali);
        QCOMPARE(RepWordsX::spanText(en, { from, to }), english);
        const QString shown = RepWordsX::spanText(bn, { from, to });
        QCOMPARE(shown, bnDigits(bengali));
        QVERIFY2(!hasAsciiDigits(shown), qPrintable(shown));
    }

    void financialYearsAreNamedByTheirTwoYears()
    {
        QCOMPARE(RepWordsX::fyName(en, 2025), u"2025–26"_s);
        // The second year is cut to two digits and padded: 2100 gives "00", and 2009 gives "09" in
        // the next line.
        QCOMPARE(RepWordsX::fyName(en, 2099), u"2099–00"_s);
        QCOMPARE(RepWordsX::fyName(en, 2008), u"2008–09"_s);
        QCOMPARE(RepWordsX::fyName(bn, 2025), u"২০২৫–২৬"_s);
    }

    // The last argument is today. The ending needs a range of more than one day that reaches
    // today, and a choice other than "today": the first case is a single day, the third has the
    // wrong choice, and the fourth ended before today.
    void thePeriodLineSaysSoFarOnlyForARunToToday()
    {
        const QDate first(2026, 12, 1);
        const QDate second(2026, 12, 2);
        QCOMPARE(RepWordsX::timeText(en, u"month"_s, { first, first }, first), u"This month · Tue, 1 December 2026"_s);
        QCOMPARE(RepWordsX::timeText(en, u"month"_s, { first, second }, second), u"This month · 1–2 December 2026, so far"_s);
        QCOMPARE(RepWordsX::timeText(en, u"today"_s, { first, second }, second), u"Today · 1–2 December 2026"_s);
        QCOMPARE(RepWordsX::timeText(en, u"last"_s, { QDate(2026, 11, 1), QDate(2026, 11, 30) }, second),
            u"Last month · 1–30 November 2026"_s);
        const QString bengali = RepWordsX::timeText(bn, u"year"_s, { QDate(2026, 4, 1), second }, second);
        // Only the two ends are compared, since the span between them is covered by
        // spansAreWordedByTheirReach.
        QVERIFY(bengali.startsWith(u"এই বছর · "_s));
        QVERIFY(bengali.endsWith(u", এখন পর্যন্ত"_s));
        QVERIFY(!hasAsciiDigits(bengali));
    }

    void choicesGroupsAndNightsHaveTheirWords()
    {
        QCOMPARE(RepWordsX::perName(en, u"pick"_s), u"Pick dates"_s);
        QCOMPARE(RepWordsX::perName(bn, u"last"_s), u"গত মাস"_s);
        // A choice without words of its own falls back to "This month".
        QCOMPARE(RepWordsX::perName(en, u"quarter"_s), u"This month"_s);
        QCOMPARE(RepWordsX::groupWord(en, RepGroup::dash), u"Dashboard"_s);
        QCOMPARE(RepWordsX::groupWord(bn, RepGroup::staff), u"স্টাফ"_s);
        QCOMPARE(RepWordsX::nightName(en, QDate(2026, 12, 15)), u"Tue 15 Dec"_s);
        const QString night = RepWordsX::nightName(bn, QDate(2026, 12, 15));
        // The Bengali name has a comma after the weekday, the English one has none.
        QCOMPARE(night, bnDigits(bnDate(QDate(2026, 12, 15), u"EEE, d MMM"_s)));
        QVERIFY(!hasAsciiDigits(night));
    }

    void aMonthNamesItsYearOnlyOutsideThePresentOne()
    {
        // Must be set before the calls: monthOnly takes no date for today, so the present year
        // comes from the clock. From January 2026, December 2025 is only a month back but still
        // needs its year.
        FakeClock clock(QDateTime(QDate(2026, 1, 20), QTime(9, 0)));
        QCOMPARE(RepWordsX::monthOnly(en, QDate(2026, 1, 1)), u"January"_s);
        QCOMPARE(RepWordsX::monthOnly(en, QDate(2025, 12, 1)), u"December 2025"_s);
        QVERIFY(!hasAsciiDigits(RepWordsX::monthOnly(bn, QDate(2025, 12, 1))));
    }
};

TOLLORA_TEST_MAIN(ReportTableTest)
#include "tst_report_table.moc"
