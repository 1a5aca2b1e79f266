/*
 * Checks the month's Excel workbook at each stage: the JSON answer is parsed into a RepMonthExcel,
 * monthSheets lays that out as sheets of cells, and the finished bytes are read back by openpyxl
 * and LibreOffice. Most tests take the fixture answer, change one part of it through the helpers,
 * parse it and look at single cells. Cells are addressed from 1, as in a spreadsheet, with the
 * records starting in row 6. The two tests with outside readers are skipped where the program
 * isn't installed.
 */
#include "calc_reader.h"
#include "core/theme/ctx.h"
#include "features/reports/month_excel/month_workbook.h"
#include "features/reports/month_excel/xl_sheet.h"
#include "pdf_readers.h"
#include "report_json.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace month_workbook;

namespace {

// Language is left at its default here, and the tests that use this context expect English words.
// A different default in Ctx would break them.
const Ctx enDesk {};
const Ctx bnDesk { .language = Language::Bn };

// The default argument is evaluated anew at each call, so no test sees another's changes. Parsing
// throws std::invalid_argument when the answer can't be read.
RepMonthExcel month(const QJsonObject &json = repMonthExcelJson()) { return RepMonthExcel::fromJson(json); }

// The answer with one block replaced.
QJsonObject withBlock(const QString &key, const QJsonValue &block)
{
    // The change is made to a local object, so the other blocks stay as the fixture has them. A
    // key that isn't there yet is added.
    QJsonObject json = repMonthExcelJson();
    json.insert(key, block);
    return json;
}

// The answer's first record of the block with one key set, or taken away when `value` is undefined.
QJsonObject withFirstRecord(const QString &block, const QString &key, const QJsonValue &value)
{
    // Just the first record is kept, so the block ends up with one record however many the fixture
    // has. The block must be a list that isn't empty.
    QJsonObject record = repMonthExcelJson().value(block).toArray().first().toObject();
    // Undefined is not the same as null: a null would stay in the record as a key with a null
    // value, while undefined makes the key disappear.
    if (value.isUndefined())
        record.remove(key);
    else
        record.insert(key, value);
    return withBlock(block, QJsonArray { record });
}

// The enum's number serves as the index into the list, so the order of XlSheet has to match the
// order in which monthSheets returns the sheets. The sheet is returned by value and outlives the
// temporary list.
XlsxSheet sheetOf(const RepMonthExcel &data, XlSheet which, const Ctx &ctx = enDesk)
{
    return monthSheets(ctx, data, u"Sea View Lodge"_s).at(qsizetype(which));
}

// Row and column count from 1, so at(sheet, 7, 12) is cell L7, held at rows[6][11]. The reference
// points into the sheet and is valid only as long as the sheet lives; with a temporary sheet, that
// means within the same statement.
const XlsxCell &at(const XlsxSheet &sheet, int row, int column)
{
    // A position may hold no cell at all. Throwing names that case, where reading the empty
    // optional would be undefined behaviour.
    const std::optional<XlsxCell> &cell = sheet.rows.at(row - 1).at(column - 1);
    if (!cell)
        throw std::logic_error("no cell there");
    return *cell;
}

// The row must still reach as far as this column: a position beyond its end is out of range, not
// empty.
bool emptyAt(const XlsxSheet &sheet, int row, int column) { return !sheet.rows.at(row - 1).at(column - 1); }

// Every sheet of the file as openpyxl reads it: name, frozen corner, widths, and each cell's value,
// number format and, for a formula, what it stores.
constexpr auto workbookShape = R"py(
import json, sys, openpyxl
def read(data_only):
    return openpyxl.load_workbook(sys.argv[1], data_only=data_only)
formulas, stored = read(False), read(True)
out = []
for sheet, values in zip(formulas.worksheets, stored.worksheets):
    cells = {}
    for row in sheet.iter_rows():
        for c in row:
            if c.value is None:
                continue
            value = c.value.isoformat() if hasattr(c.value, "isoformat") else c.value
            cells[c.coordinate] = {"value": value, "format": c.number_format,
                                   "stored": values[c.coordinate].value if isinstance(c.value, str) and c.value.startswith("=") else None}
    widths = {k: v.width for k, v in sheet.column_dimensions.items() if v.width}
    out.append({"name": sheet.title, "freeze": sheet.freeze_panes, "widths": widths, "cells": cells})
print(json.dumps(out, ensure_ascii=False))
)py";

} // namespace

// The macro has to stand at global scope, outside the unnamed namespace above, which is why the
// types are written with their namespace.
Q_DECLARE_METATYPE(month_workbook::XValue)
Q_DECLARE_METATYPE(month_workbook::XCol)

class MonthWorkbookTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Where `none` is true, the style, number and text of the row are mere fillers and aren't
    // compared.
    void aValueBecomesItsCell_data()
    {
        QTest::addColumn<XValue>("value");
        QTest::addColumn<XCol>("column");
        QTest::addColumn<bool>("none");
        QTest::addColumn<int>("style");
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("text");
        const XCol plain { .title = u"Guest"_s };
        const XCol day { .title = u"Date"_s, .date = true };
        const XCol money { .title = u"Amount"_s, .money = true, .total = true };
        const XCol count { .title = u"Nights"_s, .numeric = true };
        // No value and an empty text both give no cell, so the position stays blank instead of
        // holding an empty string.
        QTest::newRow("nothing") << XValue() << plain << true << 0 << 0.0 << QString();
        QTest::newRow("an empty text") << XValue(QString()) << plain << true << 0 << 0.0 << QString();
        // A date is stored as Excel's day number, and only the style makes it appear as a date.
        // The text therefore stays empty.
        QTest::newRow("a date in a date column") << XValue(QDate(2026, 1, 5)) << day << false << int(XlsxStyle::date)
                                                 << double(excelDate(QDate(2026, 1, 5))) << QString();
        QTest::newRow("money") << XValue(1250.5) << money << false << int(XlsxStyle::money) << 1250.5 << QString();
        QTest::newRow("a quantity") << XValue(3.0) << count << false << int(XlsxStyle::quantity) << 3.0 << QString();
        // The column isn't marked numeric, yet the number remains a number with the quantity
        // style. The kind of value counts as well as the column's flags.
        QTest::newRow("a number in a text column") << XValue(7.0) << plain << false << int(XlsxStyle::quantity) << 7.0 << QString();
        QTest::newRow("a text") << XValue(u"Amit Roy"_s) << plain << false << int(XlsxStyle::normal) << 0.0 << u"Amit Roy"_s;
    }
    void aValueBecomesItsCell()
    {
        QFETCH(XValue, value);
        QFETCH(XCol, column);
        QFETCH(bool, none);
        const std::optional<XlsxCell> made = cell(value, column);
        QCOMPARE(!made.has_value(), none);
        // Returning here is necessary, since the lines below read through the optional.
        if (none)
            return;
        QFETCH(int, style);
        QFETCH(double, number);
        QFETCH(QString, text);
        QCOMPARE(int(made->style), style);
        // A missing number is read as 0 and a missing text as an empty one, which matches the
        // fillers in the rows.
        QCOMPARE(made->value.value_or(0), number);
        QCOMPARE(made->text.value_or(QString()), text);
        // A record's cell holds a plain value; formulas belong to the total row.
        QVERIFY(!made->formula);
    }

    // Four states have words of their own. Everything else, such as no_show or an empty state,
    // falls through to "Didn’t come", so a new state needs its own case to be worded differently.
    void aStateIsWorded_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("bn");
        QTest::newRow("in") << u"in"_s << u"In now"_s << u"এখন আছেন"_s;
        QTest::newRow("left") << u"left"_s << u"Left"_s << u"চলে গেছেন"_s;
        QTest::newRow("coming") << u"coming"_s << u"Coming"_s << u"আসবেন"_s;
        QTest::newRow("cancelled") << u"cancelled"_s << u"Cancelled"_s << u"বাতিল"_s;
        QTest::newRow("another") << u"no_show"_s << u"Didn’t come"_s << u"আসেননি"_s;
        QTest::newRow("none") << QString() << u"Didn’t come"_s << u"আসেননি"_s;
    }
    void aStateIsWorded()
    {
        QFETCH(QString, state);
        QFETCH(QString, en);
        QFETCH(QString, bn);
        // The namespace is needed because the fetched variable `state` hides the function of the
        // same name.
        QCOMPARE(month_workbook::state(enDesk, state), en);
        QCOMPARE(month_workbook::state(bnDesk, state), bn);
    }

    // The common layout is hotel name in row 1, sheet name in row 2, period in row 3, a blank row
    // 4 and headings in row 5. Records follow from row 6, and the total comes directly after the
    // last one.
    void everySheetHasItsHeadAndOneBookingItsTotalInRowSeven()
    {
        const QList<XlsxSheet> sheets = monthSheets(enDesk, month(), u"Sea View Lodge"_s);
        QStringList names;
        for (const XlsxSheet &sheet : sheets) {
            names << sheet.name;
            // Five frozen rows keep the headings in view while the records scroll.
            QCOMPARE(sheet.frozenRows, 5);
            QCOMPARE(at(sheet, 1, 1).text, u"Sea View Lodge"_s);
            QCOMPARE(at(sheet, 1, 1).style, XlsxStyle::title);
            QCOMPARE(at(sheet, 2, 1).text, sheet.name);
            QCOMPARE(at(sheet, 3, 1).text, u"1–15 December 2026"_s);
            // Row 4 is a row without cells, not a missing row. Leaving it out would move the
            // headings and each formula's range up by one.
            QVERIFY(sheet.rows.at(3).isEmpty());
            // Widths and headings must be equally many, so a new column needs both.
            QCOMPARE(sheet.colWidths.size(), sheet.rows.at(4).size());
        }
        // This order is also what XlSheet's numbers rely on.
        QCOMPARE(names, (QStringList { u"Bookings"_s, u"Rooms each night"_s, u"Bills"_s, u"Money"_s, u"Expenses"_s,
                            u"Guests"_s, u"Dues"_s }));

        // Five head rows, one booking and its total make seven.
        const XlsxSheet bookings = sheets.at(0);
        QCOMPARE(bookings.rows.size(), 7);
        QCOMPARE(bookings.colWidths, (QList<double> { 7, 12, 26, 13, 12, 12, 8, 8, 16, 8, 8, 14, 12, 14 }));
        // The heading's style depends on its column: A uses the right-hand variant, while the
        // guest column C uses the ordinary one.
        QCOMPARE(at(bookings, 5, 1).style, XlsxStyle::headingRight);
        QCOMPARE(at(bookings, 5, 3).style, XlsxStyle::heading);
        // The booking was made on 28 November, before the month of the report, and is still
        // listed.
        QCOMPARE(at(bookings, 6, 2).value, double(excelDate(QDate(2026, 11, 28))));
        QCOMPARE(at(bookings, 6, 9).text, u"101, 102"_s);
        // "agreed" came as a text with two decimals.
        QCOMPARE(at(bookings, 6, 12).value, 12600.5);
        QCOMPARE(at(bookings, 6, 12).style, XlsxStyle::money);
        QCOMPARE(at(bookings, 6, 14).text, u"Left"_s);
        QCOMPARE(at(bookings, 7, 1).text, u"Total"_s);
        QCOMPARE(at(bookings, 7, 1).style, XlsxStyle::totalLabel);
        // The range runs from row 6 to the last record, so a single booking gives L6:L6. The sum
        // is stored beside the formula, so a program that doesn't calculate can still show it.
        QCOMPARE(at(bookings, 7, 12).formula, u"SUM(L6:L6)"_s);
        QCOMPARE(at(bookings, 7, 12).value, 12600.5);
        QCOMPARE(at(bookings, 7, 13).formula, u"SUM(M6:M6)"_s);
        QCOMPARE(at(bookings, 7, 13).value, 5000.0);
        QCOMPARE(at(bookings, 7, 13).style, XlsxStyle::totalMoney);
        // Columns without a sum still get a cell in the total row, one that carries just a style.
        // If there were none, the helper would throw here.
        QCOMPARE(at(bookings, 7, 2).style, XlsxStyle::totalBlank);
        QCOMPARE(at(bookings, 7, 14).style, XlsxStyle::totalBlank);
    }

    void eachSheetWritesItsRecordsWords()
    {
        const RepMonthExcel data = month();
        const XlsxSheet money = sheetOf(data, XlSheet::money);
        // One payment moment fills two columns: the day as a date number in A and the time as text
        // in B.
        QCOMPARE(at(money, 6, 1).value, double(excelDate(QDate(2026, 12, 5))));
        QCOMPARE(at(money, 6, 2).text, u"9:05 AM"_s);
        QCOMPARE(at(money, 6, 3).text, u"Receipt 41"_s);
        QCOMPARE(at(money, 6, 6).text, u"UPI"_s);
        QCOMPARE(at(money, 6, 8).text, u"Taken"_s);
        const XlsxSheet bills = sheetOf(data, XlSheet::bills);
        QCOMPARE(at(bills, 6, 1).text, u"SB/0012"_s);
        QCOMPARE(at(bills, 6, 5).text, u"Yes"_s);
        QCOMPARE(at(bills, 7, 14).formula, u"SUM(N6:N6)"_s);
        const XlsxSheet expenses = sheetOf(data, XlSheet::expenses);
        QCOMPARE(at(expenses, 6, 3).text, u"Vegetables"_s);
        QCOMPARE(at(expenses, 6, 8).text, u"No"_s);
        // The same expense record is worded in the language of the context, so the Bengali sheet
        // shows the translated head.
        QCOMPARE(at(sheetOf(data, XlSheet::expenses, bnDesk), 6, 3).text, u"সবজি"_s);

        // This sheet has two guests, in rows 6 and 7, which puts its total in row 8.
        const XlsxSheet guests = sheetOf(data, XlSheet::guests);
        QCOMPARE(at(guests, 6, 5).text, u"—"_s);
        QCOMPARE(at(guests, 6, 10).text, u"1 due"_s);
        // A stay without a bill leaves the position blank and doesn't write 0.
        QVERIFY(emptyAt(guests, 6, 12));
        QCOMPARE(at(guests, 7, 5).text, u"Salt Lake, Kolkata"_s);
        QCOMPARE(at(guests, 7, 10).text, u"Yes"_s);
        // The stay without a bill counts as nothing in the sum.
        QCOMPARE(at(guests, 8, 12).value, 5250.5);
        QCOMPARE(at(guests, 8, 11).value, 2000.0);

        const XlsxSheet dues = sheetOf(data, XlSheet::dues);
        QCOMPARE(at(dues, 6, 3).value, 1.0);
        QCOMPARE(at(dues, 6, 4).value, double(excelDate(QDate(2026, 11, 20))));
        QCOMPARE(at(dues, 7, 3).formula, u"SUM(C6:C6)"_s);
        // The third column counts things, so its total takes the quantity style and not the money
        // style.
        QCOMPARE(at(dues, 7, 3).style, XlsxStyle::totalQuantity);
    }

    void aDuesRowWithTwoBucketsHasZeroInTheOtherTwo()
    {
        // Values taken out of a QJsonObject are copies. The changed row has to be put back into
        // `dues`, and `dues` back into the answer, or the change would be lost.
        QJsonObject dues = repDuesJson();
        QJsonObject row = dues.value(u"rows"_s).toArray().first().toObject();
        row.insert(u"buckets"_s, QJsonArray { 100, 200 });
        dues.insert(u"rows"_s, QJsonArray { row });
        const XlsxSheet sheet = sheetOf(month(withBlock(u"dues"_s, dues)), XlSheet::dues);
        // The buckets fill columns E to H. A list of two, 100 and 200, is padded to 100, 200, 0,
        // 0, so the columns keep their meaning.
        QCOMPARE(at(sheet, 6, 5).value, 100.0);
        QCOMPARE(at(sheet, 6, 6).value, 200.0);
        QCOMPARE(at(sheet, 6, 7).value, 0.0);
        QCOMPARE(at(sheet, 6, 8).value, 0.0);
    }

    void aTotalIsSummedInPaise()
    {
        QJsonArray payments;
        // Added as doubles, 0.1 and 0.2 give 0.30000000000000004. Rounding each amount to whole
        // paise first keeps such residue out of the total: here 300070 paise, which is 3000.7
        // rupees.
        for (const double amount : { 0.1, 0.2, 1000.05, 2000.35 }) {
            QJsonObject payment = repMonthExcelJson().value(u"money"_s).toArray().first().toObject();
            payment.insert(u"amount"_s, amount);
            payments << payment;
        }
        const XlsxSheet sheet = sheetOf(month(withBlock(u"money"_s, payments)), XlSheet::money);
        // 10 + 20 + 100005 + 200035 paise.
        QCOMPARE(at(sheet, 10, 7).value, 3000.7);
        // Four payments occupy rows 6 to 9, so the total stands in row 10.
        QCOMPARE(at(sheet, 10, 7).formula, u"SUM(G6:G9)"_s);
    }

    void aMonthWithoutRecordsHasNoTotalRows()
    {
        QJsonObject json = repMonthExcelJson();
        // Emptiness comes in three forms here: five blocks are missing, expenses is null and dues
        // has an empty list of rows. All of them must end as a sheet without records.
        for (const QString &block : { u"bookings"_s, u"nights"_s, u"bills"_s, u"money"_s, u"guests"_s })
            json.remove(block);
        json.insert(u"expenses"_s, QJsonValue());
        // The block keeps its `today`, because parsing refuses dues without one.
        json.insert(u"dues"_s, QJsonObject { { u"today"_s, u"2026-12-15"_s }, { u"rows"_s, QJsonArray {} } });
        const RepMonthExcel data = month(json);
        QVERIFY(!data.booksStarted());
        for (const XlsxSheet &sheet : monthSheets(enDesk, data, QString())) {
            // Only the head remains. A total row would need a range such as L6:L5, which runs
            // backwards.
            QCOMPARE(sheet.rows.size(), 5);
            // An empty hotel name still gets its cell in A1, unlike an empty text in a record,
            // which gives none.
            QCOMPARE(at(sheet, 1, 1).text, QString());
        }
        for (const XlSheet sheet : xlSheets())
            QCOMPARE(sheetRows(data, sheet), 0);
        QCOMPARE(sheetHint(enDesk, XlSheet::expenses, data.booksStarted()), u"The books haven’t started yet"_s);
    }

    // Some fields are required when the file is written: dates, and the booking's room numbers
    // too. Others, such as an amount or a guest's name, may be absent without stopping it.
    void aMissingValueGivesZeroButAMissingDateFailsTheFile_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("fails");
        QTest::newRow("a payment without its moment") << u"money"_s << u"at"_s << true;
        QTest::newRow("a booking without its day of booking") << u"bookings"_s << u"bookedOn"_s << true;
        QTest::newRow("a booking without room numbers") << u"bookings"_s << u"roomNumbers"_s << true;
        QTest::newRow("a night without its night") << u"nights"_s << u"night"_s << true;
        QTest::newRow("an expense without its day") << u"expenses"_s << u"day"_s << true;
        QTest::newRow("a booking without its agreed total") << u"bookings"_s << u"agreed"_s << false;
        QTest::newRow("a bill without its guest") << u"bills"_s << u"guest"_s << false;
    }
    void aMissingValueGivesZeroButAMissingDateFailsTheFile()
    {
        QFETCH(QString, block);
        QFETCH(QString, key);
        QFETCH(bool, fails);
        // Parsing stands outside the try on purpose: a missing field in these records has to get
        // through fromJson and come to light only when the workbook is made.
        const RepMonthExcel data = month(withFirstRecord(block, key, QJsonValue(QJsonValue::Undefined)));
        bool failed = false;
        try {
            // One faulty record stops the whole file, so no workbook with a gap in it is returned.
            monthWorkbook(enDesk, data, u"Sea View Lodge"_s);
        } catch (const std::invalid_argument &failure) {
            failed = true;
            // The message must name the missing key, so that the cause can be found in the answer.
            QVERIFY2(QString::fromUtf8(failure.what()).contains(key), failure.what());
        }
        QCOMPARE(failed, fails);
        // A missing agreed total is written as a real 0 in column L, and not left blank like a
        // guest's missing bill.
        if (key == u"agreed")
            QCOMPARE(at(sheetOf(data, XlSheet::bookings), 6, 12).value, 0.0);
    }

    // These answers fail at parsing, before any sheet is made. A due row without `oldest` is
    // refused here, whereas a booking without `bookedOn` is refused later, when the file is
    // written.
    void theAnswerIsReadWholeOrNotAtAll_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QJsonObject noMonth = repMonthExcelJson();
        noMonth.remove(u"month"_s);
        QJsonObject dues = repDuesJson();
        QJsonObject row = dues.value(u"rows"_s).toArray().first().toObject();
        row.remove(u"oldest"_s);
        dues.insert(u"rows"_s, QJsonArray { row });
        QJsonObject noToday = repDuesJson();
        noToday.remove(u"today"_s);
        QTest::newRow("no month") << noMonth;
        QTest::newRow("a month that is no month") << withBlock(u"month"_s, u"December"_s);
        QTest::newRow("dues without today") << withBlock(u"dues"_s, noToday);
        QTest::newRow("a due row without its oldest bill") << withBlock(u"dues"_s, dues);
        // A wrong type is an error and isn't taken as an empty list, though a missing block is.
        QTest::newRow("a block that is no list") << withBlock(u"bills"_s, QJsonObject {});
        QTest::newRow("a record that is no object") << withBlock(u"nights"_s, QJsonArray { 1 });
    }
    void theAnswerIsReadWholeOrNotAtAll()
    {
        QFETCH(QJsonObject, json);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, RepMonthExcel::fromJson(json));
    }

    void theAnswerKnowsItsMonthAndItsSheetsRows()
    {
        const RepMonthExcel data = month();
        // The month is held as the date of its first day.
        QCOMPARE(data.month, QDate(2026, 12, 1));
        QCOMPARE(data.started, QDate(2026, 8, 1));
        QVERIFY(data.booksStarted());
        // Just the records are counted, without the head and total rows.
        QCOMPARE(sheetRows(data, XlSheet::guests), 2);
        QCOMPARE(sheetRows(data, XlSheet::dues), 1);
        // The answer must survive the round trip exactly. An amount that came as text has to go
        // back as text, since JSON treats a string and a number as different values.
        QCOMPARE(data.toJson(), repMonthExcelJson());
        QCOMPARE(sheetHint(enDesk, XlSheet::expenses, true), u"Each expense from Accounts, with its photo or not"_s);
    }

    // Words and counts change to Bengali, as in "১ বাকি", but the time keeps Latin digits and AM.
    // Dates remain numbers with the date style, so they can still be sorted and calculated with.
    void inBengaliTheWordsAreBengaliAndTheDatesStayDates()
    {
        const QList<XlsxSheet> sheets = monthSheets(bnDesk, month(), u"সাগরিকা"_s);
        QCOMPARE(sheets.at(0).name, u"বুকিং"_s);
        QCOMPARE(sheets.at(1).name, u"প্রতি রাতের রুম"_s);
        QCOMPARE(at(sheets.at(0), 5, 12).text, u"ঠিক হওয়া মোট"_s);
        QCOMPARE(at(sheets.at(0), 6, 14).text, u"চলে গেছেন"_s);
        QCOMPARE(at(sheets.at(0), 7, 1).text, u"মোট"_s);
        QCOMPARE(at(sheets.at(0), 6, 5).style, XlsxStyle::date);
        QCOMPARE(at(sheets.at(2), 6, 5).text, u"হ্যাঁ"_s);
        QCOMPARE(at(sheets.at(3), 6, 2).text, u"9:05 AM"_s);
        QCOMPARE(at(sheets.at(5), 6, 10).text, u"১ বাকি"_s);
        QCOMPARE(at(sheets.at(6), 5, 5).text, u"০–৭ দিন"_s);
    }

    void openpyxlReadsTheSheetsFormatsFormulasAndBengali()
    {
        const QString python = pythonWith(u"openpyxl"_s);
        if (python.isEmpty())
            QSKIP("openpyxl is not installed: tools/install-deps");
        // The folder is deleted with everything in it when this object goes out of scope, so it
        // must live until the reader has finished.
        QTemporaryDir folder;
        const QString path = folder.filePath(u"month.xlsx"_s);
        QVERIFY(writeFileWhole(path, monthWorkbook(bnDesk, month(), u"সাগরিকা"_s)));
        // With -c the script comes from the command line and the path becomes sys.argv[1]. The
        // script opens the file twice because openpyxl gives either the formulas or the stored
        // results; it calculates nothing itself.
        const ReaderRun run = runReader(python, { u"-c"_s, QString::fromUtf8(workbookShape), path });
        QVERIFY2(run.exitCode == 0, qPrintable(run.out));
        const QJsonArray sheets = QJsonDocument::fromJson(run.stdoutBytes).array();
        QCOMPARE(sheets.size(), 7);
        QStringList names;
        for (const QJsonValue &sheet : sheets) {
            names << sheet[u"name"_s].toString();
            // A6 is the first cell that scrolls, which corresponds to five frozen rows.
            QCOMPARE(sheet[u"freeze"_s].toString(), u"A6"_s);
        }
        QCOMPARE(names, (QStringList { u"বুকিং"_s, u"প্রতি রাতের রুম"_s, u"বিল"_s, u"টাকা"_s, u"খরচ"_s, u"অতিথি"_s, u"বাকি"_s }));
        const QJsonObject bookings = sheets[0][u"cells"_s].toObject();
        QCOMPARE(bookings[u"A1"_s][u"value"_s].toString(), u"সাগরিকা"_s);
        // openpyxl turns a number into a datetime when its format is a date format, and isoformat
        // then adds the midnight time. A plain number here would mean that the date style was
        // lost.
        QCOMPARE(bookings[u"E6"_s][u"value"_s].toString(), u"2026-12-02T00:00:00"_s);
        // The doubled backslash is one backslash in the file; it makes the hyphen a literal
        // character in the format.
        QCOMPARE(bookings[u"E6"_s][u"format"_s].toString(), u"d\\-mmm\\-yyyy"_s);
        QCOMPARE(bookings[u"L6"_s][u"value"_s].toDouble(), 12600.5);
        QCOMPARE(bookings[u"L6"_s][u"format"_s].toString(), u"#,##0.00;[Red]\\-#,##0.00"_s);
        QCOMPARE(bookings[u"L7"_s][u"value"_s].toString(), u"=SUM(L6:L6)"_s);
        // This is the result saved beside the formula, which must already be right without any
        // recalculation.
        QCOMPARE(bookings[u"L7"_s][u"stored"_s].toDouble(), 12600.5);
        QCOMPARE(bookings[u"G6"_s][u"format"_s].toString(), u"#,##0.###;[Red]\\-#,##0.###"_s);
        QCOMPARE(sheets[0][u"widths"_s][u"C"_s].toDouble(), 26.0);
        const QJsonObject guests = sheets[5][u"cells"_s].toObject();
        QCOMPARE(guests[u"M8"_s][u"value"_s].toString(), u"=SUM(M6:M7)"_s);
        QCOMPARE(guests[u"M8"_s][u"stored"_s].toDouble(), 1250.5);
    }

    void libreOfficeWorksOutTheStoredTotalsAndShowsTheDates()
    {
        if (!calcInstalled())
            QSKIP("LibreOffice is not installed: tools/install-deps");
        QTemporaryDir folder;
        const QString path = folder.filePath(u"month.xlsx"_s);
        const QList<XlsxSheet> sheets = monthSheets(bnDesk, month(), u"সাগরিকা"_s);
        // The list is kept and not just its bytes, because the sheets as built are compared below
        // with what LibreOffice shows.
        QVERIFY(writeFileWhole(path, buildXlsx(sheets)));
        const QList<ShownSheet> shown = calcSheets(path, folder);
        const QStringList faults = recalculationFaults(sheets, shown);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        // These indexes count from 0, so row 6 and column 11 mean cell L7. value() gives an empty
        // default when a position is missing, so a short table fails the comparison without going
        // out of range.
        QCOMPARE(shown.value(0).value(6).value(11), u"12,600.50"_s);
        // Cell E6 holds the same day that openpyxl reads as 2026-12-02. The month is shown in
        // English even in the Bengali workbook.
        QCOMPARE(shown.value(0).value(5).value(4), u"2-Dec-2026"_s);
    }
};

TOLLORA_TEST_MAIN(MonthWorkbookTest)
#include "tst_month_workbook.moc"
