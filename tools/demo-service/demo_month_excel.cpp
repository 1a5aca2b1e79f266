/*
 * Builds one JSON object from the facts and the books, with each table as a list of flat rows
 * under its own key. The span worked out in the last function goes to the row makers for bookings,
 * nights, bills and money and to the guest register, so they agree on which days count. Expenses
 * are taken from the books' answer without a date check here, and the dues take no span.
 */
#include "demo_month_excel.h"

#include "demo_booking_record.h"
#include "demo_books.h"
#include "demo_dues.h"

#include <QHash>
#include <QJsonArray>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace demo_booking;

// Inside its own namespace, so these parts stand apart from their namesakes in the other files.
namespace demo_month_excel {
namespace {

QString text(const QJsonObject &object, const char *key) { return object.value(QLatin1String(key)).toString(); }
double number(const QJsonObject &object, const char *key) { return object.value(QLatin1String(key)).toDouble(); }
QJsonValue valueOf(const QJsonObject &object, const char *key) { return object.value(QLatin1String(key)); }

QJsonArray bookingRows(const DemoReportFacts &facts, const DemoSpan &span)
{
    QJsonArray rows;
    for (const QJsonObject &booking : facts.bookings) {
        // The check-in day decides, not the day of booking: a stay from 30 April to 3 May is a row
        // of April only, though its May nights still appear in May's night rows.
        if (!span.holds(checkInDate(booking)))
            continue;
        rows << QJsonObject { { u"number"_s, valueOf(booking, "number") },
            { u"bookedOn"_s, valueOf(booking, "bookedAt") }, { u"guest"_s, text(booking, "name") },
            { u"mobile"_s, text(booking, "mobile") }, { u"in"_s, valueOf(booking, "checkIn") },
            { u"out"_s, valueOf(booking, "checkOut") }, { u"nights"_s, valueOf(booking, "length") },
            { u"rooms"_s, roomsBooked(booking) },
            { u"roomNumbers"_s, QJsonArray::fromStringList(demo_reports::roomNumbers(booking)) },
            { u"adults"_s, valueOf(booking, "adults") }, { u"children"_s, valueOf(booking, "children") },
            { u"agreed"_s, number(valueOf(booking, "money").toObject(), "total") },
            { u"advance"_s, demo_reports::advanceOf(booking) },
            { u"state"_s, demo_reports::stateOf(booking, facts.today()) } };
    }
    return rows;
}

// Every room on every night, free ones with no guest.
QJsonArray nightRows(const DemoReportFacts &facts, const DemoSpan &span)
{
    QJsonArray rows;
    for (QDate night = span.from; night <= span.to; night = night.addDays(1)) {
        // The rooms are worked out afresh for each night, so 10 rooms over 30 nights give 300
        // rows.
        for (const QJsonValue &value : demo_reports::night(facts, night).value(u"rooms"_s).toArray()) {
            const QJsonObject room = value.toObject();
            rows << QJsonObject { { u"night"_s, bookDay(night) }, { u"room"_s, text(room, "number") },
                { u"type"_s, text(room, "type") }, { u"guest"_s, text(room, "guest") },
                { u"booking"_s, valueOf(room, "bookingNo") }, { u"rate"_s, valueOf(room, "rate") } };
        }
    }
    return rows;
}

QJsonArray billRows(const DemoReportFacts &facts, const DemoSpan &span)
{
    QJsonArray rows;
    for (const QJsonObject &bill : facts.bills) {
        // A bill belongs to the day it was made, whatever the dates of the stay; cancelled ones
        // are left out.
        if (text(bill, "status") == u"cancelled" || !span.holds(timeOf(bill, u"madeAt"_s).date()))
            continue;
        // Summed in paise so that adding many amounts gathers no rounding error. Whatever is not a
        // room row falls under "other": a gross of 5,000 with room rows of 4,200 leaves 800.
        qint64 rooms = 0;
        for (const QJsonValue &row : valueOf(bill, "rows").toArray()) {
            if (row[u"kind"_s].toString() == u"room")
                rooms += toPaise(row[u"amount"_s].toDouble());
        }
        // A bill can hold several tax rows, which are added into one figure for each tax.
        qint64 cgst = 0;
        qint64 sgst = 0;
        for (const QJsonValue &tax : valueOf(bill, "taxes").toArray()) {
            cgst += toPaise(tax[u"cgst"_s].toDouble());
            sgst += toPaise(tax[u"sgst"_s].toDouble());
        }
        rows << QJsonObject { { u"number"_s, valueOf(bill, "number") }, { u"date"_s, text(bill, "madeAt").left(10) },
            { u"guest"_s, text(bill, "guestName") }, { u"booking"_s, valueOf(bill, "bookingNumber") },
            { u"gst"_s, valueOf(bill, "gst").toBool() }, { u"rooms"_s, toRupees(rooms) },
            { u"other"_s, toRupees(toPaise(number(bill, "gross")) - rooms) },
            { u"discount"_s, number(bill, "discountAmount") }, { u"taxable"_s, number(bill, "taxable") },
            { u"cgst"_s, toRupees(cgst) }, { u"sgst"_s, toRupees(sgst) }, { u"total"_s, number(bill, "total") },
            { u"paid"_s, number(bill, "paid") }, { u"due"_s, number(bill, "due") } };
    }
    return rows;
}

QJsonArray moneyRows(const DemoReportFacts &facts, const DemoSpan &span)
{
    QJsonArray rows;
    for (const auto &[payment, booking] : demo_reports::paymentsIn(facts, span, {})) {
        // The two words look at the money from different sides: "vType" names the hotel's voucher,
        // so a refund is a "payment" there and money taken is a "receipt", while "kind" calls
        // money taken a "payment". The amount is written without its sign, so these fields alone
        // tell the direction.
        const bool refund = text(payment, "kind") == u"refund";
        rows << QJsonObject { { u"at"_s, valueOf(payment, "takenAt") },
            { u"vType"_s, refund ? u"payment"_s : u"receipt"_s }, { u"vNo"_s, QString() },
            { u"guest"_s, text(booking, "name") }, { u"booking"_s, valueOf(booking, "number") },
            { u"mode"_s, text(payment, "mode") }, { u"amount"_s, std::abs(number(payment, "amount")) },
            { u"kind"_s, refund ? u"refund"_s : u"payment"_s }, { u"by"_s, text(payment, "takenBy") } };
    }
    return rows;
}

// The expenses that stand, each with its head's names.
QJsonArray expenseRows(const DemoMonthBooks &books)
{
    // Ledgers by id, so that each expense finds its head without a search through the list.
    QHash<QString, QJsonObject> heads;
    for (const QJsonValue &ledger : books.ledgers.value(u"ledgers"_s).toArray())
        heads.insert(ledger[u"id"_s].toString(), ledger.toObject());
    QJsonArray rows;
    for (const QJsonValue &value : books.expenses.value(u"items"_s).toArray()) {
        const QJsonObject entry = value.toObject();
        if (text(entry, "status") != entryOk)
            continue;
        // The first line of the entry names its head; when that ledger is not in the list, the
        // head is an empty object and both names come out empty.
        const QJsonObject head = heads.value(entry.value(u"lines"_s)[0][u"ledgerId"_s].toString());
        rows << QJsonObject { { u"day"_s, valueOf(entry, "day") }, { u"number"_s, text(entry, "number") },
            { u"head"_s, text(head, "name") }, { u"headBn"_s, text(head, "nameBn") },
            { u"payee"_s, text(entry, "payee") }, { u"mode"_s, text(entry, "mode") },
            { u"amount"_s, number(entry, "amount") }, { u"by"_s, text(entry, "madeBy") },
            { u"photo"_s, !valueOf(entry, "photoId").isNull() } };
    }
    return rows;
}

} // namespace
} // namespace demo_month_excel

QJsonObject demoMonthExcel(const DemoReportFacts &facts, const QDate &month, const DemoMonthBooks &books)
{
    using namespace demo_month_excel;
    // The first of next month less one day gives the right end for any length of month: 1 February
    // 2024 leads to 1 March and back to 29 February. In the current month today comes earlier and
    // wins.
    const DemoSpan span { month, std::min(month.addMonths(1).addDays(-1), facts.today()) };
    return { { u"month"_s, month.toString(u"yyyy-MM"_s) },
        { u"started"_s, books.started ? QJsonValue(bookDay(*books.started)) : QJsonValue() },
        { u"span"_s, span.json() }, { u"bookings"_s, bookingRows(facts, span) },
        { u"nights"_s, nightRows(facts, span) }, { u"bills"_s, billRows(facts, span) },
        { u"money"_s, moneyRows(facts, span) },
        { u"expenses"_s, books.started ? QJsonValue(expenseRows(books)) : QJsonValue() },
        { u"guests"_s, demo_reports::guestRegister(facts, span).value(u"rows"_s) },
        { u"dues"_s, demo_dues::dues(facts) } };
}
