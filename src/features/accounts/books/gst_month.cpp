/*
 * Reads a month's GST figures from JSON into one GstMonth value. GstMonth::fromJson reads the
 * dates and the hotel's details itself and leaves bill rows, SAC lines, advances and the three
 * totals to their own types. The totals go through totalsIn, the lists through the list reader.
 * Tax sums are taken as sent and not added up again from the rows.
 */
#include "gst_month.h"

#include "acc_fields.h"

using namespace acc_fields;
using namespace Qt::StringLiterals;

namespace {

// A missing key is handed to object as an undefined value instead of being replaced by zeros, so a
// month without its totals cannot pass for a month without bills.
GstTotals totalsIn(const QJsonObject &json, const QString &key)
{
    return GstTotals::fromJson(object(json.value(key), key));
}

} // namespace

GstTotals GstTotals::fromJson(const QJsonObject &json)
{
    return { whole(json, u"bills"_s), num(json, u"taxable"_s), num(json, u"cgst"_s), num(json, u"sgst"_s),
        num(json, u"value"_s) };
}

SacLine SacLine::fromJson(const QJsonObject &json)
{
    return { text(json, u"sac"_s), num(json, u"rate"_s), num(json, u"taxable"_s), num(json, u"cgst"_s),
        num(json, u"sgst"_s) };
}

GstBillRow GstBillRow::fromJson(const QJsonObject &json)
{
    // Seven texts come first, then the optional guestState, so the state's names are read before
    // the state itself. This follows the header's field order, not a natural reading order.
    return { text(json, u"id"_s), text(json, u"number"_s), text(json, u"guestName"_s), text(json, u"guestGstin"_s),
        text(json, u"cancelReason"_s), text(json, u"guestStateName"_s), text(json, u"guestStateNameBn"_s),
        textOrNone(json, u"guestState"_s), dayAt(json, u"day"_s), num(json, u"taxable"_s), num(json, u"cgst"_s),
        num(json, u"sgst"_s), num(json, u"total"_s) };
}

GstAdvance GstAdvance::fromJson(const QJsonObject &json)
{
    return { text(json, u"bookingId"_s), text(json, u"name"_s), whole(json, u"number"_s), dayAt(json, u"checkIn"_s),
        num(json, u"amount"_s) };
}

GstMonth GstMonth::fromJson(const QJsonObject &json)
{
    // Neighbouring lists and totals share a type, so exchanging b2b with cancelled, or totalsB2b
    // with totalsB2c, would compile and show the wrong figures.
    return { monthAt(json, u"month"_s), dayAt(json, u"gstr1Due"_s), dayAt(json, u"gstr3bDue"_s),
        dayAt(json, u"billsChangeTill"_s), flag(json, u"hasGstin"_s), text(json, u"gstin"_s), text(json, u"state"_s),
        text(json, u"stateName"_s), text(json, u"stateNameBn"_s), list<GstBillRow>(json, u"b2b"_s),
        list<GstBillRow>(json, u"cancelled"_s), list<SacLine>(json, u"b2cRates"_s), list<SacLine>(json, u"sacB2b"_s),
        list<SacLine>(json, u"sacB2c"_s), totalsIn(json, u"totals"_s), totalsIn(json, u"totalsB2b"_s),
        totalsIn(json, u"totalsB2c"_s), textOrNone(json, u"first"_s), textOrNone(json, u"last"_s),
        whole(json, u"issued"_s), whole(json, u"plainBills"_s), list<GstAdvance>(json, u"advances"_s) };
}
