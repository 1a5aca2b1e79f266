/*
 * Reads the trial balance, profit and loss and balance sheet from JSON, with LedgerAmount as the
 * common row of their sections. Totals and profits are taken as sent, never summed from the rows.
 * Only the trial balance is questioned afterwards, through equal and balanceOf.
 */
#include "reports.h"

#include "acc_fields.h"
#include "features/bills/bill_money.h"

using namespace acc_fields;
using namespace Qt::StringLiterals;

LedgerAmount LedgerAmount::fromJson(const QJsonObject &json)
{
    return { text(json, u"ledgerId"_s), num(json, u"amount"_s) };
}

qint64 LedgerAmount::amountPaise() const { return paiseOf(amount); }

TrialBalance TrialBalance::fromJson(const QJsonObject &json)
{
    return { dayAt(json, u"on"_s), list<LedgerAmount>(json, u"rows"_s), num(json, u"debit"_s), num(json, u"credit"_s),
        num(json, u"openingDifference"_s), list<AccLedger>(json, u"guests"_s) };
}

// Doubles can differ by a trace, as 0.1 + 0.2 and 0.3 do, so whole paise are compared. Sides of
// 500 and 500 with an opening difference of 20 are still not equal.
bool TrialBalance::equal() const { return paiseOf(debit) == paiseOf(credit) && paiseOf(openingDifference) == 0; }

double TrialBalance::balanceOf(const QString &ledgerId) const
{
    // Repeated rows are not added together, and the guests list is not searched. A result of 0 can
    // mean a missing row or a row of 0.
    for (const LedgerAmount &row : rows)
        if (row.ledgerId == ledgerId)
            return row.amount;
    return 0;
}

ProfitLoss ProfitLoss::fromJson(const QJsonObject &json)
{
    return { dayAt(json, u"from"_s), dayAt(json, u"to"_s), list<LedgerAmount>(json, u"sales"_s),
        list<LedgerAmount>(json, u"directIncomes"_s), list<LedgerAmount>(json, u"directExpenses"_s),
        list<LedgerAmount>(json, u"purchases"_s), list<LedgerAmount>(json, u"indirectIncomes"_s),
        list<LedgerAmount>(json, u"indirectExpenses"_s), num(json, u"grossProfit"_s), num(json, u"netProfit"_s),
        num(json, u"income"_s), num(json, u"costs"_s) };
}

BalanceSheet BalanceSheet::fromJson(const QJsonObject &json)
{
    // Seven sections of one type follow the two dates, then eight plain amounts; a new field needs
    // the same place here and in the header.
    return { dayAt(json, u"on"_s), dayAt(json, u"booksFrom"_s), list<LedgerAmount>(json, u"fixedAssets"_s),
        list<LedgerAmount>(json, u"currentAssets"_s), list<LedgerAmount>(json, u"otherAssets"_s),
        list<LedgerAmount>(json, u"capital"_s), list<LedgerAmount>(json, u"loans"_s),
        list<LedgerAmount>(json, u"currentLiabilities"_s), list<LedgerAmount>(json, u"otherLiabilities"_s),
        num(json, u"guestsOwe"_s), num(json, u"paidAhead"_s), num(json, u"advancesFromGuests"_s),
        num(json, u"oldProfit"_s), num(json, u"profit"_s), num(json, u"openingDifference"_s), num(json, u"assets"_s),
        num(json, u"liabilities"_s) };
}
