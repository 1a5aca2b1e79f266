/*
 * Lays a report out as rows of cells and hands them to buildXlsx, the report's own sheet first and
 * then one sheet per part, in order. sheetOf joins the rows from sheetRows with the column widths,
 * and sheetCell picks a cell's value and style from the row's kind. The parts of a part are not
 * followed.
 */
#include "report_xlsx.h"

#include "core/print/xlsx_writer.h"
#include "features/bills/bill_hotel.h"

using namespace Qt::StringLiterals;

namespace {

using SheetRow = QList<std::optional<XlsxCell>>;

// The heading rows stay in view while scrolling.
constexpr int headingRows = 5;

XlsxCell textCell(const QString &text, XlsxStyle style) { return { .text = text, .style = style }; }

XlsxStyle moneyStyle(RKind kind)
{
    return kind == RKind::total ? XlsxStyle::totalMoney : kind == RKind::group ? XlsxStyle::boldMoney : XlsxStyle::money;
}

XlsxStyle textStyle(RKind kind)
{
    return kind == RKind::total ? XlsxStyle::totalLabel : kind == RKind::group ? XlsxStyle::bold : XlsxStyle::normal;
}

// Picks in a fixed order: a date, then a number where the column is numeric, then text. A number
// in a column that is not numeric is thus written as its text. A cell with none of these is left
// out, except in a total row, where a blank styled cell carries the total's look across the row.
std::optional<XlsxCell> sheetCell(const ReportDoc &doc, const RRow &row, int column)
{
    const RCell &cell = row.cells[column];
    if (cell.date)
        return XlsxCell::date(*cell.date);
    if (cell.number && doc.isNumeric(column))
        return XlsxCell { .value = *cell.number, .style = moneyStyle(row.kind) };
    if (!cell.text.isEmpty())
        return textCell(column == doc.tree ? doc.treeText(row, 4) : cell.text, textStyle(row.kind));
    if (row.kind == RKind::total)
        return textCell({}, XlsxStyle::totalBlank);
    return std::nullopt;
}

// The sheet of a part is named after the last " · " piece of its title.
QString partName(const QString &title) { return title.split(u" · "_s).last(); }

// The rows of one document's sheet.
QList<SheetRow> sheetRows(const ReportDoc &doc, const BillHotel &hotel)
{
    QList<SheetRow> rows { { textCell(hotel.name, XlsxStyle::title) }, { textCell(doc.title, XlsxStyle::bold) },
        { textCell(doc.subtitle, XlsxStyle::muted) } };
    // The fourth row is empty unless the report names who it is given to.
    rows.append(doc.recipient.isEmpty() ? SheetRow {} : SheetRow { textCell(doc.recipient, XlsxStyle::bold) });
    SheetRow titles;
    for (const RCol &col : doc.cols)
        titles.append(textCell(col.title, col.numeric ? XlsxStyle::headingRight : XlsxStyle::heading));
    // The fifth row: hotel, title, subtitle and recipient come before it even when the recipient
    // is empty, so that headingRows matches.
    rows.append(titles);
    for (const RRow &row : doc.rows) {
        SheetRow cells;
        for (int column = 0; column < row.cells.size(); ++column)
            cells.append(sheetCell(doc, row, column));
        rows.append(cells);
    }
    if (!doc.notes.isEmpty())
        rows.append(SheetRow {});
    for (const QString &note : doc.notes)
        rows.append({ textCell(note, XlsxStyle::muted) });
    return rows;
}

XlsxSheet sheetOf(const ReportDoc &doc, const BillHotel &hotel, const QString &name)
{
    XlsxSheet sheet { .name = name, .rows = sheetRows(doc, hotel), .frozenRows = headingRows };
    for (const RCol &col : doc.cols)
        sheet.colWidths.append(col.xlsxWidth);
    return sheet;
}

} // namespace

QByteArray reportXlsx(const ReportDoc &doc, const BillHotel &hotel)
{
    QList<XlsxSheet> sheets { sheetOf(doc, hotel, doc.title) };
    for (const ReportDoc &part : doc.parts)
        sheets.append(sheetOf(part, hotel, partName(part.title)));
    return buildXlsx(sheets);
}
