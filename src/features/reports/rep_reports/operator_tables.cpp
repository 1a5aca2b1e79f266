/*
 * Builds the list of tour operators for a period and the list of one operator's bookings. A row of
 * the first calls `go` with the operator's key as "who"; a row of the second opens its booking,
 * and its first crumb leads back through `back`. Both walk the records once, adding a row and its
 * share of the totals in the same step, with money summed in whole paise. Each row's cells must
 * stay in the order of the columns its table declares.
 */
#include "operator_tables.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/whatsapp/mobile_number.h"
#include "features/accounts/accounts_words.h"
#include "features/reports/rep_table/rep_cells.h"

using namespace Qt::StringLiterals;

namespace {

QString operatorsTitle(const Ctx &ctx) { return tr2(ctx, u"Tour operators"_s, u"ট্যুর অপারেটর"_s); }

QString lastStay(const Ctx &ctx, const RepParty &party)
{
    if (!party.lastIn)
        return noValue;
    const QDate in = party.lastIn->date();
    // A stay without an end uses its first day for both ends of the range.
    return BookingWordsX::dayRange(ctx, in, party.lastOut ? party.lastOut->date() : in);
}

// The key serves both as the row's id and as the "who" of the deeper table. It is copied into the
// closure with `go`, so the tap does not depend on the record still existing.
RepRow partyRow(const Ctx &ctx, const RepParty &party, const RepGo &go)
{
    RepRow row { .cells = { rt(party.name), nCell(ctx, party.bookings), nCell(ctx, party.nights), amtCell(ctx, party.earned),
                     amtCell(ctx, party.due), rt(lastStay(ctx, party)) } };
    row.sub = showMobile(party.mobile);
    row.onTap = [go, key = party.key] { go({ { u"who"_s, key } }); };
    row.id = party.key;
    return row;
}

// These figures appear in the note only; operatorsTable does not add them to its Grand Total.
QString othersNote(const Ctx &ctx, const RepParty &others)
{
    const QString nights = L10nX::n(ctx, double(others.nights));
    const QString earned = AccWordsX::rupees(ctx, others.earned);
    return tr2(ctx, u"Everyone else in this time: "_s + nights + u" room nights, "_s + earned + u"."_s,
        u"এই সময়ে বাকি সবাই: "_s + nights + u" রুম-রাত, "_s + earned + u"।"_s);
}

// A booking's state in words; any state but the four known reads "Didn’t come".
QString state(const Ctx &ctx, const QString &code)
{
    if (code == u"left")
        return tr2(ctx, u"Left"_s, u"চলে গেছেন"_s);
    if (code == u"in")
        return tr2(ctx, u"In now"_s, u"এখন আছেন"_s);
    if (code == u"coming")
        return tr2(ctx, u"Coming"_s, u"আসবেন"_s);
    if (code == u"cancelled")
        return tr2(ctx, u"Cancelled"_s, u"বাতিল"_s);
    return tr2(ctx, u"Didn’t come"_s, u"আসেননি"_s);
}

RepRow opBookingRow(const Ctx &ctx, const RepOpBooking &item, const RepBooking &booking)
{
    // The first cell shows a word and the number in plain digits, but keeps the bare number behind
    // it, so the column still has a numeric value.
    RepRow row { .cells = { { tr2(ctx, u"Booking "_s, u"বুকিং "_s) + plainN(ctx, item.number), double(item.number), std::nullopt },
                     rt(BookingWordsX::dayRange(ctx, item.in.date(), item.out.date())), nCell(ctx, item.rooms),
                     nCell(ctx, item.nights), amtCell(ctx, item.earned), rt(state(ctx, item.state)) } };
    // The tap needs the booking's id, while the row itself is identified by the booking number.
    row.onTap = [booking, id = item.bookingId] { booking(id); };
    row.id = QString::number(item.number);
    row.muted = item.state == u"cancelled";
    return row;
}

} // namespace

RepTable operatorsTable(const Ctx &ctx, const RepOperators &operators, const QString &periodText, const RepGo &go)
{
    RepTable table { .key = u"operators"_s, .title = operatorsTitle(ctx), .subtitle = periodText };
    table.crumbs = { { table.title, {} } };
    table.cols = { flexCol(tr2(ctx, u"Tour operator"_s, u"ট্যুর অপারেটর"_s), 2, Ph::none, 30),
        fixedCol(tr2(ctx, u"Bookings"_s, u"বুকিং"_s), 84, true, Ph::sub, 14),
        fixedCol(tr2(ctx, u"Room nights"_s, u"রুম-রাত"_s), 100, true, Ph::sub, 14),
        fixedCol(tr2(ctx, u"Earned from rooms"_s, u"রুমের আয়"_s), 150, true, Ph::main, 18),
        fixedCol(tr2(ctx, u"Due on bills"_s, u"বিলে বাকি"_s), 116, true, Ph::sub, 14),
        fixedCol(tr2(ctx, u"Last stay"_s, u"শেষ থাকা"_s), 140, false, Ph::sub, 18) };
    qint64 bookings = 0;
    qint64 nights = 0;
    PaiseSum earned;
    PaiseSum due;
    for (const RepParty &party : operators.rows) {
        table.rows << partyRow(ctx, party, go);
        bookings += party.bookings;
        nights += party.nights;
        earned.add(party.earned);
        // An unknown due reads "—" in its row and adds nothing here: dues of 1,200.50 and none
        // total 1,200.50.
        due.add(party.due.value_or(0));
    }
    // Last stay has nothing to add up, so its total is a blank cell that keeps the row at six
    // cells.
    table.totals = QList<RCell> { rt(grandTotal(ctx)), nCell(ctx, bookings), nCell(ctx, nights), amtCell(ctx, earned.rupees()),
        amtCell(ctx, due.rupees()), rt(QString()) };
    table.note = othersNote(ctx, operators.others);
    table.empty = tr2(ctx,
        u"No tour operator stayed in this time. A tour operator here: a name with Tours, Travels, Holidays and the like, a company with a GSTIN on its bills, or three bookings or more with ten rooms or more in all."_s,
        u"এই সময়ে কোনো ট্যুর অপারেটর থাকেননি। এখানে ট্যুর অপারেটর মানে: নামে Tours, Travels, Holidays-এর মতো শব্দ, বিলে GSTIN থাকা কোম্পানি, বা তিন বা তার বেশি বুকিং আর সব মিলিয়ে দশ বা তার বেশি রুম।"_s);
    // Counted from 0, column 2 is Room nights and 3 is Earned from rooms; keep these in step with
    // the column list.
    table.rollCols = { 2, 3 };
    table.narrowCols = { 3 };
    return table;
}

RepTable operatorTable(const Ctx &ctx, const RepOperator &op, const QString &periodText, const RepBooking &booking,
    const std::function<void()> &back)
{
    RepTable table { .key = u"operator"_s, .title = op.name, .subtitle = showMobile(op.mobile) + u" · "_s + periodText };
    table.subject = op.name;
    // The last crumb is the table being shown, so it has no action; only the first leads anywhere.
    table.crumbs = { { operatorsTitle(ctx), back }, { op.name, {} } };
    table.cols = { fixedCol(tr2(ctx, u"Booking"_s, u"বুকিং"_s), 120, false, Ph::none, 12),
        flexCol(tr2(ctx, u"Stay"_s, u"থাকা"_s), 2, Ph::sub, 22),
        fixedCol(tr2(ctx, u"Rooms"_s, u"রুম"_s), 70, true, Ph::sub, 14),
        fixedCol(tr2(ctx, u"Room nights"_s, u"রুম-রাত"_s), 100, true, Ph::none, 14),
        fixedCol(tr2(ctx, u"Earned from rooms"_s, u"রুমের আয়"_s), 150, true, Ph::main, 18),
        fixedCol(tr2(ctx, u"State"_s, u"অবস্থা"_s), 120, false, Ph::sub, 14) };
    qint64 nights = 0;
    PaiseSum earned;
    // Cancelled bookings are summed like the others.
    for (const RepOpBooking &item : op.bookings) {
        table.rows << opBookingRow(ctx, item, booking);
        nights += item.nights;
        earned.add(item.earned);
    }
    // Only nights and earnings are totalled. The cells for Stay, Rooms and State are blank but
    // must be there, or the two sums would slide under the wrong headings.
    table.totals = QList<RCell> { rt(grandTotal(ctx)), rt(QString()), rt(QString()), nCell(ctx, nights),
        amtCell(ctx, earned.rupees()), rt(QString()) };
    // The due belongs to the operator as a whole, not to a booking, so it goes in the note instead
    // of a column. The test is for presence: a due of 0 is still written, and only a missing one
    // leaves the note out.
    if (op.due) {
        const QString due = AccWordsX::rupees(ctx, *op.due);
        table.note = tr2(ctx, u"Due on bills now: "_s + due + u"."_s, u"এখন বিলে বাকি: "_s + due + u"।"_s);
    }
    // Here the columns differ from the operators list: 3 is Room nights and 4 is Earned from
    // rooms.
    table.rollCols = { 3, 4 };
    table.narrowCols = { 4 };
    return table;
}
