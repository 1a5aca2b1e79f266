#pragma once
// The seven sheets of the month's workbook, in their order, with the title each sheet is named by
// and the line that says what it holds.

#include <QList>
#include <QString>

struct Ctx;
struct RepMonthExcel;

enum class XlSheet { bookings, nights, bills, money, expenses, guests, dues };

const QList<XlSheet> &xlSheets();
// "bookings", "nights", "bills", "money", "expenses", "guests", "dues".
QString xlSheetName(XlSheet sheet);
QString sheetTitle(const Ctx &ctx, XlSheet sheet);
QString sheetHint(const Ctx &ctx, XlSheet sheet, bool booksStarted);
// The records the sheet will hold.
qsizetype sheetRows(const RepMonthExcel &data, XlSheet sheet);
