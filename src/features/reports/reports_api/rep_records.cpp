/*
 * Turns report answers from JSON into plain records, one key at a time through the rep_json
 * readers. An answer type reads its own keys and hands each list to list<T>, which calls the row
 * type's fromJson, and so on down to single bills or payments. Nothing here catches an exception,
 * so one bad day or date-time in the innermost row ends the read of the whole answer. The readers
 * look keys up by name and keep no state between calls; keys nobody asks for pass unnoticed.
 * Totals and counts are taken as sent, not checked against the rows.
 */
#include "rep_records.h"

#include "rep_json.h"

using namespace Qt::StringLiterals;
using namespace rep_json;

RepWorkRow RepWorkRow::fromJson(const QJsonObject &json)
{
    RepWorkRow row;
    row.userId = text(json, "userId"_L1);
    row.name = text(json, "name"_L1);
    row.role = text(json, "role"_L1);
    row.bookings = whole(json, "bookings"_L1);
    row.checkedIn = whole(json, "checkedIn"_L1);
    row.checkedOut = whole(json, "checkedOut"_L1);
    row.bills = whole(json, "bills"_L1);
    row.moneyTimes = whole(json, "moneyTimes"_L1);
    row.expenses = whole(json, "expenses"_L1);
    return row;
}

RepWork RepWork::fromJson(const QJsonObject &json)
{
    // The span is read only for its check and then dropped: a malformed one fails the answer even
    // though the record doesn't keep it.
    RepSpan::ofAnswer(json);
    return { list<RepWorkRow>(json, "people"_L1) };
}

RepDueBill RepDueBill::fromJson(const QJsonObject &json)
{
    RepDueBill bill;
    bill.id = text(json, "id"_L1);
    bill.number = text(json, "number"_L1);
    // Read but not kept: a value that is no text, or one that is too long, still fails the bill,
    // while an absent one passes.
    text(json, "bookingId"_L1);
    bill.bookingNumber = whole(json, "bookingNumber"_L1);
    bill.madeAt = dateTime(json, "madeAt"_L1);
    bill.total = num(json, "total"_L1);
    bill.due = num(json, "due"_L1);
    bill.days = whole(json, "days"_L1);
    text(json, "mobile"_L1);
    text(json, "guest"_L1);
    return bill;
}

RepDueRow RepDueRow::fromJson(const QJsonObject &json)
{
    RepDueRow row;
    row.key = text(json, "key"_L1);
    // None and an empty text stay apart here, which `text` would merge.
    row.ledgerId = textOrNull(json, "ledgerId"_L1);
    row.name = text(json, "name"_L1);
    row.mobile = text(json, "mobile"_L1);
    row.mobiles = strings(json, "mobiles"_L1);
    // An unreadable item becomes 0 rather than being skipped, so later amounts keep their places:
    // [120, null, "45.5"] gives 120, 0, 45.5. The length isn't checked, so test it before
    // indexing.
    row.buckets = numbers(json, "buckets"_L1);
    row.total = num(json, "total"_L1);
    // Required, unlike the texts and numbers around it: a row without this day fails the whole
    // list.
    row.oldest = day(json, "oldest"_L1);
    row.bills = list<RepDueBill>(json, "bills"_L1);
    return row;
}

RepDuesList RepDuesList::fromJson(const QJsonObject &json)
{
    RepDuesList dues;
    dues.today = day(json, "today"_L1);
    dues.rows = list<RepDueRow>(json, "rows"_L1);
    return dues;
}

RepMode RepMode::fromJson(const QJsonObject &json)
{
    RepMode mode;
    mode.mode = text(json, "mode"_L1);
    mode.amount = num(json, "amount"_L1);
    return mode;
}

// Adds up every entry whose mode matches exactly, case included, so a repeated mode counts in
// full: cash 500, upi 200, cash 300 gives 800 for "cash" and 0 for "Cash".
double RepPerson::of(const QString &mode) const
{
    double sum = 0;
    for (const RepMode &taken : byMode) {
        if (taken.mode == mode)
            sum += taken.amount;
    }
    return sum;
}

RepPerson RepPerson::fromJson(const QJsonObject &json)
{
    RepPerson person;
    person.userId = textOrNull(json, "userId"_L1);
    person.name = text(json, "name"_L1);
    person.role = text(json, "role"_L1);
    person.byMode = list<RepMode>(json, "byMode"_L1);
    person.back = num(json, "back"_L1);
    person.total = num(json, "total"_L1);
    person.times = whole(json, "times"_L1);
    return person;
}

RepMoneyByPerson RepMoneyByPerson::fromJson(const QJsonObject &json)
{
    RepSpan::ofAnswer(json);
    RepMoneyByPerson money;
    money.people = list<RepPerson>(json, "people"_L1);
    money.modes = strings(json, "modes"_L1);
    return money;
}

RepPayment RepPayment::fromJson(const QJsonObject &json)
{
    RepPayment payment;
    payment.id = text(json, "id"_L1);
    payment.at = dateTime(json, "at"_L1);
    payment.vType = text(json, "vType"_L1);
    payment.vNo = text(json, "vNo"_L1);
    payment.guest = text(json, "guest"_L1);
    payment.bookingId = text(json, "bookingId"_L1);
    payment.bookingNo = whole(json, "bookingNo"_L1);
    payment.mode = text(json, "mode"_L1);
    payment.amount = num(json, "amount"_L1);
    payment.kind = text(json, "kind"_L1);
    return payment;
}

RepPersonPayments RepPersonPayments::fromJson(const QJsonObject &json)
{
    RepPersonPayments payments;
    text(json, "userId"_L1);
    payments.name = text(json, "name"_L1);
    RepSpan::ofAnswer(json);
    payments.items = list<RepPayment>(json, "items"_L1);
    payments.count = whole(json, "count"_L1);
    payments.total = num(json, "total"_L1);
    payments.back = num(json, "back"_L1);
    // Only the JSON value true sets this; 1 or "true" reads as false.
    payments.more = flag(json, "more"_L1);
    return payments;
}

RepCancelledRow RepCancelledRow::fromJson(const QJsonObject &json)
{
    RepCancelledRow row;
    row.bookingId = text(json, "bookingId"_L1);
    row.number = whole(json, "number"_L1);
    row.guest = text(json, "guest"_L1);
    row.mobile = text(json, "mobile"_L1);
    row.in = dateTime(json, "in"_L1);
    row.out = dateTime(json, "out"_L1);
    row.rooms = whole(json, "rooms"_L1);
    row.cancelledAt = dateTime(json, "cancelledAt"_L1);
    row.by = text(json, "by"_L1);
    row.reason = text(json, "reason"_L1);
    row.note = text(json, "note"_L1);
    row.advance = num(json, "advance"_L1);
    row.back = num(json, "back"_L1);
    row.kept = num(json, "kept"_L1);
    row.moved = num(json, "moved"_L1);
    // An item that is no number stays in the list as 0, so a 0 here may stand for an unreadable
    // booking number.
    row.movedTo = wholes(json, "movedTo"_L1);
    row.held = num(json, "held"_L1);
    return row;
}

RepCancelled RepCancelled::fromJson(const QJsonObject &json)
{
    RepSpan::ofAnswer(json);
    return { list<RepCancelledRow>(json, "rows"_L1) };
}

RepParty RepParty::fromJson(const QJsonObject &json)
{
    RepParty party;
    party.key = text(json, "key"_L1);
    party.name = text(json, "name"_L1);
    party.mobile = text(json, "mobile"_L1);
    party.bookings = whole(json, "bookings"_L1);
    party.nights = whole(json, "nights"_L1);
    party.earned = num(json, "earned"_L1);
    // Absent or null gives none, but an unreadable text such as "abc" gives 0, which then looks
    // like a real figure.
    party.due = numOrNull(json, "due"_L1);
    // None only when absent or null; a value that is there but malformed throws.
    party.lastIn = clockOrNull(json, "lastIn"_L1);
    party.lastOut = clockOrNull(json, "lastOut"_L1);
    return party;
}

RepOperators RepOperators::fromJson(const QJsonObject &json)
{
    RepSpan::ofAnswer(json);
    RepOperators operators;
    operators.rows = list<RepParty>(json, "rows"_L1);
    // The object must be there, though it may be empty: {} gives a party with empty texts, zeros
    // and no due.
    operators.others = RepParty::fromJson(m(json, "others"_L1));
    return operators;
}

RepOpBooking RepOpBooking::fromJson(const QJsonObject &json)
{
    RepOpBooking booking;
    booking.bookingId = text(json, "bookingId"_L1);
    booking.number = whole(json, "number"_L1);
    booking.in = dateTime(json, "in"_L1);
    booking.out = dateTime(json, "out"_L1);
    booking.rooms = whole(json, "rooms"_L1);
    booking.nights = whole(json, "nights"_L1);
    booking.earned = num(json, "earned"_L1);
    booking.state = text(json, "state"_L1);
    return booking;
}

RepOperator RepOperator::fromJson(const QJsonObject &json)
{
    RepOperator party;
    text(json, "key"_L1);
    party.name = text(json, "name"_L1);
    party.mobile = text(json, "mobile"_L1);
    RepSpan::ofAnswer(json);
    party.bookings = list<RepOpBooking>(json, "bookings"_L1);
    party.due = numOrNull(json, "due"_L1);
    return party;
}

// RepMonthExcel::guests reads its rows through this too, after the answer has been accepted, so a
// bad "in" there throws only at that call.
RepRegisterRow RepRegisterRow::fromJson(const QJsonObject &json)
{
    RepRegisterRow row;
    row.bookingId = text(json, "bookingId"_L1);
    row.number = whole(json, "number"_L1);
    row.in = dateTime(json, "in"_L1);
    // Checked but not kept: null is accepted, a malformed date-time fails the row.
    clockOrNull(json, "out"_L1);
    row.nights = whole(json, "nights"_L1);
    row.kind = text(json, "kind"_L1);
    row.guest = text(json, "guest"_L1);
    row.mobile = text(json, "mobile"_L1);
    row.from = text(json, "from"_L1);
    // Room names sent as numbers are accepted too: 101 becomes "101".
    row.rooms = strings(json, "rooms"_L1);
    row.adults = whole(json, "adults"_L1);
    row.children = whole(json, "children"_L1);
    row.idDue = whole(json, "idDue"_L1);
    row.advance = num(json, "advance"_L1);
    row.bill = numOrNull(json, "bill"_L1);
    row.inNow = flag(json, "inNow"_L1);
    row.due = numOrNull(json, "due"_L1);
    row.walkIn = flag(json, "walkIn"_L1);
    return row;
}

RepRegister RepRegister::fromJson(const QJsonObject &json)
{
    RepSpan::ofAnswer(json);
    return { list<RepRegisterRow>(json, "rows"_L1) };
}
