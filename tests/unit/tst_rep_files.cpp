/*
 * Builds report tables from sample JSON, writes them out as PDF, workbook, CSV and till roll, and
 * checks the results. Each test takes the same path: JSON to a report struct, to a RepTable, to a
 * ReportDoc, to the writer under test. PDFs, workbooks and CSVs are then read back by outside
 * programs, so a fault shared by writer and reader can't hide. Where those programs are missing,
 * the test is skipped and not failed. The print time is fixed, so the output doesn't depend on the
 * day of the run.
 */
#include "core/paper/page_pdf.h"
#include "core/theme/ctx.h"
#include "features/report_engine/report_csv.h"
#include "features/report_engine/report_pages.h"
#include "features/report_engine/report_xlsx.h"
#include "features/report_engine/report_roll.h"
#include "features/reports/dashboard/dashboard_table.h"
#include "features/reports/rep_reports/guest_tables.h"
#include "features/reports/rep_reports/money_tables.h"
#include "pdf_readers.h"
#include "report_json.h"
#include "sample_report.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Handed to the tables as finished text; nothing here works it out from dates.
const QString periodWords = u"This month · 1–15 December 2026, so far"_s;

// Each cell of the first sheet as openpyxl reads it, with whether it is a number or a date.
constexpr auto sheetCells = R"py(
import datetime, json, sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
out = {}
for row in sheet.iter_rows():
    for c in row:
        if c.value is None:
            continue
        kind = "date" if isinstance(c.value, datetime.datetime) else "number" if isinstance(c.value, (int, float)) else "text"
        out[c.coordinate] = {"kind": kind, "value": c.value.isoformat() if kind == "date" else c.value}
print(json.dumps(out, ensure_ascii=False))
)py";

RepTable printedDashboard() { return dashboardTable(Ctx {}, RepDashboard::fromJson(repDashboardJson())); }

RepTable printedMoney() { return moneyTable(Ctx {}, RepMoneyByPerson::fromJson(repMoneyJson()), periodWords, {}); }

RepTable printedPerson()
{
    return personTable(Ctx {}, RepPersonPayments::fromJson(repPersonJson()), periodWords, {}, {}, {});
}

// The two wide guest tables, over more rows than a page holds.
QList<RepTable> guestTables()
{
    // The order matters, because tests pick tables by place: 0 is the register with its 40 stays,
    // 1 the cancelled bookings.
    return { registerTable(Ctx {}, RepRegister::fromJson(repRegisterJson(40)), periodWords, {}),
        cancelledTable(Ctx {}, RepCancelled::fromJson(repCancelledJson()), periodWords, {}) };
}

} // namespace

// The temporary folder is shared by all the tests and removed with the object, so each file
// written into it needs a name of its own.
class RepFilesTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

private Q_SLOTS:
    void theDashboardAndTheMoneyTablePrintAsPdfs()
    {
        // The check comes before any drawing, since without the readers nothing about the finished
        // file could be verified.
        if (!pdfReadersInstalled())
            QSKIP("the PDF readers (qpdf, poppler-utils) are not installed: tools/install-deps");
        const QDateTime printed(QDate(2026, 12, 15), QTime(18, 45));
        for (const RepTable &table : { printedDashboard(), printedMoney() }) {
            const ReportDoc doc = table.doc(Ctx {});
            const QList<Doc::PngRows> pages
                = reportPageRows(doc, Paper::SheetSize::a4(), printed, sampleReportHotel(false), u"Rina Das"_s);
            // The table's key names the file, which keeps the PDFs of one loop apart. An empty
            // path back means the file failed its check.
            const QString path = checkedPdf(folder, Paper::rowsPdf(pages, Paper::SheetSize::a4(), doc.title), table.key + u".pdf"_s);
            QVERIFY(!path.isEmpty());
            const QString info = runReader(u"pdfinfo"_s, { path }).out;
            // pdfinfo pads its values with a varying number of spaces, hence " +". The line break
            // after the 1 keeps a count such as 12 from matching.
            QVERIFY2(info.contains(QRegularExpression(u"Pages: +1\\n"_s)), qPrintable(info));
            // The title is escaped because a bracket or a dot in it would otherwise be read as
            // part of the pattern.
            QVERIFY2(info.contains(QRegularExpression(u"Title: +"_s + QRegularExpression::escape(doc.title))), qPrintable(info));
        }
    }

    void theGuestTablesPrintOnLyingA4()
    {
        if (!pdfReadersInstalled())
            QSKIP("the PDF readers (qpdf, poppler-utils) are not installed: tools/install-deps");
        // One sheet size serves both the laying out and the PDF. If the two differed, rows
        // measured for one width would be placed on a page of another.
        const Paper::SheetSize lying = Paper::SheetSize::a4().landscape();
        for (const RepTable &table : guestTables()) {
            // Guards the sample itself: with fewer columns these would no longer be the wide
            // tables this test is about.
            QVERIFY(table.cols.size() >= 7);
            const ReportDoc doc = table.doc(Ctx {});
            const QList<Doc::PngRows> pages = reportPageRows(doc, lying, QDateTime(QDate(2026, 12, 15), QTime(18, 45)),
                sampleReportHotel(false), u"Rina Das"_s);
            const QString path = checkedPdf(folder, Paper::rowsPdf(pages, lying, doc.title), table.key + u".pdf"_s);
            QVERIFY(!path.isEmpty());
            const QString info = runReader(u"pdfinfo"_s, { path }).out;
            // pdfinfo gives width first, then height. A4 on its side is about 842 x 595 points, so
            // the first number must be the larger.
            const QRegularExpressionMatch size = QRegularExpression(u"Page size: +([0-9.]+) x ([0-9.]+) pts"_s).match(info);
            QVERIFY2(size.hasMatch() && size.captured(1).toDouble() > size.captured(2).toDouble(), qPrintable(info));
            QVERIFY2(info.contains(u"(A4)"_s), qPrintable(info));
        }
    }

    void theGuestTablesReadBackAsWorkbooksAndCsv()
    {
        const QList<RepTable> tables = guestTables();
        const QJsonDocument sheet = readWithPython(folder, u"openpyxl"_s, sheetCells, reportXlsx(tables[0].doc(Ctx {}), sampleReportHotel(false)), u"register.xlsx"_s);
        // A null document means that the reader couldn't run, so the test is skipped. The CSV read
        // further down may not be null, because by then Python is known to work.
        if (sheet.isNull())
            QSKIP("python3 with openpyxl (python3-openpyxl) is not installed");
        int dates = 0;
        bool billTotal = false;
        for (const QJsonValue &cell : sheet.object()) {
            // Counts date cells over the whole sheet, so the 40 expected below means one for each
            // stay and no other cell stored as a date, in the headings or elsewhere.
            dates += cell[u"kind"_s] == u"date"_s ? 1 : 0;
            // 13 of the 40 stays carry a bill of 5,250.50.
            billTotal = billTotal || (cell[u"kind"_s] == u"number"_s && cell[u"value"_s].toDouble() == 68256.5);
        }
        QCOMPARE(dates, 40);
        QVERIFY2(billTotal, qPrintable(sheet.toJson()));

        const QJsonDocument read = readWithPython(folder, u"csv"_s, csvRowsScript, reportCsv(tables[1].doc(Ctx {})), u"cancelled.csv"_s);
        QVERIFY(!read.isNull());
        // The records are flattened to one line each with bars between the cells, so a single
        // search checks the values and also their order.
        QString all;
        for (const QJsonValue &line : read.array())
            all += line.toVariant().toStringList().join(u'|') + u'\n';
        // Numbers go out with two decimals and no grouping, even the booking number, while amounts
        // inside a sentence keep their commas. The three parts, 1,000, 500 and 1,500, add up to
        // the 3000.00 before them.
        QVERIFY2(all.contains(u"1009.00|Puja Das (94330 12345)|20–22 Dec|2.00|10 Dec|Rina Sen|Trip postponed|3000.00|"
                              "Given back ₹1,000 · Kept as the cancellation charge ₹500 · Moved to booking 1012 ₹1,500"_s),
            qPrintable(all));
    }

    void theGuestTablesRollInPlainAscii()
    {
        for (const RepTable &table : guestTables()) {
            const ReportDoc doc = table.doc(Ctx {});
            // The misses are joined into the failure message, so a failing run names what was left
            // out.
            QVERIFY2(rollMisses(doc, sampleReportHotel(false)).isEmpty(), qPrintable(rollMisses(doc, sampleReportHotel(false)).join(u", "_s)));
            const ReportRoll roll = reportRoll(doc, QDateTime(QDate(2026, 12, 15), QTime(18, 45)), sampleReportHotel(false), u"Rina Das"_s, 48);
            // The cast is needed because char may be signed: a byte such as 0xE2 would then be
            // negative and pass as less than 0x80.
            for (const char byte : roll.bytes)
                QVERIFY2(uchar(byte) < 0x80, qPrintable(roll.lines.lines.join(u'\n')));
        }
        const QStringList lines = reportRoll(guestTables()[0].doc(Ctx {}), QDateTime(QDate(2026, 12, 15), QTime(18, 45)),
            sampleReportHotel(false), u"Rina Das"_s, 48).lines.lines;
        // One line of the roll is checked as a whole, since a pure ASCII result alone would also
        // hold for an empty roll.
        QVERIFY2(lines.join(u'\n').contains(u"01-Dec-26 Guest 1 101,201"_s), qPrintable(lines.join(u'\n')));
    }

    void theWorkbookKeepsNumbersAndDatesAsSuch()
    {
        const QJsonDocument money = readWithPython(folder, u"openpyxl"_s, sheetCells, reportXlsx(printedMoney().doc(Ctx {}), sampleReportHotel(false)), u"money.xlsx"_s);
        if (money.isNull())
            QSKIP("python3 with openpyxl (python3-openpyxl) is not installed");
        QList<QJsonObject> numbers;
        // Cells stored as text are passed over, so an amount written as a string can't satisfy the
        // check below.
        for (const QJsonValue &cell : money.object())
            if (cell[u"kind"_s] == u"number"_s)
                numbers << cell.toObject();
        // The values searched for belong together: 8500.5 and 12000 make 20500.5. All three end in
        // .5 or .0, which a double holds exactly, so plain equality works.
        QVariantList values;
        for (const QJsonObject &cell : numbers)
            values << cell[u"value"_s].toVariant();
        // Cash, UPI, given back, total taken; then their totals.
        QVERIFY2(values.contains(8500.5) && values.contains(20500.5) && values.contains(12000), qPrintable(QJsonDocument(money).toJson()));

        const QJsonDocument person = readWithPython(folder, u"openpyxl"_s, sheetCells, reportXlsx(printedPerson().doc(Ctx {}), sampleReportHotel(false)), u"person.xlsx"_s);
        bool dated = false;
        // The reader gives dates in ISO form with a time after the day, so the start of the text
        // is compared. Had the read failed there would be no cells, and the flag would stay false.
        for (const QJsonValue &cell : person.object())
            dated = dated || (cell[u"kind"_s] == u"date"_s && cell[u"value"_s].toString().startsWith(u"2026-12-14"_s));
        QVERIFY2(dated, qPrintable(person.toJson()));

        const QJsonDocument dash = readWithPython(folder, u"openpyxl"_s, sheetCells, reportXlsx(printedDashboard().doc(Ctx {}), sampleReportHotel(false)), u"dash.xlsx"_s);
        bool filled = false;
        for (const QJsonValue &cell : dash.object())
            filled = filled || (cell[u"kind"_s] == u"number"_s && cell[u"value"_s].toDouble() == 11250.5);
        QVERIFY2(filled, qPrintable(dash.toJson()));
    }

    void theCsvReadsBackAsTheTable()
    {
        const QJsonDocument read = readWithPython(folder, u"csv"_s, csvRowsScript, reportCsv(printedDashboard().doc(Ctx {})), u"dash.csv"_s);
        if (read.isNull())
            QSKIP("python3 is not installed");
        const QJsonArray lines = read.array();
        QCOMPARE(lines[0][0].toString(), u"Reports dashboard"_s);
        QCOMPARE(lines[2].toVariant().toStringList(), (QStringList { u"Particulars"_s, u"This month"_s, u"1–15 November 2026"_s }));
        QCOMPARE(lines[3][0].toString(), u"Rooms filled (7 of 9 room nights)"_s);
        // 7 of 9 is 77.8 percent; the table carries the whole number 78, which the CSV writes with
        // two decimals.
        QCOMPARE(lines[3][1].toString(), u"78.00"_s);
        // The same figure that the workbook test looks for as the number 11250.5, here as
        // ungrouped text.
        QCOMPARE(lines[5][1].toString(), u"11250.50"_s);
    }
};

TOLLORA_TEST_MAIN(RepFilesTest)
#include "tst_rep_files.moc"
