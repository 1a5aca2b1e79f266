/*
 * Turns the loaded records of a month into worksheets and packs them as the bytes of an .xlsx
 * file. Each sheet is described by a list of fields, a column paired with a function that reads
 * its value from one record. tableSheet() runs these functions over the records, and sheetOf()
 * sets the rows under a common head and closes them with totals, using cell() to choose how each
 * value is stored. A required day or list that is missing or malformed throws, which abandons the
 * whole workbook instead of leaving a gap in it.
 */
#include "month_workbook.h"

#include "core/format/date_format.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/net/lenient_number.h"
#include "core/print/xlsx_parts.h"
#include "features/accounts/accounts_words.h"
#include "features/reports/reports_api/rep_json.h"
#include "features/reports/reports_words/rep_words.h"
#include "features/setup/setup_data/setup_dates.h"
#include "xl_sheet.h"

#include <QJsonArray>
#include <QVariant>

#include <cmath>
#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace month_workbook;

namespace {

// A column and how a record of type R gives its value.
template <typename R> struct Field {
    XCol column;
    // Several of these functions hold the Ctx by reference. They are called while monthSheets()
    // runs, and a field list must not be kept beyond the life of that Ctx.
    std::function<XValue(const R &)> value;
};

// What heads every sheet: the hotel's name and the month's span in words.
struct SheetHead {
    QString hotel;
    QString span;
};

// The records' rows start under the five head rows.
constexpr int firstRecordRow = 6;
// Hotel, sheet title, span, a blank row and the headings. Rows in a sheet count from 1, so the
// first record is in row 5 + 1 = 6; change this and `firstRecordRow` together, or the sums will
// cover the wrong rows.
constexpr int headRows = 5;

// Gives a cell even for an empty text, unlike cell(), so a blank can still carry a style.
std::optional<XlsxCell> textCell(const QString &text, XlsxStyle style)
{
    return XlsxCell { .text = text, .value = {}, .formula = {}, .style = style };
}

// A record's text; a number as it is written; anything else the empty text.
QString textOf(const QJsonObject &record, QLatin1StringView key)
{
    // A room sent as the number 101 comes out as "101". Null, true or false, a list and a missing
    // key all give the empty text, which later leaves the cell out.
    const QJsonValue value = record.value(key);
    return value.isString() || value.isDouble() ? value.toVariant().toString() : QString();
}

XValue text(const QJsonObject &record, QLatin1StringView key) { return textOf(record, key); }

XValue number(const QJsonObject &record, QLatin1StringView key) { return lenientNumber(record.value(key)); }

// The first ten characters of the value's text as a day; required.
XValue day(const QJsonObject &record, QLatin1StringView key)
{
    // A longer text is cut, so "2026-01-05T10:30" is read as 5 January 2026, as written and with
    // no change of zone. An invalid_argument from ymdDate() is swallowed so that it ends in the
    // same message as a missing day, one that names the key.
    const QJsonValue value = record.value(key);
    try {
        if (value.isString() && value.toString().size() >= 10)
            return ymdDate(value.toString().left(10));
    } catch (const std::invalid_argument &) {
    }
    throw std::invalid_argument(QStringLiteral("\"%1\" must be a day (yyyy-mm-dd)").arg(key).toStdString());
}

QString yesNo(const Ctx &ctx, bool yes) { return yes ? tr2(ctx, u"Yes"_s, u"হ্যাঁ"_s) : tr2(ctx, u"No"_s, u"না"_s); }

// Strict: only the JSON value true counts. A 1, the text "true" or a missing key reads as no.
bool isTrue(const QJsonObject &record, QLatin1StringView key) { return record.value(key) == QJsonValue(true); }

// "roomNumbers", which every booking must carry, joined.
QString roomNumbers(const QJsonObject &record)
{
    // An empty list is accepted and gives an empty text. An item that is neither text nor number
    // keeps its place as an empty one, so "101", null, 103 becomes "101, , 103".
    const QJsonValue value = record.value("roomNumbers"_L1);
    if (!value.isArray())
        throw std::invalid_argument("\"roomNumbers\" must be a list");
    QStringList numbers;
    for (const QJsonValue &item : value.toArray())
        numbers << (item.isString() || item.isDouble() ? item.toVariant().toString() : QString());
    return numbers.join(u", "_s);
}

XCol col(QString title, double width) { return { .title = std::move(title), .width = width }; }
XCol dateCol(QString title) { return { .title = std::move(title), .width = 12, .date = true }; }
// Aligned as a number but left out of the totals, because a sum of booking numbers means nothing.
// A count that should be summed sets `total` itself, as dueFields() does for its bills.
XCol numCol(QString title, double width) { return { .title = std::move(title), .width = width, .numeric = true }; }
XCol moneyCol(QString title, double width)
{
    // A money column is summed in every sheet that has one.
    return { .title = std::move(title), .width = width, .money = true, .numeric = true, .total = true };
}

// The total row's stored result: money summed in paise, quantities in thousandths, as they show.
double columnSum(const QList<QList<XValue>> &rows, qsizetype column, bool money)
{
    // Each value is rounded to a whole unit before adding, so binary fractions cannot pile up: 0.1
    // and 0.2 become 10 and 20 paise, add to 30 and give 0.3. A quantity of 1.5 counts as 1500
    // thousandths.
    const double scale = money ? 100 : 1000;
    qint64 sum = 0;
    for (const QList<XValue> &row : rows) {
        // Empty cells and texts are passed over, as SUM in a sheet does with them.
        if (const double *value = std::get_if<double>(&row.at(column)))
            sum += std::llround(*value * scale);
    }
    return double(sum) / scale;
}

QList<std::optional<XlsxCell>> totalRow(const Ctx &ctx, const QList<XCol> &columns, const QList<QList<XValue>> &rows)
{
    QList<std::optional<XlsxCell>> cells;
    // Three records end in row 3 + 5 = 8.
    const QString lastRow = QString::number(rows.size() + headRows);
    for (qsizetype at = 0; at < columns.size(); ++at) {
        const XCol &column = columns.at(at);
        // The first column carries the label whatever its flags say, so a column that needs a sum
        // must not be placed first.
        if (at == 0) {
            cells << textCell(tr2(ctx, u"Total"_s, u"মোট"_s), XlsxStyle::totalLabel);
        } else if (column.total) {
            // Column names count from 1 while `at` counts from 0. In the bookings sheet the agreed
            // total is at 11, so it is column 12, "L", and with three records its formula is
            // SUM(L6:L8).
            const QString letters = xlsx::columnName(int(at) + 1);
            // The cell holds both the formula and its worked-out result, so a reader that does not
            // recalculate still has a figure to show. Both must span the same rows.
            cells << XlsxCell { .text = {}, .value = columnSum(rows, at, column.money),
                .formula = u"SUM(%1%2:%1%3)"_s.arg(letters).arg(firstRecordRow).arg(lastRow),
                .style = column.money ? XlsxStyle::totalMoney : XlsxStyle::totalQuantity };
        } else {
            // A styled blank, so that the look of the total row runs through the columns without a
            // sum.
            cells << textCell(QString(), XlsxStyle::totalBlank);
        }
    }
    return cells;
}

XlsxSheet sheetOf(const Ctx &ctx, const SheetHead &head, const QString &title, const QList<XCol> &columns,
    const QList<QList<XValue>> &rows)
{
    XlsxSheet sheet { .name = title, .frozenRows = headRows };
    // The list without cells at the end is the blank row between the span and the headings; it
    // counts towards `headRows`.
    sheet.rows << QList { textCell(head.hotel, XlsxStyle::title) } << QList { textCell(title, XlsxStyle::bold) }
               << QList { textCell(head.span, XlsxStyle::muted) } << QList<std::optional<XlsxCell>> {};
    QList<std::optional<XlsxCell>> headings;
    for (const XCol &column : columns) {
        // Headings of figures stand on the right, above their numbers.
        headings << textCell(column.title, column.money || column.numeric ? XlsxStyle::headingRight : XlsxStyle::heading);
        sheet.colWidths << column.width;
    }
    sheet.rows << headings;
    // Room for the head, the records and one total row.
    sheet.rows.reserve(rows.size() + headRows + 1);
    for (const QList<XValue> &row : rows) {
        QList<std::optional<XlsxCell>> cells;
        cells.reserve(row.size());
        // Each value is matched to its column by position, so a row must not be longer than
        // `columns`. tableSheet() ensures this by building both from the same field list.
        for (qsizetype at = 0; at < row.size(); ++at)
            cells << cell(row.at(at), columns.at(at));
        sheet.rows << cells;
    }
    // Without records there is nothing to sum: the range would run from row 6 back to row 5 and
    // take in the headings. Such a sheet ends after its headings.
    if (!rows.isEmpty())
        sheet.rows << totalRow(ctx, columns, rows);
    return sheet;
}

// The sheet of the records, each giving one value a column.
template <typename R>
XlsxSheet tableSheet(const Ctx &ctx, const SheetHead &head, XlSheet which, const QList<Field<R>> &fields,
    const QList<R> &records)
{
    // The order of the fields is the order of the columns in the sheet; moving a field moves its
    // heading, width and values together.
    QList<XCol> columns;
    for (const Field<R> &field : fields)
        columns << field.column;
    QList<QList<XValue>> rows;
    rows.reserve(records.size());
    for (const R &record : records) {
        QList<XValue> row;
        row.reserve(fields.size());
        for (const Field<R> &field : fields)
            row << field.value(record);
        rows << row;
    }
    return sheetOf(ctx, head, sheetTitle(ctx, which), columns, rows);
}

using Record = QJsonObject;

// The booking, check-in and check-out days and the list of room numbers are required here, so one
// booking without them stops the workbook. Nights, rooms and guests are shown as quantities
// without a total; the agreed sum and the advance are totalled.
QList<Field<Record>> bookingFields(const Ctx &ctx)
{
    return {
        { numCol(tr2(ctx, u"No."_s, u"নম্বর"_s), 7), [](const Record &r) { return number(r, "number"_L1); } },
        { dateCol(tr2(ctx, u"Booked on"_s, u"বুক হলো"_s)), [](const Record &r) { return day(r, "bookedOn"_L1); } },
        { col(tr2(ctx, u"Guest"_s, u"অতিথি"_s), 26), [](const Record &r) { return text(r, "guest"_L1); } },
        { col(tr2(ctx, u"Mobile"_s, u"মোবাইল"_s), 13), [](const Record &r) { return text(r, "mobile"_L1); } },
        { dateCol(tr2(ctx, u"Check-in"_s, u"চেক-ইন"_s)), [](const Record &r) { return day(r, "in"_L1); } },
        { dateCol(tr2(ctx, u"Check-out"_s, u"চেক-আউট"_s)), [](const Record &r) { return day(r, "out"_L1); } },
        { numCol(tr2(ctx, u"Nights"_s, u"রাত"_s), 8), [](const Record &r) { return number(r, "nights"_L1); } },
        { numCol(tr2(ctx, u"Rooms"_s, u"রুম"_s), 8), [](const Record &r) { return number(r, "rooms"_L1); } },
        { col(tr2(ctx, u"Room numbers"_s, u"রুম নম্বর"_s), 16), [](const Record &r) { return XValue(roomNumbers(r)); } },
        { numCol(tr2(ctx, u"Adults"_s, u"বড়"_s), 8), [](const Record &r) { return number(r, "adults"_L1); } },
        { numCol(tr2(ctx, u"Children"_s, u"ছোট"_s), 8), [](const Record &r) { return number(r, "children"_L1); } },
        { moneyCol(tr2(ctx, u"Agreed total"_s, u"ঠিক হওয়া মোট"_s), 14), [](const Record &r) { return number(r, "agreed"_L1); } },
        { moneyCol(tr2(ctx, u"Advance"_s, u"অগ্রিম"_s), 12), [](const Record &r) { return number(r, "advance"_L1); } },
        { col(tr2(ctx, u"State"_s, u"অবস্থা"_s), 14),
            [&ctx](const Record &r) { return XValue(state(ctx, textOf(r, "state"_L1))); } },
    };
}

// The night is the one required value. The rate is the only column with a total, which makes the
// last row the sum of the rates listed above it.
QList<Field<Record>> nightFields(const Ctx &ctx)
{
    return {
        { dateCol(tr2(ctx, u"Night"_s, u"রাত"_s)), [](const Record &r) { return day(r, "night"_L1); } },
        { col(tr2(ctx, u"Room"_s, u"রুম"_s), 8), [](const Record &r) { return text(r, "room"_L1); } },
        { col(tr2(ctx, u"Room type"_s, u"রুমের ধরন"_s), 16), [](const Record &r) { return text(r, "type"_L1); } },
        { col(tr2(ctx, u"Guest"_s, u"অতিথি"_s), 26), [](const Record &r) { return text(r, "guest"_L1); } },
        { numCol(tr2(ctx, u"Booking"_s, u"বুকিং"_s), 9), [](const Record &r) { return number(r, "booking"_L1); } },
        { moneyCol(tr2(ctx, u"That night’s rate"_s, u"সেই রাতের ভাড়া"_s), 16), [](const Record &r) { return number(r, "rate"_L1); } },
    };
}

QList<Field<Record>> billFields(const Ctx &ctx)
{
    // Makes the reader for one key. The key is copied into the function it returns and points at a
    // literal, so it stays valid after this function ends. It serves the booking number too: the
    // column, not the reader, decides whether a value looks like money.
    const auto amount = [](QLatin1StringView key) { return [key](const Record &r) { return number(r, key); }; };
    return {
        { col(tr2(ctx, u"Bill No."_s, u"বিল নম্বর"_s), 17), [](const Record &r) { return text(r, "number"_L1); } },
        { dateCol(tr2(ctx, u"Date"_s, u"তারিখ"_s)), [](const Record &r) { return day(r, "date"_L1); } },
        { col(tr2(ctx, u"Guest"_s, u"অতিথি"_s), 26), [](const Record &r) { return text(r, "guest"_L1); } },
        { numCol(tr2(ctx, u"Booking"_s, u"বুকিং"_s), 9), amount("booking"_L1) },
        { col(tr2(ctx, u"GST bill"_s, u"GST বিল"_s), 9), [&ctx](const Record &r) { return XValue(yesNo(ctx, isTrue(r, "gst"_L1))); } },
        { moneyCol(tr2(ctx, u"Rooms"_s, u"রুম"_s), 13), amount("rooms"_L1) },
        { moneyCol(tr2(ctx, u"Food and other"_s, u"খাবার ও অন্য"_s), 13), amount("other"_L1) },
        { moneyCol(tr2(ctx, u"Discount"_s, u"ছাড়"_s), 11), amount("discount"_L1) },
        { moneyCol(tr2(ctx, u"Taxable"_s, u"করযোগ্য"_s), 13), amount("taxable"_L1) },
        { moneyCol(u"CGST"_s, 11), amount("cgst"_L1) },
        { moneyCol(u"SGST"_s, 11), amount("sgst"_L1) },
        { moneyCol(tr2(ctx, u"Total"_s, u"মোট"_s), 13), amount("total"_L1) },
        { moneyCol(tr2(ctx, u"Paid"_s, u"দেওয়া"_s), 13), amount("paid"_L1) },
        { moneyCol(tr2(ctx, u"Due"_s, u"বাকি"_s), 12), amount("due"_L1) },
    };
}

// A payment's moment, required; one written with a zone on the hotel's clock.
QDateTime paidAt(const Record &r) { return rep_json::dateTime(r, "at"_L1); }

// Type and number are joined by a space. Without a number the result is empty even when a type is
// present, so the cell is left out.
QString entryOf(const Ctx &ctx, const Record &r)
{
    const QString number = textOf(r, "vNo"_L1);
    return number.isEmpty() ? QString() : AccWordsX::vType(ctx, textOf(r, "vType"_L1)) + u' ' + number;
}

QList<Field<Record>> moneyFields(const Ctx &ctx)
{
    // Date and time are both taken from paidAt(), so they describe one moment on one clock. A day
    // cut from the raw text could differ for a payment near midnight written in another zone. The
    // time is put in as English text, whatever the UI language.
    return {
        { dateCol(tr2(ctx, u"Date"_s, u"তারিখ"_s)), [](const Record &r) { return XValue(paidAt(r).date()); } },
        { col(tr2(ctx, u"Time"_s, u"সময়"_s), 9),
            [](const Record &r) { return XValue(formatDateSkeleton(Language::En, paidAt(r), u"jm"_s)); } },
        { col(tr2(ctx, u"Entry"_s, u"এন্ট্রি"_s), 12), [&ctx](const Record &r) { return XValue(entryOf(ctx, r)); } },
        { col(tr2(ctx, u"Guest"_s, u"অতিথি"_s), 26), [](const Record &r) { return text(r, "guest"_L1); } },
        { numCol(tr2(ctx, u"Booking"_s, u"বুকিং"_s), 9), [](const Record &r) { return number(r, "booking"_L1); } },
        { col(tr2(ctx, u"How paid"_s, u"কীভাবে"_s), 14),
            [&ctx](const Record &r) { return XValue(paymentLabel(ctx, textOf(r, "mode"_L1))); } },
        { moneyCol(tr2(ctx, u"Amount"_s, u"টাকা"_s), 13), [](const Record &r) { return number(r, "amount"_L1); } },
        { col(tr2(ctx, u"Kind"_s, u"ধরন"_s), 12),
            [&ctx](const Record &r) {
                // Only the exact word "refund" is shown as given back; any other kind, a missing
                // one included, is shown as taken.
                return XValue(textOf(r, "kind"_L1) == u"refund" ? tr2(ctx, u"Given back"_s, u"ফেরত"_s)
                                                                 : tr2(ctx, u"Taken"_s, u"নেওয়া"_s));
            } },
        { col(tr2(ctx, u"Taken by"_s, u"কে নিলেন"_s), 18), [](const Record &r) { return text(r, "by"_L1); } },
    };
}

QList<Field<Record>> expenseFields(const Ctx &ctx)
{
    return {
        { dateCol(tr2(ctx, u"Date"_s, u"তারিখ"_s)), [](const Record &r) { return day(r, "day"_L1); } },
        { col(tr2(ctx, u"Payment No."_s, u"পেমেন্ট নম্বর"_s), 12), [](const Record &r) { return text(r, "number"_L1); } },
        { col(tr2(ctx, u"What for"_s, u"কিসের জন্য"_s), 22),
            [&ctx](const Record &r) {
                // The Bengali name of the expense head is used only in a Bengali UI and only if
                // there is one; otherwise the plain "head" is shown.
                const QString bn = textOf(r, "headBn"_L1);
                return XValue(L10nX::isBn(ctx) && !bn.isEmpty() ? bn : textOf(r, "head"_L1));
            } },
        { col(tr2(ctx, u"Paid to"_s, u"কাকে"_s), 24), [](const Record &r) { return text(r, "payee"_L1); } },
        { col(tr2(ctx, u"How paid"_s, u"কীভাবে"_s), 14),
            [&ctx](const Record &r) { return XValue(paymentLabel(ctx, textOf(r, "mode"_L1))); } },
        { moneyCol(tr2(ctx, u"Amount"_s, u"টাকা"_s), 13), [](const Record &r) { return number(r, "amount"_L1); } },
        { col(tr2(ctx, u"Written by"_s, u"কে লিখলেন"_s), 18), [](const Record &r) { return text(r, "by"_L1); } },
        { col(tr2(ctx, u"Photo"_s, u"ছবি"_s), 8), [&ctx](const Record &r) { return XValue(yesNo(ctx, isTrue(r, "photo"_L1))); } },
    };
}

// An amount that is not known leaves the cell empty instead of showing 0, and columnSum() passes
// over it.
XValue orNothing(const std::optional<double> &amount) { return amount ? XValue(*amount) : XValue(); }

QList<Field<RepRegisterRow>> guestFields(const Ctx &ctx)
{
    using Row = RepRegisterRow;
    // These rows are typed, not JSON. Whole numbers are turned into double because that is the one
    // number type cell() looks for in a value.
    return {
        { dateCol(tr2(ctx, u"In"_s, u"এলেন"_s)), [](const Row &r) { return XValue(r.in.date()); } },
        { numCol(tr2(ctx, u"Nights"_s, u"রাত"_s), 8), [](const Row &r) { return XValue(double(r.nights)); } },
        { numCol(tr2(ctx, u"Booking"_s, u"বুকিং"_s), 9), [](const Row &r) { return XValue(double(r.number)); } },
        { col(tr2(ctx, u"Guest"_s, u"অতিথি"_s), 26), [](const Row &r) { return XValue(r.guest); } },
        { col(tr2(ctx, u"From"_s, u"কোথা থেকে"_s), 28), [](const Row &r) { return XValue(r.from.isEmpty() ? u"—"_s : r.from); } },
        { col(tr2(ctx, u"Mobile"_s, u"মোবাইল"_s), 13), [](const Row &r) { return XValue(r.mobile); } },
        { col(tr2(ctx, u"Rooms"_s, u"রুম"_s), 14), [](const Row &r) { return XValue(r.rooms.join(u", "_s)); } },
        { numCol(tr2(ctx, u"Adults"_s, u"বড়"_s), 8), [](const Row &r) { return XValue(double(r.adults)); } },
        { numCol(tr2(ctx, u"Children"_s, u"ছোট"_s), 8), [](const Row &r) { return XValue(double(r.children)); } },
        { col(tr2(ctx, u"ID photo"_s, u"আইডি"_s), 10),
            [&ctx](const Row &r) {
                // A count other than 0 is shown in words, such as "2 due", and 0 as "Yes". Both
                // are text, so this column cannot be summed.
                return XValue(r.idDue != 0 ? L10nX::n(ctx, double(r.idDue)) + tr2(ctx, u" due"_s, u" বাকি"_s)
                                           : tr2(ctx, u"Yes"_s, u"আছে"_s));
            } },
        { moneyCol(tr2(ctx, u"Advance"_s, u"অগ্রিম"_s), 12), [](const Row &r) { return XValue(r.advance); } },
        { moneyCol(tr2(ctx, u"Bill"_s, u"বিল"_s), 12), [](const Row &r) { return orNothing(r.bill); } },
        { moneyCol(tr2(ctx, u"Due"_s, u"বাকি"_s), 12), [](const Row &r) { return orNothing(r.due); } },
    };
}

// The due in the age bucket; 0 for one the row lacks.
XValue bucket(const RepDueRow &row, qsizetype at) { return at < row.buckets.size() ? row.buckets.at(at) : 0.0; }

QList<Field<RepDueRow>> dueFields(const Ctx &ctx)
{
    using Row = RepDueRow;
    // The number of bills is a quantity that does make sense as a sum, so its total is switched on
    // by hand: guests with 1 and 2 bills give 3, styled as a quantity and not as money.
    XCol bills = numCol(tr2(ctx, u"Bills"_s, u"বিল"_s), 7);
    bills.total = true;
    // The bucket numbers 0 to 3 must follow the age ranges in the headings. The total due is the
    // row's own figure, not added up from the buckets here, so a change in the ranges does not
    // alter it.
    return {
        { col(tr2(ctx, u"Guest"_s, u"অতিথি"_s), 26), [](const Row &r) { return XValue(r.name); } },
        { col(tr2(ctx, u"Mobile"_s, u"মোবাইল"_s), 13), [](const Row &r) { return XValue(r.mobiles.join(u", "_s)); } },
        { bills, [](const Row &r) { return XValue(double(r.bills.size())); } },
        { dateCol(tr2(ctx, u"Oldest bill"_s, u"পুরনো বিল"_s)), [](const Row &r) { return XValue(r.oldest); } },
        { moneyCol(tr2(ctx, u"0–7 days"_s, u"০–৭ দিন"_s), 12), [](const Row &r) { return bucket(r, 0); } },
        { moneyCol(tr2(ctx, u"8–30 days"_s, u"৮–৩০ দিন"_s), 12), [](const Row &r) { return bucket(r, 1); } },
        { moneyCol(tr2(ctx, u"31–60 days"_s, u"৩১–৬০ দিন"_s), 12), [](const Row &r) { return bucket(r, 2); } },
        { moneyCol(tr2(ctx, u"61 days or more"_s, u"৬১ দিন বা বেশি"_s), 14), [](const Row &r) { return bucket(r, 3); } },
        { moneyCol(tr2(ctx, u"Total due"_s, u"মোট বাকি"_s), 13), [](const Row &r) { return XValue(r.total); } },
    };
}

} // namespace

namespace month_workbook {

// Returning nothing leaves the place empty, which is how both a missing value and an empty text
// end up.
std::optional<XlsxCell> cell(const XValue &value, const XCol &column)
{
    if (std::holds_alternative<std::monostate>(value))
        return std::nullopt;
    // In a column not marked as a date the day is written as plain text, so it can be read but not
    // sorted or counted as a date.
    if (const QDate *date = std::get_if<QDate>(&value))
        return column.date ? std::optional(XlsxCell::date(*date)) : textCell(ymdOf(*date), XlsxStyle::normal);
    // Only the money flag decides the style here; `numeric` affects nothing but the heading.
    if (const double *number = std::get_if<double>(&value))
        return XlsxCell { .text = {}, .value = *number, .formula = {},
            .style = column.money ? XlsxStyle::money : XlsxStyle::quantity };
    // Text is the last kind left. A new kind of value must be handled above this line, as std::get
    // would throw for it.
    const QString &text = std::get<QString>(value);
    return text.isEmpty() ? std::nullopt : textCell(text, XlsxStyle::normal);
}

// The four known words are matched exactly. Everything else, the empty text of a missing state
// included, falls through to "Didn’t come", so a new state needs its own test here.
QString state(const Ctx &ctx, const QString &text)
{
    if (text == u"in")
        return tr2(ctx, u"In now"_s, u"এখন আছেন"_s);
    if (text == u"left")
        return tr2(ctx, u"Left"_s, u"চলে গেছেন"_s);
    if (text == u"coming")
        return tr2(ctx, u"Coming"_s, u"আসবেন"_s);
    if (text == u"cancelled")
        return tr2(ctx, u"Cancelled"_s, u"বাতিল"_s);
    return tr2(ctx, u"Didn’t come"_s, u"আসেননি"_s);
}

} // namespace month_workbook

QList<XlsxSheet> monthSheets(const Ctx &ctx, const RepMonthExcel &data, const QString &hotel)
{
    // One head serves all the sheets, so each of them names the same hotel and span even when
    // printed on its own.
    const SheetHead head { .hotel = hotel, .span = RepWordsX::spanText(ctx, data.span) };
    // The order here is the order of the tabs. The dialog lists its sheets from xlSheets(), a
    // separate list, so a sheet added or moved here has to be matched there. The first five read
    // JSON records by their key, the last two typed rows.
    return {
        tableSheet(ctx, head, XlSheet::bookings, bookingFields(ctx), data.rows("bookings"_L1)),
        tableSheet(ctx, head, XlSheet::nights, nightFields(ctx), data.rows("nights"_L1)),
        tableSheet(ctx, head, XlSheet::bills, billFields(ctx), data.rows("bills"_L1)),
        tableSheet(ctx, head, XlSheet::money, moneyFields(ctx), data.rows("money"_L1)),
        tableSheet(ctx, head, XlSheet::expenses, expenseFields(ctx), data.rows("expenses"_L1)),
        tableSheet(ctx, head, XlSheet::guests, guestFields(ctx), data.guests()),
        tableSheet(ctx, head, XlSheet::dues, dueFields(ctx), data.dues.rows),
    };
}

QByteArray monthWorkbook(const Ctx &ctx, const RepMonthExcel &data, const QString &hotel)
{
    // Runs to the end without suspending and lets exceptions pass to the caller, so a caller
    // receives a whole file or none.
    return buildXlsx(monthSheets(ctx, data, hotel));
}
