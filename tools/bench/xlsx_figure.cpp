/*
 * Times turning a sheet of report rows into an xlsx workbook, for 10,000 and 40,000 rows by turns,
 * with the ratio of the two. The sheets are made beforehand and only read during the runs, so the
 * time covers the writer and not the making of cells.
 */
#include "xlsx_figure.h"

#include "core/print/xlsx_writer.h"
#include "kept_files.h"

#include <QElapsedTimer>

using namespace Qt::StringLiterals;

namespace {

// Eight columns like a report's: a heading, then a day, a guest, a room, four figures and a formula.
XlsxSheet reportSheet(int rows)
{
    // The eight widths answer to the eight titles and the eight cells of each row; a change to one
    // needs the others.
    XlsxSheet sheet {.name = u"Rows"_s, .colWidths = {12, 28, 10, 14, 14, 14, 14, 16}, .frozenRows = 1};
    sheet.rows.reserve(rows + 1);
    QList<std::optional<XlsxCell>> heading;
    for (const QString &title : {u"Day"_s, u"Guest"_s, u"Room"_s, u"Rent"_s, u"Food"_s, u"GST"_s, u"Paid"_s, u"Due"_s})
        heading << XlsxCell {.text = title, .style = XlsxStyle::heading};
    sheet.rows << heading;
    const QDate first(2026, 4, 1);
    for (int row = 1; row <= rows; ++row) {
        const double rent = 1500 + row % 700;
        const QString line = QString::number(row + 1);
        sheet.rows << QList<std::optional<XlsxCell>> {XlsxCell::date(first.addDays(row % 365)),
            XlsxCell {.text = u"অতিথি %1 & family"_s.arg(row)}, XlsxCell {.text = QString::number(100 + row % 60)},
            XlsxCell {.value = rent, .style = XlsxStyle::money}, XlsxCell {.value = row % 9 * 120.5, .style = XlsxStyle::money},
            XlsxCell {.value = rent * 0.12, .style = XlsxStyle::money}, XlsxCell {.value = 1000, .style = XlsxStyle::money},
            XlsxCell {.value = rent * 1.12 - 1000, .formula = u"D%1+E%1+F%1-G%1"_s.arg(line), .style = XlsxStyle::boldMoney}};
    }
    return sheet;
}

// One workbook built from its sheet, in milliseconds; the last one made is kept.
double msToBuild(const XlsxSheet &sheet, int rows)
{
    QElapsedTimer clock;
    clock.start();
    const QByteArray workbook = buildXlsx({sheet});
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    // Kept after the time is read, so storing the file is not counted.
    keepFile(u"xlsx-rows-%1.xlsx"_s.arg(rows), workbook);
    return ms;
}

} // namespace

QList<FigureLine> measureXlsxRows(const RunPlan &plan)
{
    const XlsxSheet small = reportSheet(10000);
    const XlsxSheet large = reportSheet(40000);
    return sizesInTurns(plan, u"xlsx.rows"_s, {10000, [&] { return msToBuild(small, 10000); }},
        {40000, [&] { return msToBuild(large, 40000); }}, u"xlsx.rows.ratio"_s);
}
