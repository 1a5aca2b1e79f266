#include "cash_days.h"

#include "core/format/number_format.h"

#include <QMap>

#include <algorithm>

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
    QMap<QDate, CashDay> days;
    for (int row = 0; row < statement.rows.size(); ++row) {
        const StatementRow &line = statement.rows[row];
        CashDay &day = days[line.voucher.day];
        day.day = line.voucher.day;
        day.rows << row;
        day.in += line.debitPaise();
        day.out += line.creditPaise();
    }
    if (lastDay.isValid() && !days.contains(lastDay))
        days[lastDay].day = lastDay;
    // The last line, in the answer's order, on each day; a day's end is the latest of those on
    // or before it.
    QMap<QDate, int> lastLine;
    for (int row = 0; row < statement.rows.size(); ++row)
        lastLine[statement.rows[row].voucher.day] = row;
    QList<CashDay> blocks;
    blocks.reserve(days.size());
    int latest = -1;
    auto line = lastLine.cbegin();
    for (auto day = days.begin(); day != days.end(); ++day) {
        for (; line != lastLine.cend() && line.key() <= day.key(); ++line)
            latest = std::max(latest, line.value());
        day->end = latest < 0 ? paiseOf(statement.opening) : paiseOf(statement.rows[latest].balance);
        day->start = day->end - day->in + day->out;
        blocks.prepend(*day);
    }
    return blocks;
}
