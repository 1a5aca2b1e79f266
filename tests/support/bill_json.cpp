/*
 * Builds one worked example of a bill and the smaller answers around it. billJson() nests the row,
 * payment, edit, time charge and share link builders, so a change in one of those also changes the
 * full bill. The brief, the dues and the day's money repeat the number or the sums of that same
 * bill by hand. Nothing is calculated here: whoever changes one figure must carry it through the
 * others.
 */
#include "bill_json.h"

using namespace Qt::StringLiterals;

// The amount is 2 rooms x 2 nights x 2,500 = 10,000, which is also the bill's gross. A test that
// changes only the rate leaves the amount as it was.
QJsonObject billRowJson()
{
    return { { u"kind"_s, u"room"_s }, { u"typeName"_s, u"Deluxe"_s }, { u"ac"_s, true }, { u"noAc"_s, false },
        { u"first"_s, true }, { u"rooms"_s, 2 }, { u"count"_s, 0 }, { u"nights"_s, 2 },
        { u"firstNight"_s, u"2026-03-05"_s }, { u"rate"_s, 2500 }, { u"seasonName"_s, u"Puja"_s },
        { u"roomNumbers"_s, QJsonArray { u"101"_s, u"102"_s } }, { u"text"_s, QString() }, { u"food"_s, false },
        { u"minutes"_s, 0 }, { u"part"_s, QString() }, { u"amount"_s, 10000 }, { u"sac"_s, u"996311"_s },
        { u"gstRate"_s, 5 } };
}

// This one payment is the whole of the bill's paid 5,000, so a second payment or another amount
// needs "paid" and "due" changed as well.
QJsonObject billPaymentJson()
{
    return { { u"id"_s, u"p1"_s }, { u"amount"_s, 5000 }, { u"mode"_s, u"upi"_s }, { u"advance"_s, true },
        { u"kind"_s, u"taken"_s }, { u"takenBy"_s, u"Ananya Sen"_s }, { u"takenAt"_s, u"2026-03-05T14:10:00"_s },
        { u"billNumber"_s, u"SG/25-26/0007"_s } };
}

QJsonObject billEditJson()
{
    return { { u"no"_s, 1 }, { u"at"_s, u"2026-03-07T12:00:00"_s }, { u"by"_s, u"Ananya Sen"_s },
        { u"reason"_s, u"rate"_s }, { u"note"_s, u"Corporate rate"_s }, { u"was"_s, 11000 }, { u"now"_s, 10710 } };
}

// From the planned 11:00 to 12:35 is 95 minutes. That is past the 60 free minutes and before the
// 15:00 half-day limit in billSettingsJson(), hence "half": 1,250 of the 2,500 rate for one room.
// The bill carries it as "lateRule" only; its rows and total do not include it.
QJsonObject timeChargeJson()
{
    return { { u"kind"_s, u"late"_s }, { u"rooms"_s, 1 }, { u"minutes"_s, 95 }, { u"part"_s, u"half"_s },
        { u"amount"_s, 1250 }, { u"at"_s, u"2026-03-07T12:35:00"_s }, { u"planned"_s, u"2026-03-07T11:00:00"_s } };
}

// The address ends in the code, so the two change together. The link runs for 90 days, from 7
// March to 5 June at the same time of day.
QJsonObject shareLinkJson()
{
    return { { u"code"_s, u"k7Q2"_s }, { u"url"_s, u"https://tollora.example/b/k7Q2"_s }, { u"to"_s, u"9830012345"_s },
        { u"madeBy"_s, u"Ananya Sen"_s }, { u"state"_s, u"ok"_s }, { u"madeAt"_s, u"2026-03-07T12:40:00"_s },
        { u"endsAt"_s, u"2026-06-05T12:40:00"_s } };
}

// The sums follow on from each other: gross 10,000 less 5 percent (500) leaves 9,500 taxable, 5
// percent GST on that is 475, and the total is 9,975. With 5,000 paid, 4,975 is due. The amounts
// in words spell out the total and must change with it.
QJsonObject billJson(const QString &id)
{
    // The guest's state and the place of supply are the same, and both GSTINs start with its code
    // 19. The tax is therefore split into equal CGST and SGST halves of 237.50 rather than charged
    // as IGST.
    const QJsonObject westBengal { { u"code"_s, u"19"_s }, { u"name"_s, u"West Bengal"_s },
        { u"nameBn"_s, u"পশ্চিমবঙ্গ"_s } };
    return { { u"id"_s, id }, { u"number"_s, u"SG/25-26/0007"_s }, { u"kind"_s, u"stay"_s }, { u"gst"_s, true },
        { u"taxIncluded"_s, false }, { u"status"_s, u"ok"_s }, { u"bookingId"_s, u"b1"_s }, { u"bookingNumber"_s, 41 },
        { u"guestName"_s, u"Ravi Das"_s }, { u"mobile"_s, u"9830012345"_s }, { u"address"_s, u"Salt Lake, Kolkata"_s },
        { u"guestGstin"_s, u"19AABCU9603R1ZM"_s }, { u"guestState"_s, westBengal }, { u"placeOfSupply"_s, westBengal },
        { u"hotelGstin"_s, u"19AAKFS1234C1Z5"_s }, { u"stayKind"_s, u"night"_s }, { u"in"_s, u"2026-03-05T14:00:00"_s },
        { u"out"_s, u"2026-03-07T12:35:00"_s }, { u"nights"_s, 2 }, { u"adults"_s, 4 }, { u"children"_s, 1 },
        { u"roomNumbers"_s, QJsonArray { u"101"_s, u"102"_s } }, { u"rows"_s, QJsonArray { billRowJson() } },
        { u"discount"_s,
            QJsonObject { { u"mode"_s, u"percent"_s }, { u"value"_s, 5 }, { u"reason"_s, u"Regular guest"_s },
                { u"amount"_s, 500 }, { u"by"_s, u"Ananya Sen"_s } } },
        { u"servicePercent"_s, 0 }, { u"gross"_s, 10000 }, { u"discountAmount"_s, 500 }, { u"taxable"_s, 9500 },
        { u"tax"_s, 475 }, { u"roundOff"_s, 0 }, { u"total"_s, 9975 },
        { u"taxes"_s,
            QJsonArray { QJsonObject { { u"sac"_s, u"996311"_s }, { u"rate"_s, 5 }, { u"taxable"_s, 9500 },
                { u"cgst"_s, 237.5 }, { u"sgst"_s, 237.5 }, { u"tax"_s, 475 } } } },
        { u"roomNightsAt18"_s, 0 }, { u"payments"_s, QJsonArray { billPaymentJson() } }, { u"paid"_s, 5000 },
        { u"due"_s, 4975 }, { u"wordsEn"_s, u"Nine thousand nine hundred seventy-five rupees"_s },
        { u"wordsBn"_s, u"নয় হাজার নয়শো পঁচাত্তর টাকা"_s }, { u"language"_s, u"en"_s }, { u"madeBy"_s, u"Ananya Sen"_s },
        { u"madeAt"_s, u"2026-03-07T12:40:00"_s }, { u"madePlatform"_s, u"windows"_s }, { u"lateRule"_s, timeChargeJson() },
        { u"edits"_s, QJsonArray { billEditJson() } }, { u"editTill"_s, u"2026-04-11"_s }, { u"editOpen"_s, true },
        { u"giveBack"_s, 0 }, { u"link"_s, shareLinkJson() } };
}

// Here "edits" is a count, where the full bill has the list of changes. The GSTIN is empty and
// only room 101 is named, so a brief does not match billJson() key for key.
QJsonObject billBriefJson(const QString &id)
{
    return { { u"id"_s, id }, { u"number"_s, u"SG/25-26/0007"_s }, { u"kind"_s, u"stay"_s }, { u"gst"_s, true },
        { u"status"_s, u"ok"_s }, { u"bookingId"_s, u"b1"_s }, { u"bookingNumber"_s, 41 }, { u"guestName"_s, u"Ravi Das"_s },
        { u"mobile"_s, u"9830012345"_s }, { u"guestGstin"_s, QString() }, { u"roomNumbers"_s, QJsonArray { u"101"_s } },
        { u"nights"_s, 2 }, { u"total"_s, 9975 }, { u"tax"_s, 475 }, { u"paid"_s, 5000 }, { u"due"_s, 4975 },
        { u"madeBy"_s, u"Ananya Sen"_s }, { u"madeAt"_s, u"2026-03-07T12:40:00"_s }, { u"edits"_s, 1 }, { u"giveBack"_s, 0 } };
}

// The counts are fixed and not taken from the items: "all" says 12 while the list holds one bill.
QJsonObject billListJson()
{
    return { { u"counts"_s, QJsonObject { { u"all"_s, 12 }, { u"due"_s, 3 }, { u"cancelled"_s, 1 } } },
        { u"items"_s, QJsonArray { billBriefJson() } } };
}

// Dues are grouped by guest: the outer "due" is the sum of the bills inside, here the single
// 4,975. Adding a bill means raising it too.
QJsonArray duesJson()
{
    const QJsonObject bill { { u"id"_s, u"bl1"_s }, { u"number"_s, u"SG/25-26/0007"_s }, { u"bookingId"_s, u"b1"_s },
        { u"bookingNumber"_s, 41 }, { u"madeAt"_s, u"2026-03-07T12:40:00"_s }, { u"total"_s, 9975 }, { u"due"_s, 4975 },
        { u"days"_s, 3 }, { u"mobile"_s, u"9830012345"_s }, { u"guest"_s, u"Ravi Das"_s } };
    return { QJsonObject { { u"mobile"_s, u"9830012345"_s }, { u"name"_s, u"Ravi Das"_s }, { u"due"_s, 4975 },
        { u"days"_s, 3 }, { u"bills"_s, QJsonArray { bill } }, { u"mobiles"_s, QJsonArray { u"9830012345"_s } } } };
}

// The modes add up to what was taken, 5,000 by UPI and 2,000 in cash making 7,000, and the one
// guest in "topDues" accounts for the whole due.
QJsonObject moneyTodayJson()
{
    return { { u"date"_s, u"2026-03-07"_s }, { u"billed"_s, 9975 }, { u"bills"_s, 1 }, { u"gst"_s, 475 },
        { u"taken"_s, 7000 },
        { u"byMode"_s,
            QJsonArray { QJsonObject { { u"mode"_s, u"upi"_s }, { u"amount"_s, 5000 } },
                QJsonObject { { u"mode"_s, u"cash"_s }, { u"amount"_s, 2000 } } } },
        { u"due"_s, 4975 }, { u"dueGuests"_s, 1 },
        { u"topDues"_s,
            QJsonArray { QJsonObject { { u"due"_s, 4975 }, { u"mobile"_s, u"9830012345"_s }, { u"name"_s, u"Ravi Das"_s } } } } };
}

// A stay still without a bill, so "number" is the booking's whole number, 42; in a bill "number"
// is the bill's text and the booking's is "bookingNumber".
QJsonArray toBillJson()
{
    return { QJsonObject { { u"bookingId"_s, u"b2"_s }, { u"number"_s, 42 }, { u"name"_s, u"Mita Roy"_s },
        { u"mobile"_s, u"9000000001"_s }, { u"roomNumbers"_s, QJsonArray { u"201"_s } }, { u"kind"_s, u"night"_s },
        { u"length"_s, 1 }, { u"in"_s, u"2026-03-06T14:00:00"_s }, { u"out"_s, u"2026-03-07T11:00:00"_s },
        { u"stillIn"_s, true }, { u"due"_s, 2800 } } };
}

// The next number is one after the bill's 0007 and starts with the prefix, so a change of prefix
// has to reach both keys. The 5 percent service charge is the setting; the sample bill itself
// carries 0.
QJsonObject billSettingsJson()
{
    return { { u"prefix"_s, u"SG"_s }, { u"serviceOn"_s, true }, { u"servicePercent"_s, 5 }, { u"lateFreeMinutes"_s, 60 },
        { u"lateHalfTill"_s, u"15:00"_s }, { u"earlyHalfFrom"_s, u"06:00"_s }, { u"paper"_s, u"a4"_s },
        { u"rollLetters"_s, 42 }, { u"copies"_s, 2 }, { u"language"_s, u"bn"_s }, { u"note"_s, u"Check-out 11 am."_s },
        { u"nextNumber"_s, u"SG/25-26/0008"_s }, { u"restartsOn"_s, u"2026-04-01"_s }, { u"gst"_s, true },
        { u"hotelState"_s, QJsonObject { { u"code"_s, u"19"_s }, { u"name"_s, u"West Bengal"_s } } } };
}
