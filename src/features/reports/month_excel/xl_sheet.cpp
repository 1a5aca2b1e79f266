/*
 * Gives the workbook's sheets in order, each one's key, worded title and hint, and the number of
 * records it will hold. Titles and hints are picked by a switch and worded by tr2 for the context,
 * while keys and record blocks are looked up by the enum's position. Those lookup tables therefore
 * have to keep the order in which XlSheet declares its values.
 */
#include "xl_sheet.h"

#include "core/format/l10n_x.h"
#include "features/reports/reports_api/rep_month_excel.h"

#include <array>

using namespace Qt::StringLiterals;

// Built on the first call and kept until the program ends, so a caller may hold on to the
// reference.
const QList<XlSheet> &xlSheets()
{
    static const QList<XlSheet> sheets { XlSheet::bookings, XlSheet::nights, XlSheet::bills, XlSheet::money,
        XlSheet::expenses, XlSheet::guests, XlSheet::dues };
    return sheets;
}

QString xlSheetName(XlSheet sheet)
{
    static const QStringList names { u"bookings"_s, u"nights"_s, u"bills"_s, u"money"_s, u"expenses"_s, u"guests"_s,
        u"dues"_s };
    // The enum's value is the index: XlSheet::bills is 2 and gives "bills".
    return names.at(qsizetype(sheet));
}

QString sheetTitle(const Ctx &ctx, XlSheet sheet)
{
    switch (sheet) {
    case XlSheet::bookings:
        return tr2(ctx, u"Bookings"_s, u"বুকিং"_s);
    case XlSheet::nights:
        return tr2(ctx, u"Rooms each night"_s, u"প্রতি রাতের রুম"_s);
    case XlSheet::bills:
        return tr2(ctx, u"Bills"_s, u"বিল"_s);
    case XlSheet::money:
        return tr2(ctx, u"Money"_s, u"টাকা"_s);
    case XlSheet::expenses:
        return tr2(ctx, u"Expenses"_s, u"খরচ"_s);
    case XlSheet::guests:
        return tr2(ctx, u"Guests"_s, u"অতিথি"_s);
    case XlSheet::dues:
        return tr2(ctx, u"Dues"_s, u"বাকি"_s);
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

QString sheetHint(const Ctx &ctx, XlSheet sheet, bool booksStarted)
{
    switch (sheet) {
    case XlSheet::bookings:
        return tr2(ctx, u"Each booking: guest, dates, rooms, agreed total, advance, state"_s,
            u"প্রতিটা বুকিং: অতিথি, তারিখ, রুম, ঠিক হওয়া মোট, অগ্রিম, অবস্থা"_s);
    case XlSheet::nights:
        return tr2(ctx, u"Each room each night, with its guest and rate"_s, u"প্রতি রাতে প্রতিটা রুম, অতিথি আর ভাড়া"_s);
    case XlSheet::bills:
        return tr2(ctx, u"Each bill: GST or not, rooms, food, CGST, SGST, total, paid"_s,
            u"প্রতিটা বিল: GST কিনা, রুম, খাবার, CGST, SGST, মোট, দেওয়া"_s);
    case XlSheet::money:
        return tr2(ctx, u"Each payment: who took it, how, for which booking"_s, u"প্রতিটা টাকা: কে নিলেন, কীভাবে, কোন বুকিংয়ে"_s);
    case XlSheet::expenses:
        // The one hint that depends on booksStarted; the other sheets ignore it.
        return booksStarted
            ? tr2(ctx, u"Each expense from Accounts, with its photo or not"_s, u"হিসাবের প্রতিটা খরচ, ছবি আছে কিনা"_s)
            : tr2(ctx, u"The books haven’t started yet"_s, u"হিসাবের খাতা এখনো শুরু হয়নি"_s);
    case XlSheet::guests:
        return tr2(ctx, u"The guest register"_s, u"অতিথির খাতা"_s);
    case XlSheet::dues:
        return tr2(ctx, u"Who owes, by age"_s, u"কে বাকি, কতদিনের"_s);
    }
    return {};
}

qsizetype sheetRows(const RepMonthExcel &data, XlSheet sheet)
{
    // The answer's block of each sheet before the dues, in the sheets' order.
    static constexpr std::array blocks { "bookings"_L1, "nights"_L1, "bills"_L1, "money"_L1, "expenses"_L1, "guests"_L1 };
    // Dues must leave before the lookup: their index is 6, while blocks ends at 5 and at() would
    // throw.
    if (sheet == XlSheet::dues)
        return data.dues.rows.size();
    return data.rows(blocks.at(std::size_t(sheet))).size();
}
