/*
 * Assembles the parts of a workbook into one zip archive and turns dates into day serials. The
 * parts describing the whole workbook go in first, then those of each sheet, numbered from 1 in
 * list order. Picture numbers run on through all sheets, so the sheets must be added one after
 * another with the same counter.
 */
#include "xlsx_writer.h"

#include "core/async/clock.h"
#include "xlsx_parts.h"
#include "xlsx_text.h"
#include "zip_writer.h"

using namespace Qt::StringLiterals;

namespace {

// Spreadsheets count from 30 December 1899 and hold a 29 February 1900 that never was, so days
// before it stand one earlier.
const QDate serialZero(1899, 12, 30);
const QDate firstSerialDay(1900, 1, 1);
const QDate dayAfterFalseLeapDay(1900, 3, 1);

// Advances nextImage by the sheet's pictures. If the first sheet has two and the second three, the
// second starts at image3 and leaves the counter at 6.
void addSheetParts(ZipWriter &zip, const XlsxSheet &sheet, int number, int &nextImage)
{
    const QString part = QString::number(number) + u".xml"_s;
    zip.add(u"xl/worksheets/sheet"_s + part, xlsx::sheetXml(sheet));
    if (sheet.images.isEmpty())
        return;
    zip.add(u"xl/worksheets/_rels/sheet"_s + part + u".rels"_s, xlsx::sheetRelsXml(number).toUtf8());
    zip.add(u"xl/drawings/drawing"_s + part, xlsx::drawingXml(sheet).toUtf8());
    const int firstImage = nextImage;
    for (const XlsxImage &image : sheet.images)
        zip.add(u"xl/media/image"_s + QString::number(nextImage++) + u".jpeg"_s, image.jpeg);
    zip.add(u"xl/drawings/_rels/drawing"_s + part + u".rels"_s,
        xlsx::drawingRelsXml(firstImage, int(sheet.images.size())).toUtf8());
}

} // namespace

XlsxCell XlsxCell::date(QDate day) { return { .value = excelDate(day), .style = XlsxStyle::date }; }

int excelDate(QDate day)
{
    // 28 February 1900 lies 60 days on and becomes 59, 1 March stays 61, and 60 is left for the
    // false leap day.
    const auto days = int(serialZero.daysTo(day));
    return day >= firstSerialDay && day < dayAfterFalseLeapDay ? days - 1 : days;
}

int excelDate(const QDateTime &moment) { return excelDate(moment.date()); }

QByteArray buildXlsx(const QList<XlsxSheet> &sheets)
{
    QStringList names;
    QList<bool> hasPictures;
    for (const XlsxSheet &sheet : sheets) {
        names << sheet.name;
        hasPictures << !sheet.images.isEmpty();
    }
    ZipWriter zip;
    zip.add(u"[Content_Types].xml"_s, xlsx::contentTypesXml(hasPictures).toUtf8());
    zip.add(u"_rels/.rels"_s, xlsx::packageRelsXml().toUtf8());
    zip.add(u"docProps/core.xml"_s, xlsx::coreXml(Clock::current().now()).toUtf8());
    zip.add(u"xl/workbook.xml"_s, xlsx::workbookXml(xlsx::sheetNames(names)).toUtf8());
    zip.add(u"xl/_rels/workbook.xml.rels"_s, xlsx::workbookRelsXml(int(sheets.size())).toUtf8());
    zip.add(u"xl/styles.xml"_s, xlsx::stylesXml().toUtf8());
    int nextImage = 1;
    for (int index = 0; index < sheets.size(); ++index)
        addSheetParts(zip, sheets[index], index + 1, nextImage);
    return zip.finish();
}
