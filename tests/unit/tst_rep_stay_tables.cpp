/*
 * Builds the tables on booked nights, seasons, tour operators, cancellations, the guest register
 * and staff work from small hand-made records, and compares the finished texts, numbers, tags and
 * totals with literals in English and Bengali. Helpers in the unnamed namespace return fresh
 * records; a test hands them to a table builder with a language context and, where taps matter, a
 * callback, then reads the RepTable it gets back. Callbacks write into local lists, so a tap is
 * checked by what it passed on. The clock is the one state the tests share. Changing a figure in a
 * helper shifts the totals asserted further down.
 */
#include "fake_clock.h"
#include "features/reports/rep_reports/books_tables.h"
#include "features/reports/rep_reports/guest_tables.h"
#include "features/reports/rep_reports/operator_tables.h"
#include "features/reports/rep_reports/work_table.h"
#include "rep_table_probe.h"
#include "test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Period text in its finished form. The builders take it as it is, so the subtitle stays English
// even in a Bengali table.
const QString thisMonth = u"This month · 1–15 Dec 2026, so far"_s;

// Takes one column's texts from top to bottom, without the totals, which live outside table.rows.
// The index isn't checked, so every row must have a cell at col.
QStringList column(const RepTable &table, int col)
{
    QStringList texts;
    for (const RepRow &row : table.rows)
        texts << row.cells[col].text;
    return texts;
}

// The year is fixed to 2026, the clock's own year, so days made here show without a year in most
// tables. Noon is the default; departures pass 11.
QDateTime at(int month, int day, int hour = 12) { return QDateTime(QDate(2026, month, day), QTime(hour, 0)); }

// Four edge cases in one list: 12 booked of 10 (overbooked), 5 of 10 (half full), 0 of 0 (nothing
// to sell) and 0 of 20,000 (more free than the table will show). Together they give 17 booked and
// 36,500.75 in money.
RepBooksList fourNights()
{
    return { { QDate(2026, 12, 15), QDate(2026, 12, 18) },
        { { QDate(2026, 12, 15), 12, 10, 24000.50, u"Winter"_s }, { QDate(2026, 12, 16), 5, 10, 12500.25, QString() },
            { QDate(2026, 12, 17), 0, 0, 0, QString() }, { QDate(2026, 12, 18), 0, 20000, 0, QString() } } };
}

// An absent due and a due of 0 are different inputs: the first shows a dash, the second 0.00.
// Callers must therefore pass std::nullopt on purpose, not 0, when there is no figure.
RepParty party(const QString &key, const QString &name, const QString &mobile, qint64 bookings, qint64 nights, double earned,
    std::optional<double> due, std::optional<QDateTime> in, std::optional<QDateTime> out)
{
    return { key, name, mobile, bookings, nights, earned, due, in, out };
}

// Every booking runs 12–14 Dec with 2 rooms; the rest comes from the caller. The id is "b" plus
// the number, so a test can tell whether a row hands on the id or the number.
RepOpBooking opBooking(qint64 number, const QString &state, qint64 nights, double earned)
{
    return { u"b"_s + QString::number(number), number, at(12, 12), at(12, 14, 11), 2, nights, earned, state };
}

// The four amounts at the end say where the advance went, and each defaults to 0, so a caller
// names just the parts it needs. They aren't checked against the advance: booking 1014 has 1,000
// and no part at all, which is a case of its own.
RepCancelledRow cancelled(qint64 number, const QString &reason, const QString &note, double advance, double back = 0,
    double kept = 0, double moved = 0, QList<qint64> movedTo = {}, double held = 0)
{
    return { u"b"_s + QString::number(number), number, u"Puja Das"_s, u"9433012345"_s, at(12, 20), at(12, 22, 11), 2,
        at(12, 10, 18), u"Rina Sen"_s, reason, note, advance, back, kept, moved, movedTo, held };
}

// Fields not set here keep the defaults of RepRegisterRow, which the table shows as a dash for the
// place, the advance, the bill and the due. Tests then change single fields by name, so a row
// differs from the plain stay in just what it is about.
RepRegisterRow stay(qint64 number, const QString &kind, qint64 nights)
{
    RepRegisterRow row;
    row.bookingId = u"b"_s + QString::number(number);
    row.number = number;
    row.in = at(12, 1, 13);
    row.kind = kind;
    row.nights = nights;
    row.guest = u"Guest "_s + QString::number(number);
    row.mobile = u"9830012345"_s;
    row.rooms = { u"101"_s, u"201"_s };
    row.adults = 2;
    return row;
}

// One guest still in the house, one with ID photos and mobile wanting, and one billed stay with
// every amount filled. Guests come to 2 + 3 + 2 = 7, because the second stay adds a child to its
// two adults.
RepRegister threeStays()
{
    RepRegisterRow inNow = stay(1001, u"night"_s, 1);
    inNow.inNow = true;
    inNow.walkIn = true;
    RepRegisterRow over = stay(1002, u"h24"_s, 1);
    over.idDue = 2;
    over.children = 1;
    over.mobile = QString();
    RepRegisterRow billed = stay(1003, u"h24"_s, 3);
    billed.from = u"Salt Lake, Kolkata"_s;
    billed.advance = 1000.25;
    billed.bill = 5250.50;
    billed.due = 1250.30;
    return { { inNow, over, billed } };
}

// All counts but the money times are fixed, so three workers give three times each: 9 bookings, 6
// rooms in, 3 rooms out, 12 bills and 3 expenses.
RepWorkRow worker(const QString &id, const QString &name, const QString &role, qint64 moneyTimes)
{
    return { id, name, role, 3, 2, 1, 4, moneyTimes, 1 };
}

} // namespace

// The clock is a member, so it exists before the first test runs and lasts until the object goes.
// The wording of days and periods depends on it, and moving its day would change expected texts in
// many tests. Qt Test runs the private slots one by one; none relies on what another left behind.
class RepStayTablesTest : public QObject {
    Q_OBJECT

    // 2026-12-15: days of this year show no year.
    FakeClock clock;

private Q_SLOTS:
    // Checks each night's own figures first, then that the totals are built from them. Free is
    // booked taken from what can be sold, held between 0 and 9,999: 10 − 12 gives 0, 10 − 5 gives
    // 5 and 20,000 − 0 gives 9,999.
    void theBooksTableHoldsEachNightsFreeRooms()
    {
        QList<QVariantMap> went;
        const RepTable table = booksTable(enCtx, fourNights(), [&went](const QVariantMap &q) { went << q; });
        QCOMPARE(table.key, u"books"_s);
        QCOMPARE(table.title, u"On the books"_s);
        // The 30 isn't counted from the list, which holds four nights. Only the start is compared,
        // as the dates follow it.
        QVERIFY2(table.subtitle.startsWith(u"Coming 30 nights · "_s), qPrintable(table.subtitle));
        QCOMPARE(crumbsOf(table), QStringList { u"On the books"_s });
        QCOMPARE(titlesOf(table), (QStringList { u"Night"_s, u"Rooms booked"_s, u"Free"_s, u"Filled"_s, u"Money booked"_s }));
        // Overbooked: none free and past 100 %; nothing to sell: no fill.
        QCOMPARE(textsOf(table.rows[0].cells), (QStringList { u"Tue 15 Dec"_s, u"12"_s, u"0"_s, u"120%"_s, u"24,000.50"_s }));
        QCOMPARE(table.rows[0].tags[0].text, u"Winter"_s);
        QCOMPARE(table.rows[0].tags[0].tone, TagTone::amber);
        QCOMPARE(table.rows[2].cells[3].text, u"—"_s);
        QCOMPARE(table.rows[3].cells[2].number, 9999.0);
        // Nights with nothing booked are muted, whether they had rooms to sell or not; a night
        // with 5 booked isn't.
        QVERIFY(!table.rows[1].muted && table.rows[2].muted && table.rows[3].muted);
        // The tap passes the day in ISO form, the same text that serves as the row's id.
        table.rows[2].onTap();
        QCOMPARE(went, (QList<QVariantMap> { { { u"d"_s, u"2026-12-17"_s } } }));
        QCOMPARE(table.rows[2].id, u"2026-12-17"_s);
        // Free is the rows' own figures summed: 0 + 5 + 0 + 9,999.
        QCOMPARE(table.totals->at(2).number, 10004.0);
        // The fill is worked out from the sums, 17 of 20,020, which is under 0.1 and shows as 0%.
        // Averaging the nights' own percentages would give a quite different figure.
        QCOMPARE(textsOf(*table.totals).mid(3), (QStringList { u"0%"_s, u"36,500.75"_s }));
        // Column 3 is left out because percentages don't add up: 120% and 50% stand above a total
        // of 0%.
        checkTotalsAddUp(table, { 1, 2, 4 });
        QCOMPARE(table.rollCols, (QList<int> { 1, 4 }));
        QCOMPARE(table.narrowCols, (QList<int> { 1, 4 }));
        QVERIFY(!table.empty);
        QCOMPARE(table.note, u"Money booked is at the agreed rates; a season added later doesn’t change booked rates."_s);
    }

    // Two free rooms too few on one night can't be made good by five on the next. Netting would
    // give 20 − 17 = 3 free; summing the rows gives 0 + 5 = 5, which is what the total must read.
    // The fill still uses the plain sums, 17 of 20, or 85%.
    void theBooksTotalDoesNotNetAnOverbookedNight()
    {
        RepBooksList two = fourNights();
        two.nights = two.nights.mid(0, 2);
        const RepTable table = booksTable(enCtx, two, {});
        QCOMPARE(textsOf(*table.totals), (QStringList { u"Grand Total"_s, u"17"_s, u"5"_s, u"85%"_s, u"36,500.75"_s }));

        RepBooksList many = fourNights();
        // The sum has a cap of its own. Each of the 101 nights counts 9,999, which makes
        // 1,009,899, and the total stops at 999,999.
        many.nights = QList<RepBooksNight>(101, { QDate(2026, 12, 20), 0, 10000, 0, QString() });
        QCOMPARE(booksTable(enCtx, many, {}).totals->at(2).number, 999999.0);

        const RepTable bn = booksTable(bnCtx, fourNights(), {});
        QVERIFY2(bn.subtitle.startsWith(u"সামনের ৩০ রাত · "_s), qPrintable(bn.subtitle));
        QCOMPARE(bn.totals->at(0).text, u"সর্বমোট"_s);
        QCOMPARE(titlesOf(bn)[4], u"বুকিংয়ের টাকা"_s);
        // Looks at every cell, so a number that slips past the Bengali digits fails here, and the
        // message shows the row.
        for (const RepRow &row : bn.rows)
            QVERIFY2(!anyLatinDigit(textsOf(row.cells).join(u' ')), qPrintable(textsOf(row.cells).join(u' ')));
    }

    // A season can have several date ranges: 10 Oct is 1 night and 20–24 Oct is 5, so 6 in all.
    // Fill is 30 of 60 and the average 90,000.10 / 30, shown as 3,000.00. The row without an id
    // stands for the nights outside a season and gets fixed words and the id "normal".
    void theSeasonsTableCutsThePeriodIntoSeasons()
    {
        const RepSeasons seasons { { { u"s1"_s, u"Puja"_s,
                                          { { QDate(2026, 10, 10), QDate(2026, 10, 10) }, { QDate(2026, 10, 20), QDate(2026, 10, 24) } },
                                          6, 30, 60, 90000.10 },
                                       { std::nullopt, QString(), { { QDate(2026, 10, 1), QDate(2026, 10, 9) } }, 9, 0, 90, 0 } },
            RepNextSeason { QDate(2026, 12, 20), QDate(2027, 1, 5), u"Winter"_s } };
        const RepTable table = seasonsTable(enCtx, seasons, thisMonth);
        QCOMPARE(table.key, u"seasons"_s);
        QCOMPARE(table.subtitle, thisMonth);
        QCOMPARE(titlesOf(table), (QStringList { u"Nights"_s, u"Dates"_s, u"Room nights sold"_s, u"Filled"_s,
                                      u"Average per room night"_s, u"Earned from rooms"_s }));
        QCOMPARE(textsOf(table.rows[0].cells), (QStringList { u"Puja"_s, u"10 Oct, 20–24 Oct · 6 nights"_s, u"30"_s, u"50%"_s,
                                                   u"3,000.00"_s, u"90,000.10"_s }));
        QCOMPARE(table.rows[0].tags[0].text, u"Season"_s);
        QCOMPARE(table.rows[0].id, u"s1"_s);
        // With 0 sold of 90 the fill is a real 0%, but an average has nothing to divide by and
        // shows a dash.
        QCOMPARE(textsOf(table.rows[1].cells), (QStringList { u"Normal nights"_s, u"1–9 Oct · 9 nights"_s, u"0"_s, u"0%"_s,
                                                   u"—"_s, u"0.00"_s }));
        QVERIFY(table.rows[1].tags.isEmpty());
        QCOMPARE(table.rows[1].id, u"normal"_s);
        QVERIFY(!table.rows[0].onTap);
        // The totals' fill and average come from the sums.
        QCOMPARE(textsOf(*table.totals), (QStringList { u"Grand Total"_s, u"15 nights"_s, u"30"_s, u"20%"_s, u"3,000.00"_s,
                                             u"90,000.10"_s }));
        checkTotalsAddUp(table, { 2, 5 });
        // The year is written only where it differs from the clock's: 20 Dec stands bare, 5 Jan
        // carries 2027.
        QCOMPARE(table.note, u"Next season: Winter, 20 Dec – 5 Jan 2027 (Hotel setup › Room types & prices)."_s);
        QCOMPARE(table.rollCols, (QList<int> { 2, 5 }));
        QCOMPARE(table.narrowCols, QList<int> { 5 });

        RepSeasons none = seasons;
        none.next.reset();
        // The row is copied into the braced list before the old rows are replaced, so reading from
        // the list being assigned is fine. What remains is the normal nights alone, with nothing
        // sold.
        none.rows = { none.rows[1] };
        const RepTable bn = seasonsTable(bnCtx, none, thisMonth);
        QVERIFY(bn.note.isEmpty());
        QCOMPARE(bn.subtitle, thisMonth);
        QCOMPARE(textsOf(bn.rows[0].cells).mid(0, 2), (QStringList { u"সাধারণ রাত"_s, u"১–৯ অক্টোবর · ৯ রাত"_s }));
        QCOMPARE(textsOf(*bn.totals).mid(3, 2), (QStringList { u"০%"_s, u"—"_s }));
    }

    // Covers three kinds of due: absent, zero and 1,500.75. The absent one has no number in its
    // cell, yet the total must still come out as 0 + 0 + 1,500.75. The remaining guests are passed
    // beside the operators and show up in the note alone, not in the rows or totals.
    void theOperatorsTableSumsDueAsZeroWhenAbsent()
    {
        QList<QVariantMap> went;
        const RepOperators operators {
            { party(u"op:a"_s, u"Green Travels"_s, u"9830012345"_s, 3, 7, 21000.50, std::nullopt, at(12, 12), at(12, 14, 11)),
                party(u"op:b"_s, u"Acme Pvt Ltd"_s, u"12345"_s, 1, 2, 5000.25, 0, at(12, 5), std::nullopt),
                party(u"op:c"_s, u"Hill Holidays"_s, QString(), 2, 4, 8000, 1500.75, std::nullopt, std::nullopt) },
            party(u"others"_s, u"Everyone else"_s, QString(), 30, 52, 131000.40, std::nullopt, std::nullopt, std::nullopt) };
        const RepTable table = operatorsTable(enCtx, operators, thisMonth, [&went](const QVariantMap &q) { went << q; });
        QCOMPARE(table.key, u"operators"_s);
        QCOMPARE(table.title, u"Tour operators"_s);
        QCOMPARE(titlesOf(table), (QStringList { u"Tour operator"_s, u"Bookings"_s, u"Room nights"_s, u"Earned from rooms"_s,
                                      u"Due on bills"_s, u"Last stay"_s }));
        QCOMPARE(textsOf(table.rows[0].cells),
            (QStringList { u"Green Travels"_s, u"3"_s, u"7"_s, u"21,000.50"_s, u"—"_s, u"12–14 Dec"_s }));
        QCOMPARE(table.rows[0].cells[4].number, std::nullopt);
        QCOMPARE(column(table, 4), (QStringList { u"—"_s, u"0.00"_s, u"1,500.75"_s }));
        QCOMPARE(column(table, 5), (QStringList { u"12–14 Dec"_s, u"5–5 Dec"_s, u"—"_s }));
        // Ten digits are split five and five, a shorter number stays as written, and an empty one
        // becomes a dash.
        QCOMPARE(table.rows[0].sub, u"98300 12345"_s);
        QCOMPARE(table.rows[1].sub, u"12345"_s);
        QCOMPARE(table.rows[2].sub, u"—"_s);
        table.rows[1].onTap();
        QCOMPARE(went, (QList<QVariantMap> { { { u"who"_s, u"op:b"_s } } }));
        QCOMPARE(table.rows[1].id, u"op:b"_s);
        QCOMPARE(textsOf(*table.totals),
            (QStringList { u"Grand Total"_s, u"6"_s, u"13"_s, u"34,000.75"_s, u"1,500.75"_s, QString() }));
        checkTotalsAddUp(table, { 1, 2, 3, 4 });
        // 131,000.40 is rounded to whole rupees in the note, with Indian grouping, while the
        // table's cells keep the paise.
        QCOMPARE(table.note, u"Everyone else in this time: 52 room nights, ₹1,31,000."_s);
        QCOMPARE(table.rollCols, (QList<int> { 2, 3 }));
        QCOMPARE(table.narrowCols, QList<int> { 3 });

        // No operators, but the rest still have figures: the table then has its empty text and the
        // note together.
        const RepTable nobody = operatorsTable(bnCtx, { {}, operators.others }, thisMonth, {});
        QVERIFY(nobody.rows.isEmpty());
        QVERIFY(nobody.empty->startsWith(u"এই সময়ে কোনো ট্যুর অপারেটর থাকেননি।"_s));
        QCOMPARE(nobody.note, u"এই সময়ে বাকি সবাই: ৫২ রুম-রাত, ₹১,৩১,০০০।"_s);
        QVERIFY(operatorsTable(enCtx, { {}, operators.others }, thisMonth, {}).empty->contains(u"Tours, Travels, Holidays"_s));
    }

    // Five bookings cover the five states, each turned into words. Nights and money are summed
    // whatever the state: 6 + 4 + 2 + 2 + 1 = 15 nights, and 29,000.75 includes the 8,000.25 of
    // the cancelled booking.
    void theOperatorTableWordsEachBookingsState()
    {
        QStringList opened;
        bool back = false;
        RepOperator op { u"Sea Tours"_s, u"9800012345"_s,
            { opBooking(1003, u"left"_s, 6, 15000.50), opBooking(1004, u"cancelled"_s, 4, 8000.25),
                opBooking(1005, u"noshow"_s, 2, 0), opBooking(1006, u"in"_s, 2, 4000), opBooking(1007, u"coming"_s, 1, 2000) },
            std::nullopt };
        const RepTable table = operatorTable(enCtx, op, thisMonth, [&opened](const QString &id) { opened << id; }, [&back] { back = true; });
        QCOMPARE(table.key, u"operator"_s);
        QCOMPARE(table.title, u"Sea Tours"_s);
        QCOMPARE(table.subject, u"Sea Tours"_s);
        QCOMPARE(table.subtitle, u"98000 12345 · "_s + thisMonth);
        QCOMPARE(crumbsOf(table), (QStringList { u"Tour operators ›"_s, u"Sea Tours"_s }));
        table.crumbs[0].action();
        QVERIFY(back);
        QCOMPARE(textsOf(table.rows[0].cells),
            (QStringList { u"Booking 1003"_s, u"12–14 Dec"_s, u"2"_s, u"6"_s, u"15,000.50"_s, u"Left"_s }));
        QCOMPARE(column(table, 5), (QStringList { u"Left"_s, u"Cancelled"_s, u"Didn’t come"_s, u"In now"_s, u"Coming"_s }));
        QVERIFY(table.rows[1].muted && !table.rows[0].muted);
        // The row's id is the plain booking number, but a tap passes on the booking's own id, here
        // "b1004". Mixing up the two would open nothing that matches.
        QCOMPARE(table.rows[1].id, u"1004"_s);
        table.rows[1].onTap();
        QCOMPARE(opened, QStringList { u"b1004"_s });
        // The cancelled booking counts too.
        QCOMPARE(textsOf(*table.totals),
            (QStringList { u"Grand Total"_s, QString(), QString(), u"15"_s, u"29,000.75"_s, QString() }));
        checkTotalsAddUp(table, { 3, 4 });
        QVERIFY(table.note.isEmpty());
        QCOMPARE(table.rollCols, (QList<int> { 3, 4 }));
        QCOMPARE(table.narrowCols, QList<int> { 4 });

        // With a due set, the note appears; without one it was empty. The missing mobile leaves a
        // dash in front of the period, so the subtitle keeps its two parts.
        op.due = 4000;
        op.mobile = QString();
        const RepTable bn = operatorTable(bnCtx, op, thisMonth, {}, {});
        QCOMPARE(bn.note, u"এখন বিলে বাকি: ₹৪,০০০।"_s);
        QCOMPARE(bn.subtitle, u"— · "_s + thisMonth);
        QCOMPARE(bn.rows[0].cells[0].text, u"বুকিং ১০০৩"_s);
        QCOMPARE(column(bn, 5), (QStringList { u"চলে গেছেন"_s, u"বাতিল"_s, u"আসেননি"_s, u"এখন আছেন"_s, u"আসবেন"_s }));
        QCOMPARE(operatorTable(enCtx, op, thisMonth, {}, {}).note, u"Due on bills now: ₹4,000."_s);
    }

    // Each row is a different fate of the advance: none paid, split three ways, moved to two
    // bookings, and paid with nothing recorded. Parts of 0 are left out and the others joined with
    // a dot; 1,000 + 2,000 + 500 accounts for the whole 3,500.
    void theCancelledTableTellsWhatBecameOfEachAdvance()
    {
        QStringList opened;
        const RepCancelled list { { cancelled(1009, u"guest"_s, QString(), 0),
            cancelled(1010, u"other"_s, u"Road closed"_s, 3500, 1000, 2000, 0, {}, 500),
            cancelled(1011, u"x"_s, QString(), 5000, 0, 0, 5000, { 1012, 1013 }), cancelled(1014, u"later"_s, QString(), 1000) } };
        const RepTable table = cancelledTable(enCtx, list, thisMonth, [&opened](const QString &id) { opened << id; });
        QCOMPARE(table.key, u"cancelled"_s);
        QCOMPARE(table.title, u"Cancelled bookings"_s);
        QCOMPARE(titlesOf(table), (QStringList { u"Booking"_s, u"Guest"_s, u"Stay"_s, u"Rooms"_s, u"Cancelled"_s, u"By"_s,
                                      u"Why"_s, u"Advance"_s, u"What happened to it"_s }));
        QCOMPARE(textsOf(table.rows[0].cells), (QStringList { u"1009"_s, u"Puja Das"_s, u"20–22 Dec"_s, u"2"_s, u"10 Dec"_s,
                                                   u"Rina Sen"_s, u"Guest cancelled"_s, u"—"_s, u"No advance"_s }));
        QCOMPARE(table.rows[0].cells[0].number, 1009.0);
        // The typed note replaces the word for the reason "other". A code the table doesn't know,
        // here "x", falls back to "Other".
        QCOMPARE(column(table, 6), (QStringList { u"Guest cancelled"_s, u"Road closed"_s, u"Other"_s, u"Trip postponed"_s }));
        // The last text is empty, not "No advance", because 1,000 was paid but no part says where
        // it went.
        QCOMPARE(column(table, 8), (QStringList { u"No advance"_s,
                                       u"Given back ₹1,000 · Kept as the cancellation charge ₹2,000 · Still with us ₹500"_s,
                                       u"Moved to booking 1012, 1013 ₹5,000"_s, QString() }));
        QCOMPARE(table.rows[1].sub, u"94330 12345"_s);
        QCOMPARE(table.rows[2].id, u"1011"_s);
        table.rows[2].onTap();
        QCOMPARE(opened, QStringList { u"b1011"_s });
        // The advances add up to 0 + 3,500 + 5,000 + 1,000 = 9,500. The count of bookings stands
        // under the guest names.
        QCOMPARE(textsOf(*table.totals), (QStringList { u"Grand Total"_s, u"4 bookings"_s, QString(), u"8"_s, QString(),
                                             QString(), QString(), u"9,500.00"_s, QString() }));
        checkTotalsAddUp(table, { 3, 7 });
        QCOMPARE(table.main, 1);
        QCOMPARE(table.rollCols, QList<int> { 7 });
        QCOMPARE(table.narrowCols, QList<int> { 7 });
        QVERIFY(table.note.isEmpty());
        QCOMPARE(cancelledTable(enCtx, {}, thisMonth, {}).empty, u"No booking was cancelled in this time."_s);

        const RepTable bn = cancelledTable(bnCtx, list, thisMonth, {});
        QCOMPARE(column(bn, 8)[1], u"₹১,০০০ ফেরত দেওয়া · বাতিলের চার্জ হিসেবে রাখা ₹২,০০০ · এখনো আমাদের কাছে ₹৫০০"_s);
        QCOMPARE(column(bn, 8)[2], u"বুকিং ১০১২, ১০১৩-এ সরানো ₹৫,০০০"_s);
        QCOMPARE(column(bn, 6)[2], u"অন্য কারণ"_s);
        QCOMPARE(bn.totals->at(1).text, u"৪টি বুকিং"_s);
        QCOMPARE(bn.rows[0].cells[4].text, u"১০ ডিসেম্বর"_s);
    }

    // Follows three stays through the dash rules, the sub line and the totals. The length is
    // worded by kind: "night" gives "1 night", "h24" gives "24 hours" for one and "3 × 24 hours"
    // for three.
    void theRegisterReadsAsTheBookAtTheDesk()
    {
        const RepTable table = registerTable(enCtx, threeStays(), thisMonth, {});
        QCOMPARE(table.key, u"register"_s);
        QCOMPARE(table.title, u"Guest register"_s);
        QCOMPARE(titlesOf(table), (QStringList { u"In"_s, u"Booking"_s, u"Guest · mobile"_s, u"From"_s, u"Rooms"_s, u"Guests"_s,
                                      u"ID photo"_s, u"Advance"_s, u"Bill"_s, u"Due"_s }));
        // While the guest is in, the bill cell says so instead of showing an amount. The second
        // stay isn't in and has no bill, so it gets a dash there.
        QCOMPARE(textsOf(table.rows[0].cells), (QStringList { u"01-Dec-26"_s, u"1001"_s, u"Guest 1001"_s, u"—"_s, u"101, 201"_s,
                                                   u"2"_s, u"Yes"_s, u"—"_s, u"In now"_s, u"—"_s }));
        QCOMPARE(table.rows[0].cells[0].date, QDate(2026, 12, 1));
        QCOMPARE(table.rows[0].sub, u"1 night · 98300 12345"_s);
        QCOMPARE(table.rows[0].tags[0].text, u"Walk-in"_s);
        QCOMPARE(table.rows[0].tags[0].tone, TagTone::muted);
        QCOMPARE(textsOf(table.rows[1].cells).mid(5), (QStringList { u"3"_s, u"2 due"_s, u"—"_s, u"—"_s, u"—"_s }));
        QCOMPARE(table.rows[1].sub, u"24 hours · —"_s);
        QVERIFY(table.rows[1].tags.isEmpty());
        QCOMPARE(textsOf(table.rows[2].cells).mid(3),
            (QStringList { u"Salt Lake, Kolkata"_s, u"101, 201"_s, u"2"_s, u"Yes"_s, u"1,000.25"_s, u"5,250.50"_s, u"1,250.30"_s }));
        QCOMPARE(table.rows[2].sub, u"3 × 24 hours · 98300 12345"_s);
        // The roll text is a line of its own for narrow paper, with the rooms joined without the
        // space the cell has.
        QCOMPARE(table.rows[2].rollText, u"01-Dec-26 Guest 1003 101,201"_s);
        QCOMPARE(table.rows[2].id, u"1003"_s);
        // An absent bill or due counts 0.
        QCOMPARE(textsOf(*table.totals), (QStringList { u"Grand Total"_s, QString(), u"3 bookings"_s, QString(), QString(), u"7"_s,
                                             QString(), u"1,000.25"_s, u"5,250.50"_s, u"1,250.30"_s }));
        checkTotalsAddUp(table, { 5, 7, 8, 9 });
        QCOMPARE(table.main, 2);
        QCOMPARE(table.rollCols, QList<int> { 9 });
        QVERIFY(table.note.startsWith(u"From: the address on the bill"_s));

        const RepTable bn = registerTable(bnCtx, threeStays(), thisMonth, {});
        QCOMPARE(bn.rows[0].cells[8].text, u"এখন আছেন"_s);
        QCOMPARE(bn.rows[1].cells[6].text, u"২ বাকি"_s);
        // The length of stay turns Bengali, but the mobile number keeps its Latin digits.
        QCOMPARE(bn.rows[2].sub, u"৩ × ২৪ ঘণ্টা · 98300 12345"_s);
        QCOMPARE(bn.rows[0].tags[0].text, u"ওয়াক-ইন"_s);
        QVERIFY2(!anyLatinDigit(bn.rows[0].cells[0].text), qPrintable(bn.rows[0].cells[0].text));
        QCOMPARE(bn.totals->at(2).text, u"৩টি বুকিং"_s);
    }

    // The callback decides more than the tap: without it, rows can't be tapped and the note that
    // tells people to tap is gone. The money column counts times, not rupees, with its singular
    // and plural chosen from the number.
    void theWorkTableCountsTimesAndTapsOnlyWithTheHistory()
    {
        QStringList opened;
        const RepWork work { { worker(u"u1"_s, u"Owner"_s, u"Owner"_s, 1), worker(u"u2"_s, u"Rina"_s, QString(), 2),
            worker(u"u3"_s, u"Sumit"_s, u"front_desk"_s, 0) } };
        // The callback gets the whole row, so the test joins id and name to show that both arrive.
        const RepTable table = workTable(enCtx, work, thisMonth, [&opened](const RepWorkRow &p) { opened << p.userId + p.name; });
        QCOMPARE(table.key, u"work"_s);
        QCOMPARE(table.title, u"Work by person"_s);
        QCOMPARE(table.subtitle, thisMonth);
        QCOMPARE(titlesOf(table), (QStringList { u"Person"_s, u"Role"_s, u"Bookings made"_s, u"Rooms checked in"_s,
                                      u"Rooms checked out"_s, u"Bills made"_s, u"Money taken"_s, u"Expenses written"_s }));
        QCOMPARE(textsOf(table.rows[0].cells),
            (QStringList { u"Owner"_s, u"Owner"_s, u"3"_s, u"2"_s, u"1"_s, u"4"_s, u"1 time"_s, u"1"_s }));
        QCOMPARE(column(table, 1)[1], u"—"_s);
        QCOMPARE(column(table, 6), (QStringList { u"1 time"_s, u"2 times"_s, u"0 times"_s }));
        QCOMPARE(table.rows[1].cells[6].number, 2.0);
        QCOMPARE(textsOf(*table.totals),
            (QStringList { u"Grand Total"_s, QString(), u"9"_s, u"6"_s, u"3"_s, u"12"_s, u"3 times"_s, u"3"_s }));
        checkTotalsAddUp(table, { 2, 3, 4, 5, 6, 7 });
        table.rows[1].onTap();
        QCOMPARE(opened, QStringList { u"u2Rina"_s });
        QCOMPARE(table.rows[1].id, u"u2"_s);
        QCOMPARE(table.note, u"Tap a name: History opens with only their steps."_s);
        QCOMPARE(table.rollCols, (QList<int> { 2, 5 }));
        QCOMPARE(table.narrowCols, QList<int> { 2 });

        const RepTable plain = workTable(enCtx, work, thisMonth, {});
        QVERIFY(!plain.rows[0].onTap);
        QVERIFY(plain.note.isEmpty());
        // The total picks its own wording from the sum: one person with 1 reads "1 time", and the
        // same person twice reads "2 times".
        QCOMPARE(workTable(enCtx, { { work.people[0] } }, thisMonth, {}).totals->at(6).text, u"1 time"_s);
        QCOMPARE(workTable(enCtx, { { work.people[0], work.people[0] } }, thisMonth, {}).totals->at(6).text, u"2 times"_s);
        const RepTable nobody = workTable(enCtx, {}, thisMonth, {});
        QVERIFY(nobody.rows.isEmpty());
        // Unlike the operator and cancelled tables, this one sets no empty text, and its totals
        // still stand, with zeros.
        QVERIFY(!nobody.empty);
        QCOMPARE(nobody.totals->at(6).text, u"0 times"_s);

        const RepTable bn = workTable(bnCtx, work, thisMonth, [](const RepWorkRow &) {});
        QCOMPARE(column(bn, 6), (QStringList { u"১ বার"_s, u"২ বার"_s, u"০ বার"_s }));
        QCOMPARE(bn.note, u"নামে চাপলে ইতিহাস খোলে, শুধু তাঁর কাজ।"_s);
        QCOMPARE(titlesOf(bn)[0], u"কে"_s);
        QCOMPARE(column(bn, 1)[0], u"মালিক"_s);
    }
};

// The moc include below belongs here because the Q_OBJECT class is defined in this .cpp; without
// it the meta-object code would be missing at link time.
TOLLORA_TEST_MAIN(RepStayTablesTest)
#include "tst_rep_stay_tables.moc"
