// The report engine's files and roll slip: CSV bytes, the workbook, the roll's columns and words,
// file names and sources, each checked by a real reader where one exists.

#include "features/report_engine/report_csv.h"
#include "features/report_engine/report_roll.h"
#include "features/report_engine/report_source.h"
#include "features/report_engine/report_xlsx.h"
#include "core/theme/ctx.h"
#include "pdf_readers.h"
#include "sample_report.h"
#include "task_outcome.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;


namespace {

// A fixed time makes the slip's text predictable: 18:45 must print as 6:45 PM.
const QDateTime slipTime(QDate(2026, 4, 30), QTime(18, 45));

// Date, Name (the tree column), Amount (numeric), Shown (text).
ReportDoc csvTable(QList<RRow> rows = {})
{
    // The comma in the title and the quotation marks in the subtitle force both head lines through
    // CSV quoting. Amount alone is numeric, so the same cell can be tried there as a number and
    // under Shown as text.
    return { .key = u"t"_s, .title = u"Guests, April"_s, .subtitle = u"All \"rooms\""_s,
        .cols = { { u"Date"_s }, { u"Name"_s }, { u"Amount"_s, 1, true }, { u"Shown"_s } }, .rows = std::move(rows),
        .tree = 1 };
}

RRow cellsRow(QList<RCell> cells, int depth = 0, const QString &note = {})
{
    return { .cells = std::move(cells), .depth = depth, .note = note };
}

// The CSV's lines after the BOM, each without its line feed.
QStringList csvLines(const QByteArray &csv) { return QString::fromUtf8(csv.mid(3)).split(u'\n'); }

// What a spreadsheet reader should see in each field of the sample report.
QList<QStringList> expectedFields(const ReportDoc &doc)
{
    QStringList titles;
    for (const RCol &col : doc.cols)
        titles.append(col.title);
    QList<QStringList> lines { { doc.title }, { doc.subtitle }, titles };
    for (const RRow &row : doc.rows) {
        QStringList fields;
        // Runs over the row's cells, not the document's columns, because a short row is written
        // without padding.
        for (int column = 0; column < row.cells.size(); ++column) {
            const RCell &cell = row.cells[column];
            // The order matters: a date wins over a number, and a number counts only in a numeric
            // column. No apostrophe is put before formula-like text here, so a report compared
            // this way must not hold such text.
            fields.append(cell.date ? cell.date->toString(Qt::ISODate)
                    : cell.number && doc.cols[column].numeric ? QString::number(*cell.number, 'f', 2)
                    : column == doc.tree                      ? doc.treeText(row, 2)
                                                              : cell.text);
        }
        lines.append(fields);
    }
    return lines;
}

// Rows with one amount of `length` letters in each of `columns` numeric columns.
ReportDoc rollTable(int columns, int length)
{
    ReportDoc doc { .cols = { { u"Particulars"_s } } };
    RRow row { .cells = { RCell::t(u"Room rent"_s) } };
    for (int i = 0; i < columns; ++i) {
        doc.cols.append({ u"Amount"_s, 1, true });
        // Column 0 is the label, so the amount columns are numbered from 1.
        doc.rollCols.append(i + 1);
        row.cells.append(RCell::t(QString(length, u'9')));
    }
    // This row has two cells whatever the column count. With two or more amount columns it is
    // short, and with none it has a cell too many, so fitting the columns must not rely on equal
    // lengths.
    doc.rows = { row, { .cells = { RCell::t(u"Tea"_s), RCell::t(u"5.00"_s) } } };
    return doc;
}

// Prints the workbook as JSON for the test to compare. It walks the sheet's stored cells because
// looking a cell up by its reference in openpyxl creates it, and the tests must tell a missing
// cell from an empty one that carries a style. Dates become ISO text since JSON has no date type.
constexpr auto workbookReader = R"py(
import json, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
out = {"names": book.sheetnames, "sheets": []}
for sheet in book.worksheets:
    cells = {}
    for (row, col), c in sorted(sheet._cells.items()):
        value = c.value.isoformat() if hasattr(c.value, "isoformat") else c.value
        cells[c.coordinate] = {"value": value, "bold": bool(c.font.b), "format": c.number_format}
    out["sheets"].append({"frozen": sheet.freeze_panes, "cells": cells,
        "widths": [sheet.column_dimensions[k].width for k in "ABCDE"]})
print(json.dumps(out, ensure_ascii=False))
)py";

} // namespace

// Tests that need Python skip themselves when readWithPython returns a null document, so a run
// without Python or openpyxl leaves the round trips unchecked. The CSV byte cases and the roll
// tests run either way.
class ReportFilesTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

private Q_SLOTS:
    void fileNamesJoinTheirPartsAndDropWhatFileSystemsRefuse_data()
    {
        QTest::addColumn<QString>("hotel");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << u"Hotel Sagarika"_s << u"Day book"_s << u"1 Apr 2026 to 30 Apr 2026"_s << u"pdf"_s
                               << u"Tollora - Hotel Sagarika - Day book - 1 Apr 2026 to 30 Apr 2026.pdf"_s;
        // Refused characters are dropped here, not replaced: "A/c: Cash" becomes "Ac Cash",
        // whereas safeFileName turns a slash into a hyphen.
        QTest::newRow("a colon and a slash in the title")
            << u"Nadi"_s << u"A/c: Cash"_s << u"April"_s << u"xlsx"_s << u"Tollora - Nadi - Ac Cash - April.xlsx"_s;
        // The parts are joined without looking for empty ones, so the name ends in " - " before
        // its extension.
        QTest::newRow("an empty subtitle keeps its separator")
            << u"Nadi"_s << u"Trial balance"_s << QString() << u"csv"_s << u"Tollora - Nadi - Trial balance - .csv"_s;
        QTest::newRow("every refused character")
            << u"Sea \"Gull\" <Lodge>"_s << u"a\\b*c?d|e"_s << u"x"_s << u"png"_s << u"Tollora - Sea Gull Lodge - abcde - x.png"_s;
        QTest::newRow("Bengali") << u"হোটেল সাগরিকা"_s << u"দৈনিক খাতা"_s << u"এপ্রিল"_s << u"pdf"_s
                                 << u"Tollora - হোটেল সাগরিকা - দৈনিক খাতা - এপ্রিল.pdf"_s;
    }
    void fileNamesJoinTheirPartsAndDropWhatFileSystemsRefuse()
    {
        QFETCH(QString, hotel);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        QFETCH(QString, extension);
        QFETCH(QString, name);
        QCOMPARE(reportFileName({ .title = title, .subtitle = subtitle }, hotel, extension), name);
    }

    void theLogRecordsTheSubtitleWhenThereIsNoSubject()
    {
        // The subject, when set, takes the place of the subtitle rather than being added to it.
        QCOMPARE((ReportDoc { .subtitle = u"April"_s }).logSubject(), u"April"_s);
        QCOMPARE((ReportDoc { .subtitle = u"April"_s, .subject = u"Cash"_s }).logSubject(), u"Cash"_s);
    }

    void aSourceBuildsInTheLanguageItIsGiven()
    {
        // The builder is stored and run again for each build, so one source can give the report in
        // either language. The second argument is the landscape flag.
        const ReportSource source = ReportSource::of(
            [](const Ctx &ctx) { return ReportDoc { .title = ctx.language == Language::Bn ? u"খাতা"_s : u"Book"_s, .bn = ctx.language == Language::Bn }; },
            true, nullptr);
        QVERIFY(source.landscape);
        // What was not passed to the source must start unset. The missing loader matters most,
        // because a source with one is exchanged for what the loader returns.
        QVERIFY(!source.ledgerId && !source.mobile && !source.from && !source.loader && !source.log);
        QCOMPARE(source.build(Language::Bn).title, u"খাতা"_s);
        QCOMPARE(source.build(Language::En).title, u"Book"_s);
        QVERIFY(source.build(Language::Bn).bn);
    }

    void aSourceWithALoaderIsReplacedByItsAnswer()
    {
        // Counts runs of the outer builder, which must stay at zero: once a loader is present, its
        // answer is the report and the outer builder is not consulted.
        int outerBuilds = 0;
        ReportSource later;
        later.builder = [&](const Ctx &) {
            ++outerBuilds;
            return ReportDoc {};
        };
        later.loaderTitle = u"Reading the books"_s;
        // The lambda captures nothing, so its coroutine does not depend on the lambda object
        // staying alive.
        later.loader = []() -> QCoro::Task<ReportSource> {
            co_return ReportSource::of([](const Ctx &) { return ReportDoc { .key = u"tb"_s }; }, false, nullptr);
        };
        QCoro::Task<ReportSource> ready = readySource(later);
        QVERIFY(finishes(ready));
        // The task has already finished, so this just takes its value.
        const ReportSource loaded = QCoro::waitFor(ready);
        QCOMPARE(loaded.build(Language::En).key, u"tb"_s);
        QCOMPARE(outerBuilds, 0);

        // The loaded source has no loader of its own, so a second pass must hand back an
        // equivalent source. Calling readySource on a source that is already loaded is therefore
        // harmless.
        QCoro::Task<ReportSource> plain = readySource(loaded);
        QVERIFY(finishes(plain));
        QCOMPARE(QCoro::waitFor(plain).build(Language::En).key, u"tb"_s);
    }

    void csvLinesBeginWithTheTitleSubtitleAndColumnTitles()
    {
        const QByteArray csv = reportCsv(csvTable());
        // The UTF-8 byte order mark lets spreadsheet programs recognise the encoding, without
        // which Bengali text could be misread. Its three bytes are what csvLines and the row test
        // cut off.
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        QVERIFY(csv.endsWith('\n'));
        QVERIFY(!csv.contains('\r'));
        // The final line feed makes the split yield an empty last item. A field with a comma or a
        // quotation mark is wrapped in quotation marks, and inner ones are doubled.
        QCOMPARE(csvLines(csv), (QStringList { u"\"Guests, April\""_s, u"\"All \"\"rooms\"\"\""_s, u"Date,Name,Amount,Shown"_s, QString() }));
    }

    void csvRowsWriteDatesNumbersAndQuotedTexts_data()
    {
        QTest::addColumn<RRow>("row");
        QTest::addColumn<QString>("line");
        // One cell with both a display text and a number. Under Amount it is written as 1500.00,
        // under Shown as its text, which needs quoting because of the comma.
        const RCell rupees { u"₹1,500"_s, 1500, std::nullopt };
        QTest::newRow("a date, a number, a text with a comma")
            << cellsRow({ { u"1 Apr"_s, std::nullopt, QDate(2026, 4, 1) }, RCell::t(u"Roy, Anita"_s), rupees, rupees })
            << u"2026-04-01,\"Roy, Anita\",1500.00,\"₹1,500\""_s;
        QTest::newRow("a date wins over a number")
            << cellsRow({ RCell::t({}), RCell::t(u"x"_s), { u"1 Apr"_s, 5, QDate(2026, 4, 1) } }) << u",x,2026-04-01"_s;
        // The number is written, not the display text, so the typographic minus, the rupee sign
        // and the grouping comma do not reach the file.
        QTest::newRow("negative and fractional amounts")
            << cellsRow({ RCell::t({}), RCell::t(u"Refund"_s), { u"−₹1,234.5"_s, -1234.5, std::nullopt } })
            << u",Refund,-1234.50"_s;
        QTest::newRow("a text without a number in a numeric column")
            << cellsRow({ RCell::t({}), RCell::t(u"a"_s), RCell::t(u"—"_s) }) << u",a,—"_s;
        QTest::newRow("a double quotation mark") << cellsRow({ RCell::t(u"Say \"hi\""_s) }) << u"\"Say \"\"hi\"\"\""_s;
        QTest::newRow("a line break in a cell") << cellsRow({ RCell::t(u"two\nlines"_s) }) << u"\"two\nlines\""_s;
        QTest::newRow("Bengali") << cellsRow({ RCell::t(u"১ এপ্রিল"_s), RCell::t(u"অনিতা রায়"_s) })
                                 << u"১ এপ্রিল,অনিতা রায়"_s;
        // Depth 2 gives four spaces, two for each level, and the note follows in brackets. The
        // comma inside the note is what makes the field quoted.
        QTest::newRow("the tree column's indent and note")
            << cellsRow({ RCell::t({}), RCell::t(u"Cash"_s) }, 2, u"UPI, desk"_s) << u",\"    Cash (UPI, desk)\""_s;
        QTest::newRow("a short row ends early") << cellsRow({ RCell::t(u"only"_s) }) << u"only"_s;
        // Spreadsheet programs run text that starts with an equals sign as a formula, and may do
        // so after a plus, minus or at sign. The leading apostrophe keeps such a cell as text.
        QTest::newRow("a formula") << cellsRow({ RCell::t(u"=SUM(A1:A9)"_s) }) << u"'=SUM(A1:A9)"_s;
        QTest::newRow("a plus") << cellsRow({ RCell::t(u"+91 98300 12345"_s) }) << u"'+91 98300 12345"_s;
        QTest::newRow("a minus in a text column") << cellsRow({ RCell::t({}), RCell::t({}), RCell::t({}), RCell::t(u"-5"_s) })
                                                  << u",,,'-5"_s;
        QTest::newRow("an at sign") << cellsRow({ RCell::t(u"@cmd"_s) }) << u"'@cmd"_s;
        QTest::newRow("a tab") << cellsRow({ RCell::t(u"\tx"_s) }) << u"'\tx"_s;
        // The apostrophe stands inside the quotation marks, so it has to be added before the field
        // is quoted. Done the other way round, the quoting would be broken.
        QTest::newRow("a carriage return") << cellsRow({ RCell::t(u"\rx"_s) }) << u"\"'\rx\""_s;
        // The apostrophe is for texts, not for real numbers. Here -5 comes from the cell's number
        // in a numeric column and stays usable in sums, while the -5 under Shown above is text and
        // gets one.
        QTest::newRow("a negative number stays a number")
            << cellsRow({ RCell::t({}), RCell::t(u"=x"_s), { u"-5"_s, -5, std::nullopt } }) << u",'=x,-5.00"_s;
    }
    void csvRowsWriteDatesNumbersAndQuotedTexts()
    {
        QFETCH(RRow, row);
        QFETCH(QString, line);
        const QString text = QString::fromUtf8(reportCsv(csvTable({ row })).mid(3));
        // Takes everything after the column titles as one piece, because splitting at line feeds
        // would cut the cell that contains a line break.
        const QString rows = text.section(u"Date,Name,Amount,Shown\n"_s, 1);
        QCOMPARE(rows, line + u'\n');
    }

    void csvReadByPythonEqualsTheDocumentsCells()
    {
        ReportDoc doc = sampleReport(true, 10);
        // Adds the hard cases for a CSV parser, a line break and quotation marks inside fields, in
        // a row that may also be shorter than the table.
        doc.rows.append(cellsRow({ RCell::t(u"two\nlines"_s), RCell::t(u"\"quoted\", and more"_s) }));
        const QJsonDocument read = readWithPython(folder, u"csv"_s, csvRowsScript, reportCsv(doc), u"report.csv"_s);
        if (read.isNull())
            QSKIP("python3 is not installed");
        QList<QStringList> lines;
        for (const QJsonValue &line : read.array())
            lines.append(line.toVariant().toStringList());
        QCOMPARE(lines, expectedFields(doc));
    }

    void theWorkbookHoldsTheReportAndItsPartsWithTheHeadFrozen()
    {
        ReportDoc doc = sampleReport(false, 3);
        ReportDoc part = csvTable({ cellsRow({ RCell::t(u"x"_s) }) });
        // At 33 characters this title is over Excel's limit of 31 for a sheet name. The sheet is
        // named by what follows the middle dot, "GSTR-1 7".
        part.title = u"GST for the accountant · GSTR-1 7"_s;
        doc.parts = { part };
        const QJsonDocument read = readWithPython(folder, u"openpyxl"_s, workbookReader, reportXlsx(doc, sampleReportHotel(false)), u"report.xlsx"_s);
        if (read.isNull())
            QSKIP("python3 with openpyxl (python3-openpyxl) is not installed");
        const QJsonObject book = read.object();
        QCOMPARE(book[u"names"_s].toVariant().toStringList(), (QStringList { u"Day book"_s, u"GSTR-1 7"_s }));
        const QJsonObject sheet = book[u"sheets"_s][0].toObject();
        // Freezing at A6 keeps rows 1 to 5 in view: hotel, title, subtitle, the recipient's row
        // and the column titles.
        QCOMPARE(sheet[u"frozen"_s].toString(), u"A6"_s);
        QCOMPARE(sheet[u"widths"_s].toVariant().toList(), (QVariantList { 12.0, 36.0, 10.0, 14.0, 14.0 }));
        const QJsonObject cells = sheet[u"cells"_s].toObject();
        const auto value = [&](const QString &ref) { return cells[ref][u"value"_s].toVariant(); };
        QCOMPARE(value(u"A1"_s).toString(), u"Hotel Sagarika"_s);
        QCOMPARE(value(u"A2"_s).toString(), u"Day book"_s);
        QVERIFY(cells[u"A2"_s][u"bold"_s].toBool());
        QCOMPARE(value(u"A3"_s).toString(), u"1 Apr 2026 to 30 Apr 2026"_s);
        // Without a recipient row 4 has no cell, yet the column titles stay in row 5, so the body
        // starts at row 6 either way.
        QVERIFY(!cells.contains(u"A4"_s));
        QCOMPARE(value(u"B5"_s).toString(), u"Particulars"_s);
        QCOMPARE(value(u"D5"_s).toString(), u"Debit"_s);
        // Row 6: the opening; 7: the first day's group, its empty cells left out; 8: its first entry.
        QCOMPARE(value(u"B6"_s).toString(), u"Opening cash"_s);
        QCOMPARE(value(u"D6"_s).toDouble(), 25000.0);
        QVERIFY(cells[u"B7"_s][u"bold"_s].toBool());
        QVERIFY(!cells.contains(u"A7"_s) && !cells.contains(u"D7"_s));
        // A true date cell, not text: openpyxl reads it as a date with time, hence the midnight.
        // The number format checked next is what makes a spreadsheet show it as a date.
        QCOMPARE(value(u"A8"_s).toString(), u"2026-04-01T00:00:00"_s);
        QVERIFY(cells[u"A8"_s][u"format"_s].toString().contains(u"yy"_s));
        // The indent is made of real spaces in the cell's text.
        QCOMPARE(value(u"B8"_s).toString(), u"    Room rent, booking 4100"_s);
        QCOMPARE(value(u"D8"_s).toDouble(), 14000.5);
        // The total's empty cells are there, in the total's style; then a blank row and the notes.
        const int total = 6 + int(doc.rows.size()) - 1;
        // The body starts at row 6 and the total is its last row. A report of 10 rows would have
        // its total in row 15, a blank row 16 and its notes from row 17.
        const QString totalRow = QString::number(total);
        QCOMPARE(value(u"B"_s + totalRow).toString(), u"Total"_s);
        // Unlike the group row, the total row writes its empty cells too, so that its style runs
        // on without gaps.
        QVERIFY(cells.contains(u"C"_s + totalRow));
        QVERIFY(cells[u"D"_s + totalRow][u"bold"_s].toBool());
        QVERIFY(!cells.contains(u"A"_s + QString::number(total + 1)));
        QCOMPARE(value(u"A"_s + QString::number(total + 2)).toString(), doc.notes[0]);
        QCOMPARE(value(u"A"_s + QString::number(total + 3)).toString(), doc.notes[1]);
        // A part's sheet is laid out like the main one, with its first body row at row 6.
        QCOMPARE(book[u"sheets"_s][1][u"cells"_s][u"A6"_s][u"value"_s].toString(), u"x"_s);
    }

    void aReportGivenToSomeoneNamesThemInItsTitleRows()
    {
        ReportDoc doc = sampleReport(false, 1);
        doc.recipient = u"Given to Sadar PS"_s;
        const QJsonDocument read = readWithPython(folder, u"openpyxl"_s, workbookReader, reportXlsx(doc, sampleReportHotel(false)), u"given.xlsx"_s);
        if (read.isNull())
            QSKIP("python3 with openpyxl (python3-openpyxl) is not installed");
        const QJsonObject sheet = read.object()[u"sheets"_s][0].toObject();
        const QJsonObject cells = sheet[u"cells"_s].toObject();
        // The recipient fills the row that is otherwise left blank, so neither the column titles
        // nor the frozen pane move.
        QCOMPARE(cells[u"A4"_s][u"value"_s].toString(), u"Given to Sadar PS"_s);
        QCOMPARE(cells[u"B5"_s][u"value"_s].toString(), u"Particulars"_s);
        QCOMPARE(sheet[u"frozen"_s].toString(), u"A6"_s);
    }

    void rollColumnsFitTheirAmountsAndLeaveTheLabelRoom_data()
    {
        QTest::addColumn<int>("letters");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("longest");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<int>("label");
        // In each case the widths and the label add up to the roll's letters, here 14 + 14 + 20 =
        // 48. A change to one expected number has to be balanced by another.
        QTest::newRow("48, two short") << 48 << 2 << 10 << QList<int> { 14, 14 } << 20;
        // An amount of 16 letters needs 17 with a space before it. Two such columns take 34 and
        // leave 14 for the label.
        QTest::newRow("48, two of 16 widen") << 48 << 2 << 16 << QList<int> { 17, 17 } << 14;
        // Widening to 19 would take 38 and leave 10 for the label, so the columns keep their 14
        // even though the amounts do not fit.
        QTest::newRow("48, two of 18 stay") << 48 << 2 << 18 << QList<int> { 14, 14 } << 20;
        QTest::newRow("48, one") << 48 << 1 << 10 << QList<int> { 14 } << 34;
        QTest::newRow("48, three") << 48 << 3 << 10 << QList<int> { 12, 12, 12 } << 12;
        // Amounts of 10 letters would need columns of 11, taking 44 of the 48, so the columns stay
        // at 8 and the label keeps 16.
        QTest::newRow("48, four leave no room") << 48 << 4 << 10 << QList<int> { 8, 8, 8, 8 } << 16;
        QTest::newRow("48, five") << 48 << 5 << 10 << QList<int> { 6, 6, 6, 6, 6 } << 18;
        QTest::newRow("42, one") << 42 << 1 << 10 << QList<int> { 14 } << 28;
        QTest::newRow("42, two") << 42 << 2 << 10 << QList<int> { 14, 14 } << 14;
        QTest::newRow("42, three") << 42 << 3 << 10 << QList<int> { 12, 12, 12 } << 6;
        QTest::newRow("42, four") << 42 << 4 << 10 << QList<int> { 7, 7, 7, 7 } << 14;
        QTest::newRow("42, five") << 42 << 5 << 10 << QList<int> { 5, 5, 5, 5, 5 } << 17;
        QTest::newRow("32, one widens") << 32 << 1 << 12 << QList<int> { 13 } << 19;
        QTest::newRow("32, two") << 32 << 2 << 10 << QList<int> { 11, 11 } << 10;
        // Three columns of 11 would need 33 letters, more than the whole roll.
        QTest::newRow("32, three leave no room") << 32 << 3 << 10 << QList<int> { 7, 7, 7 } << 11;
        QTest::newRow("32, four") << 32 << 4 << 10 << QList<int> { 5, 5, 5, 5 } << 12;
        QTest::newRow("32, five") << 32 << 5 << 10 << QList<int> { 4, 4, 4, 4, 4 } << 12;
        QTest::newRow("no number columns") << 48 << 0 << 10 << QList<int> {} << 48;
    }
    void rollColumnsFitTheirAmountsAndLeaveTheLabelRoom()
    {
        QFETCH(int, letters);
        QFETCH(int, columns);
        QFETCH(int, longest);
        QFETCH(QList<int>, widths);
        QFETCH(int, label);
        const RollColumns fitted = rollColumns(rollTable(columns, longest), letters);
        QCOMPARE(fitted.widths, widths);
        QCOMPARE(fitted.label, label);
    }

    void aNarrowRollTakesItsOwnColumns()
    {
        const ReportDoc doc = sampleReport(false, 3);
        // At 32 letters the report's narrow list is used, and at 48 its usual one. With the narrow
        // list reset, the narrow roll falls back to the usual columns.
        QCOMPARE(rollColumns(doc, 32).numbers, QList<int> { 3 });
        QCOMPARE(rollColumns(doc, 48).numbers, (QList<int> { 3, 4 }));
        ReportDoc same = doc;
        same.rollColsNarrow.reset();
        QCOMPARE(rollColumns(same, 32).numbers, (QList<int> { 3, 4 }));
    }

    void theRollSlipPrintsHeadRowsNotesAndWhoPrintedIt()
    {
        const ReportDoc doc = sampleReport(false, 3);
        const ReportRoll roll = reportRoll(doc, slipTime, sampleReportHotel(false), u"Rina Das"_s, 48);
        // The ESC/POS reset must come first, so that settings left by an earlier job do not carry
        // over, and the paper cut last, after the whole slip.
        QVERIFY(roll.bytes.startsWith("\x1b@"));
        QVERIFY(roll.bytes.endsWith("\x1dV\x01"));
        // The slip is also kept as plain lines, with bigLines and boldLines holding line indexes,
        // so its layout can be checked without decoding printer bytes.
        const QStringList &lines = roll.lines.lines;
        QCOMPARE(lines[0].trimmed(), u"HOTEL SAGARIKA"_s);
        QVERIFY(roll.lines.bigLines.contains(0));
        QCOMPARE(lines[1].trimmed(), u"12 Beach Road, Digha, West Bengal 721428"_s);
        QCOMPARE(lines[2].trimmed(), u"GSTIN 19ABCDE1234F1Z5"_s);
        QCOMPARE(lines[3], QString(48, u'='));
        QCOMPARE(lines[4].trimmed(), u"Day book"_s);
        QVERIFY(roll.lines.boldLines.contains(4));
        QCOMPARE(lines[6], QString(48, u'-'));
        // The label takes 20 letters and the two amount columns 14 each, set to the right, which
        // fills the 48.
        QCOMPARE(lines[7], u"Particulars"_s.leftJustified(20) + u"         Debit        Credit"_s);
        QVERIFY(roll.lines.boldLines.contains(7));
        // The rupee sign goes to the printer as "Rs.". The empty Credit cell still takes its 14
        // spaces, so the line keeps its full width.
        QCOMPARE(lines[9], u"Opening cash"_s.leftJustified(20) + u"  Rs.25,000.00"_s + QString(14, u' '));
        // An entry's roll label, indented by its depth, and its note under it.
        const int entry = int(lines.indexOf(QRegularExpression(u"^  01/04 Room rent, +Rs.14,000.50 *"_s)));
        // The expression has to match the whole line, so its trailing spaces stand for the empty
        // Credit column. The label breaks after "Room rent," because the rest does not fit beside
        // the amount.
        QVERIFY(entry > 0);
        const int noted = int(lines.indexOf(QRegularExpression(u"^    Paid by UPI.*"_s)));
        // A missing note gives -1, which fails this comparison too.
        QVERIFY(noted > entry);
        // The total follows a dashed line and is bold.
        const int total = int(lines.indexOf(QRegularExpression(u"^Total .*"_s)));
        QCOMPARE(lines[total - 1], QString(48, u'-'));
        QVERIFY(roll.lines.boldLines.contains(total));
        // This line fills the 48 letters exactly, so it can be found as a whole line without any
        // padding.
        QVERIFY(lines.contains(u"Amounts in rupees. Struck entries were cancelled"_s));
        // Counting matches, rather than looking for one, also catches a footer printed twice.
        QCOMPARE(lines.filter(u"Printed by Rina Das"_s).size(), 1);
        QCOMPARE(lines.filter(u"30-04-2026 6:45 PM"_s).size(), 1);
        QCOMPARE(lines.filter(u"Generated by Tollora"_s).size(), 1);
    }

    void aRollWithoutNumberColumnsPrintsLabelsOnly()
    {
        ReportDoc doc = sampleReport(false, 2);
        doc.rollCols.clear();
        // Both lists have to go: at 32 letters a narrow list left in place would bring the amount
        // columns back.
        doc.rollColsNarrow.reset();
        const ReportRoll roll = reportRoll(doc, slipTime, {}, {}, 32);
        QVERIFY(!roll.lines.lines.contains(u"Particulars"_s));
        // With no user name given, the footer prints a hyphen in its place.
        QCOMPARE(roll.lines.lines.filter(u"Printed by -"_s).size(), 1);
        QCOMPARE(roll.lines.lines.filter(QRegularExpression(u"^Opening cash *$"_s)).size(), 1);
    }

    void rollMissesListTheRunsOfWordsARollCannotPrint_data()
    {
        QTest::addColumn<QString>("hotel");
        QTest::addColumn<QList<RRow>>("rows");
        QTest::addColumn<QStringList>("misses");
        // Unprintable words with nothing but a space between them form one run, while a printable
        // word between them, as in the third case, splits it in two.
        QTest::newRow("a Bengali name is one run") << u"হোটেল সাগরিকা"_s << QList<RRow> {} << QStringList { u"হোটেল সাগরিকা"_s };
        QTest::newRow("an English name and one Bengali word") << u"Hotel Sagar লজ"_s << QList<RRow> {} << QStringList { u"লজ"_s };
        QTest::newRow("two words apart are two runs")
            << u"অতিথি Room নিবাস"_s << QList<RRow> {} << QStringList { u"অতিথি"_s, u"নিবাস"_s };
        // A question mark in the text itself must not be taken for a letter that could not be
        // printed.
        QTest::newRow("a word with its own question mark prints")
            << u"Why? নাম"_s << QList<RRow> {} << QStringList { u"নাম"_s };
        QTest::newRow("the rupee sign and dashes print") << u"Tea ₹20 — hot"_s << QList<RRow> {} << QStringList {};
        // Runs come in row order, and "ঘর ১০১", found in two rows, is listed once. The group row's
        // label is looked at but its note is not, so "বাদ" is missing from the expected list.
        QTest::newRow("labels, roll labels and notes, each run once")
            << u"Nadi"_s
            << QList<RRow> { { .cells = { RCell::t(u"ঘর ১০১"_s) }, .note = u"paid নগদ"_s },
                   { .cells = { RCell::t(u"ঘর ১০১"_s) }, .rollLabel = u"Room কক্ষ"_s },
                   { .cells = { RCell::t(u"দল"_s) }, .kind = RKind::group, .note = u"বাদ"_s } }
            << QStringList { u"ঘর ১০১"_s, u"নগদ"_s, u"কক্ষ"_s, u"দল"_s };
    }
    void rollMissesListTheRunsOfWordsARollCannotPrint()
    {
        QFETCH(QString, hotel);
        QFETCH(QList<RRow>, rows);
        QFETCH(QStringList, misses);
        // The title, the column titles, the numbers and the notes are not looked at.
        ReportDoc doc { .title = u"খাতা"_s, .cols = { { u"নাম"_s }, { u"টাকা"_s, 1, true } }, .rows = rows,
            .notes = { u"নোট"_s }, .rollCols = { 1 } };
        // Gives each row a Bengali amount in the number column. If numbers were looked at, "৫০০"
        // would turn up among the misses.
        for (RRow &row : doc.rows)
            row.cells.append(RCell::t(u"৫০০"_s));
        // The GSTIN is in Bengali digits for the same reason: of the hotel's details given here,
        // just the name may add to the misses.
        QCOMPARE(rollMisses(doc, { .name = hotel, .gstin = u"১৯"_s }), misses);
    }
};

TOLLORA_TEST_MAIN(ReportFilesTest)
#include "tst_report_files.moc"
