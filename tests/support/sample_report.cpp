/*
 * Generates a day book of predictable entries: an opening row, one group per day, and a total.
 * sampleReport() hands its running debits and credits to groupOf() by reference, and each group
 * adds its day sums to them, so the total row has to be built after the loop. Amounts, notes and
 * struck entries follow from the entry number, so the same arguments give the same report.
 */
#include "sample_report.h"

#include "core/format/number_format.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int groupSize = 8;

class Words {
public:
    explicit Words(bool bengali) : bn(bengali) { }

    QString operator()(const QString &en, const QString &bengali) const { return bn ? bengali : en; }
    QString money(double amount) const
    {
        // Formatted first and only then given Bengali digits, so the grouping of the figure is the
        // same in both languages.
        const QString figure = formatAmount(amount, NumberPattern::EnIn);
        return u"₹"_s + (bn ? bnDigits(figure) : figure);
    }
    QString digits(const QString &text) const { return bn ? bnDigits(text) : text; }

    const bool bn;
};

RCell money(const Words &words, double amount) { return { words.money(amount), amount, std::nullopt }; }

// Returns a heading, the entries and a day total, entries + 2 rows in all, dated `group` days
// after 1 April.
QList<RRow> groupOf(const Words &words, int group, int entries, double &debits, double &credits)
{
    const QDate day = QDate(2026, 4, 1).addDays(group);
    const QString dayText = words.digits(day.toString(u"d MMM yyyy"_s));
    QList<RRow> rows { { .cells = { RCell::t({}), RCell::t(words(u"Day "_s, u"দিন "_s) + dayText) }, .kind = RKind::group } };
    double dayDebit = 0;
    double dayCredit = 0;
    for (int i = 0; i < entries; ++i) {
        // Numbering runs on across groups: i = 3 in group 2 gives 2 * 8 + 3 = 19. No number is
        // skipped, because only the last group may be short.
        const int n = group * groupSize + i;
        const bool receipt = n % 3 != 1;
        // Entry 5 gives 1500 + 250 * 5 + 12500.5 = 15250.5; entry 3 gives 2250.
        const double amount = 1500 + 250 * (n % 7) + (n % 5 == 0 ? 12500.5 : 0);
        RRow row { .cells = { { dayText, std::nullopt, day },
                       RCell::t(receipt ? words(u"Room rent, booking "_s, u"ঘর ভাড়া, বুকিং "_s) + words.digits(QString::number(4100 + n))
                                        : words(u"Laundry, \"Sparkle\", town"_s, u"কাপড় কাচা, \"ঝকঝক\", শহর"_s)),
                       RCell::t(words.digits(u"V-"_s + QString::number(700 + n))),
                       receipt ? money(words, amount) : RCell::t({}), receipt ? RCell::t({}) : money(words, amount) },
            .depth = 1 };
        if (n % 4 == 2)
            row.note = words(u"Paid by UPI, guest asked for a printed receipt at the desk"_s,
                u"ইউপিআই-তে দেওয়া, অতিথি ডেস্কে ছাপা রসিদ চেয়েছেন"_s);
        // Entries 5, 16, 27 and so on keep their amount on show but stay out of the day sums. This
        // comes after the note above, so entry 38, which meets both conditions, reads as
        // cancelled.
        if (n % 11 == 5) {
            row.struck = true;
            row.note = words(u"Cancelled"_s, u"বাতিল"_s);
        } else {
            (receipt ? dayDebit : dayCredit) += amount;
        }
        // Reads cells[1], so the particulars have to stay the second cell.
        row.rollLabel = words.digits(day.toString(u"dd/MM"_s)) + u' ' + row.cells[1].text;
        rows.append(row);
    }
    rows.append({ .cells = { RCell::t({}), RCell::t(words(u"Day total"_s, u"দিনের মোট"_s)), RCell::t({}),
                      money(words, dayDebit), money(words, dayCredit) },
        .kind = RKind::sub });
    debits += dayDebit;
    credits += dayCredit;
    return rows;
}

} // namespace

ReportDoc sampleReport(bool bengali, int rows)
{
    const Words words(bengali);
    // Each row below carries five cells in the order of cols; rollCols counts from 0, so 3 and 4
    // are debit and credit.
    ReportDoc doc {
        .key = u"day"_s,
        .title = words(u"Day book"_s, u"দৈনিক খাতা"_s),
        .subtitle = words(u"1 Apr 2026 to 30 Apr 2026"_s, u"১ এপ্রিল ২০২৬ থেকে ৩০ এপ্রিল ২০২৬"_s),
        .cols = { { words(u"Date"_s, u"তারিখ"_s), 2, false, 12 }, { words(u"Particulars"_s, u"বিবরণ"_s), 5, false, 36 },
            { words(u"Voucher"_s, u"ভাউচার"_s), 2, false, 10 }, { words(u"Debit"_s, u"ডেবিট"_s), 2, true, 14 },
            { words(u"Credit"_s, u"ক্রেডিট"_s), 2, true, 14 } },
        .notes = { words(u"Amounts in rupees. Struck entries were cancelled and are not counted."_s,
                       u"টাকার অঙ্কে। কাটা এন্ট্রি বাতিল, যোগ হয়নি।"_s),
            words(u"Checked by the accountant on 2 May 2026."_s, u"হিসাবরক্ষক ২ মে ২০২৬ তারিখে দেখেছেন।"_s) },
        .bn = bengali,
        .tree = 1,
        .rollCols = { 3, 4 },
        .rollColsNarrow = QList<int> { 3 },
    };
    doc.rows.append({ .cells = { RCell::t({}), RCell::t(words(u"Opening cash"_s, u"শুরুর নগদ"_s)), RCell::t({}),
                          money(words, 25000), RCell::t({}) },
        .kind = RKind::opening });
    // Starts at the opening cash, so the total includes it; keep it equal to the opening row's
    // amount.
    double debits = 25000;
    double credits = 0;
    // Twenty rows make groups of 8, 8 and 4; zero rows make none, and the total is then the
    // opening cash alone.
    for (int group = 0; group * groupSize < rows; ++group)
        doc.rows.append(groupOf(words, group, std::min(groupSize, rows - group * groupSize), debits, credits));
    doc.rows.append({ .cells = { RCell::t({}), RCell::t(words(u"Total"_s, u"মোট"_s)), RCell::t({}), money(words, debits),
                          money(words, credits) },
        .kind = RKind::total });
    return doc;
}

BillHotel sampleReportHotel(bool bengali)
{
    const Words words(bengali);
    return { .name = words(u"Hotel Sagarika"_s, u"হোটেল সাগরিকা"_s),
        .address = words(u"12 Beach Road, Digha, West Bengal 721428"_s, u"১২ বিচ রোড, দিঘা, পশ্চিমবঙ্গ ৭২১৪২৮"_s),
        .gstin = u"19ABCDE1234F1Z5"_s };
}
