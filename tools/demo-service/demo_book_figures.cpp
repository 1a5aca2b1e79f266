// The figures of the books, each summed from the entries in paise at the moment asked.

#include "demo_bill_figures.h"
#include "demo_booking_record.h"
#include "demo_bookings.h"
#include "demo_books.h"

#include <algorithm>

namespace {

// How many entries dayBook gives at once unless all are asked. With 120 shown and a skip of 100,
// entries 100 to 119 are given and `more` is false.
constexpr qint64 dayBookPage = 50;

QString ym(const QDate &day) { return day.toString(QStringLiteral("yyyy-MM")); }
QDate monthStart(const QDate &day) { return QDate(day.year(), day.month(), 1); }
// Going to the first of the next month and one day back gets the month's length right, leap years
// included: February 2024 goes to 1 March and back to 29 February.
QDate monthEnd(const QDate &day) { return monthStart(day).addMonths(1).addDays(-1); }

} // namespace

// Like the other reads here, it builds the sheet afresh from the facts and keeps no result, so an
// answer can't go stale. Sums stay in whole paise until toRupees writes them out. A balance above
// 0 is a debit, such as a guest owing the hotel, and one below 0 a credit.
QJsonObject DemoBooks::books(const DemoBookFacts &facts) const
{
    const Sheet sheet = this->sheet(facts);
    const QHash<QString, qint64> balances = sheet.balances();
    QJsonArray list;
    qint64 settled = 0;
    for (const Ledger &ledger : sheet.ledgers) {
        list << ledgerJson(ledger, balances.value(ledger.id));
        // Guest ledgers the books made themselves that stand at exactly 0. They are still in the
        // list; the count goes beside it. A ledger owing even one paisa, or holding an advance,
        // isn't settled.
        if (ledger.made && ledger.group == QLatin1String("sundry_debtors") && balances.value(ledger.id) == 0)
            ++settled;
    }
    const QDate today = facts.now.date();
    // Books not yet started give null settings, and the rest is answered all the same. The state
    // comes from the first two digits of the GSTIN, which are its state code; a hotel without a
    // GSTIN is given state 19.
    return { { QStringLiteral("started"), started() }, { QStringLiteral("hasGstin"), !facts.gstin.isEmpty() },
        { QStringLiteral("settings"), started() ? QJsonValue(settingsJson()) : QJsonValue() },
        { QStringLiteral("groups"), groupsJson() }, { QStringLiteral("ledgers"), list },
        { QStringLiteral("guestsSettled"), settled }, { QStringLiteral("months"), monthsJson(today) },
        { QStringLiteral("today"), bookDay(today) }, { QStringLiteral("earliestStart"), bookDay(earliestStart) },
        { QStringLiteral("hotelState"),
            demo_bill::gstState(facts.gstin.isEmpty() ? QStringLiteral("19") : facts.gstin.left(2))
                .value(QLatin1String("name")) } };
}

namespace {

// What a day-book line shows on its two sides: (debit, credit).
std::pair<qint64, qint64> sidesOf(const QString &type, bool reversal, qint64 amount, qint64 worth)
{
    // A sale stands on the debit side by its worth, a receipt on the credit side and a payment on
    // the debit side, and a reversal moves to the opposite side. A receipt of 500.00 gives (0,
    // 50000) and its reversal (50000, 0).
    if (type == QLatin1String("sales"))
        return reversal ? std::pair { qint64(0), worth } : std::pair { worth, qint64(0) };
    if (type == QLatin1String("receipt"))
        return reversal ? std::pair { amount, qint64(0) } : std::pair { qint64(0), amount };
    if (type == QLatin1String("payment"))
        return reversal ? std::pair { qint64(0), amount } : std::pair { amount, qint64(0) };
    // Every other type, such as a journal, shows its amount as a debit, reversal or not.
    return { amount, 0 };
}

} // namespace

// Narrows the entries by day and search text, sorts them, then makes one pass for the day sums,
// the cards by type and the grand total. `type` and `skip` narrow only the items listed, so the
// sums still cover the whole period as searched.
QJsonObject DemoBooks::dayBook(const DemoBookFacts &facts, const QDate &from, const QDate &to, const QString &q,
    const QString &type, qint64 skip, bool all) const
{
    const Sheet sheet = this->sheet(facts);
    // The search text may stand anywhere in any one of the words, ignoring case. The amount is
    // matched as written with two decimals, so "1250" and "1250.00" both find 1250.00 but "1,250"
    // doesn't. A missing booking number becomes an empty word, which can't match as the search
    // text isn't empty by then.
    const auto matches = [&](const Entry &entry) {
        if (q.isEmpty())
            return true;
        QStringList words { entry.number, entry.narration, entry.partyName, entry.billNumber, entry.payee,
            entry.bookingNumber ? QString::number(*entry.bookingNumber) : QString(),
            QString::number(toRupees(entry.amount()), 'f', 2) };
        for (const Line &line : entry.lines) {
            // A line whose ledger isn't on the sheet is passed over, so the entry can still be
            // found by its other words.
            if (const Ledger *ledger = sheet.ledger(line.ledgerId))
                words << ledger->name << ledger->nameBn;
        }
        return std::any_of(
            words.cbegin(), words.cend(), [&](const QString &word) { return word.contains(q, Qt::CaseInsensitive); });
    };
    QList<const Entry *> period;
    for (const Entry &entry : sheet.entries) {
        if (entry.day >= from && entry.day <= to && matches(entry))
            period << &entry;
    }
    // The sort must be stable: entries of one day keep the sheet's order. It also brings the
    // entries of a day together, which the day sums below depend on.
    std::stable_sort(period.begin(), period.end(), [](const Entry *a, const Entry *b) { return a->day < b->day; });
    struct Totals {
        qint64 count = 0, debit = 0, credit = 0, due = 0;
        QJsonObject json(const QDate &day = {}) const
        {
            QJsonObject totals { { QStringLiteral("count"), count }, { QStringLiteral("debit"), toRupees(debit) },
                { QStringLiteral("credit"), toRupees(credit) }, { QStringLiteral("due"), toRupees(due) } };
            if (day.isValid())
                totals.insert(QStringLiteral("day"), bookDay(day));
            return totals;
        }
    };
    QList<std::pair<QDate, Totals>> days;
    // For each type, the count first and then the net paise.
    QHash<QString, std::pair<qint64, qint64>> cards;
    QStringList cardOrder;
    Totals total;
    QList<const Entry *> shown;
    for (const Entry *entry : period) {
        // A new day opens when the entry's day differs from the last one opened. Without the sort
        // above, a day could be opened twice with its sums split. Days with no entry get no line.
        if (days.isEmpty() || days.last().first != entry->day)
            days.append({ entry->day, {} });
        // An entry that isn't ok is still listed and counted, but adds nothing to debit, credit,
        // due or its card's amount.
        const bool counts = entry->status == entryOk;
        // A sale's worth is read from its first line, on the debit side, or on the credit side for
        // a reversal. Other types, and a sale with no lines, use the entry's amount; the empty
        // check has to come before first().
        const qint64 worth = entry->type == QLatin1String("sales") && !entry->lines.isEmpty()
            ? (entry->reversal ? entry->lines.first().credit : entry->lines.first().debit)
            : entry->amount();
        const auto [debit, credit]
            = counts ? sidesOf(entry->type, entry->reversal, entry->amount(), worth) : std::pair<qint64, qint64>();
        const qint64 due = counts ? entry->due.value_or(0) : 0;
        // The day and the grand total take the same additions, so the total is the sum of the
        // days.
        for (Totals *sums : { &days.last().second, &total }) {
            ++sums->count;
            sums->debit += debit;
            sums->credit += credit;
            sums->due += due;
        }
        // The hash has no order of its own, so the types are remembered as first met and the cards
        // come out in that order each time.
        if (!cardOrder.contains(entry->type))
            cardOrder << entry->type;
        auto &card = cards[entry->type];
        ++card.first;
        // The card nets reversals while the day's sides keep both. A sale of 1000.00 and its
        // reversal give a card with count 2 and amount 0, but 1000.00 on each side of the totals.
        card.second += counts ? (entry->reversal ? -worth : worth) : 0;
        if (type.isEmpty() || entry->type == type)
            shown << entry;
    }
    QJsonArray items;
    // A negative skip starts at the first entry. A skip past the end gives no items, and `more` is
    // false because `end` is then the size of the list. With `all` the skip still applies and only
    // the page's limit goes.
    const qint64 first = std::max<qint64>(0, skip);
    const qint64 end = all ? shown.size() : std::min<qint64>(shown.size(), first + dayBookPage);
    for (qint64 i = first; i < end; ++i)
        items << entryJson(sheet, *shown[i]);
    QJsonArray cardList;
    for (const QString &code : cardOrder)
        cardList << QJsonObject { { QStringLiteral("type"), code },
            { QStringLiteral("count"), cards.value(code).first },
            { QStringLiteral("amount"), toRupees(cards.value(code).second) } };
    QJsonArray dayList;
    for (const auto &[day, sums] : days)
        dayList << sums.json(day);
    return { { QStringLiteral("from"), bookDay(from) }, { QStringLiteral("to"), bookDay(to) },
        { QStringLiteral("items"), items }, { QStringLiteral("skip"), first },
        { QStringLiteral("more"), end < shown.size() }, { QStringLiteral("cards"), cardList },
        { QStringLiteral("days"), dayList }, { QStringLiteral("total"), total.json() } };
}

// The entry found lies inside the sheet, so it is written out as JSON while the sheet is still
// alive. An id the sheet doesn't have gives nothing.
std::optional<QJsonObject> DemoBooks::voucher(const DemoBookFacts &facts, const QString &id) const
{
    const Sheet sheet = this->sheet(facts);
    const Entry *entry = sheet.entry(id);
    return entry ? std::optional(entryJson(sheet, *entry)) : std::nullopt;
}

// Copies are asked for from 1 but held from 0, so copy 1 is olds.at(0). The range is checked first
// because at() must not be given an index outside the list.
std::optional<QJsonObject> DemoBooks::oldCopy(const DemoBookFacts &facts, const QString &id, qint64 no) const
{
    const Sheet sheet = this->sheet(facts);
    const Entry *entry = sheet.entry(id);
    if (!entry || no < 1 || no > entry->olds.size())
        return std::nullopt;
    return entry->olds.at(no - 1);
}

// Gathers three spans of time in one answer: what moved today, what stands in the ledgers now, and
// the month so far. Each comes from its own pass or balance over the same sheet, so they agree
// with one another.
QJsonObject DemoBooks::overview(const DemoBookFacts &facts) const
{
    const Sheet sheet = this->sheet(facts);
    const QDate today = facts.now.date();
    qint64 counts[3] = {}, sums[3] = {};
    // The place of a type here is its slot in the counts and sums: 0 sales, 1 receipts, 2
    // payments. The answer at the end reads them by those numbers, so the order must not change
    // alone.
    const QStringList types { QStringLiteral("sales"), QStringLiteral("receipt"), QStringLiteral("payment") };
    for (const Entry &entry : sheet.entries) {
        const qsizetype at = types.indexOf(entry.type);
        // Types not in the list give -1, and must be dropped before that value is used as an
        // index.
        if (entry.day != today || entry.status != entryOk || at < 0)
            continue;
        // A sale's figure stands on one side of its first line, debit or, for a reversal, credit.
        // Adding both sides finds it either way, and the sign is put on below.
        const qint64 worth = at == 0 ? entry.lines.first().debit + entry.lines.first().credit : entry.amount();
        // A reversal takes its money off but isn't counted. An ok sale of 1000.00 and its ok
        // reversal, both of today, give a count of 1 and a sum of 0.
        counts[at] += entry.reversal ? 0 : 1;
        sums[at] += entry.reversal ? -worth : worth;
    }
    // The balances up to yesterday are where each cash or bank ledger opened today. The flows
    // below add the day's debits as money in and its credits as money out.
    const QHash<QString, qint64> before = sheet.balances(today.addDays(-1));
    const QHash<QString, qint64> now = sheet.balances();
    QHash<QString, std::pair<qint64, qint64>> flows;
    for (const Entry &entry : sheet.entries) {
        if (entry.day != today || entry.status != entryOk)
            continue;
        for (const Line &line : entry.lines) {
            flows[line.ledgerId].first += line.debit;
            flows[line.ledgerId].second += line.credit;
        }
    }
    QJsonArray money;
    qint64 guestsOwe = 0, advances = 0, suppliersOwe = 0;
    for (const Ledger &ledger : sheet.ledgers) {
        const qint64 balance = now.value(ledger.id);
        // Each cash or bank ledger gets a row, even with no movement today: value() gives 0 for a
        // ledger that isn't in the hash.
        if (under(ledger.group, QStringLiteral("cash_in_hand")) || under(ledger.group, QStringLiteral("bank_accounts")))
            money << QJsonObject { { QStringLiteral("ledgerId"), ledger.id },
                { QStringLiteral("opening"), toRupees(before.value(ledger.id)) },
                { QStringLiteral("in"), toRupees(flows.value(ledger.id).first) },
                { QStringLiteral("out"), toRupees(flows.value(ledger.id).second) },
                { QStringLiteral("closing"), toRupees(balance) } };
        // What guests owe and what they have paid ahead are kept apart, not netted. One guest
        // owing 500.00 and another with an advance of 200.00 give 500.00 and 200.00, not 300.00.
        if (ledger.group == QLatin1String("sundry_debtors"))
            (balance > 0 ? guestsOwe : advances) += std::abs(balance);
        // A supplier the hotel owes has a balance below 0, so taking it away adds to the sum.
        // Suppliers paid ahead are left out here.
        if (ledger.group == QLatin1String("sundry_creditors") && balance < 0)
            suppliersOwe -= balance;
    }
    const QDate month = monthStart(today);
    const QHash<QString, qint64> monthMoved = sheet.moved(month, today);
    // Tax charged on sales is a credit, so the movement is below 0 and is turned round. With 90.00
    // of each tax credited this month, -(-9000 - 9000) gives 18000 paise, or 180.00 to pay.
    const qint64 gstToPay = -(monthMoved.value(systemLedger(QStringLiteral("cgst_output")))
        + monthMoved.value(systemLedger(QStringLiteral("sgst_output"))));
    const QJsonObject profit = profitFigures(sheet, month, today);
    qint64 elseCount = 0, elseAmount = 0;
    QJsonArray notes;
    for (const Entry &entry : sheet.entries) {
        // Expenses of this month booked under the general head, with the notes written on them.
        // The head is the ledger of the entry's first line, and the empty check has to come before
        // first(). An expense without a note is counted but adds no note.
        if (entry.expense && entry.status == entryOk && entry.day >= month && !entry.lines.isEmpty()
            && entry.lines.first().ledgerId == systemLedger(QStringLiteral("other_expenses"))) {
            ++elseCount;
            elseAmount += entry.amount();
            if (!entry.narration.isEmpty())
                notes << entry.narration;
        }
    }
    // Bills can be changed up to the day before the month closes. The UPI figure is today's debits
    // on the UPI ledger, or 0 when none is chosen.
    return { { QStringLiteral("today"), bookDay(today) }, { QStringLiteral("gstMonth"), ym(month) },
        { QStringLiteral("month"), ym(month) }, { QStringLiteral("monthClosesOn"), bookDay(closesOn(month)) },
        { QStringLiteral("billsChangeTill"), bookDay(closesOn(month).addDays(-1)) },
        { QStringLiteral("salesCount"), counts[0] }, { QStringLiteral("receiptsCount"), counts[1] },
        { QStringLiteral("paymentsCount"), counts[2] }, { QStringLiteral("sales"), toRupees(sums[0]) },
        { QStringLiteral("receipts"), toRupees(sums[1]) }, { QStringLiteral("payments"), toRupees(sums[2]) },
        { QStringLiteral("upiToday"), toRupees(upiLedgerId.isEmpty() ? 0 : flows.value(upiLedgerId).first) },
        { QStringLiteral("guestsOwe"), toRupees(guestsOwe) }, { QStringLiteral("advances"), toRupees(advances) },
        { QStringLiteral("gstToPay"), toRupees(gstToPay) }, { QStringLiteral("suppliersOwe"), toRupees(suppliersOwe) },
        { QStringLiteral("monthIncome"), profit.value(QLatin1String("income")) },
        { QStringLiteral("monthCosts"), profit.value(QLatin1String("costs")) },
        { QStringLiteral("monthProfit"), profit.value(QLatin1String("netProfit")) }, { QStringLiteral("money"), money },
        { QStringLiteral("booksFrom"), started() ? QJsonValue(bookDay(booksFrom)) : QJsonValue() },
        { QStringLiteral("somethingElse"),
            QJsonObject { { QStringLiteral("count"), elseCount }, { QStringLiteral("amount"), toRupees(elseAmount) },
                { QStringLiteral("notes"), notes } } } };
}

// What the desk needs to enter an expense: the heads and money ledgers to choose from, the payees
// used before, today's spending and the months still open.
QJsonObject DemoBooks::desk(const DemoBookFacts &facts) const
{
    const Sheet sheet = this->sheet(facts);
    const QDate today = facts.now.date();
    const QHash<QString, qint64> balances = sheet.balances();
    QJsonArray heads, money, spent;
    for (const Ledger &ledger : sheet.ledgers) {
        if (ledger.removed)
            continue;
        // A ledger is a desk head by its own mark or by being in the books' list of heads. Either
        // is enough, and one with both is still listed once.
        if (ledger.deskHead || deskHeads.contains(ledger.id))
            heads << ledgerJson(ledger, balances.value(ledger.id));
        if (under(ledger.group, QStringLiteral("cash_in_hand")) || under(ledger.group, QStringLiteral("bank_accounts")))
            money << ledgerJson(ledger, balances.value(ledger.id));
    }
    QHash<QString, QStringList> payees;
    for (const Entry &entry : sheet.entries) {
        if (!entry.expense)
            continue;
        // Today's spending is listed whatever the entry's status, and the payee names below are
        // also gathered from every expense, whatever its day or status.
        if (entry.day == today)
            spent << entryJson(sheet, entry);
        // Names are kept under the head of the expense, in the order first met and each once. They
        // are compared exactly, so two spellings stay two names. Taking the reference adds the
        // head at once, so a head without named payees gets an empty list.
        QStringList &names = payees[entry.lines.first().ledgerId];
        if (!entry.payee.isEmpty() && !names.contains(entry.payee))
            names << entry.payee;
    }
    QJsonObject payeeJson;
    for (auto head = payees.cbegin(); head != payees.cend(); ++head)
        payeeJson.insert(head.key(), QJsonArray::fromStringList(head.value()));
    QJsonArray open;
    for (const QJsonValue &month : monthsJson(today)) {
        // Any status but "closed" leaves the month open for entries.
        if (bookText(month.toObject(), "status") != QLatin1String("closed"))
            open << month.toObject().value(QLatin1String("month"));
    }
    // A money ledger that isn't chosen is answered as null, not as an empty id.
    const auto orNull = [](const QString &id) { return id.isEmpty() ? QJsonValue() : QJsonValue(id); };
    return { { QStringLiteral("started"), started() },
        { QStringLiteral("cashNow"), toRupees(balances.value(cashLedgerId)) },
        { QStringLiteral("deskLimit"), toRupees(deskLimit) }, { QStringLiteral("heads"), heads },
        { QStringLiteral("moneyLedgers"), money }, { QStringLiteral("cashLedgerId"), orNull(cashLedgerId) },
        { QStringLiteral("upiLedgerId"), orNull(upiLedgerId) },
        { QStringLiteral("cardLedgerId"), orNull(cardLedgerId) },
        { QStringLiteral("bankLedgerId"), orNull(bankLedgerId) }, { QStringLiteral("today"), spent },
        { QStringLiteral("payees"), payeeJson }, { QStringLiteral("day"), bookDay(today) },
        { QStringLiteral("booksFrom"), started() ? QJsonValue(bookDay(booksFrom)) : QJsonValue() },
        { QStringLiteral("openMonths"), open } };
}

// Lists the expenses of the month asked and sums them by head. Cash in hand and today's spending
// are of the present moment, whichever month is asked.
QJsonObject DemoBooks::expenses(const DemoBookFacts &facts, const QDate &month) const
{
    const Sheet sheet = this->sheet(facts);
    const QDate today = facts.now.date();
    QJsonArray items, spentToday;
    qint64 total = 0;
    // Here the paise come first and the count second, the other way round from the day book's
    // cards.
    QHash<QString, std::pair<qint64, qint64>> heads;
    QStringList order;
    for (const Entry &entry : sheet.entries) {
        if (!entry.expense)
            continue;
        // This must come before the month's test: otherwise today's list would be empty whenever
        // another month is asked.
        if (entry.day == today)
            spentToday << entryJson(sheet, entry);
        if (entry.day < monthStart(month) || entry.day > monthEnd(month))
            continue;
        items << entryJson(sheet, entry);
        // Past this point only ok entries go on. The others are in the items already, so they can
        // be seen, but don't reach the total or the heads.
        if (entry.status != entryOk)
            continue;
        total += entry.amount();
        // The first line of an expense names what the money was spent on. Heads keep the order in
        // which they are first met.
        const QString head = entry.lines.first().ledgerId;
        if (!order.contains(head))
            order << head;
        heads[head].first += entry.amount();
        ++heads[head].second;
    }
    QJsonArray headList;
    for (const QString &head : order)
        headList << QJsonObject { { QStringLiteral("ledgerId"), head },
            { QStringLiteral("amount"), toRupees(heads.value(head).first) },
            { QStringLiteral("count"), heads.value(head).second } };
    return { { QStringLiteral("month"), ym(month) }, { QStringLiteral("total"), toRupees(total) },
        { QStringLiteral("cashNow"), toRupees(sheet.balances().value(cashLedgerId)) },
        { QStringLiteral("heads"), headList }, { QStringLiteral("items"), items },
        { QStringLiteral("today"), spentToday } };
}

// The ledgers without balances, so nothing is summed over the entries here. Removed ledgers are
// left out, and `auto` marks those the books made themselves.
QJsonObject DemoBooks::ledgerNames(const DemoBookFacts &facts) const
{
    const Sheet sheet = this->sheet(facts);
    QJsonArray list;
    for (const Ledger &ledger : sheet.ledgers) {
        if (!ledger.removed)
            list << QJsonObject { { QStringLiteral("id"), ledger.id }, { QStringLiteral("name"), ledger.name },
                { QStringLiteral("nameBn"), ledger.nameBn }, { QStringLiteral("group"), ledger.group },
                { QStringLiteral("mobile"), ledger.mobile }, { QStringLiteral("auto"), ledger.made } };
    }
    return { { QStringLiteral("groups"), groupsJson() }, { QStringLiteral("ledgers"), list } };
}

// An empty search matches every ledger, so it gives the first ones in the sheet's order. Removed
// ledgers are never offered.
QJsonArray DemoBooks::findLedgers(const DemoBookFacts &facts, const QString &q) const
{
    const Sheet sheet = this->sheet(facts);
    const QHash<QString, qint64> balances = sheet.balances();
    QJsonArray found;
    for (const Ledger &ledger : sheet.ledgers) {
        // At most 30 ledgers are given. The rest are passed over in the sheet's order, with no
        // sign in the answer that there were more.
        if (ledger.removed || found.size() >= 30)
            continue;
        // Spaces around the search text are dropped. The name ignores case, while the other name
        // and the mobile must contain the text as typed.
        if (q.trimmed().isEmpty() || ledger.name.contains(q.trimmed(), Qt::CaseInsensitive)
            || ledger.nameBn.contains(q.trimmed()) || (!ledger.mobile.isEmpty() && ledger.mobile.contains(q.trimmed())))
            found << ledgerJson(ledger, balances.value(ledger.id));
    }
    return found;
}

// Tells how many entries touch the ledger and whether it can be moved. Ledgers with a system role
// and those the books made themselves can't be.
std::optional<QJsonObject> DemoBooks::ledgerUse(const DemoBookFacts &facts, const QString &id) const
{
    const Sheet sheet = this->sheet(facts);
    if (!sheet.ledger(id))
        return std::nullopt;
    qint64 used = 0;
    // An entry counts once however many of its lines are on the ledger, and whatever its status.
    for (const Entry &entry : sheet.entries)
        used += std::any_of(
                    entry.lines.cbegin(), entry.lines.cend(), [&](const Line &line) { return line.ledgerId == id; })
            ? 1
            : 0;
    const Ledger *ledger = sheet.ledger(id);
    return QJsonObject { { QStringLiteral("canMove"), ledger->system.isEmpty() && !ledger->made },
        { QStringLiteral("entries"), used } };
}

// The account of one ledger over a period. A first pass folds what came before `from` into the
// opening and sets the period's entries aside; a second, in day order, writes each with its
// running balance. Dues, joins and look-alikes are added for the ledger's page.
std::optional<QJsonObject> DemoBooks::statement(
    const DemoBookFacts &facts, const QString &id, const QDate &from, const QDate &to) const
{
    const Sheet sheet = this->sheet(facts);
    const Ledger *ledger = sheet.ledger(id);
    if (!ledger)
        return std::nullopt;
    // The ledgers joined into this one count as its own: their lines show here, marked.
    QSet<QString> own { id };
    // A join is held under the id of the ledger that was joined, and `into` is the ledger that
    // took it in.
    for (auto join = joins.cbegin(); join != joins.cend(); ++join) {
        if (join->into == id)
            own.insert(join.key());
    }
    qint64 opening = ledger->opening, debit = 0, credit = 0;
    for (const QString &joined : own) {
        // The ledger's own opening is in the sum already, so only the joined ones are added. A
        // joined ledger that isn't on the sheet adds 0.
        if (joined != id)
            opening += sheet.ledger(joined) ? sheet.ledger(joined)->opening : 0;
    }
    QJsonArray rows;
    QList<const Entry *> inPeriod;
    for (const Entry &entry : sheet.entries) {
        if (entry.status != entryOk)
            continue;
        qint64 dr = 0, cr = 0;
        bool touches = false;
        for (const Line &line : entry.lines) {
            // All lines on the ledger or its joined ones are added together. A join's journal with
            // 500.00 debit on one and 500.00 credit on the other thus comes to 0 and can't count
            // the balance twice.
            if (own.contains(line.ledgerId)) {
                dr += line.debit;
                cr += line.credit;
                touches = true;
            }
        }
        if (!touches || entry.day > to)
            continue;
        // An opening of 1000.00 with an earlier debit of 300.00 and credit of 100.00 becomes
        // 1200.00. Entries after `to` were dropped above, so they touch neither the opening nor
        // the closing.
        if (entry.day < from)
            opening += dr - cr;
        else
            inPeriod << &entry;
    }
    // Each row's balance builds on the row before, so the order decides what is shown. Entries of
    // one day keep the sheet's order.
    std::stable_sort(inPeriod.begin(), inPeriod.end(), [](const Entry *a, const Entry *b) { return a->day < b->day; });
    qint64 balance = opening;
    for (const Entry *entry : inPeriod) {
        qint64 dr = 0, cr = 0;
        // Inside this loop `from` is the joined ledger a row came from and hides the start date of
        // the same name. It stays null for a row of the ledger itself.
        QJsonValue from;
        for (const Line &line : entry->lines) {
            if (own.contains(line.ledgerId)) {
                dr += line.debit;
                cr += line.credit;
            }
        }
        // A line of a joined ledger alone names it; the join's journal touches both and does not.
        const auto joinedLine = std::find_if(entry->lines.cbegin(), entry->lines.cend(),
            [&](const Line &line) { return line.ledgerId != id && own.contains(line.ledgerId); });
        const bool ownLine = std::any_of(
            entry->lines.cbegin(), entry->lines.cend(), [&](const Line &line) { return line.ledgerId == id; });
        if (joinedLine != entry->lines.cend() && !ownLine)
            from = joinedLine->ledgerId;
        // The totals and the running balance move together, so the closing is always opening +
        // debit - credit. A period without rows closes at its opening.
        debit += dr;
        credit += cr;
        balance += dr - cr;
        rows << QJsonObject { { QStringLiteral("voucher"), entryJson(sheet, *entry) },
            { QStringLiteral("debit"), toRupees(dr) }, { QStringLiteral("credit"), toRupees(cr) },
            { QStringLiteral("balance"), toRupees(balance) }, { QStringLiteral("from"), from } };
    }
    QJsonArray dues;
    for (const QJsonObject &bill : facts.bills) {
        // A bill's sale has the id "v-s-" and the bill's id, so bill "b7" is found as "v-s-b7".
        // This must match the ids the sheet gives its sales, or the dues come out empty.
        const Entry *sale = sheet.entry(QStringLiteral("v-s-") + bookText(bill, "id"));
        // A bill is due here while its sale is on this ledger or a joined one, isn't reversed and
        // has money left to pay. The period asked plays no part: old dues show as well.
        if (sale && own.contains(sale->partyLedgerId) && sale->reversedById.isEmpty()
            && bill.value(QLatin1String("due")).toDouble() > 0)
            dues << QJsonObject { { QStringLiteral("billId"), bookText(bill, "id") },
                { QStringLiteral("number"), bookText(bill, "number") }, { QStringLiteral("day"), bookDay(sale->day) },
                { QStringLiteral("total"), bill.value(QLatin1String("total")) },
                { QStringLiteral("due"), bill.value(QLatin1String("due")) } };
    }
    // Serves both directions: the ledgers joined into this one, and the one this was joined into.
    // `other` is the ledger at the far end, with an empty name and mobile if it isn't on the
    // sheet.
    const auto joinedJson = [&](const QString &other, const Join &join) {
        const Ledger *side = sheet.ledger(other);
        return QJsonObject { { QStringLiteral("id"), other }, { QStringLiteral("name"), side ? side->name : QString() },
            { QStringLiteral("mobile"), side ? side->mobile : QString() },
            { QStringLiteral("day"), bookDay(join.at.date()) }, { QStringLiteral("canUndo"), true },
            { QStringLiteral("voucherId"), join.entryId } };
    };
    QJsonArray joined;
    for (auto join = joins.cbegin(); join != joins.cend(); ++join) {
        if (join->into == id)
            joined << joinedJson(join.key(), *join);
    }
    QJsonArray lookAlikes;
    const QHash<QString, qint64> balances = sheet.balances();
    for (const Ledger &other : sheet.ledgers) {
        // The same GSTIN first, else the same name.
        const bool sameGstin = !ledger->gstin.isEmpty() && other.gstin == ledger->gstin;
        // Suggests guest ledgers that may be the same guest: both made by the books, neither
        // joined, and the pair not marked as apart. The pair's key puts the smaller id first, so
        // "a|b" is found from either side. Two blank GSTINs don't count as the same, which leaves
        // the name to decide.
        if (other.id == id || !other.made || !ledger->made || other.removed || joins.contains(other.id)
            || joins.contains(id) || apartPairs.contains(std::min(id, other.id) + u'|' + std::max(id, other.id))
            || (!sameGstin && other.name.compare(ledger->name, Qt::CaseInsensitive) != 0))
            continue;
        lookAlikes << QJsonObject { { QStringLiteral("id"), other.id }, { QStringLiteral("name"), other.name },
            { QStringLiteral("mobile"), other.mobile },
            { QStringLiteral("why"), sameGstin ? QStringLiteral("gstin") : QStringLiteral("name") },
            { QStringLiteral("balance"), toRupees(balances.value(other.id)) } };
    }
    // `closing` is the balance at the end of the period with the joined ledgers in it, while the
    // balance inside `ledger` is this ledger's own over the whole sheet. The two can rightly
    // differ.
    return QJsonObject { { QStringLiteral("ledgerId"), id }, { QStringLiteral("from"), bookDay(from) },
        { QStringLiteral("to"), bookDay(to) }, { QStringLiteral("opening"), toRupees(opening) },
        { QStringLiteral("debit"), toRupees(debit) }, { QStringLiteral("credit"), toRupees(credit) },
        { QStringLiteral("closing"), toRupees(balance) },
        { QStringLiteral("openingFromBooks"), started() && from <= booksFrom }, { QStringLiteral("rows"), rows },
        { QStringLiteral("dues"), dues }, { QStringLiteral("ledger"), ledgerJson(*ledger, balances.value(id)) },
        { QStringLiteral("joined"), joined },
        { QStringLiteral("joinedInto"),
            joins.contains(id) ? QJsonValue(joinedJson(joins.value(id).into, joins.value(id))) : QJsonValue() },
        { QStringLiteral("lookAlikes"), lookAlikes } };
}

// Shows what a join would do without doing it. The figures are answered even when it would be
// refused, and a null `error` means it may go ahead.
QJsonObject DemoBooks::joinPreview(const DemoBookFacts &facts, const QString &into, const QString &from) const
{
    const Sheet sheet = this->sheet(facts);
    const Ledger *kept = sheet.ledger(into);
    const Ledger *joined = sheet.ledger(from);
    // What the joining ledger holds moves: its balance, above 0 owed to the hotel.
    const qint64 moves = joined ? sheet.balances().value(from) : 0;
    QJsonValue error;
    // The order matters: the later tests read both ledgers, so a missing one has to be caught
    // first. Only the first reason that fits is told.
    if (!kept || !joined)
        error = QStringLiteral("This ledger is no longer there.");
    else if (into == from)
        error = QStringLiteral("A ledger cannot be joined into itself.");
    else if (kept->group != QLatin1String("sundry_debtors") || joined->group != QLatin1String("sundry_debtors"))
        error = QStringLiteral("Only the ledgers of guests and tour operators are joined.");
    else if (joins.contains(from) || joins.contains(into))
        error = QStringLiteral("This ledger is joined already.");
    // Journals are numbered by counting them, whatever their status: with 4 on the sheet the next
    // is "5". bookingAccount counts the same way, so the two must stay alike.
    qint64 journals = 0;
    for (const Entry &entry : sheet.entries)
        journals += entry.type == QLatin1String("journal") ? 1 : 0;
    return { { QStringLiteral("moves"), toRupees(moves) },
        { QStringLiteral("intoNow"), toRupees(kept ? sheet.balances().value(into) : 0) },
        { QStringLiteral("nextJournal"), QString::number(journals + 1) }, { QStringLiteral("error"), error } };
}

// Tells which ledger the booking's money is on and the two it could be on: the one shared by its
// mobile number, and one of its own. An unknown booking gives nothing.
std::optional<QJsonObject> DemoBooks::bookingAccount(const DemoBookFacts &facts, const QString &bookingId) const
{
    const std::optional<QJsonObject> booking = facts.bookings.booking(bookingId);
    if (!booking)
        return std::nullopt;
    Sheet sheet = this->sheet(facts);
    const QString current = partyOf(sheet, *booking, facts.now);
    const QList<AccountMove> moves = accountMoves.value(bookingId);
    // The shared ledger is the tour operator's if the mobile belongs to one, else "pl-" and the
    // mobile.
    const QString numberId
        = operatorLedgers.value(bookText(*booking, "mobile"), QStringLiteral("pl-") + bookText(*booking, "mobile"));
    // The booking's own ledger adds its number to the mobile: booking 12 of mobile M has
    // "pl-M-b12". Two bookings of one mobile so get different ids.
    const QString ownId = QStringLiteral("pl-%1-b%2")
                              .arg(bookText(*booking, "mobile"))
                              .arg(booking->value(QLatin1String("number")).toInteger());
    const QHash<QString, qint64> balances = sheet.balances();
    qint64 money = 0;
    for (const Entry &entry : sheet.entries) {
        if (entry.status != entryOk)
            continue;
        // Only lines that are both of this booking and on its current ledger count, as a shared
        // ledger also holds the money of other bookings. Above 0 the booking owes, below 0 it has
        // paid ahead.
        for (const Line &line : entry.lines)
            money += line.bookingId == bookingId && line.ledgerId == current ? line.debit - line.credit : 0;
    }
    const auto choice = [&](const QString &id) -> QJsonValue {
        const Ledger *ledger = sheet.ledger(id);
        // A ledger that isn't on the sheet is answered as null, so the answer tells whether each
        // choice exists yet.
        if (!ledger)
            return QJsonValue();
        qint64 others = 0;
        // Counts the other bookings with the ledger's mobile, for the shared ledger only. For the
        // booking's own ledger the last test fails each time and the count is 0.
        for (const QJsonObject &other : facts.bookings.all())
            others += demo_booking::idOf(other) != bookingId && bookText(other, "mobile") == ledger->mobile
                    && id == numberId
                ? 1
                : 0;
        return QJsonObject { { QStringLiteral("id"), id }, { QStringLiteral("name"), ledger->name },
            { QStringLiteral("mobile"), ledger->mobile }, { QStringLiteral("owes"), toRupees(balances.value(id)) },
            { QStringLiteral("bookings"), others } };
    };
    const Ledger *ledger = sheet.ledger(current);
    qint64 journals = 0;
    for (const Entry &entry : sheet.entries)
        journals += entry.type == QLatin1String("journal") ? 1 : 0;
    // The last move decides. A booking never moved is on the ledger of its number.
    const QString kind = moves.isEmpty() ? QStringLiteral("number") : moves.last().kind;
    // The note is wanted when the booking is on the shared ledger and other bookings share it. If
    // that ledger is missing, the null choice reads as 0 bookings and there is no note.
    return QJsonObject { { QStringLiteral("started"), started() },
        { QStringLiteral("note"),
            kind == QLatin1String("number")
                && choice(numberId).toObject().value(QLatin1String("bookings")).toInt() > 0 },
        { QStringLiteral("ledgerId"), ledger ? QJsonValue(current) : QJsonValue() },
        { QStringLiteral("name"), ledger ? ledger->name : QString() },
        { QStringLiteral("mobile"), ledger ? ledger->mobile : QString() }, { QStringLiteral("kind"), kind },
        { QStringLiteral("nextJournal"), QString::number(journals + 1) }, { QStringLiteral("money"), toRupees(money) },
        { QStringLiteral("number"), choice(numberId) }, { QStringLiteral("own"), choice(ownId) } };
}

QJsonObject DemoBooks::opening(const DemoBookFacts &facts) const
{
    const Sheet sheet = this->sheet(facts);
    QJsonArray rows;
    qint64 debit = 0, credit = 0;
    for (const Ledger &ledger : sheet.ledgers) {
        const QString nature = natureOf(ledger.group);
        // Only assets and liabilities carry an opening balance; income and expense ledgers are
        // left out. The profit and loss ledger is let in by its system name, whatever the nature
        // of its group, as it carries earlier profit.
        if (ledger.removed
            || (ledger.system != QLatin1String("profit_loss") && nature != QLatin1String("asset")
                && nature != QLatin1String("liability")))
            continue;
        (ledger.opening > 0 ? debit : credit) += std::abs(ledger.opening);
        rows << QJsonObject { { QStringLiteral("ledgerId"), ledger.id }, { QStringLiteral("name"), ledger.name },
            { QStringLiteral("nameBn"), ledger.nameBn }, { QStringLiteral("group"), ledger.group },
            { QStringLiteral("amount"), toRupees(ledger.opening) }, { QStringLiteral("auto"), ledger.made } };
    }
    // Before the books are started, today stands in for their first day. The difference is what
    // the openings lack to balance: debits of 1000.00 and credits of 900.00 give 100.00, and below
    // 0 the credits are the larger.
    return { { QStringLiteral("booksFrom"), bookDay(started() ? booksFrom : facts.now.date()) },
        { QStringLiteral("closesOn"), bookDay(closesOn(started() ? booksFrom : facts.now.date())) },
        { QStringLiteral("editable"), started() && openingOpen }, { QStringLiteral("rows"), rows },
        { QStringLiteral("debit"), toRupees(debit) }, { QStringLiteral("credit"), toRupees(credit) },
        { QStringLiteral("difference"), toRupees(debit - credit) } };
}

// Every ledger with a balance on the day, debits and credits added apart. The guests' ledgers are
// also given in full.
QJsonObject DemoBooks::trialBalance(const DemoBookFacts &facts, const QDate &on) const
{
    const Sheet sheet = this->sheet(facts);
    const QHash<QString, qint64> balances = sheet.balances(on);
    QJsonArray rows, guests;
    qint64 debit = 0, credit = 0, difference = 0;
    for (const Ledger &ledger : sheet.ledgers) {
        // The openings are added before ledgers at 0 are skipped: a ledger cleared since may still
        // have had an opening, and leaving it out would give a false difference.
        difference += ledger.opening;
        const qint64 balance = balances.value(ledger.id);
        if (balance == 0)
            continue;
        (balance > 0 ? debit : credit) += std::abs(balance);
        rows << QJsonObject { { QStringLiteral("ledgerId"), ledger.id },
            { QStringLiteral("amount"), toRupees(balance) } };
        if (ledger.made && ledger.group == QLatin1String("sundry_debtors"))
            guests << ledgerJson(ledger, balance);
    }
    return { { QStringLiteral("on"), bookDay(on) }, { QStringLiteral("rows"), rows },
        { QStringLiteral("debit"), toRupees(debit) }, { QStringLiteral("credit"), toRupees(credit) },
        { QStringLiteral("openingDifference"), toRupees(difference) }, { QStringLiteral("guests"), guests } };
}

// The ledgers under any of the groups that have a balance, as id and amount. `sign` turns credits
// into plain figures: a sales balance of -150000 with sign -1 is 1500.00. `takes` can leave a
// ledger out and is given the balance before the sign; without it, all are taken.
QJsonArray DemoBooks::amountsOf(const Sheet &sheet, const QHash<QString, qint64> &balances, const QStringList &groups,
    int sign, const std::function<bool(const Ledger &, qint64)> &takes) const
{
    QJsonArray list;
    for (const Ledger &ledger : sheet.ledgers) {
        const qint64 balance = balances.value(ledger.id);
        // Testing all the groups at once lists a ledger once even if it is under more than one of
        // them.
        const bool inGroups = std::any_of(
            groups.cbegin(), groups.cend(), [&](const QString &code) { return under(ledger.group, code); });
        if (balance != 0 && inGroups && (!takes || takes(ledger, balance)))
            list << QJsonObject { { QStringLiteral("ledgerId"), ledger.id },
                { QStringLiteral("amount"), toRupees(sign * balance) } };
    }
    return list;
}

namespace {

qint64 sumOf(const QJsonArray &amounts)
{
    qint64 sum = 0;
    // Each amount is turned back into paise before it is added, so no error of decimals builds up
    // and the sum matches the rows shown.
    for (const QJsonValue &item : amounts)
        sum += toPaise(item.toObject().value(QLatin1String("amount")).toDouble());
    return sum;
}

} // namespace

// Works from what moved in the period, not from balances, so earlier months don't count. Incomes
// are credits and take sign -1, costs are debits and take 1. A group that moved the other way
// shows below 0.
QJsonObject DemoBooks::profitFigures(const Sheet &sheet, const QDate &from, const QDate &to) const
{
    const QHash<QString, qint64> moved = sheet.moved(from, to);
    const QJsonArray sales = amountsOf(sheet, moved, { QStringLiteral("sales_accounts") }, -1);
    const QJsonArray directIncomes = amountsOf(sheet, moved, { QStringLiteral("direct_incomes") }, -1);
    const QJsonArray directExpenses = amountsOf(sheet, moved, { QStringLiteral("direct_expenses") }, 1);
    const QJsonArray purchases = amountsOf(sheet, moved, { QStringLiteral("purchase_accounts") }, 1);
    const QJsonArray indirectIncomes = amountsOf(sheet, moved, { QStringLiteral("indirect_incomes") }, -1);
    const QJsonArray indirectExpenses = amountsOf(sheet, moved, { QStringLiteral("indirect_expenses") }, 1);
    // Sales of 1000.00, direct expenses of 300.00, indirect incomes of 50.00 and indirect expenses
    // of 200.00 give a gross profit of 700.00 and a net of 550.00. `income` less `costs` gives the
    // same net: 1050.00 - 500.00.
    const qint64 gross = sumOf(sales) + sumOf(directIncomes) - sumOf(directExpenses) - sumOf(purchases);
    const qint64 net = gross + sumOf(indirectIncomes) - sumOf(indirectExpenses);
    return { { QStringLiteral("from"), bookDay(from) }, { QStringLiteral("to"), bookDay(to) },
        { QStringLiteral("sales"), sales }, { QStringLiteral("directIncomes"), directIncomes },
        { QStringLiteral("directExpenses"), directExpenses }, { QStringLiteral("purchases"), purchases },
        { QStringLiteral("indirectIncomes"), indirectIncomes },
        { QStringLiteral("indirectExpenses"), indirectExpenses }, { QStringLiteral("grossProfit"), toRupees(gross) },
        { QStringLiteral("netProfit"), toRupees(net) },
        { QStringLiteral("income"), toRupees(sumOf(sales) + sumOf(directIncomes) + sumOf(indirectIncomes)) },
        { QStringLiteral("costs"), toRupees(sumOf(directExpenses) + sumOf(purchases) + sumOf(indirectExpenses)) } };
}

// The month's figures in the overview come from the same profitFigures, so the two agree for the
// same days.
QJsonObject DemoBooks::profitLoss(const DemoBookFacts &facts, const QDate &from, const QDate &to) const
{
    return profitFigures(sheet(facts), from, to);
}

// What the hotel has and owes at the end of a day. Guests and suppliers can stand on either side
// by the sign of their balance, so they are divided ledger by ledger. Profit and any opening
// difference go with the liabilities to make the sides meet.
QJsonObject DemoBooks::balanceSheet(const DemoBookFacts &facts, const QDate &on) const
{
    const Sheet sheet = this->sheet(facts);
    const QHash<QString, qint64> balances = sheet.balances(on);
    // The inner function is called after this one has returned, so it holds its own copy of the
    // group.
    const auto isNot
        = [](const QString &group) { return [group](const Ledger &ledger, qint64) { return ledger.group != group; }; };
    const QJsonArray fixedAssets = amountsOf(sheet, balances, { QStringLiteral("fixed_assets") }, 1);
    // Guests are kept out of this list because the loop below puts them under what they owe or
    // their advances. Listed here too, they would count twice.
    const QJsonArray currentAssets
        = amountsOf(sheet, balances, { QStringLiteral("current_assets") }, 1, isNot(QStringLiteral("sundry_debtors")));
    const QJsonArray capital = amountsOf(sheet, balances, { QStringLiteral("capital_account") }, -1);
    const QJsonArray loans = amountsOf(sheet, balances, { QStringLiteral("loans") }, -1);
    // A supplier is a liability only while owed money. One with a balance above 0 has been paid
    // ahead and is added to the assets below instead.
    const QJsonArray currentLiabilities = amountsOf(
        sheet, balances, { QStringLiteral("current_liabilities") }, -1, [](const Ledger &ledger, qint64 balance) {
            return ledger.group != QLatin1String("sundry_creditors") || balance < 0;
        });
    qint64 guestsOwe = 0, advances = 0, paidAhead = 0, profit = 0, oldProfit = 0, difference = 0;
    for (const Ledger &ledger : sheet.ledgers) {
        const qint64 balance = balances.value(ledger.id);
        difference += ledger.opening;
        const QString nature = natureOf(ledger.group);
        // The profit and loss ledger is tested first so that its balance counts as old profit and
        // not as profit of the running books. Its credit is below 0, so it is turned round.
        if (ledger.system == QLatin1String("profit_loss"))
            oldProfit = -balance;
        else if (nature == QLatin1String("income") || nature == QLatin1String("expense"))
            profit -= balance;
        else if (ledger.group == QLatin1String("sundry_debtors"))
            (balance > 0 ? guestsOwe : advances) += std::abs(balance);
        else if (ledger.group == QLatin1String("sundry_creditors") && balance > 0)
            paidAhead += balance;
    }
    const qint64 assets = sumOf(fixedAssets) + sumOf(currentAssets) + guestsOwe + paidAhead;
    // The opening difference goes here so that the sides meet. Cash opened at 1000.00 against
    // capital of 900.00 leaves a difference of 100.00: assets are 1000.00, liabilities 900.00 +
    // 100.00.
    const qint64 liabilities
        = sumOf(capital) + sumOf(loans) + sumOf(currentLiabilities) + advances + oldProfit + profit + difference;
    return { { QStringLiteral("on"), bookDay(on) },
        { QStringLiteral("booksFrom"), bookDay(started() ? booksFrom : on) },
        { QStringLiteral("fixedAssets"), fixedAssets }, { QStringLiteral("currentAssets"), currentAssets },
        { QStringLiteral("otherAssets"), QJsonArray() }, { QStringLiteral("capital"), capital },
        { QStringLiteral("loans"), loans }, { QStringLiteral("currentLiabilities"), currentLiabilities },
        { QStringLiteral("otherLiabilities"), QJsonArray() }, { QStringLiteral("guestsOwe"), toRupees(guestsOwe) },
        { QStringLiteral("paidAhead"), toRupees(paidAhead) },
        { QStringLiteral("advancesFromGuests"), toRupees(advances) },
        { QStringLiteral("oldProfit"), toRupees(oldProfit) }, { QStringLiteral("profit"), toRupees(profit) },
        { QStringLiteral("openingDifference"), toRupees(difference) }, { QStringLiteral("assets"), toRupees(assets) },
        { QStringLiteral("liabilities"), toRupees(liabilities) } };
}

// The month's tax figures, worked out from the bills themselves and not from the ledger entries;
// the advances come from the bookings' payments. Bills to guests with a GSTIN (b2b) and without
// (b2c) are summed apart.
QJsonObject DemoBooks::gst(const DemoBookFacts &facts, const QDate &month) const
{
    const QDate first = monthStart(month), last = monthEnd(month);
    struct Totals {
        qint64 bills = 0, taxable = 0, cgst = 0, sgst = 0, value = 0;
        QJsonObject json() const
        {
            return { { QStringLiteral("bills"), bills }, { QStringLiteral("taxable"), toRupees(taxable) },
                { QStringLiteral("cgst"), toRupees(cgst) }, { QStringLiteral("sgst"), toRupees(sgst) },
                { QStringLiteral("value"), toRupees(value) } };
        }
    };
    Totals all, b2b, b2c;
    // One line for each pair of SAC and rate, kept in a list so that they come out in the order
    // first met.
    QList<std::pair<std::pair<QString, double>, Totals>> sacB2b, sacB2c, rates;
    const auto add = [](QList<std::pair<std::pair<QString, double>, Totals>> &lines, const QString &sac, double rate,
                         const QJsonObject &tax) {
        auto line = std::find_if(lines.begin(), lines.end(), [&](const auto &item) {
            return item.first == std::pair { sac, rate };
        });
        // The first tax of a pair opens its line at 0. insert() gives the new line's place, so the
        // additions below work for old and new lines alike.
        if (line == lines.end())
            line = lines.insert(lines.end(), { { sac, rate }, {} });
        line->second.taxable += toPaise(tax.value(QLatin1String("taxable")).toDouble());
        line->second.cgst += toPaise(tax.value(QLatin1String("cgst")).toDouble());
        line->second.sgst += toPaise(tax.value(QLatin1String("sgst")).toDouble());
    };
    QJsonArray b2bRows, cancelled;
    QString firstNumber, lastNumber;
    qint64 issued = 0, plain = 0;
    // One bill as the lists show it. Its taxes start at 0 and are filled in below for a taxed
    // bill; a cancelled bill's row keeps the 0.
    const auto rowOf = [](const QJsonObject &bill) {
        const QJsonObject state = bill.value(QLatin1String("guestState")).toObject();
        return QJsonObject { { QStringLiteral("id"), bill.value(QLatin1String("id")) },
            { QStringLiteral("number"), bill.value(QLatin1String("number")) },
            { QStringLiteral("guestName"), bill.value(QLatin1String("guestName")) },
            { QStringLiteral("guestGstin"), bill.value(QLatin1String("guestGstin")).toString() },
            { QStringLiteral("cancelReason"),
                bill.value(QLatin1String("cancel")).toObject().value(QLatin1String("reason")).toString() },
            { QStringLiteral("guestStateName"), state.value(QLatin1String("name")).toString() },
            { QStringLiteral("guestStateNameBn"), state.value(QLatin1String("nameBn")).toString() },
            { QStringLiteral("guestState"), state.value(QLatin1String("code")) },
            { QStringLiteral("day"), bookText(bill, "madeAt").left(10) },
            { QStringLiteral("taxable"), bill.value(QLatin1String("taxable")) },
            { QStringLiteral("cgst"), toRupees(qint64(0)) }, { QStringLiteral("sgst"), toRupees(qint64(0)) },
            { QStringLiteral("total"), bill.value(QLatin1String("total")) } };
    };
    for (const QJsonObject &bill : facts.bills) {
        // Only the date at the front of the time is read: "2025-06-14T10:30" counts as 14 June.
        const QDate made = QDate::fromString(bookText(bill, "madeAt").left(10), Qt::ISODate);
        const QDate cancelledOn
            = QDate::fromString(bookText(bill.value(QLatin1String("cancel")).toObject(), "at").left(10), Qt::ISODate);
        const bool isCancelled = bookText(bill, "status") == QLatin1String("cancelled");
        // A cancelled bill is listed in the month it was cancelled, which may be later than the
        // month it was made, so this comes before the test of the day made. One made in May and
        // cancelled in June shows in June's list and in May's count of issued bills.
        if (isCancelled && cancelledOn >= first && cancelledOn <= last)
            cancelled << rowOf(bill);
        if (made < first || made > last)
            continue;
        // Every number given out in the month counts as issued, cancelled and plain bills
        // included. First and last follow the order of the bills and aren't compared as numbers.
        ++issued;
        if (firstNumber.isEmpty())
            firstNumber = bookText(bill, "number");
        lastNumber = bookText(bill, "number");
        if (isCancelled)
            continue;
        // A bill without GST is only counted as plain: it is in no tax sum and no row.
        if (!bill.value(QLatin1String("gst")).toBool()) {
            ++plain;
            continue;
        }
        const bool business = !bookText(bill, "guestGstin").isEmpty();
        QJsonObject row = rowOf(bill);
        qint64 cgst = 0, sgst = 0;
        for (const QJsonValue &item : bill.value(QLatin1String("taxes")).toArray()) {
            const QJsonObject tax = item.toObject();
            const double rate = tax.value(QLatin1String("rate")).toDouble();
            // Each tax line goes under its own SAC and rate, so a bill with two rates adds to two
            // lines. For guests without a GSTIN it is added again by rate alone, with a blank SAC,
            // which brings all SACs of a rate together.
            add(business ? sacB2b : sacB2c, bookText(tax, "sac"), rate, tax);
            if (!business)
                add(rates, QString(), rate, tax);
            cgst += toPaise(tax.value(QLatin1String("cgst")).toDouble());
            sgst += toPaise(tax.value(QLatin1String("sgst")).toDouble());
        }
        row.insert(QStringLiteral("cgst"), toRupees(cgst));
        row.insert(QStringLiteral("sgst"), toRupees(sgst));
        if (business)
            b2bRows << row;
        // Each bill goes into the whole and into exactly one of the two parts, so b2b and b2c add
        // up to the totals.
        for (Totals *sums : { &all, business ? &b2b : &b2c }) {
            ++sums->bills;
            sums->taxable += toPaise(bill.value(QLatin1String("taxable")).toDouble());
            sums->cgst += cgst;
            sums->sgst += sgst;
            sums->value += toPaise(bill.value(QLatin1String("total")).toDouble());
        }
    }
    const auto sacJson = [](const QList<std::pair<std::pair<QString, double>, Totals>> &lines, bool withSac) {
        QJsonArray list;
        for (const auto &[key, sums] : lines) {
            QJsonObject line { { QStringLiteral("rate"), key.second },
                { QStringLiteral("taxable"), toRupees(sums.taxable) }, { QStringLiteral("cgst"), toRupees(sums.cgst) },
                { QStringLiteral("sgst"), toRupees(sums.sgst) } };
            // The list by rate gives an empty SAC, so its lines have the same shape as the others.
            line.insert(QStringLiteral("sac"), withSac ? key.first : QString());
            list << line;
        }
        return list;
    };
    QJsonArray advances;
    for (const QJsonObject &booking : facts.bookings.all()) {
        for (const QJsonValue &item : booking.value(QLatin1String("payments")).toArray()) {
            const QJsonObject payment = item.toObject();
            const QDate taken = QDate::fromString(bookText(payment, "takenAt").left(10), Qt::ISODate);
            // Money taken in the month that isn't on a bill. A payment with a missing or null bill
            // number reads as empty and counts; money given back has another kind and doesn't.
            if (bookText(payment, "kind") == QLatin1String("taken")
                && payment.value(QLatin1String("billNumber")).toString().isEmpty() && taken >= first && taken <= last)
                advances << QJsonObject { { QStringLiteral("bookingId"), demo_booking::idOf(booking) },
                    { QStringLiteral("name"), booking.value(QLatin1String("name")) },
                    { QStringLiteral("number"), booking.value(QLatin1String("number")) },
                    { QStringLiteral("checkIn"), bookDay(demo_booking::checkInDate(booking)) },
                    { QStringLiteral("amount"), payment.value(QLatin1String("amount")) } };
        }
    }
    // The due days fall in the month after. For June, `next` is 1 July: GSTR-1 is due on 11 July
    // and GSTR-3B on 20 July, and bills can be changed until 10 July.
    const QDate next = first.addMonths(1);
    const QJsonObject state = demo_bill::gstState(facts.gstin.isEmpty() ? QStringLiteral("19") : facts.gstin.left(2));
    return { { QStringLiteral("month"), ym(first) }, { QStringLiteral("gstr1Due"), bookDay(next.addDays(10)) },
        { QStringLiteral("gstr3bDue"), bookDay(next.addDays(19)) },
        { QStringLiteral("billsChangeTill"), bookDay(next.addDays(9)) },
        { QStringLiteral("closesOn"), bookDay(closesOn(first)) },
        { QStringLiteral("hasGstin"), !facts.gstin.isEmpty() }, { QStringLiteral("gstin"), facts.gstin },
        { QStringLiteral("state"), state.value(QLatin1String("code")) },
        { QStringLiteral("stateName"), state.value(QLatin1String("name")) },
        { QStringLiteral("stateNameBn"), state.value(QLatin1String("nameBn")) }, { QStringLiteral("b2b"), b2bRows },
        { QStringLiteral("cancelled"), cancelled }, { QStringLiteral("b2cRates"), sacJson(rates, false) },
        { QStringLiteral("sacB2b"), sacJson(sacB2b, true) }, { QStringLiteral("sacB2c"), sacJson(sacB2c, true) },
        { QStringLiteral("totals"), all.json() }, { QStringLiteral("totalsB2b"), b2b.json() },
        { QStringLiteral("totalsB2c"), b2c.json() },
        { QStringLiteral("first"), firstNumber.isEmpty() ? QJsonValue() : QJsonValue(firstNumber) },
        { QStringLiteral("last"), lastNumber.isEmpty() ? QJsonValue() : QJsonValue(lastNumber) },
        { QStringLiteral("issued"), issued }, { QStringLiteral("plainBills"), plain },
        { QStringLiteral("advances"), advances } };
}

// Needs no sheet, as the photos are held by id in the books themselves. An unknown id gives
// nothing, which differs from a photo with no bytes.
std::optional<QByteArray> DemoBooks::photo(const QString &id) const
{
    const auto found = photos.find(id);
    return found == photos.end() ? std::nullopt : std::optional(found->bytes);
}
