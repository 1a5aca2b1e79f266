/*
 * Turns the service's JSON for one bill into plain value records and answers a few questions about
 * them. Bill::fromJson is the root: it reads its own members and hands nested objects and lists to
 * their own readers, so one bad payment or row costs the whole bill. Figures are copied as sent,
 * with no sum or cross-check between them. The const methods work from fields already read and
 * change nothing.
 */
#include "bill.h"

#include "bill_fields.h"

using namespace bill_fields;
using namespace json_fields;
using namespace Qt::StringLiterals;

GstState GstState::fromJson(const QJsonObject &json)
{
    // The braces fill the members by position, in the order the struct declares them. All three
    // are texts, so a swapped pair would still compile.
    return GstState { textOr(json, u"code"_s), textOr(json, u"name"_s), textOr(json, u"nameBn"_s) };
}

// The match is exact: "BN" or "bn-IN" gives the English name.
QString GstState::of(const QString &language) const { return language == u"bn"_s ? nameBn : name; }

BillRow BillRow::fromJson(const QJsonObject &json)
{
    BillRow row;
    row.kind = textOr(json, u"kind"_s);
    row.typeName = textOr(json, u"typeName"_s);
    row.ac = strictFlag(json, u"ac"_s);
    row.noAc = strictFlag(json, u"noAc"_s);
    row.first = strictFlag(json, u"first"_s);
    row.rooms = whole(json, u"rooms"_s);
    row.count = whole(json, u"count"_s);
    row.nights = whole(json, u"nights"_s);
    row.firstNight = day(json, u"firstNight"_s);
    row.rate = num(json, u"rate"_s);
    row.seasonName = textOr(json, u"seasonName"_s);
    row.roomNumbers = textList(json, u"roomNumbers"_s);
    row.text = textOr(json, u"text"_s);
    row.food = strictFlag(json, u"food"_s);
    row.at = clockTime(json, u"at"_s);
    row.planned = clockTime(json, u"planned"_s);
    row.minutes = whole(json, u"minutes"_s);
    row.part = textOr(json, u"part"_s);
    row.amount = num(json, u"amount"_s);
    // Sent with every row and not kept, but a code of another kind is no row the service makes.
    optionalText(json, u"sac"_s);
    return row;
}

BillDiscount BillDiscount::fromJson(const QJsonObject &json)
{
    BillDiscount discount { textOr(json, u"mode"_s), num(json, u"value"_s), textOr(json, u"reason"_s) };
    // Read for its check alone: a `by` that is no text fails the discount.
    optionalText(json, u"by"_s);
    return discount;
}

BillTax BillTax::fromJson(const QJsonObject &json)
{
    // Filled by position, and five of the six are doubles, so keep the struct's order. For 1000 at
    // 5 %, cgst 25, sgst 25 and tax 50 are copied, not added up.
    return BillTax { textOr(json, u"sac"_s), num(json, u"rate"_s), num(json, u"taxable"_s), num(json, u"cgst"_s),
        num(json, u"sgst"_s), num(json, u"tax"_s) };
}

BillPayment BillPayment::fromJson(const QJsonObject &json)
{
    optionalText(json, u"id"_s);
    BillPayment payment;
    payment.amount = num(json, u"amount"_s);
    payment.mode = textOr(json, u"mode"_s);
    payment.advance = strictFlag(json, u"advance"_s);
    // A payment sent without a kind counts as money taken.
    payment.kind = textOr(json, u"kind"_s, u"taken"_s);
    payment.takenBy = textOr(json, u"takenBy"_s);
    payment.takenAt = requiredDateTime(json, u"takenAt"_s);
    payment.billNumber = optionalText(json, u"billNumber"_s);
    // A payment that is no move has no other booking. Asking first leaves it empty there, where
    // the required read alone would fail the payment.
    if (optionalNumber(json, u"otherBooking"_s))
        payment.otherBooking = requiredWholeNumber(json, u"otherBooking"_s);
    return payment;
}

BillCancel BillCancel::fromJson(const QJsonObject &json)
{
    return BillCancel { textOr(json, u"reason"_s), textOr(json, u"note"_s), textOr(json, u"by"_s),
        requiredDateTime(json, u"at"_s) };
}

TimeCharge TimeCharge::fromJson(const QJsonObject &json)
{
    TimeCharge charge { textOr(json, u"kind"_s), whole(json, u"rooms"_s), whole(json, u"minutes"_s),
        textOr(json, u"part"_s), num(json, u"amount"_s) };
    // Not kept, but a rule without its times is no rule the service makes.
    requiredDateTime(json, u"at"_s);
    requiredDateTime(json, u"planned"_s);
    return charge;
}

// Goes by the part and not by the amount, so a "half" charge of 0 is not free.
bool TimeCharge::free() const { return part == u"free"_s; }

BillEdit BillEdit::fromJson(const QJsonObject &json)
{
    BillEdit edit;
    edit.no = whole(json, u"no"_s);
    edit.at = requiredDateTime(json, u"at"_s);
    edit.by = textOr(json, u"by"_s);
    edit.reason = textOr(json, u"reason"_s);
    edit.note = textOr(json, u"note"_s);
    edit.was = num(json, u"was"_s);
    edit.now = num(json, u"now"_s);
    return edit;
}

Bill Bill::fromJson(const QJsonObject &json)
{
    Bill bill;
    bill.id = optionalText(json, u"id"_s);
    bill.number = textOr(json, u"number"_s);
    // Without a kind the bill is a stay, and without a status below it is "ok", so isCharge() and
    // cancelled() are both false for it.
    bill.kind = textOr(json, u"kind"_s, u"stay"_s);
    bill.gst = strictFlag(json, u"gst"_s);
    bill.taxIncluded = strictFlag(json, u"taxIncluded"_s);
    bill.status = textOr(json, u"status"_s, u"ok"_s);
    bill.bookingId = textOr(json, u"bookingId"_s);
    bill.bookingNumber = whole(json, u"bookingNumber"_s);
    bill.guestName = textOr(json, u"guestName"_s);
    bill.mobile = textOr(json, u"mobile"_s);
    bill.address = textOr(json, u"address"_s);
    bill.guestGstin = textOr(json, u"guestGstin"_s);
    bill.guestState = nested<GstState>(json, u"guestState"_s);
    bill.placeOfSupply = nested<GstState>(json, u"placeOfSupply"_s);
    bill.hotelGstin = textOr(json, u"hotelGstin"_s);
    bill.stayKind = textOr(json, u"stayKind"_s, u"night"_s);
    bill.checkIn = requiredDateTime(json, u"in"_s);
    bill.checkOut = requiredDateTime(json, u"out"_s);
    bill.nights = whole(json, u"nights"_s);
    bill.adults = whole(json, u"adults"_s);
    bill.children = whole(json, u"children"_s);
    bill.roomNumbers = textList(json, u"roomNumbers"_s);
    bill.rows = recordsOr<BillRow>(json, u"rows"_s);
    bill.discount = nested<BillDiscount>(json, u"discount"_s);
    bill.servicePercent = num(json, u"servicePercent"_s);
    bill.gross = num(json, u"gross"_s);
    bill.discountAmount = num(json, u"discountAmount"_s);
    bill.taxable = num(json, u"taxable"_s);
    bill.tax = num(json, u"tax"_s);
    bill.roundOff = num(json, u"roundOff"_s);
    bill.total = num(json, u"total"_s);
    bill.taxes = recordsOr<BillTax>(json, u"taxes"_s);
    bill.roomNightsAt18 = whole(json, u"roomNightsAt18"_s);
    bill.payments = recordsOr<BillPayment>(json, u"payments"_s);
    bill.paid = num(json, u"paid"_s);
    bill.due = num(json, u"due"_s);
    bill.wordsEn = textOr(json, u"wordsEn"_s);
    bill.wordsBn = textOr(json, u"wordsBn"_s);
    bill.language = textOr(json, u"language"_s, u"en"_s);
    bill.madeBy = textOr(json, u"madeBy"_s);
    // Optional here, while BillBrief requires it, so code that shows it must handle none.
    bill.madeAt = optionalDateTime(json, u"madeAt"_s);
    bill.madePlatform = textOr(json, u"madePlatform"_s);
    bill.cancel = nested<BillCancel>(json, u"cancel"_s);
    bill.lateRule = nested<TimeCharge>(json, u"lateRule"_s);
    bill.earlyRule = nested<TimeCharge>(json, u"earlyRule"_s);
    bill.remadeAs = optionalText(json, u"remadeAs"_s);
    bill.cancelledOn = day(json, u"cancelledOn"_s);
    bill.edits = recordsOr<BillEdit>(json, u"edits"_s);
    bill.editTill = day(json, u"editTill"_s);
    bill.editOpen = strictFlag(json, u"editOpen"_s);
    bill.giveBack = num(json, u"giveBack"_s);
    bill.link = nested<ShareLink>(json, u"link"_s);
    return bill;
}

// Goes by the language passed in, not the bill's own `language`: a bill in "en" still gives the
// Bengali words for "bn".
QString Bill::words(const QString &language) const { return language == u"bn"_s ? wordsBn : wordsEn; }

// replace() changes its text in place, so it works on a copy and the bill's number stays. "A/24/7"
// becomes "A-24-7".
QString Bill::fileNumber() const { return QString(number).replace(u'/', u'-'); }

// Room rows with rooms 2 (first), 2 (not first) and 1 (first) give 3; counting each row would give
// 5. No rows give 0.
qint64 Bill::roomCount() const
{
    qint64 count = 0;
    for (const BillRow &row : rows) {
        if (row.kind == u"room"_s && row.first)
            count += row.rooms;
    }
    return count;
}

// Copies the whole bill and changes two fields of the copy. Figures and both sets of words stay,
// but the copy compares unequal when either field differs.
Bill Bill::look(const QString &language, const QString &number) const
{
    Bill shown = *this;
    shown.language = language;
    shown.number = number;
    return shown;
}

// Goes by the status alone; the `cancel` record is not asked.
bool Bill::cancelled() const { return status == u"cancelled"_s; }

bool Bill::isCharge() const { return kind == u"charge"_s; }
