/*
 * Turns one dues answer into two tables: the parties with their dues split by age, and the unpaid
 * bills of a single party. A row of the first hands its party's key to `go`; the second looks that
 * key up again in the list it is given. Rows, columns and totals are built separately and line up
 * by position alone, so a column added or moved in one must change in the others, and in the
 * column indexes at the end of each table.
 */
#include "dues_tables.h"

#include "core/format/l10n_x.h"
#include "core/whatsapp/mobile_number.h"
#include "features/accounts/accounts_words.h"
#include "features/reports/rep_table/rep_cells.h"
#include "features/reports/reports_words/rep_words.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr int ages = 4;

QString duesTitle(const Ctx &ctx) { return tr2(ctx, u"Due on bills by age"_s, u"বিলে বাকি, কতদিনের"_s); }

QString nowText(const Ctx &ctx, const RepDuesList &list)
{
    return tr2(ctx, u"Now · "_s, u"এখন · "_s) + RepWordsX::nightName(ctx, list.today);
}

QString nothingDue(const Ctx &ctx) { return tr2(ctx, u"Nothing is due on bills."_s, u"বিলে কিছু বাকি নেই।"_s); }

RCell dateCell(const Ctx &ctx, const QDate &day) { return { AccWordsX::tallyDate(ctx, day), std::nullopt, day }; }

QString mobilesText(const RepDueRow &party)
{
    QStringList shown;
    for (const QString &mobile : party.mobiles)
        shown << showMobile(mobile);
    return shown.join(u", "_s);
}

// A party may carry fewer buckets than there are age columns. The missing ones read as 0, which
// keeps the row at its full width and the index within the list.
double bucket(const RepDueRow &party, int age) { return age < party.buckets.size() ? party.buckets[age] : 0; }

// Makes the eight cells of a party in column order: name, number of bills, oldest bill, the four
// ages, total.
RepRow partyRow(const Ctx &ctx, const RepDueRow &party, const RepGo &go, const RepRemindView &remind)
{
    RepRow row { .cells = { rt(party.name), nCell(ctx, party.bills.size()), dateCell(ctx, party.oldest) } };
    for (int age = 0; age < ages; ++age)
        row.cells << amtOrNone(ctx, bucket(party, age));
    row.cells << amtCell(ctx, party.total);
    row.sub = mobilesText(party);
    // The key is copied into the closure, so a tap does not depend on the party record still being
    // there.
    row.onTap = [go, key = party.key] { go({ { u"who"_s, key } }); };
    row.id = party.key;
    // An empty std::function throws when called, so a caller that passes no reminder view gets
    // rows without one.
    if (remind)
        row.remind = remind(party, true);
    return row;
}

// What was paid is not read from the record but worked out as total less due: a bill of 5,000 with
// 3,400 due shows 1,600 paid. The tap uses the bill's id, while the row's own id is the printed
// bill number.
RepRow billRow(const Ctx &ctx, const RepDueBill &item, const RepBill &bill)
{
    RepRow row { .cells = { rt(item.number), dateCell(ctx, item.madeAt.date()),
                     { plainN(ctx, item.bookingNumber), double(item.bookingNumber), std::nullopt }, amtCell(ctx, item.total),
                     amtCell(ctx, item.total - item.due), amtCell(ctx, item.due),
                     rt(L10nX::n(ctx, double(item.days)) + tr2(ctx, u" days"_s, u" দিন"_s)) } };
    row.onTap = [bill, id = item.id] { bill(id); };
    row.id = item.number;
    return row;
}

// The result points into `list`, so it is good only while that list lives unchanged. It is null
// when no row has the key, and callers must check for that.
const RepDueRow *partyOf(const RepDuesList &list, const QString &who)
{
    for (const RepDueRow &party : list.rows) {
        if (party.key == who)
            return &party;
    }
    return nullptr;
}

} // namespace

RepTable duesTable(const Ctx &ctx, const RepDuesList &list, const RepGo &go, const RepRemindView &remind)
{
    RepTable table { .key = u"dues"_s, .title = duesTitle(ctx), .subtitle = nowText(ctx, list) };
    table.crumbs = { { table.title, {} } };
    table.cols = { flexCol(tr2(ctx, u"Guest · mobile"_s, u"অতিথি · মোবাইল"_s), 2, Ph::none, 26),
        fixedCol(tr2(ctx, u"Bills"_s, u"বিল"_s), 54, true, Ph::none, 8),
        fixedCol(tr2(ctx, u"Oldest bill"_s, u"পুরনো বিল"_s), 100, false, Ph::sub, 12),
        fixedCol(tr2(ctx, u"0–7 days"_s, u"০–৭ দিন"_s), 92, true, Ph::sub, 12),
        fixedCol(tr2(ctx, u"8–30 days"_s, u"৮–৩০ দিন"_s), 92, true, Ph::sub, 12),
        fixedCol(tr2(ctx, u"31–60 days"_s, u"৩১–৬০ দিন"_s), 92, true, Ph::sub, 12),
        fixedCol(tr2(ctx, u"61 days or more"_s, u"৬১ দিন বা বেশি"_s), 108, true, Ph::sub, 14),
        fixedCol(tr2(ctx, u"Total due"_s, u"মোট বাকি"_s), 104, true, Ph::main, 14) };
    // Sums go through PaiseSum, which takes rupee amounts in add() and gives rupees back. There is
    // one sum per age column, in the same order as the buckets.
    std::array<PaiseSum, ages> byAge;
    PaiseSum total;
    qint64 bills = 0;
    for (const RepDueRow &party : list.rows) {
        table.rows << partyRow(ctx, party, go, remind);
        for (int age = 0; age < ages; ++age)
            byAge[age].add(bucket(party, age));
        total.add(party.total);
        bills += party.bills.size();
    }
    const QString count = L10nX::n(ctx, double(list.rows.size()));
    // Three cells come first, the blank one standing under "Oldest bill". The four age sums and
    // the total follow, which makes eight, as in a party's row.
    QList<RCell> totals { rt(tr2(ctx, u"Grand Total · "_s + count + u" guests"_s, u"সর্বমোট · "_s + count + u" জন"_s)),
        nCell(ctx, bills), rt(QString()) };
    for (const PaiseSum &sum : byAge)
        totals << amtOrNone(ctx, sum.rupees());
    totals << amtCell(ctx, total.rupees());
    table.totals = totals;
    table.note = tr2(ctx, u"Remind opens WhatsApp on the guest’s chat with their statement’s link and what is due."_s,
        u"মনে করান: WhatsApp অতিথির চ্যাটে খোলে, স্টেটমেন্টের লিংক আর বাকি লেখা থাকে।"_s);
    table.empty = nothingDue(ctx);
    // Index 7 is "Total due", counting from 0.
    table.rollCols = { 7 };
    table.narrowCols = { 7 };
    return table;
}

RepTable duePartyTable(const Ctx &ctx, const RepDuesList &list, const QString &who, const RepBill &bill,
    const RepRemindView &remind, const std::function<void()> &back)
{
    // The party can be null here, when `who` is not in the list. The title, subject and crumbs
    // below each have a fallback for that case, and the bills are skipped.
    const RepDueRow *party = partyOf(list, who);
    RepTable table { .key = u"party"_s };
    table.title = party ? party->name : duesTitle(ctx);
    table.subtitle = (party ? mobilesText(*party) + u" · "_s : QString()) + nowText(ctx, list);
    table.subject = party ? party->name : table.subtitle;
    table.crumbs = { { duesTitle(ctx), back }, { party ? party->name : noValue, {} } };
    table.cols = { fixedCol(tr2(ctx, u"Bill No."_s, u"বিল নম্বর"_s), 160, false, Ph::none, 18),
        fixedCol(tr2(ctx, u"Date"_s, u"তারিখ"_s), 104, false, Ph::sub, 12),
        fixedCol(tr2(ctx, u"Booking"_s, u"বুকিং"_s), 90, true, Ph::sub, 9),
        RepCol { .title = tr2(ctx, u"Bill total"_s, u"বিলের মোট"_s), .flex = 1, .numeric = true, .ph = Ph::sub, .sheetWidth = 14 },
        fixedCol(tr2(ctx, u"Paid"_s, u"দেওয়া"_s), 120, true, Ph::sub, 14),
        fixedCol(tr2(ctx, u"Due"_s, u"বাকি"_s), 120, true, Ph::main, 14),
        fixedCol(tr2(ctx, u"How old"_s, u"কতদিনের"_s), 104, false, Ph::sub, 12) };
    // These stay at nothing when the party is not found, so the totals row is still complete.
    PaiseSum total;
    PaiseSum paid;
    PaiseSum due;
    if (party) {
        for (const RepDueBill &item : party->bills) {
            table.rows << billRow(ctx, item, bill);
            total.add(item.total);
            // The same total less due as in billRow, so the Paid column adds up to its total.
            paid.add(item.total - item.due);
            due.add(item.due);
        }
        if (remind)
            table.extra = remind(*party, false);
    }
    table.totals = QList<RCell> { rt(grandTotal(ctx)), rt(QString()), rt(QString()), amtCell(ctx, total.rupees()),
        amtCell(ctx, paid.rupees()), amtCell(ctx, due.rupees()), rt(QString()) };
    table.empty = nothingDue(ctx);
    // Index 5 is "Due".
    table.rollCols = { 5 };
    table.narrowCols = { 5 };
    return table;
}
