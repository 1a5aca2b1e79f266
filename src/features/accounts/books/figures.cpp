/*
 * Builds the overview, desk, expenses and opening balance figures from JSON, and answers two
 * questions on the desk: which ledger an id means and whether a day can take an expense. Each
 * fromJson reads its own fields and passes nested lists and records to the reader of their type.
 * Payees and open months have shapes of their own, so payeesIn and monthsIn read them. Nothing
 * here catches an exception, so a value that a reader throws on fails the whole answer. The
 * figures are stored as read, with no sums worked out or checked against each other.
 */
#include "figures.h"

#include "acc_fields.h"
#include "features/bills/bill_money.h"

#include <algorithm>
#include <stdexcept>

using namespace acc_fields;
using namespace Qt::StringLiterals;

namespace {

// Absent or null: no payees; otherwise an object whose every value is a list of texts.
QMap<QString, QStringList> payeesIn(const QJsonObject &json)
{
    const QString key = u"payees"_s;
    const QJsonValue value = json.value(key);
    if (value.isUndefined() || value.isNull())
        return {};
    const QJsonObject byHead = object(value, key);
    QMap<QString, QStringList> payees;
    // The ledger id is passed through boundedText before it becomes a map key, while the list
    // itself is looked up by the key as sent.
    for (auto it = byHead.begin(); it != byHead.end(); ++it)
        payees.insert(json_fields::boundedText(key, it.key()), texts(byHead, it.key()));
    return payees;
}

// Keeps the months in the order sent, repeats included; isOpen only asks whether one of them
// matches, so neither matters there.
QList<QDate> monthsIn(const QJsonObject &json, const QString &key)
{
    QList<QDate> months;
    for (const QJsonValue &item : json_fields::listOr(json, key)) {
        // The type is checked first because toString gives an empty string for a value that is not
        // text, which would hide what was really sent. The message starts with the key, so the
        // failing field can be told from the error.
        if (!item.isString())
            throw std::invalid_argument(key.toStdString() + ": a list of yyyy-mm texts");
        months.append(monthOfText(item.toString(), key));
    }
    return months;
}

} // namespace

MoneyDay MoneyDay::fromJson(const QJsonObject &json)
{
    return { text(json, u"ledgerId"_s), num(json, u"opening"_s), num(json, u"in"_s), num(json, u"out"_s),
        num(json, u"closing"_s) };
}

SomethingElse SomethingElse::fromJson(const QJsonObject &json)
{
    return { whole(json, u"count"_s), num(json, u"amount"_s), texts(json, u"notes"_s) };
}

AccOverview AccOverview::fromJson(const QJsonObject &json)
{
    // Fields are set by name here, so moving a line cannot put a value in the wrong field, as it
    // could in the structs filled by position.
    AccOverview overview;
    overview.today = dayAt(json, u"today"_s);
    overview.gstMonth = monthAt(json, u"gstMonth"_s);
    overview.month = monthAt(json, u"month"_s);
    overview.monthClosesOn = dayAt(json, u"monthClosesOn"_s);
    overview.billsChangeTill = dayAt(json, u"billsChangeTill"_s);
    overview.salesCount = whole(json, u"salesCount"_s);
    overview.receiptsCount = whole(json, u"receiptsCount"_s);
    overview.paymentsCount = whole(json, u"paymentsCount"_s);
    overview.sales = num(json, u"sales"_s);
    overview.receipts = num(json, u"receipts"_s);
    overview.payments = num(json, u"payments"_s);
    overview.upiToday = num(json, u"upiToday"_s);
    overview.guestsOwe = num(json, u"guestsOwe"_s);
    overview.advances = num(json, u"advances"_s);
    overview.gstToPay = num(json, u"gstToPay"_s);
    overview.suppliersOwe = num(json, u"suppliersOwe"_s);
    overview.monthIncome = num(json, u"monthIncome"_s);
    overview.monthCosts = num(json, u"monthCosts"_s);
    overview.monthProfit = num(json, u"monthProfit"_s);
    overview.money = list<MoneyDay>(json, u"money"_s);
    overview.somethingElse = recordOrNone<SomethingElse>(json, u"somethingElse"_s).value_or(SomethingElse());
    return overview;
}

AccDesk AccDesk::fromJson(const QJsonObject &json)
{
    AccDesk desk;
    desk.started = flag(json, u"started"_s);
    desk.cashNow = num(json, u"cashNow"_s);
    desk.deskLimit = num(json, u"deskLimit"_s);
    desk.heads = list<AccLedger>(json, u"heads"_s);
    desk.moneyLedgers = list<AccLedger>(json, u"moneyLedgers"_s);
    // Each of these ids may be none; ledger takes the optional as it is and returns a null pointer
    // for it.
    desk.cashLedgerId = textOrNone(json, u"cashLedgerId"_s);
    desk.upiLedgerId = textOrNone(json, u"upiLedgerId"_s);
    desk.cardLedgerId = textOrNone(json, u"cardLedgerId"_s);
    desk.bankLedgerId = textOrNone(json, u"bankLedgerId"_s);
    desk.today = list<Voucher>(json, u"today"_s);
    desk.payees = payeesIn(json);
    desk.day = dayAt(json, u"day"_s);
    desk.booksFrom = dayOrNoneAt(json, u"booksFrom"_s);
    desk.openMonths = monthsIn(json, u"openMonths"_s);
    return desk;
}

// The pointer leads into this desk's own lists, so it must not be kept after the desk is gone or
// its lists have changed. Callers have to check for null, which also comes back for an id found in
// neither list.
const AccLedger *AccDesk::ledger(const std::optional<QString> &id) const
{
    if (!id)
        return nullptr;
    for (const QList<AccLedger> *ledgers : { &heads, &moneyLedgers })
        for (const AccLedger &one : *ledgers)
            if (one.id == *id)
                return &one;
    return nullptr;
}

bool AccDesk::isOpen(const QDate &when) const
{
    // Both limits count as allowed days: with booksFrom on the 10th and day on the 15th, the 10th
    // and the 15th pass while the 9th and the 16th fail. Without booksFrom there is no lower
    // limit.
    if (when > day || (booksFrom && when < *booksFrom))
        return false;
    // Only year and month are compared, so an entry for 1 March opens 20 March of the same year
    // but not of the next. An empty openMonths closes all days.
    return std::any_of(openMonths.cbegin(), openMonths.cend(),
        [&](const QDate &open) { return open.year() == when.year() && open.month() == when.month(); });
}

ExpenseHead ExpenseHead::fromJson(const QJsonObject &json)
{
    return { text(json, u"ledgerId"_s), num(json, u"amount"_s), whole(json, u"count"_s) };
}

AccExpenses AccExpenses::fromJson(const QJsonObject &json)
{
    return { monthAt(json, u"month"_s), num(json, u"total"_s), num(json, u"cashNow"_s),
        list<ExpenseHead>(json, u"heads"_s), list<Voucher>(json, u"items"_s), list<Voucher>(json, u"today"_s) };
}

OpeningRow OpeningRow::fromJson(const QJsonObject &json)
{
    // The first four values are all texts, so swapping two of them would still compile and put a
    // name where an id belongs.
    return { text(json, u"ledgerId"_s), text(json, u"name"_s), text(json, u"nameBn"_s), text(json, u"group"_s),
        num(json, u"amount"_s), flag(json, u"auto"_s) };
}

qint64 OpeningRow::amountPaise() const { return paiseOf(amount); }

AccOpening AccOpening::fromJson(const QJsonObject &json)
{
    // booksFrom and closesOn are both dates read side by side; their order here is all that keeps
    // them apart.
    return { dayAt(json, u"booksFrom"_s), dayAt(json, u"closesOn"_s), flag(json, u"editable"_s),
        list<OpeningRow>(json, u"rows"_s) };
}
