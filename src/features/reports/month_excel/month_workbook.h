#pragma once
// A month of the hotel as one workbook for the accountant: seven sheets (bookings, rooms each
// night, bills, money, expenses, guests, dues), each headed by the hotel, the sheet's title and the
// month's span, with its headings frozen in view, real dates and numbers, and totals as formulas
// whose stored results are summed in paise. Words are in the context's language; the records'
// own texts as the service sent them.

#include "core/print/xlsx_writer.h"
#include "features/reports/reports_api/rep_month_excel.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

struct Ctx;

namespace month_workbook {

// A column of a sheet.
struct XCol {
    QString title;
    // In characters.
    double width = 10;
    bool money = false;
    // Its heading is right-aligned.
    bool numeric = false;
    // Its dates are spreadsheet dates.
    bool date = false;
    // The total row sums it.
    bool total = false;
};

// One value of a record: nothing, a text, a number or a day.
using XValue = std::variant<std::monostate, QString, double, QDate>;

// The cell of one value in its column; none for nothing or an empty text.
std::optional<XlsxCell> cell(const XValue &value, const XCol &column);
// The word of a booking's state ("in", "left", "coming", "cancelled"; anything else "Didn’t come").
QString state(const Ctx &ctx, const QString &text);

} // namespace month_workbook

// The seven sheets in order; `hotel` may be empty. Throws std::invalid_argument, naming the key,
// for a record without a date it needs, a booking without its room numbers, or a guest row that
// cannot be read.
QList<XlsxSheet> monthSheets(const Ctx &ctx, const RepMonthExcel &data, const QString &hotel);
// The bytes of the workbook of those sheets; throws as `monthSheets` does.
QByteArray monthWorkbook(const Ctx &ctx, const RepMonthExcel &data, const QString &hotel);
