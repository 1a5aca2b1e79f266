/*
 * Builds a statement and its rows and dues from JSON by brace initialisation, so the values in
 * each list must keep the order in which the header declares the fields. A row reads its own
 * voucher in turn. The amounts stay doubles as read, and a row turns its debit and credit into
 * paise only when asked.
 */
#include "statement.h"

#include "acc_fields.h"
#include "features/bills/bill_money.h"

using namespace acc_fields;
using namespace Qt::StringLiterals;

StatementRow StatementRow::fromJson(const QJsonObject &json)
{
    return { Voucher::fromJson(object(json.value(u"voucher"_s), u"voucher"_s)), num(json, u"debit"_s),
        num(json, u"credit"_s), num(json, u"balance"_s), textOrNone(json, u"from"_s) };
}

qint64 StatementRow::debitPaise() const { return paiseOf(debit); }

qint64 StatementRow::creditPaise() const { return paiseOf(credit); }

StatementDue StatementDue::fromJson(const QJsonObject &json)
{
    return { text(json, u"number"_s), dayAt(json, u"day"_s), num(json, u"total"_s), num(json, u"due"_s) };
}

AccStatement AccStatement::fromJson(const QJsonObject &json)
{
    return { dayAt(json, u"from"_s), dayAt(json, u"to"_s), num(json, u"opening"_s), num(json, u"debit"_s),
        num(json, u"credit"_s), num(json, u"closing"_s), flag(json, u"openingFromBooks"_s),
        list<StatementRow>(json, u"rows"_s), list<StatementDue>(json, u"dues"_s),
        recordOrNone<AccLedger>(json, u"ledger"_s), list<JoinedLedger>(json, u"joined"_s),
        recordOrNone<JoinedLedger>(json, u"joinedInto"_s), list<LookAlike>(json, u"lookAlikes"_s) };
}

// The pointer leads into `joined`, so it holds only while this statement lives and that list is
// unchanged.
const JoinedLedger *AccStatement::joinedLedger(const std::optional<QString> &id) const
{
    if (!id)
        return nullptr;
    for (const JoinedLedger &one : joined)
        if (one.id == *id)
            return &one;
    return nullptr;
}
