#pragma once
// The spreadsheet writer: sheets of cells become the bytes of an .xlsx workbook (Office Open XML)
// that spreadsheet programs open. Reports, the police register and the month workbook write
// through it. Texts are always inline strings, so a text never turns into a formula; only code
// writes formulas.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// The fixed cell styles of the one style sheet; a value's index is the cell's style number.
enum class XlsxStyle {
    normal,
    title,
    heading,
    money,
    quantity,
    totalMoney,
    muted,
    bold,
    headingRight,
    totalLabel,
    totalBlank,
    totalQuantity,
    boldMoney,
    boldQuantity,
    date,
};

// One cell. A formula is written with its value as the cached result; else the value as a
// number; else the text (an empty one when there is none).
struct XlsxCell {
    std::optional<QString> text;
    std::optional<double> value;
    // Without the leading "=".
    std::optional<QString> formula;
    XlsxStyle style = XlsxStyle::normal;

    // The date as a day serial in the date style.
    static XlsxCell date(QDate day);
};

// A JPEG picture whose top-left corner stands on a cell (0-based row and column).
struct XlsxImage {
    int row = 0;
    int col = 0;
    // Stored as they are, never decoded.
    QByteArray jpeg;
    // Size in pixels.
    int w = 0;
    int h = 0;
};

// Cells merged into one, from the top-left to the bottom-right cell (0-based, both included).
struct XlsxMerge {
    int row = 0;
    int col = 0;
    int lastRow = 0;
    int lastCol = 0;
};

struct XlsxSheet {
    QList<XlsxImage> images;
    // Height in points by 0-based row index.
    QMap<int, double> rowHeights;
    // The tab name; cleaned, cut and made unique by the writer.
    QString name;
    // Row i is spreadsheet row i + 1, cell j column j + 1; an empty place leaves that cell out.
    QList<QList<std::optional<XlsxCell>>> rows;
    // Width of column j + 1 in characters.
    QList<double> colWidths;
    // Rows kept in view at the top while scrolling.
    int frozenRows = 0;
    QList<XlsxMerge> merges;
};

// The bytes of the .xlsx file holding the sheets in order. Throws std::runtime_error when the
// package cannot be made.
QByteArray buildXlsx(const QList<XlsxSheet> &sheets);

// The spreadsheet's day serial of the date's calendar day: whole days from 30 December 1899, one
// fewer before 1 March 1900, since spreadsheets count a 29 February 1900 that never was.
int excelDate(QDate day);
// The serial of the calendar day the time holds, without moving it to another zone; the time of
// day is dropped.
int excelDate(const QDateTime &moment);
