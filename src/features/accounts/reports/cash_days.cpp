/*
 * Picks the money ledgers out of the books and folds one ledger's statement into day blocks. The
 * folding takes three passes: lines are gathered by day while in and out add up, the days are
 * walked oldest first to settle each end and start, and the blocks are handed out newest first. A
 * block holds row positions, not lines, so it is of use only beside the statement it was made
 * from.
 */
#include "cash_days.h"

#include "core/format/number_format.h"

#include <QHash>

#include <algorithm>
#include <numeric>

QList<AccLedger> moneyLedgers(const AccBooks &books)
{
    QList<AccLedger> money;
    for (const AccLedger &ledger : books.ledgers) {
        if (!ledger.removed && G::cashOrBank(ledger.group))
            money << ledger;
    }
    const auto cash = [](const AccLedger &ledger) { return ledger.group == QLatin1String("cash_in_hand"); };
    std::stable_sort(money.begin(), money.end(), [&cash](const AccLedger &a, const AccLedger &b) {
        if (cash(a) != cash(b))
            return cash(a);
        // Two cash ledgers compare equal, so the stable sort keeps them in the books' order.
        return !cash(a) && a.name < b.name;
    });
    return money;
}

QString moneyLedgerInUse(const AccBooks &books, const QString &chosen)
{
    if (!chosen.isEmpty())
        return chosen;
    if (books.settings)
        return books.settings->cashLedgerId;
    const QList<AccLedger> money = moneyLedgers(books);
    return money.isEmpty() ? QString() : money.first().id;
}

QList<CashDay> cashDays(const AccStatement &statement, const QDate &lastDay)
{
    // Days in the order first met; a run of lines on one day finds its day at once.
    QList<CashDay> met;
    QHash<QDate, qsizetype> place;
    qsizetype current = -1;
    // The last line, in the answer's order, on each day: a day's end is the latest of those on
    // or before it.
    QList<int> lastLine;
    for (int row = 0; row < statement.rows.size(); ++row) {
        const StatementRow &line = statement.rows[row];
        const QDate &day = line.voucher.day;
        // A day may come back after another day's lines; the hash then finds its block again, so
        // no day gets two.
        if (current < 0 || met[current].day != day) {
            const auto found = place.constFind(day);
            current = found != place.cend() ? *found : -1;
            if (current < 0) {
                current = met.size();
                place.insert(day, current);
                met.append({ .day = day });
                lastLine.append(row);
            }
        }
        CashDay &into = met[current];
        into.rows << row;
        into.in += line.debit == 0 ? 0 : line.debitPaise();
        into.out += line.credit == 0 ? 0 : line.creditPaise();
        lastLine[current] = row;
    }
    if (lastDay.isValid() && !place.contains(lastDay)) {
        met.append({ .day = lastDay });
        // -1 marks a day without lines, which leaves the running latest row as it was.
        lastLine.append(-1);
    }
    QList<qsizetype> order(met.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&met](qsizetype a, qsizetype b) { return met[a].day < met[b].day; });
    int latest = -1;
    for (const qsizetype at : std::as_const(order)) {
        CashDay &day = met[at];
        // Rows need not be in date order: with rows 0 and 2 on the 1st and row 1 on the 2nd, the
        // 2nd also ends on row 2's balance.
        latest = std::max(latest, lastLine[at]);
        day.end = latest < 0 ? paiseOf(statement.opening) : paiseOf(statement.rows[latest].balance);
        // Worked backwards from the end: 13000 left, 5000 in and 2000 out give a start of 10000
        // paise.
        day.start = day.end - day.in + day.out;
    }
    QList<CashDay> blocks;
    blocks.reserve(met.size());
    for (auto at = order.crbegin(); at != order.crend(); ++at)
        blocks.append(std::move(met[*at]));
    return blocks;
}
