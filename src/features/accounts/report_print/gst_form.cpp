// The month's GST for the chartered accountant: a summary of the B2B bills, the B2C line, the SAC
// lines and the GSTR-3B line, and one detail document per return table for the workbook's sheets.

#include "account_reports.h"
#include "report_cells.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/number_format.h"
#include "features/accounts/accounts_words.h"

#include <QStringBuilder>

using namespace Qt::StringLiterals;

namespace {

using AccCells::amount0;

// Texts the return tables fix in English.
RCol fixedCol(const QString &title, int weight, bool numeric, double xlsxWidth)
{
    // Takes no context, so the title is the same in both languages.
    return { .title = title, .weight = weight, .numeric = numeric, .xlsxWidth = xlsxWidth };
}

double taxOf(double cgst, double sgst) { return double(paiseOf(cgst) + paiseOf(sgst)) / 100; }

// The text carries the percent sign while the cell's number stays the plain rate: 5 reads as 5%
// and is kept as 5, not 0.05.
RCell rateCell(const Ctx &ctx, double rate) { return { L10nX::n(ctx, rate) % u'%', rate, std::nullopt }; }

// Holds the titles, the place of supply and the date helper that the summary and its detail
// documents share, so they name things alike. It keeps references to the context and the month, so
// it must not outlive either; gstDoc makes it as a local and uses it only before returning.
struct GstWords {
    explicit GstWords(const Ctx &ctx, const GstMonth &month)
        : ctx(ctx)
        , month(month)
        , place(month.state % u'-' % month.stateName)
        , b2b(tr2(ctx, u"To companies with a GSTIN (B2B)"_s, u"GSTIN-ওয়ালা কোম্পানিকে (B2B)"_s) % u" · GSTR-1 4A")
        , b2c(tr2(ctx, u"To guests (B2C)"_s, u"অতিথিদের (B2C)"_s) % u" · GSTR-1 7")
        , sac(tr2(ctx, u"SAC summary"_s, u"SAC সারাংশ"_s) % u" · GSTR-1 12")
        , billNumbers(tr2(ctx, u"Bill numbers used"_s, u"ব্যবহৃত বিল নম্বর"_s))
        , gstr3b(tr2(ctx, u"GSTR-3B, table 3.1(a)"_s, u"GSTR-3B, টেবিল ৩.১(ক)"_s))
        , total(tr2(ctx, u"Total"_s, u"মোট"_s))
        , monthName(AccWordsX::monthName(ctx, month.month))
        , days(ctx)
    { }

    RCol col(const QString &en, const QString &bn, int weight, bool numeric, double xlsxWidth) const
    {
        return AccCells::col(ctx, en, bn, weight, numeric, xlsxWidth);
    }
    // Every document made here has the same key and month and differs only in its title.
    ReportDoc doc(const QString &title) const { return AccCells::doc(ctx, u"gst"_s, title, monthName); }

    const Ctx &ctx;
    const GstMonth &month;
    // State code and name joined by a hyphen; one value serves all rows, as bills have no place of
    // their own here.
    const QString place;
    const QString b2b;
    const QString b2c;
    const QString sac;
    const QString billNumbers;
    const QString gstr3b;
    const QString total;
    const QString monthName;
    // The builders take these words by const reference but still call the date helper, which
    // mutable lets them use as a non-const object.
    mutable AccCells::DateWords days;
};

// Each SAC line of the month with the list it came from.
template <typename Each> void eachSacLine(const GstMonth &month, Each each)
{
    // All B2B lines come before the B2C ones, and the callback gets the list's name because a line
    // doesn't say where it came from. The summary and the SAC table both go through here and so
    // keep the same order.
    for (const SacLine &line : month.sacB2b)
        each(u"B2B"_s, line);
    for (const SacLine &line : month.sacB2c)
        each(u"B2C"_s, line);
}

// One row per B2B bill, with CGST and SGST in their own columns. The nine cells must follow the
// nine columns in order.
ReportDoc b2bDoc(const GstWords &w)
{
    ReportDoc doc = w.doc(w.b2b);
    doc.cols = { w.col(u"Bill No."_s, u"বিল নং"_s, 12, false, 18), w.col(u"Date"_s, u"তারিখ"_s, 8, false, 12),
        w.col(u"Party"_s, u"পার্টি"_s, 16, false, 28), fixedCol(u"GSTIN"_s, 14, false, 18),
        w.col(u"Place of supply"_s, u"সরবরাহের স্থান"_s, 10, false, 16),
        w.col(u"Taxable value"_s, u"করযোগ্য মূল্য"_s, 10, true, 14), fixedCol(u"CGST"_s, 9, true, 12),
        fixedCol(u"SGST"_s, 9, true, 12), w.col(u"Bill value"_s, u"বিলের মূল্য"_s, 10, true, 14) };
    doc.tree = 2;
    doc.rollCols = { 5, 8 };
    doc.rollColsNarrow = QList<int> { 8 };
    doc.rows.reserve(w.month.b2b.size() + 1);
    for (const GstBillRow &bill : w.month.b2b) {
        doc.rows.append({ .cells = { RCell::t(bill.number), w.days.cell(bill.day), RCell::t(bill.guestName),
                              RCell::t(bill.guestGstin), RCell::t(w.place), amount0(w.ctx, bill.taxable),
                              amount0(w.ctx, bill.cgst), amount0(w.ctx, bill.sgst), amount0(w.ctx, bill.total) },
            .rollLabel = bill.number % u' ' % bill.guestName });
    }
    // The total row uses the month's own B2B totals instead of adding the bills; four blank cells
    // keep the figures under their columns.
    const GstTotals &t = w.month.totalsB2b;
    doc.rows.append({ .cells = { RCell::t(w.total), RCell::t({}), RCell::t({}), RCell::t({}), RCell::t({}),
                          amount0(w.ctx, t.taxable), amount0(w.ctx, t.cgst), amount0(w.ctx, t.sgst),
                          amount0(w.ctx, t.value) },
        .kind = RKind::total });
    return doc;
}

// One row per tax rate, not per bill. The rows are SAC lines by type, but only their rate and
// amounts are printed, and there is no total row.
ReportDoc b2cDoc(const GstWords &w)
{
    ReportDoc doc = w.doc(w.b2c);
    doc.cols = { w.col(u"Place of supply"_s, u"সরবরাহের স্থান"_s, 14, false, 18), w.col(u"Rate"_s, u"হার"_s, 6, true, 8),
        w.col(u"Taxable value"_s, u"করযোগ্য মূল্য"_s, 10, true, 14), fixedCol(u"CGST"_s, 9, true, 14),
        fixedCol(u"SGST"_s, 9, true, 14) };
    doc.rollCols = { 2, 3 };
    for (const SacLine &rate : w.month.b2cRates) {
        doc.rows.append({ .cells = { RCell::t(w.place), rateCell(w.ctx, rate.rate), amount0(w.ctx, rate.taxable),
                              amount0(w.ctx, rate.cgst), amount0(w.ctx, rate.sgst) } });
    }
    return doc;
}

ReportDoc sacDoc(const GstWords &w)
{
    ReportDoc doc = w.doc(w.sac);
    doc.cols = { fixedCol(u"SAC"_s, 8, false, 10), w.col(u"What"_s, u"কী"_s, 10, false, 14),
        w.col(u"Rate"_s, u"হার"_s, 6, true, 8), w.col(u"Taxable value"_s, u"করযোগ্য মূল্য"_s, 10, true, 14),
        fixedCol(u"CGST"_s, 9, true, 14), fixedCol(u"SGST"_s, 9, true, 14) };
    doc.rollCols = { 3, 4 };
    const QString food = tr2(w.ctx, u"Food"_s, u"খাবার"_s);
    const QString rooms = tr2(w.ctx, u"Room stays"_s, u"রুমে থাকা"_s);
    // Code 996331 is labelled as food and every other code as a room stay, so a new kind of supply
    // needs its own case here.
    eachSacLine(w.month, [&](const QString &list, const SacLine &line) {
        doc.rows.append({ .cells = { RCell::t(line.sac),
                              RCell::t(list % u" · " % (line.sac == u"996331"_s ? food : rooms)),
                              rateCell(w.ctx, line.rate), amount0(w.ctx, line.taxable), amount0(w.ctx, line.cgst),
                              amount0(w.ctx, line.sgst) } });
    });
    return doc;
}

// Lists the cancelled bills with the reason and without amounts. The month's own list is used, and
// its size gives the cancelled count in the notes.
ReportDoc cancelledDoc(const GstWords &w)
{
    ReportDoc doc = w.doc(w.billNumbers % u" · GSTR-1 13");
    doc.cols = { w.col(u"Bill No."_s, u"বিল নং"_s, 14, false, 18), w.col(u"Date"_s, u"তারিখ"_s, 8, false, 12),
        w.col(u"Party"_s, u"পার্টি"_s, 16, false, 28), w.col(u"Why"_s, u"কেন"_s, 16, false, 30) };
    for (const GstBillRow &bill : w.month.cancelled) {
        doc.rows.append({ .cells = { RCell::t(bill.number), w.days.cell(bill.day), RCell::t(bill.guestName),
                              RCell::t(bill.cancelReason) } });
    }
    return doc;
}

ReportDoc gstr3bDoc(const GstWords &w)
{
    ReportDoc doc = w.doc(w.gstr3b);
    doc.cols = { w.col(u"Particulars"_s, u"বিবরণ"_s, 20, false, 30), w.col(u"Amount"_s, u"টাকার অঙ্ক"_s, 10, true, 16) };
    doc.rollCols = { 1 };
    // These are the totals of the whole month, not those of the B2B or B2C part, and the same
    // figures close the summary.
    const GstTotals &t = w.month.totals;
    // The hotel supplies every stay in its own state.
    const std::pair<QString, double> lines[] { { tr2(w.ctx, u"Taxable value"_s, u"করযোগ্য মূল্য"_s), t.taxable },
        { u"IGST"_s, 0 }, { u"CGST"_s, t.cgst }, { u"SGST"_s, t.sgst } };
    // IGST is printed as a row of 0 instead of being left out, so the four lines are there every
    // month.
    for (const auto &[name, amount] : lines)
        doc.rows.append({ .cells = { RCell::t(name), amount0(w.ctx, amount) } });
    return doc;
}

QString billNumbersNote(const GstWords &w)
{
    const Ctx &ctx = w.ctx;
    const GstMonth &m = w.month;
    // Without a first number no bill was used, and a dash replaces the range and the counts.
    if (!m.first)
        return w.billNumbers % u": —";
    // With a first number but no last one, the range starts and ends at the same bill. The
    // dereference is valid because of the return above.
    const QString last = m.last.value_or(*m.first);
    const QString issued = L10nX::n(ctx, double(m.issued));
    const QString cancelled = L10nX::n(ctx, double(m.cancelled.size()));
    return w.billNumbers % u": "
        % tr2(ctx, *m.first % u" to " % last % u": " % issued % u" bills, " % cancelled % u" cancelled",
            *m.first % u" থেকে " % last % u": " % issued % u"টি বিল, " % cancelled % u"টি বাতিল");
}

// The GSTIN line is left out when empty; bill numbers, due days and the tax credit sentence are
// added every month.
QStringList summaryNotes(const GstWords &w)
{
    const Ctx &ctx = w.ctx;
    QStringList notes;
    if (!w.month.gstin.isEmpty())
        notes << u"GSTIN "_s % w.month.gstin;
    notes << billNumbersNote(w);
    const QString gstr1 = BookingWordsX::day(ctx, w.month.gstr1Due);
    const QString gstr3b = BookingWordsX::day(ctx, w.month.gstr3bDue);
    notes << tr2(ctx, u"GSTR-1 by "_s % gstr1 % u" · GSTR-3B by " % gstr3b,
        u"GSTR-1 "_s % gstr1 % u"-এর মধ্যে · GSTR-3B " % gstr3b % u"-এর মধ্যে");
    // The limit and the rate are fixed text in both languages and are not read from the month, so
    // a change in either has to be made in both sentences.
    notes << tr2(ctx,
        u"Rooms at ₹7,500 or less pay 5% without input tax credit, so expenses are saved with their GST inside and no "
        u"input GST is claimed."_s,
        u"₹৭,৫০০ বা কম ভাড়ার রুমে ৫% জিএসটি, ইনপুট ট্যাক্স ক্রেডিট ছাড়া; তাই খরচ জিএসটি সহ লেখা হয়, ইনপুট জিএসটি নেওয়া হয় না।"_s);
    return notes;
}

// Four cells in the order of the summary's columns, used for the B2B, B2C and whole-month figures
// so that all three combine the tax in the same way.
QList<RCell> totalsCells(const Ctx &ctx, const QString &name, const GstTotals &t)
{
    return { RCell::t(name), amount0(ctx, t.taxable), amount0(ctx, taxOf(t.cgst, t.sgst)), amount0(ctx, t.value) };
}

// Builds the summary first: the B2B bills and their total, the B2C figures in a single line, the
// SAC lines and the GSTR-3B line. The detail documents are then attached as parts, made from the
// same words and the same month, so both levels show the same data.
ReportDoc gstDoc(const Ctx &ctx, const GstMonth &month)
{
    const GstWords w(ctx, month);
    ReportDoc doc = w.doc(tr2(ctx, u"GST for the CA"_s, u"সিএ-র জন্য জিএসটি"_s));
    doc.subject = w.monthName;
    doc.cols = { w.col(u"Particulars"_s, u"বিবরণ"_s, 30, false, 40),
        w.col(u"Taxable value"_s, u"করযোগ্য মূল্য"_s, 12, true, 14), w.col(u"Total tax"_s, u"মোট কর"_s, 11, true, 14),
        w.col(u"Bill value"_s, u"বিলের মূল্য"_s, 12, true, 14) };
    doc.rollCols = { 1, 2 };
    doc.rollColsNarrow = QList<int> { 2 };
    // Three blank cells fill the amount columns of a heading row, so it has four cells like the
    // other rows.
    const QList<RCell> heading { RCell::t({}), RCell::t({}), RCell::t({}) };
    // The 5 covers the rows outside the loops: two headings, the B2B total, the B2C line and the
    // GSTR-3B line.
    doc.rows.reserve(month.b2b.size() + month.sacB2b.size() + month.sacB2c.size() + 5);
    doc.rows.append({ .cells = QList<RCell> { RCell::t(w.b2b) } + heading, .kind = RKind::group });
    for (const GstBillRow &bill : month.b2b) {
        doc.rows.append({ .cells = { RCell::t(bill.number % u" · " % bill.guestName), amount0(ctx, bill.taxable),
                              amount0(ctx, taxOf(bill.cgst, bill.sgst)), amount0(ctx, bill.total) },
            .depth = 1,
            .note = bill.guestGstin % u" · " % w.days.text(bill.day) });
    }
    doc.rows.append({ .cells = totalsCells(ctx, w.total, month.totalsB2b), .kind = RKind::sub });
    doc.rows.append({ .cells = totalsCells(ctx, w.b2c, month.totalsB2c), .kind = RKind::group, .note = w.place });
    doc.rows.append({ .cells = QList<RCell> { RCell::t(w.sac) } + heading, .kind = RKind::group });
    // A SAC line's bill value is left blank here; only its taxable value and its tax are shown.
    eachSacLine(month, [&](const QString &list, const SacLine &line) {
        doc.rows.append({ .cells = { RCell::t(list % u" · SAC " % line.sac % u" · " % L10nX::n(ctx, line.rate) % u'%'),
                              amount0(ctx, line.taxable), amount0(ctx, taxOf(line.cgst, line.sgst)), RCell::t({}) },
            .depth = 1 });
    });
    doc.rows.append({ .cells = totalsCells(ctx, w.gstr3b, month.totals), .kind = RKind::total });
    doc.notes = summaryNotes(w);
    // The parts are kept in this order: B2B, B2C, SAC, cancelled bills, GSTR-3B.
    doc.parts = { b2bDoc(w), b2cDoc(w), sacDoc(w), cancelledDoc(w), gstr3bDoc(w) };
    return doc;
}

} // namespace

ReportSource AccReportSource::gst(const GstMonth &month)
{
    // Only the month is captured; the GST documents take their names from it and need no ledgers.
    return ReportSource::of([month](const Ctx &ctx) { return gstDoc(ctx, month); }, false, nullptr);
}
