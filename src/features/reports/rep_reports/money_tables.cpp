/*
 * Builds two linked tables: the money each person took in a period, and the single payments of one
 * person. moneyTable fixes the list of payment modes once and uses it for the columns, the rows
 * and the totals, so the three stay aligned; tapping a person with a user id calls `go` with
 * "who". personTable turns each payment into a row that opens its booking, and adds a last row
 * when the answer says there are more. Totals are summed in whole paise, and nothing is kept
 * between calls.
 */
#include "money_tables.h"

#include "core/format/date_format.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/format/number_format.h"
#include "features/accounts/accounts_words.h"
#include "features/reports/rep_table/rep_cells.h"

using namespace Qt::StringLiterals;

namespace {

// When the answer names no modes, the table still gets cash, UPI and bank columns.
QStringList modesOf(const RepMoneyByPerson &money)
{
    return money.modes.isEmpty() ? QStringList { u"cash"_s, u"upi"_s, u"bank"_s } : money.modes;
}

QString personTitle(const Ctx &ctx) { return tr2(ctx, u"Money taken by person"_s, u"কে কত টাকা নিলেন"_s); }

// The cells must follow the columns of moneyTable: name, role, one per mode, given back, total. A
// mode or a refund of 0 reads "—", while a total of 0 is written as an amount.
RepRow personRow(const Ctx &ctx, const RepPerson &person, const QStringList &modes, const RepGo &go)
{
    RepRow row { .cells = { rt(person.name), rt(person.role.isEmpty() ? noValue : roleLabel(ctx, person.role)) } };
    for (const QString &mode : modes)
        row.cells << amtOrNone(ctx, person.of(mode));
    row.cells << amtOrNone(ctx, person.back) << amtCell(ctx, person.total);
    row.sub = timesText(ctx, person.times);
    // A person without a user id gets neither a tap nor an id. `go` and the id are copied into the
    // closure, because the tap comes after this call has returned.
    if (person.userId) {
        row.onTap = [go, who = *person.userId] { go({ { u"who"_s, who } }); };
        row.id = person.userId;
    }
    return row;
}

// The day as 05-Mar-25 (Bengali "d MMM yy"), " · " and the time of day.
RCell whenCell(const Ctx &ctx, const QDateTime &at)
{
    const QString day = L10nX::isBn(ctx) ? bnDigits(formatDatePattern(ctx.language, at, u"d MMM yy"_s))
                                         : formatDatePattern(ctx.language, at, u"dd-MMM-yy"_s);
    // The cell carries only the date behind its text; the time of day is in the words alone.
    return { day + u" · "_s + AccWordsX::hm(ctx, at), std::nullopt, at.date() };
}

QString entry(const Ctx &ctx, const RepPayment &payment)
{
    // Without a number the whole entry reads "—", rather than a type standing alone.
    if (payment.vNo.isEmpty())
        return noValue;
    return AccWordsX::vType(ctx, payment.vType) + u' ' + AccWordsX::vNo(ctx, payment.vType, payment.vNo);
}

bool isRefund(const RepPayment &payment) { return payment.kind == u"refund"; }

RepRow paymentRow(const Ctx &ctx, const RepPayment &payment, const RepBooking &booking)
{
    RepRow row { .cells = { whenCell(ctx, payment.at), rt(entry(ctx, payment)), rt(payment.guest),
                     { plainN(ctx, payment.bookingNo), double(payment.bookingNo), std::nullopt },
                     rt(paymentLabel(ctx, payment.mode)), amtCell(ctx, payment.amount) } };
    // The amount cell keeps the sign the record came with; this tag is what marks the row as money
    // given back.
    if (isRefund(payment))
        row.tags << RepTag { tr2(ctx, u"Given back"_s, u"ফেরত"_s), TagTone::amber };
    row.onTap = [booking, id = payment.bookingId] { booking(id); };
    row.id = payment.id;
    return row;
}

RepRow showAllRow(const Ctx &ctx, const RepPersonPayments &person, const std::function<void()> &showAll)
{
    // Refunds are not counted as listed, since `count` is taken to hold takings only. With a count
    // of 130 and 100 items, 4 of them refunds, 96 are listed and the row offers 34 more.
    qint64 listed = 0;
    for (const RepPayment &payment : person.items)
        listed += isRefund(payment) ? 0 : 1;
    const QString more = L10nX::n(ctx, double(person.count - listed));
    RepRow row { .cells = { rt(tr2(ctx, more + u" more · Show all"_s, u"আরো "_s + more + u"টি · সব দেখান"_s)) } };
    // Blank cells fill the row up to the six columns of personTable; a column added there needs
    // one more here.
    for (int at = 1; at < 6; ++at)
        row.cells << rt(QString());
    row.onTap = showAll;
    row.id = u"all"_s;
    row.link = true;
    return row;
}

} // namespace

RepTable moneyTable(const Ctx &ctx, const RepMoneyByPerson &money, const QString &periodText, const RepGo &go)
{
    const QStringList modes = modesOf(money);
    RepTable table { .key = u"money"_s, .title = personTitle(ctx), .subtitle = periodText };
    table.note = tr2(ctx, u"Cash taken by a person goes into the hotel’s Cash in Accounts the moment it is saved."_s,
        u"কেউ নগদ নিলে সেভ হওয়ার সাথে সাথে হিসাবের নগদে যায়।"_s);
    table.crumbs = { { table.title, {} } };
    table.cols = { flexCol(tr2(ctx, u"Person"_s, u"কে"_s), 2, Ph::none, 22),
        fixedCol(tr2(ctx, u"Role"_s, u"রোল"_s), 110, false, Ph::sub, 14) };
    for (const QString &mode : modes)
        table.cols << fixedCol(paymentLabel(ctx, mode), 110, true, Ph::sub, 14);
    table.cols << fixedCol(tr2(ctx, u"Given back"_s, u"ফেরত"_s), 100, true, Ph::none, 14)
               << fixedCol(tr2(ctx, u"Total taken"_s, u"মোট নিলেন"_s), 130, true, Ph::main, 16);

    // One sum per mode, starting at zero and held at the same index as the mode in `modes`.
    QList<PaiseSum> byMode(modes.size());
    PaiseSum back;
    PaiseSum total;
    for (const RepPerson &person : money.people) {
        table.rows << personRow(ctx, person, modes, go);
        for (int at = 0; at < modes.size(); ++at)
            byMode[at].add(person.of(modes[at]));
        back.add(person.back);
        total.add(person.total);
    }
    // The totals use amtCell, so a mode nobody used reads as a zero amount here, though the rows
    // above show "—" for it.
    QList<RCell> totals { rt(grandTotal(ctx)), rt(QString()) };
    for (const PaiseSum &sum : byMode)
        totals << amtCell(ctx, sum.rupees());
    totals << amtCell(ctx, back.rupees()) << amtCell(ctx, total.rupees());
    table.totals = totals;
    // The last column is worked out because the number of modes varies: three modes give seven
    // columns, so the total is at index 6.
    const int totalCol = int(table.cols.size()) - 1;
    table.rollCols = { totalCol };
    table.narrowCols = { totalCol };
    table.empty = tr2(ctx, u"No money taken in this time."_s, u"এই সময়ে কোনো টাকা আসেনি।"_s);
    return table;
}

RepTable personTable(const Ctx &ctx, const RepPersonPayments &person, const QString &periodText,
    const std::function<void()> &showAll, const RepBooking &booking, const std::function<void()> &back)
{
    RepTable table { .key = u"person"_s, .title = person.name, .subtitle = periodText };
    table.subject = person.name;
    table.crumbs = { { personTitle(ctx), back }, { person.name, {} } };
    table.cols = { fixedCol(tr2(ctx, u"When"_s, u"কবে"_s), 160, false, Ph::sub, 18),
        fixedCol(tr2(ctx, u"Entry"_s, u"এন্ট্রি"_s), 110, false, Ph::sub, 12),
        flexCol(tr2(ctx, u"Guest"_s, u"অতিথি"_s), 2, Ph::none, 24),
        fixedCol(tr2(ctx, u"Booking"_s, u"বুকিং"_s), 90, true, Ph::sub, 9),
        fixedCol(tr2(ctx, u"How paid"_s, u"কীভাবে"_s), 130, false, Ph::sub, 14),
        fixedCol(tr2(ctx, u"Amount"_s, u"টাকা"_s), 120, true, Ph::main, 14) };
    table.rows.reserve(person.items.size() + 1);
    for (const RepPayment &payment : person.items)
        table.rows << paymentRow(ctx, payment, booking);
    if (person.more)
        table.rows << showAllRow(ctx, person, showAll);

    const QString count = L10nX::n(ctx, double(person.count));
    // The total row shows takings less refunds: 5,000 taken and 1,200 given back give 3,800.00.
    // The note below then names both figures, so the reader can see where the difference comes
    // from.
    PaiseSum kept;
    kept.add(person.total);
    kept.add(-person.back);
    table.totals = QList<RCell> { rt(tr2(ctx, u"Grand Total · "_s + count + u" times"_s, u"সর্বমোট · "_s + count + u" বার"_s)),
        rt(QString()), rt(QString()), rt(QString()), rt(QString()), amtCell(ctx, kept.rupees()) };
    if (person.back > 0) {
        const QString taken = AccWordsX::rupees(ctx, person.total);
        const QString given = AccWordsX::rupees(ctx, person.back);
        table.note = tr2(ctx, u"Taken "_s + taken + u", given back "_s + given + u"."_s,
            u"নিলেন "_s + taken + u", ফেরত দিলেন "_s + given + u"।"_s);
    }
    // Columns count from 0: 2 is Guest and 5 is Amount. These numbers must change whenever the
    // columns above are reordered.
    table.main = 2;
    table.rollCols = { 5 };
    table.narrowCols = { 5 };
    return table;
}
