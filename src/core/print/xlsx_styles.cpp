/*
 * Builds the style sheet part of a workbook as one XML string. A cell picks a row of the format
 * table by number, and the row points in turn, by position, into the lists of fonts, fills and
 * borders that stylesXml writes; number formats are matched by id instead. The table is fixed at
 * compile time and no state is kept, so the result is the same at each call. Moving or inserting
 * an entry in one of those lists means renumbering the rows that refer to it.
 */
#include "xlsx_parts.h"

#include <array>

using namespace Qt::StringLiterals;

namespace xlsx {
namespace {

// One cell format of the style sheet. A part other than the default is applied; alignment
// attributes left empty are not written.
struct CellFormat {
    int numFmtId;
    int fontId;
    int fillId;
    int borderId;
    QLatin1StringView horizontal;
    bool wrapText;
    QLatin1StringView vertical;
};

// Indexed by XlsxStyle. Number formats 164 money, 165 quantity, 166 date; fonts 1 title, 2 bold,
// 3 muted; fill 2 the heading blue; borders 1 the heading's thin box, 2 the total's rule on top.
constexpr std::array<CellFormat, 15> cellFormats { {
    { 0, 0, 0, 0, {}, true, "top"_L1 },              // normal
    { 0, 1, 0, 0, {}, false, {} },                   // title
    { 0, 2, 2, 1, {}, true, "center"_L1 },           // heading
    { 164, 0, 0, 0, {}, false, "top"_L1 },           // money
    { 165, 0, 0, 0, {}, false, "top"_L1 },           // quantity
    { 164, 2, 0, 2, {}, false, {} },                 // totalMoney
    { 0, 3, 0, 0, {}, false, {} },                   // muted
    { 0, 2, 0, 0, {}, false, {} },                   // bold
    { 0, 2, 2, 1, "right"_L1, true, "center"_L1 },   // headingRight
    { 0, 2, 0, 2, {}, false, {} },                   // totalLabel
    { 0, 0, 0, 2, {}, false, {} },                   // totalBlank
    { 165, 2, 0, 2, {}, false, {} },                 // totalQuantity
    { 164, 2, 0, 0, {}, false, "top"_L1 },           // boldMoney
    { 165, 2, 0, 0, {}, false, "top"_L1 },           // boldQuantity
    { 166, 0, 0, 0, "left"_L1, false, "top"_L1 },    // date
} };
// Relies on date staying the last enumerator: its value 14 plus 1 gives the 15 rows. Only the
// length is compared, so the rows must be kept in enumerator order by hand, or cells would take on
// each other's look.
static_assert(cellFormats.size() == std::size_t(XlsxStyle::date) + 1);

// The title row, for example, has only font 1 set, so it becomes a single closed element with
// applyFont and no alignment.
QString cellFormatXml(const CellFormat &format)
{
    QString xml = u"<xf numFmtId=\"%1\" fontId=\"%2\" fillId=\"%3\" borderId=\"%4\" xfId=\"0\""_s.arg(format.numFmtId)
                      .arg(format.fontId)
                      .arg(format.fillId)
                      .arg(format.borderId);
    const auto apply = [&xml](bool applied, QLatin1StringView attribute) {
        if (applied)
            xml += u" "_s + attribute + u"=\"1\""_s;
    };
    apply(format.numFmtId != 0, "applyNumberFormat"_L1);
    apply(format.fontId != 0, "applyFont"_L1);
    apply(format.fillId != 0, "applyFill"_L1);
    apply(format.borderId != 0, "applyBorder"_L1);
    // With no alignment the element closes itself here; past this point it has a child and needs
    // the full closing tag.
    if (format.horizontal.isEmpty() && !format.wrapText && format.vertical.isEmpty())
        return xml + u"/>"_s;
    xml += u"><alignment";
    if (!format.horizontal.isEmpty())
        xml += u" horizontal=\""_s + format.horizontal + u'"';
    if (format.wrapText)
        xml += u" wrapText=\"1\"";
    if (!format.vertical.isEmpty())
        xml += u" vertical=\""_s + format.vertical + u'"';
    return xml + u"/></xf>"_s;
}

// The colour is eight hex digits with alpha first, so FF666666 is an opaque grey; an empty one
// leaves the element out.
QString fontXml(bool bold, int size, QLatin1StringView colour = {})
{
    QString xml = u"<font>"_s;
    if (bold)
        xml += u"<b/>";
    xml += u"<sz val=\""_s + QString::number(size) + u"\"/>"_s;
    if (!colour.isEmpty())
        xml += u"<color rgb=\""_s + colour + u"\"/>"_s;
    return xml + u"<name val=\"Calibri\"/><family val=\"2\"/></font>"_s;
}

} // namespace

QString stylesXml()
{
    QString xml = xmlDeclaration + u"<styleSheet xmlns=\""_s + mainNamespace + u"\">"_s;
    // Ids below 164 are kept for built-in formats. The half after the semicolon is for negative
    // numbers: -1234.5 as money shows in red as -1,234.50. The schema also fixes the order of the
    // sections from here to cellStyles.
    xml += u"<numFmts count=\"3\">"
           u"<numFmt numFmtId=\"164\" formatCode=\"#,##0.00;[Red]\\-#,##0.00\"/>"
           u"<numFmt numFmtId=\"165\" formatCode=\"#,##0.###;[Red]\\-#,##0.###\"/>"
           u"<numFmt numFmtId=\"166\" formatCode=\"d\\-mmm\\-yyyy\"/>"
           u"</numFmts>";
    // Position is the font id: 0 plain, 1 the larger bold, 2 bold at normal size, 3 the small
    // grey.
    xml += u"<fonts count=\"4\">"_s + fontXml(false, 11) + fontXml(true, 14) + fontXml(true, 11)
        + fontXml(false, 10, "FF666666"_L1) + u"</fonts>"_s;
    // Spreadsheet programs reserve the first two fills for none and gray125, so a colour of our
    // own starts at index 2.
    xml += u"<fills count=\"3\">"
           u"<fill><patternFill patternType=\"none\"/></fill>"
           u"<fill><patternFill patternType=\"gray125\"/></fill>"
           u"<fill><patternFill patternType=\"solid\"><fgColor rgb=\"FFE0F2FE\"/><bgColor indexed=\"64\"/>"
           u"</patternFill></fill>"
           u"</fills>";
    xml += u"<borders count=\"3\">"
           u"<border><left/><right/><top/><bottom/><diagonal/></border>"
           u"<border><left style=\"thin\"><color rgb=\"FFBCDCF1\"/></left>"
           u"<right style=\"thin\"><color rgb=\"FFBCDCF1\"/></right>"
           u"<top style=\"thin\"><color rgb=\"FFBCDCF1\"/></top>"
           u"<bottom style=\"thin\"><color rgb=\"FFBCDCF1\"/></bottom><diagonal/></border>"
           u"<border><left/><right/><top style=\"medium\"><color rgb=\"FF0F1E2B\"/></top><bottom/><diagonal/></border>"
           u"</borders>";
    xml += u"<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>";
    // This count follows the table, while those of the other lists are literals that must change
    // with their entries.
    xml += u"<cellXfs count=\""_s + QString::number(cellFormats.size()) + u"\">"_s;
    for (const CellFormat &format : cellFormats)
        xml += cellFormatXml(format);
    xml += u"</cellXfs>";
    xml += u"<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>";
    return xml + u"</styleSheet>"_s;
}

} // namespace xlsx
