/*
 * Words a ledger's statement and serves it as two row sources, a desktop table and a phone list.
 * Each source gives its row count at once, answers a height for an index, and words a statement
 * line when its make callback is called for that index, while the opening, closing and empty rows
 * are prepared up front. The callbacks share ownership of the statement and hold copies of the
 * other inputs, so they can outlive the call that built them. Balances are signed, debit above
 * zero and credit below, and are compared in whole paise.
 */
#include "statement_rules.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/number_format.h"
#include "core/whatsapp/mobile_number.h"
#include "features/accounts/accounts_words.h"
#include "features/accounts/entry/entry_parts.h"
#include "features/accounts/ledgers/statement_part.h"

#include <QStringBuilder>
#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString debtors = u"sundry_debtors"_s;
const QString creditors = u"sundry_creditors"_s;

// Each row builder here uses this one list, so cells line up by position: date, particulars,
// entry, debit, credit, balance.
QList<TCol> statementCols()
{
    return { TCol { .width = 96 }, TCol { .flex = 30 }, TCol { .flex = 14 }, TCol { .flex = 11 }, TCol { .flex = 11 },
        TCol { .flex = 13 } };
}

NumWords figure(const QString &text, bool bold = false) { return { .text = text, .bold = bold }; }

NumWords mutedDate(const Ctx &ctx, const QDate &day)
{
    return { .text = AccWordsX::tallyDate(ctx, day), .left = true, .color = ThemedColor(&TolloraColors::muted) };
}

// Blank for zero and for negative amounts alike, so a credit balance must be negated before it is
// passed in.
QString amountOrEmpty(const Ctx &ctx, double amount) { return paiseOf(amount) > 0 ? AccWordsX::amt(ctx, amount) : QString(); }

QString nothingWords(const Ctx &ctx) { return tr2(ctx, u"Nothing in this period."_s, u"এই সময়ে কিছু নেই।"_s); }
QString openingWords(const Ctx &ctx) { return tr2(ctx, u"Opening balance"_s, u"শুরুর ব্যালেন্স"_s); }
QString closingWords(const Ctx &ctx) { return tr2(ctx, u"Closing balance"_s, u"শেষ ব্যালেন্স"_s); }

// The joined ledger a line came from, none for the ledger's own lines.
const JoinedLedger *cameFrom(const AccStatement &statement, const StatementRow &line)
{
    // A line whose source ledger is not among the statement's joined ones is treated as the
    // ledger's own.
    return line.from ? statement.joinedLedger(line.from) : nullptr;
}

TRow headRow(const Ctx &ctx)
{
    const auto right = [](const QString &text) { return NumWords { .text = text, .bold = true }; };
    return { .cols = statementCols(),
        .cells = { tr2(ctx, u"Date"_s, u"তারিখ"_s), tr2(ctx, u"Particulars"_s, u"বিবরণ"_s),
            tr2(ctx, u"Entry"_s, u"এন্ট্রি"_s), right(tr2(ctx, u"Debit Amount"_s, u"ডেবিট"_s)),
            right(tr2(ctx, u"Credit Amount"_s, u"ক্রেডিট"_s)), right(tr2(ctx, u"Balance"_s, u"ব্যালেন্স"_s)) },
        .kind = TRowKind::head };
}

// The signed opening is split over two columns: 500 fills Debit, -500 shows as 500 under Credit,
// and 0 leaves both blank. The Balance cell is worded in each case.
TRow openingRow(const Ctx &ctx, const AccBooks &books, const AccLedger &ledger, const AccStatement &statement)
{
    const double opening = statement.opening;
    return { .cols = statementCols(),
        .cells = { mutedDate(ctx, statement.from),
            NameSubWords { .name = openingWords(ctx), .sub = openingNote(ctx, books, ledger, statement), .bold = true },
            QString(), figure(opening > 0 ? amountOrEmpty(ctx, opening) : QString()),
            figure(opening < 0 ? amountOrEmpty(ctx, -opening) : QString()),
            figure(AccWordsX::drcr(ctx, opening), true) },
        .key = u"stmt-opening"_s };
}

// The sums arrive in paise and are turned back to rupees for amt: 150050 becomes 1500.50.
TRow closingRow(const Ctx &ctx, const AccStatement &statement)
{
    const ClosingSums sums = closingSums(statement);
    return { .cols = statementCols(),
        .cells = { QString(), closingWords(ctx), QString(), figure(AccWordsX::amt(ctx, double(sums.debit) / 100), true),
            figure(AccWordsX::amt(ctx, double(sums.credit) / 100), true),
            figure(AccWordsX::drcr(ctx, statement.closing), true) },
        .kind = TRowKind::total,
        .key = u"stmt-closing"_s };
}

TRow emptyRow(const Ctx &ctx)
{
    return { .cols = statementCols(), .cells = { QString(), nothingWords(ctx) }, .muted = true, .key = u"stmt-empty"_s };
}

// The statement is passed on to statementPart so that joined ledgers count as the ledger's own. A
// line that came from a joined ledger is set in bold and tagged with that ledger's mobile.
TRow lineRow(const Ctx &ctx, const AccBooks &books, const AccLedger &ledger, const AccStatement &statement,
    const StatementRow &line, const StatementLineTaps &taps)
{
    const Voucher &voucher = line.voucher;
    const Particulars part = statementPart(ctx, books, voucher, ledger.id, &statement);
    const JoinedLedger *joined = cameFrom(statement, line);
    NameSubWords particulars { .name = part.first, .sub = part.second, .bold = joined != nullptr };
    if (joined)
        particulars.tag = mobileWords(joined->mobile);
    // The tap holds its own copies of the callback and the voucher id, so it does not depend on
    // the line or on `taps` staying alive.
    TRow row { .cols = statementCols(),
        .cells = { mutedDate(ctx, voucher.day), particulars, QString(),
            figure(amountOrEmpty(ctx, line.debit)), figure(amountOrEmpty(ctx, line.credit)),
            figure(AccWordsX::drcr(ctx, line.balance)) },
        .onTap = [open = taps.open, id = voucher.id] { open(id); },
        .key = u"stmt-row-"_s + voucher.id };
    // Fills the entry cell left empty above; the index must follow if the columns are reordered.
    row.cells[2] = NameSubWords { .tag = AccWordsX::vType(ctx, voucher.type, voucher.reversal),
        .tagTone = vTypeTone(voucher.type, voucher.reversal) };
    if (joined)
        row.tagKey = u"stmt-mark-"_s + voucher.id;
    return row;
}

// The two heights a line takes, from a line of each look.
int lineHeight(bool marked)
{
    // The letters merely mark which parts are present. Measuring a sample lets a long statement be
    // laid out without wording its lines.
    TRow sample { .cols = statementCols(),
        .cells = { QString(), NameSubWords { .name = u"A"_s, .sub = u"B"_s, .tag = marked ? u"0"_s : QString() } } };
    return TableRows::heightOf(sample);
}

QString phoneSecondLine(const Ctx &ctx, const AccStatement &statement, const StatementRow &line, const QString &second)
{
    QStringList parts { AccWordsX::tallyDate(ctx, line.voucher.day) };
    if (const JoinedLedger *joined = cameFrom(statement, line))
        parts << mobileWords(joined->mobile);
    // A line that moves no money leaves out its type and number.
    if (paiseOf(line.debit) != 0 || paiseOf(line.credit) != 0)
        parts << AccWordsX::vType(ctx, line.voucher.type, line.voucher.reversal) + u' ' + AccWordsX::vNo(ctx, line.voucher);
    if (!second.isEmpty())
        parts << second;
    parts << tr2(ctx, u"Balance "_s, u"ব্যালেন্স "_s) + AccWordsX::drcr(ctx, line.balance);
    return parts.join(u" · "_s);
}

} // namespace

Period statementStart(const AccBooks &books, const QString &ledgerId)
{
    const AccLedger *ledger = books.ledger(ledgerId);
    // The null test must stay first, as the group is read through the pointer.
    return periodOf(!ledger || isPartyGroup(ledger->group) ? PerKind::year : PerKind::month, books);
}

// The sign picks the words and the amount is shown without it. A debtor at 1500 "Owes us" and at
// -1500 has "Paid ahead"; a creditor at 1500 has "Paid ahead" and at -1500 "We owe". Zero is
// judged in paise, not on the double.
QString balanceWords(const Ctx &ctx, const QString &group, double closing)
{
    const qint64 paise = paiseOf(closing);
    const QString amount = AccWordsX::rupees2(ctx, std::abs(closing));
    if (group == debtors || group == creditors) {
        if (paise == 0)
            return tr2(ctx, u"Nothing due"_s, u"কিছু বাকি নেই"_s);
        if (paise > 0)
            return group == debtors ? tr2(ctx, u"Owes us "_s, u"আমাদের পাওনা "_s) + amount
                                    : tr2(ctx, u"Paid ahead "_s, u"অগ্রিম দিয়েছেন "_s) + amount;
        return group == debtors ? tr2(ctx, u"Paid ahead "_s, u"অগ্রিম দিয়েছেন "_s) + amount
                                : tr2(ctx, u"We owe "_s, u"আমাদের দেনা "_s) + amount;
    }
    // Other groups keep the sign, since drcr needs it to tell debit from credit.
    return AccWordsX::drcr(ctx, closing);
}

bool owesUs(const QString &group, double closing) { return group == debtors && paiseOf(closing) > 0; }

QString openingNote(const Ctx &ctx, const AccBooks &books, const AccLedger &ledger, const AccStatement &statement)
{
    // This flag wins over a typed opening.
    if (statement.openingFromBooks)
        return tr2(ctx, u"Before the books: Tollora bills and money"_s, u"খাতা শুরুর আগের: Tollora-এর বিল ও টাকা"_s);
    const std::optional<QDate> start = booksStart(books);
    // A typed figure is the opening just for a period that starts on or before the books' first
    // day; a later opening also carries the entries in between, so it gets no note. Books without
    // a start date get none either.
    if (ledger.openingPaise() != 0 && start && statement.from <= *start)
        return tr2(ctx, u"Typed"_s, u"লেখা"_s);
    return {};
}

// At most one side takes the opening. With an opening of -500, debits of 200 and credits of 100,
// the result is 20000 and 60000 paise; their difference, -400 rupees, is the opening plus the
// period's movement.
ClosingSums closingSums(const AccStatement &statement)
{
    const qint64 opening = paiseOf(statement.opening);
    return { paiseOf(statement.debit) + std::max<qint64>(opening, 0), paiseOf(statement.credit) + std::max<qint64>(-opening, 0) };
}

QString joinedTagWords(const Ctx &ctx, const JoinedLedger &joined)
{
    const QString day = BookingWordsX::day(ctx, joined.day);
    return mobileWords(joined.mobile) + u" · "_s + tr2(ctx, u"joined "_s + day, day + u" জোড়া"_s);
}

TRowSource statementTable(const Ctx &ctx, const AccBooks &books, const AccLedger &ledger,
    std::shared_ptr<const AccStatement> statement, StatementLineTaps taps)
{
    const int lines = int(statement->rows.size());
    // Head, opening and closing, plus at least one row between. Three lines give 6 rows: 0 head, 1
    // opening, 2 to 4 lines, 5 closing. No lines give 4, with the empty row at index 2.
    const int count = 3 + std::max(lines, 1);
    // Both heights are measured once here, so asking for a line's height later costs a lookup and
    // no wording.
    const int plain = lineHeight(false);
    const int marked = lineHeight(true);
    // The head, the opening and the closing are made at once: the lines are what may be many.
    const QList<TRow> fixed { headRow(ctx), openingRow(ctx, books, ledger, *statement), closingRow(ctx, *statement),
        emptyRow(ctx) };
    // Holds the shared pointer by value, which keeps the returned reference valid. Call it just
    // for indexes that isLine accepts, as the offset of 2 is not checked.
    const auto lineOf = [statement](int index) -> const StatementRow & { return statement->rows[index - 2]; };
    // Without the test on lines, an empty statement would still need its index 2 kept from reading
    // a row that does not exist; it also keeps that row from being tappable.
    const auto isLine = [lines, count](int index) { return lines > 0 && index >= 2 && index < count - 1; };
    return { .count = count,
        .height = [=](int index) {
            if (isLine(index))
                return cameFrom(*statement, lineOf(index)) ? marked : plain;
            // The prepared rows are not in screen order: closing is at 2 and empty at 3. Closing
            // is found by the last index, and what remains is the empty row. The make callback
            // below must use the same mapping, or heights and rows would disagree.
            return TableRows::heightOf(index == 0 ? fixed[0] : index == 1 ? fixed[1] : index == count - 1 ? fixed[2] : fixed[3]);
        },
        .tappable = isLine,
        .make = [=](int index) {
            if (isLine(index))
                return lineRow(ctx, books, ledger, *statement, lineOf(index), taps);
            return index == 0 ? fixed[0] : index == 1 ? fixed[1] : index == count - 1 ? fixed[2] : fixed[3];
        } };
}

// The row has no tap of its own; statementPhone adds one. The side is written after the amount as
// Dr or Cr, debit is looked at first, and a line with neither leaves the amount blank.
PhoneRowOptions statementPhoneLine(const Ctx &ctx, const AccBooks &books, const AccLedger &ledger,
    const AccStatement &statement, const StatementRow &line)
{
    const Particulars part = statementPart(ctx, books, line.voucher, ledger.id, &statement);
    QString amount;
    if (paiseOf(line.debit) > 0)
        amount = AccWordsX::amt(ctx, line.debit) + u" Dr"_s;
    else if (paiseOf(line.credit) > 0)
        amount = AccWordsX::amt(ctx, line.credit) + u" Cr"_s;
    return { .name = part.first, .sub = phoneSecondLine(ctx, statement, line, part.second), .amount = amount,
        .key = u"stmt-row-"_s + line.voucher.id };
}

PhoneRowSource statementPhone(const Ctx &ctx, const AccBooks &books, const AccLedger &ledger,
    std::shared_ptr<const AccStatement> statement, StatementLineTaps taps)
{
    const int lines = int(statement->rows.size());
    // There is no head row here, so lines start at index 1: four lines give 6 rows, with the
    // opening at 0 and the closing at 5. No lines give 3, with the empty row between.
    const int count = 2 + std::max(lines, 1);
    const QList<PhoneRowOptions> fixed {
        { .name = openingWords(ctx), .sub = openingNote(ctx, books, ledger, *statement),
            .amount = AccWordsX::drcr(ctx, statement->opening), .bold = true, .key = u"stmt-opening"_s },
        { .name = closingWords(ctx), .amount = AccWordsX::drcr(ctx, statement->closing), .bold = true,
            .key = u"stmt-closing"_s },
        { .name = nothingWords(ctx), .key = u"stmt-empty"_s },
    };
    // One height serves every line. The sample carries a second line, an amount and a tap because
    // the real rows are built with them.
    const int lineTall = phoneRowHeight({ .name = u"A"_s, .sub = u"B"_s, .amount = u"1"_s, .onTap = [] { } });
    const auto isLine = [lines, count](int index) { return lines > 0 && index >= 1 && index < count - 1; };
    // Returns a reference into the list this lambda holds, so it stays valid as long as the
    // callback that copied the lambda does.
    const auto fixedOf = [fixed, count](int index) -> const PhoneRowOptions & {
        return index == 0 ? fixed[0] : index == count - 1 ? fixed[1] : fixed[2];
    };
    return { .count = count,
        .height = [=](int index) { return isLine(index) ? lineTall : phoneRowHeight(fixedOf(index)); },
        .tappable = isLine,
        .make = [=](int index) {
            if (!isLine(index))
                return fixedOf(index);
            // Offset by 1 for the opening row, where the desktop table skips 2.
            const StatementRow &line = statement->rows[index - 1];
            PhoneRowOptions row = statementPhoneLine(ctx, books, ledger, *statement, line);
            row.onTap = [open = taps.open, id = line.voucher.id] { open(id); };
            return row;
        } };
}
