// A real reader opens what the writer makes: Python's openpyxl reads a workbook back.

#include "core/print/xlsx_writer.h"
#include "jpeg_picture.h"
#include "pdf_readers.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// What openpyxl reads of the workbook, as one JSON object: the tab names, and for each sheet its
// frozen pane, widths, heights, pictures and every cell, once as written and once with the cached
// values of formulas.
constexpr auto readBack = R"py(
import json, sys, openpyxl

def colour(c):
    return c.rgb if c is not None and c.type == "rgb" else None

def plain(value):
    return value.isoformat() if hasattr(value, "isoformat") else value

def cell(c, cached):
    return {"ref": c.coordinate, "value": plain(c.value), "cached": plain(cached[c.coordinate].value),
            "format": c.number_format, "bold": bool(c.font.b), "size": c.font.sz, "colour": colour(c.font.color),
            "fill": colour(c.fill.fgColor) if c.fill.fill_type == "solid" else None, "top": c.border.top.style,
            "left": c.border.left.style, "horizontal": c.alignment.horizontal, "vertical": c.alignment.vertical,
            "wrap": bool(c.alignment.wrap_text)}

book = openpyxl.load_workbook(sys.argv[1])
cached = openpyxl.load_workbook(sys.argv[1], data_only=True)
sheets = []
for sheet in book.worksheets:
    sheets.append({
        "name": sheet.title,
        "frozen": sheet.freeze_panes,
        "widths": {k: d.width for k, d in sheet.column_dimensions.items() if d.customWidth},
        "heights": {str(k): d.height for k, d in sheet.row_dimensions.items() if d.customHeight},
        "pictures": [{"anchor": type(p.anchor).__name__, "row": p.anchor._from.row, "col": p.anchor._from.col,
                      "cx": p.anchor.ext.cx, "cy": p.anchor.ext.cy, "pixels": [p.width, p.height],
                      "format": p.format} for p in sheet._images],
        "cells": [cell(c, cached[sheet.title]) for row in sheet.iter_rows() for c in row if c.value is not None],
    })
print(json.dumps({"names": book.sheetnames, "sheets": sheets}, ensure_ascii=False))
)py";

// Gives the workbook to Python as a file and parses the JSON it prints. A failed write, a failing
// script or output that is no JSON object all end in an empty object, which initTestCase turns
// into a failure.
QJsonObject readWithOpenpyxl(const QString &python, const QByteArray &workbook)
{
    // The folder is deleted with its file when this function returns, so the result must be
    // complete by then.
    QTemporaryDir folder;
    const QString path = folder.filePath(u"check.xlsx"_s);
    if (!writeFileWhole(path, workbook))
        return {};
    // With -c the script comes from the argument itself, and the path after it becomes
    // sys.argv[1].
    const ReaderRun run = runReader(python, {u"-c"_s, QString::fromUtf8(readBack), path});
    if (run.exitCode != 0) {
        qWarning("openpyxl failed: %s", qPrintable(run.out));
        return {};
    }
    return QJsonDocument::fromJson(run.stdoutBytes).object();
}

// Counted from 1 as in cell references: the title, the note and the headings take rows 1 to 3.
constexpr int firstStyleRow = 4;
// Relies on `date` being the last style. Its value is 14, so there are 15 styles in rows 4 to 18,
// and the total follows in row 19. A style added after `date` would go untested.
constexpr int styleCount = int(XlsxStyle::date) + 1;

// Row 4 on: a row per style, its name as text in column A and a figure in column B, both in that
// style (a date in the date style); then a total with its formula and cached value.
XlsxSheet everyStyle()
{
    // Indexed by the style's number, so the names must keep the order of XlsxStyle and there must
    // be one for each style.
    static const QStringList styleNames {u"normal"_s, u"title"_s, u"heading"_s, u"money"_s, u"quantity"_s,
        u"totalMoney"_s, u"muted"_s, u"bold"_s, u"headingRight"_s, u"totalLabel"_s, u"totalBlank"_s,
        u"totalQuantity"_s, u"boldMoney"_s, u"boldQuantity"_s, u"date"_s};
    // The keys of rowHeights count from 0: 0 and 2 are the rows that read back as 1 and 3. The
    // slash in the name is there to be cleaned away.
    XlsxSheet sheet {
        .rowHeights = {{0, 28}, {2, 30.5}},
        .name = u"হিসাব / April"_s,
        .rows = {{XlsxCell {.text = u"অতিথি নিবন্ধন — এপ্রিল ২০২৬"_s, .style = XlsxStyle::title}},
            {XlsxCell {.text = u"Tea & <snacks>, \"free\""_s, .style = XlsxStyle::muted}},
            {XlsxCell {.text = u"Room"_s, .style = XlsxStyle::heading},
                XlsxCell {.text = u"Amount"_s, .style = XlsxStyle::headingRight}}},
        .colWidths = {24, 14.5},
        .frozenRows = 3,
    };
    for (int style = 0; style < styleCount; ++style) {
        const auto look = XlsxStyle(style);
        // A date cell is made by XlsxCell::date, which sets the serial number and the style
        // together; the other styles show the same figure, so just their look differs.
        sheet.rows.append({XlsxCell {.text = styleNames[style], .style = look},
            look == XlsxStyle::date ? XlsxCell::date(QDate(2026, 4, 1)) : XlsxCell {.value = 1500.25, .style = look}});
    }
    // The left cell is a text that begins like a formula, the right one a real formula. B7 and B8
    // are the money and quantity rows, so the cached value is 1500.25 + 1500.25 = 3000.5.
    sheet.rows.append({XlsxCell {.text = u"=1+1"_s, .style = XlsxStyle::totalLabel},
        XlsxCell {.value = 3000.5, .formula = u"B7+B8"_s, .style = XlsxStyle::totalMoney}});
    return sheet;
}

// The colon in this name is cleaned to a blank just as the slash of the first sheet is, which
// makes the two tabs collide on purpose.
XlsxSheet photos()
{
    // Pictures count rows and columns from 0, so both stand in row 3, the one given a height. The
    // column widths are eight times 12, a size and a value rather than two widths.
    return {
        .images = {{.row = 2, .col = 0, .jpeg = jpegPicture(Qt::red), .w = 330, .h = 210},
            {.row = 2, .col = 4, .jpeg = jpegPicture(Qt::blue), .w = 330, .h = 210}},
        .rowHeights = {{2, 165}},
        .name = u"হিসাব : April"_s,
        .rows = {{XlsxCell {.text = u"ID photos"_s, .style = XlsxStyle::title}}, {}, {}},
        .colWidths = QList<double>(8, 12),
    };
}

// Searches the cells one by one. The script leaves out cells without a value, so a reference to a
// blank cell gives an empty object, whose fields then read as empty texts.
QJsonObject cellAt(const QJsonObject &sheet, const QString &reference)
{
    for (const QJsonValue &cell : sheet[u"cells"_s].toArray())
        if (cell[u"ref"_s] == reference)
            return cell.toObject();
    return {};
}

// A cell's look as one line: number format, bold, size, font colour, fill, top rule, side rule,
// horizontal and vertical alignment, wrapping.
QString lookOf(const QJsonObject &cell)
{
    QStringList parts;
    // The order of these keys is the order of the expected lists in
    // everyStyleReadsBackWithItsLook_data. A null from Python, such as a missing fill, becomes an
    // empty text between two bars.
    for (const QString &key : {u"format"_s, u"bold"_s, u"size"_s, u"colour"_s, u"fill"_s, u"top"_s, u"left"_s,
             u"horizontal"_s, u"vertical"_s, u"wrap"_s})
        parts << cell[key].toVariant().toString();
    return parts.join(u'|');
}

} // namespace

class XlsxOpenpyxlTest : public QObject {
    Q_OBJECT
private:
    // Filled once by initTestCase and only read afterwards, so the tests don't depend on each
    // other's order.
    QJsonObject book;

private Q_SLOTS:
    // Qt Test calls this slot before the others. A skip or a failure in it keeps them from running
    // on an empty book.
    void initTestCase()
    {
        // openpyxl reads pictures through Pillow.
        const QString python = pythonWith(u"openpyxl, PIL"_s);
        if (python.isEmpty())
            QSKIP("python3 with openpyxl and Pillow (python3-openpyxl, python3-pil) is not installed");
        // The order given here fixes the indexes used below: sheet 0 has the styles, sheet 1 the
        // photos.
        book = readWithOpenpyxl(python, buildXlsx({everyStyle(), photos()}));
        QVERIFY(!book.isEmpty());
    }

    void theTabsKeepTheirCleanedUniqueNames()
    {
        // "/" and ":" each become a blank between the two blanks already there, so both names end
        // up with three. The second then needs its mark.
        QCOMPARE(book[u"names"_s].toVariant().toStringList(), QStringList({u"হিসাব   April"_s, u"হিসাব   April (2)"_s}));
    }

    void textsAndFiguresReadBack()
    {
        const QJsonObject sheet = book[u"sheets"_s][0].toObject();
        QCOMPARE(cellAt(sheet, u"A1"_s)[u"value"_s].toString(), u"অতিথি নিবন্ধন — এপ্রিল ২০২৬"_s);
        QCOMPARE(cellAt(sheet, u"A2"_s)[u"value"_s].toString(), u"Tea & <snacks>, \"free\""_s);
        QCOMPARE(cellAt(sheet, u"B4"_s)[u"value"_s].toDouble(), 1500.25);
        // Row 18 is 4 + 14, the date style. openpyxl turns a number in a date format into a
        // datetime, hence the midnight in the text.
        QCOMPARE(cellAt(sheet, u"B18"_s)[u"value"_s].toString(), u"2026-04-01T00:00:00"_s);
        // A text that looks like a formula stays a text.
        QCOMPARE(cellAt(sheet, u"A19"_s)[u"value"_s].toString(), u"=1+1"_s);
    }

    void aFormulaKeepsItsCachedValue()
    {
        const QJsonObject total = cellAt(book[u"sheets"_s][0].toObject(), u"B19"_s);
        QCOMPARE(total[u"value"_s].toString(), u"=B7+B8"_s);
        // openpyxl does not calculate formulas, so this figure can only be the one the writer
        // stored beside the formula.
        QCOMPARE(total[u"cached"_s].toDouble(), 3000.5);
    }

    // The look is checked as a reader resolves it, through the cell's style index to fonts, fills
    // and borders. An index that points at the wrong entry of a table shows up here.
    void everyStyleReadsBackWithItsLook_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("look");
        // The doubled backslash is C++ escaping; the format itself has one, which makes the minus
        // a literal character.
        const QString money = u"#,##0.00;[Red]\\-#,##0.00"_s;
        const QString quantity = u"#,##0.###;[Red]\\-#,##0.###"_s;
        // Colours are read as ARGB, so the opaque alpha FF comes first.
        const QString blue = u"FFE0F2FE"_s;
        // An empty pair of braces in a list is an empty text and stands for a property that
        // openpyxl reports as None.
        const auto row = [](XlsxStyle style, const char *name, const QStringList &look) {
            QTest::newRow(name) << int(style) << look.join(u'|');
        };
        // format, bold, size, colour, fill, top, left, horizontal, vertical, wrap
        row(XlsxStyle::normal, "normal", {u"General"_s, u"false"_s, u"11"_s, {}, {}, {}, {}, {}, u"top"_s, u"true"_s});
        row(XlsxStyle::title, "title", {u"General"_s, u"true"_s, u"14"_s, {}, {}, {}, {}, {}, {}, u"false"_s});
        row(XlsxStyle::heading, "heading",
            {u"General"_s, u"true"_s, u"11"_s, {}, blue, u"thin"_s, u"thin"_s, {}, u"center"_s, u"true"_s});
        row(XlsxStyle::money, "money", {money, u"false"_s, u"11"_s, {}, {}, {}, {}, {}, u"top"_s, u"false"_s});
        row(XlsxStyle::quantity, "quantity", {quantity, u"false"_s, u"11"_s, {}, {}, {}, {}, {}, u"top"_s, u"false"_s});
        row(XlsxStyle::totalMoney, "totalMoney", {money, u"true"_s, u"11"_s, {}, {}, u"medium"_s, {}, {}, {}, u"false"_s});
        row(XlsxStyle::muted, "muted", {u"General"_s, u"false"_s, u"10"_s, u"FF666666"_s, {}, {}, {}, {}, {}, u"false"_s});
        row(XlsxStyle::bold, "bold", {u"General"_s, u"true"_s, u"11"_s, {}, {}, {}, {}, {}, {}, u"false"_s});
        row(XlsxStyle::headingRight, "headingRight",
            {u"General"_s, u"true"_s, u"11"_s, {}, blue, u"thin"_s, u"thin"_s, u"right"_s, u"center"_s, u"true"_s});
        row(XlsxStyle::totalLabel, "totalLabel",
            {u"General"_s, u"true"_s, u"11"_s, {}, {}, u"medium"_s, {}, {}, {}, u"false"_s});
        row(XlsxStyle::totalBlank, "totalBlank",
            {u"General"_s, u"false"_s, u"11"_s, {}, {}, u"medium"_s, {}, {}, {}, u"false"_s});
        row(XlsxStyle::totalQuantity, "totalQuantity",
            {quantity, u"true"_s, u"11"_s, {}, {}, u"medium"_s, {}, {}, {}, u"false"_s});
        row(XlsxStyle::boldMoney, "boldMoney", {money, u"true"_s, u"11"_s, {}, {}, {}, {}, {}, u"top"_s, u"false"_s});
        row(XlsxStyle::boldQuantity, "boldQuantity",
            {quantity, u"true"_s, u"11"_s, {}, {}, {}, {}, {}, u"top"_s, u"false"_s});
        row(XlsxStyle::date, "date",
            {u"d\\-mmm\\-yyyy"_s, u"false"_s, u"11"_s, {}, {}, {}, {}, u"left"_s, u"top"_s, u"false"_s});
    }
    void everyStyleReadsBackWithItsLook()
    {
        QFETCH(int, style);
        QFETCH(QString, look);
        const QJsonObject sheet = book[u"sheets"_s][0].toObject();
        // Column B has the figure of each style: money is style 3, so its cell is B7.
        QCOMPARE(lookOf(cellAt(sheet, u"B"_s + QString::number(firstStyleRow + style))), look);
    }

    void paneWidthsAndHeightsReadBack()
    {
        const QJsonObject sheet = book[u"sheets"_s][0].toObject();
        // openpyxl names the first cell that still scrolls, so three frozen rows read as A4.
        QCOMPARE(sheet[u"frozen"_s].toString(), u"A4"_s);
        QCOMPARE(sheet[u"widths"_s].toObject(), QJsonObject({{u"A"_s, 24}, {u"B"_s, 14.5}}));
        QCOMPARE(sheet[u"heights"_s].toObject(), QJsonObject({{u"1"_s, 28}, {u"3"_s, 30.5}}));
        const QJsonObject photoSheet = book[u"sheets"_s][1].toObject();
        // isNull is false for a missing key, so this also shows that the script did report the
        // pane.
        QVERIFY(photoSheet[u"frozen"_s].isNull());
        QCOMPARE(photoSheet[u"heights"_s].toObject(), QJsonObject({{u"3"_s, 165}}));
        // Eight equal widths are still read as eight separate columns.
        QCOMPARE(photoSheet[u"widths"_s].toObject().size(), 8);
    }

    void picturesStandOnTheirCells()
    {
        const QJsonArray pictures = book[u"sheets"_s][1][u"pictures"_s].toArray();
        QCOMPARE(pictures.size(), 2);
        for (int picture = 0; picture < 2; ++picture) {
            const QJsonObject read = pictures[picture].toObject();
            QCOMPARE(read[u"anchor"_s].toString(), u"OneCellAnchor"_s);
            QCOMPARE(read[u"row"_s].toInt(), 2);
            // Columns count from 0 here too: 0 for the first picture and 4 for the second.
            QCOMPARE(read[u"col"_s].toInt(), 4 * picture);
            // Sizes are stored in EMU, 9525 to a pixel: 330 * 9525 = 3143250 across and 210 * 9525
            // = 2000250 down.
            QCOMPARE(read[u"cx"_s].toInteger(), 3143250);
            QCOMPARE(read[u"cy"_s].toInteger(), 2000250);
            QCOMPARE(read[u"format"_s].toString(), u"jpeg"_s);
            // The JPEG keeps its own 33 by 21 pixels; the anchor alone stretches it tenfold.
            QCOMPARE(read[u"pixels"_s].toArray(), QJsonArray({33, 21}));
        }
        QVERIFY(book[u"sheets"_s][0][u"pictures"_s].toArray().isEmpty());
    }
};

TOLLORA_TEST_MAIN(XlsxOpenpyxlTest)
#include "tst_xlsx_openpyxl.moc"
