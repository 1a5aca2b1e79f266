// What the expenses, cash and bank and GST tabs work out: a head's line and bar share, the
// expenses waiting for a photo, the cash book's days in paise against hand sums, the money
// ledgers' order, and the GST tab's words and sums in both languages.

#include "accounts_json.h"
#include "test_languages.h"
#include "test_main.h"

#include "features/accounts/accounts_words.h"
#include "features/accounts/reports/cash_days.h"
#include "features/accounts/reports/expense_heads.h"
#include "features/accounts/reports/gst_words.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// The fields in `more` are written after the fixture's own, so they win where a key occurs in
// both.
QJsonObject tabLedger(const QString &id, const QString &name, const QString &group, const QJsonObject &more)
{
    QJsonObject ledger = accLedgerJson(id, name, group);
    for (auto field = more.begin(); field != more.end(); ++field)
        ledger[field.key()] = field.value();
    return ledger;
}

// The fixture is parsed anew on each call, so a test that changes its books leaves the others
// alone.
AccBooks tabBooks() { return AccBooks::fromJson(accBooksJson()); }

// A missing photo is a JSON null, not an empty text; with a photo, the voucher "a" gets "ph-a".
Voucher expenseWith(const QString &id, const QString &status, bool photo)
{
    QJsonObject json = expenseVoucherJson(id);
    json[u"status"_s] = status;
    json[u"photoId"_s] = photo ? QJsonValue(u"ph-"_s + id) : QJsonValue();
    return Voucher::fromJson(json);
}

// A line of the cash ledger on `day`: in (debit) or out (credit), with the balance after it.
QJsonObject cashLine(const QString &id, const QString &day, double in, double out, double balance)
{
    // Only the voucher's day and time are set. The amounts belong to the row around it, and the
    // balance is taken as given, so a test's figures have to agree among themselves: 1500 with
    // 500.5 in gives 2000.5.
    QJsonObject voucher = receiptVoucherJson(id);
    voucher[u"day"_s] = day;
    voucher[u"at"_s] = day + u"T10:00:00"_s;
    return { { u"voucher"_s, voucher }, { u"debit"_s, in }, { u"credit"_s, out }, { u"balance"_s, balance },
        { u"from"_s, QJsonValue::Null } };
}

// The fixture's rows are replaced, and its look-alikes are emptied so that none of them come along
// with the new rows.
AccStatement cashStatement(double opening, const QJsonArray &rows)
{
    QJsonObject json = accStatementJson();
    json[u"opening"_s] = opening;
    json[u"rows"_s] = rows;
    json[u"lookAlikes"_s] = QJsonArray();
    return AccStatement::fromJson(json);
}

// Each day as "yyyy-mm-dd start in out end" in paise, newest first.
QStringList dayWords(const QList<CashDay> &days)
{
    QStringList words;
    // The sums are whole paise, so the texts compare exactly, with no rounding of a double in
    // between.
    for (const CashDay &day : days)
        words << day.day.toString(Qt::ISODate) + u" "_s + QString::number(day.start) + u" "_s + QString::number(day.in)
                + u" "_s + QString::number(day.out) + u" "_s + QString::number(day.end);
    return words;
}

GstMonth tabMonth() { return GstMonth::fromJson(gstMonthJson()); }

// The tax is split in two halves on a taxable 1000, so each half is 1000 × rate / 200 = rate × 5.
// At 18 % that is 90 and 90.
SacLine sacAt(const QString &sac, double rate)
{
    return { .sac = sac, .rate = rate, .taxable = 1000, .cgst = rate * 5, .sgst = rate * 5 };
}

} // namespace

// The class keeps no fields. Tests build their own books, statements and months from the JSON
// fixtures, so they can run in any order.
class AccTabRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A head with entries shows how often it was used; at 0 it shows its ledger's group in the
    // chosen language. English has a word of its own for 1, Bengali uses the same form for 1 and
    // for more, with its own digits and grouping. A ledger the books don't know has no group to
    // name, so its line is empty.
    void headLinesCountOrNameTheGroup_data()
    {
        QTest::addColumn<QString>("ledger");
        QTest::addColumn<int>("count");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("line");
        QTest::newRow("once") << u"tea"_s << 1 << Language::En << u"once"_s;
        QTest::newRow("times") << u"tea"_s << 12 << Language::En << u"12 times"_s;
        QTest::newRow("bn one") << u"tea"_s << 1 << Language::Bn << u"১ বার"_s;
        QTest::newRow("bn times") << u"tea"_s << 1234 << Language::Bn << u"১,২৩৪ বার"_s;
        QTest::newRow("group at 0") << u"power"_s << 0 << Language::En << u"indirect_expenses"_s;
        QTest::newRow("bn group at 0") << u"power"_s << 0 << Language::Bn << u"indirect_expenses (bn)"_s;
        QTest::newRow("unknown at 0") << u"gone"_s << 0 << Language::En << QString();
    }
    void headLinesCountOrNameTheGroup()
    {
        QFETCH(QString, ledger);
        QFETCH(int, count);
        QFETCH(Language, language);
        QFETCH(QString, line);
        // The amount is the same in every row: the line depends on the count and the ledger only.
        const ExpenseHead head { .ledgerId = ledger, .amount = 100, .count = count };
        QCOMPARE(headCountLine(inLanguage(language), tabBooks(), head), line);
    }

    // A share is the head's amount over the largest one, but the divisor is at least ₹1 and the
    // result at least 0.02. So 2000 of 4000 gives 0.5, a head at 0 still gets 0.02, and 0.25 next
    // to a largest of 0.5 stays 0.25 instead of becoming a half.
    void barsShareTheLargestHeadHeldToASliver_data()
    {
        QTest::addColumn<QList<double>>("amounts");
        QTest::addColumn<QList<double>>("shares");
        QTest::newRow("largest and a half") << QList<double> { 4000, 2000 } << QList<double> { 1, 0.5 };
        // ₹10 of ₹1,000 is 1 %: held at 2 %.
        QTest::newRow("sliver") << QList<double> { 1000, 10, 0 } << QList<double> { 1, 0.02, 0.02 };
        // The largest is never taken below ₹1.
        QTest::newRow("largest below a rupee") << QList<double> { 0.5, 0.25 } << QList<double> { 0.5, 0.25 };
        // ₹1.005 must become 101 paise before the division by 300. As a double it lies just under
        // 1.005, so multiplying by 100 and rounding plainly would give 100.
        QTest::newRow("paise rounded once") << QList<double> { 3, 1.005 } << QList<double> { 1, 101.0 / 300 };
    }
    void barsShareTheLargestHeadHeldToASliver()
    {
        QFETCH(QList<double>, amounts);
        QFETCH(QList<double>, shares);
        QList<ExpenseHead> heads;
        // All heads may share one ledger, since the bars are worked out from the amounts.
        for (double amount : amounts)
            heads << ExpenseHead { .ledgerId = u"tea"_s, .amount = amount, .count = 1 };
        for (int i = 0; i < heads.size(); ++i)
            QCOMPARE(headBarShare(heads[i], heads), shares[i]);
    }

    // Of the four, "a" has its photo and "c" is cancelled, so "b" and "d" are left, in the order
    // they came.
    void onlyStandingExpensesWaitForAPhoto()
    {
        const QList<Voucher> items { expenseWith(u"a"_s, u"ok"_s, true), expenseWith(u"b"_s, u"ok"_s, false),
            expenseWith(u"c"_s, u"cancelled"_s, false), expenseWith(u"d"_s, u"ok"_s, false) };
        const QList<Voucher> waiting = withoutPhoto(items);
        // The size is checked first because a failed QCOMPARE ends the test before the indexes
        // below are used.
        QCOMPARE(waiting.size(), 2);
        QCOMPARE(waiting[0].id, u"b"_s);
        QCOMPARE(waiting[1].id, u"d"_s);
        QCOMPARE(expenseHeadName(english, tabBooks(), items[0]), u"Tea and snacks"_s);
        // The head is read from the voucher's lines, so a copy without lines has no head to name
        // and reads a dash.
        Voucher headless = items[0];
        headless.lines.clear();
        QCOMPARE(expenseHeadName(english, tabBooks(), headless), u"—"_s);
    }

    // A day's end is the balance after its last line, and its start is worked back from there. For
    // 10 June in "last day empty" that is 200025 − 50050 + 25 = 150000, which meets the opening of
    // ₹1,500 again.
    void cashDaysAddUpInPaise_data()
    {
        QTest::addColumn<double>("opening");
        QTest::addColumn<QJsonArray>("rows");
        QTest::addColumn<QStringList>("days");
        // Without any line the last day still gets its block, and the opening balance serves as
        // both its start and its end.
        QTest::newRow("today without lines") << 1500.25 << QJsonArray {}
                                             << QStringList { u"2025-06-14 150025 0 0 150025"_s };
        // The last day stands empty after earlier lines; the days between get no block.
        QTest::newRow("last day empty")
            << 1500.0
            << QJsonArray { cashLine(u"a"_s, u"2025-06-10"_s, 500.5, 0, 2000.5),
                   cashLine(u"b"_s, u"2025-06-10"_s, 0, 0.25, 2000.25),
                   cashLine(u"c"_s, u"2025-06-12"_s, 0, 300, 1700.25) }
            << QStringList { u"2025-06-14 170025 0 0 170025"_s, u"2025-06-12 200025 0 30000 170025"_s,
                   u"2025-06-10 150000 50050 25 200025"_s };
        // A day's several lines add up; start = end − in + out.
        QTest::newRow("busy last day")
            << 0.0
            << QJsonArray { cashLine(u"a"_s, u"2025-06-14"_s, 1000, 0, 1000), cashLine(u"b"_s, u"2025-06-14"_s, 0, 99.99, 900.01),
                   cashLine(u"c"_s, u"2025-06-14"_s, 0.01, 0, 900.02) }
            << QStringList { u"2025-06-14 0 100001 9999 90002"_s };
        // An overdrawn bank: every figure below zero.
        QTest::newRow("overdrawn")
            << -5000.0 << QJsonArray { cashLine(u"a"_s, u"2025-06-13"_s, 0, 2000, -7000) }
            << QStringList { u"2025-06-14 -700000 0 0 -700000"_s, u"2025-06-13 -500000 0 200000 -700000"_s };
    }
    void cashDaysAddUpInPaise()
    {
        QFETCH(double, opening);
        QFETCH(QJsonArray, rows);
        QFETCH(QStringList, days);
        // The date passed in is the last day of the book; it is what gives 14 June a block even
        // when no line falls on it.
        QCOMPARE(dayWords(cashDays(cashStatement(opening, rows), QDate(2025, 6, 14))), days);
    }

    // The lines arrive as 14th, 13th, 14th. They are grouped by day, but each day's rows keep
    // their index in the statement, so the 14th holds 0 and 2 around the 13th's line.
    void cashDaysKeepTheAnswersOrderInsideADay()
    {
        const AccStatement statement = cashStatement(0,
            { cashLine(u"a"_s, u"2025-06-14"_s, 10, 0, 10), cashLine(u"b"_s, u"2025-06-13"_s, 5, 0, 15),
                cashLine(u"c"_s, u"2025-06-14"_s, 1, 0, 16) });
        const QList<CashDay> days = cashDays(statement, QDate(2025, 6, 14));
        QCOMPARE(days.size(), 2);
        QCOMPARE(days[0].rows, (QList<int> { 0, 2 }));
        // The 13th ends with the last line on or before it in the answer's order: line b.
        QCOMPARE(days[1].end, 1500);
        // The 14th ends at ₹16 after line c and took in 10 + 1, so it starts at 16 − 11 = ₹5. It
        // does not start at the 13th's end of ₹15, because line a comes before line b in the
        // statement.
        QCOMPARE(days[0].end, 1600);
        QCOMPARE(AccWordsX::rupees2(english, double(days[0].start) / 100), u"₹5"_s);
    }

    // The overdraft ledger is appended last yet comes right after cash, so the order is not that
    // of the books. Its bank_od group counts as money too, and the removed bank is left out.
    void moneyLedgersPutCashFirst()
    {
        QJsonObject json = accBooksJson();
        QJsonArray ledgers = json[u"ledgers"_s].toArray();
        ledgers.append(tabLedger(u"axis"_s, u"Axis OD"_s, u"bank_od"_s, { { u"balance"_s, -42000 } }));
        ledgers.append(tabLedger(u"old"_s, u"Old bank"_s, u"bank_accounts"_s, { { u"removed"_s, true } }));
        json[u"ledgers"_s] = ledgers;
        const AccBooks books = AccBooks::fromJson(json);
        QStringList ids;
        for (const AccLedger &ledger : moneyLedgers(books))
            ids << ledger.id;
        QCOMPARE(ids, (QStringList { u"cash"_s, u"axis"_s, u"card"_s, u"sbi"_s, u"upi"_s }));
        // With no ledger chosen the cash ledger is used; a chosen one that is in the books is
        // kept.
        QCOMPARE(moneyLedgerInUse(books, {}), u"cash"_s);
        QCOMPARE(moneyLedgerInUse(books, u"axis"_s), u"axis"_s);
        // The minus sign stands before the rupee sign, not between it and the digits.
        QCOMPARE(AccWordsX::rupees(english, books.ledger(u"axis"_s)->balance), u"−₹42,000"_s);
        AccBooks unset = books;
        // Books without settings name no cash ledger of their own, and the choice must still fall
        // on cash.
        unset.settings.reset();
        QCOMPARE(moneyLedgerInUse(unset, {}), u"cash"_s);
    }

    // At 0 the sentence speaks of the bills in general and gives no number or month. From 1 on it
    // counts them, and only English changes between one bill and several.
    void noGstinWordsFollowThePlainBills_data()
    {
        QTest::addColumn<qint64>("plain");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("bengali");
        QTest::newRow("none") << qint64(0) << u"Bills are plain bills (BILL) without GST, so there is nothing to file."_s
                              << u"বিলগুলো জিএসটি ছাড়া সাধারণ বিল (BILL), তাই ফাইল করার কিছু নেই।"_s;
        QTest::newRow("one") << qint64(1) << u"1 plain bill (BILL) this month, without GST, so there is nothing to file."_s
                             << u"এই মাসে ১টি সাধারণ বিল (BILL), জিএসটি ছাড়া, তাই ফাইল করার কিছু নেই।"_s;
        QTest::newRow("seven") << qint64(7)
                               << u"7 plain bills (BILL) this month, without GST, so there is nothing to file."_s
                               << u"এই মাসে ৭টি সাধারণ বিল (BILL), জিএসটি ছাড়া, তাই ফাইল করার কিছু নেই।"_s;
    }
    void noGstinWordsFollowThePlainBills()
    {
        QFETCH(qint64, plain);
        QFETCH(QString, english);
        QFETCH(QString, bengali);
        // The fetched texts are named `english` and `bengali` like the two global contexts and
        // hide them here, so the contexts need the leading `::`.
        QCOMPARE(GstWords::plainBills(::english, plain), english);
        QCOMPARE(GstWords::plainBills(::bengali, plain), bengali);
    }

    // The tile shows the bills that stand, 12 issued − 2 cancelled = 10, while the range line
    // keeps all 12 and names the cancelled ones beside them, since a cancelled bill still holds
    // its number.
    void billTilesAndNumbersCountTheCancelled()
    {
        GstMonth month = tabMonth();
        month.issued = 12;
        GstBillRow cancelled = month.b2b.first();
        cancelled.cancelReason = u"Typed twice"_s;
        month.cancelled = { cancelled, cancelled };
        QCOMPARE(GstWords::billsShown(month), 10);
        QCOMPARE(GstWords::cancelledLine(english, month), u"2 cancelled"_s);
        QCOMPARE(GstWords::cancelledLine(bengali, month), u"২টি বাতিল"_s);
        QCOMPARE(GstWords::billRange(english, month), u"SG/25-26/0005 to SG/25-26/0009: 12 bills, 2 cancelled"_s);
        QCOMPARE(GstWords::billRange(bengali, month), u"SG/25-26/0005 থেকে SG/25-26/0009: ১২টি বিল, ২টি বাতিল"_s);
        // Without a last number the first one closes the range as well.
        month.last.reset();
        QCOMPARE(GstWords::billRange(english, month), u"SG/25-26/0005 to SG/25-26/0005: 12 bills, 2 cancelled"_s);
        // Without a first number there is no range at all, even though 12 bills are still counted
        // as issued.
        month.first.reset();
        QCOMPARE(GstWords::billRange(english, month), u"—"_s);
        // No cancelled bills read as a dash and not as "0 cancelled".
        month.cancelled.clear();
        QCOMPARE(GstWords::cancelledLine(english, month), u"—"_s);
    }

    // Rates are listed once each, in the order they first appear: 5, 12, 5 gives "5%, 12%". An
    // empty list reads a dash.
    void ratesAndTheTaxableTileNameTheMonthsOwnRates()
    {
        const QList<SacLine> rates { sacAt(u"996311"_s, 5), sacAt(u"996311"_s, 12), sacAt(u"996331"_s, 5) };
        QCOMPARE(GstWords::rates(english, rates), u"5%, 12%"_s);
        QCOMPARE(GstWords::rates(bengali, rates), u"৫%, ১২%"_s);
        QCOMPARE(GstWords::rates(english, {}), u"—"_s);
        GstMonth month = tabMonth();
        QCOMPARE(GstWords::taxableLine(english, month), u"5% · SAC 996311, 996331"_s);
        // A room above ₹7,500 at 18 %, B2B rates first.
        month.sacB2b = { sacAt(u"996311"_s, 18) };
        // The B2B list gives 18 first, then the B2C list adds 5 and its own 18 is dropped as a
        // repeat. The line still names both SACs, although the month now has lines for 996311
        // only.
        month.sacB2c = { sacAt(u"996311"_s, 5), sacAt(u"996311"_s, 18) };
        QCOMPARE(GstWords::taxableLine(english, month), u"18%, 5% · SAC 996311, 996331"_s);
        // With both lists empty the line falls back to 5% instead of showing the dash that rates()
        // gives for no lines.
        month.sacB2b.clear();
        month.sacB2c.clear();
        QCOMPARE(GstWords::taxableLine(english, month), u"5% · SAC 996311, 996331"_s);
    }

    // Code 996331 reads as food, and 998599, which is neither of the two usual codes, reads as a
    // room stay. English uses the singular for 1 only, so 0 takes "bills". In Bengali the state's
    // name is translated but its code keeps the digits 19.
    void sacLabelsCountsAndPlaces()
    {
        QCOMPARE(GstWords::sacLabel(english, u"996331"_s), u"Food"_s);
        QCOMPARE(GstWords::sacLabel(bengali, u"996331"_s), u"খাবার"_s);
        QCOMPARE(GstWords::sacLabel(english, u"996311"_s), u"Room stays"_s);
        QCOMPARE(GstWords::sacLabel(english, u"998599"_s), u"Room stays"_s);
        QCOMPARE(GstWords::billCount(english, 0), u"0 bills"_s);
        QCOMPARE(GstWords::billCount(english, 1), u"1 bill"_s);
        QCOMPARE(GstWords::billCount(english, 1000), u"1,000 bills"_s);
        QCOMPARE(GstWords::billCount(bengali, 0), u"০টি বিল"_s);
        const GstMonth month = tabMonth();
        QCOMPARE(GstWords::placeOfSupply(english, month), u"19-West Bengal"_s);
        QCOMPARE(GstWords::placeOfSupply(bengali, month), u"19-পশ্চিমবঙ্গ"_s);
        GstBillRow bill = month.b2b.first();
        QCOMPARE(GstWords::guestState(bengali, bill), u"19-পশ্চিমবঙ্গ"_s);
        // A guest without a state gives an empty text here, not the dash used for missing bill
        // numbers.
        bill.guestState.reset();
        QCOMPARE(GstWords::guestState(english, bill), QString());
        QCOMPARE(GstWords::datesNote(english, month),
            u"Bills of May 2025 can change till 10 Jun 2025 · GSTR-1 by 11 Jun 2025 · GSTR-3B by 20 Jun 2025"_s);
    }

    // Sums are made from whole paise after each amount is rounded on its own. Adding first would
    // give 1460.25, or 146025 paise, one less than the expected 146026.
    void gstSumsAreAddedInPaise()
    {
        GstMonth month = tabMonth();
        month.totals.cgst = 730.125;
        month.totals.sgst = 730.125;
        // Each rounded once, then added: 730.13 + 730.13.
        QCOMPARE(GstWords::taxPaise(month.totals), 146026);
        // The sign survives the sum, so a line that takes tax back counts below zero.
        QCOMPARE(GstWords::taxPaise(SacLine { .cgst = -12.5, .sgst = -12.5 }), -2500);
        // The two new advances bring 10 and 20 paise; the other 150000 of the expected sum come
        // from the fixture's own.
        month.advances.append({ .bookingId = u"b8"_s, .number = 53, .amount = 0.1 });
        month.advances.append({ .bookingId = u"b9"_s, .number = 54, .amount = 0.2 });
        QCOMPARE(GstWords::advancesPaise(month), 150030);
        month.advances.clear();
        QCOMPARE(GstWords::advancesPaise(month), 0);
        // A negative figure: without its sign in tables, with "−" in tiles and lines.
        QCOMPARE(AccWordsX::amt(english, -1200.5), u"1,200.50"_s);
        QCOMPARE(AccWordsX::rupees2(english, -1200.5), u"−₹1,200.50"_s);
    }

    // The limit belongs to the wider layout: 900 already gives four tiles, 899 still two.
    void tilesStandFourARowFrom900()
    {
        QCOMPARE(GstWords::tilesPerRow(899), 2);
        QCOMPARE(GstWords::tilesPerRow(900), 4);
        QCOMPARE(GstWords::tilesPerRow(390), 2);
    }
};

// The moc output included below holds the meta-object of the class above, through which the runner
// finds the slots.
TOLLORA_TEST_MAIN(AccTabRulesTest)
#include "tst_acc_tab_rules.moc"
