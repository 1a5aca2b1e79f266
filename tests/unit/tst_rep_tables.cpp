/*
 * Checks the tables on money taken, rooms filled and the dashboard by building each from fixed
 * records and comparing the result with literal texts, numbers, ids and tags. Helpers make the
 * money records, the dashboard is read from a JSON sample, and the rooms tests write their records
 * in place. Callbacks append to a local list, so the order and content of taps can be compared in
 * one go. Tests whose wording depends on today create a FakeClock before they build a table. Most
 * builders run in both languages, since digits and words change while the period text passed in
 * stays as it is.
 */
#include "core/theme/ctx.h"
#include "fake_clock.h"
#include "features/reports/dashboard/dashboard_table.h"
#include "features/reports/rep_reports/filled_tables.h"
#include "features/reports/rep_reports/money_tables.h"
#include "rep_table_probe.h"
#include "report_json.h"
#include "test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The record wants the amount given back before the total, the order kept here. A missing user id
// is allowed and gives a row that can't be tapped.
RepPerson person(std::optional<QString> userId, const QString &name, QList<RepMode> byMode, double back, double total,
    qint64 times, const QString &role = u"front_desk"_s)
{
    return { userId, name, role, byMode, back, total, times };
}

// The second person has cash twice (0.10 and 0.20) and 99 by voucher, which isn't among the modes
// and so gets no column. Her total of 99.30 still includes it. The third has no user id, no role
// and no payments.
RepMoneyByPerson threePeople(QStringList modes = { u"cash"_s, u"upi"_s, u"card"_s })
{
    return { { person(u"u1"_s, u"Owner"_s, { { u"cash"_s, 1200.10 }, { u"upi"_s, 800.20 } }, 0, 2000.30, 3, u"Owner"_s),
                 person(u"u2"_s, u"Rina"_s, { { u"cash"_s, 0.10 }, { u"cash"_s, 0.20 }, { u"voucher"_s, 99 } }, 50.25, 99.30, 1),
                 person(std::nullopt, u"Old desk"_s, {}, 0, 0, 0, QString()) },
        modes };
}

// The booking id is "b" plus the payment id, so a test can see that a tap passes the booking and
// not the payment. Time, guest, booking number and mode are the same for all.
RepPayment payment(const QString &id, const QString &vType, const QString &vNo, double amount, const QString &kind = u"payment"_s)
{
    return { id, QDateTime(QDate(2025, 3, 5), QTime(9, 5)), vType, vNo, u"Amit Roy"_s, u"b"_s + id, 1007, u"upi"_s, amount, kind };
}

// Count and amounts are given for all five payments, though three entries are listed and one of
// them is a refund. The last flag says there are more to show.
RepPersonPayments rinasPayments()
{
    return { u"Rina Sen"_s,
        { payment(u"p1"_s, u"receipt"_s, u"1205"_s, 2500.5), payment(u"p2"_s, u"payment"_s, u"R-7"_s, 500, u"refund"_s),
            payment(u"p3"_s, u"receipt"_s, QString(), 1000.25) },
        5, 4000.75, 500, true };
}

// Parsed anew on each call, so a test may change its copy freely.
RepDashboard dashboard() { return RepDashboard::fromJson(repDashboardJson()); }

const QString period = u"This month · 1–15 Dec 2026, so far"_s;

} // namespace

// There is no shared clock here: the year, month and night tests each make their own first. A new
// test that depends on today must do the same.
class RepTablesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Columns are person, role, one per mode, given back and total, so positions after the modes
    // move with the number of modes. Entries of the same mode are added together: 0.10 + 0.20 must
    // read 0.30.
    void theMoneyTableHasAColumnPerMode()
    {
        QList<QVariantMap> went;
        const RepTable table = moneyTable(enCtx, threePeople(), period, [&went](const QVariantMap &q) { went << q; });
        QCOMPARE(table.key, u"money"_s);
        QCOMPARE(table.title, u"Money taken by person"_s);
        QCOMPARE(table.subtitle, period);
        QCOMPARE(crumbsOf(table), QStringList { u"Money taken by person"_s });
        QCOMPARE(titlesOf(table), (QStringList { u"Person"_s, u"Role"_s, u"Cash"_s, u"UPI"_s, u"Card"_s, u"Given back"_s,
                                      u"Total taken"_s }));
        QCOMPARE(textsOf(table.rows[0].cells),
            (QStringList { u"Owner"_s, u"Owner"_s, u"1,200.10"_s, u"800.20"_s, u"—"_s, u"—"_s, u"2,000.30"_s }));
        // A mode the person didn't use is a dash with no number behind it, not a zero.
        QCOMPARE(table.rows[0].cells[4].number, std::nullopt);
        QCOMPARE(table.rows[1].cells[2].text, u"0.30"_s);
        QCOMPARE(table.rows[1].sub, u"1 time"_s);
        QCOMPARE(table.rows[2].sub, u"0 times"_s);
        // Someone who took nothing has dashes everywhere except in the total, which reads 0.00.
        QCOMPARE(textsOf(table.rows[2].cells).mid(1), (QStringList { u"—"_s, u"—"_s, u"—"_s, u"—"_s, u"—"_s, u"0.00"_s }));
        // Under a mode nobody used the total still reads 0.00; paise sum exactly.
        QCOMPARE(textsOf(*table.totals),
            (QStringList { u"Grand Total"_s, QString(), u"1,200.40"_s, u"800.20"_s, u"0.00"_s, u"50.25"_s, u"2,099.60"_s }));
        checkTotalsAddUp(table, { 2, 3, 4, 5, 6 });
        QCOMPARE(table.rollCols, QList<int> { 6 });
        QCOMPARE(table.narrowCols, QList<int> { 6 });
        // The empty text is set even though the table has rows; it isn't a sign that there are
        // none.
        QCOMPARE(table.empty, u"No money taken in this time."_s);
        // Without a user id there is nobody to open, so both the tap and the row id are absent.
        QVERIFY(!table.rows[2].onTap);
        QCOMPARE(table.rows[2].id, std::nullopt);
        table.rows[1].onTap();
        QCOMPARE(went, (QList<QVariantMap> { { { u"who"_s, u"u2"_s } } }));
        QCOMPARE(table.rows[1].id, u"u2"_s);
    }

    // With no modes given, the table uses cash, UPI and bank transfer, so it still has its three
    // mode columns. A mode it has no word for is titled with its raw key.
    void theMoneyTableFallsBackToCashUpiAndBank()
    {
        const RepTable table = moneyTable(bnCtx, threePeople({}), period, {});
        QCOMPARE(titlesOf(table).mid(2, 3), (QStringList { u"নগদ"_s, u"UPI"_s, u"ব্যাংক ট্রান্সফার"_s }));
        QCOMPARE(table.rollCols, QList<int> { 6 });
        QCOMPARE(moneyTable(enCtx, threePeople({ u"cash"_s, u"upi"_s, u"card"_s, u"barter"_s }), period, {}).cols[5].title,
            u"barter"_s);
        // A fourth mode pushes the total from column 6 to 7, and the roll list must follow it.
        QCOMPARE(moneyTable(enCtx, threePeople({ u"cash"_s, u"upi"_s, u"card"_s, u"barter"_s }), period, {}).rollCols,
            QList<int> { 7 });
        QCOMPARE(table.title, u"কে কত টাকা নিলেন"_s);
        QCOMPARE(table.subtitle, period);
        QCOMPARE(table.rows[0].sub, u"৩ বার"_s);
        QCOMPARE(table.rows[1].sub, u"১ বার"_s);
        QCOMPARE(table.totals->at(0).text, u"সর্বমোট"_s);
        QVERIFY(!anyLatinDigit(table.totals->at(6).text));
    }

    // The three callbacks are show all, open a booking and go back, in that order. All write to
    // one list, so the last check proves that each was wired to its own place.
    void thePersonTableListsEachPayment()
    {
        QStringList did;
        const RepTable table = personTable(enCtx, rinasPayments(), period, [&did] { did << u"all"_s; },
            [&did](const QString &id) { did << id; }, [&did] { did << u"back"_s; });
        QCOMPARE(table.key, u"person"_s);
        QCOMPARE(table.title, u"Rina Sen"_s);
        QCOMPARE(table.subject, u"Rina Sen"_s);
        QCOMPARE(crumbsOf(table), (QStringList { u"Money taken by person ›"_s, u"Rina Sen"_s }));
        QCOMPARE(titlesOf(table), (QStringList { u"When"_s, u"Entry"_s, u"Guest"_s, u"Booking"_s, u"How paid"_s, u"Amount"_s }));
        // An entry number made of digits is grouped, 1205 to 1,205, while one like R-7 stays as it
        // is. The booking number in the next column isn't grouped.
        QCOMPARE(textsOf(table.rows[0].cells),
            (QStringList { u"05-Mar-25 · 9:05 AM"_s, u"Receipt 1,205"_s, u"Amit Roy"_s, u"1007"_s, u"UPI"_s, u"2,500.50"_s }));
        QCOMPARE(table.rows[0].cells[0].date, QDate(2025, 3, 5));
        QCOMPARE(table.rows[0].cells[3].number, 1007.0);
        QCOMPARE(table.rows[1].cells[1].text, u"Payment R-7"_s);
        QCOMPARE(tagsOf(table.rows[1]), QStringList { u"Given back"_s });
        // The entry number is empty here, and the cell then drops the word "Receipt" too and shows
        // just a dash.
        QCOMPARE(table.rows[2].cells[1].text, u"—"_s);
        // Five payments, two of them listed (the refund not counted): three more.
        QVERIFY(table.rows[3].link);
        QCOMPARE(table.rows[3].cells[0].text, u"3 more · Show all"_s);
        QCOMPARE(table.rows[3].id, u"all"_s);
        // The label counts all five payments, not the listed ones. The amount is 4,000.75 taken
        // less 500 given back, or 3,500.75.
        QCOMPARE(textsOf(*table.totals),
            (QStringList { u"Grand Total · 5 times"_s, QString(), QString(), QString(), QString(), u"3,500.75"_s }));
        // The note rounds to whole rupees: 4,000.75 becomes ₹4,001.
        QCOMPARE(table.note, u"Taken ₹4,001, given back ₹500."_s);
        QCOMPARE(table.main, 2);
        QCOMPARE(table.rollCols, QList<int> { 5 });
        table.rows[3].onTap();
        table.rows[0].onTap();
        table.crumbs[0].action();
        QCOMPARE(did, (QStringList { u"all"_s, u"bp1"_s, u"back"_s }));
        // The link row never prints.
        QCOMPARE(table.doc(enCtx).rows.size(), 4);
    }

    // Turning off the flag for more removes the link row, and a refund sum of 0 removes the note,
    // so three payments and the totals remain.
    void thePersonTableInBengaliKeepsThePeriodText()
    {
        RepPersonPayments one = rinasPayments();
        one.count = 1;
        one.back = 0;
        one.more = false;
        const RepTable table = personTable(bnCtx, one, period, {}, {}, {});
        QCOMPARE(table.subtitle, period);
        QCOMPARE(titlesOf(table).first(), u"কবে"_s);
        // Cuts at the dot between day and time, so only the day is compared here; the digits of
        // the time are covered by the next check.
        QCOMPARE(table.rows[0].cells[0].text.section(u" · "_s, 0, 0), u"৫ মার্চ ২৫"_s);
        QVERIFY(!anyLatinDigit(table.rows[0].cells[0].text + table.rows[0].cells[3].text + table.rows[0].cells[5].text));
        QCOMPARE(table.totals->at(0).text, u"সর্বমোট · ১ বার"_s);
        QCOMPARE(table.note, QString());
        QCOMPARE(table.rows.size(), 3);
        QCOMPARE(personTable(enCtx, one, period, {}, {}, {}).totals->at(0).text, u"Grand Total · 1 times"_s);
    }

    // Fill and average are worked out anew for each row and for the totals. November has 60 of 90,
    // or 67%, and 150,000.10 / 60 = 2,500.00; October has 1 of 8, where 12.5 shows as 13%. Rows
    // keep the order they were given in, not the calendar's.
    void theYearTableSumsItsMonths()
    {
        FakeClock clock;
        QList<QVariantMap> went;
        const RepFilledYear year { 2026, { QDate(2026, 4, 1), QDate(2027, 3, 31) },
            { { QDate(2026, 11, 1), 60, 90, 150000.10, false }, { QDate(2026, 12, 1), 0, 0, 0, true },
                { QDate(2026, 10, 1), 1, 8, 2500.25, false } },
            { 2025, 2026 } };
        const RepTable table = filledYearTable(enCtx, year, [&went](const QVariantMap &q) { went << q; });
        QCOMPARE(table.key, u"filled"_s);
        QCOMPARE(table.title, u"Rooms filled"_s);
        QVERIFY(table.subtitle.startsWith(u"This year · "_s));
        QCOMPARE(crumbsOf(table), QStringList { u"This year"_s });
        QCOMPARE(titlesOf(table).size(), 6);
        QCOMPARE(textsOf(table.rows[0].cells),
            (QStringList { u"November"_s, u"90"_s, u"60"_s, u"67%"_s, u"2,500.00"_s, u"1,50,000.10"_s }));
        // Nothing to sell and nothing sold: both divisions have a zero below the line, so both
        // cells show a dash.
        QCOMPARE(textsOf(table.rows[1].cells).mid(3, 2), (QStringList { u"—"_s, u"—"_s }));
        QCOMPARE(tagsOf(table.rows[1]), QStringList { u"so far"_s });
        QCOMPARE(textsOf(table.rows[2].cells)[3], u"13%"_s);
        // 61 of 98 gives 62%, and 152,500.35 / 61 = 2,500.006 shows as 2,500.01. Averaging the
        // months' averages would miss that last paisa.
        QCOMPARE(textsOf(*table.totals),
            (QStringList { u"Grand Total"_s, u"98"_s, u"61"_s, u"62%"_s, u"2,500.01"_s, u"1,52,500.35"_s }));
        checkTotalsAddUp(table, { 1, 2, 5 });
        table.rows[1].onTap();
        QCOMPARE(went, (QList<QVariantMap> { { { u"m"_s, u"2026-12"_s } } }));
        QCOMPARE(table.rows[1].id, u"2026-12"_s);
        QCOMPARE(table.note, u"Tap a month for its nights."_s);
        QCOMPARE(table.rollCols, (QList<int> { 3, 5 }));
        QCOMPARE(table.narrowCols, QList<int> { 5 });
        RepFilledYear earlier = year;
        earlier.fy = 2024;
        // A year that isn't the current one is named by its two calendar years instead of "This
        // year".
        QCOMPARE(filledYearTable(bnCtx, earlier, {}).crumbs[0].label, u"২০২৪–২৫"_s);
    }

    // Year chips are offered when there are at least two years to choose from. The chips come in
    // the order of the list, and the year on screen has no action, so tapping it leads nowhere.
    void theYearTableOffersItsYearsFromTwoOn()
    {
        FakeClock clock;
        QList<QVariantMap> went;
        QList<RepChip> offered;
        // Stands in for the real chip view: it keeps the chips it is given and returns a view that
        // makes no widget, so no window is needed.
        const RepChipsView chips = [&offered](const QList<RepChip> &made) -> RepView {
            offered = made;
            return [](QWidget *) { return nullptr; };
        };
        const RepGo go = [&went](const QVariantMap &q) { went << q; };
        RepFilledYear year { 2025, { QDate(2025, 4, 1), QDate(2026, 3, 31) }, {}, { 2026, 2025, 2024 } };
        const RepTable table = filledYearTable(bnCtx, year, go, chips);
        QVERIFY(table.extra);
        QStringList keys;
        QStringList labels;
        for (const RepChip &chip : offered) {
            keys << chip.key;
            labels << chip.label;
        }
        QCOMPARE(keys, (QStringList { u"rep-fy-2026"_s, u"rep-fy-2025"_s, u"rep-fy-2024"_s }));
        QCOMPARE(labels, (QStringList { u"২০২৬–২৭"_s, u"২০২৫–২৬"_s, u"২০২৪–২৫"_s }));
        QVERIFY(!offered[1].action);
        offered[0].action();
        offered[2].action();
        QCOMPARE(went, (QList<QVariantMap> { { { u"fy"_s, u"2026"_s } }, { { u"fy"_s, u"2024"_s } } }));
        year.years = { 2025 };
        // The list still holds the three chips from before. Clearing it makes the last check prove
        // that the chip view wasn't called at all for a single year.
        offered.clear();
        QVERIFY(!filledYearTable(enCtx, year, go, chips).extra);
        QVERIFY(offered.isEmpty());
    }

    // Two nights and a row for what lies ahead. The average is 15,000.50 / 6 = 2,500.08; the
    // second night sold nothing and shows a dash. The action for the books and the one for moving
    // to a night or year are separate callbacks.
    void theMonthTableShowsItsNights()
    {
        FakeClock clock;
        QStringList did;
        const RepFilledMonth month { QDate(2026, 12, 1),
            { { QDate(2026, 12, 14), 6, 10, 2, 1, 15000.5, u"Winter"_s, { u"104"_s, u"105"_s }, QString() },
                { QDate(2026, 12, 15), 0, 10, 0, 6, 0, QString(), {}, u"now"_s } },
            RepAhead { QDate(2026, 12, 16), QDate(2026, 12, 31), 60, 150000 } };
        const RepTable table = filledMonthTable(enCtx, month, [&did] { did << u"books"_s; },
            [&did](const QVariantMap &q) { did << q.keys().join(u',') + u'=' + q.values().value(0).toString(); });
        QCOMPARE(table.subtitle, u"1–15 December 2026, so far"_s);
        QCOMPARE(table.subject, u"December 2026"_s);
        QCOMPARE(crumbsOf(table), (QStringList { u"This year ›"_s, u"December"_s }));
        QCOMPARE(textsOf(table.rows[0].cells),
            (QStringList { u"Mon 14 Dec"_s, u"6 of 10"_s, u"60%"_s, u"2"_s, u"1"_s, u"2,500.08"_s, u"15,000.50"_s }));
        QCOMPARE(table.rows[0].cells[1].number, 6.0);
        QCOMPARE(tagsOf(table.rows[0]), (QStringList { u"Winter"_s, u"104, 105 under repair"_s }));
        QCOMPARE(tagsOf(table.rows[1]), QStringList { u"tonight"_s });
        QCOMPARE(table.rows[1].cells[5].text, u"—"_s);
        // The row for the coming days is a link. Its 60 room nights and 150,000 are left out of
        // the totals, which stay at 6 of 20 and 15,000.50.
        QVERIFY(table.rows[2].link);
        QVERIFY(table.rows[2].cells[0].text.endsWith(u": 60 room nights on the books ›"_s));
        QCOMPARE(table.rows[2].cells[6].text, u"1,50,000.00"_s);
        QCOMPARE(textsOf(*table.totals),
            (QStringList { u"Grand Total"_s, u"6 of 20"_s, u"30%"_s, u"2"_s, u"7"_s, u"2,500.08"_s, u"15,000.50"_s }));
        checkTotalsAddUp(table, { 1, 3, 4, 6 });
        table.rows[2].onTap();
        table.rows[0].onTap();
        table.crumbs[0].action();
        QCOMPARE(did, (QStringList { u"books"_s, u"d=2026-12-14"_s, u"fy=2026"_s }));
        QCOMPARE(table.doc(enCtx).rows.size(), 3);

        // A month with no nights and nothing ahead: no rows, a dash for the fill because 0 of 0
        // has no percentage, and no "so far" in the subtitle.
        const RepTable empty = filledMonthTable(bnCtx, { QDate(2026, 11, 1), {}, std::nullopt }, {}, {});
        QVERIFY(!empty.subtitle.contains(u"এখন পর্যন্ত"_s));
        QCOMPARE(empty.totals->at(2).text, u"—"_s);
        QCOMPARE(empty.rows.size(), 0);
    }

    // Each room is worded by its state, then the ids, the totals and the way back are checked. The
    // same night is built twice, since coming from the books changes the title, the crumbs and the
    // heading of the guest column.
    void theNightTableListsEachRoom()
    {
        FakeClock clock;
        QStringList did;
        // One booking number fills the booking id, the number and the guest together, so a room
        // without a booking has none of the three.
        const auto room = [](const QString &number, const QString &state, std::optional<qint64> no, std::optional<double> rate,
                              std::optional<double> extras) {
            return RepNightRoom { number, u"Deluxe"_s, state, no ? std::optional<QString>(u"b%1"_s.arg(*no)) : std::nullopt, no,
                no ? u"Amit Roy"_s : QString(), false, rate, extras, QString() };
        };
        RepNight night { QDate(2026, 12, 14), u"Winter"_s, 3, 6, 7300.5,
            { room(u"101"_s, u"in"_s, 12, 2500, 300.4), room(u"102"_s, u"free"_s, std::nullopt, std::nullopt, std::nullopt),
                room(u"103"_s, u"repair"_s, std::nullopt, std::nullopt, std::nullopt),
                room(QString(), u"coming"_s, 15, std::nullopt, 500), room(QString(), u"coming"_s, 15, 2000, std::nullopt),
                room(QString(), u"coming"_s, 15, 2000, std::nullopt) } };
        // The lambda leaves the operator flag and the season unset; they are put on the first room
        // alone to get its two extra tags.
        night.rooms[0].byOperator = true;
        night.rooms[0].season = u"Winter"_s;
        const RepTable fromFilled = nightTable(enCtx, night, [&did](const QString &id) { did << id; }, false,
            [&did](const QVariantMap &q) { did << q.keys().join(u',') + u'=' + q.values().value(0).toString(); });
        QCOMPARE(fromFilled.title, u"Rooms filled"_s);
        QCOMPARE(fromFilled.subtitle, u"Mon 14 Dec · Winter"_s);
        QCOMPARE(crumbsOf(fromFilled), (QStringList { u"This year ›"_s, u"December ›"_s, u"Mon 14 Dec"_s }));
        QCOMPARE(fromFilled.cols[2].title, u"Guest"_s);
        // Extras are included in the price, 2,500 + 300.40 = 2,800.40, and the sub line names them
        // in whole rupees.
        QCOMPARE(textsOf(fromFilled.rows[0].cells),
            (QStringList { u"101"_s, u"Deluxe"_s, u"Amit Roy"_s, u"Booking 12"_s, u"2,800.40"_s }));
        QCOMPARE(fromFilled.rows[0].sub, u"with ₹300 for extra guests"_s);
        QCOMPARE(tagsOf(fromFilled.rows[0]), (QStringList { u"In now"_s, u"Tour operator"_s, u"Winter"_s }));
        QCOMPARE(textsOf(fromFilled.rows[1].cells).mid(2), (QStringList { u"Free"_s, QString(), u"—"_s }));
        QVERIFY(fromFilled.rows[1].muted && !fromFilled.rows[1].onTap);
        QCOMPARE(fromFilled.rows[2].cells[2].text, u"Under repair"_s);
        QCOMPARE(tagsOf(fromFilled.rows[2]), QStringList { u"Under repair"_s });
        QCOMPARE(fromFilled.rows[3].cells[0].text, u"—"_s);
        // Without a rate there is no price, even though this room has 500 in extras: a sum of a
        // known and an unknown part isn't shown.
        QCOMPARE(fromFilled.rows[3].cells[4].text, u"—"_s);
        QCOMPARE(tagsOf(fromFilled.rows[3]), (QStringList { u"No number yet"_s, u"Coming"_s }));
        QStringList ids;
        // Reads the id without testing it, so each row here must have one.
        for (const RepRow &row : fromFilled.rows)
            ids << *row.id;
        // A room without a number takes its booking's id. Three rooms of booking 15 would clash,
        // so the second and third get -2 and -3.
        QCOMPARE(ids, (QStringList { u"101"_s, u"102"_s, u"103"_s, u"b15"_s, u"b15-2"_s, u"b15-3"_s }));
        // 7,300.50 is the night's own figure, as is the 3 of 6. The prices shown come to 6,800.40,
        // so the total isn't a sum of the rows.
        QCOMPARE(textsOf(*fromFilled.totals),
            (QStringList { u"Grand Total"_s, QString(), u"3 of 6 rooms (50%)"_s, QString(), u"7,300.50"_s }));
        QCOMPARE(fromFilled.main, 2);
        fromFilled.rows[0].onTap();
        fromFilled.crumbs[1].action();
        QCOMPARE(did, (QStringList { u"b12"_s, u"m=2026-12"_s }));

        const RepTable fromBooks = nightTable(bnCtx, night, {}, true, {});
        QCOMPARE(fromBooks.title, u"আগাম বুকিং"_s);
        QCOMPARE(fromBooks.crumbs.size(), 2);
        QCOMPARE(fromBooks.cols[2].title, u"কার বুকিং"_s);
        QCOMPARE(fromBooks.rows[0].cells[3].text, u"বুকিং ১২"_s);
        QCOMPARE(fromBooks.totals->at(2).text, u"৬টির ৩টি রুম (৫০%)"_s);
        // 20 March 2026 still belongs to the year that began in April 2025, so the first crumb
        // names 2025–26.
        night.date = QDate(2026, 3, 20);
        QCOMPARE(nightTable(enCtx, night, {}, false, {}).crumbs[0].label, u"2025–26"_s);
    }

    // Removed rooms stay in the list with a tag and count among the "3 rooms". The second one had
    // no nights to sell, so its fill is a dash, while its earnings are a plain 0.00. The total
    // fill is 13 of 30, or 43%.
    void theRoomsTableSumsEachRoom()
    {
        const RepRooms rooms { { { u"101"_s, u"Deluxe"_s, false, 10, 15, 25000.35, 0 },
            { u"102"_s, u"Deluxe"_s, true, 0, 0, 0, 2 }, { u"103"_s, u"Suite"_s, false, 3, 15, 9000.40, 1 } } };
        const RepTable table = roomsTable(enCtx, rooms, period);
        QCOMPARE(table.key, u"rooms"_s);
        QCOMPARE(crumbsOf(table), QStringList { u"Room by room"_s });
        QCOMPARE(textsOf(table.rows[0].cells),
            (QStringList { u"101"_s, u"Deluxe"_s, u"10 of 15"_s, u"67%"_s, u"25,000.35"_s, u"—"_s }));
        QCOMPARE(textsOf(table.rows[1].cells).mid(3), (QStringList { u"—"_s, u"0.00"_s, u"2 nights"_s }));
        QCOMPARE(tagsOf(table.rows[1]), QStringList { u"Removed"_s });
        QVERIFY(!table.rows[0].onTap);
        QCOMPARE(textsOf(*table.totals),
            (QStringList { u"Grand Total"_s, u"3 rooms"_s, u"13 of 30"_s, u"43%"_s, u"34,000.75"_s, u"3 nights"_s }));
        checkTotalsAddUp(table, { 2, 4, 5 });
        QCOMPARE(roomsTable(bnCtx, rooms, period).totals->at(5).text, u"৩ রাত"_s);
    }

    // Joins each row's cells and sub line into one string, so a wrong row shows up whole. The
    // sample ties the rows together: 7 of 9 is 78%, 10,000 / 7 = 1,428.57, and 11,250.50 − 1,500 =
    // 9,750.50.
    void theDashboardPrintsBesideThePeriodBefore()
    {
        const RepTable table = dashboardTable(enCtx, dashboard());
        QCOMPARE(table.key, u"dash"_s);
        QCOMPARE(table.title, u"Reports dashboard"_s);
        QCOMPARE(table.subtitle, u"This month · 1–15 December 2026, so far"_s);
        QVERIFY(table.crumbs.isEmpty() && !table.totals && table.note.isEmpty());
        QCOMPARE(titlesOf(table), (QStringList { u"Particulars"_s, u"This month"_s, u"1–15 November 2026"_s }));
        QStringList rows;
        for (const RepRow &row : table.rows)
            rows << textsOf(row.cells).join(u" | "_s) + u" / "_s + row.sub;
        QCOMPARE(rows,
            (QStringList { u"Rooms filled | 78% | 78% / 7 of 9 room nights"_s,
                u"Average per room night | 1,428.57 | 1,428.57 / "_s,
                u"Earned | 11,250.50 | 11,250.50 / Rooms ₹10,000 · Food and other ₹1,251"_s,
                u"Bills made | 9,800.00 | 9,800.00 / "_s, u"Money taken | 2,000.00 | 2,000.00 / Cash ₹1,200 · UPI ₹800"_s,
                u"Due on bills now | 850.00 |  / 31 days or more: ₹150"_s, u"Expenses | 1,500.00 | 1,500.00 / "_s,
                u"Kept after expenses | 9,750.50 | 9,750.50 / "_s,
                u"Bookings | 5 | 5 / 2 walk-ins · 1 cancelled · 11 guests"_s }));
        QCOMPARE(table.rows[0].cells[1].number, 78.0);
        QCOMPARE(table.rollCols, (QList<int> { 1, 2 }));
        QCOMPARE(table.narrowCols, QList<int> { 1 });
    }

    // Takes away the earlier period, the expenses and the nights sold, and checks that each gap
    // shows a dash rather than a zero. Row 5, what is due now, stays blank in the earlier column
    // as before.
    void theDashboardWithoutAPeriodBeforeOrExpenses()
    {
        RepDashboard plain = dashboard();
        plain.before.reset();
        plain.period.expenses.reset();
        plain.period.filled.sold = 0;
        const RepTable table = dashboardTable(bnCtx, plain);
        QCOMPARE(table.cols[2].title, u"আগের সময়"_s);
        QCOMPARE(table.title, u"রিপোর্টের ড্যাশবোর্ড"_s);
        QVERIFY(!anyLatinDigit(table.subtitle));
        for (int row = 0; row < table.rows.size(); ++row)
            QCOMPARE(table.rows[row].cells[2].text, row == 5 ? QString() : u"—"_s);
        QCOMPARE(table.rows[1].cells[1].text, u"—"_s);
        QCOMPARE(table.rows[6].cells[1].text, u"—"_s);
        // What is kept can't be known without the expenses, so it falls to a dash along with them.
        QCOMPARE(table.rows[7].cells[1].text, u"—"_s);
        QCOMPARE(table.rows[0].sub, u"৯ রুম-রাতের ০টি"_s);
        QCOMPARE(table.rows[8].sub, u"২টি ওয়াক-ইন · ১টি বাতিল · ১১ জন অতিথি"_s);
        // Expenses of 0 are known, unlike absent ones, so the kept amount returns and equals all
        // that was earned.
        plain.period.expenses = 0;
        QCOMPARE(dashboardTable(enCtx, plain).rows[7].cells[1].text, u"11,250.50"_s);
    }
};

// The moc output is included after the class it describes, which lives in this .cpp and has no
// header of its own.
TOLLORA_TEST_MAIN(RepTablesTest)
#include "tst_rep_tables.moc"
