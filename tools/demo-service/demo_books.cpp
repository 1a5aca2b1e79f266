/*
 * Keeps the double-entry books of a demo hotel: fixed groups and system ledgers, the sample's own
 * ledgers and entries, and entries derived from bookings' payments and from bills. The constructor
 * loads what is stored, and sheet() then builds a fresh Sheet from the given facts, adding derived
 * entries and guest ledgers to copies of the stored ones before it sorts, numbers and indexes
 * them. Balances, movements and entry JSON are read from that Sheet, so derived entries are not
 * written back into the stored list. Amounts are whole paise inside and rupees in JSON, and a
 * ledger's balance is debit minus credit.
 */
#include "demo_books.h"

#include "demo_booking_record.h"
#include "demo_bookings.h"
#include "demo_data.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// One group of the chart. The parent is the code of another row, or null for a top group, and
// groupsJson() numbers the rows in array order, so moving a row changes the position it reports.
struct GroupRow {
    const char *code, *tally, *en, *bn, *nature, *parent;
};

// The accountants' standard groups, each with its plain English and Bengali name.
const GroupRow groupRows[] = {
    { "capital_account", "Capital Account", "Owner's money in the hotel", "মালিকের মূলধন", "liability", nullptr },
    { "loans", "Loans (Liability)", "Loans taken", "নেওয়া ঋণ", "liability", nullptr },
    { "secured_loans", "Secured Loans", "Bank loans", "ব্যাংক ঋণ", "liability", "loans" },
    { "bank_od", "Bank OD A/c", "Bank overdraft", "ব্যাংক ওভারড্রাফট", "liability", "loans" },
    { "current_liabilities", "Current Liabilities", "What the hotel owes now", "চলতি দেনা", "liability", nullptr },
    { "duties_taxes", "Duties & Taxes", "GST and other taxes", "জিএসটি ও অন্যান্য কর", "liability",
        "current_liabilities" },
    { "sundry_creditors", "Sundry Creditors", "Suppliers", "সরবরাহকারী (পাওনাদার)", "liability",
        "current_liabilities" },
    { "fixed_assets", "Fixed Assets", "Things the hotel owns", "স্থায়ী সম্পদ", "asset", nullptr },
    { "current_assets", "Current Assets", "Money and what is owed to the hotel", "চলতি সম্পদ", "asset", nullptr },
    { "cash_in_hand", "Cash-in-Hand", "Cash", "হাতে নগদ", "asset", "current_assets" },
    { "bank_accounts", "Bank Accounts", "Banks", "ব্যাংক অ্যাকাউন্ট", "asset", "current_assets" },
    { "sundry_debtors", "Sundry Debtors", "Guests and tour operators", "অতিথি ও ট্যুর অপারেটর (দেনাদার)", "asset",
        "current_assets" },
    { "deposits", "Deposits (Asset)", "Deposits paid", "জমা রাখা টাকা", "asset", "current_assets" },
    { "sales_accounts", "Sales Accounts", "Sales", "বিক্রি", "income", nullptr },
    { "direct_incomes", "Direct Incomes", "Other income of the stays", "থাকার অন্যান্য আয়", "income", nullptr },
    { "indirect_incomes", "Indirect Incomes", "Other income", "অন্যান্য আয়", "income", nullptr },
    { "purchase_accounts", "Purchase Accounts", "Purchases", "কেনাকাটা", "expense", nullptr },
    { "direct_expenses", "Direct Expenses", "Running the rooms", "ঘর চালানোর খরচ", "expense", nullptr },
    { "indirect_expenses", "Indirect Expenses", "Other costs", "অন্যান্য খরচ", "expense", nullptr },
};

// One ledger made for every hotel. The system key is also what systemLedger() turns into the
// ledger's id, and the group is a code from groupRows, or empty for the profit and loss ledger,
// which belongs to no group.
struct SystemRow {
    const char *system, *name, *nameBn, *group;
};

// The ledgers the books keep by themselves, in every hotel.
const SystemRow systemRows[] = {
    { "profit_loss", "Profit & Loss A/c", "লাভ-ক্ষতি হিসাব", "" },
    { "capital", "Owner's capital", "মালিকের মূলধন", "capital_account" },
    { "drawings", "Owner's drawings", "মালিকের তোলা টাকা", "capital_account" },
    { "cash", "Cash", "নগদ", "cash_in_hand" },
    { "room_rent", "Room rent", "ঘর ভাড়া", "sales_accounts" },
    { "food_sales", "Food sales", "খাবার বিক্রি", "sales_accounts" },
    { "cancellation", "Cancellation charges", "বাতিলের চার্জ", "direct_incomes" },
    { "cgst_output", "Output CGST", "আউটপুট সিজিএসটি", "duties_taxes" },
    { "sgst_output", "Output SGST", "আউটপুট এসজিএসটি", "duties_taxes" },
    { "round_off", "Round off", "রাউন্ড অফ", "indirect_expenses" },
    { "discount", "Discount allowed", "দেওয়া ছাড়", "indirect_expenses" },
    { "bank_charges", "Bank charges", "ব্যাংক চার্জ", "indirect_expenses" },
    { "salary", "Staff salary", "কর্মীদের বেতন", "indirect_expenses" },
    { "other_expenses", "Something else", "অন্য কিছু", "indirect_expenses" },
};

// Reads only the first ten characters, so both a plain day and a full ISO time give their day.
// Text that is no ISO day gives an invalid QDate, which callers test for.
QDate dayOf(const QJsonValue &value) { return QDate::fromString(value.toString().left(10), Qt::ISODate); }

// Text that does not parse gives an invalid QDateTime rather than an error, so each caller decides
// whether to refuse the item or skip it.
QDateTime timeIn(const QJsonObject &json, const char *key)
{
    return QDateTime::fromString(bookText(json, key), Qt::ISODate);
}

// The bill's day and time: when it was made.
QDateTime madeAtOf(const QJsonObject &bill) { return timeIn(bill, "madeAt"); }

// The financial year of a day, from 1 April: "25-26".
QString financialYearOf(const QDate &day)
{
    // January to March belong to the year that began the April before: 10 February 2026 gives
    // first = 2025 and "25-26", while 1 April 2026 gives "26-27". The remainder by 100 also
    // carries the turn of a century, 2099 giving "99-00".
    const int first = day.month() >= 4 ? day.year() : day.year() - 1;
    return QStringLiteral("%1-%2")
        .arg(first % 100, 2, 10, QLatin1Char('0'))
        .arg((first + 1) % 100, 2, 10, QLatin1Char('0'));
}

// Drops spaces, dashes and a plus sign so that one number written in different ways finds one
// party ledger. A country code stays, as its digits are kept, so a number with it and one without
// it are two parties.
QString mobileDigits(const QString &mobile)
{
    QString digits;
    for (const QChar c : mobile)
        if (c.isDigit())
            digits += c;
    return digits;
}

} // namespace

// Adds up the debit side only. In a balanced entry the credit side comes to the same sum, so
// adding both would double the worth.
qint64 DemoBooks::Entry::amount() const
{
    qint64 sum = 0;
    for (const Line &line : lines)
        sum += line.debit;
    return sum;
}

// Gives null for an unknown id. The pointer leads into the sheet's own list, so it must not be
// kept after that list grows or the sheet is gone.
const DemoBooks::Ledger *DemoBooks::Sheet::ledger(const QString &id) const
{
    const qsizetype at = ledgerAt.value(id, -1);
    return at < 0 ? nullptr : &ledgers[at];
}

const DemoBooks::Entry *DemoBooks::Sheet::entry(const QString &id) const
{
    // A payment that was folded into a shared receipt has no entry of its own, so its id is first
    // exchanged for the receipt's id through takenWith. Other ids pass through unchanged.
    const qsizetype at = entryAt.value(takenWith.value(id, id), -1);
    return at < 0 ? nullptr : &entries[at];
}

// Starts each ledger at its opening and adds debit minus credit, so money owed to the hotel is
// positive and money it owes is negative. An opening of 1,000 with a debit of 500 and a credit of
// 200 gives 1,300.
QHash<QString, qint64> DemoBooks::Sheet::balances(const QDate &on) const
{
    QHash<QString, qint64> sums;
    for (const Ledger &ledger : ledgers)
        sums.insert(ledger.id, ledger.opening);
    for (const Entry &entry : entries) {
        // Entries with another status, such as cancelled expenses, do not count. An invalid day
        // means no limit, and otherwise entries of the day itself are still included.
        if (entry.status != entryOk || (on.isValid() && entry.day > on))
            continue;
        for (const Line &line : entry.lines)
            sums[line.ledgerId] += line.debit - line.credit;
    }
    return sums;
}

// The change within a span, with both end days included and openings left out. Ledgers without a
// counted line are missing from the result, so readers should ask with a default of zero.
QHash<QString, qint64> DemoBooks::Sheet::moved(const QDate &from, const QDate &to) const
{
    QHash<QString, qint64> sums;
    for (const Entry &entry : entries) {
        if (entry.status != entryOk || entry.day < from || entry.day > to)
            continue;
        for (const Line &line : entry.lines)
            sums[line.ledgerId] += line.debit - line.credit;
    }
    return sums;
}

// The order of loading matters: openings need the full ledger list, months need booksFrom, and
// entries need both the ledgers they name and the settings that choose the money ledgers.
DemoBooks::DemoBooks(const QJsonObject &sample, const QDate &startDay)
{
    for (const SystemRow &row : systemRows) {
        Ledger ledger;
        ledger.system = QString::fromUtf8(row.system);
        ledger.id = systemLedger(ledger.system);
        ledger.name = QString::fromUtf8(row.name);
        ledger.nameBn = QString::fromUtf8(row.nameBn);
        ledger.group = QString::fromUtf8(row.group);
        // Among the system ledgers only this one is offered as a desk head by itself; others can
        // still become one through the settings' deskHeads, which ledgerJson() also looks at.
        ledger.deskHead = ledger.system == QLatin1String("other_expenses");
        ledgers << ledger;
    }
    cashLedgerId = systemLedger(QStringLiteral("cash"));
    for (const QJsonValue &item : sample.value(QLatin1String("ledgers")).toArray()) {
        const QJsonObject json = item.toObject();
        Ledger ledger;
        ledger.id = bookText(json, "id");
        ledger.name = bookText(json, "name");
        ledger.nameBn = bookText(json, "nameBn");
        ledger.group = bookText(json, "group");
        ledger.mobile = bookText(json, "mobile");
        ledger.gstin = bookText(json, "gstin");
        ledger.deskHead = json.value(QLatin1String("deskHead")).toBool();
        ledger.made = json.value(QLatin1String("auto")).toBool();
        ledger.system = bookText(json, "system");
        ledger.removed = json.value(QLatin1String("removed")).toBool();
        // Only the sample's ledgers pass this check. The system ledgers were added above without
        // it, which lets the profit and loss ledger keep its empty group.
        if (ledger.id.isEmpty() || !group(ledger.group))
            refuse(QStringLiteral("a ledger of the books needs an id and a known group: ") + ledger.name);
        // Ties a mobile to a ledger that already exists, so that partyOf() uses it instead of
        // making a guest ledger. Lookups are by digits alone, so the sample must write the mobile
        // as digits only.
        if (ledger.made && !ledger.mobile.isEmpty())
            operatorLedgers.insert(ledger.mobile, ledger.id);
        ledgers << ledger;
    }
    const QJsonObject openings = sample.value(QLatin1String("openings")).toObject();
    // Runs after both kinds of ledger are in the list, so system ledgers such as cash can have an
    // opening too. A ledger the sample does not mention opens at zero.
    for (Ledger &ledger : ledgers)
        ledger.opening = toPaise(openings.value(ledger.id).toDouble());
    earliestStart = dayOf(sample.value(QLatin1String("earliestStart")));
    if (!earliestStart.isValid())
        earliestStart = startDay.addDays(-40);
    const QJsonObject settings = sample.value(QLatin1String("settings")).toObject();
    if (!settings.isEmpty()) {
        // "monthsBack": the 1st of the month that many months before the demo's first day.
        const QJsonValue monthsBack = settings.value(QLatin1String("monthsBack"));
        // With a first day of 18 June 2025 and monthsBack 2 this gives 1 April 2025. A number in
        // monthsBack wins over booksFrom when both are given.
        booksFrom = monthsBack.isDouble() ? QDate(startDay.year(), startDay.month(), 1).addMonths(-monthsBack.toInt())
                                          : dayOf(settings.value(QLatin1String("booksFrom")));
        if (!booksFrom.isValid())
            refuse(QStringLiteral("the books' settings need \"booksFrom\" or \"monthsBack\""));
        // The member's present value is handed in as the default, so settings without a filing
        // leave it as it was.
        filing = settings.value(QLatin1String("filing")).toString(filing);
        upiLedgerId = bookText(settings, "upiLedgerId");
        cardLedgerId = bookText(settings, "cardLedgerId");
        bankLedgerId = bookText(settings, "bankLedgerId");
        startedBy = bookText(settings, "startedBy");
        deskLimit = toPaise(settings.value(QLatin1String("deskLimit")).toDouble());
        for (const QJsonValue &head : settings.value(QLatin1String("deskHeads")).toArray())
            deskHeads << head.toString();
        openingOpen = settings.value(QLatin1String("openingOpen")).toBool(true);
        cashOpeningMissing = settings.value(QLatin1String("cashOpeningMissing")).toBool();
    }
    // Months are named by their place from the books' first month: 0 is the first.
    for (const QJsonValue &item : sample.value(QLatin1String("months")).toArray()) {
        const QJsonObject json = item.toObject();
        // Places are counted from booksFrom, which is why the settings are read first. With books
        // from 1 April 2025, index 1 becomes the key "2025-05", the same form monthStatus() looks
        // up.
        const QDate month = booksFrom.addMonths(json.value(QLatin1String("index")).toInt());
        months.insert(month.toString(QStringLiteral("yyyy-MM")),
            { bookText(json, "status"), bookText(json, "reopenedBy"), bookText(json, "reason") });
    }
    const QString by = bookText(sample, "by");
    for (const QJsonValue &item : sample.value(QLatin1String("entries")).toArray())
        entries << seeded(item.toObject(), false, by);
    for (const QJsonValue &item : sample.value(QLatin1String("expenses")).toArray())
        entries << seeded(item.toObject(), true, by);
    // Two lists were loaded one after the other, so they are merged by time here. The stable sort
    // keeps the loading order for equal times: entries before expenses.
    std::stable_sort(
        entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.madeAt < b.madeAt; });
    addParties(sample);
}

// Builds one stored entry from the sample, either a general one with its own lines or an expense
// whose two lines are worked out here. It refuses an item without an id or time, with an unknown
// ledger, or with sides that differ. The writer falls back to the sample's common name.
DemoBooks::Entry DemoBooks::seeded(const QJsonObject &item, bool expense, const QString &by) const
{
    Entry entry;
    entry.id = bookText(item, "id");
    entry.at = timeIn(item, "at");
    entry.madeAt = entry.at;
    entry.day = entry.at.date();
    if (entry.id.isEmpty() || !entry.at.isValid())
        refuse(QStringLiteral("an entry of the books needs an \"id\" and an \"at\" time"));
    entry.madeBy = item.value(QLatin1String("by")).toString(by);
    entry.madeByRole = item.value(QLatin1String("role")).toString(QStringLiteral("Owner"));
    entry.madeInAccounts = true;
    entry.narration = bookText(item, "narration");
    if (expense) {
        entry.type = QStringLiteral("payment");
        entry.expense = true;
        entry.mode = bookText(item, "mode");
        entry.payee = bookText(item, "payee");
        entry.narration = bookText(item, "note");
        entry.photoId = bookText(item, "photoId");
        // A missing or empty cancel object leaves the entry in force. A cancelled expense keeps
        // its lines but drops out of the sums through its status; no opposite entry is made,
        // unlike for a cancelled bill.
        if (const QJsonObject cancel = item.value(QLatin1String("cancel")).toObject(); !cancel.isEmpty()) {
            entry.status = QStringLiteral("cancelled");
            entry.cancelReason = bookText(cancel, "reason");
            entry.cancelNote = bookText(cancel, "note");
            entry.cancelledBy = cancel.value(QLatin1String("by")).toString(entry.madeBy);
            entry.cancelledAt = timeIn(cancel, "at");
        }
        const qint64 amount = toPaise(item.value(QLatin1String("amount")).toDouble());
        // The cost head is debited and the money ledger of the mode credited by the same amount,
        // so an expense of 500 paid in cash raises the head by 500 and lowers cash by 500.
        entry.lines = { { bookText(item, "head"), amount, 0, {}, {}, {} },
            { moneyLedgerOf(entry.mode), 0, amount, {}, {}, {} } };
    } else {
        entry.type = bookText(item, "type");
        for (const QJsonValue &value : item.value(QLatin1String("lines")).toArray()) {
            const QJsonObject line = value.toObject();
            entry.lines << Line { bookText(line, "ledgerId"), toPaise(line.value(QLatin1String("debit")).toDouble()),
                toPaise(line.value(QLatin1String("credit")).toDouble()), {}, {}, {} };
        }
    }
    // Comparing whole paise makes the test exact, with no rounding margin. A debit side of zero is
    // refused too, which also catches an entry that has no lines at all.
    qint64 debit = 0, credit = 0;
    for (const Line &line : entry.lines) {
        debit += line.debit;
        credit += line.credit;
        // Looks only at ledgers loaded so far. Guest ledgers are made later, inside a Sheet, so a
        // sample entry can name one only if the sample lists that ledger itself.
        if (ledgerIndex(line.ledgerId) < 0)
            refuse(QStringLiteral("entry %1 names an unknown ledger %2").arg(entry.id, line.ledgerId));
    }
    if (debit != credit || debit == 0)
        refuse(QStringLiteral("entry %1 does not balance").arg(entry.id));
    return entry;
}

qsizetype DemoBooks::ledgerIndex(const QString &id) const
{
    for (qsizetype i = 0; i < ledgers.size(); ++i)
        if (ledgers[i].id == id)
            return i;
    return -1;
}

// Falls back step by step: upi and card use their own ledger if one is set, then the bank ledger,
// then cash. With only a bank ledger set, a upi payment lands in the bank. A mode not known here
// counts as cash.
QString DemoBooks::moneyLedgerOf(const QString &mode) const
{
    if (mode == QLatin1String("upi") && !upiLedgerId.isEmpty())
        return upiLedgerId;
    if (mode == QLatin1String("card") && !cardLedgerId.isEmpty())
        return cardLedgerId;
    if ((mode == QLatin1String("bank") || mode == QLatin1String("upi") || mode == QLatin1String("card"))
        && !bankLedgerId.isEmpty())
        return bankLedgerId;
    return cashLedgerId;
}

// Builds the whole view anew on each call. Stored entries are included even before the books are
// started, but payments and bills add theirs only once they are.
DemoBooks::Sheet DemoBooks::sheet(const DemoBookFacts &facts) const
{
    Sheet sheet;
    sheet.ledgers = ledgers;
    // The index must be ready before any entry is derived, because partyOf() consults it to decide
    // whether a guest's ledger is still to be made, and extends it when it adds one.
    for (qsizetype i = 0; i < sheet.ledgers.size(); ++i)
        sheet.ledgerAt.insert(sheet.ledgers[i].id, i);
    if (started()) {
        addPaymentEntries(sheet, facts);
        addBillEntries(sheet, facts);
    }
    sheet.entries << entries;
    // Done after the derived entries, so guest ledgers made on the way are marked as joined too.
    for (Ledger &ledger : sheet.ledgers) {
        if (joins.contains(ledger.id))
            ledger.joinedInto = joins.value(ledger.id).into;
    }
    // Equal times are settled by id, so the same facts give the same order, and with it the same
    // numbers, each time a sheet is built.
    std::stable_sort(sheet.entries.begin(), sheet.entries.end(),
        [](const Entry &a, const Entry &b) { return a.madeAt != b.madeAt ? a.madeAt < b.madeAt : a.id < b.id; });
    number(sheet);
    // Positions are stored only now, as the sort has just moved the entries. Anything that
    // reorders them later must rebuild this index.
    for (qsizetype i = 0; i < sheet.entries.size(); ++i)
        sheet.entryAt.insert(sheet.entries[i].id, i);
    return sheet;
}

// Names the ledger a mobile would have without making it or following joins and account moves, so
// the id may be absent from a sheet. No value comes back before the books are started or when the
// text holds no digit.
std::optional<QString> DemoBooks::partyLedgerOf(const QString &mobile) const
{
    if (!started() || mobileDigits(mobile).isEmpty())
        return std::nullopt;
    const QString digits = mobileDigits(mobile);
    const QString id = operatorLedgers.value(digits);
    return id.isEmpty() ? QStringLiteral("pl-") + digits : id;
}

// Finds the ledger an entry of this time belongs to, making the guest's ledger in the sheet if
// needed. Joins are followed first, then moves of this booking, and both count only from their own
// time on, so older entries stay where they were.
QString DemoBooks::partyOf(Sheet &sheet, const QJsonObject &booking, const QDateTime &at) const
{
    const QString mobile = mobileDigits(bookText(booking, "mobile"));
    QString id = operatorLedgers.value(mobile);
    if (id.isEmpty()) {
        // Bookings without a mobile share the one ledger "pl-walk-in". A shared ledger carries the
        // name of whichever booking made it first, since later ones find the id and add nothing.
        id = QStringLiteral("pl-") + (mobile.isEmpty() ? QStringLiteral("walk-in") : mobile);
        if (!sheet.ledgerAt.contains(id)) {
            Ledger guest;
            guest.id = id;
            guest.name = bookText(booking, "name");
            guest.group = QStringLiteral("sundry_debtors");
            guest.mobile = mobile;
            guest.made = true;
            sheet.ledgerAt.insert(id, sheet.ledgers.size());
            sheet.ledgers << guest;
        }
    }
    // Follows a chain of joins as far as the entry's time allows. If A was joined into B at 10:00,
    // an entry of 09:00 stays in A and one of 10:00 goes to B, and then further if B had been
    // joined by that time.
    for (auto join = joins.find(id); join != joins.end() && join->at <= at; join = joins.find(id))
        id = join->into;
    // A move replaces whatever the joins gave. The last move in the list that is not later than
    // the entry wins, so the list is expected in order of time.
    for (const AccountMove &move : accountMoves.value(demo_booking::idOf(booking))) {
        if (move.at <= at)
            id = move.ledgerId;
    }
    return id;
}

// Turns the payments of all bookings into receipts and refunds. It must run before the sheet is
// sorted, since the shared receipts are found by their position in sheet.entries, which holds only
// while entries are just appended.
void DemoBooks::addPaymentEntries(Sheet &sheet, const DemoBookFacts &facts) const
{
    // One taking of money for several bills is one receipt, crediting the party bill by bill.
    QHash<QString, qsizetype> takings;
    // Bill numbers per receipt, keyed by the receipt's position, kept so that the narration can be
    // written anew each time another bill joins.
    QHash<qsizetype, QStringList> takenFor;
    const auto add = [&](const Entry &entry) {
        // Advances and money given back always stand alone; only receipts against a bill can be
        // folded together.
        if (entry.type != QLatin1String("receipt") || entry.billNumber.isEmpty()) {
            sheet.entries << entry;
            return;
        }
        // Same time, same taker, same mode and same party ledger make one taking. If any of them
        // differs, a separate receipt is made.
        const QString key = demo_booking::timeText(entry.at) + u'|' + entry.madeBy + u'|' + entry.mode + u'|'
            + entry.partyLedgerId;
        const auto taken = takings.constFind(key);
        if (taken == takings.cend()) {
            takings.insert(key, sheet.entries.size());
            takenFor[sheet.entries.size()] = { entry.billNumber };
            sheet.entries << entry;
            return;
        }
        // Relies on the line order set below: first the money, last the party. Payments of 3,000
        // and 2,000 taken together become one money debit of 5,000 and two party credits of 3,000
        // and 2,000, so the entry still balances and each bill keeps its own line.
        Entry &receipt = sheet.entries[*taken];
        receipt.lines.first().debit += entry.lines.first().debit;
        receipt.lines << entry.lines.last();
        QStringList &bills = takenFor[*taken];
        bills << entry.billNumber;
        receipt.narration = QStringLiteral("Money for bills ") + bills.join(QStringLiteral(", "));
        // Lets a lookup by the folded payment's id reach the shared receipt, which keeps the id of
        // the first payment.
        sheet.takenWith.insert(entry.id, receipt.id);
    };
    QHash<QString, QString> billIds;
    // A payment names its bill by number, while lines and links carry the bill's id, so the one is
    // translated into the other here.
    for (const QJsonObject &bill : facts.bills)
        billIds.insert(bookText(bill, "number"), bookText(bill, "id"));
    for (const QJsonObject &booking : facts.bookings.all()) {
        for (const QJsonValue &item : booking.value(QLatin1String("payments")).toArray()) {
            const QJsonObject payment = item.toObject();
            const QString kind = bookText(payment, "kind");
            const qint64 amount = toPaise(payment.value(QLatin1String("amount")).toDouble());
            // The time decides whether the payment counts at all: one without a valid time, dated
            // before booksFrom or later than facts.now makes no entry.
            const QDateTime at = timeIn(payment, "takenAt");
            // Money moved between two bookings of one mobile stays in the guest's ledger.
            if ((kind != QLatin1String("taken") && kind != QLatin1String("refund")) || amount == 0 || !at.isValid()
                || at.date() < booksFrom || at > facts.now)
                continue;
            Entry entry;
            // Built from the payment's id, so it is the same on every sheet. The bills' received
            // lists form the id in the same way to find this entry again.
            entry.id = QStringLiteral("v-r-") + bookText(payment, "id");
            entry.made = true;
            entry.at = entry.madeAt = at;
            entry.day = at.date();
            entry.mode = bookText(payment, "mode");
            entry.madeBy = bookText(payment, "takenBy");
            entry.madeByRole = QStringLiteral("Front desk");
            entry.partyName = bookText(booking, "name");
            entry.partyLedgerId = partyOf(sheet, booking, at);
            entry.bookingId = demo_booking::idOf(booking);
            entry.bookingNumber = booking.value(QLatin1String("number")).toInteger();
            entry.billNumber = payment.value(QLatin1String("billNumber")).toString();
            entry.billId = billIds.value(entry.billNumber);
            const QString money = moneyLedgerOf(entry.mode);
            const QString paymentId = bookText(payment, "id");
            // The sign chooses the direction, not the kind: an amount above zero is money coming
            // in, one below zero is money going out.
            if (amount > 0) {
                entry.type = QStringLiteral("receipt");
                entry.narration = entry.billNumber.isEmpty()
                    ? QStringLiteral("Advance for booking %1").arg(*entry.bookingNumber)
                    : QStringLiteral("Money for bill ") + entry.billNumber;
                entry.lines = { { money, amount, 0, entry.bookingId, entry.billId, paymentId },
                    { entry.partyLedgerId, 0, amount, entry.bookingId, entry.billId, paymentId } };
            } else {
                entry.type = QStringLiteral("payment");
                entry.narration = QStringLiteral("Money given back, booking %1").arg(*entry.bookingNumber);
                // The amount is negative here, so it is turned round to keep both columns
                // positive: -500 debits the party 500 and credits the money ledger 500.
                entry.lines = { { entry.partyLedgerId, -amount, 0, entry.bookingId, entry.billId, paymentId },
                    { money, 0, -amount, entry.bookingId, entry.billId, paymentId } };
            }
            add(entry);
        }
    }
}

// Makes a sales entry for each bill dated within the books and, for a bill cancelled by now, a
// second entry that undoes it on the day of the cancel.
void DemoBooks::addBillEntries(Sheet &sheet, const DemoBookFacts &facts) const
{
    for (const QJsonObject &bill : facts.bills) {
        const QDateTime at = madeAtOf(bill);
        if (!at.isValid() || at.date() < booksFrom)
            continue;
        const QString bookingId = bookText(bill, "bookingId");
        // If the booking cannot be found this is an empty object, and the bill itself then
        // supplies the mobile and name for the party further down.
        const QJsonObject booking = facts.bookings.booking(bookingId).value_or(QJsonObject());
        Entry sale;
        sale.id = QStringLiteral("v-s-") + bookText(bill, "id");
        sale.type = QStringLiteral("sales");
        sale.made = true;
        sale.at = sale.madeAt = at;
        sale.day = at.date();
        // A sale carries its bill's number as its own, which is why number() passes over sales.
        sale.number = sale.billNumber = bookText(bill, "number");
        sale.billId = bookText(bill, "id");
        sale.bookingId = bookingId;
        sale.bookingNumber = bill.value(QLatin1String("bookingNumber")).toInteger();
        sale.partyName = bookText(bill, "guestName");
        sale.partyLedgerId = partyOf(sheet, booking.isEmpty() ? bill : booking, at);
        sale.madeBy = bookText(bill, "madeBy");
        sale.madeByRole = QStringLiteral("Front desk");
        sale.narration = QStringLiteral("Bill ") + sale.billNumber;
        sale.billEdits = bill.value(QLatin1String("edits")).toArray().size();
        sale.due = toPaise(bill.value(QLatin1String("due")).toDouble());
        sale.lines = saleLines(bill, sale.partyLedgerId);
        // saleLines() knows only amounts and ledgers, so the links are filled in here. The undoing
        // entry is copied afterwards and gets them as well.
        for (Line &line : sale.lines) {
            line.billId = sale.billId;
            line.bookingId = bookingId;
        }
        for (const QJsonValue &item : bill.value(QLatin1String("payments")).toArray()) {
            const QJsonObject payment = item.toObject();
            // The field called number holds the payment's entry id for now. The receipt's real
            // number exists only after sorting and numbering, so entryJson() puts it in then.
            sale.received << QJsonObject { { QStringLiteral("number"),
                                               QStringLiteral("v-r-") + bookText(payment, "id") },
                { QStringLiteral("mode"), payment.value(QLatin1String("mode")) },
                { QStringLiteral("day"), bookText(payment, "takenAt").left(10) },
                { QStringLiteral("amount"), payment.value(QLatin1String("amount")) } };
        }
        const QDateTime cancelledAt = timeIn(bill.value(QLatin1String("cancel")).toObject(), "at");
        if (bookText(bill, "status") == QLatin1String("cancelled") && cancelledAt.isValid()
            && cancelledAt <= facts.now) {
            // Copied before reversedById is set, so the two entries point at each other and
            // neither at itself. Both keep their status and count: a sale on 3 May cancelled on 5
            // May still shows in the balances of 4 May and nets to zero from 5 May.
            Entry undo = sale;
            undo.id = QStringLiteral("v-sx-") + sale.billId;
            undo.reversal = true;
            undo.reversalOfId = sale.id;
            undo.at = undo.madeAt = cancelledAt;
            undo.day = cancelledAt.date();
            undo.narration = QStringLiteral("Cancels bill ") + sale.billNumber;
            // What is still due and what was received belong to the sale alone; left in place,
            // they would be shown twice.
            undo.due.reset();
            undo.received = {};
            for (Line &line : undo.lines)
                std::swap(line.debit, line.credit);
            // The party's line leads, so the cancel's worth is its credit.
            sale.reversedById = undo.id;
            sheet.entries << undo;
        }
        sheet.entries << sale;
    }
}

// The party's line first, at the bill's total; then the sales by SAC code, the GST and the
// round-off, the last sale taking the paise left so the entry balances exactly.
QList<DemoBooks::Line> DemoBooks::saleLines(const QJsonObject &bill, const QString &party)
{
    // With taxable 1,000.30, CGST and SGST 25.01 each, round-off -0.32 and total 1,050.00, the
    // party is debited 1,050.00 and the round-off 0.32, while sales are credited 1,000.30 and the
    // taxes 50.02. Both sides come to 1,050.32.
    const qint64 total = toPaise(bill.value(QLatin1String("total")).toDouble());
    const qint64 roundOff = toPaise(bill.value(QLatin1String("roundOff")).toDouble());
    qint64 cgst = 0, sgst = 0;
    QList<std::pair<QString, qint64>> sales;
    // For a cancellation bill only the ledger that takes the non-food rows changes; the taxes and
    // round-off are handled alike.
    const bool charge = bookText(bill, "kind") == QLatin1String("charge");
    const QString roomLedger = systemLedger(charge ? QStringLiteral("cancellation") : QStringLiteral("room_rent"));
    for (const QJsonValue &item : bill.value(QLatin1String("taxes")).toArray()) {
        const QJsonObject tax = item.toObject();
        cgst += toPaise(tax.value(QLatin1String("cgst")).toDouble());
        sgst += toPaise(tax.value(QLatin1String("sgst")).toDouble());
        const QString ledger
            = bookText(tax, "sac") == QLatin1String("996331") ? systemLedger(QStringLiteral("food_sales")) : roomLedger;
        // Tax rows of one ledger are added together, for example rooms at two tax rates, so each
        // ledger gets at most one sales line. The ledgers keep the order in which they first
        // appear.
        const auto same
            = std::find_if(sales.begin(), sales.end(), [&](const auto &sale) { return sale.first == ledger; });
        const qint64 taxable = toPaise(tax.value(QLatin1String("taxable")).toDouble());
        if (same == sales.end())
            sales.append({ ledger, taxable });
        else
            same->second += taxable;
    }
    // A bill without tax rows still needs one sale to carry its total, and the call to last()
    // below needs a list that is not empty.
    if (sales.isEmpty())
        sales.append({ roomLedger, 0 });
    // What the sales together must come to. All but the last are taken off at their own value and
    // the last gets the rest: with 2,300 left and rooms at 2,000, food becomes 2,300 - 2,000 =
    // 300, whatever its rows added up to.
    qint64 left = total - cgst - sgst - roundOff;
    for (qsizetype i = 0; i + 1 < sales.size(); ++i)
        left -= sales[i].second;
    sales.last().second = left;
    QList<Line> lines { { party, total, 0, {}, {}, {} } };
    for (const auto &[ledger, amount] : sales) {
        // A sale below zero goes to the debit column as a positive amount, so no line holds a
        // negative figure. The round-off line further down uses the same pair of max calls.
        if (amount != 0)
            lines << Line { ledger, std::max<qint64>(0, -amount), std::max<qint64>(0, amount), {}, {}, {} };
    }
    if (cgst != 0)
        lines << Line { systemLedger(QStringLiteral("cgst_output")), 0, cgst, {}, {}, {} };
    if (sgst != 0)
        lines << Line { systemLedger(QStringLiteral("sgst_output")), 0, sgst, {}, {}, {} };
    if (roundOff != 0)
        lines << Line { systemLedger(QStringLiteral("round_off")), std::max<qint64>(0, -roundOff),
            std::max<qint64>(0, roundOff), {}, {}, {} };
    return lines;
}

// Counts each entry type separately and starts again at 1 each financial year, in the order the
// entries now stand, so it has to run after the sort. Cancelled entries use up a number too. The
// year follows the entry's day, the order its madeAt.
void DemoBooks::number(Sheet &sheet) const
{
    QHash<QString, qint64> last;
    for (Entry &entry : sheet.entries) {
        if (entry.type == QLatin1String("sales"))
            continue;
        const QString key = entry.type + financialYearOf(entry.day);
        entry.number = QString::number(++last[key]);
    }
}

// An empty object stands for books that have not been started, so a reader can tell that from
// books whose settings are merely blank.
QJsonObject DemoBooks::settingsJson() const
{
    if (!started())
        return {};
    QJsonArray heads;
    for (const QString &head : deskHeads)
        heads << head;
    return { { QStringLiteral("booksFrom"), booksFrom.toString(Qt::ISODate) }, { QStringLiteral("filing"), filing },
        { QStringLiteral("cashLedgerId"), cashLedgerId }, { QStringLiteral("upiLedgerId"), upiLedgerId },
        { QStringLiteral("cardLedgerId"), cardLedgerId }, { QStringLiteral("bankLedgerId"), bankLedgerId },
        { QStringLiteral("startedBy"), startedBy }, { QStringLiteral("deskLimit"), toRupees(deskLimit) },
        { QStringLiteral("deskHeads"), heads }, { QStringLiteral("openingOpen"), openingOpen },
        { QStringLiteral("cashOpeningMissing"), cashOpeningMissing } };
}

// Only the month of the given day matters: any day in April 2025 gives 1 May plus ten days, 11 May
// 2025.
QDate DemoBooks::closesOn(const QDate &month) { return QDate(month.year(), month.month(), 1).addMonths(1).addDays(10); }

QString DemoBooks::monthStatus(const QDate &month, const QDate &today) const
{
    // A status set for the month wins over the calendar, so a month marked open stays open past
    // its closing day.
    const Month marked = months.value(month.toString(QStringLiteral("yyyy-MM")));
    if (!marked.status.isEmpty())
        return marked.status;
    // The closing day itself still counts as open: April 2025 is open through 11 May and closed
    // from 12 May.
    return today > closesOn(month) ? QStringLiteral("closed") : QStringLiteral("open");
}

QJsonArray DemoBooks::monthsJson(const QDate &today) const
{
    QJsonArray list;
    if (!started())
        return list;
    // Starts from the 1st even if the books begin in mid-month, so that comparing with today takes
    // in the current month whatever the day. Books from 15 April seen on 2 June list April, May
    // and June.
    for (QDate month(booksFrom.year(), booksFrom.month(), 1); month <= today; month = month.addMonths(1)) {
        const Month marked = months.value(month.toString(QStringLiteral("yyyy-MM")));
        list << QJsonObject { { QStringLiteral("month"), month.toString(QStringLiteral("yyyy-MM")) },
            { QStringLiteral("closesOn"), closesOn(month).toString(Qt::ISODate) },
            { QStringLiteral("status"), monthStatus(month, today) },
            { QStringLiteral("reopenedBy"),
                marked.reopenedBy.isEmpty() ? QJsonValue() : QJsonValue(marked.reopenedBy) },
            { QStringLiteral("reason"), marked.reason.isEmpty() ? QJsonValue() : QJsonValue(marked.reason) } };
    }
    return list;
}

QJsonArray DemoBooks::groupsJson()
{
    QJsonArray list;
    int position = 0;
    for (const GroupRow &row : groupRows) {
        list << QJsonObject { { QStringLiteral("code"), QString::fromUtf8(row.code) },
            { QStringLiteral("tally"), QString::fromUtf8(row.tally) },
            { QStringLiteral("en"), QString::fromUtf8(row.en) }, { QStringLiteral("bn"), QString::fromUtf8(row.bn) },
            { QStringLiteral("nature"), QString::fromUtf8(row.nature) },
            { QStringLiteral("parent"), row.parent ? QJsonValue(QString::fromUtf8(row.parent)) : QJsonValue() },
            { QStringLiteral("position"), ++position } };
    }
    return list;
}

const QJsonObject *DemoBooks::group(const QString &code) const
{
    // Built once, on first use, and not changed afterwards, so the pointers handed out stay good
    // between calls. An unknown code gives null.
    static const QHash<QString, QJsonObject> byCode = [] {
        QHash<QString, QJsonObject> found;
        for (const QJsonValue &item : groupsJson())
            found.insert(item.toObject().value(QLatin1String("code")).toString(), item.toObject());
        return found;
    }();
    const auto found = byCode.find(code);
    return found == byCode.end() ? nullptr : &*found;
}

// Climbs from the group through its parents until the ancestor is met or no known group is left. A
// group counts as under itself, so "loans" is under "loans", and so is "bank_od" through its
// parent.
bool DemoBooks::under(const QString &code, const QString &ancestor) const
{
    for (const QJsonObject *at = group(code); at; at = group(bookText(*at, "parent"))) {
        if (bookText(*at, "code") == ancestor)
            return true;
    }
    return false;
}

QString DemoBooks::natureOf(const QString &code) const
{
    const QJsonObject *found = group(code);
    // The profit and loss ledger has an empty group, which finds nothing here and so counts as a
    // liability.
    return found ? bookText(*found, "nature") : QStringLiteral("liability");
}

// The balance is passed in because a ledger holds only its opening; sums belong to a Sheet and to
// a chosen day. Empty system and joinedInto become null rather than empty text.
QJsonObject DemoBooks::ledgerJson(const Ledger &ledger, qint64 balance) const
{
    const auto orNull = [](const QString &value) { return value.isEmpty() ? QJsonValue() : QJsonValue(value); };
    return { { QStringLiteral("id"), ledger.id }, { QStringLiteral("name"), ledger.name },
        { QStringLiteral("nameBn"), ledger.nameBn }, { QStringLiteral("group"), ledger.group },
        { QStringLiteral("mobile"), ledger.mobile }, { QStringLiteral("gstin"), ledger.gstin },
        { QStringLiteral("system"), orNull(ledger.system) }, { QStringLiteral("auto"), ledger.made },
        { QStringLiteral("opening"), toRupees(ledger.opening) }, { QStringLiteral("balance"), toRupees(balance) },
        { QStringLiteral("removed"), ledger.removed },
        { QStringLiteral("deskHead"), ledger.deskHead || deskHeads.contains(ledger.id) },
        { QStringLiteral("joinedInto"), orNull(ledger.joinedInto) } };
}

// Needs the finished sheet as well as the entry, since the receipts listed under a bill can only
// be named once the sheet has been numbered and indexed.
QJsonObject DemoBooks::entryJson(const Sheet &sheet, const Entry &entry) const
{
    const auto orNull = [](const QString &value) { return value.isEmpty() ? QJsonValue() : QJsonValue(value); };
    QJsonArray lines;
    for (const Line &line : entry.lines)
        lines << QJsonObject { { QStringLiteral("ledgerId"), line.ledgerId },
            { QStringLiteral("debit"), toRupees(line.debit) }, { QStringLiteral("credit"), toRupees(line.credit) },
            { QStringLiteral("bookingId"), orNull(line.bookingId) }, { QStringLiteral("billId"), orNull(line.billId) },
            { QStringLiteral("paymentId"), orNull(line.paymentId) } };
    QJsonArray received;
    for (const QJsonValue &item : entry.received) {
        QJsonObject money = item.toObject();
        // Finds the shared receipt as well when several bills were paid together. A payment
        // without an entry, such as one from before the books began, keeps its id as voucherId but
        // shows an empty number.
        const Entry *receipt = sheet.entry(bookText(money, "number"));
        // Has to come before the next insert, which overwrites the number this one may still need
        // to read.
        money.insert(QStringLiteral("voucherId"), receipt ? QJsonValue(receipt->id) : money.value(QLatin1String("number")));
        money.insert(QStringLiteral("number"), receipt ? receipt->number : QString());
        received << money;
    }
    const QString at = demo_booking::timeText(entry.at);
    return { { QStringLiteral("id"), entry.id }, { QStringLiteral("type"), entry.type },
        { QStringLiteral("number"), entry.number }, { QStringLiteral("status"), entry.status },
        { QStringLiteral("cancel"),
            entry.status == QLatin1String("cancelled")
                ? QJsonValue(QJsonObject { { QStringLiteral("reason"), entry.cancelReason },
                    { QStringLiteral("note"), entry.cancelNote }, { QStringLiteral("by"), entry.cancelledBy },
                    { QStringLiteral("at"), demo_booking::timeText(entry.cancelledAt) } })
                : QJsonValue() },
        { QStringLiteral("narration"), entry.narration }, { QStringLiteral("mode"), entry.mode },
        { QStringLiteral("payee"), entry.payee }, { QStringLiteral("partyName"), entry.partyName },
        { QStringLiteral("billNumber"), entry.billNumber }, { QStringLiteral("reversal"), entry.reversal },
        { QStringLiteral("auto"), entry.made }, { QStringLiteral("madeInAccounts"), entry.madeInAccounts },
        { QStringLiteral("expense"), entry.expense }, { QStringLiteral("reversalOfId"), orNull(entry.reversalOfId) },
        { QStringLiteral("reversedById"), orNull(entry.reversedById) },
        { QStringLiteral("photoId"), orNull(entry.photoId) },
        { QStringLiteral("partyLedgerId"), orNull(entry.partyLedgerId) },
        { QStringLiteral("billId"), orNull(entry.billId) }, { QStringLiteral("bookingId"), orNull(entry.bookingId) },
        { QStringLiteral("editCount"), entry.editCount }, { QStringLiteral("billEdits"), entry.billEdits },
        { QStringLiteral("bookingNumber"), entry.bookingNumber ? QJsonValue(*entry.bookingNumber) : QJsonValue() },
        { QStringLiteral("day"), entry.day.toString(Qt::ISODate) }, { QStringLiteral("at"), at },
        { QStringLiteral("madeAt"), demo_booking::timeText(entry.madeAt) },
        { QStringLiteral("amount"), toRupees(entry.amount()) },
        { QStringLiteral("due"), entry.due ? QJsonValue(toRupees(*entry.due)) : QJsonValue() },
        { QStringLiteral("lines"), lines }, { QStringLiteral("madeByUserId"), entry.madeByUserId },
        { QStringLiteral("madeBy"), entry.madeBy }, { QStringLiteral("madeByRole"), entry.madeByRole },
        { QStringLiteral("madePlatform"), entry.made ? QStringLiteral("server") : entry.madePlatform },
        { QStringLiteral("madeDevice"), entry.made ? QStringLiteral("Tollora") : QStringLiteral("Windows PC") },
        { QStringLiteral("received"), received }, { QStringLiteral("versions"), entry.versions },
        { QStringLiteral("source"), orNull(entry.source) } };
}

QString DemoBooks::record(const QString &action, const QString &summary, const QJsonValue &subject,
    const QJsonObject &data, const DemoBookWriter &by, const QDateTime &now)
{
    // Numbered apart from the hotel's other activity and the bills' own.
    constexpr qint64 firstHistoryId = 200000;
    // Ids follow the length of the history: the first is 200000, the next 200001. They stay unique
    // only as long as rows are added and none is taken out. An empty user id is written as null.
    history << QJsonObject { { QStringLiteral("id"), firstHistoryId + history.size() },
        { QStringLiteral("userId"), by.userId.isEmpty() ? QJsonValue() : QJsonValue(by.userId) },
        { QStringLiteral("userName"), by.name }, { QStringLiteral("roleName"), by.role },
        { QStringLiteral("action"), action }, { QStringLiteral("summary"), summary },
        { QStringLiteral("subject"), subject }, { QStringLiteral("platform"), QStringLiteral("windows") },
        { QStringLiteral("device"), QStringLiteral("Windows PC") },
        { QStringLiteral("createdAt"), demo_booking::timeText(now) }, { QStringLiteral("data"), data } };
    return action;
}

// Gives writer and time for expenses still in force, one pair per expense, so a person appears as
// often as they wrote one. It reads the stored entries only, and a valid cancelledAt, not the
// status, is what leaves an expense out.
QList<std::pair<QString, QDateTime>> DemoBooks::expenseWriters() const
{
    QList<std::pair<QString, QDateTime>> writers;
    for (const Entry &entry : entries) {
        if (entry.expense && !entry.reversal && !entry.cancelledAt.isValid())
            writers << std::pair { entry.madeBy, entry.madeAt };
    }
    return writers;
}
