/*
 * Turns a `Bill` and its hotel into the worded `BillDoc`. `billDoc` makes one `PaperKit` for the
 * language and hands it to the helpers here, which return facts, charge rows, totals and tax rows
 * as finished strings. Amounts are taken from the bill rather than added up from the rows; only
 * the balance and the halved tax rates are worked out here. The footer keeps its page placeholders
 * until `footerFor` fills them for one page.
 */
#include "bill_doc.h"

#include "core/format/number_format.h"
#include "core/whatsapp/mobile_number.h"
#include "paper_kit.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Carries its own trailing space, so amounts are appended directly, matching the "+ " used for the
// opposite sign.
const QString minusSign = u"− "_s;

QString stateText(const PaperKit &kit, const GstState &state)
{
    return state.of(kit.bn() ? u"bn"_s : u"en"_s) + u" ("_s + state.code + u')';
}

QString personsText(const PaperKit &kit, const Bill &bill)
{
    QString text = kit.adults(bill.adults);
    if (bill.children > 0)
        text += u", "_s + kit.children(bill.children);
    return text;
}

// `nights` counts 24-hour units when the stay kind is "h24", so only the wording changes, not the
// number.
QString stayText(const PaperKit &kit, const Bill &bill)
{
    return bill.stayKind == u"h24" ? kit.hours24(bill.nights) : kit.nights(bill.nights);
}

QString moment(const PaperKit &kit, const QDateTime &at)
{
    return kit.day(at) + u", "_s + kit.time(at);
}

QList<BillFact> billFacts(const PaperKit &kit, const Bill &bill, const QDateTime &now)
{
    QString number = bill.number;
    // A bill without an id is not saved yet, so its number is marked as the one it gets on saving.
    // Its billing date falls back to `now` in the same way.
    if (!bill.id)
        number += u" · "_s + kit.tr(u"on saving"_s, u"সেভ করলে"_s);
    QList<BillFact> facts { { kit.tr(u"Bill No."_s, u"বিল নং"_s), number },
        { kit.tr(u"Date of Billing"_s, u"বিলের তারিখ"_s), kit.day(bill.madeAt.value_or(now)) },
        { kit.tr(u"Booking No."_s, u"বুকিং নং"_s), kit.n(double(bill.bookingNumber)) } };
    // A cancellation charge has no stay to describe, so arrival, departure, length and persons are
    // left out.
    if (!bill.isCharge()) {
        facts << BillFact { kit.tr(u"Arrival"_s, u"আসা"_s), moment(kit, bill.checkIn) }
              << BillFact { kit.tr(u"Departure"_s, u"যাওয়া"_s), moment(kit, bill.checkOut) }
              << BillFact { kit.tr(u"Stay"_s, u"থাকা"_s), stayText(kit, bill) }
              << BillFact { kit.tr(u"No. of Persons"_s, u"অতিথি"_s), personsText(kit, bill) };
    }
    if (!bill.roomNumbers.isEmpty())
        facts << BillFact { kit.tr(u"Rooms"_s, u"রুম"_s), kit.nos(bill.roomNumbers) };
    return facts;
}

std::optional<QString> gstLineOf(const PaperKit &kit, const Bill &bill)
{
    // Uses the GSTIN held by the bill, not the one in the hotel's record. Without GST or without
    // that number there is no line at all, rather than an empty one.
    if (!bill.gst || bill.hotelGstin.isEmpty())
        return std::nullopt;
    QString line = u"GSTIN "_s + bill.hotelGstin;
    if (bill.placeOfSupply)
        line += u" · "_s + stateText(kit, *bill.placeOfSupply);
    return line;
}

QStringList hotelLinesOf(const PaperKit &kit, const BillHotel &hotel)
{
    QStringList contact;
    if (!hotel.phones.isEmpty())
        contact << kit.tr(u"Phone"_s, u"ফোন"_s) + u": "_s + hotel.phones.join(u", "_s);
    if (!hotel.email.isEmpty())
        contact << hotel.email;
    QStringList lines { hotel.address, contact.join(u" · "_s) };
    // A null `QString` equals an empty one, so this drops a missing address as well as a contact
    // line that had neither phone nor email.
    lines.removeAll(QString());
    return lines;
}

QList<BillFact> guestFactsOf(const PaperKit &kit, const Bill &bill)
{
    const QString address = bill.address.trimmed();
    return { { kit.tr(u"Address"_s, u"ঠিকানা"_s), address.isEmpty() ? u"—"_s : address },
        { kit.tr(u"Guest Ph. No."_s, u"অতিথির ফোন"_s), showMobile(bill.mobile) } };
}

QList<BillFact> taxFactsOf(const PaperKit &kit, const Bill &bill)
{
    QList<BillFact> facts;
    if (!bill.gst)
        return facts;
    // The guest's state is shown only beside a guest GSTIN, with a dash when the state is not
    // known. The place of supply below does not depend on either.
    if (!bill.guestGstin.isEmpty()) {
        facts << BillFact { u"GSTIN"_s, bill.guestGstin }
              << BillFact { kit.tr(u"Guest’s state"_s, u"অতিথির রাজ্য"_s),
                     bill.guestState ? stateText(kit, *bill.guestState) : u"—"_s };
    }
    if (bill.placeOfSupply)
        facts << BillFact { kit.tr(u"Place of supply"_s, u"সরবরাহের স্থান"_s), stateText(kit, *bill.placeOfSupply) };
    return facts;
}

// Only the first row of a group is labelled; the later ones return an empty label. `noAc` is
// tested before `ac`, so a row with both flags reads "without AC".
QString roomTariffLabel(const PaperKit &kit, const BillRow &row)
{
    if (!row.first)
        return {};
    if (row.noAc)
        return kit.tr(u"Room Tariff (without AC)"_s, u"রুম ভাড়া (এসি ছাড়া)"_s);
    if (row.ac)
        return kit.tr(u"Room Tariff (AC)"_s, u"রুম ভাড়া (এসি)"_s);
    return kit.tr(u"Room Tariff (Non-AC)"_s, u"রুম ভাড়া (নন-এসি)"_s);
}

// The range ends on the last night slept, not on the departure day: 3 nights from 10 May run to 12
// May, as `nights - 1` is added. A count below 2 shows the first day alone.
QString nightsOfRow(const PaperKit &kit, const QDate &first, qint64 nights)
{
    if (nights < 2)
        return kit.shortDay(first);
    return kit.shortDay(first) + u" – "_s + kit.shortDay(first.addDays(nights - 1));
}

// Joins the season and nights with a comma, then adds the room numbers after a dot, on the first
// row of a group only. The empty parts are removed before joining so that no separator is left
// hanging.
QString roomSubText(const PaperKit &kit, const BillRow &row)
{
    QString when = row.firstNight ? nightsOfRow(kit, *row.firstNight, row.nights) : QString();
    if (!row.seasonName.isEmpty())
        when = when.isEmpty() ? row.seasonName : row.seasonName + u", "_s + when;
    QStringList parts { when };
    if (row.first && !row.roomNumbers.isEmpty())
        parts << kit.tr(u"Rooms "_s, u"রুম "_s) + kit.nos(row.roomNumbers);
    parts.removeAll(QString());
    return parts.join(u" · "_s);
}

PaperRow roomRow(const PaperKit &kit, const Bill &bill, const BillRow &row)
{
    QString text = row.typeName;
    if (row.noAc)
        text += kit.tr(u", without AC"_s, u", এসি ছাড়া"_s);
    // `row.rooms` is how many rooms the row covers, while the actual room numbers go in the sub
    // text. 2 rooms for 3 nights at 1500 show the count, the stay and the rate here, and the
    // amount comes ready from `row.amount`.
    text += u" · "_s + kit.rooms(row.rooms) + u" × "_s
        + (bill.stayKind == u"h24" ? kit.hours24(row.nights) : kit.nights(row.nights)) + u" @ ₹"_s + kit.n(row.rate);
    return { roomTariffLabel(kit, row), text, roomSubText(kit, row), kit.m2(row.amount) };
}

QString partOfNight(const PaperKit &kit, const BillRow &row)
{
    return row.part == u"half" ? kit.tr(u"half a night"_s, u"অর্ধেক রাত"_s) : kit.tr(u"a full night"_s, u"পুরো রাত"_s);
}

// The late check-out or early check-in row: `late` picks the words.
PaperRow timeRow(const PaperKit &kit, const BillRow &row, bool late)
{
    const QString at = row.at ? kit.time(*row.at) : QString();
    const QString planned = row.planned ? kit.time(*row.planned) : QString();
    const QString mins = kit.mins(row.minutes);
    QString text;
    // Bengali names the planned time before the minutes and English after them, so each language
    // builds its whole sentence instead of translating the pieces.
    if (kit.bn())
        text = (late ? u"গেছেন "_s : u"এসেছেন "_s) + at + u", "_s + planned + u"-এর "_s + mins
            + (late ? u" পরে · "_s : u" আগে · "_s) + partOfNight(kit, row);
    else
        text = (late ? u"Left "_s : u"Came "_s) + at + u", "_s + mins + (late ? u" after "_s : u" before "_s) + planned
            + u" · "_s + partOfNight(kit, row);
    if (row.count >= 2)
        text += u" · "_s + kit.rooms(row.count);
    return { late ? kit.tr(u"Late Check-out"_s, u"দেরিতে চেক-আউট"_s) : kit.tr(u"Early Check-in"_s, u"আগে চেক-ইন"_s),
        text, {}, kit.m2(row.amount) };
}

// `who` brings its own spaces and multiplication sign: a count of 2, " persons × ", 3 nights and a
// rate of 500 give "2 persons × 3 nights @ ₹500". The amount is not recomputed from these.
PaperRow perNightRow(const PaperKit &kit, const QString &label, const BillRow &row, const QString &who)
{
    const QString text = kit.n(double(row.count)) + who + kit.n(double(row.nights))
        + kit.tr(u" nights @ ₹"_s, u" রাত @ ₹"_s) + kit.n(row.rate);
    return { label, text, {}, kit.m2(row.amount) };
}

// Picks the wording by the row's kind. A kind not listed here gives none, and `paperRows` then
// leaves that row off the paper; a new kind needs its branch here to be printed.
std::optional<PaperRow> paperRow(const PaperKit &kit, const Bill &bill, const BillRow &row)
{
    if (row.kind == u"room")
        return roomRow(kit, bill, row);
    if (row.kind == u"extra")
        return perNightRow(kit, kit.tr(u"Extra Adult Person"_s, u"বাড়তি বড় অতিথি"_s), row,
            kit.tr(u" persons × "_s, u" জন × "_s));
    if (row.kind == u"kids") {
        const QString label = kit.tr(u"Children"_s, u"শিশু"_s);
        // Children who cost nothing still get a row, with their number and a dash for the amount,
        // so the paper shows they were counted.
        if (row.amount > 0)
            return perNightRow(kit, label, row, kit.tr(u" Children × "_s, u" জন শিশু × "_s));
        return PaperRow { label,
            kit.n(double(row.count)) + kit.tr(u" children · no charge"_s, u" জন শিশু · চার্জ নেই"_s), {}, u"—"_s };
    }
    if (row.kind == u"service")
        return PaperRow { kit.tr(u"Service Charge"_s, u"সার্ভিস চার্জ"_s),
            kit.bn() ? u"রুম ভাড়ার "_s + kit.n(row.rate) + u'%' : kit.n(row.rate) + u"% of room tariff"_s, {},
            kit.m2(row.amount) };
    if (row.kind == u"late" || row.kind == u"early")
        return timeRow(kit, row, row.kind == u"late");
    if (row.kind == u"other")
        return PaperRow { kit.tr(u"Others"_s, u"অন্যান্য"_s), row.text, {}, kit.m2(row.amount) };
    if (row.kind == u"charge")
        return PaperRow { kit.tr(u"Cancellation charge"_s, u"বাতিলের চার্জ"_s),
            kit.tr(u"Booking "_s, u"বুকিং "_s) + kit.n(double(bill.bookingNumber))
                + kit.tr(u", cancelled "_s, u", বাতিল "_s) + (bill.cancelledOn ? kit.day(*bill.cancelledOn) : QString()),
            {}, kit.m2(row.amount) };
    return std::nullopt;
}

QList<PaperRow> paperRows(const PaperKit &kit, const Bill &bill)
{
    QList<PaperRow> rows;
    for (const BillRow &row : bill.rows) {
        if (std::optional<PaperRow> paper = paperRow(kit, bill, row))
            rows << *paper;
    }
    return rows;
}

// The kind is tested before the `advance` flag, so a refund or a move keeps its own wording even
// when flagged as an advance. Moves name the other booking and leave out the payment mode.
QString paymentLabel(const PaperKit &kit, const BillPayment &payment)
{
    const QString day = kit.shortDay(payment.takenAt);
    const QString mode = u" ("_s + kit.mode(payment.mode) + u')';
    const QString booking = kit.n(double(payment.otherBooking.value_or(0)));
    if (payment.kind == u"refund")
        return kit.tr(u"Add: Given back "_s, u"যোগ: ফেরত "_s) + day + mode;
    if (payment.kind == u"moved_out")
        return kit.bn() ? u"যোগ: বুকিং "_s + booking + u"-এ সরানো "_s + day
                        : u"Add: Moved to booking "_s + booking + u' ' + day;
    if (payment.kind == u"moved_in")
        return kit.bn() ? u"বাদ: বুকিং "_s + booking + u" থেকে সরানো অগ্রিম "_s + day
                        : u"Less: Advance moved from booking "_s + booking + u' ' + day;
    if (payment.advance)
        return kit.tr(u"Less: Advance received "_s, u"বাদ: অগ্রিম জমা "_s) + day + mode;
    return kit.tr(u"Less: Received "_s, u"বাদ: জমা "_s) + day + mode;
}

// The tax rate is split evenly between CGST and SGST, so a rate of 12 is printed as 6% on each.
// The two amounts are not halved here; they come from the tax line.
QString halfRate(const PaperKit &kit, const BillTax &line)
{
    return kit.n(line.rate / 2) + u'%';
}

// Balance after payments to the paisa, so float noise never reads as a refund.
double balanceOf(const Bill &bill)
{
    // Scaling to paise and rounding to a whole number removes tiny remainders: a total of 0.3
    // against 0.1 + 0.2 paid differs by about -0.00000000000000006, which becomes exactly 0.
    // `balanceLabel` relies on that, since it compares with 0 directly.
    return double(std::llround((bill.total - bill.paid) * 100)) / 100;
}

QString balanceLabel(const PaperKit &kit, double balance)
{
    if (balance > 0)
        return kit.tr(u"Balance to pay"_s, u"দিতে বাকি"_s);
    if (balance < 0)
        return kit.tr(u"Refund due"_s, u"ফেরত পাওনা"_s);
    return kit.tr(u"Paid in full"_s, u"পুরো টাকা জমা"_s);
}

void addTaxTotals(const PaperKit &kit, const Bill &bill, QList<PaperTotal> &totals)
{
    totals << PaperTotal { kit.tr(u"Taxable value"_s, u"করযোগ্য মূল্য"_s), {}, kit.m2(bill.taxable), TotalLook::Sub };
    for (const BillTax &line : bill.taxes) {
        // The SAC is added only when there are two or more tax lines, where it tells apart CGST
        // and SGST entries that may share a rate.
        const QString suffix = halfRate(kit, line) + (bill.taxes.size() >= 2 ? u" · SAC "_s + line.sac : QString());
        totals << PaperTotal { u"CGST "_s + suffix, {}, kit.m2(line.cgst), TotalLook::Less }
               << PaperTotal { u"SGST "_s + suffix, {}, kit.m2(line.sgst), TotalLook::Less };
    }
}

// The order of the lines follows the sum: discount, tax, round off, total, payments, balance. Each
// optional step is skipped when it has nothing to show, and the total is the one line that is
// present on every bill.
QList<PaperTotal> paperTotals(const PaperKit &kit, const Bill &bill)
{
    QList<PaperTotal> totals;
    if (bill.discountAmount > 0) {
        totals << PaperTotal { kit.tr(u"Total before discount"_s, u"ছাড়ের আগে মোট"_s), {}, kit.m2(bill.gross), TotalLook::Sub }
               << PaperTotal { kit.tr(u"Less: Discount"_s, u"বাদ: ছাড়"_s), bill.discount ? bill.discount->reason : QString(),
                      minusSign + kit.m2(bill.discountAmount), TotalLook::Less };
    }
    // Tax already inside the prices is not listed as an addition, because the lines would then
    // seem to sum to more than the total. The total's label says that GST is included instead.
    if (bill.gst && !bill.taxIncluded)
        addTaxTotals(kit, bill, totals);
    if (bill.roundOff != 0)
        totals << PaperTotal { kit.tr(u"Round off"_s, u"রাউন্ড অফ"_s), {},
            (bill.roundOff > 0 ? u"+ "_s : minusSign) + kit.m2(std::abs(bill.roundOff)), TotalLook::Less };
    totals << PaperTotal { bill.gst && bill.taxIncluded ? kit.tr(u"Total (GST included)"_s, u"মোট (জিএসটি সহ)"_s)
                                                        : kit.tr(u"Total"_s, u"মোট"_s),
        {}, kit.m2(bill.total), TotalLook::Total };
    // The sign comes from the amount and not from the kind. Money received, say 500, prints with a
    // minus because it lowers what is owed; -200 prints as "+ " with 200.
    for (const BillPayment &payment : bill.payments)
        totals << PaperTotal { paymentLabel(kit, payment), {},
            payment.amount < 0 ? u"+ "_s + kit.m2(-payment.amount) : minusSign + kit.m2(payment.amount), TotalLook::Less };
    // With no payments the balance would just repeat the total, so it is left out. The figure is
    // printed without a sign, as its label already says whether it is to be paid or refunded.
    if (!bill.payments.isEmpty()) {
        const double balance = balanceOf(bill);
        totals << PaperTotal { balanceLabel(kit, balance), {}, kit.m2(std::abs(balance)), TotalLook::Balance };
    }
    return totals;
}

// The five cells follow the order of `sacHeads` in `billDoc`; change both together.
QList<QStringList> sacRowsOf(const PaperKit &kit, const Bill &bill)
{
    QList<QStringList> rows;
    for (const BillTax &line : bill.taxes)
        rows << QStringList { line.sac, kit.m2(line.taxable), halfRate(kit, line) + u" · "_s + kit.m2(line.cgst),
            halfRate(kit, line) + u" · "_s + kit.m2(line.sgst), kit.m2(line.tax) };
    return rows;
}

QString footerOf(const PaperKit &kit, const Bill &bill, const QString &printedBy, const QDateTime &now)
{
    QStringList parts;
    if (bill.gst)
        parts << kit.tr(u"Tax invoice"_s, u"ট্যাক্স ইনভয়েস"_s);
    // The page placeholders stay in the text because the number of pages is not known here. Both
    // languages must keep the exact spelling "{page}" and "{pages}" that `footerFor` searches for.
    parts << (kit.bn() ? printedBy + u" প্রিন্ট করেছেন, "_s : u"Printed by "_s + printedBy + u", "_s) + moment(kit, now)
          << kit.tr(u"Page {page} of {pages}"_s, u"পাতা {page}/{pages}"_s) << kit.tr(u"Generated by"_s, u"তৈরি করেছে"_s);
    return parts.join(u" · "_s);
}

} // namespace

bool bn(const QString &language)
{
    return language == u"bn";
}

QString BillDoc::digits(int n) const
{
    const QString text = QString::number(n);
    return bn() ? bnDigits(text) : text;
}

QString BillDoc::footerFor(int page, int pages) const
{
    // Works on a copy, since `replace` changes the string in place and the stored footer is needed
    // again for the next page.
    return QString(footer).replace(u"{page}"_s, digits(page)).replace(u"{pages}"_s, digits(pages));
}

BillDoc billDoc(const Bill &bill, const BillHotel &hotel, const QString &language, const QString &printedBy,
                const BillDocOptions &options)
{
    const PaperKit kit(language);
    // Taken once, so the fallback billing date and the printing time in the footer come from the
    // same moment.
    const QDateTime now = options.printedAt.value_or(QDateTime::currentDateTime());
    BillDoc doc;
    doc.language = language;
    // Tells whether the stamp is to be shown. `stamp` below gets a text even for a bill that is
    // neither cancelled nor an old copy, so check this flag before using it. For a cancelled bill
    // printed as an old copy, "OLD COPY" wins.
    doc.stamped = bill.cancelled() || options.oldCopy;
    doc.hotelName = kit.bn() ? hotel.name : hotel.name.toUpper();
    doc.hotelLines = hotelLinesOf(kit, hotel);
    doc.gstLine = gstLineOf(kit, bill);
    doc.logo = hotel.logo;
    doc.facts = billFacts(kit, bill, now);
    doc.title = bill.gst ? kit.tr(u"TAX INVOICE"_s, u"ট্যাক্স ইনভয়েস"_s) : kit.tr(u"BILL"_s, u"বিল"_s);
    doc.copyLabel = bill.gst ? kit.tr(u"Original for guest"_s, u"অতিথির কপি"_s) : QString();
    doc.guestTitle = kit.tr(u"Mr./Mrs."_s, u"শ্রী/শ্রীমতী"_s);
    doc.guestName = bill.guestName;
    doc.guestFacts = guestFactsOf(kit, bill);
    doc.taxFacts = taxFactsOf(kit, bill);
    doc.heads = { kit.tr(u"Tariff"_s, u"বিবরণ"_s), kit.tr(u"Description"_s, u"বিস্তারিত"_s),
        kit.tr(u"Amount (₹)"_s, u"টাকা (₹)"_s) };
    doc.rows = paperRows(kit, bill);
    doc.totals = paperTotals(kit, bill);
    // Without GST both the heads and the rows of the tax table stay empty.
    if (bill.gst) {
        doc.sacHeads = { u"SAC"_s, kit.tr(u"Taxable value"_s, u"করযোগ্য মূল্য"_s), u"CGST"_s, u"SGST"_s,
            kit.tr(u"Total tax"_s, u"মোট কর"_s) };
        doc.sacRows = sacRowsOf(kit, bill);
    }
    doc.wordsLabel = kit.tr(u"In words"_s, u"কথায়"_s);
    doc.words = bill.words(language);
    doc.noteLabel = kit.tr(u"Note"_s, u"নোট"_s);
    doc.note = hotel.houseRules;
    doc.signLabel = kit.tr(u"Customer’s Signature"_s, u"অতিথির সই"_s);
    doc.forHotel = kit.bn() ? hotel.name + u"-এর পক্ষে"_s : u"For "_s + hotel.name;
    doc.footer = footerOf(kit, bill, printedBy, now);
    doc.oldCopy = options.oldCopy;
    doc.stamp = options.oldCopy ? kit.tr(u"OLD COPY"_s, u"পুরনো কপি"_s) : kit.tr(u"CANCELLED"_s, u"বাতিল"_s);
    return doc;
}
