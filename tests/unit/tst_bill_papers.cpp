/*
 * Checks what a hotel bill says once it leaves the program: as a page document, a narrow printer
 * roll, a message and a file name, with English and Bengali wording. Three fixture bills are made
 * by changing a shared JSON bill and reading it with Bill::fromJson. Their documents and rolls are
 * flattened to plain text and compared whole with the expected strings, so one changed word, space
 * or line fails the case. The hotel and the moment of printing are fixed, which keeps footers and
 * preview dates the same on each run. Smaller tests pin amounts, reasons, minutes, zones and long
 * names.
 */
#include "features/bills/bill.h"
#include "features/bills/bill_doc.h"
#include "features/bills/bill_file.h"
#include "features/bills/bill_money.h"
#include "features/bills/bill_roll.h"
#include "features/bills/bill_words.h"
#include "core/format/number_format.h"
#include "bill_json.h"
#include "test_languages.h"
#include "test_main.h"
#include "json_change.h"

#include <unicode/datefmt.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

// QTest keeps data columns of these types as meta-type values, which addColumn and QFETCH look up
// by type. The macro specialises a template in the global namespace, so these lines have to stay
// above and outside the anonymous namespace.
Q_DECLARE_METATYPE(Bill)
Q_DECLARE_METATYPE(BillHotel)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// Both libraries hold UTF-16, so the buffer can be read as QChar without conversion. The length is
// passed because the ICU buffer need not end in a null, and QString copies the characters, so the
// result outlives the ICU string.
QString fromIcu(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

// ICU's "#,##,##0.00": Indian groups, two decimals, halves away from zero.
QString icuAmount(const char *locale, double value)
{
    UErrorCode status = U_ZERO_ERROR;
    // The locale picks the digits and the grouping, so "en_IN" and "bn" give the same shape in
    // different digits: 123456.5 becomes 1,23,456.50 in the first. A fixed fraction of two also
    // pads, so 0.0 comes out as 0.00.
    const auto formatter = icu::number::NumberFormatter::withLocale(icu::Locale(locale))
                               .precision(icu::number::Precision::fixedFraction(2))
                               .roundingMode(UNUM_ROUND_HALFUP);
    return fromIcu(formatter.formatDouble(value, status).toString(status));
}

QString icuDate(const char *locale, const QDateTime &moment, const char *pattern)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(icu::UnicodeString(pattern), icu::Locale(locale), status);
    icu::UnicodeString out;
    // UDate is milliseconds since the epoch, the same count Qt returns. ICU turns it back into a
    // date in its own default time zone, so a moment near midnight could land on another day if
    // that zone differed from Qt's local one.
    format.format(UDate(moment.toMSecsSinceEpoch()), out);
    return fromIcu(out);
}

QString icuTime(const char *locale, const QDateTime &moment)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createInstanceForSkeleton(icu::UnicodeString("jm"), icu::Locale(locale), status));
    icu::UnicodeString out;
    format->format(UDate(moment.toMSecsSinceEpoch()), out);
    return fromIcu(out).replace(QChar(0x202F), u' ');
}

// Takes the object by value, so the shared base JSON stays as it was for the next fixture. Changes
// run in list order, and a later one sees the result of the earlier ones, so the last change to a
// key wins.
QJsonObject changed(QJsonObject json, const QList<Change> &changes)
{
    for (const Change &change : changes)
        change(json);
    return json;
}

// The rate is the whole GST rate, while half is the money for each of CGST and SGST. Nothing is
// worked out from taxable, so the caller must pass figures that agree: 12% on 12,000 is 6% twice,
// so half is 720 and tax is 1,440.
QJsonObject taxLine(const QString &sac, double rate, double taxable, double half)
{
    return { { u"sac"_s, sac }, { u"rate"_s, rate }, { u"taxable"_s, taxable }, { u"cgst"_s, half },
        { u"sgst"_s, half }, { u"tax"_s, half * 2 } };
}

// Starts from the default row, so a key that is not changed keeps its default value. That is why a
// row given three nights at 4,000.5 still prints the amount 10,000.00: the amount was not set, and
// the paper prints the stored one.
QJsonObject row(const QList<Change> &changes)
{
    return changed(billRowJson(), changes);
}

// Starts from the default payment, an advance by UPI on 5 March. A case that sets just kind and
// amount therefore keeps that date.
QJsonObject payment(const QList<Change> &changes)
{
    return changed(billPaymentJson(), changes);
}

// In-state GST, B2B with a GSTIN, a discount, a late check-out, an advance by UPI.
Bill gstBill()
{
    QJsonObject json = billJson();
    // This replaces the whole row list, so the default row is put back first. The totals are left
    // alone: 10,000 less 500 discount is 9,500, plus twice 237.50 makes 9,975, and the added 1,250
    // does not enter them. The late row's 95 minutes match the gap from 11:00 to 12:35 and print
    // as 1 h 35 min.
    json.insert(u"rows"_s, QJsonArray { billRowJson(),
        row({ set(u"kind"_s, u"late"_s), set(u"count"_s, 1), set(u"minutes"_s, 95), set(u"part"_s, u"half"_s),
            set(u"at"_s, u"2026-03-07T12:35:00"_s), set(u"planned"_s, u"2026-03-07T11:00:00"_s),
            set(u"amount"_s, 1250) }) });
    return Bill::fromJson(json);
}

// Other-state GST with tax included, two tax lines, service charge, extra adults, an early
// check-in, children free and paid, round-off, payments of every kind, a changed bill.
Bill otherStateBill()
{
    // Holds the name in both languages, because the English document prints name and the Bengali
    // one nameBn. One object serves as guest state and place of supply, so the two can't drift
    // apart.
    const QJsonObject bihar { { u"code"_s, u"10"_s }, { u"name"_s, u"Bihar"_s }, { u"nameBn"_s, u"বিহার"_s } };
    // The figures that must agree do so by hand. The payments come to 20,000 − 500 + 1,000 − 200 +
    // 100 = 20,400, equal to total and paid, which gives the "Paid in full" line. The tax lines
    // come to 1,440 + 50 = 1,490. The empty guestGstin takes away the GSTIN and guest's state
    // lines but leaves the place of supply. Of the nine rows, the last has an unknown kind and
    // prints nothing, so eight are expected.
    return Bill::fromJson(changed(billJson(), {
        set(u"taxIncluded"_s, true), set(u"guestGstin"_s, QString()), set(u"guestState"_s, bihar),
        set(u"placeOfSupply"_s, bihar), drop(u"discount"_s), set(u"discountAmount"_s, 0), set(u"roundOff"_s, -0.4),
        set(u"stayKind"_s, u"h24"_s), set(u"nights"_s, 3), set(u"adults"_s, 1), set(u"children"_s, 0),
        set(u"taxes"_s, QJsonArray { taxLine(u"996311"_s, 12, 12000, 720), taxLine(u"996331"_s, 5, 1000, 25) }),
        set(u"rows"_s, QJsonArray {
            row({ set(u"nights"_s, 3), set(u"firstNight"_s, u"2026-03-30"_s), set(u"seasonName"_s, QString()),
                set(u"ac"_s, false), set(u"noAc"_s, true), set(u"rooms"_s, 1), set(u"rate"_s, 4000.5) }),
            row({ set(u"first"_s, false), set(u"nights"_s, 1), set(u"firstNight"_s, u"2026-04-02"_s),
                set(u"roomNumbers"_s, QJsonArray {}), set(u"rooms"_s, 1) }),
            row({ set(u"kind"_s, u"extra"_s), set(u"count"_s, 2), set(u"nights"_s, 3), set(u"rate"_s, 500),
                set(u"amount"_s, 3000) }),
            row({ set(u"kind"_s, u"kids"_s), set(u"count"_s, 1), set(u"nights"_s, 3), set(u"rate"_s, 200),
                set(u"amount"_s, 600) }),
            row({ set(u"kind"_s, u"kids"_s), set(u"count"_s, 2), set(u"amount"_s, 0) }),
            row({ set(u"kind"_s, u"service"_s), set(u"rate"_s, 5), set(u"amount"_s, 612.5) }),
            row({ set(u"kind"_s, u"early"_s), set(u"count"_s, 2), set(u"minutes"_s, 120), set(u"part"_s, u"full"_s),
                set(u"at"_s, u"2026-03-30T07:00:00"_s), set(u"planned"_s, u"2026-03-30T09:00:00"_s),
                set(u"amount"_s, 5000) }),
            row({ set(u"kind"_s, u"other"_s), set(u"text"_s, u"Dinner 2"_s), set(u"amount"_s, 800) }),
            row({ set(u"kind"_s, u"unknown"_s) }) }),
        set(u"payments"_s, QJsonArray { payment({ set(u"mode"_s, u"cash"_s), set(u"advance"_s, false), set(u"amount"_s, 20000) }),
            payment({ set(u"kind"_s, u"refund"_s), set(u"mode"_s, u"bank"_s), set(u"amount"_s, -500) }),
            payment({ set(u"kind"_s, u"moved_in"_s), set(u"otherBooking"_s, 1204), set(u"amount"_s, 1000) }),
            payment({ set(u"kind"_s, u"moved_out"_s), set(u"otherBooking"_s, 1205), set(u"amount"_s, -200) }),
            payment({ set(u"mode"_s, u"card"_s), set(u"advance"_s, false), set(u"amount"_s, 100) }) }),
        set(u"total"_s, 20400), set(u"paid"_s, 20400), set(u"tax"_s, 1490) }));
}

// A cancelled cancellation-charge bill without GST, a preview not yet saved.
Bill chargeBill()
{
    // Each dropped or emptied key drives one expected text. No id adds "on saving" to the bill
    // number in the document, no madeAt makes the printing day the billing date, and a blank
    // address or an empty mobile shows as a dash there. With gst false the title is a plain BILL
    // and the GSTIN, tax and SAC texts go. With no payments, no balance line follows the total,
    // although due is 1,500.
    return Bill::fromJson(changed(billJson(), {
        drop(u"id"_s), set(u"kind"_s, u"charge"_s), set(u"gst"_s, false), set(u"status"_s, u"cancelled"_s),
        set(u"bookingNumber"_s, 1204), set(u"cancelledOn"_s, u"2025-03-03"_s), drop(u"madeAt"_s), drop(u"discount"_s),
        set(u"discountAmount"_s, 0), set(u"roomNumbers"_s, QJsonArray {}), set(u"address"_s, u"  "_s),
        set(u"mobile"_s, QString()), set(u"taxes"_s, QJsonArray {}), set(u"payments"_s, QJsonArray {}),
        set(u"rows"_s, QJsonArray { row({ set(u"kind"_s, u"charge"_s), set(u"amount"_s, 1500) }) }),
        set(u"total"_s, 1500), set(u"tax"_s, 0), set(u"paid"_s, 0), set(u"due"_s, 1500) }));
}

BillHotel hotel()
{
    // The house rules carry a blank line, an indent and trailing spaces on purpose of the
    // comparison: the document has to keep them as typed, while the roll trims each line and
    // leaves the blank one out. The two phones test the joining with a comma.
    return { u"Sea Gull Lodge"_s, u"12 Beach Road, Digha, 721428"_s, u"desk@seagull.example"_s, u"19AAKFS1234C1Z5"_s,
        u"Check-out 11 am.\n\n  No smoking.  "_s, { u"9830000001"_s, u"03220-255555"_s }, std::nullopt };
}

// Stands in for the clock. It gives the "Printed by" time on documents and rolls, and the billing
// date of a bill without madeAt, so changing it means changing the expected strings too.
const QDateTime printedAt(QDate(2026, 3, 8), QTime(10, 5));

QString lookName(TotalLook look)
{
    // There is no default branch, so a compiler that checks enum switches can point out a look
    // added later. The return after the switch covers a value outside the enum.
    switch (look) {
    case TotalLook::Sub: return u"sub"_s;
    case TotalLook::Less: return u"less"_s;
    case TotalLook::Total: return u"total"_s;
    case TotalLook::Balance: return u"balance"_s;
    }
    return {};
}

// Every text of the document, one per line, in reading order.
QStringList texts(const BillDoc &doc)
{
    // Each line starts with a word for its part of the document, so a failed comparison shows
    // which part moved. Empty parts still give their line, such as "sac " for a bill without tax,
    // so a part that vanishes by mistake is seen.
    QStringList out { u"hotel "_s + doc.hotelName };
    out << u"lines "_s + doc.hotelLines.join(u" | "_s);
    // An absent line reads as "none", which keeps it apart from a line that is present but empty.
    out << u"gst "_s + doc.gstLine.value_or(u"none"_s);
    for (const BillFact &fact : doc.facts)
        out << u"fact "_s + fact.label + u" = "_s + fact.value;
    out << u"title "_s + doc.title + u" | "_s + doc.copyLabel;
    out << u"guest "_s + doc.guestTitle + u' ' + doc.guestName;
    // Guest and tax facts share one loop, so the expected strings list the place of supply
    // straight after the guest's own facts.
    for (const BillFact &fact : doc.guestFacts + doc.taxFacts)
        out << u"fact "_s + fact.label + u" = "_s + fact.value;
    out << u"heads "_s + doc.heads.join(u" | "_s);
    for (const PaperRow &row : doc.rows)
        out << u"row "_s + QStringList { row.label, row.text, row.subText, row.amount }.join(u" | "_s);
    // The note sits in brackets even when it is empty, which is why the expected totals contain
    // "()".
    for (const PaperTotal &total : doc.totals)
        out << lookName(total.look) + u' ' + total.label + u" ("_s + total.note + u") = "_s + total.amount;
    out << u"sac "_s + doc.sacHeads.join(u" | "_s);
    for (const QStringList &sac : doc.sacRows)
        out << u"sac "_s + sac.join(u" | "_s);
    // The words and the note come out as stored, including line breaks inside the note, so one
    // list entry can fill several lines of the expected text. The footer is asked for page 2 of
    // 10, two different numbers, so a swap of page and count would show.
    out << doc.wordsLabel + u": "_s + doc.words << doc.noteLabel + u": "_s + doc.note
        << doc.signLabel + u" | "_s + doc.forHotel << u"footer "_s + doc.footerFor(2, 10)
        << (doc.stamped ? u"stamp "_s + doc.stamp : u"no stamp"_s);
    return out;
}

// What each fixture bill's document says, text by text (house rules keep their own line breaks).
const QString gstEnglish = uR"(hotel SEA GULL LODGE
lines 12 Beach Road, Digha, 721428 | Phone: 9830000001, 03220-255555 · desk@seagull.example
gst GSTIN 19AAKFS1234C1Z5 · West Bengal (19)
fact Bill No. = SG/25-26/0007
fact Date of Billing = 7 Mar 2026
fact Booking No. = 41
fact Arrival = 5 Mar 2026, 2:00 PM
fact Departure = 7 Mar 2026, 12:35 PM
fact Stay = 2 nights
fact No. of Persons = 4 Adults, 1 Child
fact Rooms = 101–102
title TAX INVOICE | Original for guest
guest Mr./Mrs. Ravi Das
fact Address = Salt Lake, Kolkata
fact Guest Ph. No. = 98300 12345
fact GSTIN = 19AABCU9603R1ZM
fact Guest’s state = West Bengal (19)
fact Place of supply = West Bengal (19)
heads Tariff | Description | Amount (₹)
row Room Tariff (AC) | Deluxe · 2 rooms × 2 nights @ ₹2,500 | Puja, 5 Mar – 6 Mar · Rooms 101–102 | 10,000.00
row Late Check-out | Left 12:35 PM, 1 h 35 min after 11:00 AM · half a night |  | 1,250.00
sub Total before discount () = 10,000.00
less Less: Discount (Regular guest) = − 500.00
sub Taxable value () = 9,500.00
less CGST 2.5% () = 237.50
less SGST 2.5% () = 237.50
total Total () = 9,975.00
less Less: Advance received 5 Mar (UPI) () = − 5,000.00
balance Balance to pay () = 4,975.00
sac SAC | Taxable value | CGST | SGST | Total tax
sac 996311 | 9,500.00 | 2.5% · 237.50 | 2.5% · 237.50 | 475.00
In words: Nine thousand nine hundred seventy-five rupees
Note: Check-out 11 am.

  No smoking.  
Customer’s Signature | For Sea Gull Lodge
footer Tax invoice · Printed by Ananya Sen, 8 Mar 2026, 10:05 AM · Page 2 of 10 · Generated by
no stamp)"_s;

// Numbers follow two rules here. Dates, times, counts, amounts, room and booking numbers turn into
// Bengali digits, while the bill number, phones, GSTIN, state codes and SAC codes keep their Latin
// ones. Text typed by people, such as the season, the discount reason and the house rules, is not
// translated. The hotel name keeps its own case, where the English document sets it in capitals.
const QString gstBengali = uR"(hotel Sea Gull Lodge
lines 12 Beach Road, Digha, 721428 | ফোন: 9830000001, 03220-255555 · desk@seagull.example
gst GSTIN 19AAKFS1234C1Z5 · পশ্চিমবঙ্গ (19)
fact বিল নং = SG/25-26/0007
fact বিলের তারিখ = ৭ মার্চ ২০২৬
fact বুকিং নং = ৪১
fact আসা = ৫ মার্চ ২০২৬, ২:০০ PM
fact যাওয়া = ৭ মার্চ ২০২৬, ১২:৩৫ PM
fact থাকা = ২ রাত
fact অতিথি = ৪ জন বড়, ১ জন শিশু
fact রুম = ১০১–১০২
title ট্যাক্স ইনভয়েস | অতিথির কপি
guest শ্রী/শ্রীমতী Ravi Das
fact ঠিকানা = Salt Lake, Kolkata
fact অতিথির ফোন = 98300 12345
fact GSTIN = 19AABCU9603R1ZM
fact অতিথির রাজ্য = পশ্চিমবঙ্গ (19)
fact সরবরাহের স্থান = পশ্চিমবঙ্গ (19)
heads বিবরণ | বিস্তারিত | টাকা (₹)
row রুম ভাড়া (এসি) | Deluxe · ২টি রুম × ২ রাত @ ₹২,৫০০ | Puja, ৫ মার্চ – ৬ মার্চ · রুম ১০১–১০২ | ১০,০০০.০০
row দেরিতে চেক-আউট | গেছেন ১২:৩৫ PM, ১১:০০ AM-এর ১ ঘণ্টা ৩৫ মিনিট পরে · অর্ধেক রাত |  | ১,২৫০.০০
sub ছাড়ের আগে মোট () = ১০,০০০.০০
less বাদ: ছাড় (Regular guest) = − ৫০০.০০
sub করযোগ্য মূল্য () = ৯,৫০০.০০
less CGST ২.৫% () = ২৩৭.৫০
less SGST ২.৫% () = ২৩৭.৫০
total মোট () = ৯,৯৭৫.০০
less বাদ: অগ্রিম জমা ৫ মার্চ (UPI) () = − ৫,০০০.০০
balance দিতে বাকি () = ৪,৯৭৫.০০
sac SAC | করযোগ্য মূল্য | CGST | SGST | মোট কর
sac 996311 | ৯,৫০০.০০ | ২.৫% · ২৩৭.৫০ | ২.৫% · ২৩৭.৫০ | ৪৭৫.০০
কথায়: নয় হাজার নয়শো পঁচাত্তর টাকা
নোট: Check-out 11 am.

  No smoking.  
অতিথির সই | Sea Gull Lodge-এর পক্ষে
footer ট্যাক্স ইনভয়েস · Ananya Sen প্রিন্ট করেছেন, ৮ মার্চ ২০২৬, ১০:০৫ AM · পাতা ২/১০ · তৈরি করেছে
no stamp)"_s;

// The last night is the first one plus nights less one: three nights from 30 March end on 1 April,
// and the next row's single night shows just 2 April. That row has first set to false, so its
// label is empty. Payments turn their sign, since they are taken from the total: 20,000 prints as
// "− 20,000.00" and a refund of −500 as "+ 500.00". With tax included there are no CGST and SGST
// totals, but the SAC table still splits each rate in half.
const QString otherStateEnglish = uR"(hotel SEA GULL LODGE
lines 12 Beach Road, Digha, 721428 | Phone: 9830000001, 03220-255555 · desk@seagull.example
gst GSTIN 19AAKFS1234C1Z5 · Bihar (10)
fact Bill No. = SG/25-26/0007
fact Date of Billing = 7 Mar 2026
fact Booking No. = 41
fact Arrival = 5 Mar 2026, 2:00 PM
fact Departure = 7 Mar 2026, 12:35 PM
fact Stay = 3 × 24 hours
fact No. of Persons = 1 Adult
fact Rooms = 101–102
title TAX INVOICE | Original for guest
guest Mr./Mrs. Ravi Das
fact Address = Salt Lake, Kolkata
fact Guest Ph. No. = 98300 12345
fact Place of supply = Bihar (10)
heads Tariff | Description | Amount (₹)
row Room Tariff (without AC) | Deluxe, without AC · 1 room × 3 × 24 hours @ ₹4,000.5 | 30 Mar – 1 Apr · Rooms 101–102 | 10,000.00
row  | Deluxe · 1 room × 24 hours @ ₹2,500 | Puja, 2 Apr | 10,000.00
row Extra Adult Person | 2 persons × 3 nights @ ₹500 |  | 3,000.00
row Children | 1 Children × 3 nights @ ₹200 |  | 600.00
row Children | 2 children · no charge |  | —
row Service Charge | 5% of room tariff |  | 612.50
row Early Check-in | Came 7:00 AM, 2 h before 9:00 AM · a full night · 2 rooms |  | 5,000.00
row Others | Dinner 2 |  | 800.00
less Round off () = − 0.40
total Total (GST included) () = 20,400.00
less Less: Received 5 Mar (Cash) () = − 20,000.00
less Add: Given back 5 Mar (Bank transfer) () = + 500.00
less Less: Advance moved from booking 1,204 5 Mar () = − 1,000.00
less Add: Moved to booking 1,205 5 Mar () = + 200.00
less Less: Received 5 Mar (Card) () = − 100.00
balance Paid in full () = 0.00
sac SAC | Taxable value | CGST | SGST | Total tax
sac 996311 | 12,000.00 | 6% · 720.00 | 6% · 720.00 | 1,440.00
sac 996331 | 1,000.00 | 2.5% · 25.00 | 2.5% · 25.00 | 50.00
In words: Nine thousand nine hundred seventy-five rupees
Note: Check-out 11 am.

  No smoking.  
Customer’s Signature | For Sea Gull Lodge
footer Tax invoice · Printed by Ananya Sen, 8 Mar 2026, 10:05 AM · Page 2 of 10 · Generated by
no stamp)"_s;

// Differs from the English text in more than words: a single day is written out as 1 × 24 hours,
// where English drops the 1. The rate 4,000.5 keeps its one decimal in both languages, while
// amounts are padded to two.
const QString otherStateBengali = uR"(hotel Sea Gull Lodge
lines 12 Beach Road, Digha, 721428 | ফোন: 9830000001, 03220-255555 · desk@seagull.example
gst GSTIN 19AAKFS1234C1Z5 · বিহার (10)
fact বিল নং = SG/25-26/0007
fact বিলের তারিখ = ৭ মার্চ ২০২৬
fact বুকিং নং = ৪১
fact আসা = ৫ মার্চ ২০২৬, ২:০০ PM
fact যাওয়া = ৭ মার্চ ২০২৬, ১২:৩৫ PM
fact থাকা = ৩ × ২৪ ঘণ্টা
fact অতিথি = ১ জন বড়
fact রুম = ১০১–১০২
title ট্যাক্স ইনভয়েস | অতিথির কপি
guest শ্রী/শ্রীমতী Ravi Das
fact ঠিকানা = Salt Lake, Kolkata
fact অতিথির ফোন = 98300 12345
fact সরবরাহের স্থান = বিহার (10)
heads বিবরণ | বিস্তারিত | টাকা (₹)
row রুম ভাড়া (এসি ছাড়া) | Deluxe, এসি ছাড়া · ১টি রুম × ৩ × ২৪ ঘণ্টা @ ₹৪,০০০.৫ | ৩০ মার্চ – ১ এপ্রিল · রুম ১০১–১০২ | ১০,০০০.০০
row  | Deluxe · ১টি রুম × ১ × ২৪ ঘণ্টা @ ₹২,৫০০ | Puja, ২ এপ্রিল | ১০,০০০.০০
row বাড়তি বড় অতিথি | ২ জন × ৩ রাত @ ₹৫০০ |  | ৩,০০০.০০
row শিশু | ১ জন শিশু × ৩ রাত @ ₹২০০ |  | ৬০০.০০
row শিশু | ২ জন শিশু · চার্জ নেই |  | —
row সার্ভিস চার্জ | রুম ভাড়ার ৫% |  | ৬১২.৫০
row আগে চেক-ইন | এসেছেন ৭:০০ AM, ৯:০০ AM-এর ২ ঘণ্টা আগে · পুরো রাত · ২টি রুম |  | ৫,০০০.০০
row অন্যান্য | Dinner 2 |  | ৮০০.০০
less রাউন্ড অফ () = − ০.৪০
total মোট (জিএসটি সহ) () = ২০,৪০০.০০
less বাদ: জমা ৫ মার্চ (নগদ) () = − ২০,০০০.০০
less যোগ: ফেরত ৫ মার্চ (ব্যাংক ট্রান্সফার) () = + ৫০০.০০
less বাদ: বুকিং ১,২০৪ থেকে সরানো অগ্রিম ৫ মার্চ () = − ১,০০০.০০
less যোগ: বুকিং ১,২০৫-এ সরানো ৫ মার্চ () = + ২০০.০০
less বাদ: জমা ৫ মার্চ (কার্ড) () = − ১০০.০০
balance পুরো টাকা জমা () = ০.০০
sac SAC | করযোগ্য মূল্য | CGST | SGST | মোট কর
sac 996311 | ১২,০০০.০০ | ৬% · ৭২০.০০ | ৬% · ৭২০.০০ | ১,৪৪০.০০
sac 996331 | ১,০০০.০০ | ২.৫% · ২৫.০০ | ২.৫% · ২৫.০০ | ৫০.০০
কথায়: নয় হাজার নয়শো পঁচাত্তর টাকা
নোট: Check-out 11 am.

  No smoking.  
অতিথির সই | Sea Gull Lodge-এর পক্ষে
footer ট্যাক্স ইনভয়েস · Ananya Sen প্রিন্ট করেছেন, ৮ মার্চ ২০২৬, ১০:০৫ AM · পাতা ২/১০ · তৈরি করেছে
no stamp)"_s;

// The bill is cancelled, yet the stamp says OLD COPY, so the old copy flag goes before the status.
// Some lines end in a space, such as the title with no copy label and "sac ", and an editor that
// strips trailing spaces would break the comparison.
const QString chargeOldCopyEnglish = uR"(hotel SEA GULL LODGE
lines 12 Beach Road, Digha, 721428 | Phone: 9830000001, 03220-255555 · desk@seagull.example
gst none
fact Bill No. = SG/25-26/0007 · on saving
fact Date of Billing = 8 Mar 2026
fact Booking No. = 1,204
title BILL | 
guest Mr./Mrs. Ravi Das
fact Address = —
fact Guest Ph. No. = —
heads Tariff | Description | Amount (₹)
row Cancellation charge | Booking 1,204, cancelled 3 Mar 2025 |  | 1,500.00
total Total () = 1,500.00
sac 
In words: Nine thousand nine hundred seventy-five rupees
Note: Check-out 11 am.

  No smoking.  
Customer’s Signature | For Sea Gull Lodge
footer Printed by Ananya Sen, 8 Mar 2026, 10:05 AM · Page 2 of 10 · Generated by
stamp OLD COPY)"_s;

// The same bill without the old copy flag, so the stamp now comes from its cancelled status.
const QString chargeBengali = uR"(hotel Sea Gull Lodge
lines 12 Beach Road, Digha, 721428 | ফোন: 9830000001, 03220-255555 · desk@seagull.example
gst none
fact বিল নং = SG/25-26/0007 · সেভ করলে
fact বিলের তারিখ = ৮ মার্চ ২০২৬
fact বুকিং নং = ১,২০৪
title বিল | 
guest শ্রী/শ্রীমতী Ravi Das
fact ঠিকানা = —
fact অতিথির ফোন = —
heads বিবরণ | বিস্তারিত | টাকা (₹)
row বাতিলের চার্জ | বুকিং ১,২০৪, বাতিল ৩ মার্চ ২০২৫ |  | ১,৫০০.০০
total মোট () = ১,৫০০.০০
sac 
কথায়: নয় হাজার নয়শো পঁচাত্তর টাকা
নোট: Check-out 11 am.

  No smoking.  
অতিথির সই | Sea Gull Lodge-এর পক্ষে
footer Ananya Sen প্রিন্ট করেছেন, ৮ মার্চ ২০২৬, ১০:০৫ AM · পাতা ২/১০ · তৈরি করেছে
stamp বাতিল)"_s;

// The printed lines of each fixture bill's roll: B| double size, b| bold.
const QString gstRoll32 = uR"(B|  SEA GULL LODGE
 |  12 Beach Road, Digha, 721428
 |  Ph 9830000001, 03220-255555
 |     GSTIN 19AAKFS1234C1Z5
 |================================
b|          TAX INVOICE
 |Bill No SG/25-26/0007 07-03-2026
 |Booking 41              2 nights
 |Rooms 101-102
 |In            05-03-2026 2:00 PM
 |Out          07-03-2026 12:35 PM
 |Persons     4 adults, 1 children
b|Guest: Ravi Das
 |Ph 98300 12345
 |Salt Lake, Kolkata
 |GSTIN 19AABCU9603R1ZM
 |Place of supply West Bengal (19)
 |--------------------------------
 |Particulars           Amount Rs.
 |--------------------------------
b|Room Deluxe
 |2 rm x 2 nt @ 2,500 season
 |                       10,000.00
b|Late Check-out
 |Left 12:35 PM, 1 h 35 min after
 |11:00 AM, half a night
 |                        1,250.00
 |--------------------------------
 |Total before discount  10,000.00
 |Less discount            -500.00
 |Taxable value           9,500.00
 |CGST 2.5%                 237.50
 |SGST 2.5%                 237.50
 |================================
b|TOTAL               Rs. 9,975.00
 |Advance 05-03 UPI      -5,000.00
b|BALANCE TO PAY      Rs. 4,975.00
 |Nine thousand nine hundred
 |seventy-five rupees
 |--------------------------------
 |SAC 996311 5% on 9,500.00
 |                      Tax 475.00
 |--------------------------------
 |Check-out 11 am.
 |No smoking.
 |
 |Printed by Ananya Sen,
 |08-03-2026 10:05 AM
b|      Generated by Tollora
 |
 |
 |
 |)"_s;

// With 48 letters a detail shares its line with the amount and is indented by two. The early
// check-in text is 46 letters long, which leaves no room, so it loses the indent and the amount
// goes below it. The hotel name is centred as double width: 14 letters take 28 columns, and (48 −
// 28) / 2 gives 10 spaces, or 2 on a roll of 32. Booking numbers carry no comma here, unlike in
// the document.
const QString otherStateRoll48 = uR"(B|          SEA GULL LODGE
 |          12 Beach Road, Digha, 721428
 |          Ph 9830000001, 03220-255555
 |             GSTIN 19AAKFS1234C1Z5
 |================================================
b|                  TAX INVOICE
 |Bill No SG/25-26/0007                 07-03-2026
 |Booking 41                              3 x 24 h
 |Rooms 101-102
 |In                            05-03-2026 2:00 PM
 |Out                          07-03-2026 12:35 PM
 |Persons                                 1 adults
b|Guest: Ravi Das
 |Ph 98300 12345
 |Salt Lake, Kolkata
 |Place of supply Bihar (10)
 |------------------------------------------------
 |Particulars                           Amount Rs.
 |------------------------------------------------
b|Room Deluxe, without AC
 |  1 rm x 3 x24h @ 4,000.5              10,000.00
 |  1 rm x 1 x24h @ 2,500 season         10,000.00
b|Extra Adult Person
 |  2 persons x 3 nights @ 500            3,000.00
b|Children
 |  1 children x 3 nights @ 200             600.00
b|Children
 |  2 children, no charge                        -
b|Service Charge
 |  5% of room tariff                       612.50
b|Early Check-in
 |Came 7:00 AM, 2 h before 9:00 AM, a full night
 |                                        5,000.00
b|Others
 |  Dinner 2                                800.00
 |------------------------------------------------
 |Round off                                  -0.40
 |================================================
b|TOTAL (GST incl.)                  Rs. 20,400.00
 |Paid 05-03 Cash                       -20,000.00
 |Given back 05-03 Bank                    +500.00
 |Advance from booking 1204 05-03        -1,000.00
 |Moved to booking 1205 05-03              +200.00
 |Paid 05-03 Card                          -100.00
b|PAID IN FULL                            Rs. 0.00
 |Nine thousand nine hundred seventy-five rupees
 |------------------------------------------------
 |SAC 996311 12% on 12,000.00         Tax 1,440.00
 |SAC 996331 5% on 1,000.00              Tax 50.00
 |------------------------------------------------
 |Check-out 11 am.
 |No smoking.
 |
 |Printed by Ananya Sen, 08-03-2026 10:05 AM
b|              Generated by Tollora
 |
 |
 |
 |)"_s;

// The cancelled state is a line of its own under the title, since a roll has no stamp. The blank
// address is left out and the empty mobile prints as "Ph -". "Booking 1204" and "Cancellation
// charge" take 12 + 1 + 19 = 32 letters, so they just fit one line. With no subtotals the dashed
// and the double rule stand next to each other.
const QString chargeRoll32 = uR"(B|  SEA GULL LODGE
 |  12 Beach Road, Digha, 721428
 |  Ph 9830000001, 03220-255555
 |================================
b|              BILL
b|       *** CANCELLED ***
 |Bill No SG/25-26/0007 08-03-2026
 |Booking 1204 Cancellation charge
b|Guest: Ravi Das
 |Ph -
 |--------------------------------
 |Particulars           Amount Rs.
 |--------------------------------
b|Cancellation charge
 |Booking 1204, cancelled
 |03-03-2025
 |                        1,500.00
 |--------------------------------
 |================================
b|TOTAL               Rs. 1,500.00
 |Nine thousand nine hundred
 |seventy-five rupees
 |--------------------------------
 |Check-out 11 am.
 |No smoking.
 |
 |Printed by Ananya Sen,
 |08-03-2026 10:05 AM
b|      Generated by Tollora
 |
 |
 |
 |)"_s;

} // namespace

// QTest runs each private slot as a test. A slot named like a test plus "_data" runs before it and
// fills a table, and the test then runs once for each row. QFETCH finds columns by name and type,
// so both must match addColumn exactly.
class TestBillPapers : public QObject {
    Q_OBJECT
private slots:
    void money2Rounds_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("bengali");
        QTest::newRow("whole") << 1250.0 << u"₹1,250"_s << u"₹১,২৫০"_s;
        QTest::newRow("half") << 1250.5 << u"₹1,250.50"_s << u"₹১,২৫০.৫০"_s;
        // Rounding comes before the choice of shape: 1250.999 becomes 1251.00, a whole amount, and
        // so loses its decimals.
        QTest::newRow("rounds up to whole") << 1250.999 << u"₹1,251"_s << u"₹১,২৫১"_s;
        QTest::newRow("paise") << 0.05 << u"₹0.05"_s << u"₹০.০৫"_s;
        QTest::newRow("negative") << -12.5 << u"₹-12.50"_s << u"₹-১২.৫০"_s;
        // The whole part of −0.5 is zero and has no sign of its own, so the minus has to be kept
        // from the amount itself.
        QTest::newRow("negative below a rupee") << -0.5 << u"₹-0.50"_s << u"₹-০.৫০"_s;
        QTest::newRow("lakhs") << 1234567.25 << u"₹12,34,567.25"_s << u"₹১২,৩৪,৫৬৭.২৫"_s;
    }
    void money2Rounds()
    {
        QFETCH(double, amount);
        QFETCH(QString, english);
        QFETCH(QString, bengali);
        // QFETCH has just declared a local QString named english, which hides the global wording
        // of that name, so the leading colons are needed here and for bengali.
        QCOMPARE(money2(::english, amount), english);
        QCOMPARE(money2(::bengali, amount), bengali);
    }

    void amountsMatchIcu()
    {
        // The values sit where formatters tend to differ: half a paisa at 0.005 and 1.005, which
        // binary doubles can't hold exactly, a carry into a new group at 999.995, which becomes
        // 1,000.00, a negative amount, and a long one that needs several groups of two digits.
        for (double value : { 0.0, 0.005, 1.005, 12.345, 999.995, 123456.5, -1234.5, 9876543210.25 }) {
            QCOMPARE(formatAmount(value, NumberPattern::EnIn), icuAmount("en_IN", value));
            QCOMPARE(formatAmount(value, NumberPattern::Bn), icuAmount("bn", value));
        }
        // Unlike ICU, an amount that rounds to zero carries no sign.
        QCOMPARE(formatAmount(-0.004, NumberPattern::EnIn), u"0.00"_s);
    }

    void bengaliDigits()
    {
        QCOMPARE(bnDigits(u"Room 101"_s), u"Room ১০১"_s);
        // Digits that are already Bengali pass through, so text that has been converted once can
        // be converted again.
        QCOMPARE(bnDigits(u"১2৩"_s), u"১২৩"_s);
    }

    void wordings_data()
    {
        // The wording functions are called while the table is filled, so the test itself just
        // compares two strings and one table can cover four functions.
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a4") << paperName(english, u"a4"_s) << u"A4"_s;
        QTest::newRow("letter bn") << paperName(bengali, u"letter"_s) << u"লেটার"_s;
        QTest::newRow("r80") << paperName(english, u"r80"_s) << u"3-inch roll"_s;
        QTest::newRow("r58 bn") << paperName(bengali, u"r58"_s) << u"২ ইঞ্চি রোল"_s;
        QTest::newRow("custom") << paperName(english, u"custom"_s) << u"Your size"_s;
        // An unknown paper code falls back to the words for a custom size.
        QTest::newRow("other code bn") << paperName(bengali, u"b5"_s) << u"নিজের মাপ"_s;
        QTest::newRow("edit with note") << billEditReason(english, u"wrong"_s, u"Rate"_s) << u"Wrong amount or rows (Rate)"_s;
        QTest::newRow("edit guest bn") << billEditReason(bengali, u"guest"_s, QString()) << u"অতিথির নাম, ঠিকানা বা GSTIN"_s;
        QTest::newRow("edit asked") << billEditReason(english, u"asked"_s, QString()) << u"The guest asked"_s;
        // For a code that is not known, the note stands in place of the reason, and without a note
        // the general words for another reason are used. A known code keeps its own words and adds
        // the note in brackets.
        QTest::newRow("edit other note") << billEditReason(english, u"x"_s, u"Typo"_s) << u"Typo"_s;
        QTest::newRow("edit other") << billEditReason(bengali, u"x"_s, QString()) << u"অন্য কারণ"_s;
        // Unlike the reason for a change, a known reason for cancelling drops the note. Just an
        // unknown code lets the note through.
        QTest::newRow("cancel keeps no note") << billCancelReason(english, u"wrong"_s, u"Rate"_s) << u"Wrong amount or rows"_s;
        QTest::newRow("cancel guest") << billCancelReason(english, u"guest"_s, u"n"_s) << u"Wrong guest name or GSTIN"_s;
        QTest::newRow("cancel twice bn") << billCancelReason(bengali, u"twice"_s, QString()) << u"দুবার তৈরি হয়েছে"_s;
        QTest::newRow("cancel other note") << billCancelReason(english, u"x"_s, u"Test"_s) << u"Test"_s;
        QTest::newRow("cancel other") << billCancelReason(english, u"x"_s, QString()) << u"Other"_s;
        QTest::newRow("month") << billMonth(english, QDate(2026, 3, 5)) << u"March"_s;
        // The expected month comes from ICU's own Bengali data. Noon is used so that a small
        // difference between time zones can't move the date to another day.
        QTest::newRow("month bn") << billMonth(bengali, QDate(2026, 3, 5))
                                  << icuDate("bn", QDateTime(QDate(2026, 3, 5), QTime(12, 0)), "MMMM");
    }
    void wordings()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void documentTexts_data()
    {
        QTest::addColumn<Bill>("bill");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("oldCopy");
        QTest::addColumn<QString>("expected");
        QTest::newRow("gst en") << gstBill() << u"en"_s << false << gstEnglish;
        QTest::newRow("gst bn") << gstBill() << u"bn"_s << false << gstBengali;
        QTest::newRow("other state en") << otherStateBill() << u"en"_s << false << otherStateEnglish;
        QTest::newRow("other state bn") << otherStateBill() << u"bn"_s << false << otherStateBengali;
        QTest::newRow("charge old copy en") << chargeBill() << u"en"_s << true << chargeOldCopyEnglish;
        QTest::newRow("charge bn") << chargeBill() << u"bn"_s << false << chargeBengali;
    }
    void documentTexts()
    {
        QFETCH(Bill, bill);
        QFETCH(QString, language);
        QFETCH(bool, oldCopy);
        QFETCH(QString, expected);
        // The same hotel, user and print time go into each case, so bill, language and the old
        // copy flag are all that differ.
        const BillDoc doc = billDoc(bill, hotel(), language, u"Ananya Sen"_s, { oldCopy, printedAt });
        QCOMPARE(texts(doc).join(u'\n'), expected);
    }

    void timesWithAZoneShowInLocalTime()
    {
        QJsonObject json = billJson();
        // The Z marks the time as UTC, and 08:30 UTC is 2:00 PM at +5:30. The expected texts
        // therefore hold when the test process runs with Indian local time.
        json.insert(u"in"_s, u"2026-03-05T08:30:00Z"_s);
        const Bill bill = Bill::fromJson(json);
        const BillDoc doc = billDoc(bill, hotel(), u"en"_s, QString(), { false, printedAt });
        // Fact 3 is the arrival, after the bill number, billing date and booking number. A fact
        // added before it moves the index.
        QCOMPARE(doc.facts.at(3).value, u"5 Mar 2026, 2:00 PM"_s);
        QVERIFY(billRoll(bill, hotel(), QString(), 32, printedAt).lines.contains(u"In            05-03-2026 2:00 PM"_s));
    }

    void footerPagesAreBengaliInBengali()
    {
        const BillDoc doc = billDoc(gstBill(), hotel(), u"bn"_s, QString(), { false, printedAt });
        QVERIFY(doc.footerFor(12, 3).contains(u"পাতা ১২/৩"_s));
    }

    void otherLanguagesFail()
    {
        // A language other than the two supported ones must throw and not fall back to English.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, billDoc(gstBill(), hotel(), u"fr"_s, QString()));
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("hotelName");
        QTest::addColumn<QString>("guestName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << u"Sea Gull Lodge"_s << u"Ravi Das"_s
                               << u"Tollora - Sea Gull Lodge - Bill SG-25-26-0007 - Ravi Das.pdf"_s;
        // Forbidden marks and control characters are removed without a replacement, while the
        // slashes of the bill number turn into hyphens: SG/25-26/0007 becomes SG-25-26-0007. Both
        // rows thus lead to the same name.
        QTest::newRow("marks and controls go") << u"Sea: Gull* <Lodge>|"_s << u"Ravi\u0001 \"Das\"?"_s
                                               << u"Tollora - Sea Gull Lodge - Bill SG-25-26-0007 - Ravi Das.pdf"_s;
    }
    void fileNames()
    {
        QFETCH(QString, hotelName);
        QFETCH(QString, guestName);
        QFETCH(QString, expected);
        QJsonObject json = billJson();
        json.insert(u"guestName"_s, guestName);
        QCOMPARE(billFileName(Bill::fromJson(json), hotelName, u"pdf"_s), expected);
    }

    void longBengaliNameIsCutOnACharacter()
    {
        QJsonObject json = billJson();
        // The letter takes three bytes in UTF-8, so 120 of them need 360 bytes and must be cut to
        // stay within 255. Counting characters instead of bytes would miss this.
        json.insert(u"guestName"_s, QString(120, QChar(u'অ')));
        const QString name = billFileName(Bill::fromJson(json), u"Sea Gull Lodge"_s, u"png"_s);
        QVERIFY(name.toUtf8().size() <= 255);
        // A whole letter right before the extension shows that the guest name was shortened, that
        // the cut did not split a letter and that the extension survived.
        QVERIFY(name.endsWith(u"অ.png"_s));
        QCOMPARE(QString::fromUtf8(name.toUtf8()), name);
    }

    void messages_data()
    {
        QTest::addColumn<Bill>("bill");
        QTest::addColumn<QString>("language");
        QTest::addColumn<std::optional<QString>>("link");
        QTest::addColumn<QString>("expected");
        QTest::newRow("gst en with link")
            << gstBill() << u"en"_s << std::optional<QString>(u"https://tollora.example/b/k7Q2"_s)
            << u"*Sea Gull Lodge*\nBill SG/25-26/0007 · 7 Mar 2026\nRavi Das · 2 rooms · 2 nights\n"
               "Total ₹9,975 (GST ₹475)\nPaid ₹5,000 · Due ₹4,975\nYour bill: https://tollora.example/b/k7Q2\n"
               "Thank you!\n_Tollora_"_s;
        QJsonObject roundedTax = billJson();
        // Tax is shown in whole rupees with the half going up, so 123.5 reads as 124. The empty
        // optional in this row also shows that the link line is left out when there is no link.
        roundedTax.insert(u"tax"_s, 123.5);
        QTest::newRow("gst bn tax rounded") << Bill::fromJson(roundedTax) << u"bn"_s << std::optional<QString>()
            << u"*Sea Gull Lodge*\nবিল SG/25-26/0007 · ৭ মার্চ ২০২৬\nRavi Das · ২টি রুম · ২ রাত\n"
               "মোট ₹৯,৯৭৫ (GST ₹১২৪)\nজমা ₹৫,০০০ · বাকি ₹৪,৯৭৫\nধন্যবাদ!\n_Tollora_"_s;
        QJsonObject charge = billJson();
        // A cancellation charge names itself where rooms and nights would stand, and with gst
        // false the tax in brackets goes as well. The amounts stay those of the base bill.
        charge.insert(u"kind"_s, u"charge"_s);
        charge.insert(u"gst"_s, false);
        QTest::newRow("charge en") << Bill::fromJson(charge) << u"en"_s << std::optional<QString>()
            << u"*Sea Gull Lodge*\nBill SG/25-26/0007 · 7 Mar 2026\nRavi Das · Cancellation charge\n"
               "Total ₹9,975\nPaid ₹5,000 · Due ₹4,975\nThank you!\n_Tollora_"_s;
    }
    void messages()
    {
        QFETCH(Bill, bill);
        QFETCH(QString, language);
        QFETCH(std::optional<QString>, link);
        QFETCH(QString, expected);
        QCOMPARE(billMessage(bill, u"Sea Gull Lodge"_s, language, link), expected);
    }

    void writtenMessageGetsTheLink()
    {
        // Spaces and line breaks at the end of the written text are cut first, so the link comes
        // on the very next line. The language picks just the words before the link and leaves the
        // message alone.
        QCOMPARE(messageWithLink(u"Hello  \n\n"_s, u"bn"_s, u"https://x.example"_s), u"Hello\nআপনার বিল: https://x.example"_s);
        QCOMPARE(messageWithLink(u"Hi"_s, u"en"_s, u"https://x.example"_s), u"Hi\nYour bill: https://x.example"_s);
    }
    void rolls_data()
    {
        QTest::addColumn<Bill>("bill");
        QTest::addColumn<int>("letters");
        QTest::addColumn<QString>("expected");
        // On 32 letters "2 rm x 2 nt @ 2,500 season" takes 26, and with the 9 of "10,000.00" it
        // would not fit, so the amount gets its own line. The amount in words breaks between words
        // for the same reason.
        QTest::newRow("gst 32") << gstBill() << 32 << gstRoll32;
        QTest::newRow("other state 48") << otherStateBill() << 48 << otherStateRoll48;
        QTest::newRow("charge 32") << chargeBill() << 32 << chargeRoll32;
    }
    void rolls()
    {
        QFETCH(Bill, bill);
        QFETCH(int, letters);
        QFETCH(QString, expected);
        const BillRoll roll = billRoll(bill, hotel(), u"Ananya Sen"_s, letters, printedAt);
        QStringList marked;
        // Big is asked before bold, so a line in both lists is marked as big. The marks make a
        // change of style fail the comparison just like a change of text.
        for (int i = 0; i < roll.lines.size(); ++i)
            marked << (roll.bigLines.contains(i) ? u"B|"_s : roll.boldLines.contains(i) ? u"b|"_s : u" |"_s) + roll.lines[i];
        QCOMPARE(marked.join(u'\n'), expected);
        // The length is given, so exactly these two bytes are compared at the start. The title is
        // then looked for as plain letters within the bytes, which ties the printer data to the
        // lines checked above.
        QVERIFY(roll.bytes.startsWith(QByteArray("\x1b\x40", 2)));
        QVERIFY(roll.bytes.contains(bill.gst ? "TAX INVOICE" : "BILL"));
    }

    void rollValuesEndInTheLastColumn()
    {
        QJsonObject json = billJson();
        // The label with its space takes 8 letters, the number 13 and the date 10, which leaves
        // one space to reach 32. A gap one letter wider would push the date onto another line.
        json.insert(u"number"_s, u"SG/25-0000007"_s);
        const BillRoll roll = billRoll(Bill::fromJson(json), hotel(), QString(), 32, printedAt);
        QVERIFY(roll.lines.contains(u"Bill No SG/25-0000007 07-03-2026"_s));
    }

    void rollMinutes_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("expected");
        // These values stand around the full hour: below 60 there is no hour part, at exactly 60
        // the minute part goes, and 125 splits into 2 × 60 + 5.
        QTest::newRow("59") << 59 << u"59 min"_s;
        QTest::newRow("60") << 60 << u"1 h"_s;
        QTest::newRow("61") << 61 << u"1 h 1 min"_s;
        QTest::newRow("125") << 125 << u"2 h 5 min"_s;
    }
    void rollMinutes()
    {
        QFETCH(int, minutes);
        QFETCH(QString, expected);
        QJsonObject json = billJson();
        // The two times stay 95 minutes apart in each case while minutes changes, so the printed
        // length has to come from the stored minutes and not from the times.
        json.insert(u"rows"_s, QJsonArray { row({ set(u"kind"_s, u"late"_s), set(u"minutes"_s, minutes),
            set(u"at"_s, u"2026-03-07T12:35:00"_s), set(u"planned"_s, u"2026-03-07T11:00:00"_s) }) });
        const BillRoll roll = billRoll(Bill::fromJson(json), hotel(), QString(), 48, printedAt);
        // The lines are joined with spaces because the text may wrap on the roll, and the break
        // can fall inside the wanted words.
        QVERIFY(roll.lines.join(u' ').contains(u"Left 12:35 PM, "_s + expected + u" after 11:00 AM"_s));
    }

    void rollFitsOnlyAsciiFreeTexts_data()
    {
        QTest::addColumn<Bill>("bill");
        QTest::addColumn<BillHotel>("hotel");
        QTest::addColumn<bool>("fits");
        // Builds a bill that differs from the base in one key, so a false result can be traced to
        // that text alone.
        const auto billWith = [](const QString &key, const QJsonValue &value) {
            QJsonObject json = billJson();
            json.insert(key, value);
            return Bill::fromJson(json);
        };
        BillHotel bengaliRules = hotel();
        bengaliRules.houseRules = u"ধূমপান নিষেধ"_s;
        BillHotel bengaliName = hotel();
        bengaliName.name = u"সাগর লজ"_s;
        QTest::newRow("all ascii") << gstBill() << hotel() << true;
        QTest::newRow("bengali guest") << billWith(u"guestName"_s, u"রবি দাস"_s) << hotel() << false;
        QTest::newRow("bengali address") << billWith(u"address"_s, u"সল্টলেক"_s) << hotel() << false;
        // The season name counts although the roll itself prints just the word "season" after the
        // rate.
        QTest::newRow("bengali season") << billWith(u"rows"_s, QJsonArray { row({ set(u"seasonName"_s, u"পুজো"_s) }) })
                                        << hotel() << false;
        // The Bengali words are a separate field that the roll does not print, so they don't keep
        // the bill off it.
        QTest::newRow("bengali words only") << billWith(u"wordsBn"_s, u"এক টাকা"_s) << hotel() << true;
        QTest::newRow("bengali house rules") << gstBill() << bengaliRules << false;
        QTest::newRow("bengali hotel name") << gstBill() << bengaliName << false;
    }
    void rollFitsOnlyAsciiFreeTexts()
    {
        QFETCH(Bill, bill);
        QFETCH(BillHotel, hotel);
        QFETCH(bool, fits);
        QCOMPARE(rollFits(bill, hotel), fits);
    }
};

// Supplies the main function that runs the class. The moc include after it is needed because a
// class with Q_OBJECT is defined in a source file, where its generated code has to be compiled
// after the class.
TOLLORA_TEST_MAIN(TestBillPapers)
#include "tst_bill_papers.moc"
