// The books' printed forms as documents, each dumped as one compact text per language and compared
// with its expected file (acc_forms/<case>.txt; TOLLORA_WRITE_FORMS=1 writes them afresh to be
// read over), the sources' own fields, and the files real readers open: the GST workbook's sheets
// in openpyxl and LibreOffice, a statement's CSV in Python's csv module and its PDF in qpdf and
// pdfinfo, and every English form on a roll. The clock stands on the books' today, 14 June 2025.

#include "accounts_json.h"
#include "fake_clock.h"
#include "pdf_readers.h"
#include "sample_report.h"
#include "test_languages.h"
#include "test_main.h"
#include "test_paths.h"

#include "core/paper/page_pdf.h"
#include "features/accounts/report_print/account_reports.h"
#include "features/accounts/report_print/report_cells.h"
#include "features/report_engine/report_csv.h"
#include "features/report_engine/report_pages.h"
#include "features/report_engine/report_roll.h"
#include "features/report_engine/report_xlsx.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Text, number and date are written side by side, so a wrong value shows up even where the printed
// text is right. A cell with text Tea and number 240.5 gives "Tea =240.50".
QString formCell(const RCell &cell)
{
    QString text = cell.text;
    if (cell.number)
        text += u" ="_s + QString::number(*cell.number, 'f', 2);
    if (cell.date)
        text += u" @"_s + cell.date->toString(Qt::ISODate);
    return text;
}

// The indexes 0, 2 and 5 give "0,2,5". An empty list gives an empty string, which formDump keeps
// apart from a missing list, written as "-".
QString formIndexes(const QList<int> &list)
{
    QStringList parts;
    for (const int one : list)
        parts << QString::number(one);
    return parts.join(u","_s);
}

QString formKind(RKind kind)
{
    // There is no default branch, so a compiler that checks switches over enums can warn when
    // RKind gains a value.
    switch (kind) {
    case RKind::row: return u"row"_s;
    case RKind::group: return u"group"_s;
    case RKind::sub: return u"sub"_s;
    case RKind::total: return u"total"_s;
    case RKind::opening: return u"opening"_s;
    }
    return {};
}

// Everything a form fills, one line a field or a row.
QString formDump(const ReportDoc &doc)
{
    QStringList lines { u"# "_s + doc.key + (doc.bn ? u" bn"_s : u" en"_s), u"title: "_s + doc.title,
        u"subtitle: "_s + doc.subtitle, u"subject: "_s + doc.subject };
    QStringList cols;
    // A numeric column titled Debit with weight 2 and width 14 reads "#Debit 2/14".
    for (const RCol &col : doc.cols)
        cols << (col.numeric ? u"#"_s : QString()) + col.title + u" "_s + QString::number(col.weight) + u"/"_s
                + QString::number(col.xlsxWidth);
    lines << u"cols: "_s + cols.join(u" | "_s);
    lines << u"tree "_s + QString::number(doc.tree) + u" · roll "_s + formIndexes(doc.rollCols) + u" · narrow "_s
            + (doc.rollColsNarrow ? formIndexes(*doc.rollColsNarrow) : u"-"_s);
    // Line breaks become a visible sign, so the title stays on one line of the dump.
    if (doc.waTitle)
        lines << u"wa: "_s + QString(*doc.waTitle).replace(u'\n', u" ⏎ "_s);
    for (const RRow &row : doc.rows) {
        QStringList cells;
        for (const RCell &cell : row.cells)
            cells << formCell(cell);
        // The depth follows the kind without a space, so a struck row at depth 1 starts with "row1
        // struck: ".
        QString line = formKind(row.kind) + QString::number(row.depth) + (row.struck ? u" struck"_s : QString())
            + u": "_s + cells.join(u" | "_s);
        if (!row.note.isEmpty())
            line += u" « "_s + row.note;
        // The label is written whenever it is set, even when empty, while an empty note above
        // leaves no mark.
        if (row.rollLabel)
            line += u" » "_s + *row.rollLabel;
        lines << line;
    }
    for (const QString &note : doc.notes)
        lines << u"note: "_s + note;
    // Parts are dumped by the same function, so parts within parts are covered too. The nested
    // dump goes in as one entry that holds its own line breaks.
    for (const ReportDoc &part : doc.parts)
        lines << u"== part"_s << formDump(part);
    return lines.join(u'\n');
}

// The sample is parsed anew on every call, so a case can change its copy without touching another
// case.
AccBooks formBooks() { return AccBooks::fromJson(accBooksJson()); }

// The id must belong to a ledger of these books, as the result is dereferenced without a check.
// The reference is good only while the books live, which is why townDebtor copies the ledger in
// the same statement that makes them.
const AccLedger &formLedger(const AccBooks &books, const QString &id) { return *books.ledger(id); }

Voucher formVoucher(const QJsonObject &json) { return Voucher::fromJson(json); }

AccStatement formStatement() { return AccStatement::fromJson(accStatementJson()); }

// A statement of the ledger over the period, without lines.
AccStatement emptyStatement(const QDate &from, const QDate &to, double opening)
{
    // Starting from the sample keeps the fields not set here, its ledger among them. The cases
    // therefore pass the ledger they want to the source separately.
    AccStatement statement = formStatement();
    statement.from = from;
    statement.to = to;
    statement.opening = opening;
    statement.debit = 0;
    statement.credit = 0;
    // Nothing moves in the period, so the closing balance equals the opening one.
    statement.closing = opening;
    statement.rows.clear();
    statement.dues.clear();
    statement.joined.clear();
    return statement;
}

// A balance is positive in debit and negative in credit. The supplier starts 3200 in credit, is
// paid 3500, and so ends at -3200 + 3500 = 300 in debit. The row's balance and the statement's
// totals are stored values, so they must be changed together.
AccStatement supplierInDebit()
{
    AccStatement statement = emptyStatement(QDate(2025, 6, 1), QDate(2025, 6, 14), -3200);
    StatementRow paid { .voucher = formVoucher(expenseVoucherJson()), .debit = 3500, .credit = 0, .balance = 300 };
    paid.voucher.lines = { VLine { u"fish"_s, 3500, 0 }, VLine { u"cash"_s, 0, 3500 } };
    // The sample is an expense voucher. Without the expense flag, payee and narration it stands as
    // a plain payment to the supplier.
    paid.voucher.expense = false;
    paid.voucher.payee.clear();
    paid.voucher.narration.clear();
    paid.voucher.number = u"12"_s;
    statement.rows = { paid };
    statement.debit = 3500;
    statement.closing = 300;
    return statement;
}

// A copy of ledger g2 under another name and with the automatic flag off. The source test below
// expects no mobile number for it, but still a waTitle.
AccLedger townDebtor()
{
    AccLedger ledger = formLedger(formBooks(), u"g2"_s);
    ledger.isAuto = false;
    ledger.name = u"Hotel Sea Queen"_s;
    ledger.nameBn = u"হোটেল সি কুইন"_s;
    return ledger;
}

// Mixes states and types in one list: a sale and its reversal, a cancelled receipt, a reversed
// payment, a contra and a journal. Their order here is the order handed to the day book.
QList<Voucher> dayBookVouchers()
{
    Voucher cancelledReceipt = formVoucher(receiptVoucherJson(u"c1"_s));
    cancelledReceipt.status = u"cancelled"_s;
    Voucher paymentBack = formVoucher(expenseVoucherJson(u"p2"_s));
    paymentBack.reversal = true;
    paymentBack.number = u"12"_s;
    // The money comes back, so cash is debited and the tea ledger credited, each with 240.5.
    paymentBack.lines = { VLine { u"cash"_s, 240.5, 0 }, VLine { u"tea"_s, 0, 240.5 } };
    Voucher contra = formVoucher(journalVoucherJson(u"k1"_s));
    contra.type = u"contra"_s;
    contra.number = u"4"_s;
    contra.amount = 1000;
    contra.narration = u"Cash to the bank"_s;
    // The voucher begins as the sample journal, so its source and automatic flag are cleared to
    // make it one entered by hand.
    contra.source.reset();
    contra.isAuto = false;
    contra.lines = { VLine { u"sbi"_s, 1000, 0 }, VLine { u"cash"_s, 0, 1000 } };
    return { formVoucher(saleVoucherJson()), cancelledReceipt, paymentBack, formVoucher(saleReversalJson()), contra,
        formVoucher(journalVoucherJson()) };
}

// Only the ledger id of the third line changes, so the amounts stay as in the sample reversal.
// That sample must have at least three lines.
Voucher strangeReversal()
{
    Voucher voucher = formVoucher(saleReversalJson());
    voucher.lines[2].ledgerId = u"gone"_s;
    return voucher;
}

// Adds a cancelled expense and one with no payee, mode or narration to the sample month. The total
// is 240.5 + 120 = 360.5, so the cancelled voucher does not count towards it, nor does it get a
// head here.
AccExpenses formExpenses()
{
    AccExpenses month = AccExpenses::fromJson(accExpensesJson());
    Voucher cancelled = formVoucher(expenseVoucherJson(u"x2"_s));
    cancelled.status = u"cancelled"_s;
    Voucher plain = formVoucher(expenseVoucherJson(u"x3"_s));
    plain.payee.clear();
    plain.mode.clear();
    plain.narration.clear();
    plain.amount = 120;
    plain.lines = { VLine { u"power"_s, 120, 0 }, VLine { u"cash"_s, 0, 120 } };
    month.items << cancelled << plain;
    // The head's amount and count cover the plain voucher alone: 120 in one voucher.
    month.heads << ExpenseHead { u"power"_s, 120, 1 };
    month.total = 360.5;
    return month;
}

// The total is a stored field, so emptying the lists would not bring it to zero.
AccExpenses noExpenses()
{
    AccExpenses month = AccExpenses::fromJson(accExpensesJson());
    month.items.clear();
    month.heads.clear();
    month.total = 0;
    return month;
}

// The books' trial balance with `difference` left in the opening balances and the profit and
// loss ledger in credit.
TrialBalance trialWith(double difference)
{
    TrialBalance trial = TrialBalance::fromJson(trialBalanceJson());
    trial.openingDifference = difference;
    // Credit amounts are negative here. The second row adds a ledger whose balance is zero.
    trial.rows << LedgerAmount { u"pl"_s, -100 } << LedgerAmount { u"upi"_s, 0 };
    // A positive difference is added to the credit total and a negative one to the debit total.
    // With 250 the totals are 17950 credit and 17600 debit; with -250 they are 17700 and 17850.
    trial.credit = 17700 + std::max(difference, 0.0);
    trial.debit = 17600 + std::max(-difference, 0.0);
    return trial;
}

// Debit and credit agree, yet a difference is left.
TrialBalance trialEvenWithDifference()
{
    // The sample's totals are left alone, and only the stored difference changes.
    TrialBalance trial = TrialBalance::fromJson(trialBalanceJson());
    trial.openingDifference = 250;
    return trial;
}

ProfitLoss grossLoss()
{
    ProfitLoss pl = ProfitLoss::fromJson(profitLossJson());
    pl.purchases = { LedgerAmount { u"fish"_s, 5900 } };
    pl.indirectIncomes = { LedgerAmount { u"gone"_s, 50 } };
    // A negative amount among the expenses checks that the form can show a head in credit.
    pl.indirectExpenses << LedgerAmount { u"power"_s, -40 };
    pl.grossProfit = -300;
    pl.netProfit = -450.5;
    pl.costs = 6100.5;
    pl.income = 5650;
    return pl;
}

// A difference of 500 on either side; on the debit side without any capital.
BalanceSheet sheetWith(double difference)
{
    BalanceSheet sheet = BalanceSheet::fromJson(balanceSheetJson());
    sheet.openingDifference = difference;
    // Without capital and profit, the case on the debit side also shows how the form reads when
    // these have nothing to show.
    if (difference < 0) {
        sheet.capital.clear();
        sheet.profit = 0;
    }
    sheet.paidAhead = 400;
    // With 500 the liabilities come to 67859.5 and the assets stay at 67359.5; with -500 it is the
    // other way round.
    sheet.liabilities = 67359.5 + std::max(difference, 0.0);
    sheet.assets = 67359.5 + std::max(-difference, 0.0);
    return sheet;
}

// No capital ledger, and a loss since the books began.
BalanceSheet sheetWithLoss()
{
    BalanceSheet sheet = BalanceSheet::fromJson(balanceSheetJson());
    sheet.capital.clear();
    // The loss is a negative profit, set beside an older profit of 200, so the two have opposite
    // signs.
    sheet.profit = -1200;
    sheet.oldProfit = 200;
    return sheet;
}

GstMonth formMonth() { return GstMonth::fromJson(gstMonthJson()); }

// No B2B bill, no SAC line, no GSTIN, no first number, money given back.
GstMonth bareMonth()
{
    GstMonth month = formMonth();
    month.b2b.clear();
    month.sacB2b.clear();
    month.sacB2c.clear();
    month.gstin.clear();
    month.first.reset();
    month.last.reset();
    month.issued = 0;
    month.totalsB2b = {};
    // Tax at 5 percent is split evenly: -1000 gives -25 for each half, and the value is -1000 - 25
    // - 25 = -1050.
    month.totals = { .bills = 1, .taxable = -1000, .cgst = -25, .sgst = -25, .value = -1050 };
    // With no B2B bills, the B2C totals are the whole month's totals.
    month.totalsB2c = month.totals;
    month.b2cRates = { SacLine { u"996311"_s, 5, -1000, -25, -25 } };
    // Taken from a fresh month, because the B2B list of this one was emptied above and first()
    // needs an element.
    GstBillRow cancelled = formMonth().b2b.first();
    cancelled.cancelReason = u"Wrong guest"_s;
    month.cancelled = { cancelled };
    return month;
}

// The name serves as the test row's name and as the base name of the expected file, so it must be
// unique and fit for a file name.
struct FormCase {
    QString name;
    ReportSource source;
};

// The list is built anew on each call and must keep the same order each time, since the table test
// finds its source by position. A new case also needs an expected file under its name.
QList<FormCase> formCases()
{
    const AccBooks books = formBooks();
    const AccStatement statement = formStatement();
    return {
        { u"statement-guest"_s, AccReportSource::statement(books, *statement.ledger, statement) },
        { u"statement-credit-opening"_s,
            AccReportSource::statement(books, formLedger(books, u"g1"_s),
                emptyStatement(QDate(2025, 6, 14), QDate(2025, 6, 14), -500)) },
        { u"statement-supplier-debit"_s,
            AccReportSource::statement(books, formLedger(books, u"fish"_s), supplierInDebit()) },
        { u"statement-town-debtor"_s,
            AccReportSource::statement(books, townDebtor(),
                emptyStatement(QDate(2024, 12, 20), QDate(2025, 1, 10), 1500.5)) },
        { u"cash-book"_s,
            AccReportSource::cashBook(books, formLedger(books, u"cash"_s),
                emptyStatement(QDate(2025, 6, 1), QDate(2025, 6, 14), 12000)) },
        { u"day-book"_s, AccReportSource::dayBook(books, QDate(2025, 6, 1), QDate(2025, 6, 14), dayBookVouchers()) },
        { u"voucher-expense"_s, AccReportSource::voucher(books, formVoucher(expenseVoucherJson())) },
        { u"voucher-reversal"_s, AccReportSource::voucher(books, strangeReversal()) },
        { u"expenses"_s, AccReportSource::expenses(books, formExpenses()) },
        { u"expenses-none"_s, AccReportSource::expenses(books, noExpenses()) },
        { u"trial-difference-credit"_s, AccReportSource::trialBalance(books, trialWith(250)) },
        { u"trial-difference-debit"_s, AccReportSource::trialBalance(books, trialWith(-250)) },
        { u"trial-even-with-difference"_s, AccReportSource::trialBalance(books, trialEvenWithDifference()) },
        { u"profit-loss-gross-loss"_s, AccReportSource::profitLoss(books, grossLoss()) },
        { u"balance-sheet-difference-credit"_s, AccReportSource::balanceSheet(books, sheetWith(500)) },
        { u"balance-sheet-difference-debit"_s, AccReportSource::balanceSheet(books, sheetWith(-500)) },
        { u"balance-sheet-loss-since"_s, AccReportSource::balanceSheet(books, sheetWithLoss()) },
        { u"gst"_s, AccReportSource::gst(formMonth()) },
        { u"gst-bare"_s, AccReportSource::gst(bareMonth()) },
    };
}

// Each cell of each sheet as openpyxl reads it: the sheet names, then per sheet its rows.
constexpr auto formSheets = R"py(
import datetime, json, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
out = {"names": book.sheetnames, "sheets": []}
for sheet in book.worksheets:
    rows = []
    for row in sheet.iter_rows():
        rows.append([{"date": c.value.isoformat()} if isinstance(c.value, datetime.datetime)
                     else {"number": c.value} if isinstance(c.value, (int, float))
                     else c.value for c in row])
    out["sheets"].append(rows)
print(json.dumps(out, ensure_ascii=False))
)py";

} // namespace

// Slots ending in _data fill the table for the slot of the same name, which then runs once per
// row. Tests that need an outside program skip themselves when it is not installed, so a run
// without those programs still checks the forms, the sources and the rolls.
class AccFormsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeClock> clock;
    // Shared by the tests that hand files to outside readers, and deleted with the test object.
    // Files of different tests need different names or subfolders.
    QTemporaryDir folder;

private Q_SLOTS:
    // QtTest calls this before the first test, and the clock is held as a member so that it lasts
    // through the whole run.
    void initTestCase() { clock = std::make_unique<FakeClock>(QDateTime(QDate(2025, 6, 14), QTime(10, 0))); }

    void eachFormReadsAsExpectedInBothLanguages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("at");
        const QList<FormCase> cases = formCases();
        // The row carries the position of its case instead of the source, and the test looks the
        // source up again in a new list.
        for (int at = 0; at < cases.size(); ++at)
            QTest::newRow(qPrintable(cases[at].name)) << cases[at].name << at;
    }
    void eachFormReadsAsExpectedInBothLanguages()
    {
        QFETCH(QString, name);
        QFETCH(int, at);
        const ReportSource source = formCases()[at].source;
        // Both languages share one expected file, English first, with a blank line between them.
        const QString dumped
            = formDump(source.build(Language::En)) + u"\n\n"_s + formDump(source.build(Language::Bn)) + u"\n"_s;
        QFile expected(QDir(TestPaths::formCases()).filePath(name + u".txt"_s));
        // It is enough that the variable is set, whatever its value. In this mode the file is
        // replaced and the test returns before the comparison, so a pass says nothing about the
        // form.
        if (qEnvironmentVariableIsSet("TOLLORA_WRITE_FORMS")) {
            QVERIFY(expected.open(QIODevice::WriteOnly | QIODevice::Truncate));
            expected.write(dumped.toUtf8());
            return;
        }
        QVERIFY2(expected.open(QIODevice::ReadOnly), qPrintable(expected.fileName()));
        QCOMPARE(dumped, QString::fromUtf8(expected.readAll()));
    }

    void theStatementSourceCarriesTheLedgerAndOnlyAGuestsMobile()
    {
        const AccBooks books = formBooks();
        const AccStatement statement = formStatement();
        // The sample statement must carry a ledger, as it is dereferenced here and in the tests
        // below.
        const ReportSource guest = AccReportSource::statement(books, *statement.ledger, statement);
        QCOMPARE(guest.ledgerId, std::optional(u"g1"_s));
        QCOMPARE(guest.mobile, std::optional(u"9830012345"_s));
        QCOMPARE(guest.from, std::optional(QDate(2025, 6, 1)));
        QCOMPARE(guest.to, std::optional(QDate(2025, 6, 14)));
        QVERIFY(!guest.landscape && !guest.log && !guest.loader);
        const ReportSource town = AccReportSource::statement(books, townDebtor(), statement);
        // The statement is the same as the guest's above, so the missing number is due to the
        // ledger passed in.
        QCOMPARE(town.mobile, std::nullopt);
        QVERIFY(town.build(Language::En).waTitle);
        // Printed in Bengali, the log still records the English name.
        const ReportSource cash = AccReportSource::statement(books, formLedger(books, u"cash"_s), statement);
        QCOMPARE(cash.build(Language::Bn).title, u"খাতা: নগদ"_s);
        QCOMPARE(cash.build(Language::Bn).logSubject(), u"Cash"_s);
        QVERIFY(!cash.build(Language::En).waTitle);
        // The other sources leave these fields unset, even the cash book, which is given the very
        // ledger and statement that filled them above.
        for (const ReportSource &other : { AccReportSource::cashBook(books, *statement.ledger, statement),
                 AccReportSource::dayBook(books, statement.from, statement.to, {}),
                 AccReportSource::gst(formMonth()) })
            QVERIFY(!other.ledgerId && !other.mobile && !other.from && !other.landscape && !other.log);
    }

    void theCashBookDiffersFromTheStatementInKeyAndTitleOnly()
    {
        const AccBooks books = formBooks();
        const AccStatement statement = formStatement();
        for (const Language language : { Language::En, Language::Bn }) {
            ReportDoc book = AccReportSource::cashBook(books, *statement.ledger, statement).build(language);
            const ReportDoc ledger = AccReportSource::statement(books, *statement.ledger, statement).build(language);
            QCOMPARE(book.key, u"cb"_s);
            QCOMPARE(book.title, language == Language::En ? u"Cash and bank book: Ravi Das"_s : u"নগদ ও ব্যাংকের খাতা: Ravi Das"_s);
            // With the two expected differences levelled, equal dumps show that the rest agrees,
            // as far as formDump writes it out.
            book.key = ledger.key;
            book.title = ledger.title;
            QCOMPARE(formDump(book), formDump(ledger));
        }
    }

    void thePeriodReadsAsOneDayOrAsARange_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("bn");
        QTest::newRow("one day") << QDate(2025, 6, 14) << QDate(2025, 6, 14) << u"Saturday, 14 June"_s
                                 << u"শনিবার, ১৪ জুন"_s;
        // The year is given for 2024 but not for 2025, the year in which the fake clock stands.
        QTest::newRow("December to January") << QDate(2024, 12, 20) << QDate(2025, 1, 10)
                                             << u"20 Dec 2024 to 10 Jan"_s << u"২০ ডিসেম্বর ২০২৪ থেকে ১০ জানুয়ারী"_s;
    }
    void thePeriodReadsAsOneDayOrAsARange()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, en);
        QFETCH(QString, bn);
        QCOMPARE(AccCells::period(english, from, to), en);
        QCOMPARE(AccCells::period(bengali, from, to), bn);
    }

    void theDayBookCountsItsVouchers_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("bn");
        QTest::newRow("none") << 0 << u"0 vouchers"_s << u"০টি ভাউচার"_s;
        QTest::newRow("one") << 1 << u"1 voucher"_s << u"১টি ভাউচার"_s;
        // A count above a thousand checks the digit grouping in both languages.
        QTest::newRow("1,200") << 1200 << u"1,200 vouchers"_s << u"১,২০০টি ভাউচার"_s;
    }
    void theDayBookCountsItsVouchers()
    {
        QFETCH(int, count);
        QFETCH(QString, en);
        QFETCH(QString, bn);
        // The same receipt repeated, so the expected sum is a plain multiple of 3000.
        const QList<Voucher> vouchers(count, formVoucher(receiptVoucherJson()));
        const ReportSource source = AccReportSource::dayBook(formBooks(), QDate(2025, 6, 14), QDate(2025, 6, 14), vouchers);
        const ReportDoc doc = source.build(Language::En);
        QCOMPARE(doc.notes, QStringList { en });
        QCOMPARE(source.build(Language::Bn).notes, QStringList { bn });
        // The extra row is the total, which is there even when the day book has no vouchers.
        QCOMPARE(doc.rows.size(), count + 1);
        // Added in paise: 1,200 receipts of ₹3,000.
        QCOMPARE(doc.rows.last().cells[5].number, std::optional(3000.0 * count));
    }

    void aLaterSourceIsBuiltFromWhatItsLoaderGives()
    {
        // The lambda captures nothing, so its coroutine cannot be left pointing at a closure that
        // is already gone.
        const ReportSource later = AccReportSource::later(u"Getting every line"_s, []() -> QCoro::Task<ReportSource> {
            co_return AccReportSource::dayBook(formBooks(), QDate(2025, 6, 14), QDate(2025, 6, 14), {});
        });
        QCOMPARE(later.loaderTitle, std::optional(u"Getting every line"_s));
        QVERIFY(!later.landscape && later.loader);
        // Such a source has a title and a loader but nothing to build from yet, so build throws
        // instead of giving an empty form.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, later.build(Language::En));
    }

    void theGstWorkbookHasASheetPerReturnTable_data()
    {
        QTest::addColumn<bool>("bare");
        QTest::newRow("with bills") << false;
        QTest::newRow("without B2B bills") << true;
    }
    void theGstWorkbookHasASheetPerReturnTable()
    {
        QFETCH(bool, bare);
        const ReportDoc doc = AccReportSource::gst(bare ? bareMonth() : formMonth()).build(Language::En);
        // A null document means that the reader could not be run, which skips the test instead of
        // failing it.
        const QJsonDocument read
            = readWithPython(folder, u"openpyxl"_s, formSheets, reportXlsx(doc, sampleReportHotel(false)), u"gst.xlsx"_s);
        if (read.isNull())
            QSKIP("python3 with openpyxl (python3-openpyxl) is not installed");
        const QJsonObject book = read.object();
        // The order counts as well as the names, since the sheets are picked by position below.
        QCOMPARE(book.value(u"names"_s).toArray().toVariantList(),
            (QVariantList { u"GST for the CA"_s, u"GSTR-1 4A"_s, u"GSTR-1 7"_s, u"GSTR-1 12"_s, u"GSTR-1 13"_s,
                u"GSTR-3B, table 3.1(a)"_s }));
        const QJsonArray sheets = book.value(u"sheets"_s).toArray();
        // Writing the cells out again as compact JSON gives fixed spacing, so a cell can be looked
        // for as a piece of text wherever it stands.
        const QString text = QString::fromUtf8(QJsonDocument(sheets).toJson(QJsonDocument::Compact));
        if (bare) {
            // Money given back keeps its sign; the cancelled bill its date.
            QVERIFY2(text.contains(u"{\"number\":-1000}"_s), qPrintable(text));
            QVERIFY2(text.contains(u"{\"date\":\"2025-05-20T00:00:00\"}"_s), qPrintable(text));
        } else {
            QVERIFY2(text.contains(u"{\"number\":8400}"_s), qPrintable(text));
            QVERIFY2(text.contains(u"{\"date\":\"2025-05-20T00:00:00\"}"_s), qPrintable(text));
        }
        // The notes come after a blank row under the table.
        const QJsonArray summary = sheets[0].toArray();
        // Stays -1 when the heading is not found, which the check after the loop turns into a
        // failure. If the heading occurs more than once, the last one counts.
        qsizetype total = -1;
        for (qsizetype at = 0; at < summary.size(); ++at)
            if (summary[at].toArray().first() == u"GSTR-3B, table 3.1(a)"_s)
                total = at;
        // Makes sure that a row follows the total and at least one more follows that, so the
        // lookups below stay within the sheet.
        QVERIFY(total > 0 && total + 2 < summary.size());
        // An empty cell is None in Python and arrives as a JSON null.
        const auto blank = [](const QJsonArray &row) {
            return std::all_of(row.cbegin(), row.cend(), [](const QJsonValue &cell) { return cell.isNull(); });
        };
        QVERIFY(blank(summary[total + 1].toArray()));
        // Ten characters reach just past the rupee sign, so the amount that follows is left out of
        // the comparison.
        QCOMPARE(summary.last().toArray().first().toString().left(10), u"Rooms at ₹"_s);
        // The B2B sheet of a month without one holds its headings and its total row.
        if (bare)
            QCOMPARE(sheets[1].toArray().last().toArray().first(), u"Total"_s);
    }

    void libreOfficeOpensTheGstWorkbookWithoutRepair()
    {
        const QString office = QStandardPaths::findExecutable(u"soffice"_s);
        if (office.isEmpty())
            QSKIP("LibreOffice (soffice) is not installed");
        // A subfolder keeps this workbook and its converted copy apart from the gst.xlsx of the
        // openpyxl test.
        const QString path = folder.filePath(u"office/gst.xlsx"_s);
        QVERIFY(QDir().mkpath(folder.filePath(u"office"_s)));
        QVERIFY(writeFileWhole(path, reportXlsx(AccReportSource::gst(formMonth()).build(Language::En), sampleReportHotel(false))));
        // A profile of its own keeps the run apart from the user's settings and from a LibreOffice
        // that is already open.
        const QString profile = u"-env:UserInstallation=file://"_s + folder.filePath(u"office-profile"_s);
        const ReaderRun run = runReader(office,
            { profile, u"--headless"_s, u"--convert-to"_s, u"csv:Text - txt - csv (StarCalc):44,34,76"_s, u"--outdir"_s, folder.filePath(u"office"_s), path });
        QCOMPARE(run.exitCode, 0);
        QFile csv(folder.filePath(u"office/gst.csv"_s));
        // LibreOffice can exit with 0 without having written anything, so the converted file
        // itself must be there. Its name comes from the workbook's base name.
        QVERIFY2(csv.open(QIODevice::ReadOnly), qPrintable(run.out));
        const QString text = QString::fromUtf8(csv.readAll());
        QVERIFY2(text.contains(u"SG/25-26/0009 · Sunrise Tours"_s), qPrintable(text));
        QVERIFY2(!run.out.contains(u"repair"_s, Qt::CaseInsensitive), qPrintable(run.out));
    }

    void aStatementsCsvReadsBackAsItsCells()
    {
        const AccStatement statement = formStatement();
        const ReportDoc doc = AccReportSource::statement(formBooks(), *statement.ledger, statement).build(Language::En);
        const QJsonDocument read = readWithPython(folder, u"csv"_s, csvRowsScript, reportCsv(doc), u"statement.csv"_s);
        if (read.isNull())
            QSKIP("python3 is not installed");
        const QJsonArray rows = read.array();
        QCOMPARE(rows.size(), doc.rows.size() + 3);
        QCOMPARE(rows[0].toArray().first(), doc.title);
        for (qsizetype at = 0; at < doc.rows.size(); ++at) {
            const QJsonArray fields = rows[at + 3].toArray();
            const RRow &row = doc.rows[at];
            QCOMPARE(fields.size(), row.cells.size());
            for (int column = 0; column < row.cells.size(); ++column) {
                const RCell &cell = row.cells[column];
                const QString field = fields[column].toString();
                // The order of these checks matters: a cell with a date or number is written as
                // that value, so its printed text is compared only when it has neither. Numbers
                // are compared as values, so the way they are written may differ.
                if (cell.date)
                    QCOMPARE(field, cell.date->toString(Qt::ISODate));
                else if (cell.number)
                    QCOMPARE(field.toDouble(), *cell.number);
                else if (column == doc.tree)
                    QCOMPARE(field, doc.treeText(row, 2));
                else
                    QCOMPARE(field, cell.text);
            }
        }
    }

    void aStatementsPdfPassesQpdfAndCarriesItsTitle()
    {
        if (!pdfReadersInstalled())
            QSKIP("the PDF readers (qpdf, poppler-utils) are not installed: tools/install-deps");
        const AccStatement statement = formStatement();
        const ReportDoc doc = AccReportSource::statement(formBooks(), *statement.ledger, statement).build(Language::En);
        // The time and the hotel are fixed, so the pages do not depend on when or where the test
        // runs.
        const QList<Doc::PngRows> pages = reportPageRows(doc, Paper::SheetSize::a4(),
            QDateTime(QDate(2025, 6, 14), QTime(18, 0)), sampleReportHotel(false), u"Rina Das"_s);
        const QString path = checkedPdf(folder, Paper::rowsPdf(pages, Paper::SheetSize::a4(), doc.title), u"stmt.pdf"_s);
        // An empty path stands for a PDF that did not pass, and there is then nothing for pdfinfo
        // to read.
        QVERIFY(!path.isEmpty());
        const QString info = runReader(u"pdfinfo"_s, { path }).out;
        // pdfinfo pads its labels with spaces, hence the repeated space. The title is escaped
        // because it may hold characters with a meaning in a pattern.
        QVERIFY2(info.contains(QRegularExpression(u"Title: +"_s + QRegularExpression::escape(doc.title))), qPrintable(info));
    }

    void everyEnglishFormPrintsOnARoll()
    {
        for (const FormCase &one : formCases()) {
            const ReportDoc doc = one.source.build(Language::En);
            // An empty list means that nothing was missed. The first form that misses something
            // ends the test, with its name and the misses in the message.
            QVERIFY2(rollMisses(doc, sampleReportHotel(false)).isEmpty(),
                qPrintable(one.name + u": "_s + rollMisses(doc, sampleReportHotel(false)).join(u", "_s)));
        }
    }
};

// In a shared program this registers the class as tst_acc_forms, the name to pass as first
// argument; otherwise it defines main. The moc output is included below because a Q_OBJECT class
// is declared in this source file.
TOLLORA_TEST_MAIN(AccFormsTest)
#include "tst_acc_forms.moc"
