#include "rep_records.h"

#include "rep_json.h"

using namespace Qt::StringLiterals;
using namespace rep_json;

RepWorkRow RepWorkRow::fromJson(const QJsonObject &json)
{
    RepWorkRow row;
    row.userId = text(json, u"userId"_s);
    row.name = text(json, u"name"_s);
    row.role = text(json, u"role"_s);
    row.bookings = whole(json, u"bookings"_s);
    row.checkedIn = whole(json, u"checkedIn"_s);
    row.checkedOut = whole(json, u"checkedOut"_s);
    row.bills = whole(json, u"bills"_s);
    row.moneyTimes = whole(json, u"moneyTimes"_s);
    row.expenses = whole(json, u"expenses"_s);
    return row;
}

RepWork RepWork::fromJson(const QJsonObject &json)
{
    RepSpan::ofAnswer(json);
    return { list<RepWorkRow>(json, u"people"_s) };
}

RepDueBill RepDueBill::fromJson(const QJsonObject &json)
{
    RepDueBill bill;
    bill.id = text(json, u"id"_s);
    bill.number = text(json, u"number"_s);
    text(json, u"bookingId"_s);
    bill.bookingNumber = whole(json, u"bookingNumber"_s);
    bill.madeAt = dateTime(json, u"madeAt"_s);
    bill.total = num(json, u"total"_s);
    bill.due = num(json, u"due"_s);
    bill.days = whole(json, u"days"_s);
    text(json, u"mobile"_s);
    text(json, u"guest"_s);
    return bill;
}

RepDueRow RepDueRow::fromJson(const QJsonObject &json)
{
    RepDueRow row;
    row.key = text(json, u"key"_s);
    row.ledgerId = textOrNull(json, u"ledgerId"_s);
    row.name = text(json, u"name"_s);
    row.mobile = text(json, u"mobile"_s);
    row.mobiles = strings(json, u"mobiles"_s);
    row.buckets = numbers(json, u"buckets"_s);
    row.total = num(json, u"total"_s);
    row.oldest = day(json, u"oldest"_s);
    row.bills = list<RepDueBill>(json, u"bills"_s);
    return row;
}

RepDuesList RepDuesList::fromJson(const QJsonObject &json)
{
    RepDuesList dues;
    dues.today = day(json, u"today"_s);
    dues.rows = list<RepDueRow>(json, u"rows"_s);
    return dues;
}

RepMode RepMode::fromJson(const QJsonObject &json)
{
    RepMode mode;
    mode.mode = text(json, u"mode"_s);
    mode.amount = num(json, u"amount"_s);
    return mode;
}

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
    person.userId = textOrNull(json, u"userId"_s);
    person.name = text(json, u"name"_s);
    person.role = text(json, u"role"_s);
    person.byMode = list<RepMode>(json, u"byMode"_s);
    person.back = num(json, u"back"_s);
    person.total = num(json, u"total"_s);
    person.times = whole(json, u"times"_s);
    return person;
}

RepMoneyByPerson RepMoneyByPerson::fromJson(const QJsonObject &json)
{
    RepSpan::ofAnswer(json);
    RepMoneyByPerson money;
    money.people = list<RepPerson>(json, u"people"_s);
    money.modes = strings(json, u"modes"_s);
    return money;
}

RepPayment RepPayment::fromJson(const QJsonObject &json)
{
    RepPayment payment;
    payment.id = text(json, u"id"_s);
    payment.at = dateTime(json, u"at"_s);
    payment.vType = text(json, u"vType"_s);
    payment.vNo = text(json, u"vNo"_s);
    payment.guest = text(json, u"guest"_s);
    payment.bookingId = text(json, u"bookingId"_s);
    payment.bookingNo = whole(json, u"bookingNo"_s);
    payment.mode = text(json, u"mode"_s);
    payment.amount = num(json, u"amount"_s);
    payment.kind = text(json, u"kind"_s);
    return payment;
}

RepPersonPayments RepPersonPayments::fromJson(const QJsonObject &json)
{
    RepPersonPayments payments;
    text(json, u"userId"_s);
    payments.name = text(json, u"name"_s);
    RepSpan::ofAnswer(json);
    payments.items = list<RepPayment>(json, u"items"_s);
    payments.count = whole(json, u"count"_s);
    payments.total = num(json, u"total"_s);
    payments.back = num(json, u"back"_s);
    payments.more = flag(json, u"more"_s);
    return payments;
}

RepCancelledRow RepCancelledRow::fromJson(const QJsonObject &json)
{
    RepCancelledRow row;
    row.bookingId = text(json, u"bookingId"_s);
    row.number = whole(json, u"number"_s);
    row.guest = text(json, u"guest"_s);
    row.mobile = text(json, u"mobile"_s);
    row.in = dateTime(json, u"in"_s);
    row.out = dateTime(json, u"out"_s);
    row.rooms = whole(json, u"rooms"_s);
    row.cancelledAt = dateTime(json, u"cancelledAt"_s);
    row.by = text(json, u"by"_s);
    row.reason = text(json, u"reason"_s);
    row.note = text(json, u"note"_s);
    row.advance = num(json, u"advance"_s);
    row.back = num(json, u"back"_s);
    row.kept = num(json, u"kept"_s);
    row.moved = num(json, u"moved"_s);
    row.movedTo = wholes(json, u"movedTo"_s);
    row.held = num(json, u"held"_s);
    return row;
}

RepCancelled RepCancelled::fromJson(const QJsonObject &json)
{
    RepSpan::ofAnswer(json);
    return { list<RepCancelledRow>(json, u"rows"_s) };
}

RepParty RepParty::fromJson(const QJsonObject &json)
{
    RepParty party;
    party.key = text(json, u"key"_s);
    party.name = text(json, u"name"_s);
    party.mobile = text(json, u"mobile"_s);
    party.bookings = whole(json, u"bookings"_s);
    party.nights = whole(json, u"nights"_s);
    party.earned = num(json, u"earned"_s);
    party.due = numOrNull(json, u"due"_s);
    party.lastIn = clockOrNull(json, u"lastIn"_s);
    party.lastOut = clockOrNull(json, u"lastOut"_s);
    return party;
}

RepOperators RepOperators::fromJson(const QJsonObject &json)
{
    RepSpan::ofAnswer(json);
    RepOperators operators;
    operators.rows = list<RepParty>(json, u"rows"_s);
    operators.others = RepParty::fromJson(m(json, u"others"_s));
    return operators;
}

RepOpBooking RepOpBooking::fromJson(const QJsonObject &json)
{
    RepOpBooking booking;
    booking.bookingId = text(json, u"bookingId"_s);
    booking.number = whole(json, u"number"_s);
    booking.in = dateTime(json, u"in"_s);
    booking.out = dateTime(json, u"out"_s);
    booking.rooms = whole(json, u"rooms"_s);
    booking.nights = whole(json, u"nights"_s);
    booking.earned = num(json, u"earned"_s);
    booking.state = text(json, u"state"_s);
    return booking;
}

RepOperator RepOperator::fromJson(const QJsonObject &json)
{
    RepOperator party;
    text(json, u"key"_s);
    party.name = text(json, u"name"_s);
    party.mobile = text(json, u"mobile"_s);
    RepSpan::ofAnswer(json);
    party.bookings = list<RepOpBooking>(json, u"bookings"_s);
    party.due = numOrNull(json, u"due"_s);
    return party;
}

RepRegisterRow RepRegisterRow::fromJson(const QJsonObject &json)
{
    RepRegisterRow row;
    row.bookingId = text(json, u"bookingId"_s);
    row.number = whole(json, u"number"_s);
    row.in = dateTime(json, u"in"_s);
    clockOrNull(json, u"out"_s);
    row.nights = whole(json, u"nights"_s);
    row.kind = text(json, u"kind"_s);
    row.guest = text(json, u"guest"_s);
    row.mobile = text(json, u"mobile"_s);
    row.from = text(json, u"from"_s);
    row.rooms = strings(json, u"rooms"_s);
    row.adults = whole(json, u"adults"_s);
    row.children = whole(json, u"children"_s);
    row.idDue = whole(json, u"idDue"_s);
    row.advance = num(json, u"advance"_s);
    row.bill = numOrNull(json, u"bill"_s);
    row.inNow = flag(json, u"inNow"_s);
    row.due = numOrNull(json, u"due"_s);
    row.walkIn = flag(json, u"walkIn"_s);
    return row;
}

RepRegister RepRegister::fromJson(const QJsonObject &json)
{
    RepSpan::ofAnswer(json);
    return { list<RepRegisterRow>(json, u"rows"_s) };
}
