/*
 * Builds two lists of bookings for a period: the cancelled ones, with what became of their
 * advance, and the register of stays, with bill and dues. Both work the same way: a helper turns a
 * record into a row whose tap opens the booking by id, and the table function adds the columns and
 * sums the records as it goes. The totals are taken from the records, not from the cells, and are
 * placed under their columns by position. Row cells, columns, totals and column indexes therefore
 * have to change together.
 */
#include "guest_tables.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/whatsapp/mobile_number.h"
#include "features/accounts/accounts_words.h"
#include "features/reports/rep_table/rep_cells.h"

using namespace Qt::StringLiterals;

namespace {

// A booking number is an identifier, so its text comes from plainN, while bookingsCount formats
// its count with L10nX::n. The cell also holds the number itself.
RCell numberCell(const Ctx &ctx, qint64 number) { return { plainN(ctx, number), double(number), std::nullopt }; }

// "12 bookings"; Bengali "১২টি বুকিং".
QString bookingsCount(const Ctx &ctx, qsizetype rows)
{
    const QString count = L10nX::n(ctx, double(rows));
    return tr2(ctx, count + u" bookings"_s, count + u"টি বুকিং"_s);
}

QString movedToText(const Ctx &ctx, const QList<qint64> &numbers)
{
    QStringList digits;
    for (const qint64 number : numbers)
        digits << plainN(ctx, number);
    return digits.join(u", "_s);
}

// What became of the advance: given back, kept, moved, still held, in that order.
QString what(const Ctx &ctx, const RepCancelledRow &row)
{
    // A booking without an advance has nothing to account for, so the four amounts are not looked
    // at.
    if (row.advance == 0)
        return tr2(ctx, u"No advance"_s, u"অগ্রিম নেই"_s);
    // One advance can end in several ways, and each amount above zero adds its own part. Of 5,000,
    // with 3,000 given back, 1,500 kept and 500 held, three parts are joined by " · " and the
    // moved part is left out.
    QStringList parts;
    if (row.back > 0) {
        const QString back = AccWordsX::rupees(ctx, row.back);
        parts << tr2(ctx, u"Given back "_s + back, back + u" ফেরত দেওয়া"_s);
    }
    if (row.kept > 0) {
        const QString kept = AccWordsX::rupees(ctx, row.kept);
        parts << tr2(ctx, u"Kept as the cancellation charge "_s + kept, u"বাতিলের চার্জ হিসেবে রাখা "_s + kept);
    }
    if (row.moved > 0) {
        const QString numbers = movedToText(ctx, row.movedTo);
        const QString moved = AccWordsX::rupees(ctx, row.moved);
        parts << tr2(ctx, u"Moved to booking "_s + numbers + u' ' + moved, u"বুকিং "_s + numbers + u"-এ সরানো "_s + moved);
    }
    if (row.held > 0) {
        const QString held = AccWordsX::rupees(ctx, row.held);
        parts << tr2(ctx, u"Still with us "_s + held, u"এখনো আমাদের কাছে "_s + held);
    }
    return parts.join(u" · "_s);
}

// Nine cells in the column order of cancelledTable, with the mobile on the line under the row. The
// reason is worded from both the reason and the note.
RepRow cancelledRow(const Ctx &ctx, const RepCancelledRow &item, const RepBooking &booking)
{
    RepRow row { .cells = { numberCell(ctx, item.number), rt(item.guest),
                     rt(BookingWordsX::dayRange(ctx, item.in.date(), item.out.date())), nCell(ctx, item.rooms),
                     rt(BookingWordsX::day(ctx, item.cancelledAt.date())), rt(item.by),
                     rt(BookingWordsX::cancelReasonLabel(ctx, item.reason, item.note)), amtOrNone(ctx, item.advance),
                     rt(what(ctx, item)) } };
    row.sub = showMobile(item.mobile);
    row.onTap = [booking, id = item.bookingId] { booking(id); };
    row.id = QString::number(item.number);
    return row;
}

// The day of arrival as 05-Mar-25, Bengali "d MMM yy"; the cell keeps the day.
RCell inCell(const Ctx &ctx, const QDateTime &in) { return { AccWordsX::tallyDate(ctx, in.date()), std::nullopt, in.date() }; }

// Three cases in order: a bill shows its amount, a guest still in without a bill shows "In now",
// and anything else shows the no-value mark. A bill wins even while the guest is in.
RCell billCell(const Ctx &ctx, const RepRegisterRow &stay)
{
    if (stay.bill)
        return amtCell(ctx, *stay.bill);
    return rt(stay.inNow ? tr2(ctx, u"In now"_s, u"এখন আছেন"_s) : noValue);
}

// `due` counts the rooms whose ID photo is still awaited, so 0 reads as "Yes" and 2 as "2 due".
QString idPhoto(const Ctx &ctx, qint64 due)
{
    if (due == 0)
        return tr2(ctx, u"Yes"_s, u"আছে"_s);
    return L10nX::n(ctx, double(due)) + tr2(ctx, u" due"_s, u" বাকি"_s);
}

// Ten cells in the column order of registerTable. Adults and children are shown as one count of
// guests, and a missing address shows the no-value mark.
RepRow stayRow(const Ctx &ctx, const RepRegisterRow &stay, const RepBooking &booking)
{
    // Kept apart because its text is used twice, in the first cell and in the roll slip's line, so
    // both show the same date.
    const RCell in = inCell(ctx, stay.in);
    RepRow row { .cells = { in, numberCell(ctx, stay.number), rt(stay.guest), rt(stay.from.isEmpty() ? noValue : stay.from),
                     rt(stay.rooms.join(u", "_s)), nCell(ctx, stay.adults + stay.children), rt(idPhoto(ctx, stay.idDue)),
                     amtOrNone(ctx, stay.advance), billCell(ctx, stay), amtCell(ctx, stay.due) } };
    row.sub = BookingWordsX::stayLength(ctx, stay.kind, stay.nights) + u" · "_s + showMobile(stay.mobile);
    if (stay.walkIn)
        row.tags << RepTag { tr2(ctx, u"Walk-in"_s, u"ওয়াক-ইন"_s), TagTone::muted };
    row.onTap = [booking, id = stay.bookingId] { booking(id); };
    row.id = QString::number(stay.number);
    // A roll slip reads arrival, guest and rooms on one line.
    row.rollText = in.text + u' ' + stay.guest + u' ' + stay.rooms.join(u',');
    return row;
}

} // namespace

RepTable cancelledTable(const Ctx &ctx, const RepCancelled &cancelled, const QString &periodText, const RepBooking &booking)
{
    RepTable table { .key = u"cancelled"_s, .title = tr2(ctx, u"Cancelled bookings"_s, u"বাতিল বুকিং"_s), .subtitle = periodText };
    table.crumbs = { { table.title, {} } };
    table.cols = { fixedCol(tr2(ctx, u"Booking"_s, u"বুকিং"_s), 64, true, Ph::none, 9),
        flexCol(tr2(ctx, u"Guest"_s, u"অতিথি"_s), 2, Ph::none, 24),
        fixedCol(tr2(ctx, u"Stay"_s, u"থাকা"_s), 100, false, Ph::sub, 16),
        fixedCol(tr2(ctx, u"Rooms"_s, u"রুম"_s), 54, true, Ph::none, 8),
        fixedCol(tr2(ctx, u"Cancelled"_s, u"বাতিল"_s), 80, false, Ph::sub, 14),
        fixedCol(tr2(ctx, u"By"_s, u"কে"_s), 96, false, Ph::sub, 16),
        flexCol(tr2(ctx, u"Why"_s, u"কেন"_s), 1, Ph::sub, 24),
        fixedCol(tr2(ctx, u"Advance"_s, u"অগ্রিম"_s), 84, true, Ph::main, 12),
        flexCol(tr2(ctx, u"What happened to it"_s, u"অগ্রিমের কী হলো"_s), 2, Ph::sub, 30) };
    // Rooms and advances are the two columns that get a sum; the others stay blank in the totals,
    // apart from the label and the count of bookings.
    qint64 rooms = 0;
    PaiseSum advance;
    for (const RepCancelledRow &item : cancelled.rows) {
        table.rows << cancelledRow(ctx, item, booking);
        rooms += item.rooms;
        advance.add(item.advance);
    }
    table.totals = QList<RCell> { rt(grandTotal(ctx)), rt(bookingsCount(ctx, cancelled.rows.size())), rt(QString()),
        nCell(ctx, rooms), rt(QString()), rt(QString()), rt(QString()), amtCell(ctx, advance.rupees()), rt(QString()) };
    table.empty = tr2(ctx, u"No booking was cancelled in this time."_s, u"এই সময়ে কোনো বুকিং বাতিল হয়নি।"_s);
    table.main = 1;
    // Index 7 is "Advance".
    table.rollCols = { 7 };
    table.narrowCols = { 7 };
    return table;
}

RepTable registerTable(const Ctx &ctx, const RepRegister &reg, const QString &periodText, const RepBooking &booking)
{
    RepTable table { .key = u"register"_s, .title = tr2(ctx, u"Guest register"_s, u"অতিথির খাতা"_s), .subtitle = periodText };
    table.crumbs = { { table.title, {} } };
    table.cols = { fixedCol(tr2(ctx, u"In"_s, u"এলেন"_s), 80, false, Ph::sub, 12),
        fixedCol(tr2(ctx, u"Booking"_s, u"বুকিং"_s), 64, true, Ph::sub, 9),
        flexCol(tr2(ctx, u"Guest · mobile"_s, u"অতিথি · মোবাইল"_s), 2, Ph::none, 26),
        flexCol(tr2(ctx, u"From"_s, u"কোথা থেকে"_s), 1, Ph::sub, 28),
        fixedCol(tr2(ctx, u"Rooms"_s, u"রুম"_s), 72, false, Ph::sub, 14),
        fixedCol(tr2(ctx, u"Guests"_s, u"জন"_s), 54, true, Ph::none, 8),
        fixedCol(tr2(ctx, u"ID photo"_s, u"আইডি"_s), 70, false, Ph::sub, 10),
        fixedCol(tr2(ctx, u"Advance"_s, u"অগ্রিম"_s), 84, true, Ph::none, 12),
        fixedCol(tr2(ctx, u"Bill"_s, u"বিল"_s), 88, true, Ph::sub, 12),
        fixedCol(tr2(ctx, u"Due"_s, u"বাকি"_s), 84, true, Ph::main, 12) };
    // The number of rows is known beforehand, so room is made once instead of growing the list
    // stay by stay.
    table.rows.reserve(reg.rows.size());
    qint64 guests = 0;
    PaiseSum advance;
    PaiseSum bill;
    PaiseSum due;
    for (const RepRegisterRow &stay : reg.rows) {
        table.rows << stayRow(ctx, stay, booking);
        guests += stay.adults + stay.children;
        advance.add(stay.advance);
        // A stay without a bill or a due adds nothing to the sum, though its cell is not shown as
        // 0. Bills of 4,000, none and 2,500 come to 6,500.
        bill.add(stay.bill.value_or(0));
        due.add(stay.due.value_or(0));
    }
    // The count of bookings stands under the guest column, and blanks keep the guests, advance,
    // bill and due sums under their own headings.
    table.totals = QList<RCell> { rt(grandTotal(ctx)), rt(QString()), rt(bookingsCount(ctx, reg.rows.size())), rt(QString()),
        rt(QString()), nCell(ctx, guests), rt(QString()), amtCell(ctx, advance.rupees()), amtCell(ctx, bill.rupees()),
        amtCell(ctx, due.rupees()) };
    table.note = tr2(ctx,
        u"From: the address on the bill (— when there is no bill or no address). ID photo: Yes, or how many rooms are due; the photo itself is never in a report."_s,
        u"কোথা থেকে: বিলের ঠিকানা (বিল বা ঠিকানা না থাকলে —)। আইডি: আছে, বা কটা রুমের বাকি; ছবি নিজে কখনো রিপোর্টে নয়।"_s);
    table.main = 2;
    // Index 9 is "Due", the last of the ten columns.
    table.rollCols = { 9 };
    table.narrowCols = { 9 };
    return table;
}
