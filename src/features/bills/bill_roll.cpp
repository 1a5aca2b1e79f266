/*
 * Writes a bill as the text of a thermal roll, from the hotel's name down to the foot, and checks
 * whether its words can be printed there. billRoll() passes one RollPrint through the print
 * functions in the order of the paper; each adds its lines to the same ThermalSheet, so the order
 * of the calls is the layout. The finished sheet gives both the printer's bytes and the lines for
 * a preview, so the two come from one source. Amounts are taken from the bill as they stand; only
 * the halved tax rates and the balance are worked out here.
 */
#include "bill_roll.h"

#include "core/format/number_format.h"
#include "core/format/room_numbers.h"
#include "core/print/thermal.h"
#include "core/whatsapp/mobile_number.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Amounts: 1,23,456.50.
QString rs(double amount)
{
    return formatAmount(amount, NumberPattern::EnIn);
}

// Rates, percents and prices: no decimals when whole, else up to two.
QString rollRate(double rate)
{
    // Rounds to two decimals before formatting: 12.346 becomes 12.35, and 1500 stays whole.
    return formatNumber(std::round(rate * 100) / 100, NumberPattern::EnIn);
}

// An invalid time gives an empty text. The C locale keeps dates and AM/PM in English whatever the
// system language, as the roll needs.
QString dd(const QDateTime &at)
{
    return at.isValid() ? QLocale::c().toString(at.toLocalTime(), u"dd-MM-yyyy"_s) : QString();
}

// Takes an optional so that a row without a time prints nothing in its place.
QString tt(const std::optional<QDateTime> &at)
{
    return at && at->isValid() ? QLocale::c().toString(at->toLocalTime(), u"h:mm AP"_s) : QString();
}

// 45 gives "45 min", 120 gives "2 h" and 150 gives "2 h 30 min".
QString rollMins(qint64 minutes)
{
    if (minutes < 60)
        return QString::number(minutes) + u" min"_s;
    const QString hours = QString::number(minutes / 60) + u" h"_s;
    return minutes % 60 == 0 ? hours : hours + u' ' + QString::number(minutes % 60) + u" min"_s;
}

QString rollMode(const QString &code)
{
    if (code == u"cash")
        return u"Cash"_s;
    if (code == u"upi")
        return u"UPI"_s;
    if (code == u"card")
        return u"Card"_s;
    if (code == u"bank")
        return u"Bank"_s;
    // A code not known here is printed as it came, so the payment line still says something.
    return code;
}

// A label at the left and its value ending in the last column; a label too long for that is
// wrapped and the value goes right-aligned on a line of its own.
class RollPrint {
public:
    explicit RollPrint(int letters) : sheet(letters) { }

    // Open to the print functions, which add centred, wrapped and ruled lines to it directly; lr()
    // adds the two-column ones.
    ThermalSheet sheet;

    void lr(const QString &left, const QString &right, bool bold = false)
    {
        // Both texts are turned into roll letters before they are measured, because that can
        // change their length and the columns are counted in letters.
        const QString l = thermalAscii(left);
        const QString r = thermalAscii(right);
        const int letters = sheet.rollLetters();
        // The extra 1 keeps at least one space between the two. On 32 letters, "Taxable value"
        // (13) and "1,234.00" (8) need 22, so they share a line with 11 spaces between them.
        if (letters >= l.size() + r.size() + 1) {
            sheet.line(l + QString(letters - l.size() - r.size(), u' ') + r, bold);
            return;
        }
        for (const QString &part : thermalWrap(l, letters))
            sheet.line(part, bold);
        // A value wider than the roll would make the padding negative, so it is held at 0.
        sheet.line(QString(std::max<qsizetype>(0, letters - r.size()), u' ') + r, bold);
    }
};

void printHead(RollPrint &print, const Bill &bill, const BillHotel &hotel)
{
    ThermalSheet &sheet = print.sheet;
    sheet.big(hotel.name.toUpper());
    if (!hotel.address.isEmpty())
        sheet.center(hotel.address);
    if (!hotel.phones.isEmpty())
        sheet.center(u"Ph "_s + hotel.phones.join(u", "_s));
    // The hotel's GSTIN and the heading "TAX INVOICE" both depend on the GST flag; a bill without
    // GST is headed "BILL" and shows no number.
    if (bill.gst && !bill.hotelGstin.isEmpty())
        sheet.center(u"GSTIN "_s + bill.hotelGstin);
    sheet.rule(u'=');
    sheet.center(bill.gst ? u"TAX INVOICE"_s : u"BILL"_s, true);
    if (bill.cancelled())
        sheet.center(u"*** CANCELLED ***"_s, true);
}

void printStay(RollPrint &print, const Bill &bill)
{
    const QString booking = u"Booking "_s + QString::number(bill.bookingNumber);
    // A cancellation charge has no stay to describe, so rooms, times and persons are left out.
    if (bill.isCharge()) {
        print.lr(booking, u"Cancellation charge"_s);
        return;
    }
    const QString nights = QString::number(bill.nights);
    // A stay counted in 24-hour units reads "2 x 24 h"; other stays read "1 night" or "2 nights".
    print.lr(booking, bill.stayKind == u"h24" ? nights + u" x 24 h"_s
                                               : nights + (bill.nights == 1 ? u" night"_s : u" nights"_s));
    if (!bill.roomNumbers.isEmpty())
        print.sheet.wrap(u"Rooms "_s + roomRanges(bill.roomNumbers));
    print.lr(u"In"_s, dd(bill.checkIn) + u' ' + tt(bill.checkIn));
    print.lr(u"Out"_s, dd(bill.checkOut) + u' ' + tt(bill.checkOut));
    QString persons = QString::number(bill.adults) + u" adults"_s;
    if (bill.children > 0)
        persons += u", "_s + QString::number(bill.children) + u" children"_s;
    print.lr(u"Persons"_s, persons);
}

void printGuest(RollPrint &print, const Bill &bill)
{
    ThermalSheet &sheet = print.sheet;
    sheet.wrap(u"Guest: "_s + bill.guestName, true);
    sheet.line(u"Ph "_s + showMobile(bill.mobile));
    const QString address = bill.address.trimmed();
    if (!address.isEmpty())
        sheet.wrap(address);
    if (bill.gst && !bill.guestGstin.isEmpty())
        sheet.line(u"GSTIN "_s + bill.guestGstin);
    if (bill.gst && bill.placeOfSupply)
        sheet.wrap(u"Place of supply "_s + bill.placeOfSupply->name + u" ("_s + bill.placeOfSupply->code + u')');
}

// For example "  Left 1:30 PM, 2 h 30 min after 11:00 AM, half a night". The minutes come from the
// row and are not worked out from the two times. On a roll of 48 letters this is too long for one
// line, so lr() puts the amount below it.
QString timeRowText(const BillRow &row)
{
    const bool late = row.kind == u"late";
    return (late ? u"  Left "_s : u"  Came "_s) + tt(row.at) + u", "_s + rollMins(row.minutes)
        + (late ? u" after "_s : u" before "_s) + tt(row.planned) + u", "_s
        + (row.part == u"half" ? u"half a night"_s : u"a full night"_s);
}

void printRoomRow(RollPrint &print, const Bill &bill, const BillRow &row)
{
    // Rows of one room type share the heading printed with the first. A later row without AC has
    // no heading to say so and carries "no AC" on its own line.
    if (row.first)
        print.sheet.wrap(u"Room "_s + row.typeName + (row.noAc ? u", without AC"_s : QString()), true);
    QString text = u"  "_s + QString::number(row.rooms) + u" rm x "_s + QString::number(row.nights)
        + (bill.stayKind == u"h24" ? u" x24h"_s : u" nt"_s) + u" @ "_s + rollRate(row.rate);
    if (!row.seasonName.isEmpty())
        text += u" season"_s;
    if (row.noAc && !row.first)
        text += u" no AC"_s;
    print.lr(text, rs(row.amount));
}

// Shared by extra adults and paying children: a bold heading, then persons, nights and rate. The
// amount is the row's own, not multiplied here.
void printPerNight(RollPrint &print, const QString &head, const BillRow &row, const QString &who)
{
    print.sheet.wrap(head, true);
    print.lr(u"  "_s + QString::number(row.count) + who + QString::number(row.nights) + u" nights @ "_s
            + rollRate(row.rate),
        rs(row.amount));
}

void printRow(RollPrint &print, const Bill &bill, const BillRow &row)
{
    ThermalSheet &sheet = print.sheet;
    if (row.kind == u"room") {
        printRoomRow(print, bill, row);
    } else if (row.kind == u"extra") {
        // Children with a charge are tested before children without one, so the free line is
        // reached only when the amount is not above zero.
        printPerNight(print, u"Extra Adult Person"_s, row, u" persons x "_s);
    } else if (row.kind == u"kids" && row.amount > 0) {
        printPerNight(print, u"Children"_s, row, u" children x "_s);
    } else if (row.kind == u"kids") {
        sheet.wrap(u"Children"_s, true);
        print.lr(u"  "_s + QString::number(row.count) + u" children, no charge"_s, u"-"_s);
    } else if (row.kind == u"service") {
        sheet.wrap(u"Service Charge"_s, true);
        print.lr(u"  "_s + rollRate(row.rate) + u"% of room tariff"_s, rs(row.amount));
    } else if (row.kind == u"late" || row.kind == u"early") {
        sheet.wrap(row.kind == u"late" ? u"Late Check-out"_s : u"Early Check-in"_s, true);
        print.lr(timeRowText(row), rs(row.amount));
    } else if (row.kind == u"other") {
        sheet.wrap(u"Others"_s, true);
        print.lr(u"  "_s + row.text, rs(row.amount));
    } else if (row.kind == u"charge") {
        sheet.wrap(u"Cancellation charge"_s, true);
        QString text = u"  Booking "_s + QString::number(bill.bookingNumber);
        // The cancellation is a date without a time, and dd() wants both. Noon is used because a
        // clock change can skip midnight in some time zones.
        if (bill.cancelledOn)
            text += u", cancelled "_s + dd(QDateTime(*bill.cancelledOn, QTime(12, 0)));
        print.lr(text, rs(row.amount));
    }
}

void printTotals(RollPrint &print, const Bill &bill)
{
    if (bill.discountAmount > 0) {
        print.lr(u"Total before discount"_s, rs(bill.gross));
        print.lr(u"Less discount"_s, u'-' + rs(bill.discountAmount));
    }
    // With the tax inside the prices there is no separate tax to add up, so these lines are left
    // out and the total says "GST incl." instead.
    if (bill.gst && !bill.taxIncluded) {
        print.lr(u"Taxable value"_s, rs(bill.taxable));
        for (const BillTax &line : bill.taxes) {
            // CGST and SGST each carry half of the rate: 12 prints as 6% on both lines. With two
            // or more tax lines the SAC is added to tell them apart.
            const QString rate = rollRate(line.rate / 2) + u'%'
                + (bill.taxes.size() >= 2 ? u' ' + line.sac : QString());
            print.lr(u"CGST "_s + rate, rs(line.cgst));
            print.lr(u"SGST "_s + rate, rs(line.sgst));
        }
    }
    // The sign is written by hand, so the amount goes in without its own: -0.4 prints as "-0.40".
    if (bill.roundOff != 0)
        print.lr(u"Round off"_s, (bill.roundOff > 0 ? u"+"_s : u"-"_s) + rs(std::abs(bill.roundOff)));
    print.sheet.rule(u'=');
    print.lr(bill.gst && bill.taxIncluded ? u"TOTAL (GST incl.)"_s : u"TOTAL"_s, u"Rs. "_s + rs(bill.total), true);
}

// Words for one payment by its kind; a kind not named here reads as an advance or a payment. Money
// moved between bookings names the other booking instead of a mode.
QString paymentText(const BillPayment &payment)
{
    const QString day = payment.takenAt.isValid()
        ? QLocale::c().toString(payment.takenAt.toLocalTime(), u"dd-MM"_s) : QString();
    const QString other = payment.otherBooking ? QString::number(*payment.otherBooking) : QString();
    if (payment.kind == u"refund")
        return u"Given back "_s + day + u' ' + rollMode(payment.mode);
    if (payment.kind == u"moved_out")
        return u"Moved to booking "_s + other + u' ' + day;
    if (payment.kind == u"moved_in")
        return u"Advance from booking "_s + other + u' ' + day;
    return (payment.advance ? u"Advance "_s : u"Paid "_s) + day + u' ' + rollMode(payment.mode);
}

void printPayments(RollPrint &print, const Bill &bill)
{
    // Signs show the effect on what is still due: money received prints with "-", and a negative
    // amount, money going back, with "+".
    for (const BillPayment &payment : bill.payments)
        print.lr(paymentText(payment), payment.amount < 0 ? u'+' + rs(-payment.amount) : u'-' + rs(payment.amount));
    // Without payments the total is already the sum to pay, so no balance line follows it.
    if (bill.payments.isEmpty())
        return;
    // Compared in whole paise, so a tiny leftover of the subtraction can't turn a settled bill
    // into one with a balance. A total of 1500.50 with 1000.25 paid gives 50025, printed as 500.25
    // to pay.
    const qint64 balance = std::llround((bill.total - bill.paid) * 100);
    const QString label = balance > 0 ? u"BALANCE TO PAY"_s : balance < 0 ? u"REFUND DUE"_s : u"PAID IN FULL"_s;
    print.lr(label, u"Rs. "_s + rs(std::abs(double(balance)) / 100), true);
}

void printFoot(RollPrint &print, const Bill &bill, const BillHotel &hotel, const QString &printedBy,
               const QDateTime &now)
{
    ThermalSheet &sheet = print.sheet;
    sheet.wrap(bill.wordsEn);
    // Printed for GST bills with the tax included as well, where the totals above give no tax
    // lines.
    if (bill.gst && !bill.taxes.isEmpty()) {
        sheet.rule();
        for (const BillTax &line : bill.taxes)
            print.lr(u"SAC "_s + line.sac + u' ' + rollRate(line.rate) + u"% on "_s + rs(line.taxable),
                u"Tax "_s + rs(line.tax));
    }
    sheet.rule();
    // Each line of the house rules is wrapped on its own, and empty ones are dropped to save
    // paper.
    for (const QString &rule : hotel.houseRules.split(u'\n')) {
        if (!rule.trimmed().isEmpty())
            sheet.wrap(rule.trimmed());
    }
    sheet.blank();
    sheet.wrap(u"Printed by "_s + printedBy + u", "_s + dd(now) + u' ' + tt(now));
    sheet.center(u"Generated by Tollora"_s, true);
}

} // namespace

BillRoll billRoll(const Bill &bill, const BillHotel &hotel, const QString &printedBy, int rollLetters,
                  const std::optional<QDateTime> &printedAt)
{
    // Read once, so the foot and the date of a bill without a making time come from the same
    // moment.
    const QDateTime now = printedAt.value_or(QDateTime::currentDateTime());
    RollPrint print(rollLetters);
    printHead(print, bill, hotel);
    print.lr(u"Bill No "_s + bill.number, dd(bill.madeAt.value_or(now)));
    printStay(print, bill);
    printGuest(print, bill);
    print.sheet.rule();
    print.lr(u"Particulars"_s, u"Amount Rs."_s);
    print.sheet.rule();
    for (const BillRow &row : bill.rows)
        printRow(print, bill, row);
    print.sheet.rule();
    printTotals(print, bill);
    printPayments(print, bill);
    printFoot(print, bill, hotel, printedBy, now);
    // The sheet is finished before its lines are read, and they are copied into the result because
    // the sheet ends with this function.
    const QByteArray bytes = print.sheet.finish();
    const RollLines &finished = print.sheet.rollLines();
    return { bytes, finished.lines, finished.boldLines, finished.bigLines };
}

// Looks through the guest's, hotel's and rows' texts for letters outside ASCII; one is enough for
// false, and empty texts count as fitting.
bool rollFits(const Bill &bill, const BillHotel &hotel)
{
    QStringList texts { bill.guestName, bill.address, hotel.name, hotel.address, hotel.houseRules };
    for (const BillRow &row : bill.rows)
        texts << QStringList { row.typeName, row.text, row.seasonName }.join(u' ');
    return std::none_of(texts.cbegin(), texts.cend(), [](const QString &text) { return hasNonAscii(text); });
}
