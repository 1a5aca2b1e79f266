/*
 * Tests the workbook writer from its smallest pieces up to the finished archive. Text escaping,
 * tab names, dates, numbers and column letters are checked by themselves, then the XML of a sheet,
 * a drawing and the style table. The last tests build whole workbooks, unpack them with libzip and
 * look at the entries, their order and the relationships that tie them together. Most XML is
 * reduced to lists of attributes by small helpers, while one sheet is compared letter by letter.
 */
#include "core/print/xlsx_parts.h"
#include "core/print/xlsx_text.h"
#include "core/print/xlsx_writer.h"
#include "fake_clock.h"
#include "jpeg_picture.h"
#include "test_main.h"

#include <QXmlStreamReader>

#include <zip.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// One unpacked file of the archive.
struct Entry {
    QString name;
    QByteArray bytes;
    // Whether the entry was stored with the deflate method, as told by the archive's own
    // directory.
    bool deflated = false;
};

// The entries of a zip archive in their order, read back with libzip.
QList<Entry> entriesOf(const QByteArray &archive)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the bytes in the caller's hands: libzip reads them in place, so `archive` must
    // stay alive until zip_close.
    zip_source_t *source = zip_source_buffer_create(archive.constData(), zip_uint64_t(archive.size()), 0, &error);
    // ZIP_CHECKCONS makes libzip refuse an archive whose directory and local headers disagree, so
    // such a fault ends in an empty list.
    zip_t *zip = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    zip_error_fini(&error);
    if (!zip) {
        // A source belongs to the archive only once opening succeeds. On failure it is still ours
        // to free, and freeing a null one does nothing.
        zip_source_free(source);
        return {};
    }
    QList<Entry> entries;
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip, 0); ++index) {
        zip_stat_t stat;
        zip_stat_index(zip, zip_uint64_t(index), 0, &stat);
        // Left uninitialized because the read below fills the whole buffer, or else it is cleared.
        QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
        zip_file_t *file = zip_fopen_index(zip, zip_uint64_t(index), 0);
        const zip_int64_t read = file ? zip_fread(file, bytes.data(), stat.size) : -1;
        if (file)
            zip_fclose(file);
        // A short or failed read leaves the entry in the list with no bytes, so its name still
        // counts but its content can't pass for real.
        if (read != zip_int64_t(stat.size))
            bytes.clear();
        entries.append({QString::fromUtf8(stat.name), bytes, stat.comp_method == ZIP_CM_DEFLATE});
    }
    // Closing also frees the source that the archive took over.
    zip_close(zip);
    return entries;
}

QStringList namesOf(const QList<Entry> &entries)
{
    QStringList names;
    for (const Entry &entry : entries)
        names << entry.name;
    return names;
}

// Takes the first entry of that name; a name that isn't there gives an empty text.
QString partOf(const QList<Entry> &entries, const QString &name)
{
    for (const Entry &entry : entries)
        if (entry.name == name)
            return QString::fromUtf8(entry.bytes);
    return {};
}

XlsxCell text(const QString &value, XlsxStyle style = XlsxStyle::normal) { return {.text = value, .style = style}; }
// Money is the default style, which is why plain numbers appear as s="3" in the expected XML.
XlsxCell number(double value, XlsxStyle style = XlsxStyle::money) { return {.value = value, .style = style}; }

// The least sheet that has content: a single "x" in A1, with pictures when they are given.
XlsxSheet sheetNamed(const QString &name, QList<XlsxImage> images = {})
{
    return {.images = std::move(images), .name = name, .rows = {{text(u"x"_s)}}};
}

// The names lose their prefix, so r:embed reads as "embed", and the values are unescaped, so &amp;
// reads as "&". The pairs keep the order in which they were written, which makes that order part
// of what is tested.
QString attributesText(const QXmlStreamAttributes &attributes)
{
    QStringList pairs;
    for (const QXmlStreamAttribute &attribute : attributes)
        pairs << attribute.name().toString() + u'=' + attribute.value().toString();
    return pairs.join(u' ');
}

// The attributes of every element named `element` in the XML, each as "name=value" joined by blanks.
QStringList attributesOf(const QString &xml, const QString &element)
{
    QStringList found;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        // Compares the name without its prefix, so "ext" finds xdr:ext and a:ext alike.
        if (reader.isStartElement() && reader.name() == element)
            found << attributesText(reader.attributes());
    }
    return found;
}

// The cell formats of a style sheet: each xf of cellXfs as its attributes, " | " and its alignment's.
QStringList cellFormatsOf(const QString &stylesXml)
{
    QStringList formats;
    // A style sheet also has xf elements outside cellXfs, in cellStyleXfs; the flag keeps those
    // out of the list.
    bool inCellFormats = false;
    QXmlStreamReader reader(stylesXml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.name() == u"cellXfs")
            inCellFormats = reader.isStartElement();
        else if (inCellFormats && reader.isStartElement() && reader.name() == u"xf")
            formats << attributesText(reader.attributes()) + u" | "_s;
        else if (inCellFormats && reader.isStartElement() && reader.name() == u"alignment")
            formats.last() += attributesText(reader.attributes());
    }
    // Broken XML gives no formats at all, which then fails the count instead of passing on a
    // partial list.
    return reader.hasError() ? QStringList() : formats;
}

} // namespace

class XlsxWriterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textsAreEscapedAndLoseWhatXmlCannotHold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        // Four characters are replaced; the apostrophe stays, since the writer puts attributes in
        // double quotes.
        QTest::newRow("markup") << u"Tea & <snacks> \"free\" 'today'"_s
                                << u"Tea &amp; &lt;snacks&gt; &quot;free&quot; 'today'"_s;
        // XML 1.0 has no way to write these, not even as references, so they are dropped without a
        // blank in their place. The literal knows its length, so the NUL really is inside the
        // text.
        QTest::newRow("controls") << u"a\u0001b\u0008c\u000Bd\u000Ce\u001Ff\u0000g"_s << u"abcdefg"_s;
        // These three are the control characters that XML 1.0 allows.
        QTest::newRow("tab and line breaks stay") << u"a\tb\nc\rd"_s << u"a\tb\nc\rd"_s;
        QTest::newRow("non-characters") << u"a\uFFFEb\uFFFFc"_s << u"abc"_s;
        QTest::newRow("emoji pair stays") << u"Room 😀 204"_s << u"Room 😀 204"_s;
        QTest::newRow("lone high half") << QString(u"a"_s + QChar(0xD83D) + u"b"_s) << u"ab"_s;
        QTest::newRow("lone low half") << QString(u"a"_s + QChar(0xDE00) + u"b"_s) << u"ab"_s;
        // Here no following unit exists to look at, so the search for a partner must stop at the
        // end of the text.
        QTest::newRow("high half at the end") << QString(u"ab"_s + QChar(0xD83D)) << u"ab"_s;
        QTest::newRow("Bengali") << u"অতিথি নিবন্ধন ২০২৬"_s << u"অতিথি নিবন্ধন ২০২৬"_s;
    }
    void textsAreEscapedAndLoseWhatXmlCannotHold()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        QCOMPARE(xlsx::escaped(text), written);
        // Starting with bytes already in the buffer shows that appendEscaped adds to them and
        // neither replaces nor escapes them.
        QByteArray utf8 = "<t>";
        xlsx::appendEscaped(utf8, text);
        QCOMPARE(utf8, "<t>" + written.toUtf8());
    }

    void sheetNamesAreCleanedCutAndUnique_data()
    {
        const QString a31(31, u'a');
        // With one more pair the text has 32 units, and a cut at 31 would fall between a consonant
        // and its vowel sign.
        const QString kaKa = u"কা"_s.repeated(15); // 30 units: a consonant and its vowel sign each
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("tabs");
        // Each refused character becomes a blank and inner blanks are not merged: " / " gives
        // three, and so does ": [". Those at the end are trimmed away.
        QTest::newRow("refused characters") << QStringList {u"Sales / Q1: [April]*?\\"_s} << QStringList {u"Sales   Q1   April"_s};
        QTest::newRow("trimmed") << QStringList {u"  Rooms  "_s} << QStringList {u"Rooms"_s};
        // A name with nothing left after cleaning is made from the sheet's position, counted from
        // 1.
        QTest::newRow("empty and blank") << QStringList {u""_s, u" / "_s} << QStringList {u"Sheet1"_s, u"Sheet2"_s};
        QTest::newRow("31 letters stay") << QStringList {a31} << QStringList {a31};
        QTest::newRow("32 letters are cut") << QStringList {a31 + u'b'} << QStringList {a31};
        // 30 letters and an emoji of two units make 32. A cut at 31 would leave half the emoji, so
        // it goes entirely and 30 units remain.
        QTest::newRow("emoji across the edge") << QStringList {QString(30, u'a') + u"😀"_s} << QStringList {QString(30, u'a')};
        // 29 + 2 = 31 just fits, so only the "b" is lost.
        QTest::newRow("emoji within the edge") << QStringList {QString(29, u'a') + u"😀b"_s}
                                               << QStringList {QString(29, u'a') + u"😀"_s};
        QTest::newRow("Bengali sign across the edge") << QStringList {kaKa + u"কা"_s} << QStringList {kaKa};
        QTest::newRow("Bengali") << QStringList {u"আইডির ছবি"_s} << QStringList {u"আইডির ছবি"_s};
        // Unlike the refused characters, a control character leaves no blank behind.
        QTest::newRow("control characters") << QStringList {u"Room\u0001s"_s} << QStringList {u"Rooms"_s};
        // Names are compared without regard to case but keep their own. The third finds both
        // "Rooms" and "rooms (2)" taken and moves on to 3.
        QTest::newRow("duplicates, any case") << QStringList {u"Rooms"_s, u"rooms"_s, u"Rooms"_s}
                                              << QStringList {u"Rooms"_s, u"rooms (2)"_s, u"Rooms (3)"_s};
        // The two differ only past the limit. The mark takes 4 of the 31 units, so the second name
        // keeps 27 letters.
        QTest::newRow("equal once cut") << QStringList {a31 + u"-April"_s, a31 + u"-May"_s}
                                        << QStringList {a31, QString(27, u'a') + u" (2)"_s};
        // The second "A" has already taken "A (2)" when the third name arrives, so that one gets a
        // mark of its own on top.
        QTest::newRow("a mark already taken") << QStringList {u"A"_s, u"A"_s, u"A (2)"_s}
                                              << QStringList {u"A"_s, u"A (2)"_s, u"A (2) (2)"_s};
        // Made-up names take part in the comparison like given ones, and the earlier sheet wins.
        QTest::newRow("a made-up name already taken") << QStringList {u""_s, u"Sheet1"_s}
                                                      << QStringList {u"Sheet1"_s, u"Sheet1 (2)"_s};
        // The mark leaves room for 27 units, but the fourteenth pair would end at 28. Thirteen
        // pairs are kept, 26 units, and the result is 30 long.
        QTest::newRow("mark cut on whole characters") << QStringList {kaKa, kaKa}
                                                      << QStringList {kaKa, u"কা"_s.repeated(13) + u" (2)"_s};
    }
    void sheetNamesAreCleanedCutAndUnique()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, tabs);
        QCOMPARE(xlsx::sheetNames(names), tabs);
    }

    void excelDatesCountDaysFrom1899_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("serial");
        QTest::newRow("2025-01-01") << QDate(2025, 1, 1) << 45658;
        QTest::newRow("2026-04-01") << QDate(2026, 4, 1) << 46113;
        // Day 1 is 1 January 1900, so the count really begins at the last day of 1899.
        QTest::newRow("first serial day") << QDate(1900, 1, 1) << 1;
        // Spreadsheets hold a 29 February 1900 (serial 60), so the days before it stand one earlier.
        QTest::newRow("before the false leap day") << QDate(1900, 2, 28) << 59;
        QTest::newRow("after the false leap day") << QDate(1900, 3, 1) << 61;
        QTest::newRow("a real leap day") << QDate(2024, 2, 29) << 45351;
    }
    void excelDatesCountDaysFrom1899()
    {
        QFETCH(QDate, day);
        QFETCH(int, serial);
        QCOMPARE(excelDate(day), serial);
        const XlsxCell cell = XlsxCell::date(day);
        // The cell's value is an optional double, so the whole serial is wrapped in the same type
        // to compare.
        QCOMPARE(cell.value, std::optional<double>(serial));
        QCOMPARE(cell.style, XlsxStyle::date);
    }

    void aTimeGivesItsOwnCalendarDayWithoutAFraction_data()
    {
        // The tests run in Asia/Kolkata (UTC+5:30): a time is never moved to another zone.
        QTest::addColumn<QDateTime>("moment");
        QTest::newRow("local midnight") << QDateTime(QDate(2026, 4, 1), QTime(0, 0));
        QTest::newRow("local late evening") << QDateTime(QDate(2026, 4, 1), QTime(23, 59, 59));
        // 20:00 UTC is 01:30 on 2 April in Kolkata, yet the day stays 1 April as written in the
        // value.
        QTest::newRow("UTC, next day in Kolkata") << QDateTime(QDate(2026, 4, 1), QTime(20, 0), Qt::UTC);
        // 01:00 at UTC+8 is 22:30 on 31 March in Kolkata; moving the time to the local zone would
        // lose a day.
        QTest::newRow("UTC, day before in Kolkata")
            << QDateTime(QDate(2026, 4, 1), QTime(1, 0), Qt::OffsetFromUTC, 8 * 3600);
    }
    void aTimeGivesItsOwnCalendarDayWithoutAFraction()
    {
        QFETCH(QDateTime, moment);
        // 46113 is 1 April 2026 for each row: the hour is dropped, never added as a part of a day.
        QCOMPARE(excelDate(moment), 46113);
    }

    // numberText is the form for cell values, measureText the one for widths and heights. They
    // differ on whole numbers, where a measure keeps ".0".
    void numbersAreWrittenShortest_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("measure");
        QTest::newRow("whole") << 1200.0 << u"1200"_s << u"1200.0"_s;
        QTest::newRow("tenth") << 0.1 << u"0.1"_s << u"0.1"_s;
        QTest::newRow("half") << 1200.5 << u"1200.5"_s << u"1200.5"_s;
        QTest::newRow("negative whole") << -3.0 << u"-3"_s << u"-3.0"_s;
        // The sign of a negative zero is dropped, so a sum that ends at -0.0 doesn't show a minus.
        QTest::newRow("negative zero") << -0.0 << u"0"_s << u"0.0"_s;
        // Sixteen digits are the fewest that read back to the same double.
        QTest::newRow("a third") << 1.0 / 3 << u"0.3333333333333333"_s << u"0.3333333333333333"_s;
        // Large numbers are written out in full, without an exponent.
        QTest::newRow("large whole") << 1e21 << u"1000000000000000000000"_s << u"1000000000000000000000.0"_s;
        QTest::newRow("paise") << 1499.99 << u"1499.99"_s << u"1499.99"_s;
    }
    void numbersAreWrittenShortest()
    {
        QFETCH(double, value);
        QFETCH(QString, number);
        QFETCH(QString, measure);
        QCOMPARE(QString::fromLatin1(xlsx::numberText(value)), number);
        QCOMPARE(QString::fromLatin1(xlsx::measureText(value)), measure);
        // Shortest must not mean rounded: the text has to give back the very same double. For -0.0
        // this holds because it equals 0.
        QCOMPARE(xlsx::numberText(value).toDouble(), value);
    }

    void columnsAreLettered_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("name");
        // Columns count from 1, and the letters have no zero: after Z (26) comes AA (27), and
        // after ZZ (26 * 26 + 26 = 702) comes AAA. XFD is the last column an xlsx sheet can have.
        for (const auto &[column, name] : {std::pair {1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"},
                 {702, "ZZ"}, {703, "AAA"}, {16384, "XFD"}})
            QTest::newRow(name) << column << QString::fromLatin1(name);
    }
    void columnsAreLettered()
    {
        QFETCH(int, column);
        QFETCH(QString, name);
        QCOMPARE(xlsx::columnName(column), name);
    }

    void aSheetIsWrittenInItsOrder()
    {
        // The rows cover the cases of a cell: a gap leaves out B2 entirely, a formula without a
        // value has no <v>, an empty row still gets its <row>, and a cell with only a style
        // becomes an empty inline text. Indexes count from 0 here and from 1 in the XML, so height
        // key 1 belongs to row 2 and the merge reads A1:C1.
        const XlsxSheet sheet {
            .images = {{.row = 3, .col = 4, .jpeg = "jpeg", .w = 330, .h = 210}},
            .rowHeights = {{1, 165}},
            .name = u"Month"_s,
            .rows = {
                {text(u"Tea & <snacks>"_s, XlsxStyle::title)},
                {number(1200), std::nullopt, number(0.1, XlsxStyle::quantity)},
                {XlsxCell {.value = 1200.5, .formula = u"SUM(A2:C2)"_s, .style = XlsxStyle::totalMoney},
                    XlsxCell {.formula = u"A3*2"_s, .style = XlsxStyle::boldMoney}},
                {},
                {text(u"=1+1"_s), XlsxCell {.style = XlsxStyle::totalBlank}},
            },
            .colWidths = {12, 34.5},
            .frozenRows = 5,
            .merges = {{.row = 0, .col = 0, .lastRow = 0, .lastCol = 2}},
        };
        // The format fixes the order of these elements: views, columns, data, merges, margins,
        // drawing. Spreadsheet programs may refuse a sheet whose parts are swapped, hence the
        // comparison of the whole text. Five frozen rows make A6 the first scrolling cell, and s
        // is the number of the XlsxStyle.
        const QString expected = uR"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
                                 uR"(<sheetViews><sheetView workbookViewId="0"><pane ySplit="5" topLeftCell="A6" activePane="bottomLeft" state="frozen"/>)"
                                 uR"(<selection pane="bottomLeft" activeCell="A6" sqref="A6"/></sheetView></sheetViews>)"
                                 uR"(<cols><col min="1" max="1" width="12.0" customWidth="1"/><col min="2" max="2" width="34.5" customWidth="1"/></cols>)"
                                 uR"(<sheetData>)"
                                 uR"(<row r="1"><c r="A1" s="1" t="inlineStr"><is><t xml:space="preserve">Tea &amp; &lt;snacks&gt;</t></is></c></row>)"
                                 uR"(<row r="2" ht="165.0" customHeight="1"><c r="A2" s="3"><v>1200</v></c><c r="C2" s="4"><v>0.1</v></c></row>)"
                                 uR"(<row r="3"><c r="A3" s="5"><f>SUM(A2:C2)</f><v>1200.5</v></c><c r="B3" s="12"><f>A3*2</f></c></row>)"
                                 uR"(<row r="4"></row>)"
                                 uR"(<row r="5"><c r="A5" s="0" t="inlineStr"><is><t xml:space="preserve">=1+1</t></is></c>)"
                                 uR"(<c r="B5" s="10" t="inlineStr"><is><t xml:space="preserve"></t></is></c></row>)"
                                 uR"(</sheetData>)"
                                 uR"(<mergeCells count="1"><mergeCell ref="A1:C1"/></mergeCells>)"
                                 uR"(<pageMargins left="0.5" right="0.5" top="0.6" bottom="0.6" header="0.3" footer="0.3"/>)"
                                 uR"(<drawing r:id="rId1"/></worksheet>)"_s;
        QCOMPARE(QString::fromUtf8(xlsx::sheetXml(sheet)), expected);
    }

    // Optional parts are left out altogether, not written empty.
    void aPlainSheetHasNoPaneColumnsMergesOrDrawing()
    {
        const QString xml = QString::fromUtf8(xlsx::sheetXml(sheetNamed(u"Plain"_s)));
        for (const QString &part : {u"sheetViews"_s, u"<cols>"_s, u"mergeCells"_s, u"drawing"_s})
            QVERIFY2(!xml.contains(part), qPrintable(part));
    }

    // NaN and the infinities have no number form in a sheet, so they must not reach a <v>.
    void aValueThatIsNoNumberIsNeverWrittenAsOne_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity();
    }
    void aValueThatIsNoNumberIsNeverWrittenAsOne()
    {
        QFETCH(double, value);
        // The same bad value goes in twice: A1 has it as a plain number and turns into an empty
        // text that keeps its style, while B1 has a formula and keeps it, losing only the cached
        // value.
        const XlsxSheet sheet {.rows = {{number(value), XlsxCell {.value = value, .formula = u"A1"_s}}}};
        const QString xml = QString::fromUtf8(xlsx::sheetXml(sheet));
        QVERIFY(xml.contains(uR"(<c r="A1" s="3" t="inlineStr"><is><t xml:space="preserve"></t></is></c>)"_s));
        QVERIFY(xml.contains(uR"(<c r="B1" s="0"><f>A1</f></c>)"_s));
    }

    void picturesAnchorAtTheirCellWithTheirSize()
    {
        const XlsxSheet sheet = sheetNamed(u"ID photos"_s,
            {{.row = 3, .col = 0, .jpeg = "a", .w = 330, .h = 210}, {.row = 3, .col = 4, .jpeg = "b", .w = 10, .h = 20}});
        const QString xml = xlsx::drawingXml(sheet);
        // Each picture states its size twice, once for the anchor and once for the shape, and the
        // two must agree. At 9525 EMU to a pixel, 10 by 20 pixels give 95250 by 190500.
        QCOMPARE(attributesOf(xml, u"ext"_s),
            QStringList({u"cx=3143250 cy=2000250"_s, u"cx=3143250 cy=2000250"_s, u"cx=95250 cy=190500"_s,
                u"cx=95250 cy=190500"_s}));
        // The ids begin at 2 while the visible names begin at 1.
        QCOMPARE(attributesOf(xml, u"cNvPr"_s), QStringList({u"id=2 name=Photo 1"_s, u"id=3 name=Photo 2"_s}));
        QCOMPARE(attributesOf(xml, u"blip"_s), QStringList({u"embed=rId1"_s, u"embed=rId2"_s}));
        // Drawing anchors count from 0, unlike the cell references of the sheet, so column 4 and
        // row 3 are written unchanged.
        QVERIFY(xml.contains(u"<xdr:from><xdr:col>4</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>3</xdr:row>"
                             u"<xdr:rowOff>0</xdr:rowOff></xdr:from>"_s));
        QCOMPARE(xml.count(u"<xdr:oneCellAnchor>"_s), 2);
        // Matches the end of each anchor, so clientData is shown to be its last child, as the
        // format requires.
        QCOMPARE(xml.count(u"<xdr:clientData/></xdr:oneCellAnchor>"_s), 2);
    }

    // The style sheet's cell formats, one per XlsxStyle in order.
    void theStylesTableHoldsFifteenFormats_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("alignment");
        // Takes the style as its number, since that is what the column holds and what indexes the
        // list of formats later.
        const auto row = [](XlsxStyle style, const char *name, const QString &format, const QString &alignment) {
            QTest::newRow(name) << int(style) << format << alignment;
        };
        row(XlsxStyle::normal, "normal", u"numFmtId=0 fontId=0 fillId=0 borderId=0 xfId=0"_s, u"wrapText=1 vertical=top"_s);
        row(XlsxStyle::title, "title", u"numFmtId=0 fontId=1 fillId=0 borderId=0 xfId=0 applyFont=1"_s, {});
        // The ids are positions in the tables of fonts, fills and borders. Fill 2 is the first one
        // free, because the format reserves 0 and 1 for "none" and "gray125".
        row(XlsxStyle::heading, "heading",
            u"numFmtId=0 fontId=2 fillId=2 borderId=1 xfId=0 applyFont=1 applyFill=1 applyBorder=1"_s,
            u"wrapText=1 vertical=center"_s);
        // Own number formats begin at 164; lower ids are left to the built-in ones. Money is 164,
        // quantity 165 and the date 166.
        row(XlsxStyle::money, "money", u"numFmtId=164 fontId=0 fillId=0 borderId=0 xfId=0 applyNumberFormat=1"_s,
            u"vertical=top"_s);
        row(XlsxStyle::quantity, "quantity", u"numFmtId=165 fontId=0 fillId=0 borderId=0 xfId=0 applyNumberFormat=1"_s,
            u"vertical=top"_s);
        row(XlsxStyle::totalMoney, "totalMoney",
            u"numFmtId=164 fontId=2 fillId=0 borderId=2 xfId=0 applyNumberFormat=1 applyFont=1 applyBorder=1"_s, {});
        row(XlsxStyle::muted, "muted", u"numFmtId=0 fontId=3 fillId=0 borderId=0 xfId=0 applyFont=1"_s, {});
        row(XlsxStyle::bold, "bold", u"numFmtId=0 fontId=2 fillId=0 borderId=0 xfId=0 applyFont=1"_s, {});
        row(XlsxStyle::headingRight, "headingRight",
            u"numFmtId=0 fontId=2 fillId=2 borderId=1 xfId=0 applyFont=1 applyFill=1 applyBorder=1"_s,
            u"horizontal=right wrapText=1 vertical=center"_s);
        row(XlsxStyle::totalLabel, "totalLabel",
            u"numFmtId=0 fontId=2 fillId=0 borderId=2 xfId=0 applyFont=1 applyBorder=1"_s, {});
        row(XlsxStyle::totalBlank, "totalBlank", u"numFmtId=0 fontId=0 fillId=0 borderId=2 xfId=0 applyBorder=1"_s, {});
        row(XlsxStyle::totalQuantity, "totalQuantity",
            u"numFmtId=165 fontId=2 fillId=0 borderId=2 xfId=0 applyNumberFormat=1 applyFont=1 applyBorder=1"_s, {});
        row(XlsxStyle::boldMoney, "boldMoney",
            u"numFmtId=164 fontId=2 fillId=0 borderId=0 xfId=0 applyNumberFormat=1 applyFont=1"_s, u"vertical=top"_s);
        row(XlsxStyle::boldQuantity, "boldQuantity",
            u"numFmtId=165 fontId=2 fillId=0 borderId=0 xfId=0 applyNumberFormat=1 applyFont=1"_s, u"vertical=top"_s);
        row(XlsxStyle::date, "date", u"numFmtId=166 fontId=0 fillId=0 borderId=0 xfId=0 applyNumberFormat=1"_s,
            u"horizontal=left vertical=top"_s);
    }
    void theStylesTableHoldsFifteenFormats()
    {
        QFETCH(int, style);
        QFETCH(QString, format);
        QFETCH(QString, alignment);
        const QStringList formats = cellFormatsOf(xlsx::stylesXml());
        QCOMPARE(formats.size(), 15);
        // The position in cellXfs has to equal the number of the style, because cells refer to
        // their look by that number. Inserting a format in the middle would restyle every cell
        // after it.
        QCOMPARE(formats[style], format + u" | "_s + alignment);
    }

    void theStyleSheetHasItsNumberFormatsFontsFillsAndBorders()
    {
        const QString xml = xlsx::stylesXml();
        QCOMPARE(attributesOf(xml, u"numFmt"_s),
            QStringList({u"numFmtId=164 formatCode=#,##0.00;[Red]\\-#,##0.00"_s,
                u"numFmtId=165 formatCode=#,##0.###;[Red]\\-#,##0.###"_s, u"numFmtId=166 formatCode=d\\-mmm\\-yyyy"_s}));
        // Sizes in the order of the font ids: 0 is the normal text, 1 the title, 2 the bold text
        // and 3 the muted one.
        QCOMPARE(attributesOf(xml, u"sz"_s), QStringList({u"val=11"_s, u"val=14"_s, u"val=11"_s, u"val=10"_s}));
        // Fonts 1 and 2 are the bold ones.
        QCOMPARE(attributesOf(xml, u"b"_s).size(), 2);
        QCOMPARE(attributesOf(xml, u"patternFill"_s),
            QStringList({u"patternType=none"_s, u"patternType=gray125"_s, u"patternType=solid"_s}));
        // The first colour is the muted font's, the next four are the sides of the heading border
        // and the last is the rule above totals. The heading's fill isn't listed, because its
        // element has a different name.
        QCOMPARE(attributesOf(xml, u"color"_s),
            QStringList({u"rgb=FF666666"_s, u"rgb=FFBCDCF1"_s, u"rgb=FFBCDCF1"_s, u"rgb=FFBCDCF1"_s,
                u"rgb=FFBCDCF1"_s, u"rgb=FF0F1E2B"_s}));
        QCOMPARE(attributesOf(xml, u"cellStyle"_s), QStringList({u"name=Normal xfId=0 builtinId=0"_s}));
    }

    void oneSheetGivesTheSevenEntries()
    {
        // While it lives, the writer takes this as the current time, and it must come back in
        // dcterms:created below.
        const FakeClock clock(QDateTime(QDate(2026, 4, 1), QTime(10, 5, 9), Qt::UTC));
        const QList<Entry> entries = entriesOf(buildXlsx({sheetNamed(u"Rooms"_s)}));
        QCOMPARE(namesOf(entries),
            QStringList({u"[Content_Types].xml"_s, u"_rels/.rels"_s, u"docProps/core.xml"_s, u"xl/workbook.xml"_s,
                u"xl/_rels/workbook.xml.rels"_s, u"xl/styles.xml"_s, u"xl/worksheets/sheet1.xml"_s}));
        for (const Entry &entry : entries) {
            // The tests look at the compression too, as a stored entry would read back with the
            // same bytes.
            QVERIFY2(entry.deflated, qPrintable(entry.name));
            QVERIFY2(entry.bytes.startsWith(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"),
                qPrintable(entry.name));
            QXmlStreamReader reader(entry.bytes);
            // The reader notices broken XML only when it gets there, so the part is read to its
            // end before asking for an error.
            while (!reader.atEnd())
                reader.readNext();
            QVERIFY2(!reader.hasError(), qPrintable(entry.name + u": "_s + reader.errorString()));
        }
        // Sheets take the first relationship ids and the styles the next one, here rId2 after a
        // single sheet.
        QCOMPARE(attributesOf(partOf(entries, u"xl/_rels/workbook.xml.rels"_s), u"Relationship"_s),
            QStringList({u"Id=rId1 Type=http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet "
                         u"Target=worksheets/sheet1.xml"_s,
                u"Id=rId2 Type=http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles "
                u"Target=styles.xml"_s}));
        const QString core = partOf(entries, u"docProps/core.xml"_s);
        QVERIFY(core.contains(u"<dc:creator>Tollora</dc:creator>"_s));
        QVERIFY(core.contains(u"<dcterms:created xsi:type=\"dcterms:W3CDTF\">2026-04-01T10:05:09Z</dcterms:created>"_s));
        // Asks the spreadsheet program to recalculate when it opens the file, so cached values
        // matter mainly to readers that don't calculate.
        QCOMPARE(attributesOf(partOf(entries, u"xl/workbook.xml"_s), u"calcPr"_s),
            QStringList({u"calcId=0 fullCalcOnLoad=1"_s}));
        QVERIFY(!partOf(entries, u"[Content_Types].xml"_s).contains(u"drawing"_s));
    }

    void onlyASheetWithPicturesGetsADrawing()
    {
        const QByteArray red = jpegPicture(Qt::red);
        const QByteArray blue = jpegPicture(Qt::blue);
        const QList<Entry> entries = entriesOf(buildXlsx({sheetNamed(u"Register"_s),
            sheetNamed(u"ID photos"_s, {{.row = 3, .col = 0, .jpeg = red, .w = 330, .h = 210},
                                           {.row = 3, .col = 4, .jpeg = blue, .w = 330, .h = 210}})}));
        // The first six entries are those shared by the workbook. A drawing has the number of its
        // sheet, so the second sheet gets drawing2 although there is no drawing1.
        QCOMPARE(namesOf(entries).mid(6),
            QStringList({u"xl/worksheets/sheet1.xml"_s, u"xl/worksheets/sheet2.xml"_s,
                u"xl/worksheets/_rels/sheet2.xml.rels"_s, u"xl/drawings/drawing2.xml"_s, u"xl/media/image1.jpeg"_s,
                u"xl/media/image2.jpeg"_s, u"xl/drawings/_rels/drawing2.xml.rels"_s}));
        // Entries 10 and 11 are the two media files; the JPEG bytes must come through unchanged.
        QCOMPARE(entries[10].bytes, red);
        QCOMPARE(entries[11].bytes, blue);
        // Targets are relative to the folder of the drawing, so they climb out of xl/drawings
        // first.
        QCOMPARE(attributesOf(partOf(entries, u"xl/drawings/_rels/drawing2.xml.rels"_s), u"Relationship"_s),
            QStringList({u"Id=rId1 Type=http://schemas.openxmlformats.org/officeDocument/2006/relationships/image "
                         u"Target=../media/image1.jpeg"_s,
                u"Id=rId2 Type=http://schemas.openxmlformats.org/officeDocument/2006/relationships/image "
                u"Target=../media/image2.jpeg"_s}));
        QCOMPARE(attributesOf(partOf(entries, u"xl/worksheets/_rels/sheet2.xml.rels"_s), u"Relationship"_s),
            QStringList({u"Id=rId1 Type=http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing "
                         u"Target=../drawings/drawing2.xml"_s}));
        const QStringList overrides = attributesOf(partOf(entries, u"[Content_Types].xml"_s), u"Override"_s);
        // Skips the three overrides that come before the sheets. Only the sheet that has pictures
        // adds one for a drawing.
        QCOMPARE(overrides.mid(3),
            QStringList({u"PartName=/xl/worksheets/sheet1.xml ContentType=application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"_s,
                u"PartName=/xl/worksheets/sheet2.xml ContentType=application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"_s,
                u"PartName=/xl/drawings/drawing2.xml ContentType=application/vnd.openxmlformats-officedocument.drawing+xml"_s}));
        QVERIFY(!partOf(entries, u"xl/worksheets/sheet1.xml"_s).contains(u"<drawing"_s));
    }

    void picturesAreNumberedAcrossTheWorkbook()
    {
        const XlsxImage photo {.row = 1, .col = 0, .jpeg = jpegPicture(Qt::green), .w = 330, .h = 210};
        // The middle sheet has no pictures, so the drawings are numbered 1 and 3. The same photo
        // given three times is still stored as three files.
        const QList<Entry> entries = entriesOf(
            buildXlsx({sheetNamed(u"One"_s, {photo}), sheetNamed(u"Two"_s), sheetNamed(u"Three"_s, {photo, photo})}));
        QVERIFY(namesOf(entries).contains(u"xl/drawings/drawing1.xml"_s));
        QVERIFY(!namesOf(entries).contains(u"xl/drawings/drawing2.xml"_s));
        QVERIFY(namesOf(entries).contains(u"xl/media/image3.jpeg"_s));
        // Two counts meet here: the relationship ids start again at rId1 for each drawing, while
        // the file numbers run on, so the third sheet begins with image2.
        QCOMPARE(attributesOf(partOf(entries, u"xl/drawings/_rels/drawing3.xml.rels"_s), u"Relationship"_s).join(u'|'),
            u"Id=rId1 Type=http://schemas.openxmlformats.org/officeDocument/2006/relationships/image "
            u"Target=../media/image2.jpeg|"
            u"Id=rId2 Type=http://schemas.openxmlformats.org/officeDocument/2006/relationships/image "
            u"Target=../media/image3.jpeg"_s);
    }

    void theWorkbookNamesItsTabsUniqueAndEscaped()
    {
        // The second name differs only in case, and the third is blank and takes its number from
        // its place, 3.
        const QList<Entry> entries = entriesOf(buildXlsx({sheetNamed(u"Tea & \"Snacks\""_s), sheetNamed(u"tea & \"snacks\""_s),
            sheetNamed(u"  "_s)}));
        QCOMPARE(attributesOf(partOf(entries, u"xl/workbook.xml"_s), u"sheet"_s),
            QStringList({u"name=Tea & \"Snacks\" sheetId=1 id=rId1"_s, u"name=tea & \"snacks\" (2) sheetId=2 id=rId2"_s,
                u"name=Sheet3 sheetId=3 id=rId3"_s}));
        // The list above shows unescaped values, so the raw text is searched to see that the
        // quotes and the "&" really are escaped.
        QVERIFY(partOf(entries, u"xl/workbook.xml"_s).contains(u"name=\"Tea &amp; &quot;Snacks&quot;\""_s));
    }

    void theSameWorkbookGivesTheSameBytes()
    {
        // Holds the time still; otherwise the creation time in docProps/core.xml could differ
        // between the two builds.
        const FakeClock clock;
        const QList<XlsxSheet> sheets {sheetNamed(u"Rooms"_s),
            sheetNamed(u"Photos"_s, {{.row = 0, .col = 0, .jpeg = jpegPicture(Qt::red), .w = 33, .h = 21}})};
        const QByteArray first = buildXlsx(sheets);
        // Byte equality also covers what isn't visible in the content, such as the time stamps of
        // the archive's entries and their order.
        QCOMPARE(buildXlsx(sheets), first);
    }
};

TOLLORA_TEST_MAIN(XlsxWriterTest)
#include "tst_xlsx_writer.moc"
