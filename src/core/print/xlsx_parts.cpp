/*
 * Writes the XML texts that make up an xlsx package. The parts find each other by file name and
 * relationship id, so the numbers given out in one function have to match those in another: sheet
 * n is sheetn.xml under rIdn in the workbook, and a picture's place in its sheet's list gives its
 * id in the drawing. Positions in the sheet data count from 0, while cell references count from 1.
 * Worksheets go straight into UTF-8 bytes through the append helpers; the other parts are built as
 * QString.
 */
#include "xlsx_parts.h"
#include "xlsx_text.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace xlsx {
namespace {

// A picture's size in drawing units: 9525 EMU a pixel.
constexpr qint64 emuPerPixel = 9525;

// The sheet is written as UTF-8 bytes from the start: a long one is never held twice.
void append(QByteArray &xml, QLatin1StringView text) { xml.append(text.data(), text.size()); }

// Takes a row and column counted from 0: row 4, column 27 gives "AB5".
QByteArray cellReference(int row, int column)
{
    return columnName(column + 1).toLatin1() + QByteArray::number(row + 1);
}

// The number of frozen rows, counted from 0, is also the index of the first row that scrolls: 2
// frozen rows give A3. Called only for a count above 0.
void appendFrozenPane(QByteArray &xml, int frozenRows)
{
    const QByteArray firstFree = cellReference(frozenRows, 0);
    xml += "<sheetViews><sheetView workbookViewId=\"0\"><pane ySplit=\"" + QByteArray::number(frozenRows)
        + "\" topLeftCell=\"" + firstFree + "\" activePane=\"bottomLeft\" state=\"frozen\"/>"
        + "<selection pane=\"bottomLeft\" activeCell=\"" + firstFree + "\" sqref=\"" + firstFree
        + "\"/></sheetView></sheetViews>";
}

// Columns count from 1 here, hence the `column - 1` when reading the list. An empty list would
// leave an empty cols element, which the format does not allow, so the caller checks first.
void appendColumnWidths(QByteArray &xml, const QList<double> &widths)
{
    xml += "<cols>";
    for (int column = 1; column <= widths.size(); ++column) {
        const QByteArray number = QByteArray::number(column);
        xml += "<col min=\"" + number + "\" max=\"" + number + "\" width=\"" + measureText(widths[column - 1])
            + "\" customWidth=\"1\"/>";
    }
    xml += "</cols>";
}

// A value that is not a finite number is never written as one.
bool hasNumber(const XlsxCell &cell) { return cell.value && std::isfinite(*cell.value); }

// Callers check hasNumber first, because an infinity or NaN would come out as a word.
void appendNumber(QByteArray &xml, double value)
{
    xml += "<v>";
    xml += numberText(value);
    xml += "</v>";
}

// A cell at its column's letters and its row's number.
void appendCell(QByteArray &xml, const XlsxCell &cell, const QByteArray &letters, const QByteArray &rowNumber)
{
    xml += "<c r=\"";
    xml += letters;
    xml += rowNumber;
    xml += "\" s=\"";
    xml += QByteArray::number(int(cell.style));
    // A formula wins over a value, and a value over text. The number beside a formula is its
    // stored result and may be absent, as the workbook asks for a recalculation when opened.
    if (cell.formula) {
        xml += "\"><f>";
        appendEscaped(xml, *cell.formula);
        xml += "</f>";
        if (hasNumber(cell))
            appendNumber(xml, *cell.value);
        xml += "</c>";
    } else if (hasNumber(cell)) {
        xml += "\">";
        appendNumber(xml, *cell.value);
        xml += "</c>";
    } else {
        // The text sits in the cell itself, so no shared string table is needed, and `preserve`
        // keeps spaces at its ends. A cell with neither a finite number nor text becomes an empty
        // string that still carries its style.
        xml += "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">";
        if (cell.text)
            appendEscaped(xml, *cell.text);
        xml += "</t></is></c>";
    }
}

void appendRows(QByteArray &xml, const XlsxSheet &sheet)
{
    // Column letters are worked out once per column, not once per cell.
    QList<QByteArray> letters;
    xml += "<sheetData>";
    for (int row = 0; row < sheet.rows.size(); ++row) {
        const QByteArray rowNumber = QByteArray::number(row + 1);
        xml += "<row r=\"";
        xml += rowNumber;
        xml += '"';
        // Heights are keyed by the row's index from 0, not by the number written in the file.
        if (const auto height = sheet.rowHeights.constFind(row); height != sheet.rowHeights.cend())
            xml += " ht=\"" + measureText(*height) + "\" customHeight=\"1\"";
        xml += '>';
        const QList<std::optional<XlsxCell>> &cells = sheet.rows[row];
        for (int column = 0; column < cells.size(); ++column) {
            // An unset cell is left out altogether; the reference on each written cell keeps the
            // others in their columns.
            if (!cells[column])
                continue;
            // A loop, since skipped cells may leave several letters missing: a first cell at index
            // 2 adds A, B and C.
            while (letters.size() <= column)
                letters << columnName(int(letters.size()) + 1).toLatin1();
            appendCell(xml, *cells[column], letters[column], rowNumber);
        }
        xml += "</row>";
    }
    xml += "</sheetData>";
}

// Room for the sheet's text at about what a cell of a report takes, so a long sheet is not
// copied as it grows.
qsizetype roomFor(const XlsxSheet &sheet)
{
    constexpr qsizetype perRow = 32;
    constexpr qsizetype perCell = 64;
    // Starts with an allowance for the fixed elements; 100 rows of 10 cells then come to 1024 +
    // 100 * (32 + 640) = 68224 bytes. It is an estimate, and the array still grows if the text is
    // longer.
    qsizetype room = 1024;
    for (const QList<std::optional<XlsxCell>> &cells : sheet.rows)
        room += perRow + perCell * cells.size();
    return room;
}

// Both corners belong to the merge: row 0, columns 0 to 3 gives "A1:D1". As with the columns, the
// caller leaves out an empty list.
void appendMerges(QByteArray &xml, const QList<XlsxMerge> &merges)
{
    xml += "<mergeCells count=\"" + QByteArray::number(merges.size()) + "\">";
    for (const XlsxMerge &merge : merges)
        xml += "<mergeCell ref=\"" + cellReference(merge.row, merge.col) + ':'
            + cellReference(merge.lastRow, merge.lastCol) + "\"/>";
    xml += "</mergeCells>";
}

constexpr QLatin1StringView packageRelationships {"http://schemas.openxmlformats.org/package/2006/relationships"};

// A relationship whose type is named in the office-document relationships, or, with `package`,
// in the package's own.
QString relationshipXml(int id, QLatin1StringView type, const QString &target, bool package = false)
{
    return u"<Relationship Id=\"rId"_s + QString::number(id) + u"\" Type=\""_s
        + (package ? packageRelationships : relationshipsNamespace) + u'/' + type + u"\" Target=\""_s + target
        + u"\"/>"_s;
}

QString relationshipsXml(const QString &relationships)
{
    return xmlDeclaration
        + u"<Relationships xmlns=\""_s + packageRelationships + u"\">"_s
        + relationships + u"</Relationships>"_s;
}

// The picture hangs on the top left corner of one cell and carries its own size, so wider columns
// do not stretch it. Row and column go in unchanged because drawing anchors count from 0.
QString pictureXml(const XlsxImage &image, int index)
{
    // Used for both the anchor and the shape, so the two sizes agree: 100 pixels are 952500 EMU.
    const QString size = u"cx=\""_s + QString::number(image.w * emuPerPixel) + u"\" cy=\""_s
        + QString::number(image.h * emuPerPixel) + u'"';
    return u"<xdr:oneCellAnchor><xdr:from><xdr:col>"_s + QString::number(image.col)
        + u"</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>"_s + QString::number(image.row)
        + u"</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:ext "_s + size + u"/>"_s
        + u"<xdr:pic><xdr:nvPicPr><xdr:cNvPr id=\""_s + QString::number(index + 2) + u"\" name=\"Photo "_s
        + QString::number(index + 1) + u"\"/><xdr:cNvPicPr><a:picLocks noChangeAspect=\"1\"/></xdr:cNvPicPr></xdr:nvPicPr>"_s
        + u"<xdr:blipFill><a:blip r:embed=\"rId"_s + QString::number(index + 1)
        + u"\"/><a:stretch><a:fillRect/></a:stretch></xdr:blipFill>"_s
        + u"<xdr:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext "_s + size
        + u"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></xdr:spPr></xdr:pic>"_s
        + u"<xdr:clientData/></xdr:oneCellAnchor>"_s;
}

} // namespace

// Letters are digits from 1 to 26 with no zero, hence the 1 taken off at each step. For 28, 27 %
// 26 = 1 gives B and 27 / 26 = 1 then gives A, so "AB"; 52 gives "AZ". A column below 1 gives an
// empty name.
QString columnName(int column)
{
    QString name;
    for (; column > 0; column = (column - 1) / 26)
        name.prepend(QChar(u'A' + (column - 1) % 26));
    return name;
}

QByteArray numberText(double value)
{
    // Fixed notation keeps a large whole number free of an exponent, and the test for 0 keeps
    // negative zero from being written as "-0".
    if (value == std::round(value))
        return value == 0 ? QByteArray("0") : QByteArray::number(value, 'f', 0);
    return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

QByteArray measureText(double value)
{
    return value == std::round(value) ? QByteArray::number(value, 'f', 1) : numberText(value);
}

// Defaults go by file extension; the overrides name the parts whose type is more specific than
// plain XML.
QString contentTypesXml(const QList<bool> &hasPictures)
{
    const auto override = [](const QString &part, QLatin1StringView type) {
        return u"<Override PartName=\""_s + part + u"\" ContentType=\"application/vnd.openxmlformats-"_s + type
            + u"\"/>"_s;
    };
    QString xml = xmlDeclaration
        + u"<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"_s
        + u"<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"_s
        + u"<Default Extension=\"xml\" ContentType=\"application/xml\"/>"_s
        + u"<Default Extension=\"jpeg\" ContentType=\"image/jpeg\"/>"_s
        + override(u"/xl/workbook.xml"_s, "officedocument.spreadsheetml.sheet.main+xml"_L1)
        + override(u"/xl/styles.xml"_s, "officedocument.spreadsheetml.styles+xml"_L1)
        + override(u"/docProps/core.xml"_s, "package.core-properties+xml"_L1);
    for (int sheet = 1; sheet <= hasPictures.size(); ++sheet)
        xml += override(u"/xl/worksheets/sheet"_s + QString::number(sheet) + u".xml"_s,
            "officedocument.spreadsheetml.worksheet+xml"_L1);
    // A drawing takes its sheet's number, not a running one: with pictures on sheets 1 and 3 there
    // are drawing1 and drawing3 but no drawing2. sheetRelsXml builds its target the same way.
    for (int sheet = 1; sheet <= hasPictures.size(); ++sheet)
        if (hasPictures[sheet - 1])
            xml += override(u"/xl/drawings/drawing"_s + QString::number(sheet) + u".xml"_s,
                "officedocument.drawing+xml"_L1);
    return xml + u"</Types>"_s;
}

// The core properties use the package's own relationship type, hence the `true`; the workbook uses
// the office-document one.
QString packageRelsXml()
{
    return relationshipsXml(relationshipXml(1, "officeDocument"_L1, u"xl/workbook.xml"_s)
        + relationshipXml(2, "metadata/core-properties"_L1, u"docProps/core.xml"_s, true));
}

QString coreXml(const QDateTime &created)
{
    return xmlDeclaration
        + u"<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\""_s
        + u" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\""_s
        + u" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"_s + u"<dc:creator>"_s + escaped(u"Tollora")
        + u"</dc:creator><dcterms:created xsi:type=\"dcterms:W3CDTF\">"_s
        + created.toUTC().toString(u"yyyy-MM-dd'T'HH:mm:ss'Z'"_s) + u"</dcterms:created></cp:coreProperties>"_s;
}

// The order of `names` sets each sheet's id and rId, so it has to be the order in which the sheet
// files are numbered.
QString workbookXml(const QStringList &names)
{
    QString xml = xmlDeclaration + u"<workbook xmlns=\""_s + mainNamespace + u"\" xmlns:r=\""_s
        + relationshipsNamespace + u"\"><sheets>"_s;
    for (int sheet = 1; sheet <= names.size(); ++sheet) {
        const QString number = QString::number(sheet);
        xml += u"<sheet name=\""_s + escaped(names[sheet - 1]) + u"\" sheetId=\""_s + number + u"\" r:id=\"rId"_s
            + number + u"\"/>"_s;
    }
    // Makes the spreadsheet program work out all formulas on opening, which fills in those written
    // without a result.
    return xml + u"</sheets><calcPr calcId=\"0\" fullCalcOnLoad=\"1\"/></workbook>"_s;
}

QString workbookRelsXml(int sheets)
{
    QString relationships;
    for (int sheet = 1; sheet <= sheets; ++sheet)
        relationships += relationshipXml(
            sheet, "worksheet"_L1, u"worksheets/sheet"_s + QString::number(sheet) + u".xml"_s);
    // Styles take the id after the last sheet, rId4 for three sheets, so no sheet's id is used
    // twice.
    return relationshipsXml(relationships + relationshipXml(sheets + 1, "styles"_L1, u"styles.xml"_s));
}

// The elements follow the order the format prescribes: views, columns, rows, merges, margins,
// drawing. Excel may reject or repair a sheet that has them in another order, so a new element has
// to go in at its proper place.
QByteArray sheetXml(const XlsxSheet &sheet)
{
    QByteArray xml;
    xml.reserve(roomFor(sheet));
    append(xml, xmlDeclaration);
    xml += "<worksheet xmlns=\"";
    append(xml, mainNamespace);
    xml += "\" xmlns:r=\"";
    append(xml, relationshipsNamespace);
    xml += "\">";
    if (sheet.frozenRows > 0)
        appendFrozenPane(xml, sheet.frozenRows);
    if (!sheet.colWidths.isEmpty())
        appendColumnWidths(xml, sheet.colWidths);
    appendRows(xml, sheet);
    if (!sheet.merges.isEmpty())
        appendMerges(xml, sheet.merges);
    xml += "<pageMargins left=\"0.5\" right=\"0.5\" top=\"0.6\" bottom=\"0.6\" header=\"0.3\" footer=\"0.3\"/>";
    // The id is resolved through the text from sheetRelsXml, so a sheet with pictures needs that
    // part as well.
    if (!sheet.images.isEmpty())
        xml += "<drawing r:id=\"rId1\"/>";
    return xml + "</worksheet>";
}

// The target is relative to the worksheets folder, hence the step up. A sheet has one drawing at
// most, so the id is fixed at 1.
QString sheetRelsXml(int sheetNumber)
{
    return relationshipsXml(
        relationshipXml(1, "drawing"_L1, u"../drawings/drawing"_s + QString::number(sheetNumber) + u".xml"_s));
}

QString drawingXml(const XlsxSheet &sheet)
{
    QString xml = xmlDeclaration
        + u"<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\""_s
        + u" xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" xmlns:r=\""_s + relationshipsNamespace
        + u"\">"_s;
    // The index decides which rId a picture uses, so the image files have to be numbered in this
    // same order.
    for (int index = 0; index < sheet.images.size(); ++index)
        xml += pictureXml(sheet.images[index], index);
    return xml + u"</xdr:wsDr>"_s;
}

// Ids start again at 1 in each drawing while file numbers run on through the workbook:
// `firstImage` 4 with 2 pictures links rId1 to image4.jpeg and rId2 to image5.jpeg. `count` has to
// equal the number of pictures drawingXml writes.
QString drawingRelsXml(int firstImage, int count)
{
    QString relationships;
    for (int picture = 0; picture < count; ++picture)
        relationships += relationshipXml(
            picture + 1, "image"_L1, u"../media/image"_s + QString::number(firstImage + picture) + u".jpeg"_s);
    return relationshipsXml(relationships);
}

} // namespace xlsx
