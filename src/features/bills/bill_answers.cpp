/*
 * Reads the service's answers about many bills, today's money and payments into records. BillList
 * and DueGroup hand their lists to BillBrief and DueBill, so one bad entry fails the answer it
 * sits in. MoneyToday does more than copy: it folds its payment modes into one entry each. Days,
 * counts and dues are taken as the service sends them and are not worked out from the lists beside
 * them.
 */
#include "bill_answers.h"

#include "bill_fields.h"
#include "features/setup/setup_data/setup_dates.h"

#include <algorithm>

using namespace bill_fields;
using namespace json_fields;
using namespace Qt::StringLiterals;

BillBrief BillBrief::fromJson(const QJsonObject &json)
{
    BillBrief brief;
    brief.id = textOr(json, u"id"_s);
    brief.number = textOr(json, u"number"_s);
    // The same fallbacks as in Bill::fromJson, so a bill has the same kind and status in the list
    // and when opened.
    brief.kind = textOr(json, u"kind"_s, u"stay"_s);
    brief.gst = strictFlag(json, u"gst"_s);
    brief.status = textOr(json, u"status"_s, u"ok"_s);
    // Checked but not kept: a `bookingId` that is no text fails the entry.
    optionalText(json, u"bookingId"_s);
    brief.bookingNumber = whole(json, u"bookingNumber"_s);
    brief.guestName = textOr(json, u"guestName"_s);
    brief.mobile = textOr(json, u"mobile"_s);
    brief.guestGstin = textOr(json, u"guestGstin"_s);
    brief.roomNumbers = textList(json, u"roomNumbers"_s);
    brief.total = num(json, u"total"_s);
    brief.tax = num(json, u"tax"_s);
    brief.paid = num(json, u"paid"_s);
    brief.due = num(json, u"due"_s);
    brief.madeBy = textOr(json, u"madeBy"_s);
    brief.madeAt = requiredDateTime(json, u"madeAt"_s);
    brief.giveBack = num(json, u"giveBack"_s);
    return brief;
}

bool BillBrief::isCharge() const { return kind == u"charge"_s; }

BillList BillList::fromJson(const QJsonObject &json)
{
    // The counts cover the whole filters, not the items beside them: a "due" list of 3 items may
    // come with 40 for all. A missing `counts` fails the answer before an item is read.
    const QJsonObject counts = requiredObject(json, u"counts"_s);
    return BillList { requiredRecords<BillBrief>(json, u"items"_s),
        BillCounts { whole(counts, u"all"_s), whole(counts, u"due"_s), whole(counts, u"cancelled"_s) } };
}

DueBill DueBill::fromJson(const QJsonObject &json)
{
    DueBill bill;
    bill.id = textOr(json, u"id"_s);
    bill.number = textOr(json, u"number"_s);
    bill.bookingId = textOr(json, u"bookingId"_s);
    bill.madeAt = requiredDateTime(json, u"madeAt"_s);
    bill.total = num(json, u"total"_s);
    bill.due = num(json, u"due"_s);
    bill.days = whole(json, u"days"_s);
    bill.mobile = textOr(json, u"mobile"_s);
    bill.guest = textOr(json, u"guest"_s);
    return bill;
}

DueGroup DueGroup::fromJson(const QJsonObject &json)
{
    DueGroup group;
    group.mobile = textOr(json, u"mobile"_s);
    group.name = textOr(json, u"name"_s);
    group.due = num(json, u"due"_s);
    group.days = whole(json, u"days"_s);
    group.bills = requiredRecords<DueBill>(json, u"bills"_s);
    group.ledgerId = optionalText(json, u"ledgerId"_s);
    group.mobiles = textList(json, u"mobiles"_s);
    return group;
}

MoneyToday MoneyToday::fromJson(const QJsonObject &json)
{
    // The service's today: not kept, but an answer without it is no answer of today.
    ymdDate(requiredText(json, u"date"_s));
    MoneyToday today;
    today.billed = num(json, u"billed"_s);
    today.bills = whole(json, u"bills"_s);
    today.gst = num(json, u"gst"_s);
    today.taken = num(json, u"taken"_s);
    // Each mode ends up with one entry. A mode that comes again keeps its first place and takes
    // the later amount, without adding: cash 500, upi 300, cash 700 gives cash 700, upi 300.
    for (const QJsonValue &item : listOr(json, u"byMode"_s)) {
        const QJsonObject entry = objectOf(item, u"byMode"_s);
        const QString mode = textOr(entry, u"mode"_s);
        const double amount = num(entry, u"amount"_s);
        // A plain search of the list keeps the order of arrival, which a map sorted by mode would
        // lose.
        const auto known = std::find_if(
            today.byMode.begin(), today.byMode.end(), [&](const auto &taken) { return taken.first == mode; });
        if (known == today.byMode.end())
            today.byMode.append({ mode, amount });
        else
            known->second = amount;
    }
    today.due = num(json, u"due"_s);
    today.dueGuests = whole(json, u"dueGuests"_s);
    for (const QJsonValue &item : listOr(json, u"topDues"_s)) {
        const QJsonObject entry = objectOf(item, u"topDues"_s);
        // Filled by position: mobile before name, both texts, so a swap would compile.
        today.topDues.append(TopDue { num(entry, u"due"_s), textOr(entry, u"mobile"_s), textOr(entry, u"name"_s) });
    }
    return today;
}

ToBill ToBill::fromJson(const QJsonObject &json)
{
    ToBill booking;
    booking.bookingId = textOr(json, u"bookingId"_s);
    booking.number = whole(json, u"number"_s);
    booking.name = textOr(json, u"name"_s);
    optionalText(json, u"mobile"_s);
    booking.roomNumbers = textList(json, u"roomNumbers"_s);
    // No fallback is named here, while Bill reads a missing stay kind as "night".
    booking.kind = textOr(json, u"kind"_s);
    booking.length = whole(json, u"length"_s);
    // Not kept, but a stay without its times is no stay the service sends.
    requiredDateTime(json, u"in"_s);
    requiredDateTime(json, u"out"_s);
    // True for JSON true alone, so a missing flag reads as checked out.
    booking.stillIn = strictFlag(json, u"stillIn"_s);
    booking.due = num(json, u"due"_s);
    return booking;
}

PayPart PayPart::fromJson(const QJsonObject &json)
{
    return PayPart { num(json, u"amount"_s), textOr(json, u"billId"_s), textOr(json, u"number"_s) };
}
